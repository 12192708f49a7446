# Debian packages the project needs, sourced by the run and test scripts.
BUILD_PACKAGES=(g++ cmake make pkg-config libsdl2-dev libasound2-dev libx11-dev libwayland-dev
                libncurses-dev)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev
               xvfb xauth xdotool x11-utils imagemagick python3 python3-pil python3-xlib xtrace
               xterm tmux screen clang libclang-rt-14-dev hershey-fonts-data
               sway grim wtype libegl-mesa0 libgl1-mesa-dri openbox)
PACKAGE_TOOLS=(dpkg-dev lintian desktop-file-utils appstream man-db)
# The Windows programs, cross-built with MinGW-w64, their zip and installer (wixl), and their
# tests under Wine (GoogleTest built from the sources Debian installs under /usr/src/googletest;
# Wine's fonts for the title bars it draws; liblnk to read the installer's shortcuts); icoutils
# makes and reads the programs' icons.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix cmake make zip wixl googletest wine wine64 fonts-wine
                  python3-liblnk icoutils)
