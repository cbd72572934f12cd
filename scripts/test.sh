#!/usr/bin/env bash
# Installs what is missing, checks the includes and the layout, builds, and runs the whole test suite headless (the backend's
# store cases on SQLite and, beside a throwaway cluster of scripts/with-postgres.sh, on PostgreSQL); then builds and runs it
# again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan), the backend's threaded tests
# (its server, its store's connection pool, match-making) under ThreadSanitizer (build-tsan; the build
# itself reports no races, as its art tool runs on uninstrumented system libraries), and runs every fuzz target
# on a fixed count of inputs from a fixed seed (build-fuzz, scripts/fuzz.sh), so a run is repeatable. Each step prints how long it took; on an 8-core
# machine the whole run, from empty build folders, takes about 20 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
step() {
  local started=$SECONDS
  echo "== $1"
  shift
  "$@"
  echo "== done in $((SECONDS - started)) s"
}
scripts/install-deps.sh
scripts/check-includes.sh
scripts/check-format.sh
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
cmake --preset default >/dev/null
step "build" cmake --build --preset default
step "tests" scripts/with-postgres.sh ctest --preset default
cmake --preset asan >/dev/null
step "build under sanitizers" cmake --build --preset asan
step "tests under sanitizers" scripts/with-postgres.sh ctest --preset asan
cmake --preset tsan >/dev/null
step "build under the thread sanitizer" cmake --build --preset tsan
step "threaded tests under the thread sanitizer" scripts/with-postgres.sh ctest --preset tsan
step "fuzz targets" scripts/fuzz.sh
