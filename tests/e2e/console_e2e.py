"""The console layer of the real tictactoe binary on real terminals: xterm under Xvfb, read
back through screenshots and its log, tmux and GNU screen inside tmux, read back with
capture-pane. A run without a "b.txt" makes the record's error handling run its colour
command ("color 1a") and its pauses after the game's board and messages; a run with a hostile
"b.txt" or hostile names shows that no text from outside reaches the terminal as a control.
Needs TICTACTOE_BIN; SCREENSHOT_DIR, when set, receives the picture of xterm after the colour
command."""

import itertools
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
# "color 1a": light green text on blue, exact or as near as the terminal's colours go.
BLUE = (0, 0, 128)
LIGHT_GREEN = (0, 255, 0)
PALETTE_256 = (("palette", 46), ("palette", 18))
ANSI_16 = (("palette", 92), ("palette", 44))
FAREWELL = (" Press Enter to Exit", "", PROMPT)
sessions = itertools.count()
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

    def play_to_the_record(self, names=("Ann", "Bob"), then=("ERROR OPENING", PROMPT)):
        """From the opening screens to the game record: without a "b.txt" its first error,
        which pauses."""
        self.wait_end(PROMPT)
        self.key("Return")
        self.wait_end("Enter The Name Of Player 1")
        self.type_line(names[0])
        self.wait_end("Enter The Name Of Player 2")
        self.type_line(names[1])
        self.wait_until(lambda lines: bool(lines) and lines[-1].endswith("'s turn."), "the first turn")
        self.type_line("1 4 2 5 3")
        self.wait_end("Would you like to play again? (y or n)")
        self.type_line("n")
        self.wait_end(*then)

    def one_pause_passed(self):
        """An arrow key at the first pause of the record passes that pause alone."""
        self.key("Up")
        self.wait_end("ERROR Writing", PROMPT)
        time.sleep(0.5)  # time enough to pass more pauses, were the key's bytes keys
        self.test.assertTrue(self.running())
        self.test.assertTrue(ends_with(self.lines(), "ERROR Writing", PROMPT), self.lines()[-5:])

    def pass_first_pause(self):
        """Past the record's first pause, and so past its colour command."""
        self.key("Return")
        self.wait_end("ERROR Writing", PROMPT)

    def type_line(self, text):
        self.type(text)
        self.key("Return")


class Xterm(Terminal):
    def __init__(self, test, x, workdir, term=None):
        super().__init__(test)
        self.x = x
        self.log = os.path.join(workdir, "xterm.log")
        program = [BINARY] if term is None else ["env", f"TERM={term}", BINARY]
        # No window manager: the terminal sits right of the board window (0, 0, 640, 480).
        self.proc = x.start(["xterm", "-geometry", f"{COLUMNS}x{ROWS}+660+0", "-fn", "fixed", "-T", "console",
                             "-l", "-lf", self.log, "-e", *program], cwd=workdir)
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
    """tmux as it comes (TERM tmux-256color), with the game's environment added to; the game
    may run inside another program, such as screen, given by `within`."""

    def __init__(self, test, x, workdir, environment=(), within=()):
        super().__init__(test)
        # A server of its own: one just killed may still hold its socket.
        self.server = ["tmux", "-L", f"console-e2e-{os.getpid()}-{next(sessions)}", "-f", "/dev/null"]
        # After the game the shell reads what the last key left; a key read whole leaves nothing.
        after = 'read -rs -t 1 -n 16 rest; printf "left:[%s]\\n" "$rest"; sleep 60'
        # Applications may fill tmux's buffers (OSC 52): a leaked sequence shows there.
        subprocess.run(self.server + ["start-server", ";", "set", "-g", "set-clipboard", "on", ";",
                                      "new-session", "-d", "-x", str(COLUMNS), "-y", str(ROWS), "-c", workdir,
                                      *[f"-e{variable}" for variable in environment],
                                      *within, "bash", "-c", f'"$0"; {after}', BINARY], check=True, env=x.env)
        x.key(x.wait_window("Look"), "a")

    def close(self):
        subprocess.run(self.server + ["kill-server"], capture_output=True)

    def tmux(self, *command):
        return subprocess.run(self.server + list(command), check=True, capture_output=True, text=True).stdout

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


