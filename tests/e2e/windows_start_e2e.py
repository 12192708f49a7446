"""The Windows programs started as Windows starts them, under Wine and Xvfb: without a console
(as Explorer starts a window program, or a launcher with DETACHED_PROCESS a console program)
and from a console's prompt. launch_probe.exe starts them, reads their consoles, types into
them and reads their message boxes. Needs PHONEBOOK_BIN, TICTACTOE_BIN and LAUNCH_PROBE_BIN."""

import os
import subprocess
import tempfile
import unittest

from kit_palette import BGI
from phonebook_menu import FIRST_BUTTON, LAST_BUTTON_FACE, MENU, NAME_BOX
from program import Program
from xsession import XSession

PHONEBOOK = Program(os.environ["PHONEBOOK_BIN"])
TICTACTOE = Program(os.environ["TICTACTOE_BIN"])
PROBE = Program(os.environ["LAUNCH_PROBE_BIN"])


def windows_path(path):
    """The path as a Windows program names it: Wine shows the Linux root as drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class StartedTheWindowsWay(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.TemporaryDirectory()
        self.x = XSession(program=PROBE).__enter__()
        self.starter = None

    def tearDown(self):
        if self.starter is not None and self.starter.poll() is None:
            self.starter.kill()
        self.x.__exit__(None, None, None)   # ends every program of the session's Wine
        if self.starter is not None:
            self.starter.communicate()
        self.workdir.cleanup()

    def probe(self, *args, timeout=120):
        """Runs launch_probe.exe to its end; its standard output."""
        run = subprocess.run(PROBE.argv(*args), cwd=self.workdir.name, env=self.x.env,
                             stdin=subprocess.DEVNULL, capture_output=True, text=True,
                             timeout=timeout)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout

    def start_detached(self, program):
        """Starts the program with no console and no standard handles; its Windows process id."""
        self.starter = self.x.start(PROBE.argv("start-detached", windows_path(program.binary)),
                                    cwd=self.workdir.name, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        first = self.starter.stdout.readline()
        self.assertTrue(first.startswith("pid "), first)
        return first.split()[1]

    def starter_status(self):
        out, err = self.starter.communicate(timeout=60)
        self.assertEqual(self.starter.returncode, 0, err)
        return out.strip()


class WithoutAConsole(StartedTheWindowsWay):
    def test_the_game_gets_a_console_of_its_own_to_be_played_in(self):
        record = os.path.join(self.workdir.name, "b.txt")
        open(record, "wb").close()
        pid = self.start_detached(TICTACTOE)
        self.x.key(self.x.wait_window("Look", self.starter), "a")
        # The keys of each step go in once the game asks for them: it drops keys typed ahead.
        # The names come as the console's UTF-16 keys, whatever its code page.
        self.probe("console", pid,
                   "wait", "Press any key to continue", "type", "",
                   "wait", "Enter The Name Of Player 1", "type", "Jürgen",
                   "wait", "Enter The Name Of Player 2", "type", "Łukasz",
                   "wait", "It is  Jürgen's turn.", "type", "1 4 2 5 3",
                   "wait", "(y or n)", "type", "n",
                   "wait", "Press Enter to Exit", "type", "")
        self.assertEqual(self.starter_status(), "status 0")
        with open(record, "rb") as f:
            self.assertEqual(f.read(),
                             TICTACTOE.text("\0\0Jürgen 10\n\0Łukasz 0\n\0".encode()))

    def test_a_fatal_save_of_the_phone_book_shows_its_message_in_a_box(self):
        book = os.path.join(self.workdir.name, "Phone book.txt")
        kept = PHONEBOOK.text(b"`Dentist/Work(123)\n}")
        with open(book, "wb") as f:
            f.write(kept)
        os.chmod(book, 0o444)   # read-only for Windows, root or not
        pid = self.start_detached(PHONEBOOK)
        window = self.x.wait_window("PHONE BOOK", self.starter)
        self.x.wait_pixel(window, LAST_BUTTON_FACE, BGI["LIGHTGRAY"])
        self.x.click(window, 150, MENU["NEW CONTACT"])
        self.x.wait_pixel(window, NAME_BOX, BGI["WHITE"])
        for field in ("Ann", "Home", "1"):
            self.x.type(window, field)
            self.x.key(window, "Return")
        self.x.click(window, *FIRST_BUTTON)
        self.assertEqual(self.probe("message-box", pid),
                         "title: phonebook\ntext: ERROR OPENING FILE !\n")
        self.assertEqual(self.starter_status(), "status 1")
        with open(book, "rb") as f:
            self.assertEqual(f.read(), kept)


class FromAPrompt(StartedTheWindowsWay):
    def test_what_both_programs_write_shows_in_the_console(self):
        cases = [
            (PHONEBOOK, ["/?"], 0, "Usage: phonebook [OPTION]..."),
            (PHONEBOOK, ["--bogus"], 2,
             "phonebook: unknown option '--bogus'; try 'phonebook --help'"),
            (TICTACTOE, ["/?"], 0, "Usage: tictactoe [OPTION]..."),
            (TICTACTOE, ["--version"], 0, "tictactoe "),
        ]
        for program, args, status, shown in cases:
            with self.subTest(program=program.binary, args=args):
                out = self.probe("start-in-console", windows_path(program.binary), *args)
                self.assertIn(shown, out)
                self.assertTrue(out.endswith(f"status {status}\n"), out)


if __name__ == "__main__":
    unittest.main()
