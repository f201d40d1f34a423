# The browser build's outputs, in place of an installed tree:
#   site/     the page: index.html, the game's .js, .wasm and packed data (gfx/ and sfx/),
#             the icons, the web app manifest and service worker, the licence notice's
#             files, and a gzip and a Brotli copy of each; any static web server can serve
#             it as it is
#   replay/   the replay player in WebAssembly, with the golden replays and the replay files
#             packed beside the data, for scripts/web-test.sh
set(WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(WEB_REPLAY_DIR ${CMAKE_BINARY_DIR}/replay)
set(WEB_PAGE_SOURCES ${PROJECT_SOURCE_DIR}/web/page)

# SDL_Delay and the event pump hand the page back to the browser (websdl_sleep and
# websdl_pump_yield), as do opening the screen and the sound during start-up, and Asyncify
# lets the game's plain C++ code be suspended there and resumed. The page reads the mixer's
# volume for its sound button, its "New game" and "Options" buttons ask the game for them,
# its touch controls ask which key the player chose for each action, and a replay file it
# opens is handed to the game by its path. The player's files live in IndexedDB, through
# Emscripten's IDBFS.
set(WEB_GAME_LINK_OPTIONS
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXIT_RUNTIME=1
  -sASYNCIFY_IMPORTS=websdl_sleep,websdl_pump_yield,websdl_canvas_open,websdl_audio_open
  -sEXPORTED_FUNCTIONS=_main,_Mix_Volume,_rotorstorm_new_game,_rotorstorm_options,_rotorstorm_key_of,_rotorstorm_watch_replay
  -sEXPORTED_RUNTIME_METHODS=ccall
  -lidbfs.js
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/gfx@/gfx"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/sfx@/sfx")

# Only the game keeps the player's files (web/page/saves.js) and hands replay files to and from
# the page (web/page/replays.js); the replay player's runs start from nothing, as on the desktop.
set(WEB_SAVES_JS ${WEB_PAGE_SOURCES}/saves.js)
set(WEB_REPLAYS_JS ${WEB_PAGE_SOURCES}/replays.js)
target_link_options(rotorstorm PRIVATE ${WEB_GAME_LINK_OPTIONS} "SHELL:--pre-js ${WEB_SAVES_JS}"
  "SHELL:--pre-js ${WEB_REPLAYS_JS}")
set_target_properties(rotorstorm PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE_DIR}
  LINK_DEPENDS "${CMAKE_BINARY_DIR}/gamedata.stamp;${WEB_SDL_JS_LIBRARY};${WEB_SAVES_JS};${WEB_REPLAYS_JS}")

