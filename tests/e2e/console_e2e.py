"""The console layer of the real tictactoe binary on real terminals: xterm under Xvfb, read
back through screenshots, and tmux, read back with capture-pane. Each run ends without a
"b.txt", so the record's error handling runs its colour command ("color 1a") and its pauses
after the game's board and messages. Needs TICTACTOE_BIN; SCREENSHOT_DIR, when set, receives
the picture of xterm after the colour command."""

import os
import re
import subprocess
import tempfile
import time
import unittest

from xsession import XSession

BINARY = os.environ["TICTACTOE_BIN"]
SHOTS = os.environ.get("SCREENSHOT_DIR")

PROMPT = "Press any key to continue . . ."
# "color 1a": light green text on blue.
BLUE = (0, 0, 128)
LIGHT_GREEN = (0, 255, 0)
ROWS, COLUMNS = 70, 100

CONTROL = re.compile(r"\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)|\x1b\[[0-?]*[ -/]*[@-~]|[\x00-\x08\x0b-\x1f\x7f]")


def lines_of(text):
    """The lines of a screen or of terminal output, without controls or trailing blanks."""
    lines = [line.rstrip() for line in CONTROL.sub("", text).split("\n")]
    while lines and not lines[-1]:
        lines.pop()
    return lines


def ends_with(lines, *last):
    return lines[-len(last):] == list(last)


class Terminal:
    """The game on a terminal: what it shows, and keys typed into it."""

    def __init__(self, test):
        self.test = test

    def wait_until(self, shows, what, timeout=60):
        deadline = time.monotonic() + timeout
        while True:
            running = self.running()  # before the look: a program that ended has shown all
            lines = self.lines()
            if shows(lines):
                return
            if not running or time.monotonic() > deadline:
                self.test.fail(f"the terminal never showed {what}; it shows {lines[-12:]}")
            time.sleep(0.1)

    def wait_end(self, *last):
        self.wait_until(lambda lines: ends_with(lines, *last), last)

    def play_to_the_record(self):
        """From the opening screens to the game record's first error, which pauses."""
        self.wait_end(PROMPT)
        self.key("Return")
        self.wait_end("Enter The Name Of Player 1")
        self.type_line("Ann")
        self.wait_end("Enter The Name Of Player 2")
        self.type_line("Bob")
        self.wait_end("It is  Ann's turn.")
        self.type_line("1 4 2 5 3")
        self.wait_end("Would you like to play again? (y or n)")
        self.type_line("n")
        self.wait_end("ERROR OPENING", PROMPT)

    def one_pause_passed(self):
        """An arrow key at the first pause of the record passes that pause alone."""
        self.key("Up")
        self.wait_end("ERROR Writing", PROMPT)
        time.sleep(0.5)  # time enough to pass more pauses, were the key's bytes keys
        self.test.assertTrue(self.running())
        self.test.assertTrue(ends_with(self.lines(), "ERROR Writing", PROMPT), self.lines()[-5:])

    def type_line(self, text):
        self.type(text)
        self.key("Return")


class Xterm(Terminal):
    def __init__(self, test, x, workdir):
        super().__init__(test)
        self.x = x
        self.log = os.path.join(workdir, "xterm.log")
        # No window manager: the terminal sits right of the board window (0, 0, 640, 480).
        self.proc = x.start(["xterm", "-geometry", f"{COLUMNS}x{ROWS}+660+0", "-fn", "fixed", "-T", "console",
                             "-l", "-lf", self.log, "-e", BINARY], cwd=workdir)
        x.key(x.wait_window("Look", self.proc), "a")
        self.window = x.wait_window("console", self.proc)

    def output(self):
        """What the program wrote to the terminal so far, as xterm logged it."""
        with open(self.log, "rb") as log:
            return log.read().decode(errors="replace").replace("\r", "")

    def lines(self):
        return lines_of(self.output().rsplit("\x1b[2J", 1)[-1])

    def running(self):
        return self.proc.poll() is None

    def key(self, name):
        self.x.key(self.window, name)

    def type(self, text):
        self.x.type(self.window, text)


