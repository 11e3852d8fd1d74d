# The button icons, drawn from res/icons/<number>.svg into PNGs at build time at one and two times
# their natural size (each icon carries both; a doubled screen draws the larger), so the program needs no SVG
# support at run time; resource dravent (Q_INIT_RESOURCE(dravent)) holds them.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install librsvg2-bin (scripts/setup.sh does)")
endif()

function(dravent_icon_resources out_sources)
  file(GLOB svgs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/icons/*.svg)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/res)
  set(qrc_rows)
  set(pngs)
  foreach(svg ${svgs})
    get_filename_component(number ${svg} NAME_WE)
    foreach(scale 1 2)
      if(scale EQUAL 1)
        set(name ${number}.png)
      else()
        set(name ${number}@${scale}x.png)
      endif()
      add_custom_command(OUTPUT ${dir}/icons/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/icons
        COMMAND ${RSVG_CONVERT} --zoom ${scale} --output ${dir}/icons/${name} ${svg}
        DEPENDS ${svg}
        VERBATIM)
      list(APPEND pngs ${dir}/icons/${name})
      string(APPEND qrc_rows "    <file>icons/${name}</file>\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${dir}/dravent.qrc
       CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${qrc_rows}  </qresource>\n</RCC>\n")
  qt6_add_resources(rcc_sources ${dir}/dravent.qrc)
  set_property(SOURCE ${rcc_sources} APPEND PROPERTY OBJECT_DEPENDS ${pngs})
  set(${out_sources} ${rcc_sources} PARENT_SCOPE)
endfunction()

# The application icon as PNGs of the sizes menus, panels and the Windows icon file use:
# ${DRAVENT_APP_ICON_DIR}/<size>x<size>/dravent.png, made by target dravent_icons.
set(DRAVENT_APP_ICON ${PROJECT_SOURCE_DIR}/res/icons/132.svg)
set(DRAVENT_ICON_SIZES 16 24 32 48 64 128 256)
set(DRAVENT_APP_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(DRAVENT_APP_ICON_PNGS)
foreach(size ${DRAVENT_ICON_SIZES})
  set(png ${DRAVENT_APP_ICON_DIR}/${size}x${size}/dravent.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DRAVENT_APP_ICON_DIR}/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${DRAVENT_APP_ICON}
    DEPENDS ${DRAVENT_APP_ICON}
    COMMENT "Application icon ${size}x${size}"
    VERBATIM)
  list(APPEND DRAVENT_APP_ICON_PNGS ${png})
endforeach()
add_custom_target(dravent_icons ALL DEPENDS ${DRAVENT_APP_ICON_PNGS})
