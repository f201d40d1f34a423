# The browser's pieces of the platform layer (src/platform/web).
set(ROTORSTORM_PLATFORM web CACHE STRING "The platform whose window to build (src/platform/<name>)")

# The browser build's SDL: our Emscripten build of SDL 1.2 and SDL_mixer 1.2
# (web/sdl-backends, made by scripts/web-build.sh), under the same target names the
# desktop build gets from pkg-config, so the rest of the build does not ask which it has.
set(ROTORSTORM_WEB_SDL_PREFIX "" CACHE PATH "Where scripts/web-build.sh installed SDL for the browser")
if(NOT EXISTS "${ROTORSTORM_WEB_SDL_PREFIX}/lib/libSDL.a")
  message(FATAL_ERROR "ROTORSTORM_WEB_SDL_PREFIX does not hold the browser's SDL; build with scripts/web-build.sh")
endif()
set(WEB_SDL_LIB ${ROTORSTORM_WEB_SDL_PREFIX}/lib)
# The page's half of our SDL backends; a change to it relinks whatever links SDL.
set(WEB_SDL_JS_LIBRARY ${WEB_SDL_LIB}/library_websdl.js)

add_library(PkgConfig::SDL INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL INTERFACE ${ROTORSTORM_WEB_SDL_PREFIX}/include/SDL)
target_link_libraries(PkgConfig::SDL INTERFACE ${WEB_SDL_LIB}/libSDL.a)
# Never Emscripten's own SDL emulation.
target_link_options(PkgConfig::SDL INTERFACE "SHELL:--js-library ${WEB_SDL_JS_LIBRARY}" -sUSE_SDL=0)

add_library(PkgConfig::SDL_MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL_MIXER INTERFACE ${WEB_SDL_LIB}/libSDL_mixer.a PkgConfig::SDL)
