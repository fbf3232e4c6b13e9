#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the Debian packages as a player and a keeper's host get them, one
# step per ctest test. CPack makes two: lumbra, the game, and lumbra-keeper,
# the score keeper.
#   build       makes the packages with CPack and unpacks each into a
#               scratch root of its own
#   files       the game's package holds the program, its shipped files and
#               the desktop integration; the keeper's holds its program,
#               manual page, guide and examples; each has its copyright file
#               and changelog, and nothing outside its prefix
#   fields      name, version, section, maintainer, description, dependencies
#   desktop     the unpacked desktop entry passes desktop-file-validate and
#               speaks every language of translations/desktop; a desktop
#               reads its German under LANGUAGE=de
#   metainfo    the unpacked AppStream metadata passes appstreamcli and
#               speaks every language of translations/desktop
#   icons       every hicolor icon is a picture of the size its folder says
#   manual      man reads the manual pages lumbra(6) and lumbra-keeper(8)
#               without a warning
#   lintian     lintian finds no error and no warning in either package built
#               for /usr, no note on hardening or stripping, and every
#               override they carry is still needed
#   starts      the unpacked program opens its window, with its libraries
#               found in share/lumbra; without them it says one is missing
# The build step must run first (ctest does that through a fixture).
#
# The environment names the build: LUMBRA_CPACK (the cpack program),
# LUMBRA_CPACK_CONFIG, LUMBRA_PACKAGE_DIR (scratch folder), LUMBRA_PREFIX,
# LUMBRA_APP_ID, LUMBRA_VERSION, LUMBRA_BINDIR (where the program goes
# under the prefix: bin, or games for Debian), LUMBRA_DESKTOP_TRANSLATIONS
# (translations/desktop of the sources, whose LINGUAS names the languages). A step whose tools are missing is skipped
# (exit 77) and says which tool to install.
set -euo pipefail

readonly skipped=77
readonly package_dir="${LUMBRA_PACKAGE_DIR:?}"
readonly root="${package_dir}/root"
readonly keeper_root="${package_dir}/keeper-root"
readonly prefix="${LUMBRA_PREFIX:?}"
readonly app_id="${LUMBRA_APP_ID:?}"
readonly version="${LUMBRA_VERSION:?}"
readonly bindir="${LUMBRA_BINDIR:?}"
readonly installed="${root}${prefix}"
readonly desktop_languages="${LUMBRA_DESKTOP_TRANSLATIONS:?}/LINGUAS"

fail() { echo "FAIL: $*" >&2; exit 1; }

need() {
  local tool
  for tool in "$@"; do
    if ! command -v "${tool}" >/dev/null; then
      echo "SKIPPED: ${tool} is not installed (bash tools/install-deps.sh test installs it)"
      exit "${skipped}"
    fi
  done
}

# The package file of the given name: lumbra or lumbra-keeper.
package_named() {
  local name="$1"
  local found=("${package_dir}/${name}_${version}"_*.deb)
  [[ -f "${found[0]}" ]] || fail "no ${name}_${version}_*.deb in ${package_dir}; did the build step run?"
  echo "${found[0]}"
}

the_package() { package_named lumbra; }
the_keeper_package() { package_named lumbra-keeper; }

# The paths a package installs, one a line, from the root.
listing_of() {
  dpkg-deb --contents "$1" | awk '{print $NF}' | sed 's|^\./|/|'
}

# Fails unless the listing on standard input holds every path given.
expect_paths() {
  local name="$1" listing path
  shift
  listing="$(cat)"
  for path in "$@"; do
    grep -qxF "${path}" <<<"${listing}" || fail "the package ${name} lacks ${path}"
  done
  # Nothing outside the prefix but the folders that lead to it.
  local stray
  stray="$(grep -v -e "^${prefix}/" <<<"${listing}" | grep -v '/$' || true)"
  [[ -z "${stray}" ]] || fail "files of ${name} outside ${prefix}: ${stray}"
}

build() {
  # CPack's dependency scan runs dpkg-shlibdeps, which reads ELF files with file.
  need dpkg-deb dpkg-shlibdeps file
  rm -rf "${package_dir}"
  mkdir -p "${package_dir}"
  "${LUMBRA_CPACK:?}" -G DEB --config "${LUMBRA_CPACK_CONFIG:?}" -B "${package_dir}"
  dpkg-deb -x "$(the_package)" "${root}"
  dpkg-deb -x "$(the_keeper_package)" "${keeper_root}"
}

