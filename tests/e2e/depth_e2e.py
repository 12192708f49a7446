"""The phone book on X screens of other depths than 24: Xvfb at 16 (5/6/5 bits a channel), 30
(10 bits a channel) and 8 (a colour map). At 16, 24 and 30 it draws its menu, in the bits the
screen keeps, and waits without spinning; at 8 it either does the same or ends at once with one
line on standard error and status 1. The screenshots at each depth are checked first against a
window drawn with python-xlib. Needs PHONEBOOK_BIN."""

import os
import subprocess
import tempfile
import unittest

from Xlib import X, display as xdisplay

from idling import assert_idles, busyness
from kit_palette import BGI
from phonebook_menu import LAST_BUTTON_FACE, TITLE_BAR, check_menu
from xsession import XSession, kept

PHONEBOOK = os.path.abspath(os.environ["PHONEBOOK_BIN"])
BITS = {8: (8, 8, 8), 16: (5, 6, 5), 24: (8, 8, 8), 30: (8, 8, 8)}


def menu_complete(bits):
    return lambda shot: kept(shot.getpixel(LAST_BUTTON_FACE), bits) == kept(BGI["LIGHTGRAY"], bits)


class ScreenPixelsAtEachDepth(unittest.TestCase):
    """A window with a colour map of its own, filled with the palette's colours in stripes:
    its screenshot shows each colour in the bits that the screen keeps."""

    COLOURS = list(BGI.values()) + [TITLE_BAR, (107, 103, 2), (0, 0, 120)]
    STRIPE = 20

    def test_palette_reads_back_at_each_depth(self):
        for depth, bits in BITS.items():
            with self.subTest(depth=depth), XSession(depth=depth) as x:
                self.assertEqual(x.bits, bits)
                conn = xdisplay.Display(x.display)
                try:
                    window = self.stripes(conn)
                    shot = x.screenshot(window)
                finally:
                    conn.close()
                middles = [(self.STRIPE * i + self.STRIPE // 2, 10) for i in range(len(self.COLOURS))]
                self.assertEqual([kept(shot.getpixel(p), bits) for p in middles],
                                 [kept(c, bits) for c in self.COLOURS])

    def stripes(self, conn):
        screen = conn.screen()
        visual = next(v for d in screen.allowed_depths for v in d.visuals
                      if v.visual_id == screen.root_visual)
        colormap = screen.root.create_colormap(screen.root_visual, X.AllocNone)
        window = screen.root.create_window(
            0, 0, self.STRIPE * len(self.COLOURS), 20, 0, screen.root_depth, X.InputOutput,
            X.CopyFromParent, background_pixel=screen.black_pixel, border_pixel=0,
            colormap=colormap)
        window.map()
        # The last colour first: the window's pixel values then differ from the screen's map.
        for i, colour in reversed(list(enumerate(self.COLOURS))):
            if visual.visual_class == X.TrueColor:
                pixel = true_colour_pixel(visual, colour)
            else:
                pixel = colormap.alloc_color(*(c * 257 for c in colour)).pixel
            window.fill_rectangle(window.create_gc(foreground=pixel), self.STRIPE * i, 0,
                                  self.STRIPE, 20)
        conn.sync()
        return window.id


def true_colour_pixel(visual, colour):
    """The pixel as a program that keeps each channel's top bits makes it (the server's own
    colour allocation rounds instead)."""
    pixel = 0
    for c, mask in zip(colour, (visual.red_mask, visual.green_mask, visual.blue_mask)):
        shift, width = (mask & -mask).bit_length() - 1, bin(mask).count("1")
        value = c << (width - 8) | c >> (16 - width) if width >= 8 else c >> (8 - width)
        pixel |= value << shift
    return pixel


class PhoneBookAtEachDepth(unittest.TestCase):
    def start(self, x, **kwargs):
        workdir = tempfile.TemporaryDirectory()
        self.addCleanup(workdir.cleanup)
        proc = x.start([PHONEBOOK], cwd=workdir.name, **kwargs)
        if proc.stderr is not None:
            self.addCleanup(proc.stderr.close)
        self.addCleanup(proc.wait)
        self.addCleanup(proc.kill)
        return proc

    def test_menu_and_idle_at_depths_16_24_and_30(self):
        for depth in (16, 24, 30):
            with XSession(depth=depth) as x:
                proc = self.start(x)
                with self.subTest(depth=depth, check="menu"):
                    win = x.wait_window("PHONE BOOK", proc, timeout=10)
                    check_menu(self, x.wait_until(win, menu_complete(x.bits)), bits=x.bits)
                with self.subTest(depth=depth, check="idle"):
                    assert_idles(self, proc.pid, "a click on the menu")
                proc.kill()
                proc.wait()

    def test_depth_8_draws_the_menu_or_ends_at_once_with_one_line(self):
        with XSession(depth=8) as x:
            proc = self.start(x, stderr=subprocess.PIPE)
            shot = None
            try:
                win = x.wait_window("PHONE BOOK", proc, timeout=10)
                shot = x.wait_until(win, menu_complete(x.bits))
            except (RuntimeError, subprocess.CalledProcessError):
                if proc.poll() is None:     # not ended: the window itself is missing
                    raise
            if proc.poll() is None:
                if shot is None or not menu_complete(x.bits)(shot):
                    switches, share = busyness(proc.pid, 3)
                    self.fail(f"neither a menu nor an end after 10 s; meanwhile the program "
                              f"switched {switches:.0f} times a second and took "
                              f"{100 * share:.0f} % of a core")
                check_menu(self, shot, bits=x.bits)
                assert_idles(self, proc.pid, "a click on the menu")
                return
            err = proc.stderr.read()
            self.assertEqual((proc.returncode, err.count(b"\n"), err.endswith(b"\n")), (1, 1, True),
                             f"standard error: {err!r}")


if __name__ == "__main__":
    unittest.main()
