#!/usr/bin/env bash
# Sets up, builds and runs every test of Dosalix.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The printing tests print for real on a CUPS server with the PDF printer.
bash scripts/start-cups.sh
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
