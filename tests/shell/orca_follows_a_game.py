# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the game with keys while the Orca screen reader listens.

Run inside a private D-Bus session on a private X server, with the game's
settings prepared. Starts the accessibility bus, the game and Orca, whose
speech goes only to its debug log. Each further argument is one step,
"CAPTION|KEY KEY ...": the keys are typed into the window whose caption
matches CAPTION, and once Orca has fallen silent what it said since the
last step is printed after a line "=== STEP n". A key written KEY=TEXT is
pressed again, after an Escape, until Orca has said TEXT: the way to open
a menu. Exits 0 when every step ran.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'")

# Runs Orca's launcher, /usr/bin/orca, as a module whose check for other
# Orcas finds none; the arguments follow "-c".
ORCA_BESIDE_OTHERS = """
import importlib.machinery, sys, types
launcher = types.ModuleType("orca_launcher")
launcher.__file__ = "/usr/bin/orca"
importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca").exec_module(launcher)
launcher.otherOrcas = lambda: []
sys.argv[0] = "/usr/bin/orca"
sys.exit(launcher.main())
"""


def window_of(caption, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", caption],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.2)
    return None


class Log:
    """What Orca has said, read from its debug output as it comes.

    Orca holds back what it writes to a debug file until a block is full,
    unless the file is a terminal; so it writes to a pseudo-terminal, which
    is read here line by line as it speaks.
    """

    def __init__(self):
        self.master, slave = os.openpty()
        self.path = os.ttyname(slave)
        self.lines = []
        self.read_to = 0
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.lock:
                self.lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in complete)

    def size(self):
        with self.lock:
            return len(self.lines)

    def quiet(self, seconds=2.5, longest=30):
        """Waits until Orca has written nothing for `seconds`: long enough
        for a move, its row and its drops on a busy machine."""
        end = time.time() + longest
        size, since = self.size(), time.time()
        while time.time() < end:
            time.sleep(0.2)
            now = self.size()
            if now != size:
                size, since = now, time.time()
            elif time.time() - since >= seconds:
                return

    def said(self):
        with self.lock:
            new, self.read_to = self.lines[self.read_to:], len(self.lines)
        return [m.group(1) for m in map(SPOKEN.search, new) if m]

    def said_since(self, size):
        """What Orca said since the log had `size` lines, kept for the step."""
        with self.lock:
            new = self.lines[size:]
        return [m.group(1) for m in map(SPOKEN.search, new) if m]


def press(key):
    subprocess.run(["xdotool", "key", key], check=True)
    time.sleep(0.3)


def press_until_told(key, awaited, log, tries=4):
    """Presses a key, and again while Orca has not said `awaited`: on a busy
    machine a late focus change in the window shuts a menu at once."""
    for _ in range(tries):
        before = log.size()
        press(key)
        log.quiet(1.5)
        if any(awaited.lower() in spoken.lower() for spoken in log.said_since(before)):
            return True
        press("Escape")
        log.quiet(1.5)
    return False


def main():
    program, steps = sys.argv[1], sys.argv[2:]
    # Orca's settings, and its whole log, which stays when the game fails.
    work = tempfile.mkdtemp()
    log = Log()
    try:
        result = play(program, steps, work, log)
    finally:
        with open(os.path.join(work, "orca.log"), "w", encoding="utf-8") as whole:
            whole.write("\n".join(log.lines))
    if result == 0:
        shutil.rmtree(work)
    else:
        print("Orca's whole log:", os.path.join(work, "orca.log"))
    return result


def play(program, steps, work, log):
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    game = orca = None
    try:
        # The bus must be up before the game looks for it, on a busy
        # machine too.
        time.sleep(2)
        game = subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        if window_of("Lumbra 2.51") is None:
            print("the game showed no window")
            return 1
        # Orca names its process "orca" and refuses to start while another
        # process of that name runs for the same user: another run of this
        # test, or the user's own screen reader, each on its own bus. So it
        # starts here with that check left out.
        # Its speech goes to the log alone: no speech server is started.
        orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_BESIDE_OTHERS, "-u", os.path.join(work, "prefs"),
                                 "--debug-file", log.path],
                                env=dict(os.environ, SPEECHD_CMD="/bin/false"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.time() + 60
        while not any("Screen reader on" in s for s in log.said()):
            if time.time() > end or orca.poll() is not None:
                print("Orca did not start")
                return 1
            time.sleep(0.3)
        log.quiet()
        for number, step in enumerate(steps, 1):
            caption, _, keys = step.partition("|")
            window = window_of(caption)
            if window is None:
                print("=== STEP %d: no window %s" % (number, caption))
                return 1
            # No window manager runs here to give a new window the focus.
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
            # Let the window take the focus, and Orca tell it, first: a menu
            # opened before the focus has settled shuts at once.
            time.sleep(0.5)
            log.quiet(1.5)
            for key in keys.split():
                key, _, awaited = key.partition("=")
                if not awaited:
                    press(key)
                elif not press_until_told(key, awaited.replace("_", " "), log):
                    print("=== STEP %d: Orca never said %s" % (number, awaited))
                    return 1
            log.quiet()
            print("=== STEP %d" % number)
            for spoken in log.said():
                print(spoken)
            sys.stdout.flush()
        return 0
    finally:
        for process in (orca, game):
            if process is not None and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        bus.terminate()
        bus.wait()


if __name__ == "__main__":
    sys.exit(main())