files() {
  need dpkg-deb
  local listing
  listing="$(listing_of "$(the_package)")"
  local icons=(16 32 48 64 128 256)
  local expected=(
    "${prefix}/${bindir}/lumbra"
    "${LUMBRA_MODULE_DIR:?}/lumbra-mail.so"
    "${LUMBRA_MODULE_DIR:?}/lumbra-page.so"
    "${LUMBRA_MODULE_DIR:?}/lumbra-sound.so"
    "${prefix}/share/lumbra/lrestd.lgr"
    "${prefix}/share/lumbra/lreslo.lgr"
    "${prefix}/share/lumbra/lresshape.lgr"
    "${prefix}/share/lumbra/Manual.htm"
    "${prefix}/share/lumbra/lumbra.ico"
    "${prefix}/share/applications/${app_id}.desktop"
    "${prefix}/share/metainfo/${app_id}.metainfo.xml"
    "${prefix}/share/icons/hicolor/scalable/apps/${app_id}.svg"
    "${prefix}/share/man/man6/lumbra.6.gz"
    "${prefix}/share/doc/lumbra/copyright"
    "${prefix}/share/doc/lumbra/changelog.gz"
  )
  local size
  for size in "${icons[@]}"; do
    expected+=("${prefix}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png")
  done
  expect_paths lumbra "${expected[@]}" <<<"${listing}"
  # The build's tools and tests stay out of the package.
  local unexpected
  unexpected="$(grep -E '^'"${prefix}"'/(s?bin|games)/.' <<<"${listing}" | grep -vxF "${prefix}/${bindir}/lumbra" || true)"
  [[ -z "${unexpected}" ]] || fail "more programs than the game: ${unexpected}"

  listing="$(listing_of "$(the_keeper_package)")"
  local doc="${prefix}/share/doc/lumbra-keeper"
  expect_paths lumbra-keeper \
    "${prefix}/bin/lumbra-keeper" \
    "${prefix}/share/man/man8/lumbra-keeper.8.gz" \
    "${doc}/copyright" "${doc}/changelog.gz" "${doc}/GUIDE.md" "${doc}/game-record-format.md" \
    "${doc}/examples/keeper.conf" "${doc}/examples/aliases" "${doc}/examples/nginx-lumbra.conf" \
    <<<"${listing}"
  unexpected="$(grep -E '^'"${prefix}"'/(s?bin|games)/.' <<<"${listing}" | grep -vxF "${prefix}/bin/lumbra-keeper" || true)"
  [[ -z "${unexpected}" ]] || fail "more programs than the keeper: ${unexpected}"
}

# Checks the fields every package has; prints its Depends.
expect_fields() {
  local deb="$1" name="$2" section="$3"
  [[ "$(dpkg-deb --field "${deb}" Package)" == "${name}" ]] || fail "package name is not ${name}"
  [[ "$(dpkg-deb --field "${deb}" Version)" == "${version}" ]] || fail "${name}: version is not ${version}"
  [[ "$(dpkg-deb --field "${deb}" Section)" == "${section}" ]] || fail "${name}: section is not ${section}"
  [[ "$(dpkg-deb --field "${deb}" Maintainer)" == *@*">" ]] || fail "${name}: no maintainer with an address"
  local description
  description="$(dpkg-deb --field "${deb}" Description)"
  [[ "$(wc -l <<<"${description}")" -gt 3 ]] || fail "${name}: the description has no long text: ${description}"
  dpkg-deb --field "${deb}" Depends
}

fields() {
  need dpkg-deb
  local depends library
  depends="$(expect_fields "$(the_package)" lumbra games)"
  echo "lumbra Depends: ${depends}"
  for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libcurl4 libpulse0 libsndfile1 libc6; do
    grep -qE "(^|, )${library} " <<<"${depends}" || fail "lumbra's Depends lacks ${library}"
  done
  # The faces the dialogs are laid out for.
  grep -qE "(^|, )fonts-liberation(,|$| )" <<<"${depends}" || fail "lumbra's Depends lacks fonts-liberation"

  depends="$(expect_fields "$(the_keeper_package)" lumbra-keeper misc)"
  echo "lumbra-keeper Depends: ${depends}"
  # The SQLite driver is a plugin that the library scan cannot see; ICU
  # compares the names.
  for library in libqt6core6 libqt6sql6 libqt6sql6-sqlite libgmime-3.0-0 libicu72 libc6; do
    grep -qE "(^|, )${library}( |,|$)" <<<"${depends}" || fail "lumbra-keeper's Depends lacks ${library}"
  done
  # A mail server's helper needs no window system.
  if grep -qE "libqt6(gui|widgets)6" <<<"${depends}"; then fail "lumbra-keeper depends on Qt's window libraries"; fi
}

