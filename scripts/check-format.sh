#!/usr/bin/env bash
# Every C++ file the repository tracks is laid out as .clang-format says, by Debian 12's clang-format 14
# (another version lays some lines out differently). Names each file that differs and fails if there is
# one; `scripts/check-format.sh --fix` rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" >/dev/null || { echo "check-format: $format is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
differ=$(printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" sh -c '
  for f; do "$0" "$f" | cmp -s - "$f" || echo "$f: differs from .clang-format (scripts/check-format.sh --fix)"; done
' "$format")
[ -z "$differ" ] || { echo "$differ"; exit 1; }
