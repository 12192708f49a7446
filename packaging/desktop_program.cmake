# install_desktop_program(NAME MAN_SECTION): installs what a desktop shows of program NAME from
# data/NAME/: the desktop entry, the AppStream metainfo (named after its component id, as
# AppStream wants), the icons (icons/SIZE.png and the scalable NAME.svg) and the manual page
# made from NAME.MAN_SECTION.in, compressed.
include(${CMAKE_CURRENT_LIST_DIR}/gzip_file.cmake)

function(install_desktop_program name man_section)
  set(data ${CMAKE_SOURCE_DIR}/data/${name})
  install(FILES ${data}/${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  file(GLOB metainfo CONFIGURE_DEPENDS ${data}/*.metainfo.xml)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${data}/${name}.svg DESTINATION ${icons}/scalable/apps)
  file(GLOB pictures CONFIGURE_DEPENDS ${data}/icons/*.png)
  foreach(picture IN LISTS pictures)
    get_filename_component(size ${picture} NAME_WE)
    install(FILES ${picture} DESTINATION ${icons}/${size}x${size}/apps RENAME ${name}.png)
  endforeach()

  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name}.${man_section})
  configure_file(${data}/${name}.${man_section}.in ${page} @ONLY)
  gzip_file(${page} ${page}.gz)
  add_custom_target(${name}_man_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${man_section})
endfunction()
