# The Windows program as operators get it: dravent.exe with its icon and version, beside the Qt
# libraries, the plugins Qt loads at run time, SDL2 and the MinGW runtime, all in one folder; CPack
# makes the NSIS installer (Start-menu entry, uninstaller) and a portable zip of that folder.
find_program(DRAVENT_IMAGEMAGICK NAMES magick convert)
if(NOT DRAVENT_IMAGEMAGICK)
  message(FATAL_ERROR "ImageMagick not found: it makes the Windows icon (scripts/setup.sh installs it)")
endif()

# The icon file Explorer, the taskbar and the installer show, from the application icon's PNGs.
set(DRAVENT_ICO ${CMAKE_CURRENT_BINARY_DIR}/dravent.ico)
add_custom_command(OUTPUT ${DRAVENT_ICO}
  COMMAND ${DRAVENT_IMAGEMAGICK} ${DRAVENT_APP_ICON_PNGS} ${DRAVENT_ICO}
  DEPENDS ${DRAVENT_APP_ICON_PNGS}
  COMMENT "Windows icon"
  VERBATIM)
configure_file(packaging/windows/dravent.rc.in ${CMAKE_CURRENT_BINARY_DIR}/dravent.rc @ONLY)
target_sources(dravent PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/dravent.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/dravent.rc PROPERTIES
                            OBJECT_DEPENDS ${DRAVENT_ICO})
# A window program: no console opens beside the panel.
set_target_properties(dravent PROPERTIES WIN32_EXECUTABLE ON)

# Everything sits beside dravent.exe, where Windows looks for libraries first; so does the
# network module the program loads at an IP camera's first request.
install(TARGETS dravent RUNTIME DESTINATION .)
install(TARGETS dravent_network LIBRARY DESTINATION .)

# Qt's libraries, and the plugins it loads from the program's folder: the window system, and
# the TLS back-end on Windows' own Schannel for https cameras. The panel draws in Qt's own
# Fusion style, so no style plugin is needed.
include(cmake/WindowsRuntime.cmake)
dravent_qt_windows_folders(qt_bin qt_prefix)
install(FILES ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll
              ${qt_bin}/Qt6Network.dll DESTINATION .)
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${qt_prefix}/plugins/tls/qschannelbackend.dll DESTINATION tls)

# SDL's library, for the joystick.
install(IMPORTED_RUNTIME_ARTIFACTS SDL2::SDL2 RUNTIME DESTINATION .)

# The compiler's runtime, as the program and Qt link it.
dravent_mingw_runtime_dlls(DRAVENT_MINGW_RUNTIME)
install(FILES ${DRAVENT_MINGW_RUNTIME} DESTINATION .)

install(FILES LICENSE README.md CHANGELOG.md DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME dravent)
set(CPACK_PACKAGE_VENDOR Kelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME dravent-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Control panel for PTZ surveillance cameras")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Dravent)
set(CPACK_PACKAGE_EXECUTABLES dravent Dravent)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME "Dravent ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME Dravent)
set(CPACK_NSIS_MUI_ICON ${DRAVENT_ICO})
set(CPACK_NSIS_MUI_UNIICON ${DRAVENT_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME dravent.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for a 64-bit program: it also runs where 32-bit programs cannot.
# PlainPasswords.nsh: the page and the switch /PLAINPASSWORDS=1 that let the machine keep IP
# cameras' passwords unencrypted in the users' profiles; CPack's template, copied beside it,
# shows the page.
set(CPACK_NSIS_DEFINES "Target amd64-unicode
  !include '${PROJECT_SOURCE_DIR}/packaging/windows/PlainPasswords.nsh'")
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "Call PlainPasswordsApply")
set(CPACK_NSIS_URL_INFO_ABOUT ${DRAVENT_HOMEPAGE})
# The installer and the zip (whose one top folder is named after it) hold the same files.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
include(CPack)