desktop() {
  need desktop-file-validate
  local entry="${installed}/share/applications/${app_id}.desktop"
  desktop-file-validate "${entry}" || fail "desktop-file-validate rejects ${entry}"
  grep -qx "Icon=${app_id}" "${entry}" || fail "the entry's icon is not ${app_id}"
  grep -qx "Categories=Game;BoardGame;" "${entry}" || fail "the entry is not in Game;BoardGame;"
  # The menu starts the command the package installs on the PATH.
  local command
  command="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "${entry}")"
  [[ -x "${installed}/${bindir}/${command}" ]] || fail "Exec=${command} is not the packaged program"
  local language key
  for language in $(cat "${desktop_languages}"); do
    for key in GenericName Comment Keywords; do
      grep -q "^${key}\[${language}\]=." "${entry}" || fail "the entry has no ${key}[${language}]"
    done
  done
  # What a desktop's menu shows under LANGUAGE=de: GLib reads the entry as
  # GNOME's and Xfce's menus do.
  local shown
  shown="$(env -i LANGUAGE=de /usr/bin/python3 -c '
import sys
from gi.repository import GLib
entry = GLib.KeyFile()
entry.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)
print(entry.get_locale_string("Desktop Entry", "GenericName", None))' "${entry}")"
  [[ "${shown}" == "$(sed -n 's/^GenericName\[de\]=//p' "${entry}")" && "${shown}" != "Board Game" ]] \
    || fail "under LANGUAGE=de the menu shows \"${shown}\", not the German name"
}

metainfo() {
  need appstreamcli
  local metadata="${installed}/share/metainfo/${app_id}.metainfo.xml"
  # Every hint counts, except that the web site's address is plain HTTP: that
  # is the site owner's choice (LUMBRA_WEB_SITE), not a fault of the file.
  appstreamcli validate --no-net --strict --override=url-not-secure=pedantic "${metadata}" \
    || fail "appstreamcli rejects ${metadata}"
  grep -q "<release version=\"${version}\"" "${metadata}" || fail "no release ${version}"
  grep -q "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>" "${metadata}" \
    || fail "the metadata does not launch ${app_id}.desktop"
  local language
  for language in $(cat "${desktop_languages}"); do
    grep -q "<summary xml:lang=\"${language}\">" "${metadata}" || fail "the metadata has no summary in ${language}"
    grep -q "<p xml:lang=\"${language}\">" "${metadata}" || fail "the metadata has no description in ${language}"
  done
}

icons() {
  need file
  local theme="${installed}/share/icons/hicolor"
  local size
  for size in 16 32 48 64 128 256; do
    file "${theme}/${size}x${size}/apps/${app_id}.png" | grep -q "PNG image data, ${size} x ${size}," \
      || fail "the ${size}x${size} icon is not a ${size} x ${size} PNG"
  done
  file "${theme}/scalable/apps/${app_id}.svg" | grep -q "SVG" || fail "the scalable icon is not SVG"
}

# Fails when man warns about the page; prints the page as text.
read_manual_page() {
  local page="$1" warnings
  # man's own check, the one lintian runs: groff complains on standard error.
  warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "${page}" 2>&1 >/dev/null)"
  [[ -z "${warnings}" ]] || fail "man warns about ${page##*/}: ${warnings}"
  MANWIDTH=80 man -l "${page}" 2>/dev/null
}

manual() {
  need man
  local text
  text="$(read_manual_page "${installed}/share/man/man6/lumbra.6.gz")"
  grep -q "lumbra - roll balls into rows of five" <<<"${text}" || fail "lumbra(6) lacks its NAME line"
  grep -q "Lumbra ${version}" <<<"${text}" || fail "lumbra(6) does not name version ${version}"
  if grep -q "@[A-Z_]*@" <<<"${text}"; then fail "lumbra(6) holds an unfilled placeholder"; fi

  text="$(read_manual_page "${keeper_root}${prefix}/share/man/man8/lumbra-keeper.8.gz")"
  grep -qE "lumbra-keeper +- +keep +the +scores" <<<"${text}" || fail "lumbra-keeper(8) lacks its NAME line"
  grep -q "lumbra-keeper ${version}" <<<"${text}" || fail "lumbra-keeper(8) does not name version ${version}"
}

