#!/usr/bin/env bash
# Renders the PNG icons committed under data/<program>/icons/ from data/<program>/<program>.svg.
# Run it after changing a drawing. The game's 64-pixel icon is its window icon,
# tictactoe/icon.png, drawn in code; it is not rendered here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_packages.sh librsvg2-bin
for program in phonebook tictactoe; do
  for size in 16 22 24 32 48 64 128 256; do
    [ "$program/$size" = tictactoe/64 ] && continue
    rsvg-convert --width "$size" --height "$size" "data/$program/$program.svg" \
      --output "data/$program/icons/$size.png"
  done
done
