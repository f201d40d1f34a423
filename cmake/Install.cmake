# `cmake --install`: the game, its data, a launcher on PATH, a desktop entry and its icon.
#   bin/rotorstorm                  launcher: changes to the data folder, starts the game
#   libexec/rotorstorm/rotorstorm   the game itself
#   share/rotorstorm/{gfx,sfx}      the pictures and sounds the game reads from ./
include(GNUInstallDirs)

set(ROTORSTORM_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/rotorstorm)
set(ROTORSTORM_DATA_DIR ${CMAKE_INSTALL_DATADIR}/rotorstorm)
set(ROTORSTORM_ICON_SIZE 64)

# The launcher finds everything relative to itself, so an installed tree can be moved.
function(rotorstorm_path_from_bin out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH relative "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${dir}")
    set(${out} "${relative}" PARENT_SCOPE)
  endif()
endfunction()
rotorstorm_path_from_bin(LAUNCHER_TO_DATA "${ROTORSTORM_DATA_DIR}")
rotorstorm_path_from_bin(LAUNCHER_TO_GAME "${ROTORSTORM_GAME_DIR}/rotorstorm")
configure_file(packaging/rotorstorm.in ${CMAKE_BINARY_DIR}/packaging/rotorstorm @ONLY)

# The icon is the player's helicopter, taken from the generated pictures.
add_executable(rotorstorm-icon packaging/IconFromPicture.cpp)
target_link_libraries(rotorstorm-icon PRIVATE PkgConfig::SDL)
set(ROTORSTORM_ICON ${CMAKE_BINARY_DIR}/packaging/rotorstorm.png)
add_custom_command(
  OUTPUT ${ROTORSTORM_ICON}
  COMMAND rotorstorm-icon ${CMAKE_BINARY_DIR}/gfx/chopper/centre.bmp ${ROTORSTORM_ICON}
          ${ROTORSTORM_ICON_SIZE}
  DEPENDS rotorstorm-icon ${CMAKE_BINARY_DIR}/gamedata.stamp
  COMMENT "Making the desktop icon from the helicopter picture"
  VERBATIM)
add_custom_target(icon ALL DEPENDS ${ROTORSTORM_ICON})
if(TARGET gamedata)
  add_dependencies(icon gamedata)
endif()

install(TARGETS rotorstorm RUNTIME DESTINATION ${ROTORSTORM_GAME_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/gfx ${CMAKE_BINARY_DIR}/sfx DESTINATION ${ROTORSTORM_DATA_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/rotorstorm DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/rotorstorm.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ROTORSTORM_ICON}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${ROTORSTORM_ICON_SIZE}x${ROTORSTORM_ICON_SIZE}/apps)
