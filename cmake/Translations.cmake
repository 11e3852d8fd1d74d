# The interface's translations, built into the program: i18n/dravent_en.ts compiled by Qt's
# lrelease (qt_add_lrelease; in a cross build for Windows Qt finds the build machine's
# LinguistTools, qt6-l10n-tools), and Qt's own Russian (qtbase_ru.qm from
# qt6-translations-l10n) copied in, both in resource dravent_translations
# (Q_INIT_RESOURCE(dravent_translations)) under :/i18n.
# scripts/update_translations.sh brings the .ts up to date with the sources (target
# update_translations).
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
set(DRAVENT_QT_TRANSLATIONS /usr/share/qt6/translations
    CACHE PATH "Folder of Qt's own translations (qtbase_ru.qm)")
if(NOT EXISTS ${DRAVENT_QT_TRANSLATIONS}/qtbase_ru.qm)
  message(FATAL_ERROR "qtbase_ru.qm not found: install qt6-translations-l10n (scripts/setup.sh does)")
endif()
set(DRAVENT_TRANSLATIONS_DIR ${CMAKE_CURRENT_BINARY_DIR}/i18n)

# The compiled translations as sources of target (a static library: the resource is registered
# by Q_INIT_RESOURCE); target_lrelease builds the .qm, which the layout table reads too.
function(dravent_add_translations target)
  set(dir ${DRAVENT_TRANSLATIONS_DIR})
  set(ts ${PROJECT_SOURCE_DIR}/i18n/dravent_en.ts)
  set_source_files_properties(${ts} PROPERTIES OUTPUT_LOCATION ${dir})
  qt_add_lrelease(${target} TS_FILES ${ts} OPTIONS -silent -removeidentical
                  QM_FILES_OUTPUT_VARIABLE qm_files)
  configure_file(${DRAVENT_QT_TRANSLATIONS}/qtbase_ru.qm ${dir}/qtbase_ru.qm COPYONLY)
  file(CONFIGURE OUTPUT ${dir}/dravent_translations.qrc
       CONTENT "<RCC>\n  <qresource prefix=\"/i18n\">\n    <file>dravent_en.qm</file>\n    <file>qtbase_ru.qm</file>\n  </qresource>\n</RCC>\n")
  # Stored uncompressed: QTranslator then reads the .qm in place from the program's mapped
  # image (only the pages a lookup touches) instead of unpacking 200 KB onto the heap.
  qt6_add_resources(rcc_sources ${dir}/dravent_translations.qrc OPTIONS --no-compress)
  set_property(SOURCE ${rcc_sources} APPEND PROPERTY OBJECT_DEPENDS ${qm_files})
  target_sources(${target} PRIVATE ${rcc_sources})
endfunction()

# The lead's one command after a merge: new texts appear unfinished in the .ts, gone ones leave.
add_custom_target(update_translations
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/update_translations.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Updating i18n/dravent_en.ts from the sources"
  VERBATIM)
