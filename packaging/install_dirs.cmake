# Where the programs and their files go under the install prefix, as Debian places them.
include(GNUInstallDirs)

# Debian keeps games in /usr/games; a home install (prefix ~/.local) wants bin, on the PATH.
set(GAMES_INSTALL_DIR games CACHE STRING "Directory of the game under the install prefix")
set(PACKAGE_NAME phonebook-tictactoe)
set(PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PACKAGE_NAME})

# Directories made by the install are 0755 whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
