# Desktop integration: the menu entry, the application icon in the hicolor theme, the
# simulator's guide, and the Debian package built from these install rules.
include(GNUInstallDirs)

set(DRAVENT_APP_ICON ${CMAKE_CURRENT_SOURCE_DIR}/res/icons/132.svg)
set(DRAVENT_ICON_SIZES 16 24 32 48 64 128 256)
set(DRAVENT_HICOLOR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES res/dravent.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DRAVENT_APP_ICON} DESTINATION ${DRAVENT_HICOLOR}/scalable/apps
        RENAME dravent.svg)
install(FILES docs/camsim.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Menus and panels that cannot scale SVG pick the nearest PNG size.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install librsvg2-bin (scripts/setup.sh does)")
endif()
set(icon_pngs)
foreach(size ${DRAVENT_ICON_SIZES})
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/dravent.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${DRAVENT_APP_ICON}
    DEPENDS ${DRAVENT_APP_ICON}
    COMMENT "Application icon ${size}x${size}"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${DRAVENT_HICOLOR}/${size}x${size}/apps)
endforeach()
add_custom_target(dravent_icons ALL DEPENDS ${icon_pngs})

if(DRAVENT_BUILD_TESTS)
  add_test(NAME install.desktop_entry
           COMMAND desktop-file-validate ${CMAKE_CURRENT_SOURCE_DIR}/res/dravent.desktop)
  add_test(NAME install.destdir
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_install.sh
                   ${CMAKE_BINARY_DIR} ${DRAVENT_ICON_SIZES})
  set_tests_properties(install.desktop_entry install.destdir PROPERTIES LABELS install TIMEOUT 120)
endif()

# Debian package (scripts/package.sh): the install rules above, installed under /usr.
set(DRAVENT_MAINTAINER "Dravent developers <dravent@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravent)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DRAVENT_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "control panel for PTZ surveillance cameras
A compact, always-on-top, translucent window with a Russian interface that drives
pan-tilt-zoom cameras by device address 1 to 64: pan and tilt in eight directions
with a speed slider, zoom, focus, AUX outputs, the camera menu, presets 1 to 255,
auto scan, auto pan and pan limits. Commands are Pelco D frames sent on a serial
port through an RS-485 converter or as UDP datagrams to up to eight network
endpoints.
.
Includes dravent-camsim, a camera simulator for checking a line without a camera.")
# Dependencies come from dpkg-shlibdeps. The plugins loaded at run time ride along: the X11
# platform plugin ships in libqt6gui6, the SVG icon engine in libqt6svg6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