class Tmux(Terminal):
    def __init__(self, test, x, workdir):
        super().__init__(test)
        self.server = ["tmux", "-L", f"console-e2e-{os.getpid()}", "-f", "/dev/null"]
        # After the game the shell reads what the last key left; a key read whole leaves nothing.
        after = 'read -rs -t 1 -n 16 rest; printf "left:[%s]\\n" "$rest"; sleep 60'
        subprocess.run(self.server + ["new-session", "-d", "-x", str(COLUMNS), "-y", str(ROWS), "-c", workdir,
                                      "bash", "-c", f'"$0"; {after}', BINARY], check=True, env=x.env)
        x.key(x.wait_window("Look"), "a")

    def close(self):
        subprocess.run(self.server + ["kill-server"], capture_output=True)

    def capture(self, *options):
        return subprocess.run(self.server + ["capture-pane", "-p", *options], check=True,
                              capture_output=True, text=True).stdout

    def lines(self):
        return lines_of(self.capture())

    def running(self):
        return not any(line.startswith("left:[") for line in self.lines())

    def key(self, name):
        subprocess.run(self.server + ["send-keys", {"Return": "Enter"}.get(name, name)], check=True)

    def type(self, text):
        subprocess.run(self.server + ["send-keys", "-l", text], check=True)

    def colours_of_text(self):
        """Each line of the pane with the colours (foreground, background) of its characters."""
        colours = {"fg": None, "bg": None}
        shown = []
        for line in self.capture("-e").split("\n"):
            cells = []
            for part in re.split(r"(\x1b\[[0-9;]*m)", line):
                if part.startswith("\x1b["):
                    set_colours(colours, part[2:-1])
                else:
                    cells += [(char, colours["fg"], colours["bg"]) for char in part]
            shown.append(cells)
        return shown


def set_colours(colours, parameters):
    """Follows an SGR sequence's colours; enough for what tmux writes."""
    values = [int(value) if value else 0 for value in parameters.split(";")]
    while values:
        value = values.pop(0)
        if value == 0:
            colours.update(fg=None, bg=None)
        elif value in (38, 48) and values[:1] == [2]:
            colours["fg" if value == 38 else "bg"] = tuple(values[1:4])
            del values[:4]
        elif value in (38, 48) and values[:1] == [5]:
            colours["fg" if value == 38 else "bg"] = ("palette", values[1])
            del values[:2]
        elif value == 39:
            colours["fg"] = None
        elif value == 49:
            colours["bg"] = None
        elif 30 <= value <= 37 or 90 <= value <= 97:
            colours["fg"] = ("palette", value)
        elif 40 <= value <= 47 or 100 <= value <= 107:
            colours["bg"] = ("palette", value)


class ColoursAndPauses(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.TemporaryDirectory()
        self.x = XSession().__enter__()

    def tearDown(self):
        self.x.__exit__(None, None, None)
        self.workdir.cleanup()

    def test_xterm_shows_earlier_text_in_the_new_colours(self):
        term = Xterm(self, self.x, self.workdir.name)
        try:
            term.play_to_the_record()
            term.one_pause_passed()

            lines = term.lines()
            self.assertLess(len(lines), ROWS)  # nothing scrolled: line n is on row n
            before = lines.index("ERROR OPENING")  # written before "color 1a"
            after = lines.index("Previously Played Games Record is")
            self.assertLess(before, after)
            shot = self.x.screenshot(term.window)
            if SHOTS:
                shot.save(os.path.join(SHOTS, "console_colours_xterm.png"))
            # The fixed font's cells are 6 by 13 pixels inside a border of 2.
            def row_colours(row):
                return {shot.getpixel((x, y)) for x in range(2, 2 + 6 * COLUMNS)
                        for y in range(2 + 13 * row, 2 + 13 * (row + 1))}
            for row in range(len(lines) - 1):  # the last row holds the cursor
                self.assertLessEqual(row_colours(row), {BLUE, LIGHT_GREEN}, f"row {row}: {lines[row]!r}")
            for row in (before, after):
                self.assertEqual(row_colours(row), {BLUE, LIGHT_GREEN}, f"row {row}: {lines[row]!r}")

            term.key("Return")
            term.wait_end(" Press Enter to Exit", "", PROMPT)
            term.key("Return")
            self.assertEqual(term.proc.wait(timeout=20), 0)
            self.assertTrue(term.output().endswith("\x1b]110\x07\x1b]111\x07\x1b[0m"))  # own colours back
        finally:
            if term.proc.poll() is None:
                term.proc.kill()
                term.proc.wait()

    def test_tmux_shows_earlier_text_in_the_new_colours_and_takes_one_key_a_pause(self):
        term = Tmux(self, self.x, self.workdir.name)
        try:
            term.play_to_the_record()
            term.one_pause_passed()

            # tmux does not answer the colour query: the console repaints it.
            shown = term.colours_of_text()
            text = ["".join(char for char, _, _ in cells).rstrip() for cells in shown]
            for line in ("ERROR OPENING", "Would you like to play again? (y or n)", "Previously Played Games Record is"):
                self.assertIn(line, text)
            for cells in shown:
                for char, fg, bg in cells:
                    if char != " ":
                        self.assertEqual((fg, bg), (LIGHT_GREEN, BLUE), "".join(c for c, _, _ in cells))

            term.key("F5")
            term.wait_end(" Press Enter to Exit", "", PROMPT)
            term.key("F5")
            term.wait_until(lambda lines: bool(lines) and lines[-1].startswith("left:["), "the end of the game")
            self.assertEqual(term.lines()[-1], "left:[]")  # F5 left nothing for the shell
        finally:
            term.close()


if __name__ == "__main__":
    unittest.main()
