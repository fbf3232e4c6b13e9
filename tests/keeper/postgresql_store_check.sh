#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the keeper's tests against a real PostgreSQL server: one of Debian's
# packages, started here on 127.0.0.1 with a cluster in a temporary folder,
# and stopped by its process id at the end. Skipped (exit 77) when the
# server's programs are not installed.
#   postgresql_store_check.sh TEST-PROGRAM
set -euo pipefail

readonly tests="${1:?the keeper test program}"
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)"
if [[ -z "${bin}" || ! -x "${bin}/initdb" ]]; then
  echo "SKIPPED: the PostgreSQL server is not installed (bash tools/install-deps.sh test installs it)"
  exit 77
fi

cluster="$(mktemp -d)"
server_pid=""
cleanup() {
  if [[ -n "${server_pid}" ]]; then
    kill "${server_pid}" 2>/dev/null || true
    wait "${server_pid}" 2>/dev/null || true
  fi
  rm -rf "${cluster}"
}
trap cleanup EXIT

# The server will not run as root; it runs as nobody then.
as_server=()
if [[ "$(id -u)" == 0 ]]; then
  chown nobody "${cluster}"
  as_server=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_server[@]}" "${bin}/initdb" -D "${cluster}/data" -U lumbra --auth=trust -E UTF8 --no-locale >"${cluster}/initdb.log"

# A free port on 127.0.0.1, asked of the system.
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
"${as_server[@]}" "${bin}/postgres" -D "${cluster}/data" -h 127.0.0.1 -p "${port}" -k "${cluster}" \
  >"${cluster}/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  "${bin}/pg_isready" -q -h 127.0.0.1 -p "${port}" && break
  sleep 0.1
done
"${bin}/pg_isready" -h 127.0.0.1 -p "${port}" || { cat "${cluster}/server.log"; exit 1; }

LUMBRA_KEEPER_POSTGRESQL_PORT="${port}" "${tests}" --gtest_filter='KeeperFixture.*:Mails/*'
