#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the game's translations, so that no text ships untranslated.

    check_translations.py complete SOURCE_ROOT
        Every translations/lumbra_<lang>.ts names its language, and each of
        its messages is translated (no "unfinished", "vanished" or "obsolete"
        message, no empty plural form), keeps the source's "%1".."%9" and
        "%n", and keeps one access key "&" where the source has one.

    check_translations.py current SOURCE_ROOT SCRATCH_FOLDER
        tools/update-translations.sh, run on copies of the .ts files and of
        translations/desktop/, finds no text in the sources (or the desktop
        entry and metainfo) that the files lack and none they hold that the
        sources lost.

    check_translations.py desktop SOURCE_ROOT
        Every translations/desktop/<lang>.po is complete (no untranslated or
        fuzzy entry, formats kept) and holds every msgid of lumbra.pot, and
        LINGUAS lists exactly the .po files.

The languages are those of the files found; a new file is checked as soon as
it is added.
"""

import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
ACCESS_KEY = re.compile(r"&(?!&)")


def ts_files(folder):
    files = sorted(Path(folder).glob("lumbra_*.ts"))
    if not files:
        sys.exit(f"FAIL: no lumbra_*.ts in {folder}")
    return files


def messages(path):
    """(context, source, numerus, translations, type) of every message."""
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
            yield (name, message.findtext("source") or "", message.get("numerus") == "yes",
                   texts, translation.get("type"))


def access_keys(text):
    return len(ACCESS_KEY.findall(text.replace("&&", "")))


def complete(root):
    faults = []
    for path in ts_files(Path(root) / "translations"):
        language = path.stem[len("lumbra_"):]
        declared = ET.parse(path).getroot().get("language")
        if declared != language:
            faults.append(f"{path.name}: language=\"{declared}\", the file name says \"{language}\"")
        for context, source, _numerus, texts, kind in messages(path):
            where = f"{path.name}: {context}: \"{source[:60]}\""
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where} is {kind}")
                continue
            for text in texts:
                if not text:
                    faults.append(f"{where} has an empty translation")
                    continue
                if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                    faults.append(f"{where}: the translation \"{text[:60]}\" does not keep the "
                                  f"placeholders {sorted(set(PLACEHOLDER.findall(source)))}")
                if access_keys(source) == 1 and access_keys(text) != 1:
                    faults.append(f"{where}: the translation \"{text}\" needs one access key \"&\"")
    return faults


def keys(path):
    return {(context, source, numerus) for context, source, numerus, _texts, kind in messages(path)
            if kind not in ("vanished", "obsolete")}


def current(root, scratch):
    root = Path(root)
    scratch = Path(scratch)
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir(parents=True)
    originals = ts_files(root / "translations")
    for path in originals:
        shutil.copy(path, scratch / path.name)
    desktop_folder = root / "translations" / "desktop"
    if desktop_folder.is_dir():
        shutil.copytree(desktop_folder, scratch / "desktop")
    subprocess.run([str(root / "tools" / "update-translations.sh")], check=True,
                   env=dict(os.environ, TRANSLATIONS_DIR=str(scratch)))
    faults = []
    for path in originals:
        before = keys(path)
        after = keys(scratch / path.name)
        for context, source, _ in sorted(after - before):
            faults.append(f"{path.name}: new in the sources, not in the file: {context}: \"{source[:60]}\"")
        for context, source, _ in sorted(before - after):
            faults.append(f"{path.name}: no longer in the sources: {context}: \"{source[:60]}\"")
    if desktop_folder.is_dir():
        before = po_msgids(desktop_folder / "lumbra.pot")
        after = po_msgids(scratch / "desktop" / "lumbra.pot")
        for text in sorted(after - before):
            faults.append(f"desktop/lumbra.pot: new in the desktop entry or metainfo: \"{text[:60]}\"")
        for text in sorted(before - after):
            faults.append(f"desktop/lumbra.pot: no longer in the desktop entry or metainfo: \"{text[:60]}\"")
    if faults:
        faults.append("run tools/update-translations.sh, translate the new texts and commit the .ts and .po files")
    return faults


def po_msgids(path):
    result = subprocess.run(["msgcat", "--no-wrap", "--sort-output", str(path)], check=True,
                            capture_output=True, text=True).stdout
    return set(re.findall(r'^msgid "(.+)"$', result, re.M))


def desktop(root):
    folder = Path(root) / "translations" / "desktop"
    template = po_msgids(folder / "lumbra.pot")
    files = sorted(folder.glob("*.po"))
    if not files:
        return [f"no .po files in {folder}"]
    faults = []
    listed = (folder / "LINGUAS").read_text().split()
    if sorted(listed) != sorted(path.stem for path in files):
        faults.append(f"LINGUAS lists {sorted(listed)}, the folder holds {sorted(p.stem for p in files)}")
    for path in files:
        stats = subprocess.run(["msgfmt", "--check-format", "--statistics", "-o", os.devnull, str(path)],
                               capture_output=True, text=True)
        if stats.returncode != 0:
            faults.append(f"{path.name}: {stats.stderr.strip()}")
        elif "untranslated" in stats.stderr or "fuzzy" in stats.stderr:
            faults.append(f"{path.name}: {stats.stderr.strip()}")
        missing = template - po_msgids(path)
        if missing:
            faults.append(f"{path.name} lacks {sorted(missing)}")
    return faults


def main(argv):
    if len(argv) >= 3 and argv[1] == "complete":
        faults = complete(argv[2])
    elif len(argv) >= 4 and argv[1] == "current":
        faults = current(argv[2], argv[3])
    elif len(argv) >= 3 and argv[1] == "desktop":
        faults = desktop(argv[2])
    else:
        sys.exit(__doc__)
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
