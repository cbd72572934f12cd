#!/usr/bin/env bash
# scripts/with-postgres.sh COMMAND ...: runs COMMAND beside a throwaway PostgreSQL cluster (a
# temporary folder, a free loopback port), with FENLOWE_TEST_POSTGRES naming it, and stops and
# removes the cluster when COMMAND ends, however it ends. initdb refuses root, so as root the
# cluster belongs to the unprivileged user nobody.
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ]; then
  echo "with-postgres: no PostgreSQL server installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
folder=$(mktemp -d "${TMPDIR:-/tmp}/fenlowe-postgres.XXXXXX")
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$folder"
  as_owner=(runuser -u nobody --)
fi
stop() {
  "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT TERM
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"${as_owner[@]}" "$bin/initdb" -D "$folder/data" -U fenlowe --auth=trust -E UTF8 --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 ||
  { cat "$folder/initdb.log" >&2; exit 1; }
"${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
  -o "-c listen_addresses=127.0.0.1 -p $port -k $folder -c max_connections=300 -c fsync=on" start >/dev/null ||
  { cat "$folder/server.log" >&2; exit 1; }
export FENLOWE_TEST_POSTGRES="host=127.0.0.1 port=$port dbname=postgres user=fenlowe"
echo "with-postgres: a throwaway cluster on 127.0.0.1:$port"
"$@"
