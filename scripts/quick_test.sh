#!/usr/bin/env bash
# The quick loop while developing: the normal build (preset "normal", in build/) and its unit
# and in-process tests (test preset "quick") under Xvfb; no end-to-end tests, sanitizers,
# fuzzers, Wine or package. Installs packages only when some are missing. Further arguments go
# to ctest, e.g. scripts/quick_test.sh -R StoreLock.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install_packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs=$(nproc)

# Configured as scripts/test.sh configures it, so that the two share build/ without rebuilding.
cmake --preset normal -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset normal -j"$jobs"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --preset quick -j"$jobs" "$@"
