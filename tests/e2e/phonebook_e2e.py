"""The real phonebook binary under Xvfb, driven by xdotool: the menu, adding, counting,
searching, deleting one and deleting all, checked on the contact file's bytes and on
screenshots. Needs PHONEBOOK_BIN (phonebook.exe runs under Wine); SCREENSHOT_DIR, when set,
receives the README's pictures (SCREENSHOT_PREFIX before their names)."""

import os
import stat
import subprocess
import tempfile
import time
import unittest

from PIL import Image

from kit_palette import BGI
from phonebook_menu import (FIRST_BUTTON, HELP_PAGE, LAST_BUTTON_FACE, MAIN_MENU, MENU, NAME_BOX,
                            check_menu)
from program import Program
from xsession import XSession

PROGRAM = Program(os.environ["PHONEBOOK_BIN"])
SHOTS = os.environ.get("SCREENSHOT_DIR")
SHOT_PREFIX = os.environ.get("SCREENSHOT_PREFIX", "")
YES = (360, 330)
ICONS = os.path.join(os.path.dirname(__file__), "..", "..", "data", "phonebook", "icons")


class PhoneBookSession(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.TemporaryDirectory()
        self.book = os.path.join(self.workdir.name, "Phone book.txt")
        self.x = XSession(program=PROGRAM).__enter__()
        self.proc = self.x.start(PROGRAM.argv(), cwd=self.workdir.name)
        self.win = self.x.wait_window("PHONE BOOK", self.proc)
        self.wait_menu()

    def tearDown(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.x.__exit__(None, None, None)
        self.workdir.cleanup()

    def wait_menu(self):
        """Waits until the complete menu shows (the face of its last button)."""
        shot = self.x.wait_pixel(self.win, LAST_BUTTON_FACE, BGI["LIGHTGRAY"])
        self.assertEqual(shot.getpixel(LAST_BUTTON_FACE), BGI["LIGHTGRAY"], "menu did not come back")
        return shot

    def menu(self, label):
        self.x.click(self.win, 150, MENU[label])

    def save_shot(self, shot, name):
        if SHOTS:
            shot.save(os.path.join(SHOTS, SHOT_PREFIX + name))

    def fill_form(self, *fields):
        for text in fields:
            self.x.type(self.win, text)
            self.x.key(self.win, "Return")

    def search(self, name, kind):
        """Searches for a contact; the screenshot once its page shows a name, or the last one."""
        self.menu("SEARCH")
        self.x.wait_pixel(self.win, NAME_BOX, BGI["WHITE"])
        self.fill_form(name, kind)
        self.x.click(self.win, *FIRST_BUTTON)
        return self.x.wait_until(self.win, name_drawn)

    def wait_file(self, lines, timeout=10):
        """Waits until the contact file holds `lines` (written with "\n") as the platform's text."""
        expected = PROGRAM.text(lines)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.path.exists(self.book):
                with open(self.book, "rb") as f:
                    if f.read() == expected:
                        return
            time.sleep(0.05)
        with open(self.book, "rb") as f:
            self.assertEqual(f.read(), expected)

    def test_menu_window_and_close_box(self):
        self.assertEqual(self.x.window_geometry(self.win), (0, 0, 1000, 700))
        shot = self.x.screenshot(self.win)
        self.save_shot(shot, "phonebook_menu.png")
        check_menu(self, shot)

        # The pressed look of "HELP ?" shows dark grey for the first pause of its feedback.
        self.menu("HELP ?")
        seen = [self.x.screenshot(self.win).getpixel((270, 545)) for _ in range(8)]
        self.assertIn(BGI["DARKGRAY"], seen)
        page = self.x.wait_until(self.win, lambda shot: all(
            shot.getpixel(p) == c for p, c in HELP_PAGE.items()))
        self.assertEqual({p: page.getpixel(p) for p in HELP_PAGE}, HELP_PAGE)
        self.x.click(self.win, *MAIN_MENU)
        self.wait_menu()

        self.x.close(self.win)
        self.assertEqual(self.proc.wait(timeout=10), 0)

    @unittest.skipUnless(PROGRAM.windows, "on Linux the desktop entry gives the icon")
    def test_title_bar_and_task_bar_show_the_programs_icon(self):
        """The icon of the .exe, at the sizes Windows asks of a window's big and small icon."""
        def seen(pixels):   # a transparent pixel's colour is never seen
            return [p if p[3] else (0, 0, 0, 0) for p in pixels]

        icons = self.x.window_icons(self.win)
        for size in (16, 32):
            with Image.open(os.path.join(ICONS, f"{size}.png")) as picture:
                expected = seen(picture.convert("RGBA").getdata())
            self.assertTrue(seen(icons.get(size, [])) == expected, f"the {size}-pixel icon")

    def test_add_count_search_delete(self):
        self.menu("SEARCH")
        flashing = self.x.wait_pixel(self.win, (500, 650), BGI["RED"], timeout=3)
        self.assertEqual(flashing.getpixel((500, 650)), BGI["RED"])    # "NO RECORD" flashes
        self.wait_menu()
        self.assertFalse(os.path.exists(self.book))

        self.menu("NEW CONTACT")
        self.x.wait_pixel(self.win, NAME_BOX, BGI["WHITE"])            # the name box is active
        self.x.type(self.win, "Dentist")
        typed = self.x.wait_until(self.win, lambda shot: any(
            shot.getpixel((x, 218)) == BGI["BLACK"] for x in range(240, 290)))   # the last letters
        self.save_shot(typed, "phonebook_form.png")
        self.x.key(self.win, "Return")
        self.fill_form("Work", "123")
        self.x.click(self.win, *FIRST_BUTTON)
        self.wait_file(b"`Dentist/Work(123)\n}")
        self.wait_menu()

        # A delimiter in a field: "ERRORs" flashes and the file keeps its one contact.
        self.menu("NEW CONTACT")
        self.x.wait_pixel(self.win, NAME_BOX, BGI["WHITE"])
        self.fill_form("Ann/Lee", "Home", "5")
        self.x.click(self.win, *FIRST_BUTTON)
        flashing = self.x.wait_pixel(self.win, (500, 650), BGI["RED"], timeout=3)
        self.assertEqual(flashing.getpixel((500, 650)), BGI["RED"])
        self.wait_menu()
        self.wait_file(b"`Dentist/Work(123)\n}")

        self.menu("NEW CONTACT")
        self.x.wait_pixel(self.win, NAME_BOX, BGI["WHITE"])
        self.fill_form("Taxi Stand-2", "Home", "987")
        self.x.click(self.win, *FIRST_BUTTON)
        self.wait_file(b"`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n}")
        self.wait_menu()

        self.menu("No of CONTACTS")
        def count_drawn(shot):
            return any(shot.getpixel((x, y)) == BGI["WHITE"]
                       for x in range(350, 363) for y in range(301, 320))
        page = self.x.wait_until(self.win, count_drawn)
        self.assertTrue(count_drawn(page), "count not drawn")
        self.assertEqual(page.getpixel((50, 650)), BGI["RED"])
        self.x.click(self.win, *MAIN_MENU)
        self.wait_menu()

        found = self.search("dentist", "WORK")
        self.assertTrue(name_drawn(found), "name not drawn")
        self.assertEqual(found.getpixel((410, 575)), BGI["LIGHTGRAY"])  # MAIN MENU button
        self.save_shot(found, "phonebook_found.png")
        self.x.click(self.win, *MAIN_MENU)
        self.wait_menu()

        self.menu("DELETE-2")
        self.x.wait_pixel(self.win, NAME_BOX, BGI["WHITE"])
        self.fill_form("Dentist", "Work")
        self.x.click(self.win, *FIRST_BUTTON)
        self.wait_file(b"\n`Taxi Stand-2/Home(987)\n\n}")
        self.wait_menu()

        self.menu("DELETE-1")
        self.x.wait_pixel(self.win, (300, 250), BGI["RED"])            # the confirmation box
        self.x.click(self.win, *YES)
        self.wait_file(b".\n}")
        self.wait_menu()

        self.x.close(self.win)
        self.assertEqual(self.proc.wait(timeout=10), 0)

    def test_names_in_every_latin_alphabet(self):
        """Names typed with German and French keyboards, and with letters that neither has
        (on spare keys): the file holds them in UTF-8, and a search in capitals finds them."""
        contacts = [("de", "José Müller", "Büro", "1"), ("fr", "Françoise", "Maison", "2"),
                    ("de", "Zoë", "Home", "3"), ("fr", "Łukasz", "Home", "4")]
        # Wine takes no letter from a key bound so; there xdotool binds a key of its own for
        # each such letter, which a program of the X server itself may miss under load.
        spare = ("eacute", "ediaeresis", "lstroke")
        for layout, *fields in contacts:
            self.x.keyboard(layout, *spare)
            self.menu("NEW CONTACT")
            self.x.wait_pixel(self.win, NAME_BOX, BGI["WHITE"])
            self.fill_form(*fields)
            self.x.click(self.win, *FIRST_BUTTON)
            self.wait_menu()
        self.x.keyboard("us", *spare)
        self.wait_file("".join(f"`{n}/{t}({d})\n" for _, n, t, d in contacts).encode() + b"}")

        found = self.search("ZOË", "HOME")
        self.assertTrue(name_drawn(found), "Zoë not found")
        self.save_shot(found, "phonebook_found_latin.png")
        self.x.click(self.win, *MAIN_MENU)
        self.wait_menu()

    def test_a_pipe_called_phone_book_is_not_waited_on(self):
        """A named pipe in place of the contact file counts no contacts and is never replaced."""
        os.mkfifo(self.book)
        self.menu("No of CONTACTS")
        page = self.x.wait_pixel(self.win, (50, 650), BGI["RED"])     # the count page, not a hang
        self.assertEqual(page.getpixel((50, 650)), BGI["RED"])
        self.x.click(self.win, *MAIN_MENU)
        self.wait_menu()
        self.menu("NEW CONTACT")
        self.x.wait_pixel(self.win, NAME_BOX, BGI["WHITE"])
        self.fill_form("Ann", "Home", "1")
        self.x.click(self.win, *FIRST_BUTTON)
        flashing = self.x.wait_pixel(self.win, (500, 650), BGI["RED"], timeout=3)
        self.assertEqual(flashing.getpixel((500, 650)), BGI["RED"])      # "ERRORs"
        self.wait_menu()
        self.assertTrue(stat.S_ISFIFO(os.stat(self.book).st_mode))
        self.x.close(self.win)
        self.assertEqual(self.proc.wait(timeout=10), 0)

    def test_two_phone_books_on_one_folder(self):
        """DELETE-2 in one window keeps the contact that the other window added while its form
        waited: the delete works on the file as it is when the user confirms."""
        self.x.close(self.win)
        self.assertEqual(self.proc.wait(timeout=10), 0)
        with open(self.book, "wb") as f:
            f.write(PROGRAM.text(b"`Ann/Home(1)\n`Bob/Work(2)\n}"))
        first_proc = self.proc = self.x.start(PROGRAM.argv(), cwd=self.workdir.name)
        first = self.win = self.x.wait_window("PHONE BOOK", first_proc)
        self.wait_menu()
        second_proc = self.x.start(PROGRAM.argv(), cwd=self.workdir.name)
        try:
            second = self.x.wait_window("PHONE BOOK", second_proc, other_than=[first])
            # Both windows open at the same place: the one worked in is raised first.
            self.x.raise_window(first)
            self.menu("DELETE-2")
            self.x.wait_pixel(first, NAME_BOX, BGI["WHITE"])
            self.fill_form("Ann", "Home")

            self.x.raise_window(second)
            self.win = second
            self.wait_menu()
            self.menu("NEW CONTACT")
            self.x.wait_pixel(second, NAME_BOX, BGI["WHITE"])
            self.fill_form("Carol", "Home", "3")
            self.x.click(second, *FIRST_BUTTON)
            self.wait_file(b"`Ann/Home(1)\n`Bob/Work(2)\n`Carol/Home(3)\n}")
            self.wait_menu()

            self.x.raise_window(first)
            self.win = first
            self.x.wait_pixel(first, NAME_BOX, BGI["WHITE"])   # the delete form is back on top
            self.x.click(first, *FIRST_BUTTON)
            self.wait_file(b"\n`Bob/Work(2)\n`Carol/Home(3)\n\n}")
            self.wait_menu()
        finally:
            if second_proc.poll() is None:
                second_proc.kill()
                second_proc.wait()


class ClickOnAnInactiveWindow(unittest.TestCase):
    """Under a window manager (openbox), the click that brings the phone book back to the front
    also presses the button under it, as on Windows."""

    def test_the_click_that_activates_the_window_presses_its_button(self):
        with XSession(program=PROGRAM, window_manager=True) as x, \
                tempfile.TemporaryDirectory() as workdir:
            proc = x.start(PROGRAM.argv(), cwd=workdir)
            other = x.start_other_window("another program")
            try:
                win = x.wait_window("PHONE BOOK", proc)
                x.wait_pixel(win, LAST_BUTTON_FACE, BGI["LIGHTGRAY"])
                x.activate(x.wait_window("another program", other))
                self.assertNotEqual(x.active_window(), win)
                x.click(win, 150, MENU["HELP ?"])
                page = x.wait_until(win, lambda shot: all(
                    shot.getpixel(p) == c for p, c in HELP_PAGE.items()), timeout=5)
                self.assertEqual({p: page.getpixel(p) for p in HELP_PAGE}, HELP_PAGE)
            finally:
                for process in (proc, other):
                    process.kill()
                    process.wait()


def desktop_dpi(action, *value):
    """Adds or deletes the Windows desktop's LogPixels in the Wine prefix."""
    env = dict(os.environ, **PROGRAM.environment())
    subprocess.run(["wine", "reg", action, r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                    *value, "/f"], env=env, check=True, capture_output=True)
    PROGRAM.end_session(env)


def name_drawn(shot):
    """Whether a found contact's page shows its name."""
    return any(shot.getpixel((x, y)) == BGI["LIGHTGRAY"]
               for x in range(150, 240) for y in range(210, 230))


class WindowFitsTheScreen(unittest.TestCase):
    """A desktop at 200 % (GDK_SCALE 2 on Linux, LogPixels 192 on Windows): the window doubles
    where the screen has room for it and stays at 1000 x 700 where it has not; a scale the user
    gives stays as given, and --scale 0 is the automatic choice."""

    CASES = [  # screen, options, the window's size
        ((1280, 1024), [], (1000, 700)),
        ((2560, 1600), [], (2000, 1400)),
        ((2560, 1600), ["--scale", "0"], (2000, 1400)),
        ((1280, 1024), ["--scale", "2"], (2000, 1400)),
    ]

    def test_automatic_scale_fits_the_work_area(self):
        if PROGRAM.windows:
            desktop_dpi("add", "/t", "REG_DWORD", "/d", "192")
            self.addCleanup(desktop_dpi, "delete")
        for screen, options, size in self.CASES:
            with self.subTest(screen=screen, options=options), \
                    XSession(*screen, program=PROGRAM) as x, \
                    tempfile.TemporaryDirectory() as workdir:
                env = dict(x.env, GDK_SCALE="2")
                proc = subprocess.Popen(PROGRAM.argv(*options), cwd=workdir, env=env)
                try:
                    win = x.wait_window("PHONE BOOK", proc)
                    self.assertEqual(x.window_geometry(win)[2:], size)
                finally:
                    proc.kill()
                    proc.wait()


if __name__ == "__main__":
    unittest.main()
