#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs packaging/release_documents.sh on a small git tree and a NEWS of two
# releases, and checks what a Debian package would carry:
#   the changelog has one entry per release, newest first, with the date of
#   NEWS and the day of the week that date falls on, and bullets kept;
#   the copyright file holds the whole game's paragraph, the .reuse/dep5
#   paragraphs, one paragraph per group of sources with other holders or
#   another licence (several holders on continuation lines), and one licence
#   paragraph per licence, pointing at Debian's copy where there is one;
#   a licence whose text is missing from LICENSES/ fails the run and leaves
#   the old file as it was.
#
#   release_documents_check.sh SOURCE_ROOT SCRATCH_FOLDER
set -euo pipefail

readonly script="${1:?source root}/packaging/release_documents.sh"
readonly scratch="${2:?scratch folder}"

fail() { echo "FAIL: $*" >&2; exit 1; }
# The text must hold the lines given, in this order and next to each other.
expect_block() {
  local file="$1" block="$2"
  awk -v block="${block}" 'BEGIN { RS = "\0" } { exit index($0, block) ? 0 : 1 }' "${file}" \
    || fail "${file} lacks:"$'\n'"${block}"$'\n'"--- it holds:"$'\n'"$(cat "${file}")"
}

rm -rf "${scratch}"
mkdir -p "${scratch}/tree/.reuse" "${scratch}/tree/LICENSES" "${scratch}/tree/src" "${scratch}/tree/art"
cd "${scratch}/tree"

cat >NEWS <<'EOF'
Sample news, newest first.

Lumbra 1.1 (2024-02-29)
=======================

A leap-day release.

* One thing, told on
  two lines.
* Another.

Lumbra 1.0 (2023-12-31)
=======================

* The first.
EOF
bash "${script}" changelog NEWS sample "Sam <sam@example.org>" "${scratch}/changelog"
expect_block "${scratch}/changelog" "sample (1.1) unstable; urgency=medium

  A leap-day release.

  * One thing, told on
    two lines.
  * Another.

 -- Sam <sam@example.org>  Thu, 29 Feb 2024 00:00:00 +0000

sample (1.0) unstable; urgency=medium

  * The first.

 -- Sam <sam@example.org>  Sun, 31 Dec 2023 00:00:00 +0000"
if command -v dpkg-parsechangelog >/dev/null; then
  dpkg-parsechangelog -l "${scratch}/changelog" --all >/dev/null || fail "dpkg-parsechangelog rejects the changelog"
fi

# REUSE-IgnoreStart
cat >.reuse/dep5 <<'EOF'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: sample
Copyright: 2020 Sam
License: GPL-3.0-or-later

Files: art/*.png
Copyright: 2019 Painter
License: CC0-1.0
EOF
printf 'x\n' >LICENSES/GPL-3.0-or-later.txt
printf 'x\n' >LICENSES/CC0-1.0.txt
printf 'Some licence text.\n\nIts second paragraph.\n' >LICENSES/MIT.txt
printf '// SPDX-FileCopyrightText: 2020 Sam\n// SPDX-License-Identifier: GPL-3.0-or-later\n' >src/plain.cpp
printf '# SPDX-FileCopyrightText: 2020 Sam\n# SPDX-FileCopyrightText: 2021 Kim\n# SPDX-License-Identifier: GPL-3.0-or-later\n' >src/two.cmake
printf '<!--\nSPDX-FileCopyrightText: 2022 Lee\nSPDX-License-Identifier: MIT\n-->\n' >src/a.xml
printf '/* SPDX-FileCopyrightText: 2022 Lee */\n/* SPDX-License-Identifier: MIT */\n' >src/b.c
printf 'no lines\n' >src/bare.txt
git init -q .
git add -A
# REUSE-IgnoreEnd
bash "${script}" copyright . sam@example.org https://example.org/ "${scratch}/copyright"
expect_block "${scratch}/copyright" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: sample
Upstream-Contact: sam@example.org
Source: https://example.org/

Files: *
Copyright: 2020 Sam
License: GPL-3.0-or-later

Files: art/*.png
Copyright: 2019 Painter
License: CC0-1.0

Files: src/two.cmake
Copyright: 2020 Sam
 2021 Kim
License: GPL-3.0-or-later

Files: src/a.xml src/b.c
Copyright: 2022 Lee
License: MIT

License: GPL-3.0-or-later"
expect_block "${scratch}/copyright" ' version 3 can be found in "/usr/share/common-licenses/GPL-3".'
expect_block "${scratch}/copyright" '"/usr/share/common-licenses/CC0-1.0".'
expect_block "${scratch}/copyright" "License: MIT
 Some licence text.
 .
 Its second paragraph."
if grep -q "plain.cpp\|bare.txt" "${scratch}/copyright"; then fail "files of the whole game's holder and licence are listed"; fi

cp "${scratch}/copyright" "${scratch}/copyright.before"
rm LICENSES/MIT.txt
if bash "${script}" copyright . sam@example.org https://example.org/ "${scratch}/copyright" 2>"${scratch}/error"; then
  fail "a licence without its text in LICENSES/ was accepted"
fi
grep -q "LICENSES/MIT.txt" "${scratch}/error" || fail "the error does not name LICENSES/MIT.txt: $(cat "${scratch}/error")"
cmp -s "${scratch}/copyright" "${scratch}/copyright.before" || fail "the failed run changed the copyright file"
echo "release_documents.sh: changelog and copyright as Debian wants them"
