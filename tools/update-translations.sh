#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Collects the texts a player reads (marked with QT_TRANSLATE_NOOP or
# QCoreApplication::translate) from the game's sources into the .ts files of
# translations/: new texts come in unfinished, texts gone from the sources
# are dropped. Give the file of a new language to start it, e.g.
#   tools/update-translations.sh translations/lumbra_sv.ts
# Then the texts of the desktop entry and the AppStream metadata go into
# translations/desktop/lumbra.pot, merged into each <language>.po there.
# The test suite's translation check runs the same command on a copy.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
translations=${TRANSLATIONS_DIR:-$root/translations}

shopt -s nullglob
ts_files=("$translations"/lumbra_*.ts "$@")
if ((${#ts_files[@]} == 0)); then
  echo "no .ts files in $translations and none given" >&2
  exit 1
fi
cd "$root"
# No source locations: a moved line changes no .ts file.
"$lupdate" -silent -no-obsolete -locations none -source-language en \
  forms shell scores board engine -ts "${ts_files[@]}"

desktop=$translations/desktop
[[ -d $desktop ]] || exit 0
# The name and the maker stay as written; the metainfo marks its own with
# translate="no".
pot=$desktop/lumbra.pot
xgettext --from-code=UTF-8 --no-location --omit-header -L Desktop -k -kGenericName -kComment -kKeywords \
  packaging/lumbra.desktop.in -o "$pot"
xgettext --from-code=UTF-8 --no-location --omit-header --join-existing \
  --its=/usr/share/gettext/its/metainfo.its packaging/lumbra.metainfo.xml.in -o "$pot"
for po in "$desktop"/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-location "$po" "$pot"
done
