#!/usr/bin/env bash
# Cross-builds phonebook.exe and tictactoe.exe for 64-bit Windows with MinGW-w64, statically
# linked so that they need nothing but Windows itself, in a build directory of its own (default
# build-windows), and makes there a zip of them and a Windows Installer package (.msi) that
# installs them (packaging/windows/); its last two lines name the zip and the installer.
# Further arguments go to CMake (the test command adds -DBUILD_TESTING=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install_packages.sh "${WINDOWS_PACKAGES[@]}"
build=${1:-build-windows}
shift $(($# > 0 ? 1 : 0))

# The preset "windows" (CMakePresets.json), without its tests unless the arguments ask for them.
cmake --no-warn-unused-cli --preset windows -B "$build" -DBUILD_TESTING=OFF "$@" >/dev/null
cmake --build "$build" -j"$(nproc)" --target phonebook tictactoe

programs=("$build/phonebook/phonebook.exe" "$build/tictactoe/tictactoe.exe")
# Only Windows' own libraries may be left to load at run time.
for program in "${programs[@]}"; do
  foreign=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' |
            grep -viE '^(kernel32|user32|gdi32|winmm|ole32|advapi32|shell32|msvcrt)\.dll$' || true)
  if [ -n "$foreign" ]; then
    echo "$program needs libraries that Windows does not have: $foreign" >&2
    exit 1
  fi
done

cmake --build "$build" -j"$(nproc)" --target windows_deliveries
version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
echo "$build/phonebook-tictactoe-$version-windows-x64.zip"
echo "$build/phonebook-tictactoe-$version-windows-x64.msi"
