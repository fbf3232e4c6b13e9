# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running game's board through AT-SPI, as a screen reader does.

Run inside a private D-Bus session on a private X server, with the game's
settings prepared: a red ball on the middle square and four red balls at
the left of the top row. Starts the accessibility bus and the game, reads
the board's cells, plays the move that completes the row with the keyboard,
and reads the cells and the announcement again; then opens the high scores
and reads the hall of fame line by line. Prints what it read and exits 0
when everything was found as expected.
"""

import os
import subprocess
import sys
import time

import pyatspi


def find(root, wanted, depth=0):
    if root is None or depth > 12:
        return None
    if wanted(root):
        return root
    for child in root:
        found = find(child, wanted, depth + 1)
        if found is not None:
            return found
    return None


def wait_for(what, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = what()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "lumbra":
            return app
    return None


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.15)


def focus_window(name):
    """No window manager runs here to give a new window the focus."""
    windows = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                                              capture_output=True, text=True).stdout.split() or None)
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True)


def lines(text, count):
    """The first lines of a text, asked for one line after the other."""
    read = []
    offset = 0
    for _ in range(count):
        line, _, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        read.append(line.rstrip("\n"))
        offset = end if line.endswith("\n") else end + 1
    return read


def main():
    program = sys.argv[1]
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    game = None
    try:
        time.sleep(1)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([program], env=environment)
        app = wait_for(application)
        if app is None:
            print("the game did not appear on the accessibility bus")
            return 1
        board = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE))
        if board is None:
            print("no table on the bus")
            return 1
        table = board.queryTable()
        print("table", table.nRows, "x", table.nColumns)
        before = [table.getAccessibleAt(0, c).name for c in range(5)]
        middle = table.getAccessibleAt(4, 4).name
        print("before:", before, middle)

        focus_window("Lumbra 2.51")
        key("space")
        picked = table.getAccessibleAt(4, 4)
        picked_name = picked.name
        picked_selected = picked.getState().contains(pyatspi.STATE_SELECTED)
        print("picked up:", picked_name, picked_selected)
        key("Up", "Up", "Up", "Up", "Return")
        # The ball travels and the row vanishes at the game's own pace.
        announcement = wait_for(lambda: find(app, lambda a: a.name.endswith(" points")))
        wait_for(lambda: True if table.getAccessibleAt(0, 0).name.endswith("empty") else None)
        score = find(app, lambda a: a.name.startswith("score: "))
        after = [table.getAccessibleAt(0, c).name for c in range(5)]
        print("after:", after)
        print("announced:", announcement.name if announcement else None)
        print("score:", score.name if score else None)

        key("ctrl+h")
        fame = wait_for(lambda: find(app, lambda a: a.name == "Hall of fame"))
        fame_lines = lines(fame.queryText(), 3) if fame is not None else None
        print("hall of fame:", fame_lines)
        focus_window("Highscores")
        key("Escape")
        focus_window("Lumbra 2.51")

        ok = (table.nRows == 9 and table.nColumns == 9
              and before == ["row 1, column %d: red ball" % (c + 1) for c in range(4)] + ["row 1, column 5: empty"]
              and middle == "row 5, column 5: red ball"
              and picked_name == "row 5, column 5: red ball, selected"
              and picked_selected
              and after == ["row 1, column %d: empty" % (c + 1) for c in range(5)]
              and announcement is not None and announcement.name.startswith("5 balls removed, ")
              and score is not None and score.name != "score: 0"
              and fame_lines == ["1.    150      Vex", "2.    135      Orla", "3.    120      Mr. Brandt"])
        key("ctrl+q")
        game.wait(20)
        return 0 if ok else 1
    finally:
        if game is not None and game.poll() is None:
            game.kill()
        bus.terminate()
        bus.wait()


if __name__ == "__main__":
    sys.exit(main())
