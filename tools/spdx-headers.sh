#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every source, script and build file that lacks them the two SPDX
# lines REUSE asks for at its head, in the file's own comment syntax: the
# file's copyright text and its licence, taken from the Copyright and License
# fields of the first paragraph of .reuse/dep5, which speak for the whole game.
#
#   bash tools/spdx-headers.sh           every file git tracks
#   bash tools/spdx-headers.sh FILE...   only these files
#
# A file that already has the lines is left as it is, so a second run
# changes nothing; one that has only one of them gets the other. Licence
# texts and the files .reuse/dep5 describes are left alone. A file of a kind
# this script does not know (a picture, a data file) is listed at the end and
# the exit status is 1: list it in .reuse/dep5, or teach the script its
# comment syntax below.
set -euo pipefail

# The lines below name the SPDX tags in code; the ignore markers keep REUSE
# from reading them as this file's own licence.
# REUSE-IgnoreStart

readonly copyright_tag="SPDX-FileCopyrightText:"
readonly licence_tag="SPDX-License-Identifier:"

root="$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)"
readonly root
readonly dep5="${root}/.reuse/dep5"

# A field of the first paragraph of .reuse/dep5, the one about the whole game.
header_field() {
  awk -v field="$1" '
    /^$/ { exit }
    index($0, field ": ") == 1 { print substr($0, length(field) + 3); exit }' "${dep5}"
}

copyright="$(header_field Copyright)"
licence="$(header_field License)"
readonly copyright licence
[[ -n "${copyright}" && -n "${licence}" ]] \
  || { echo "${dep5} lacks the Copyright or License field in its first paragraph" >&2; exit 2; }

# The Files patterns of .reuse/dep5; "*" matches across folders there, as in
# bash's [[ == ]].
mapfile -t dep5_patterns < <(sed -n 's/^Files: *//p' "${dep5}" | tr ' ' '\n' | sed '/^$/d')

described_by_dep5() {
  local pattern
  for pattern in "${dep5_patterns[@]}"; do
    # shellcheck disable=SC2053  # the pattern is meant to match as a glob
    [[ "$1" == ${pattern} ]] && return 0
  done
  return 1
}

# The comment style of a file: "slash", "hash", "markup" (HTML, XML,
# Markdown) or "roff"; nothing when the kind is unknown.
style_of() {
  local path="$1" name
  name="$(basename "${path}")"
  case "${name}" in
    *.cpp | *.h | *.h.in | *.hpp | *.c) echo slash ;;
    CMakeLists.txt | *.cmake | *.sh | *.py | .gitignore | *.desktop | *.desktop.in | *.toml | *.yml | *.yaml | *.conf | *.supp)
      echo hash ;;
    *.md | *.htm | *.html | *.htm.in | *.html.in | *.xml | *.xml.in | *.svg | *.qrc) echo markup ;;
    *.[1-9] | *.[1-9].in) echo roff ;;
    *)
      if [[ "$(head -c 2 "${path}")" == "#!" ]]; then
        echo hash
      fi
      ;;
  esac
}

# How many lines at the head must stay first: a "#!" line and Python's
# coding line, an XML declaration or an HTML doctype.
kept_lines() {
  local path="$1" style="$2"
  case "${style}" in
    hash)
      awk 'NR == 1 && /^#!/ { n = 1; next }
           NR <= 2 && /^#.*coding[:=]/ { n = NR; next }
           { exit } END { print n + 0 }' "${path}" ;;
    markup)
      awk 'NR == 1 && (/^<\?xml/ || toupper($0) ~ /^<!DOCTYPE/) { n = 1 }
           { exit } END { print n + 0 }' "${path}" ;;
    *) echo 0 ;;
  esac
}

# The header lines a file lacks, in its style.
header_for() {
  local style="$1" with_copyright="$2" with_licence="$3"
  local lines=()
  [[ "${with_copyright}" == yes ]] && lines+=("${copyright_tag} ${copyright}")
  [[ "${with_licence}" == yes ]] && lines+=("${licence_tag} ${licence}")
  local line
  case "${style}" in
    slash) for line in "${lines[@]}"; do echo "// ${line}"; done ;;
    hash) for line in "${lines[@]}"; do echo "# ${line}"; done ;;
    roff) for line in "${lines[@]}"; do echo ".\\\" ${line}"; done ;;
    markup)
      echo "<!--"
      printf '%s\n' "${lines[@]}"
      echo "-->" ;;
  esac
}

# Puts the missing lines at the head of one file, after the lines that must
# stay first, with a blank line before what follows. Prints the path when it
# changed the file.
has_line() { grep -qE "^[^A-Za-z0-9]*$1" "$2"; }

add_header() {
  local path="$1" style="$2"
  local want_copyright=yes want_licence=yes
  has_line "${copyright_tag}" "${path}" && want_copyright=no
  has_line "${licence_tag}" "${path}" && want_licence=no
  local header kept
  header="$(header_for "${style}" "${want_copyright}" "${want_licence}")"
  kept="$(kept_lines "${path}" "${style}")"

  local changed
  changed="$(mktemp)"
  # The header goes through the environment: awk -v would eat the backslash
  # of roff's comment.
  HEADER="${header}" awk -v kept="${kept}" '
    function put_header() { print ENVIRON["HEADER"]; done = 1 }
    NR == kept + 1 { put_header(); if ($0 != "") print "" }
    { print }
    END { if (!done) put_header() }' "${path}" >"${changed}"
  # Writing through the old file keeps its permissions.
  cat "${changed}" >"${path}"
  rm -f "${changed}"
  echo "${path#"${root}/"}"
}

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git -C "${root}" ls-files | sed "s|^|${root}/|")
fi

# A picture or other data: not empty, and no line grep reads as text.
is_binary() { [[ -s "$1" ]] && ! grep -qI '' "$1"; }

unknown=()
for path in "${files[@]}"; do
  relative="$(realpath --relative-to="${root}" "${path}")"
  case "${relative}" in
    LICENSES/* | LICENSE* | COPYING* | .reuse/*) continue ;;
  esac
  [[ -f "${path}" ]] || continue
  described_by_dep5 "${relative}" && continue
  if has_line "${copyright_tag}" "${path}" && has_line "${licence_tag}" "${path}"; then
    continue
  fi
  style="$(style_of "${path}")"
  if [[ -z "${style}" ]] || is_binary "${path}"; then
    unknown+=("${relative}")
    continue
  fi
  add_header "${path}" "${style}"
done

# REUSE-IgnoreEnd

if ((${#unknown[@]})); then
  echo "No SPDX lines written to these files; list them in .reuse/dep5 or give them lines by hand:" >&2
  printf '  %s\n' "${unknown[@]}" >&2
  exit 1
fi
