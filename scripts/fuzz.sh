#!/usr/bin/env bash
# Builds the fuzz targets (clang 16, libFuzzer), replays every input kept under fuzz/regressions/TARGET/,
# then fuzzes each target. By default (the test command) each target runs a fixed number of inputs from
# a fixed seed (its count below, about 20 s on this project's machines; FUZZ_RUNS scales every count by a
# factor), so two runs, of one clone or of two at any paths, execute the same inputs and agree;
# scripts/fuzz-long.sh sets FUZZ_SECONDS instead and fuzzes that long from a random seed, to find new
# faults. A crash fails the run and names the file that holds its input: copy that file into
# fuzz/regressions/TARGET/ to keep it as a test.
set -euo pipefail
cd "$(dirname "$0")/.."
# Inputs a target runs in the repeatable pass: the slow ones write a database or read a catalog each run.
declare -A runs=(
  [list_text]=300000 [integrity_tag]=1000000 [time_text]=3000000 [catalog_xml]=6000 [prefs_file]=5000
  [relay_message]=3000000 [post_items]=150000 [record_files]=300000 [server_frame]=250000 [cloud_record]=8000 [room_snapshot]=200000
)
budget_of() {
  if [ -n "${FUZZ_SECONDS:-}" ]; then
    budget=(-max_total_time="$FUZZ_SECONDS")
    what="for $FUZZ_SECONDS s from a random seed"
  else
    local count=$(( ${runs[$1]:-100000} * ${FUZZ_RUNS:-1} ))
    budget=(-seed=1 -runs="$count" -reload=0 -detect_leaks=0)
    what="$count inputs from seed 1"
  fi
}
# libFuzzer picks its next inputs by what the last ones covered, and also copies the operands of the
# comparisons they made into new inputs. Some of those operands are addresses (an iterator against a
# static map's end in a position-independent program), so with address randomisation on, the same seed
# drifts to other inputs and other coverage. A repeatable pass runs without it, without the corpus
# folder's reread, which follows the wall clock, and without the leak check after each input, which
# runs an input a second time on its own judgement and so shifts every later input of the same seed
# (the sanitizer's check at the end still fails the pass on a leak).
fixed_addresses=()
if [ -z "${FUZZ_SECONDS:-}" ]; then
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    fixed_addresses=(setarch "$(uname -m)" -R)
  else
    echo "fuzz: address randomisation cannot be turned off here, so this pass may not repeat exactly"
  fi
fi
# The sanitizers keep each source file's path in the program (as the name of its globals' module, and
# in their reports), so a clone at a path of another length shifts the read-only data and every
# address after it, and the same seed fuzzes other inputs again. The build reaches this clone through
# a link whose path has one length for every clone: in a folder of this user's own (another user could
# not put a link of theirs there), named after the user and the clone so that clones never share one.
clone=$(pwd -P)
home_of_link="/tmp/fenlowe-fuzz-$(printf '%s:%s' "$(id -u)" "$clone" | sha1sum | cut -c1-16)"
mkdir -p -m 700 "$home_of_link"
if [ -L "$home_of_link" ] || [ ! -O "$home_of_link" ]; then
  echo "fuzz: $home_of_link is not a folder of this user's own; remove it and run again"
  exit 1
fi
ln -sfn "$clone" "$home_of_link/source"
cd "$home_of_link/source"
# A build folder made through another path (before the link, or a clone moved) is made again.
if [ -f build-fuzz/CMakeCache.txt ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" build-fuzz/CMakeCache.txt; then
  rm -rf build-fuzz
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The store target writes and syncs a database each run: in memory that costs no disk time.
temporary=/tmp
if [ -w /dev/shm ]; then temporary=/dev/shm; fi
# A target runs in the repository's root, reached through the link, is named and given every path
# relative to it, and sees only this environment, whatever the shell that started the pass holds. The kernel puts the environment's
# and the arguments' strings at the top of the stack, so their length moves every stack address below
# them, even with randomisation off: an absolute path there (the clone's own, in PWD or the asset
# folder) made a clone at a longer path fuzz other inputs from the same seed.
target_environment=(env -i PATH=/usr/bin:/bin TMPDIR="$temporary" FENLOWE_ASSET_DIR=assets
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer)
work=build-fuzz/runs
rm -rf "$work"
mkdir -p "$work"

# The catalog target's first byte picks the document (and, with 0x40, the shipped neighbours); the
# seeds are the shipped catalogs.
catalogs=(achievement interior cat_interior house biscuit petfood level clothes cat_clothes)
mkdir -p "$work/seeds/catalog_xml"
for i in "${!catalogs[@]}"; do
  { printf "\\x$(printf %02x "$i")"; cat "assets/catalogs/${catalogs[$i]}.xml"; } >"$work/seeds/catalog_xml/${catalogs[$i]}"
  { printf "\\x$(printf %02x $((i + 64)))"; cat "assets/catalogs/${catalogs[$i]}.xml"; } >"$work/seeds/catalog_xml/${catalogs[$i]}-shipped"
done

failed=()
for target in list_text integrity_tag time_text catalog_xml prefs_file relay_message post_items record_files server_frame \
  cloud_record room_snapshot; do
  binary="build-fuzz/fuzz/${target}_fuzz"
  corpus="$work/corpus/$target"
  crashes="$work/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  seeds=()
  for folder in "fuzz/seeds/$target" "$work/seeds/$target"; do
    [ -d "$folder" ] && seeds+=("$folder")
  done
  regressions="fuzz/regressions/$target"
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    echo "== $target: replaying $regressions"
    if ! "${target_environment[@]}" "$binary" -runs=0 "$regressions"/* >"$work/$target.replay.log" 2>&1; then
      tail -40 "$work/$target.replay.log"
      echo "fuzz: $target fails on a kept input in $regressions (log: $work/$target.replay.log)"
      failed+=("$target")
      continue
    fi
  fi
  budget_of "$target"
  echo "== $target: $what"
  if ! "${fixed_addresses[@]}" "${target_environment[@]}" "$binary" "${budget[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$corpus" "${seeds[@]}" >"$work/$target.log" 2>&1; then
    tail -40 "$work/$target.log"
    for input in "$crashes"/*; do
      [ -e "$input" ] && echo "fuzz: $target crashed; its input is $input (keep it in $regressions/)"
    done
    failed+=("$target")
    continue
  fi
  # What the pass reached, without its speed: two repeatable passes print the same lines.
  echo "   $(grep -E "stat::number_of_executed_units" "$work/$target.log" | awk '{print $2}') inputs run;" \
    "$(grep -oE "cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*" "$work/$target.log" | tail -1);" \
    "corpus digest $(ls "$corpus" | sort | sha1sum | cut -c1-16)"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran its inputs without a crash"
