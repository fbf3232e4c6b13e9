#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs tools/spdx-headers.sh on a small git tree of every kind of file it
# knows and checks: each file gets the two lines in its own comment syntax,
# after the lines that must stay first; a file with lines of its own keeps
# them; a file with one line gets the other; a picture listed in .reuse/dep5
# is left alone; a file of an unknown kind is named and fails the run; a
# second run changes nothing; and REUSE accepts the result.
#
#   spdx_headers_check.sh SOURCE_ROOT SCRATCH_FOLDER
set -euo pipefail

readonly source_root="${1:?source root}"
readonly scratch="${2:?scratch folder}"
# REUSE-IgnoreStart
readonly copyright="SPDX-FileCopyrightText: 2020 Someone Else"
readonly licence="SPDX-License-Identifier: GPL-3.0-or-later"

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "${scratch}"
mkdir -p "${scratch}/tree/tools" "${scratch}/tree/.reuse" "${scratch}/tree/LICENSES"
cd "${scratch}/tree"
cp "${source_root}/tools/spdx-headers.sh" tools/
cp "${source_root}/LICENSES/GPL-3.0-or-later.txt" "${source_root}/LICENSES/CC0-1.0.txt" LICENSES/
cat >.reuse/dep5 <<'EOF'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: sample
Copyright: 2020 Someone Else
License: GPL-3.0-or-later

Files: art/*.png
Copyright: 2020 Someone Else
License: GPL-3.0-or-later
EOF

mkdir -p src art doc
printf '#pragma once\n\nint f();\n' >src/f.h
printf '#!/usr/bin/env bash\necho hi\n' >run.sh
chmod +x run.sh
printf '#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\nprint(1)\n' >tool
printf '<!DOCTYPE html>\n<html></html>\n' >doc/page.htm.in
printf '<?xml version="1.0"?>\n<a/>\n' >doc/data.xml.in
printf '.TH X 6\n' >doc/x.6.in
printf '# Title\n' >README.md
printf 'project(x)\n' >CMakeLists.txt
printf '/build/\n' >.gitignore
printf '// SPDX-FileCopyrightText: 2021 A Friend\n// SPDX-License-Identifier: CC0-1.0\nint g;\n' >src/own.cpp
printf '# SPDX-License-Identifier: GPL-3.0-or-later\nset(x 1)\n' >half.cmake
printf '\x89PNG\r\n\x1a\n\x00\x00' >art/ball.png
printf '\x00\x01\x02' >blob.dat
git init -q .
git add -A

status=0
bash tools/spdx-headers.sh >"${scratch}/first.out" 2>"${scratch}/first.err" || status=$?
[[ "${status}" == 1 ]] || fail "an unknown file did not fail the run (status ${status})"
grep -qx "  blob.dat" "${scratch}/first.err" || fail "blob.dat is not named: $(cat "${scratch}/first.err")"
grep -q "art/ball.png" "${scratch}/first.err" && fail "the listed picture is named as unknown"

# The first lines of a file, joined by "|".
head_of() { head -n "$2" "$1" | paste -sd '|'; }
expect_head() {
  local file="$1" expected="$2" lines
  lines="$(awk -F'|' '{ print NF }' <<<"${expected}")"
  [[ "$(head_of "${file}" "${lines}")" == "${expected}" ]] \
    || fail "${file} starts with \"$(head_of "${file}" "${lines}")\", not \"${expected}\""
}
expect_head src/f.h "// ${copyright}|// ${licence}||#pragma once"
expect_head run.sh "#!/usr/bin/env bash|# ${copyright}|# ${licence}||echo hi"
expect_head tool "#!/usr/bin/env python3|# -*- coding: utf-8 -*-|# ${copyright}|# ${licence}||print(1)"
expect_head doc/page.htm.in "<!DOCTYPE html>|<!--|${copyright}|${licence}|-->||<html></html>"
expect_head doc/data.xml.in "<?xml version=\"1.0\"?>|<!--|${copyright}|${licence}|-->||<a/>"
expect_head doc/x.6.in ".\\\" ${copyright}|.\\\" ${licence}||.TH X 6"
expect_head README.md "<!--|${copyright}|${licence}|-->||# Title"
expect_head CMakeLists.txt "# ${copyright}|# ${licence}||project(x)"
expect_head .gitignore "# ${copyright}|# ${licence}||/build/"
expect_head src/own.cpp "// SPDX-FileCopyrightText: 2021 A Friend|// SPDX-License-Identifier: CC0-1.0|int g;"
expect_head half.cmake "# ${copyright}||# ${licence}|set(x 1)"
[[ -x run.sh ]] || fail "run.sh lost its executable bit"
cmp -s art/ball.png <(printf '\x89PNG\r\n\x1a\n\x00\x00') || fail "the picture was changed"

git rm -q --cached blob.dat
rm blob.dat
git add -A
bash tools/spdx-headers.sh >"${scratch}/second.out" || fail "the second run failed"
[[ ! -s "${scratch}/second.out" ]] || fail "the second run changed: $(cat "${scratch}/second.out")"
git diff --quiet || fail "the second run changed files: $(git diff --stat)"
# REUSE-IgnoreEnd

if command -v reuse >/dev/null; then
  reuse lint || fail "reuse lint rejects the tree the script wrote"
else
  echo "not checking with reuse lint: reuse is not installed"
fi
echo "spdx-headers.sh: every kind of file got its lines, once"
