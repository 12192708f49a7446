# The Windows deliveries of both programs, beside them in the build directory: a zip for those
# who want no installer and a Windows Installer package (wixl, Debian's msitools). Both hold one
# folder named after the package and version: the programs without their symbols, the Windows
# user's README and the licence, the text files with Windows' line ends.
find_program(WIXL wixl REQUIRED)
find_program(ZIP zip REQUIRED)

set(delivery ${PACKAGE_NAME}-${PROJECT_VERSION}-windows-x64)
set(delivery_folder ${CMAKE_BINARY_DIR}/${delivery})
set(windows_texts ${CMAKE_CURRENT_BINARY_DIR}/windows_texts)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt ${windows_texts}/README.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${windows_texts}/LICENSE.txt
               @ONLY NEWLINE_STYLE CRLF)

# wixl finds the files only by a path relative to the folder it runs in; zip would add to an
# old archive rather than replace it.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/${delivery}.zip ${CMAKE_BINARY_DIR}/${delivery}.msi
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${delivery_folder} ${delivery}.zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${delivery_folder}
  COMMAND ${CMAKE_STRIP} -o ${delivery_folder}/phonebook.exe $<TARGET_FILE:phonebook>
  COMMAND ${CMAKE_STRIP} -o ${delivery_folder}/tictactoe.exe $<TARGET_FILE:tictactoe>
  COMMAND ${CMAKE_COMMAND} -E copy ${windows_texts}/README.txt ${windows_texts}/LICENSE.txt
          ${delivery_folder}
  COMMAND ${ZIP} -q -r -X ${delivery}.zip ${delivery}
  COMMAND ${WIXL} -a x64 -D Version=${PROJECT_VERSION} -D Files=${delivery} -o ${delivery}.msi
          ${CMAKE_CURRENT_LIST_DIR}/installer.wxs
  DEPENDS phonebook tictactoe ${windows_texts}/README.txt ${windows_texts}/LICENSE.txt
          ${CMAKE_CURRENT_LIST_DIR}/installer.wxs
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making the Windows zip and installer of both programs"
  VERBATIM)
add_custom_target(windows_deliveries ALL
  DEPENDS ${CMAKE_BINARY_DIR}/${delivery}.zip ${CMAKE_BINARY_DIR}/${delivery}.msi)
set_target_properties(windows_deliveries PROPERTIES
  ZIP_FILE ${CMAKE_BINARY_DIR}/${delivery}.zip
  MSI_FILE ${CMAKE_BINARY_DIR}/${delivery}.msi)
