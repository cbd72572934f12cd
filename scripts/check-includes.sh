#!/usr/bin/env bash
# Includes point down the layers, and into another game folder only through its public headers: the
# headers at its top level and in its seams/ folder (the app may also include a folder's scene entry,
# scene/<Name>Scene.h). The mini-games are one layer of a folder per game: a game folder's top-level
# headers are public. SDL itself is included only under engine/sdl/. Prints each offending line and
# fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -- '*.cpp' '*.h' | grep -E '^(engine|platform|core|pets|home|opening_walk|shop|minigames|account|social|race|app)/' |
  xargs grep -n -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
  awk -F: '
    BEGIN {
      n = split("engine platform core pets home opening_walk shop minigames account social race app", layers, " ")
      for (i = 1; i <= n; i++) rank[layers[i]] = i
      bad = 0
    }
    {
      file = $1; line = $2; text = substr($0, length($1) + length($2) + 3)
      split(file, parts, "/"); from = parts[1]
      if (text ~ /<SDL/ && file !~ /^engine\/sdl\//) { report("SDL is included only under engine/sdl/"); next }
      if (text !~ /"/) next
      inc = text; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
      split(inc, ip, "/"); to = ip[1]
      if (!(to in rank) || to == from) next
      if (rank[to] > rank[from]) { report(from " may not include the higher layer " to); next }
      if (rank[to] <= 2 && to != "core") next
      rest = substr(inc, length(to) + 2)
      if (rest ~ /^[A-Za-z0-9_]+\.h$/ || rest ~ /^seams\/[A-Za-z0-9_]+\.h$/) next
      if (to == "minigames" && rest ~ /^[A-Za-z0-9_]+\/[A-Za-z0-9_]+\.h$/) next
      if (from == "app" && rest ~ /^scenes?\/[A-Za-z0-9_]+Scenes?\.h$/) next
      report(inc " is not a public header of " to)
    }
    function report(why) { printf "%s:%s: %s: %s\n", file, line, why, text; bad = 1 }
    END { exit bad }
  '
