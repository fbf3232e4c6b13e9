#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the two documents every Debian package carries, from the records the
# project keeps anyway, so that neither is written by hand:
#
#   release_documents.sh changelog NEWS PACKAGE MAINTAINER OUTPUT
#       the Debian changelog: one entry per release in NEWS, newest first
#   release_documents.sh copyright ROOT CONTACT SOURCE OUTPUT
#       the machine-readable copyright file: the whole game's copyright and
#       licence and every file paragraph from ROOT/.reuse/dep5, then every
#       source whose own SPDX lines name other holders or another licence,
#       then one paragraph per licence, pointing at Debian's copy of its
#       text where Debian has one
#
# OUTPUT is written only when its text changes, so a build that runs this
# every time rebuilds nothing after it.
set -euo pipefail

fail() { echo "release_documents.sh: $*" >&2; exit 1; }

# Replaces OUTPUT with the text on standard input when it differs.
write_if_changed() {
  local output="$1" fresh
  fresh="$(mktemp)"
  cat >"${fresh}"
  if cmp -s "${fresh}" "${output}"; then
    rm -f "${fresh}"
  else
    mv "${fresh}" "${output}"
  fi
}

changelog() {
  local news="$1" package="$2" maintainer="$3" output="$4"
  [[ -f "${news}" ]] || fail "no ${news}"
  # A release starts with "Lumbra VERSION (YYYY-MM-DD)" over a line of "=";
  # its text runs to the next release. Bullets "* " stay bullets; any other
  # line is indented like the bullet text it belongs to.
  awk -v package="${package}" -v maintainer="${maintainer}" '
    function close_entry() {
      if (version == "") return
      while (count > 0 && lines[count] == "") count--
      printf "%s (%s) unstable; urgency=medium\n\n", package, version
      for (i = 1; i <= count; i++) print lines[i]
      command = "date -R -u -d " date
      command | getline stamp
      close(command)
      printf "\n -- %s  %s\n\n", maintainer, stamp
      version = ""
      count = 0
    }
    /^Lumbra [0-9][^ ]* \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/ {
      close_entry()
      version = $2
      date = substr($3, 2, 10)
      heading = 1
      next
    }
    version == "" { next }
    heading && /^=+$/ { heading = 0; next }
    { heading = 0 }
    /^$/ { if (count > 0) lines[++count] = ""; next }
    { lines[++count] = "  " $0 }
    END { close_entry() }' "${news}" | write_if_changed "${output}"
  [[ -s "${output}" ]] || fail "${news} holds no release"
}

# The lines below name the SPDX tags in code; the ignore markers keep REUSE
# from reading them as this file's own licence.
# REUSE-IgnoreStart

# One line per file that names a licence in its first 20 lines: its path,
# its copyright lines (joined by the character 0x1e) and its licence, parted
# by tabs. The comment marks around the values are dropped. One awk reads
# every file, so this stays quick on every build.
spdx_lines() {
  local root="$1"
  # shellcheck disable=SC2016  # the $ signs are awk's
  (cd "${root}" && source_files "${root}" | LC_ALL=C sort | xargs -r -d '\n' awk '
    function flush() {
      if (file != "" && licence != "") printf "%s\t%s\t%s\n", file, copyright, licence
    }
    function value(tag,    text) {
      if (!match($0, tag ":[ \t]*")) return ""
      if (substr($0, 1, RSTART - 1) ~ /[A-Za-z0-9]/) return ""
      text = substr($0, RSTART + RLENGTH)
      sub(/[ \t]*(-->|\*\/)?[ \t]*$/, "", text)
      return text
    }
    FNR == 1 { flush(); file = FILENAME; copyright = ""; licence = "" }
    FNR > 20 { next }
    { sub(/\r$/, "") }
    (found = value("SPDX-FileCopyrightText")) != "" {
      copyright = copyright == "" ? found : copyright "\036" found
    }
    licence == "" && (found = value("SPDX-License-Identifier")) != "" { licence = found }
    END { flush() }')
}

# The files of the source tree: git's list, or every file outside build
# folders when the tree is not a git checkout.
source_files() {
  local root="$1"
  if git -C "${root}" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "${root}" ls-files
  else
    (cd "${root}" && find . -name .git -prune -o -type d -exec test -e '{}/CMakeCache.txt' ';' -prune \
      -o -type f -print | sed 's|^\./||')
  fi
}

# A licence paragraph: Debian's own copy of the text where it has one,
# otherwise the text from LICENSES/.
licence_paragraph() {
  local id="$1" root="$2"
  [[ -f "${root}/LICENSES/${id}.txt" ]] || fail "the licence ${id} is used but LICENSES/${id}.txt is missing"
  echo "License: ${id}"
  case "${id}" in
    GPL-3.0-or-later)
      cat <<'TEXT'
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or
 FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for
 more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in "/usr/share/common-licenses/GPL-3".
TEXT
      ;;
    CC0-1.0)
      cat <<'TEXT'
 To the extent possible under law, the authors have waived all copyright and
 related or neighboring rights to this work, which is dedicated to the public
 domain worldwide. This work is distributed without any warranty.
 .
 On Debian systems, the complete text of the Creative Commons CC0 1.0
 Universal public domain dedication can be found in
 "/usr/share/common-licenses/CC0-1.0".
