#!/usr/bin/env bash
# Fuzzes every target for SECONDS (default 600) each from a random seed, to find new faults; the test
# command runs the repeatable fixed-seed pass of scripts/fuzz.sh instead.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_SECONDS="${1:-600}" exec scripts/fuzz.sh
