# Desktop integration: the menu entry, the application icon in the hicolor theme, the
# AppStream metadata, the manual pages, the copyright file, the changelog, the simulator's
# guide, and the Debian package built from these install rules.
include(GNUInstallDirs)

install(TARGETS dravent RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules the program loads when a part first needs them (the network at a camera's first
# request, the keychain at the first password), where it looks for them (DRAVENT_PRIVATE_LIBDIR,
# beside bin/); dpkg-shlibdeps reads Qt Network's and QtKeychain's dependencies from them.
install(TARGETS dravent_network LIBRARY DESTINATION ${DRAVENT_PRIVATE_LIBDIR})
if(TARGET dravent_keychain)
  install(TARGETS dravent_keychain LIBRARY DESTINATION ${DRAVENT_PRIVATE_LIBDIR})
endif()

set(DRAVENT_MAINTAINER "Dravent developers <dravent@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(DRAVENT_APP_ID org.kelmora.Dravent)

set(DRAVENT_HICOLOR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(DRAVENT_DESKTOP_FILE ${CMAKE_CURRENT_SOURCE_DIR}/res/${DRAVENT_APP_ID}.desktop)
set(DRAVENT_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${DRAVENT_APP_ID}.metainfo.xml)
configure_file(res/${DRAVENT_APP_ID}.metainfo.xml.in ${DRAVENT_METAINFO} @ONLY)

install(FILES ${DRAVENT_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DRAVENT_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DRAVENT_APP_ICON} DESTINATION ${DRAVENT_HICOLOR}/scalable/apps
        RENAME dravent.svg)
install(FILES docs/camsim.md packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Compressed as Debian ships them: gzip -9, without the name and time stamp that would make
# every build differ. A package without a Debian revision keeps its changelog as changelog.gz.
find_program(GZIP gzip REQUIRED)
set(man_pages)
foreach(page dravent dravent-camsim)
  set(man ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1)
  configure_file(docs/man/${page}.1.in ${man} @ONLY)
  list(APPEND man_pages ${man})
endforeach()
# CHANGELOG.md in the Debian changelog format that changelog.gz is read in.
find_program(AWK awk REQUIRED)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/doc
  COMMAND ${AWK} -v package=dravent -v maintainer=${DRAVENT_MAINTAINER}
          -f ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian-changelog.awk
          ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md > ${changelog}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian-changelog.awk
  VERBATIM)
set(gzipped)
foreach(plain ${man_pages} ${changelog})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${GZIP} -9nkf ${plain}
    DEPENDS ${plain}
    VERBATIM)
  list(APPEND gzipped ${plain}.gz)
endforeach()
add_custom_target(dravent_docs ALL DEPENDS ${gzipped})
foreach(man ${man_pages})
  install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Menus and panels that cannot scale SVG pick the nearest PNG size.
foreach(size ${DRAVENT_ICON_SIZES})
  install(FILES ${DRAVENT_APP_ICON_DIR}/${size}x${size}/dravent.png
          DESTINATION ${DRAVENT_HICOLOR}/${size}x${size}/apps)
endforeach()

if(DRAVENT_BUILD_TESTS)
  add_test(NAME install.desktop_entry COMMAND desktop-file-validate ${DRAVENT_DESKTOP_FILE})
  # --strict: a warning or an info fails too; --no-net: the screenshots are not fetched.
  add_test(NAME install.appstream
           COMMAND appstreamcli validate --strict --no-net ${DRAVENT_METAINFO})
  add_test(NAME install.destdir
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_install.sh
                   ${CMAKE_BINARY_DIR} ${DRAVENT_APP_ID} ${DRAVENT_ICON_SIZES})
  add_test(NAME install.package
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_package.sh
                   ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} "${DRAVENT_MAINTAINER}")
  add_test(NAME install.command_line
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_command_line.sh
                   $<TARGET_FILE:dravent> $<TARGET_FILE:dravent-camsim> ${PROJECT_VERSION})
  set_tests_properties(install.desktop_entry install.appstream install.destdir
                       install.package install.command_line
                       PROPERTIES LABELS install TIMEOUT 300)
endif()

# Debian package (scripts/package.sh): the install rules above, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravent)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DRAVENT_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DRAVENT_HOMEPAGE})
# Lines under 80 characters, as dpkg and apt show them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "control panel for PTZ surveillance cameras
Dravent drives pan-tilt-zoom (PTZ) surveillance cameras from a small window
that stays above other windows. The interface is in Russian. Pick a camera
by its address (1 to 64), then pan and tilt it in eight directions at a
chosen speed, zoom, focus, switch its AUX outputs, open its menu, store and
recall presets, and start auto scan or auto pan.
.
The commands are Pelco D frames. They go out on a serial port through an
RS-485 converter, or as UDP datagrams to up to eight network converters or
cameras, each serving its own group of camera addresses.
.
The package also contains dravent-camsim, a camera simulator that prints
every command it receives, for checking a line without a camera.")
# Dependencies come from dpkg-shlibdeps. The X11 platform plugin, loaded at run time, ships in
# libqt6gui6, which the program links anyway. SDL2 is loaded at run time too (only for a
# joystick), so dpkg-shlibdeps cannot see it: it is named here, from the oldest release that
# has every call the joystick looks up (Debian's symbols file).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.12)")
include(CPack)
