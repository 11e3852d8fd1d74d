# The interface's translations, built into the program: i18n/dravent_en.ts compiled by lrelease,
# and Qt's own Russian (qtbase_ru.qm from qt6-translations-l10n) copied in, both in resource
# dravent_translations (Q_INIT_RESOURCE(dravent_translations)) under :/i18n. The tools are the
# build machine's (qt6-l10n-tools), so a cross build for Windows uses them too.
# scripts/update_translations.sh brings the .ts up to date with the sources (target
# update_translations).
find_program(DRAVENT_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT DRAVENT_LRELEASE)
  message(FATAL_ERROR "lrelease not found: install qt6-l10n-tools (scripts/setup.sh does)")
endif()
set(DRAVENT_QT_TRANSLATIONS /usr/share/qt6/translations
    CACHE PATH "Folder of Qt's own translations (qtbase_ru.qm)")
if(NOT EXISTS ${DRAVENT_QT_TRANSLATIONS}/qtbase_ru.qm)
  message(FATAL_ERROR "qtbase_ru.qm not found: install qt6-translations-l10n (scripts/setup.sh does)")
endif()

function(dravent_translation_resources out_sources)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(ts ${PROJECT_SOURCE_DIR}/i18n/dravent_en.ts)
  add_custom_command(OUTPUT ${dir}/dravent_en.qm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${DRAVENT_LRELEASE} -silent -removeidentical ${ts} -qm ${dir}/dravent_en.qm
    DEPENDS ${ts}
    VERBATIM)
  # For the layout table too (tools/layout), which reads each window's English caption.
  add_custom_target(dravent_translations_qm DEPENDS ${dir}/dravent_en.qm)
  configure_file(${DRAVENT_QT_TRANSLATIONS}/qtbase_ru.qm ${dir}/qtbase_ru.qm COPYONLY)
  file(CONFIGURE OUTPUT ${dir}/dravent_translations.qrc
       CONTENT "<RCC>\n  <qresource prefix=\"/i18n\">\n    <file>dravent_en.qm</file>\n    <file>qtbase_ru.qm</file>\n  </qresource>\n</RCC>\n")
  qt6_add_resources(rcc_sources ${dir}/dravent_translations.qrc)
  set_property(SOURCE ${rcc_sources} APPEND PROPERTY OBJECT_DEPENDS ${dir}/dravent_en.qm)
  set(${out_sources} ${rcc_sources} PARENT_SCOPE)
endfunction()

# The lead's one command after a merge: new texts appear unfinished in the .ts, gone ones leave.
add_custom_target(update_translations
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/update_translations.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Updating i18n/dravent_en.ts from the sources"
  VERBATIM)
