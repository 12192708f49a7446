#!/usr/bin/env bash
# Installs what the programs need, builds them and starts one: phonebook (default) or tictactoe.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
program=${1:-phonebook}
case "$program" in phonebook|tictactoe) ;; *) echo "run.sh: unknown program '$program' (phonebook or tictactoe)" >&2; exit 2;; esac
scripts/install_packages.sh "${BUILD_PACKAGES[@]}"
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target "$program"
exec "build-run/$program/$program"
