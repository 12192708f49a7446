# add_windows_resources(TARGET NAME [PICTURES png...]): puts into TARGET's .exe what Windows shows
# of program NAME: its icon, its version information and its application manifest. The icon is
# made at build time from the PNGs the Linux package installs (data/NAME/icons/SIZE.png, and
# PICTURES beside them), the version is the project's, the description the desktop entry's name
# and the copyright the package's.
find_program(ICOTOOL icotool REQUIRED)

function(add_windows_resources target name)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "PICTURES")
  set(data ${PROJECT_SOURCE_DIR}/data/${name})
  file(GLOB pictures CONFIGURE_DEPENDS ${data}/icons/*.png)
  list(SORT pictures COMPARE NATURAL)
  list(APPEND pictures ${ARG_PICTURES})
  # 32-bit entries keep every picture's alpha; the 256-pixel one stays a PNG, as Windows takes it.
  set(entries)
  foreach(picture IN LISTS pictures)
    get_filename_component(size ${picture} NAME_WE)
    if(size STREQUAL "256")
      list(APPEND entries --raw=${picture})
    else()
      list(APPEND entries ${picture})
    endif()
  endforeach()
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/${name}.ico)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${ICOTOOL} --create --bit-depth=32 --output=${icon} ${entries}
    DEPENDS ${pictures}
    COMMENT "Making ${name}.ico")

  file(STRINGS ${data}/${name}.desktop description REGEX "^Name=" LIMIT_COUNT 1)
  string(REPLACE "Name=" "" description "${description}")
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/copyright copyright REGEX "^Copyright: "
       LIMIT_COUNT 1)
  string(REPLACE "Copyright: " "Copyright " copyright "${copyright}")

  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest)
  set(resources ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
  configure_file(${here}/program.manifest.in ${manifest} @ONLY)
  configure_file(${here}/program.rc.in ${resources} @ONLY)
  set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
  target_sources(${target} PRIVATE ${resources})
endfunction()
