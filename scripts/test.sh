#!/usr/bin/env bash
# Installs what is missing, checks the includes and the layout, builds, and runs the whole test suite
# headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-includes.sh
scripts/check-format.sh
cmake --preset default >/dev/null
cmake --build --preset default
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
ctest --preset default