TEXT
      ;;
    *) sed -e 's/^$/./' -e 's/^/ /' "${root}/LICENSES/${id}.txt" ;;
  esac
}

copyright() {
  local root="$1" contact="$2" source="$3" output="$4"
  local dep5="${root}/.reuse/dep5"
  [[ -f "${dep5}" ]] || fail "no ${dep5}"
  local name whole_copyright whole_licence
  name="$(awk '/^$/ { exit } sub(/^Upstream-Name: /, "")' "${dep5}")"
  whole_copyright="$(awk '/^$/ { exit } sub(/^Copyright: /, "")' "${dep5}")"
  whole_licence="$(awk '/^$/ { exit } sub(/^License: /, "")' "${dep5}")"
  [[ -n "${whole_copyright}" && -n "${whole_licence}" ]] \
    || fail "${dep5} lacks the Copyright or License field in its first paragraph"

  # Sources with holders or a licence of their own, grouped by both.
  local -A files_of=()
  local path copyright_text licence_id key
  while IFS=$'\t' read -r path copyright_text licence_id; do
    case "${path}" in LICENSES/* | LICENSE* | COPYING* | .reuse/*) continue ;; esac
    copyright_text="${copyright_text//$'\x1e'/$'\n' }"
    [[ -n "${copyright_text}" ]] || copyright_text="${whole_copyright}"
    [[ "${licence_id}" == "${whole_licence}" && "${copyright_text}" == "${whole_copyright}" ]] && continue
    key="${copyright_text}"$'\x1f'"${licence_id}"
    files_of["${key}"]+="${files_of["${key}"]:+ }${path}"
  done < <(spdx_lines "${root}")

  local licences=("${whole_licence}")
  mapfile -t -O 1 licences < <(sed -n 's/^License: //p' "${dep5}" | sed 1d)
  local text
  text="$(
    {
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: ${name}"
    echo "Upstream-Contact: ${contact}"
    echo "Source: ${source}"
    echo
    echo "Files: *"
    echo "Copyright: ${whole_copyright}"
    echo "License: ${whole_licence}"
    echo
    # The file paragraphs of .reuse/dep5, as they are.
    awk 'BEGIN { RS = ""; ORS = "\n\n" } NR > 1' "${dep5}"
    local keys
    # A key may hold several lines of copyright: sorted with NUL between keys.
    mapfile -t -d '' keys < <(printf '%s\0' "${!files_of[@]}" | LC_ALL=C sort -z)
    for key in "${keys[@]}"; do
      echo "Files: ${files_of["${key}"]}"
      echo "Copyright: ${key%$'\x1f'*}"
      echo "License: ${key#*$'\x1f'}"
      echo
      licences+=("${key#*$'\x1f'}")
    done
    local id
    while IFS= read -r id; do
      licence_paragraph "${id}" "${root}"
      echo
    done < <(printf '%s\n' "${licences[@]}" | awk '!seen[$0]++')
    }
  )"
  printf '%s\n' "${text}" | write_if_changed "${output}"
}

# REUSE-IgnoreEnd

case "${1:-}" in
  changelog) shift; (($# == 4)) || fail "changelog NEWS PACKAGE MAINTAINER OUTPUT"; changelog "$@" ;;
  copyright) shift; (($# == 4)) || fail "copyright ROOT CONTACT SOURCE OUTPUT"; copyright "$@" ;;
  *) fail "usage: $0 changelog NEWS PACKAGE MAINTAINER OUTPUT | copyright ROOT CONTACT SOURCE OUTPUT" ;;
esac
