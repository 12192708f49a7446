"""The real tictactoe binary under Xvfb with its console on pipes: a key in the "Look"
window, two games typed on standard input, the record "b.txt" and the board window's
picture. Needs TICTACTOE_BIN (tictactoe.exe runs under Wine); SCREENSHOT_DIR, when set,
receives the README's picture (SCREENSHOT_PREFIX before its name)."""

import os
import random
import re
import stat
import subprocess
import sys
import tempfile
import time
import unittest

from kit_palette import BGI
from program import Program
from xsession import XSession

PROGRAM = Program(os.environ["TICTACTOE_BIN"])
SHOTS = os.environ.get("SCREENSHOT_DIR")
SHOT_PREFIX = os.environ.get("SCREENSHOT_PREFIX", "")
AGAIN = b"Would you like to play again? (y or n)\n"


class TicTacToeSession(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.TemporaryDirectory()
        self.record = os.path.join(self.workdir.name, "b.txt")
        open(self.record, "wb").close()
        self.console = os.path.join(self.workdir.name, "console.txt")
        self.x = XSession(program=PROGRAM).__enter__()
        with open(self.console, "wb") as out:
            self.proc = self.x.start(PROGRAM.argv(), cwd=self.workdir.name, stdin=subprocess.PIPE,
                                     stdout=out, stderr=subprocess.PIPE)

    def tearDown(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.proc.stdin.close()
        self.proc.stderr.close()
        self.x.__exit__(None, None, None)
        self.workdir.cleanup()

    def output(self):
        with open(self.console, "rb") as f:
            return f.read()

    def type_lines(self, *lines):
        self.proc.stdin.write("".join(line + "\n" for line in lines).encode())
        self.proc.stdin.flush()

    def wait_output(self, text, count=1, timeout=30):
        deadline = time.monotonic() + timeout
        while self.output().count(text) < count:
            if time.monotonic() > deadline or self.proc.poll() is not None:
                self.fail(f"no {text!r} in the console output: {self.output()[-400:]!r}")
            time.sleep(0.05)

    def save_shot(self, shot, name):
        if SHOTS:
            shot.save(os.path.join(SHOTS, SHOT_PREFIX + name))

    def pass_look_window(self):
        look = self.x.wait_window("Look", self.proc)
        self.assertEqual(self.x.window_geometry(look), (400, 100, 500, 400))
        # The window opens black and its text follows a moment later: wait for both.
        def text_row(shot):
            return [shot.getpixel((x, y)) for x in range(10, 400) for y in range(200, 208)]

        shot = self.x.wait_until(look, lambda shot: BGI["WHITE"] in text_row(shot))
        self.assertEqual(shot.getpixel((0, 0)), BGI["BLACK"])
        self.assertIn(BGI["WHITE"], text_row(shot))
        self.x.key(look, "a")

    def test_two_games_to_the_end(self):
        self.pass_look_window()
        # A key for the pause after the opening screens, the names, Ann wins the top row.
        self.type_lines("", "Ann", "Bob", "1 4 2 5 3")
        self.wait_output(AGAIN)

        board = self.x.wait_window("Windows BGI")
        self.assertEqual(self.x.window_geometry(board), (0, 0, 640, 480))
        strike = (300, 100)
        shot = self.x.wait_pixel(board, strike, BGI["DARKGRAY"])
        for point in [strike, (135, 80), (175, 140), (190, 210), (245, 210)]:  # strike, cross, circle
            self.assertEqual(shot.getpixel(point), BGI["DARKGRAY"], point)
        self.assertEqual(shot.getpixel((300, 50)), BGI["WHITE"])  # the frame's outer rectangle
        self.save_shot(shot, "tictactoe_board.png")

        # Bob wins the middle row of the second game; then no more games, and a key to leave.
        self.type_lines("y", "1 4 2 5 9 6", "n", "")
        self.assertEqual(self.proc.wait(timeout=60), 0, self.proc.stderr.read())
        self.assertEqual(self.proc.stderr.read(), b"")

        out = self.output()
        self.assertEqual(out.count(AGAIN), 2)
        self.assertIn(b" *  Ann  Won The Game \n", out)
        self.assertIn(b" *  Bob  Won The Game \n", out)
        self.assertIn(b"OPENED SUCESSFULLY\nRead SUCESSFULLY\nPreviously Played Games Record is\n"
                      + bytes(500) + b"\n\nSUCESSFULLY WRITTEN \n", out)
        self.assertTrue(out.endswith(b"\n Press Enter to Exit \n\nPress any key to continue . . . \n"))
        self.assertNotIn(b"\x1b", out)  # no terminal sequences into a pipe
        with open(self.record, "rb") as f:
            self.assertEqual(f.read(), PROGRAM.text(b"\0\0Ann 10\n\0Bob 10\n\0"))

    def test_names_in_latin_letters_show_whole_on_the_board(self):
        self.pass_look_window()
        self.type_lines("", "Jürgen", "Zoë")
        self.wait_output("It is  Jürgen's turn.\n".encode())
        board = self.x.wait_window("Windows BGI")
        shot = self.x.wait_until(board, lambda s: yellow(s, range(460, 640)))
        self.save_shot(shot, "tictactoe_board_latin.png")
        # "Jürgen" with its ü, not "J  rgen": no gap of a letter's width between its letters.
        columns = sorted({x for x, _ in yellow(shot, range(16, 180))})
        self.assertLess(max(b - a for a, b in zip(columns, columns[1:])), 12, columns)
        # "Zoë" with its ë: the marks stand above the small letters, on the last letter alone.
        points = yellow(shot, range(460, 640))
        left, right = min(x for x, _ in points), max(x for x, _ in points)
        def top(xs):
            return min(y for x, y in points if x in xs)
        third = (right - left) // 3
        self.assertLess(top(range(right - third, right + 1)), top(range(left + third, right - third)))

    def test_closing_the_board_window_ends_the_run(self):
        self.pass_look_window()
        self.type_lines("", "Ann", "Bob")
        self.wait_output(b"It is  Ann's turn.\n")
        self.x.close(self.x.wait_window("Windows BGI"))
        self.assertEqual(self.proc.wait(timeout=20), 0, self.proc.stderr.read())
        with open(self.record, "rb") as f:
            self.assertEqual(f.read(), b"")

    def test_a_pipe_called_b_txt_is_not_waited_on(self):
        self.pass_look_window()
        self.type_lines("", "Ann", "Bob", "1 4 2 5 3")
        self.wait_output(AGAIN)
        os.remove(self.record)
        os.mkfifo(self.record)
        # "n", then a key for each of the record's two error pauses and for the farewell's.
        self.type_lines("n", "", "", "")
        self.assertEqual(self.proc.wait(timeout=60), 0, self.proc.stderr.read())
        self.assertIn(b"ERROR OPENING\n", self.output())
        self.assertTrue(stat.S_ISFIFO(os.stat(self.record).st_mode))


@unittest.skipIf(PROGRAM.windows, "a race of SDL's X connections; Wine has its own")
class TicTacToeUnderLoad(unittest.TestCase):
    """Whole piped runs, one after the other, while busy loops keep both cores loaded: a
    window-system request raced against a window the run had closed, and ended the run with
    status 1 and an X error on standard error after its last key. TICTACTOE_RUNS sets how many."""

    RUNS = int(os.environ.get("TICTACTOE_RUNS", "10"))
    LOAD = 3

    def test_every_run_ends_with_status_0_and_a_quiet_standard_error(self):
        spin = "while True: pass"
        load = [subprocess.Popen([sys.executable, "-c", spin]) for _ in range(self.LOAD)]
        try:
            with XSession() as x, tempfile.TemporaryDirectory() as workdir:
                for run in range(self.RUNS):
                    with self.subTest(run=run):
                        self.one_run(x, workdir)
        finally:
            for process in load:
                process.kill()
                process.wait()

    def one_run(self, x, workdir):
        open(os.path.join(workdir, "b.txt"), "wb").close()
        proc = x.start(PROGRAM.argv(), cwd=workdir, stdin=subprocess.PIPE,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            x.key(x.wait_window("Look", proc, timeout=60), "a")
            _, err = proc.communicate(b"\nAnn\nBob\n1 4 2 5 3\nn\n\n", timeout=120)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        self.assertEqual((proc.returncode, err), (0, b""))


@unittest.skipIf(PROGRAM.windows, "Wine makes X windows and requests of its own")
class TicTacToeWindowRequests(unittest.TestCase):
    """A whole run seen through xtrace, which logs every request the program makes of the X
    server. A message the program sends to a window of its own can reach the server after the
    window is gone, and its error then ends the program; so it sends none."""

    def test_no_message_goes_to_a_window_of_the_program(self):
        with XSession() as x, tempfile.TemporaryDirectory() as workdir:
            open(os.path.join(workdir, "b.txt"), "wb").close()
            trace = os.path.join(workdir, "trace.txt")
            proc = x.start(["xtrace", "-n", "-d", x.display, "-D", free_display(), "-o", trace,
                            "--", PROGRAM.binary], cwd=workdir, stdin=subprocess.PIPE,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            x.key(x.wait_window("Look", proc), "a")
            _, err = proc.communicate(b"\nAnn\nBob\n1 4 2 5 3\nn\n\n", timeout=60)
            err = re.sub(rb"Got connection from .*\n", b"", err)  # xtrace's own lines
            self.assertEqual((proc.returncode, err), (0, b""))
            with open(trace, encoding="utf-8", errors="replace") as f:
                requests = f.read()
        created = set(re.findall(r"CreateWindow depth=\S+ window=(0x[0-9a-f]+)", requests))
        sent_to = set(re.findall(r"SendEvent propagate=\S+ destination=(0x[0-9a-f]+)", requests))
        self.assertEqual(len(created), 2, "the Look window and one board window")
        self.assertEqual(created & sent_to, set())


def yellow(shot, columns):
    """The points of the players' names (yellow, under the board) in these columns."""
    return [(x, y) for x in columns for y in range(385, 440)
            if shot.getpixel((x, y)) == BGI["YELLOW"]]


class BoardWindowBesideTheConsole(unittest.TestCase):
    """Under a window manager (openbox) the board window shows without taking the keyboard from
    the console the moves are typed in; the "Look" window, which waits for a key in it, takes
    it. A window of the test's own stands in for the console's terminal."""

    def test_the_look_window_takes_the_focus_and_the_board_window_leaves_it(self):
        with XSession(program=PROGRAM, window_manager=True) as x, \
                tempfile.TemporaryDirectory() as workdir:
            open(os.path.join(workdir, "b.txt"), "wb").close()
            terminal = x.start_other_window("console")
            try:
                console = x.wait_window("console", terminal)
                x.activate(console)
                proc = x.start(PROGRAM.argv(), cwd=workdir, stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    look = x.wait_window("Look", proc)
                    self.assertEqual(wait_active(x, look), look)
                    x.key(look, "a")
                    x.activate(console)  # the user goes back to the console
                    proc.stdin.write(b"\nAnn\nBob\n")
                    proc.stdin.flush()
                    x.wait_window("Windows BGI", proc)
                    time.sleep(1)  # for a window manager that is slow to pass the focus
                    self.assertEqual(x.active_window(), console)
                finally:
                    proc.kill()
                    proc.wait()
                    proc.stdin.close()
            finally:
                terminal.kill()
                terminal.wait()


def wait_active(x, window, timeout=5):
    """The active window once it is `window`, or whichever it is after the timeout."""
    deadline = time.monotonic() + timeout
    while x.active_window() != window and time.monotonic() < deadline:
        time.sleep(0.05)
    return x.active_window()


def free_display():
    """A display name that no server on this machine uses, for xtrace's fake display."""
    while True:
        number = random.randrange(200, 900)
        if not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return f":{number}"


if __name__ == "__main__":
    unittest.main()