class ScreenInTmux(Tmux):
    """GNU screen, which has no 24-bit colour, inside tmux; screen's TERM is "screen", or
    "screen.xterm-256color" when it is started from an xterm-256color as `outer_term` says."""

    def __init__(self, test, x, workdir, outer_term=None):
        self.session = f"console-e2e-{os.getpid()}-{next(sessions)}"
        outer = [] if outer_term is None else ["env", f"TERM={outer_term}"]
        super().__init__(test, x, workdir, within=[*outer, "screen", "-S", self.session, "-c", "/dev/null"])

    def close(self):
        # A screen that loses its terminal would only detach, and keep the game running.
        subprocess.run(["screen", "-S", self.session, "-X", "quit"], capture_output=True)
        super().close()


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

    def assert_repainted(self, term, colours):
        """All the text shown, that of before "color 1a" included, is in these colours."""
        shown = term.colours_of_text()
        text = ["".join(char for char, _, _ in cells).rstrip() for cells in shown]
        for line in ("ERROR OPENING", "Would you like to play again? (y or n)", "Previously Played Games Record is"):
            self.assertIn(line, text)
        for cells in shown:
            for char, fg, bg in cells:
                if char != " ":
                    self.assertEqual((fg, bg), colours, "".join(c for c, _, _ in cells))

    def test_tmux_shows_earlier_text_in_the_new_colours_and_takes_one_key_a_pause(self):
        # The 24-bit colour that tmux keeps is used where the terminal outside says it has it.
        term = Tmux(self, self.x, self.workdir.name, environment=["COLORTERM=truecolor"])
        try:
            term.play_to_the_record()
            term.one_pause_passed()

            # tmux does not answer the colour query: the console repaints it.
            self.assert_repainted(term, (LIGHT_GREEN, BLUE))

            term.key("F5")
            term.wait_end(" Press Enter to Exit", "", PROMPT)
            term.key("F5")
            term.wait_until(lambda lines: bool(lines) and lines[-1].startswith("left:["), "the end of the game")
            self.assertEqual(term.lines()[-1], "left:[]")  # F5 left nothing for the shell
        finally:
            term.close()

    def test_terminals_without_24_bit_colour_are_repainted_in_the_colours_they_have(self):
        cases = [
            ("tmux as it comes: tmux-256color", lambda: Tmux(self, self.x, self.workdir.name), PALETTE_256),
            ("screen from an xterm-256color: screen.xterm-256color",
             lambda: ScreenInTmux(self, self.x, self.workdir.name, outer_term="xterm-256color"), PALETTE_256),
            ("screen as it comes: screen", lambda: ScreenInTmux(self, self.x, self.workdir.name), ANSI_16),
        ]
        for what, start, colours in cases:
            with self.subTest(what):
                term = start()
                try:
                    term.play_to_the_record()
                    term.pass_first_pause()
                    self.assert_repainted(term, colours)
                finally:
                    term.close()

    def test_dumb_terminal_gets_no_control_sequence(self):
        term = Xterm(self, self.x, self.workdir.name, term="dumb")
        try:
            term.play_to_the_record()
            term.pass_first_pause()
            term.key("Return")
            term.wait_end(*FAREWELL)
            term.key("Return")
            self.assertEqual(term.proc.wait(timeout=20), 0)
            output = term.output()
            self.assertNotIn("\x1b", output)
            self.assertIn("LODING GAME 100 %", output)
            # "cls" before the name prompt: a form feed and three line ends, then the prompt's own.
            self.assertIn("\f\n\n\n" + "\n\n\n" + "*" * 79, output)
        finally:
            if term.proc.poll() is None:
                term.proc.kill()
                term.proc.wait()


class TextFromOutside(unittest.TestCase):
    """Nothing a file or a player's input holds reaches the terminal as a control sequence:
    tmux would put an OSC 52 in its buffers and take an OSC 2 as the pane's title."""

    def setUp(self):
        self.workdir = tempfile.TemporaryDirectory()
        self.x = XSession().__enter__()
        self.record = os.path.join(self.workdir.name, "b.txt")

    def tearDown(self):
        self.x.__exit__(None, None, None)
        self.workdir.cleanup()

    def play(self, names):
        """A game to its farewell; returns the terminal, whose buffers and title are checked."""
        term = Tmux(self, self.x, self.workdir.name)
        self.title = term.tmux("display-message", "-p", "#{pane_title}")
        term.play_to_the_record(names, then=FAREWELL)
        return term

    def assert_nothing_obeyed(self, term):
        self.assertEqual(term.tmux("list-buffers"), "")
        self.assertEqual(term.tmux("display-message", "-p", "#{pane_title}"), self.title)

    def test_hostile_record_is_listed_not_obeyed(self):
        with open(self.record, "wb") as record:
            record.write(b"\0\0Ann 20\n\0"
                         b"\x1b]52;c;cm0gLXJmIH4=\x07\x1b]2;pwned\x07\x1b[2J\x1b[HC:\\> \n\0"
                         b"\xc2\x9d" b"52;c;aGk=\xc2\x9c\n\0")
        term = self.play(("Cy", "Di"))
        try:
            self.assert_nothing_obeyed(term)
            lines = term.lines()
            listed = lines.index("Previously Played Games Record is")
            self.assertEqual(lines[listed + 1:listed + 4],
                             ["Ann 20", "^[]52;c;cm0gLXJmIH4=^G^[]2;pwned^G^[[2J^[[HC:\\>", "^[]52;c;aGk=^[\\"])
        finally:
            term.close()

    def test_hostile_names_are_shown_not_obeyed(self):
        with open(self.record, "wb"):
            pass  # the names are stored too
        term = self.play(("\x1b]52;c;aGk=\x07", "\x1b]2;pwned\x07"))
        try:
            self.assert_nothing_obeyed(term)
        finally:
            term.close()


if __name__ == "__main__":
    unittest.main()
