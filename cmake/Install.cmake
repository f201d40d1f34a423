# `cmake --install`: the game, its data, a launcher on PATH, a desktop entry, icons, the
# software-centre metadata and a manual page. By default, under the prefix:
#   bin/rotorstorm                  launcher: changes to the data folder, starts the game
#   libexec/rotorstorm/rotorstorm   the game itself
#   share/rotorstorm/{gfx,sfx}      the pictures and sounds the game reads from ./
# The Debian package moves them where Debian's games live (see debian/rules).
include(GNUInstallDirs)

set(ROTORSTORM_INSTALL_GAMEDIR "${CMAKE_INSTALL_LIBEXECDIR}/rotorstorm"
    CACHE STRING "Folder of the game binary, relative to the prefix")
set(ROTORSTORM_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/rotorstorm"
    CACHE STRING "Folder of gfx/ and sfx/, relative to the prefix")
set(ROTORSTORM_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/rotorstorm"
    CACHE STRING "Folder of the README, relative to the prefix")
# The manual page names the README as it lies on the disk; Debian compresses it.
set(ROTORSTORM_INSTALLED_README README.md
    CACHE STRING "The README's file name once installed (README.md.gz where it is compressed)")
# Where the project lives on the web, for the software centre and the manual page.
set(ROTORSTORM_HOMEPAGE "https://github.com/rotorstorm/rotorstorm")
set(ROTORSTORM_DOCS_URL "${ROTORSTORM_HOMEPAGE}/raw/main/docs")
set(ROTORSTORM_APP_ID "io.github.rotorstorm.rotorstorm")
# The day the version in project() was released; debian/changelog names the same version.
set(ROTORSTORM_RELEASE_DATE 2026-12-17)
set(ROTORSTORM_ICON_SIZES 16 32 48 64 128 256)

# The launcher finds everything relative to itself, so an installed tree can be moved.
function(rotorstorm_path_from_bin out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH relative "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${dir}")
    set(${out} "${relative}" PARENT_SCOPE)
  endif()
endfunction()
rotorstorm_path_from_bin(LAUNCHER_TO_DATA "${ROTORSTORM_INSTALL_DATADIR}")
rotorstorm_path_from_bin(LAUNCHER_TO_GAME "${ROTORSTORM_INSTALL_GAMEDIR}/rotorstorm")
configure_file(packaging/rotorstorm.in ${CMAKE_BINARY_DIR}/packaging/rotorstorm @ONLY)
configure_file(packaging/rotorstorm.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${ROTORSTORM_APP_ID}.metainfo.xml @ONLY)

# The icon is the player's helicopter with its rotor, taken from the generated pictures, in
# every size a desktop asks for.
add_executable(rotorstorm-icon packaging/IconFromPicture.cpp)
target_link_libraries(rotorstorm-icon PRIVATE PkgConfig::SDL)
set(ROTORSTORM_ICONS)
foreach(size IN LISTS ROTORSTORM_ICON_SIZES)
  set(icon ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/apps/rotorstorm.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/apps
    COMMAND rotorstorm-icon ${CMAKE_BINARY_DIR}/gfx/chopper/centre.bmp ${icon} ${size}
            ${CMAKE_BINARY_DIR}/gfx/blades/blades1.bmp
    DEPENDS rotorstorm-icon ${CMAKE_BINARY_DIR}/gamedata.stamp
    COMMENT "Making the ${size} px desktop icon from the helicopter picture"
    VERBATIM)
  list(APPEND ROTORSTORM_ICONS ${icon})
endforeach()
add_custom_target(icon ALL DEPENDS ${ROTORSTORM_ICONS})
if(TARGET gamedata)
  add_dependencies(icon gamedata)
endif()

# Everything `cmake --install` copies, without the tests: what the play command builds.
add_custom_target(installable DEPENDS rotorstorm gamedata icon)

install(TARGETS rotorstorm RUNTIME DESTINATION ${ROTORSTORM_INSTALL_GAMEDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/gfx ${CMAKE_BINARY_DIR}/sfx
        DESTINATION ${ROTORSTORM_INSTALL_DATADIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/rotorstorm DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/packaging/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${ROTORSTORM_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES README.md DESTINATION ${ROTORSTORM_INSTALL_DOCDIR})

# The desktop entry and the manual page name installed paths, which are known only when
# installing: `cmake --install --prefix` may choose another prefix than the configured one.
install(CODE "
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(ROTORSTORM_RELEASE_DATE \"${ROTORSTORM_RELEASE_DATE}\")
  set(ROTORSTORM_HOMEPAGE \"${ROTORSTORM_HOMEPAGE}\")
  set(bin \"${CMAKE_INSTALL_BINDIR}\")
  set(game \"${ROTORSTORM_INSTALL_GAMEDIR}\")
  set(data \"${ROTORSTORM_INSTALL_DATADIR}\")
  set(apps \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(man \"${CMAKE_INSTALL_MANDIR}/man6\")
  set(doc \"${ROTORSTORM_INSTALL_DOCDIR}\")
  foreach(dir bin game data apps man doc)
    if(NOT IS_ABSOLUTE \"\${\${dir}}\")
      set(\${dir} \"\${CMAKE_INSTALL_PREFIX}/\${\${dir}}\")
    endif()
  endforeach()
  set(ROTORSTORM_LAUNCHER \"\${bin}/rotorstorm\")
  set(ROTORSTORM_GAME \"\${game}/rotorstorm\")
  set(ROTORSTORM_DATA \"\${data}\")
  set(ROTORSTORM_README \"\${doc}/${ROTORSTORM_INSTALLED_README}\")
  # One staging folder per destination, so installs running side by side (the tests) never mix.
  string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(staged \"${CMAKE_BINARY_DIR}/packaging/installed/\${destination}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/rotorstorm.desktop.in\" \"\${staged}/rotorstorm.desktop\" @ONLY)
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/rotorstorm.6.in\" \"\${staged}/rotorstorm.6\" @ONLY)
  file(INSTALL \"\${staged}/rotorstorm.desktop\" DESTINATION \"\${apps}\")
  file(INSTALL \"\${staged}/rotorstorm.6\" DESTINATION \"\${man}\")
  file(REMOVE_RECURSE \"\${staged}\")
")
