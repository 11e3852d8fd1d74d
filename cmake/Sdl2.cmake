# SDL2, the joystick's library: Debian's libsdl2-dev on Linux; for Windows the one that
# scripts/windows/sdl.sh builds, found through CMAKE_PREFIX_PATH.
if(NOT TARGET SDL2::SDL2)
  find_package(SDL2 REQUIRED)
endif()
# No SDL2main: the programs keep their own main(), which SDL.h would otherwise rename on Windows.
set_property(TARGET SDL2::SDL2 APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS SDL_MAIN_HANDLED)
# SDL's headers alone: the program loads SDL at run time (joystick/sdl/SdlCalls.h) and takes
# only the declarations from them; the tests that drive SDL's virtual joystick link it.
add_library(dravent_sdl_headers INTERFACE)
target_include_directories(dravent_sdl_headers INTERFACE
                           $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(dravent_sdl_headers INTERFACE SDL_MAIN_HANDLED)