lintian_clean() {
  need lintian
  if [[ "${prefix}" != /usr || "${bindir}" != games ]]; then
    echo "SKIPPED: this package installs under ${prefix}/${bindir}; lintian judges the one built for Debian (configure with -DCMAKE_INSTALL_PREFIX=/usr)"
    exit "${skipped}"
  fi
  local report
  # Every tag down to the pedantic ones is shown; errors and warnings fail.
  report="$(lintian --fail-on error,warning --display-info --pedantic --show-overrides \
            "$(the_package)" "$(the_keeper_package)" 2>&1)" \
    || { echo "${report}"; fail "lintian finds errors or warnings"; }
  echo "${report}"
  # The notes on hardening and stripping count as much: every program is
  # built with Debian's hardening flags and installed without needless sections.
  if grep -E ' (hardening-[a-z-]*|binary-has-unneeded-section) ' <<<"${report}"; then
    fail "a program lacks a hardening flag or carries unneeded sections"
  fi
  # Each override stays as narrow as the one word it excuses.
  if grep -E '(unused|mismatched)-override' <<<"${report}"; then fail "a lintian override no longer matches"; fi
}

# Runs the program of the given root on a private X display and settings
# folder until a window with the given title appears; prints that title or,
# after ten seconds, nothing. The program is stopped by its process id.
first_window_of() {
  local program_root="$1" title_pattern="$2"
  local home display_pipe program_pid xvfb_pid display
  home="$(mktemp -d "${package_dir}/home.XXXXXX")"
  display_pipe="${home}/display"
  mkfifo "${display_pipe}"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"${display_pipe}" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r display <"${display_pipe}" || true
  [[ -n "${display}" ]] || fail "Xvfb did not start"
  HOME="${home}" XDG_CONFIG_HOME="${home}/config" XDG_DATA_HOME="${home}/data" \
    DISPLAY=":${display}" QT_QPA_PLATFORM=xcb "${program_root}${prefix}/${bindir}/lumbra" \
    >"${home}/output" 2>&1 &
  program_pid=$!
  local tries title=""
  for tries in $(seq 1 40); do
    title="$(DISPLAY=":${display}" xdotool search --name "${title_pattern}" getwindowname 2>/dev/null | head -n 1 || true)"
    [[ -n "${title}" ]] && break
    kill -0 "${program_pid}" 2>/dev/null || break
    sleep 0.25
  done
  kill "${program_pid}" 2>/dev/null || true
  wait "${program_pid}" 2>/dev/null || true
  kill "${xvfb_pid}" 2>/dev/null || true
  wait "${xvfb_pid}" 2>/dev/null || true
  echo "${title}"
}

starts() {
  need Xvfb xdotool
  local title
  title="$(first_window_of "${root}" "^Lumbra |^Error while loading resources$")"
  [[ -n "${title}" ]] || fail "the packaged program opened no window within ten seconds"
  [[ "${title}" == "Lumbra ${version}" ]] || fail "the packaged program showed \"${title}\" instead of its board"
  echo "the packaged program opened \"${title}\""

  # The same program without its libraries must say so; this proves the
  # check above can tell a found library from a missing one. The program
  # would also find an installed copy, so that case cannot show it.
  if [[ -e "${prefix}/share/lumbra/lrestd.lgr" ]]; then
    echo "not checking the missing-library message: Lumbra is installed in ${prefix} on this machine"
    return
  fi
  local bare="${package_dir}/root-without-libraries"
  rm -rf "${bare}"
  cp -a "${root}" "${bare}"
  rm "${bare}${prefix}/share/lumbra/"*.lgr
  title="$(first_window_of "${bare}" "^Lumbra |^Error while loading resources$")"
  [[ "${title}" == "Error while loading resources" ]] \
    || fail "without its libraries the program showed \"${title}\" instead of the missing-library message"
}

case "${1:-}" in
  build | files | fields | desktop | metainfo | icons | manual | starts) "$1" ;;
  lintian) lintian_clean ;;
  *) echo "usage: $0 build|files|fields|desktop|metainfo|icons|manual|lintian|starts" >&2; exit 2 ;;
esac
