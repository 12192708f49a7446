"""The phone book and the game on Wayland alone: sway, headless and without XWayland, the
programs started with SDL_VIDEODRIVER=wayland. They must do there what they do on X11: show
their window, draw it, take clicks and keys, close on request and wait without spinning.
The harness is checked first against sdl_probe, a plain SDL client that Wayland serves, so a
failure below it is the program's. Needs PHONEBOOK_BIN, TICTACTOE_BIN and SDL_PROBE_BIN."""

import os
import re
import subprocess
import time
import unittest

from idling import assert_idles
from kit_palette import BGI
from phonebook_menu import (FIRST_BUTTON, HELP_PAGE, LAST_BUTTON_FACE, MAIN_MENU, MENU, NAME_BOX,
                            check_menu)
from waysession import WaylandSession

PHONEBOOK = os.path.abspath(os.environ["PHONEBOOK_BIN"])
TICTACTOE = os.path.abspath(os.environ["TICTACTOE_BIN"])
PROBE = os.path.abspath(os.environ["SDL_PROBE_BIN"])


def wait_text(path, text, process, timeout=10):
    """Waits until the file at `path` holds `text` (bytes); returns all it holds."""
    deadline = time.monotonic() + timeout
    while True:
        held = b""
        if os.path.exists(path):
            with open(path, "rb") as f:
                held = f.read()
        if text in held:
            return held
        if time.monotonic() > deadline or process.poll() is not None:
            raise AssertionError(f"no {text!r} in {held[-400:]!r}")
        time.sleep(0.05)


class PlainClientOnWayland(unittest.TestCase):
    """The session itself: sdl_probe fills its window with one colour through a renderer and
    writes each click and key it receives on standard output."""

    COLOUR = (51, 102, 153)

    def test_window_picture_click_keys_idle_and_close(self):
        with WaylandSession() as way:
            out = way.scratch_file("probe.txt")
            with open(out, "wb") as f:
                probe = way.start([PROBE, "PROBE", "300", "200", "336699"], stdout=f)
            win = way.wait_window("PROBE", probe)
            self.assertEqual(way.window_geometry(win)[2:], (300, 200))
            corners = [(0, 0), (299, 0), (0, 199), (299, 199)]
            shot = way.wait_until(win, lambda s: all(s.getpixel(p) == self.COLOUR for p in corners))
            self.assertEqual([shot.getpixel(p) for p in corners], [self.COLOUR] * 4)

            way.click(win, 10, 20)
            wait_text(out, b"button 1 at 10 20\n", probe)
            way.click(win, 299, 199, button=3)
            wait_text(out, b"button 3 at 299 199\n", probe)
            way.type(win, "-a é")
            wait_text(out, b"text \xc3\xa9\n", probe)
            with open(out, encoding="utf-8") as f:
                typed = "".join(line[5:-1] for line in f if line.startswith("text "))
            self.assertEqual(typed, "-a é")
            way.key(win, "Return", "BackSpace")
            wait_text(out, b"key Return\nkey Backspace\n", probe)

            assert_idles(self, probe.pid, "a click")
            way.close(win)
            self.assertEqual(probe.wait(timeout=10), 0)

    def test_a_program_without_a_window_fails_the_wait_in_time_and_tells_how_busy_it_was(self):
        for name, loop, busy in [("sleeping", "exec sleep 30", False),
                                 ("spinning", "while :; do :; done", True)]:
            with self.subTest(name), WaylandSession() as way:
                program = way.start(["/bin/sh", "-c", loop])
                started = time.monotonic()
                with self.assertRaisesRegex(TimeoutError, "no window titled 'PROBE' after 2 s") as caught:
                    way.wait_window("PROBE", program, timeout=2)
                self.assertLess(time.monotonic() - started, 4)
                share = int(re.search(r"took (\d+) % of a core", str(caught.exception))[1])
                self.assertEqual(share > 5, busy, str(caught.exception))


