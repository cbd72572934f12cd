#!/usr/bin/env bash
# Includes point down the layers, and into another game folder only through its public headers: those
# its public_headers.txt lists (one path a line below the folder, # for a comment). Each mini-game's
# folder is a folder of its own with its own list; the app may also include a folder's scene entry,
# scene/<Name>Scene.h. SDL itself is included only under engine/sdl/. Prints each offending line, a game
# folder without a list and a listed header that does not exist, and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
units=(core pets home opening_walk shop account social race)
for game in minigames/*/; do units+=("${game%/}"); done
lists=$(mktemp)
trap 'rm -f "$lists"' EXIT
bad=0
for unit in "${units[@]}"; do
  list="$unit/public_headers.txt"
  if [ ! -f "$list" ]; then
    echo "$unit has no public_headers.txt"
    bad=1
    continue
  fi
  while IFS= read -r header || [ -n "$header" ]; do
    case "$header" in '' | '#'*) continue ;; esac
    if [ ! -f "$unit/$header" ]; then
      echo "$list: $header does not exist"
      bad=1
    fi
    echo "$unit/$header" >>"$lists"
  done <"$list"
done
git ls-files -- '*.cpp' '*.h' | grep -E '^(engine|platform|core|pets|home|opening_walk|shop|minigames|account|social|race|app)/' |
  xargs grep -n -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
  awk -F: -v lists="$lists" '
    BEGIN {
      n = split("engine platform core pets home opening_walk shop minigames account social race app", layers, " ")
      for (i = 1; i <= n; i++) rank[layers[i]] = i
      while ((getline header < lists) > 0) public[header] = 1
      bad = 0
    }
    # A file'"'"'s folder: its top folder, or minigames/<game> for a mini-game.
    function unit_of(path,   p) {
      split(path, p, "/")
      return (p[1] == "minigames" && p[3] != "") ? p[1] "/" p[2] : p[1]
    }
    {
      file = $1; line = $2; text = substr($0, length($1) + length($2) + 3)
      split(file, parts, "/"); from = parts[1]
      if (text ~ /<SDL/ && file !~ /^engine\/sdl\//) { report("SDL is included only under engine/sdl/"); next }
      if (text !~ /"/) next
      inc = text; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
      split(inc, ip, "/"); to = ip[1]
      if (!(to in rank)) next
      if (rank[to] > rank[from]) { report(from " may not include the higher layer " to); next }
      if (rank[to] <= 2 || to == "app") next
      target = unit_of(inc)
      if (target == unit_of(file)) next
      rest = substr(inc, length(target) + 2)
      if (inc in public) next
      if (from == "app" && rest ~ /^scenes?\/[A-Za-z0-9_]+Scenes?\.h$/) next
      report(inc " is not on the public headers of " target " (" target "/public_headers.txt)")
    }
    function report(why) { printf "%s:%s: %s: %s\n", file, line, why, text; bad = 1 }
    END { exit bad }
  ' || bad=1
exit "$bad"
