#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

"""The monkey game: the real program on a private X display, played for a set
time by a seeded random player that clicks squares, uses every menu command,
answers every dialog in every way it allows, quits and starts again.

After every action it checks that the program still runs; after every move
that the board comes to rest within a bound; after every quit that the
program ended cleanly, that the settings file holds its twenty lines and the
hall of fame its twenty-nine, and that nothing stored was lost.

    python3 tests/monkey/monkey_game.py build/stage/lumbra
    LUMBRA_MONKEY_SECONDS  how long to play (120)
    LUMBRA_MONKEY_SEED     the seed of a game to replay (a new one otherwise)
    LUMBRA_MONKEY_VERBOSE  set: print each action as it is taken

A failure prints the seed and the actions taken, so the game can be replayed.
Needs Xvfb, xdotool and ImageMagick's import (bash tools/install-deps.sh test).
"""

import collections
import http.server
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SQUARE = 40
CLIENT_HEIGHT = 411
BOARD_TOP = 50
SETTINGS_LINES = 20
HALL_LINES = 29
# Where the hardened build looks for its score pages (tools/test-hardened.sh).
SCORE_PAGE_PORT = 48151
REST_BOUND = 30.0      # seconds a move may take until the board is at rest again
START_BOUND = 60.0     # seconds the program may take to show its window

