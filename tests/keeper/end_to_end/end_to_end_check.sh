#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts a Postfix and an nginx of their own on 127.0.0.1, each with its
# configuration, queue and logs in a temporary folder (the machine's own mail
# and web set-up is neither read nor changed), feeds Postfix's pipe alias to
# lumbra-keeper, runs the end-to-end test program, and stops both servers by
# their process ids. Needs root (Postfix's daemons start as root and drop to
# the postfix user; the keeper runs as nobody, as any unprivileged user, and
# publishes verified entries at once). Skipped (exit 77) when Postfix or nginx
# is not installed or not root. The test of a game played in the real window
# starts its own X server and skips itself without Xvfb and xdotool.
#   end_to_end_check.sh TEST-PROGRAM LUMBRA-KEEPER
set -euo pipefail

readonly test_program="${1:?the end-to-end test program}"
keeper="$(realpath "${2:?the lumbra-keeper program}")"
readonly keeper

skip() { echo "SKIPPED: $*"; exit 77; }
[[ "$(id -u)" == 0 ]] || skip "Postfix needs root to start"
[[ -x /usr/sbin/postfix && -x /usr/sbin/nginx ]] ||
  skip "Postfix or nginx is not installed (bash tools/install-deps.sh test installs them)"

work="$(mktemp -d)"
chmod 755 "${work}"
nginx_pid=""
postfix_config="${work}/postfix"
cleanup() {
  if [[ -f "${postfix_config}/queue/pid/master.pid" ]]; then
    local master
    master="$(tr -d ' ' <"${postfix_config}/queue/pid/master.pid")"
    kill "${master}" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "${master}" 2>/dev/null || break; sleep 0.1; done
  fi
  if [[ -n "${nginx_pid}" ]]; then
    kill "${nginx_pid}" 2>/dev/null || true
    wait "${nginx_pid}" 2>/dev/null || true
  fi
  if [[ "${KEEP_E2E_FOLDER:-}" == 1 ]]; then echo "left ${work}"; else rm -rf "${work}"; fi
}
trap cleanup EXIT

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
smtp_port="$(free_port)"
http_port="$(free_port)"

# The keeper: its config, store and web root belong to nobody, the user
# Postfix runs a root-owned alias's command as.
mkdir -p "${work}/keeper/www"
cat >"${work}/keeper/keeper.conf" <<CONF
[store]
path = ${work}/keeper/scores.sqlite
[pages]
web_root = ${work}/keeper/www
auto_publish = verified
CONF
chown -R nobody:nogroup "${work}/keeper"
setpriv --reuid=nobody --regid=nogroup --clear-groups "${keeper}" --config "${work}/keeper/keeper.conf" publish

# Postfix with its own config_directory and queue_directory.
mkdir -p "${postfix_config}/queue" "${postfix_config}/data"
cat >"${postfix_config}/main.cf" <<CONF
compatibility_level = 3.6
queue_directory = ${postfix_config}/queue
data_directory = ${postfix_config}/data
command_directory = /usr/sbin
daemon_directory = /usr/lib/postfix/sbin
shlib_directory = /usr/lib/postfix
meta_directory = /etc/postfix
mail_owner = postfix
setgid_group = postdrop
default_privs = nobody
myhostname = keeper.test
mydomain = keeper.test
myorigin = keeper.test
mydestination = keeper.test
inet_interfaces = 127.0.0.1
inet_protocols = ipv4
mynetworks = 127.0.0.0/8
relayhost =
default_transport = error:this test server sends no mail out
alias_maps = hash:${postfix_config}/aliases
alias_database = hash:${postfix_config}/aliases
local_recipient_maps = \$alias_maps
always_add_missing_headers = yes
smtputf8_enable = no
biff = no
maillog_file_prefixes = ${postfix_config}
maillog_file = ${postfix_config}/maillog
syslog_name = postfix-lumbra-test
CONF
cat >"${postfix_config}/master.cf" <<CONF
127.0.0.1:${smtp_port} inet n - n - - smtpd
pickup    unix  n - n 60 1 pickup
cleanup   unix  n - n -  0 cleanup
qmgr      unix  n - n 300 1 qmgr
rewrite   unix  - - n -  - trivial-rewrite
bounce    unix  - - n -  0 bounce
defer     unix  - - n -  0 bounce
trace     unix  - - n -  0 bounce
verify    unix  - - n -  1 verify
flush     unix  n - n 1000? 0 flush
proxymap  unix  - - n -  - proxymap
showq     unix  n - n -  - showq
error     unix  - - n -  - error
retry     unix  - - n -  - error
discard   unix  - - n -  - discard
local     unix  - n n -  - local
anvil     unix  - - n -  1 anvil
scache    unix  - - n -  1 scache
postlog   unix-dgram n - n - 1 postlogd
CONF
cat >"${postfix_config}/aliases" <<CONF
scores: "|${keeper} --config ${work}/keeper/keeper.conf deliver"
archive: scores
postmaster: scores
CONF
postalias -c "${postfix_config}" "${postfix_config}/aliases"
chown postfix "${postfix_config}/data"
postfix -c "${postfix_config}" start
for _ in $(seq 100); do
  python3 -c "import socket; socket.create_connection(('127.0.0.1', ${smtp_port}), 1)" 2>/dev/null && break
  sleep 0.1
done

# nginx serving the keeper's web root as /lumbra/, in the foreground.
mkdir -p "${work}/nginx"
cat >"${work}/nginx/nginx.conf" <<CONF
daemon off;
worker_processes 1;
user nobody nogroup;
pid ${work}/nginx/nginx.pid;
error_log ${work}/nginx/error.log;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path ${work}/nginx/body;
    proxy_temp_path ${work}/nginx/proxy;
    fastcgi_temp_path ${work}/nginx/fastcgi;
    uwsgi_temp_path ${work}/nginx/uwsgi;
    scgi_temp_path ${work}/nginx/scgi;
    server {
        listen 127.0.0.1:${http_port};
        location /lumbra/ {
            alias ${work}/keeper/www/;
            types { text/html htm html; }
            charset utf-8;
        }
    }
}
CONF
/usr/sbin/nginx -p "${work}/nginx" -c "${work}/nginx/nginx.conf" &
nginx_pid=$!
for _ in $(seq 100); do
  python3 -c "import socket; socket.create_connection(('127.0.0.1', ${http_port}), 1)" 2>/dev/null && break
  sleep 0.1
done

status=0
LUMBRA_E2E_SMTP_PORT="${smtp_port}" LUMBRA_E2E_HTTP_PORT="${http_port}" LUMBRA_E2E_KEEPER="${keeper}" \
  LUMBRA_E2E_KEEPER_CONFIG="${work}/keeper/keeper.conf" "${test_program}" || status=$?
if [[ "${status}" != 0 ]]; then
  echo "--- Postfix's log"; cat "${postfix_config}/maillog" 2>/dev/null || true
  echo "--- nginx's log"; cat "${work}/nginx/error.log" 2>/dev/null || true
fi
exit "${status}"
