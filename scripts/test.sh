#!/usr/bin/env bash
# Installs what the tests need, builds everything twice (three times with Windows) and runs
# every test:
# the normal build runs all tests (end-to-end ones under Xvfb included), the build with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang) runs the unit and in-process
# tests and the fuzzers; the Windows build runs its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install_packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)
# The kit's window tests need an X server; the end-to-end tests start servers of their own.
with_display=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

# The builds are those of the presets in CMakePresets.json; a warning in our own code fails them.
cmake --preset normal -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset normal -j"$jobs"
"${with_display[@]}" ctest --preset normal -j"$jobs"

cmake --preset sanitize -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset sanitize -j"$jobs"
"${with_display[@]}" ctest --preset sanitize -j"$jobs"

# The Windows programs as scripts/build_windows.sh builds them, with their tests, run under
# Wine (in a prefix of their own) and Xvfb; the end-to-end tests make prefixes of their own.
windows_start=$SECONDS
scripts/build_windows.sh build-windows -DBUILD_TESTING=ON -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset windows -j"$jobs"
export WINEPREFIX WINEDEBUG=-all
WINEPREFIX=$(mktemp -d)
# errexit applies inside the trap too: a Wine server already gone must not fail the run.
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
wineboot -i >/dev/null 2>&1 && wineserver -w
"${with_display[@]}" ctest --preset windows -j"$jobs"
echo "Windows build and tests: $((SECONDS - windows_start)) s"

# The Debian package as scripts/build_package.sh builds it (the end-to-end tests above unpacked
# and started it), checked by Debian's own tools: lintian, desktop-file-validate, appstreamcli
# and man.
scripts/install_packages.sh "${PACKAGE_TOOLS[@]}"
package=$(scripts/build_package.sh build/package | tail -n 1)
packaging/check_package.sh "$package"