# Dialog captions and what may be done in each: (label, steps). A step is
# ("click", x, y) in the dialog's client area, ("key", names), ("type", text)
# or ("check", ...), taken in order.
NAMES = ["Ada", "Ben Ro", "Zed", "x" * 60, "Mr. Brandt", "  ", "O'Hara"]


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, program, seed, seconds, folder):
        self.program = os.path.realpath(program)
        self.rng = random.Random(seed)
        self.seed = seed
        self.started = time.monotonic()
        self.deadline = self.started + seconds
        self.folder = folder
        self.actions = []
        self.game = None
        self.window = None
        self.libraries = sorted(
            os.path.join(os.path.dirname(self.program), name)
            for name in os.listdir(os.path.dirname(self.program)) if name.endswith(".lgr"))
        self.config = os.path.join(folder, "config", "Hollowick", "lumbra.conf")
        self.stored = None  # what the last quit left in the settings file
        self.environment = dict(
            os.environ, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
            XDG_DATA_HOME=os.path.join(folder, "data"), QT_QPA_PLATFORM="xcb",
            # The manual and the web site "open" without starting a browser.
            BROWSER="true")
        self.environment.pop("QT_QPA_PLATFORMTHEME", None)

    # --- the X display and the tools ----------------------------------------
    def start_display(self):
        # A display number of its own, far from those other programs pick;
        # no reset when the last client leaves, so a restart finds it ready.
        for number in range(self.rng.randrange(100, 400), 500):
            if os.path.exists("/tmp/.X%d-lock" % number):
                continue
            self.xvfb = subprocess.Popen(
                ["Xvfb", ":%d" % number, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if self.xvfb.poll() is not None or os.path.exists("/tmp/.X11-unix/X%d" % number):
                    break
                time.sleep(0.1)
            time.sleep(0.5)  # a server that finds the number taken ends at once
            if self.xvfb.poll() is None:
                self.environment["DISPLAY"] = ":%d" % number
                return
        raise Failure("Xvfb did not start")

    def xdotool(self, *arguments):
        """What xdotool printed, without its last line break (a caption may
        be a blank)."""
        run = subprocess.run(["xdotool", *map(str, arguments)], env=self.environment,
                             capture_output=True, text=True, timeout=30)
        return run.stdout.rstrip("\n")

    def geometry(self, window):
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value) if value.lstrip("-").isdigit() else value
        return values

    def visible_windows(self):
        """The program's visible top-level windows, as (id, caption)."""
        ids = self.xdotool("search", "--onlyvisible", "--pid", self.game.pid, "--name", "").split()
        windows = []
        for window in ids:
            name = self.xdotool("getwindowname", window)
            if name:  # the root window, and Qt's own unnamed helpers
                windows.append((window, name))
        return windows

    # --- the program ----------------------------------------------------------
    def launch(self):
        self.note("start")
        self.game = subprocess.Popen([self.program], env=self.environment, cwd=self.folder,
                                     stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.folder, "program.log"), "ab"))
        until = time.monotonic() + START_BOUND
        while time.monotonic() < until:
            self.answer_dialogs()
            for window, name in self.visible_windows():
                if name.startswith("Lumbra "):
                    self.window = window
                    time.sleep(0.5)
                    return
            self.check_alive()
            time.sleep(0.2)
        raise Failure("the main window did not appear within %d s" % START_BOUND)

    def check_alive(self):
        if self.game.poll() is not None:
            raise Failure("the program ended by itself with status %d" % self.game.returncode)

    def note(self, action):
        self.actions.append(action)
        if os.environ.get("LUMBRA_MONKEY_VERBOSE"):
            print("%7.1f %s" % (time.monotonic() - self.started, action), flush=True)

    # --- the board ------------------------------------------------------------
    def board_origin(self):
        g = self.geometry(self.window)
        return g["X"], g["Y"] + g["HEIGHT"] - CLIENT_HEIGHT + BOARD_TOP

    def board_picture(self):
        x, y = self.board_origin()
        run = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (9 * SQUARE, 9 * SQUARE, x, y),
                              "-depth", "8", "rgb:-"], env=self.environment, capture_output=True, timeout=30)
        return run.stdout

    def squares(self, picture):
        """Each square's picture, as the bytes of its rows."""
        row_bytes = 9 * SQUARE * 3
        result = []
        for n in range(81):
            r, c = divmod(n, 9)
            result.append(b"".join(
                picture[(r * SQUARE + line) * row_bytes + c * SQUARE * 3:(r * SQUARE + line) * row_bytes + (c + 1) * SQUARE * 3]
                for line in range(0, SQUARE, 4)))
        return result

    def click_square(self, n):
        x, y = self.board_origin()
        self.xdotool("mousemove", x + n % 9 * SQUARE + SQUARE // 2, y + n // 9 * SQUARE + SQUARE // 2, "click", 1)

    def wait_for_rest(self):
        """At rest: two pictures in a row in which at most the selected ball
        (bouncing) changes. Dialogs that open meanwhile are answered."""
        until = time.monotonic() + REST_BOUND
        previous, calm = None, 0
        while time.monotonic() < until:
            self.check_alive()
            if self.answer_dialogs():
                previous, calm = None, 0
                until = time.monotonic() + REST_BOUND
                continue
            picture = self.squares(self.board_picture())
            if previous is not None and len(picture) == 81:
                changed = sum(a != b for a, b in zip(previous, picture))
                calm = calm + 1 if changed <= 1 else 0
                if calm >= 2:
                    return picture
            previous = picture
            time.sleep(0.15)
        raise Failure("the board was not at rest %d s after a move" % REST_BOUND)

    def pick_move(self, picture):
        """A ball and an empty square it can reach, judged from the picture
        (the commonest square picture is the empty square); mostly the move
        that lines the ball up with the most of its colour, so rows vanish
        and games score."""
        empty = collections.Counter(picture).most_common(1)[0][0]
        free = [p == empty for p in picture]
        moves = []
        for ball in range(81):
            if free[ball]:
                continue
            for target in reachable(ball, free):
                moves.append((row_length(picture, ball, target), ball, target))
        if not moves:
            return None
        if self.rng.random() < 0.8:
            best = max(length for length, _, _ in moves)
            moves = [move for move in moves if move[0] == best]
        _, ball, target = self.rng.choice(sorted(moves))
        return ball, target

    # --- dialogs --------------------------------------------------------------
    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window)

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, x, y, "click", 1)

    def key(self, window, *names):
        self.focus(window)
        self.xdotool("key", "--delay", 60, *names)

    def type(self, window, x, y, text):
        self.click(window, x, y)
        self.xdotool("key", "ctrl+a", "BackSpace")
        if text:
            self.xdotool("type", "--delay", 20, text)

    def answer(self, window, caption):
        """Answers one dialog in one of the ways it allows; False for a window
        that is not a dialog."""
        choose = self.rng.choice
        if caption.startswith("Lumbra "):
            return False
        if caption == " ":  # the game is over
            way = choose(["OK", "Return"])
            self.click(window, 168, 222) if way == "OK" else self.key(window, "Return")
        elif caption == "Please enter your full name or a nickname":
            way = choose(["name", "close while empty", "keep the last name"])
            if way == "close while empty":
                self.type(window, 132, 58, "")
                self.key(window, "Escape")
                self.type(window, 132, 58, choose(NAMES))
            elif way == "name":
                self.type(window, 132, 58, choose(NAMES))
            self.click(window, 316, 64)
        elif caption == "Posting Your Highscores To The Internet":
            way = choose(["plain", "bad address", "bad country"])
            address = "not an address" if way == "bad address" else "ada@example.org"
            self.type(window, 132, 98, address)
            self.type(window, 132, 138, "" if way == "bad country" else choose(["Germany", "Österreich", "Peru"]))
            self.click(window, 316, 64)
            if way == "bad country":
                self.type(window, 132, 138, "Chile")
                self.click(window, 316, 64)
        elif caption == "Are you sure?":
            way = choose(["Yes", "No"])
            self.click(window, 68, 80) if way == "Yes" else self.click(window, 264, 80)
        elif caption == "How to play Lumbra":
            way = choose(["manual", "OK", "Escape"])
            if way == "manual":
                self.click(window, 100, 324)
                time.sleep(0.3)
                self.click(window, 312, 324)
            else:
                self.click(window, 312, 324) if way == "OK" else self.key(window, "Escape")
        elif caption == "About Lumbra":
            way = choose(["OK", "Escape"])
            self.click(window, 424, 288) if way == "OK" else self.key(window, "Escape")
        elif caption == "The game goes on...":
            way = choose(["OK", "don't tell me again", "tick and untick"])
            if way != "OK":
                self.click(window, 18, 88)
            if way == "tick and untick":
                self.click(window, 18, 88)
            self.click(window, 276, 92)
        elif caption == "Loading additional graphic libraries":
            way = choose(["go on", "website", "Cancel"])
            if way == "website":
                self.key(window, "Tab", "space")
                time.sleep(0.3)
                self.key(window, "Tab", "space")  # the focus is on the website button: Cancel
            else:
                self.key(window, "space") if way == "go on" else self.key(window, "Tab", "Tab", "space")
        elif caption in ("Regular Game Mode Highscores", "Difficult Game mode highscores"):
            # The button fetches the page, then (when an entry qualifies)
            # posts; the posting asks for an address in a dialog of its own.
            way = choose(["OK", "internet button", "internet button twice", "Escape"])
            for _ in range(way.count("internet button") + way.count("twice")):
                self.click(window, 472, 304)
                time.sleep(1.0)
                self.answer_dialogs(but=window)
            self.click(window, 156, 304) if way != "Escape" else self.key(window, "Escape")
        elif caption == "Open":
            way = choose(["a library", "not a library", "Escape"])
            if way == "Escape":
                self.key(window, "Escape")
            else:
                path = choose(self.libraries) if way == "a library" and self.libraries else self.config
                self.focus(window)
                self.xdotool("key", "ctrl+a")
                self.xdotool("type", "--delay", 10, path)
                self.xdotool("key", "Return")
        else:
            # A message box: its default button closes it.
            way = "Return"
            self.key(window, "Return")
        self.note("dialog %r: %s" % (caption, way))
        time.sleep(0.3)
        return True

    def answer_dialogs(self, but=None):
        """Answers every dialog the program shows, the newest first, except
        the window `but`; True when there was one."""
        answered = False
        for _ in range(40):
            dialogs = [(w, name) for w, name in self.visible_windows()
                       if not name.startswith("Lumbra ") and w != but]
            if not dialogs:
                return answered
            window, caption = max(dialogs, key=lambda d: int(d[0]))
            self.answer(window, caption)
            answered = True
            self.check_alive()
        raise Failure("dialogs kept opening: %s" % [name for _, name in self.visible_windows()])

    # --- menu commands ----------------------------------------------------------
    MENU = {
        # command: (menu access key, keys inside the menu)
        "New Game": ("alt+g", ["n"]),
        "See Highscores": ("alt+g", ["h"]),
        "Difficult Game Mode": ("alt+s", ["d"]),
        "Animation Speed Normal": ("alt+s", ["a", "n"]),
        "Animation Speed Fast": ("alt+s", ["a", "f"]),
        "Animation Speed Lightning": ("alt+s", ["a", "i"]),
        "Use Standard Mouse Cursor": ("alt+s", ["Down", "Down", "Return"]),
        "Autosave Game": ("alt+s", ["Down", "Down", "Down", "Return"]),
        "Turn Sound Off": ("alt+s", ["s"]),
        "Load Additional Graphics": ("alt+s", ["l"]),
        "How to play": ("alt+h", ["p"]),
        "About Lumbra": ("alt+h", ["a"]),
    }

    def menu(self, command):
        opener, keys = self.MENU[command]
        self.note("menu " + command)
        self.focus(self.window)
        self.xdotool("key", opener)
        time.sleep(0.3)
        self.xdotool("key", "--delay", 150, *keys)
        time.sleep(0.3)

    # --- quitting and what it leaves --------------------------------------------
    def quit(self):
        self.note("menu Quit")
        self.wait_for_rest()
        occupied = self.occupancy()
        self.focus(self.window)
        self.xdotool("key", "alt+g")
        time.sleep(0.3)
        self.xdotool("key", "q")
        try:
            status = self.game.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within 60 s of Quit")
        if status != 0:
            raise Failure("the program ended with status %d" % status)
        stored = read_settings(self.config)
        if len(stored.get("set", {})) != SETTINGS_LINES:
            raise Failure("the settings file holds %d lines instead of 20" % len(stored.get("set", {})))
        if len(stored.get("hi", {})) != HALL_LINES:
            raise Failure("the hall of fame holds %d lines instead of 29" % len(stored.get("hi", {})))
        self.check_nothing_lost(stored)
        self.stored = stored
        return occupied

    def occupancy(self):
        picture = self.squares(self.board_picture())
        empty = collections.Counter(picture).most_common(1)[0][0]
        return [p != empty for p in picture]

    def check_nothing_lost(self, stored):
        """Against the last quit: every entry of each hall of fame is still
        there unless better entries pushed it out."""
        if self.stored is None:
            return
        for before, after in zip(halls(self.stored), halls(stored)):
            kept = collections.Counter(after)
            lowest = min((score for score, _ in after), default=0)
            for entry in before:
                if kept[entry]:
                    kept[entry] -= 1
                elif entry[0] > lowest:
                    raise Failure("the hall-of-fame entry %r was lost" % (entry,))

    # --- the game -----------------------------------------------------------------
    def play(self):
        self.start_display()
        write_low_hall_of_fame(self.config)
        self.launch()
        deck = []
        while time.monotonic() < self.deadline:
            action = self.rng.choices(
                ["move", "click", "menu", "restart"], weights=[50, 15, 30, 5])[0]
            if action == "move":
                picture = self.wait_for_rest()
                move = self.pick_move(picture)
                if move:
                    self.note("move %d to %d" % move)
                    self.click_square(move[0])
                    time.sleep(0.2)
                    self.click_square(move[1])
                    self.wait_for_rest()
            elif action == "click":
                n = self.rng.randrange(81)
                self.note("click %d" % n)
                self.click_square(n)
                time.sleep(0.2)
            elif action == "menu":
                # Dealt from a shuffled deck, so every command comes up soon.
                if not deck:
                    deck = sorted(self.MENU)
                    self.rng.shuffle(deck)
                self.menu(deck.pop())
                self.answer_dialogs()
            else:
                occupied = self.quit()
                autosave = stored_flag(self.stored, 17)
                self.launch()
                if autosave:
                    after = self.occupancy()
                    if after != occupied:
                        raise Failure("the autosaved game did not come back as it was left")
            self.check_alive()
        self.quit()


