# SDL2, the joystick's library: Debian's libsdl2-dev on Linux; for Windows the one that
# scripts/windows/sdl.sh builds, found through CMAKE_PREFIX_PATH.
if(NOT TARGET SDL2::SDL2)
  find_package(SDL2 REQUIRED)
endif()
# No SDL2main: the programs keep their own main(), which SDL.h would otherwise rename on Windows.
set_property(TARGET SDL2::SDL2 APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS SDL_MAIN_HANDLED)