class PhoneBookOnWayland(unittest.TestCase):
    def setUp(self):
        self.way = WaylandSession().__enter__()
        self.addCleanup(self.way.__exit__, None, None, None)
        self.book = os.path.join(self.way.scratch, "Phone book.txt")
        self.proc = self.way.start([PHONEBOOK])
        self.win = self.way.wait_window("PHONE BOOK", self.proc)

    def wait_menu(self):
        shot = self.way.wait_pixel(self.win, LAST_BUTTON_FACE, BGI["LIGHTGRAY"])
        self.assertEqual(shot.getpixel(LAST_BUTTON_FACE), BGI["LIGHTGRAY"], "no complete menu")
        return shot

    def menu(self, label):
        self.way.click(self.win, 150, MENU[label])

    def test_menu_idle_and_close_request(self):
        self.assertEqual(self.way.window_geometry(self.win)[2:], (1000, 700))
        check_menu(self, self.wait_menu())
        assert_idles(self, self.proc.pid, "a click on the menu")
        self.way.close(self.win)
        self.assertEqual(self.proc.wait(timeout=10), 0)

    def test_help_button_opens_its_page_and_main_menu_comes_back(self):
        self.wait_menu()
        self.menu("HELP ?")
        page = self.way.wait_until(self.win, lambda shot: all(
            shot.getpixel(p) == c for p, c in HELP_PAGE.items()))
        self.assertEqual({p: page.getpixel(p) for p in HELP_PAGE}, HELP_PAGE)
        self.way.click(self.win, *MAIN_MENU)
        check_menu(self, self.wait_menu())

    def test_typed_contact_shows_in_the_box_and_is_saved(self):
        self.wait_menu()
        self.menu("NEW CONTACT")
        self.way.wait_pixel(self.win, NAME_BOX, BGI["WHITE"])
        self.way.type(self.win, "Dentist")
        def last_letters(shot):
            return any(shot.getpixel((x, 218)) == BGI["BLACK"] for x in range(240, 290))
        self.assertTrue(last_letters(self.way.wait_until(self.win, last_letters)), "no letters")
        self.way.key(self.win, "Return")
        for field in ("Work", "123"):
            self.way.type(self.win, field + "\n")
        self.way.click(self.win, *FIRST_BUTTON)
        self.assertEqual(wait_text(self.book, b"}", self.proc), b"`Dentist/Work(123)\n}")
        self.wait_menu()


class TicTacToeOnWayland(unittest.TestCase):
    """The game's console on pipes, its "Look" window and its board window on Wayland."""

    BOARD = {(10, 10): BGI["LIGHTMAGENTA"], (300, 50): BGI["WHITE"],     # frame, board's edge
             (300, 155): BGI["DARKGRAY"], (220, 300): BGI["DARKGRAY"]}   # grid lines
    CROSS_IN_BOX_1 = [(135, 80), (175, 140)]

    def setUp(self):
        self.way = WaylandSession().__enter__()
        self.addCleanup(self.way.__exit__, None, None, None)
        self.way.scratch_file("b.txt")
        self.console = self.way.scratch_file("console.txt")
        with open(self.console, "wb") as out:
            self.proc = self.way.start([TICTACTOE], stdin=subprocess.PIPE, stdout=out,
                                       stderr=subprocess.DEVNULL)
        self.addCleanup(self.proc.stdin.close)

    def type_lines(self, *lines):
        self.proc.stdin.write("".join(line + "\n" for line in lines).encode())
        self.proc.stdin.flush()

    def look_window(self):
        """The "Look" window, once its line of text shows."""
        look = self.way.wait_window("Look", self.proc)
        shot = self.way.wait_until(look, lambda s: BGI["WHITE"] in self.look_text(s))
        self.assertTrue(BGI["WHITE"] in self.look_text(shot), "no text in the Look window")
        return look

    @staticmethod
    def look_text(shot):
        return [shot.getpixel((x, y)) for x in range(10, 400) for y in range(200, 208)]

    def board_window(self, look):
        """Passes the "Look" window with a key and names the players: the empty board."""
        self.way.key(look, "a")
        self.type_lines("", "Ann", "Bob")
        wait_text(self.console, b"It is  Ann's turn.\n", self.proc)
        board = self.way.wait_window("Windows BGI", self.proc)
        shot = self.way.wait_until(board, lambda s: all(
            s.getpixel(p) == c for p, c in self.BOARD.items()))
        self.assertEqual({p: shot.getpixel(p) for p in self.BOARD}, self.BOARD)
        return board, shot

    def test_board_and_a_typed_move_show(self):
        board, shot = self.board_window(self.look_window())
        self.assertEqual([shot.getpixel(p) for p in self.CROSS_IN_BOX_1], [BGI["BLACK"]] * 2)
        self.type_lines("1")
        shot = self.way.wait_until(board, lambda s: all(
            s.getpixel(p) == BGI["DARKGRAY"] for p in self.CROSS_IN_BOX_1))
        self.assertEqual([shot.getpixel(p) for p in self.CROSS_IN_BOX_1], [BGI["DARKGRAY"]] * 2)

    def test_waits_quietly_in_both_windows(self):
        look = self.look_window()
        assert_idles(self, self.proc.pid, "a key in the Look window")
        self.board_window(look)
        assert_idles(self, self.proc.pid, "a move, with the board shown")

if __name__ == "__main__":
    unittest.main()