def score_page():
    """A page of low scores, so that the player's entries qualify and the
    posting is offered."""
    lines = ["<HTML><TABLE>", "<!-- first row -->"]
    for rank in range(9):
        lines += ["<TR>", "<TD><!--poi-->%d</TD><TD><!--nam-->Row %d</TD><TD><!--cou-->Here</TD>" % (9 - rank, rank),
                  "</TR>"]
    return ("\r\n".join(lines + ["</TABLE></HTML>"]) + "\r\n").encode("latin-1")


class ScorePageHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        page = score_page()
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def log_message(self, *arguments):
        pass


def serve_score_pages():
    """The score keeper's web host on this machine; none when the port is taken."""
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", SCORE_PAGE_PORT), ScorePageHandler)
    except OSError:
        return None
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def neighbours(n):
    r, c = divmod(n, 9)
    return [m for m, ok in ((n - 9, r > 0), (n + 9, r < 8), (n - 1, c > 0), (n + 1, c < 8)) if ok]


def reachable(start, free):
    seen, todo = set(), [start]
    while todo:
        for m in neighbours(todo.pop()):
            if free[m] and m not in seen:
                seen.add(m)
                todo.append(m)
    return sorted(seen)


def row_length(picture, ball, target):
    """The longest row of the ball's picture through `target` once it is there."""
    best = 1
    r0, c0 = divmod(target, 9)
    for dr, dc in ((0, 1), (1, 0), (1, 1), (1, -1)):
        length = 1
        for sign in (1, -1):
            r, c = r0 + sign * dr, c0 + sign * dc
            while 0 <= r < 9 and 0 <= c < 9 and r * 9 + c != ball and picture[r * 9 + c] == picture[ball]:
                length += 1
                r, c = r + sign * dr, c + sign * dc
        best = max(best, length)
    return best


