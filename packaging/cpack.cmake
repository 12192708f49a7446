# The Debian package of both programs, made by `cpack -G DEB` in the build directory.
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Seed f7fae303 maintainers")
set(CPACK_PACKAGE_CONTACT "Seed f7fae303 maintainers <maintainers@users.noreply.c-seed-f7fae303.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal phone book and two-player tic-tac-toe")
set(CPACK_PACKAGE_DESCRIPTION [=[
Two small desktop programs drawn in the style of the Borland Graphics
Interface.
.
phonebook keeps the names, types and numbers of contacts in a plain text
file in the directory it is started from; one window, driven by the mouse
and the keyboard, adds, searches, counts and deletes them.
.
tictactoe is a game for two players who type their moves on the console
while a board window draws them. The results of the runs are kept in a
file of their own.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

include(CPack)