target_link_options(rotorstorm-replay PRIVATE ${WEB_GAME_LINK_OPTIONS}
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/tests/replay/goldens@/goldens"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/tests/replay/replays@/replays")
# A golden replay or a replay file added or changed is packed again.
file(GLOB WEB_GOLDENS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/replay/goldens/*
  ${PROJECT_SOURCE_DIR}/tests/replay/replays/*)
set_target_properties(rotorstorm-replay PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${WEB_REPLAY_DIR}
  LINK_DEPENDS "${CMAKE_BINARY_DIR}/gamedata.stamp;${WEB_SDL_JS_LIBRARY};${WEB_GOLDENS}")
# The soak and the autopilot are desktop tools.
set_target_properties(rotorstorm-soak rotorstorm-autopilot PROPERTIES EXCLUDE_FROM_ALL TRUE)

# The art generator runs under node during the build and writes real files. Compiling
# its WebAssembly synchronously keeps this Emscripten from fetching it as a URL, which
# newer node releases refuse.
target_link_options(rotorstorm-artgen PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node
  -sWASM_ASYNC_COMPILATION=0)

# The page's own files, and what its licence notice points to: the libraries' licences,
# and the source this page is built from (with Debian's SDL sources, enough to rebuild and
# relink). Its style sheet and script go into index.html.
set(WEB_PAGE_FILES index.html manifest.webmanifest)
set(WEB_PAGE_OUTPUTS ${WEB_SITE_DIR}/index.html)
add_custom_command(OUTPUT ${WEB_SITE_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -DPAGE=${WEB_PAGE_SOURCES} -DSITE=${WEB_SITE_DIR}
    -P ${PROJECT_SOURCE_DIR}/web/build/inline-page.cmake
  DEPENDS ${WEB_PAGE_SOURCES}/index.html ${WEB_PAGE_SOURCES}/page.css ${WEB_PAGE_SOURCES}/page.js
    ${PROJECT_SOURCE_DIR}/web/build/inline-page.cmake rotorstorm
  VERBATIM)
foreach(file manifest.webmanifest)
  add_custom_command(OUTPUT ${WEB_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${WEB_PAGE_SOURCES}/${file} ${WEB_SITE_DIR}/${file}
    DEPENDS ${WEB_PAGE_SOURCES}/${file})
  list(APPEND WEB_PAGE_OUTPUTS ${WEB_SITE_DIR}/${file})
endforeach()
set(WEB_LICENCES SDL-LGPL-2.1.txt SDL_mixer-zlib.txt)
foreach(licence ${WEB_LICENCES})
  add_custom_command(OUTPUT ${WEB_SITE_DIR}/${licence}
    COMMAND ${CMAKE_COMMAND} -E copy ${ROTORSTORM_WEB_SDL_PREFIX}/share/licences/${licence} ${WEB_SITE_DIR}/${licence}
    DEPENDS ${ROTORSTORM_WEB_SDL_PREFIX}/share/licences/${licence})
  list(APPEND WEB_PAGE_OUTPUTS ${WEB_SITE_DIR}/${licence})
endforeach()

# The page's icons are the player's helicopter, made by the desktop icon's own tool: the
# tab's, the two sizes an installed app needs, and the maskable one that a phone's launcher
# cuts to its own shape (opaque, in the page's night blue). The app's screenshot is the
# title, three times its size. The tool writes its PNGs uncompressed; optipng compresses them
# without changing a pixel.
find_program(OPTIPNG optipng REQUIRED)
add_executable(rotorstorm-icon packaging/IconFromPicture.cpp)
target_link_libraries(rotorstorm-icon PRIVATE PkgConfig::SDL)
target_link_options(rotorstorm-icon PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
  -sWASM_ASYNC_COMPILATION=0)
set(WEB_ICON_FILES)
# web_picture(NAME PICTURE SIZE [MODE...]): the tool's PNG of PICTURE, in the site.
function(web_picture name picture size)
  add_custom_command(OUTPUT ${WEB_SITE_DIR}/${name}
    COMMAND rotorstorm-icon ${ARGN} ${picture} ${WEB_SITE_DIR}/${name} ${size}
    COMMAND ${OPTIPNG} -quiet -o2 -strip all ${WEB_SITE_DIR}/${name}
    DEPENDS rotorstorm-icon ${CMAKE_BINARY_DIR}/gamedata.stamp)
  set(WEB_PAGE_OUTPUTS ${WEB_PAGE_OUTPUTS} ${WEB_SITE_DIR}/${name} PARENT_SCOPE)
  set(WEB_ICON_FILES ${WEB_ICON_FILES} ${name} PARENT_SCOPE)
endfunction()
set(WEB_HELICOPTER ${CMAKE_BINARY_DIR}/gfx/chopper/centre.bmp)
web_picture(icon.png ${WEB_HELICOPTER} 64)
web_picture(icon-192.png ${WEB_HELICOPTER} 192)
web_picture(icon-512.png ${WEB_HELICOPTER} 512)
web_picture(icon-maskable-512.png ${WEB_HELICOPTER} 512 --maskable 0d1b3d)
web_picture(screenshot-title.png ${CMAKE_BINARY_DIR}/gfx/title/title.bmp 3 --screenshot)
# A phone's install sheet shows the page as a phone shows it: the README's picture of the page
# on a phone held upright, in play with the touch controls.
set(WEB_PHONE_SCREENSHOT docs/web/touch.png)
add_custom_command(OUTPUT ${WEB_SITE_DIR}/screenshot-phone.png
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${WEB_PHONE_SCREENSHOT} ${WEB_SITE_DIR}/screenshot-phone.png
  DEPENDS ${PROJECT_SOURCE_DIR}/${WEB_PHONE_SCREENSHOT})
list(APPEND WEB_PAGE_OUTPUTS ${WEB_SITE_DIR}/screenshot-phone.png)

# Everything scripts/web-build.sh needs to build the page again.
set(WEB_SOURCE_PARTS CMakeLists.txt README.md cmake packaging scripts src tests tools web
  ${WEB_PHONE_SCREENSHOT})
file(GLOB_RECURSE WEB_SOURCE_FILES CONFIGURE_DEPENDS LIST_DIRECTORIES false
  RELATIVE ${PROJECT_SOURCE_DIR} ${WEB_SOURCE_PARTS})
add_custom_command(OUTPUT ${WEB_SITE_DIR}/rotorstorm-source.tar.gz
  COMMAND ${CMAKE_COMMAND} -E tar czf ${WEB_SITE_DIR}/rotorstorm-source.tar.gz ${WEB_SOURCE_PARTS}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  DEPENDS ${WEB_SOURCE_FILES}
  COMMENT "Packing the source of the page")

# The service worker keeps everything a game needs (not the source archive) for offline
# play; then every file gets its gzip and Brotli copies.
set(WEB_OFFLINE_FILES ${WEB_PAGE_FILES} rotorstorm.js rotorstorm.wasm rotorstorm.data
  ${WEB_ICON_FILES} ${WEB_LICENCES})
add_custom_command(OUTPUT ${WEB_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${WEB_SITE_DIR} -DTEMPLATE=${WEB_PAGE_SOURCES}/sw.js.in
    -DOUTPUT=${WEB_SITE_DIR}/sw.js "-DFILES=${WEB_OFFLINE_FILES}"
    -P ${PROJECT_SOURCE_DIR}/web/build/service-worker.cmake
  DEPENDS ${WEB_PAGE_OUTPUTS} rotorstorm ${WEB_PAGE_SOURCES}/sw.js.in
    ${PROJECT_SOURCE_DIR}/web/build/service-worker.cmake
  VERBATIM)
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site-compressed.stamp
  COMMAND ${CMAKE_COMMAND} -DSITE=${WEB_SITE_DIR} -DGZIP=${GZIP} -DBROTLI=${BROTLI}
    -P ${PROJECT_SOURCE_DIR}/web/build/compress.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site-compressed.stamp
  DEPENDS ${WEB_PAGE_OUTPUTS} ${WEB_SITE_DIR}/sw.js ${WEB_SITE_DIR}/rotorstorm-source.tar.gz
    rotorstorm ${PROJECT_SOURCE_DIR}/web/build/compress.cmake
  COMMENT "Compressing the page's files")
add_custom_target(site ALL DEPENDS ${CMAKE_BINARY_DIR}/site-compressed.stamp)
add_dependencies(site rotorstorm)

add_custom_command(OUTPUT ${WEB_REPLAY_DIR}/replay.html
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/tests/web/replay.html ${WEB_REPLAY_DIR}/replay.html
  DEPENDS ${PROJECT_SOURCE_DIR}/tests/web/replay.html)
add_custom_target(replay-page ALL DEPENDS ${WEB_REPLAY_DIR}/replay.html)
add_dependencies(replay-page rotorstorm-replay)