def scrambled(plain):
    return "".join(chr((b + 128) % 256) for b in plain.encode("utf-8"))


def write_low_hall_of_fame(path):
    """Both halls of fame with entries of no points, so that every game that
    scores enters and the name dialog is met."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["%d.    0          Nobody %d" % (rank + 1, rank + 1) for rank in range(9)]
    lines = lines + [""] * 11 + lines
    with open(path, "w", encoding="utf-8") as conf:
        conf.write("[hi]\n")
        for number, line in enumerate(lines, 1):
            conf.write("%d=%s\n" % (number, scrambled(line)))


def unescape(value):
    """A value as QSettings writes it in its INI files."""
    if value.startswith("@"):
        return None  # a value of another type, as "version" is
    out, i, quoted = [], 0, False
    while i < len(value):
        ch = value[i]
        if ch == '"':
            quoted = not quoted
        elif ch == "\\" and i + 1 < len(value):
            i += 1
            ch = value[i]
            if ch == "x":
                j = i + 1
                while j < len(value) and j < i + 5 and value[j] in "0123456789abcdefABCDEF":
                    j += 1
                out.append(chr(int(value[i + 1:j], 16)))
                i = j
                continue
            out.append({"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(ch, ch))
        else:
            out.append(ch)
        i += 1
    return "".join(out)


def unscrambled(stored):
    return bytes((ord(c) + 128) % 256 for c in stored if ord(c) < 256).decode("utf-8", "replace")


def read_settings(path):
    """The stored lines by group: {"set": {index: text}, "hi": {...}}."""
    groups, group = {}, None
    with open(path, encoding="utf-8") as text:
        for line in text:
            line = line.rstrip("\n")
            if line.startswith("[") and line.endswith("]"):
                group = groups.setdefault(line[1:-1], {})
            elif "=" in line and group is not None:
                key, _, value = line.partition("=")
                value = unescape(value)
                if key.isdigit() and value is not None:
                    group[int(key) - 1] = unscrambled(value)
    return groups


def stored_flag(stored, line):
    try:
        return int(stored["set"][line]) != 0
    except (TypeError, KeyError, ValueError):
        return False


def halls(stored):
    """Both halls of fame as lists of (score, name), the regular mode first."""
    lines = [stored["hi"].get(i, "") for i in range(HALL_LINES)]
    entries = []
    for block in (lines[0:9], lines[20:29]):
        entries.append([(score_of(line), line[16:].strip()) for line in block])
    return entries if stored_flag(stored, 6) else entries[::-1]


def score_of(line):
    digits = line[6:].split(" ")[0]
    return int(digits) if digits.isdigit() else 0


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for tool in ("Xvfb", "xdotool", "import"):
        if shutil.which(tool) is None:
            sys.exit("the monkey game needs %s (bash tools/install-deps.sh test)" % tool)
    seed = int(os.environ.get("LUMBRA_MONKEY_SEED") or random.SystemRandom().randrange(1 << 31))
    seconds = float(os.environ.get("LUMBRA_MONKEY_SECONDS") or 120)
    folder = tempfile.mkdtemp(prefix="lumbra-monkey-")
    monkey = Monkey(sys.argv[1], seed, seconds, folder)
    print("monkey game: seed %d, %d s" % (seed, seconds), flush=True)
    pages = serve_score_pages()
    try:
        monkey.play()
    except (Failure, subprocess.TimeoutExpired) as failure:
        print("MONKEY GAME FAILED: %s" % failure)
        print("seed %d; replay with LUMBRA_MONKEY_SEED=%d. The actions:" % (seed, seed))
        for number, action in enumerate(monkey.actions, 1):
            print("  %4d %s" % (number, action))
        log = os.path.join(folder, "program.log")
        if os.path.exists(log):
            print("The program said:")
            print(open(log, errors="replace").read()[-20000:])
        sys.exit(1)
    finally:
        if monkey.game and monkey.game.poll() is None:
            monkey.game.kill()
            monkey.game.wait()
        if getattr(monkey, "xvfb", None):
            monkey.xvfb.terminate()
            monkey.xvfb.wait()
        if pages:
            pages.shutdown()
    kinds = collections.Counter(a.split(":")[0] if a.startswith(("menu", "dialog")) else a.split()[0]
                                for a in monkey.actions)
    print("monkey game passed: %d actions in %d s: %s" % (
        len(monkey.actions), seconds, ", ".join("%s %d" % kind for kind in sorted(kinds.items()))))
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
