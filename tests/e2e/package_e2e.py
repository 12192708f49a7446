"""The Debian package unpacked into a scratch root (dpkg-deb -x): its programs answer their
options, its desktop entries start and show what it installs, and the phone book started from
there shows its menu under Xvfb. Needs PACKAGE_DIR, holding the one package that
scripts/build_package.sh built, and PACKAGE_VERSION."""

import configparser
import glob
import os
import re
import subprocess
import tempfile
import unittest

from PIL import Image

from kit_palette import BGI
from phonebook_menu import HELP_PAGE, LAST_BUTTON_FACE, MAIN_MENU, MENU, check_menu
from xsession import XSession

VERSION = os.environ["PACKAGE_VERSION"]
PROGRAMS = {"phonebook": ("usr/bin/phonebook", 1), "tictactoe": ("usr/games/tictactoe", 6)}
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ROOT = tempfile.TemporaryDirectory()


def setUpModule():
    packages = glob.glob(os.path.join(os.environ["PACKAGE_DIR"], "*.deb"))
    if len(packages) != 1:
        raise RuntimeError(f"expected one package in PACKAGE_DIR, found {packages}")
    subprocess.run(["dpkg-deb", "-x", packages[0], ROOT.name], check=True)


def tearDownModule():
    ROOT.cleanup()


def installed(path):
    return os.path.join(ROOT.name, path)


class InstalledFiles(unittest.TestCase):
    def test_options_of_both_programs(self):
        usage = r"Usage: {0} \[OPTION\]\.\.\.\n(.*\n)*  --scale N .*\n(.*\n)*"
        refusal = r"{0}: [^\n]*; try '{0} --help'\n"
        cases = [  # arguments, status, standard output, standard error (regular expressions)
            (["--help"], 0, usage, ""),
            (["--version"], 0, r"{0} " + re.escape(VERSION) + r"\n", ""),
            (["--scale", "5"], 2, "", refusal),
            (["--scale"], 2, "", refusal),
            (["--colour", "1e"], 2, "", refusal),
        ]
        # Without a display: an option that opened a window would end with status 1.
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        for program, (path, _) in PROGRAMS.items():
            for arguments, status, out, err in cases:
                with self.subTest(program=program, arguments=arguments):
                    run = subprocess.run([installed(path), *arguments], env=env, text=True,
                                         stdin=subprocess.DEVNULL, capture_output=True, timeout=20)
                    self.assertEqual(run.returncode, status, run.stderr)
                    self.assertRegex(run.stdout, "^" + out.format(program) + "$")
                    self.assertRegex(run.stderr, "^" + err.format(program) + "$")

    def test_desktop_entries_name_installed_programs_icons_and_pages(self):
        for program, (path, man_section) in PROGRAMS.items():
            with self.subTest(program=program):
                entry = configparser.ConfigParser(interpolation=None)
                entry.read(installed(f"usr/share/applications/{program}.desktop"))
                # Debian's PATH holds /usr/bin and /usr/games, so the bare name starts it.
                self.assertEqual(entry["Desktop Entry"]["Exec"], program)
                self.assertTrue(os.access(installed(path), os.X_OK), path)
                self.assertEqual(entry["Desktop Entry"]["Icon"], program)
                icons = installed("usr/share/icons/hicolor")
                self.assertTrue(os.path.isfile(f"{icons}/scalable/apps/{program}.svg"))
                for size in ICON_SIZES:
                    with Image.open(f"{icons}/{size}x{size}/apps/{program}.png") as icon:
                        self.assertEqual(icon.size, (size, size))
                page = f"usr/share/man/man{man_section}/{program}.{man_section}.gz"
                self.assertTrue(os.path.isfile(installed(page)), page)
                [metainfo] = glob.glob(installed(f"usr/share/metainfo/*.{program}.metainfo.xml"))
                with open(metainfo, encoding="utf-8") as f:
                    text = f.read()
                self.assertIn(f'<launchable type="desktop-id">{program}.desktop</launchable>', text)
                self.assertIn(f"<binary>{program}</binary>", text)


class InstalledPhoneBook(unittest.TestCase):
    """The phone book the package installs, started from the scratch root."""

    def start(self, screen, *options):
        """Starts the phone book on an X server of its own; ends both when the test ends."""
        x = XSession(*screen).__enter__()
        self.addCleanup(x.__exit__, None, None, None)
        workdir = tempfile.TemporaryDirectory()
        self.addCleanup(workdir.cleanup)
        proc = x.start([installed("usr/bin/phonebook"), *options], cwd=workdir.name)

        def stop():
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        self.addCleanup(stop)
        return x, proc, x.wait_window("PHONE BOOK", proc)

    def test_menu(self):
        x, proc, win = self.start((1280, 1024))
        self.assertEqual(x.window_geometry(win), (0, 0, 1000, 700))
        check_menu(self, x.wait_pixel(win, LAST_BUTTON_FACE, BGI["LIGHTGRAY"]))
        x.close(win)
        self.assertEqual(proc.wait(timeout=10), 0)

    def test_scale_two_doubles_the_window_and_where_its_buttons_take_clicks(self):
        def doubled(point):
            return point[0] * 2, point[1] * 2

        x, proc, win = self.start((2048, 1536), "--scale", "2")
        self.assertEqual(x.window_geometry(win), (0, 0, 2000, 1400))
        check_menu(self, x.wait_pixel(win, doubled(LAST_BUTTON_FACE), BGI["LIGHTGRAY"]), scale=2)

        x.click(win, *doubled((150, MENU["HELP ?"])))
        page = x.wait_until(win, lambda shot: all(
            shot.getpixel(doubled(p)) == c for p, c in HELP_PAGE.items()))
        self.assertEqual({p: page.getpixel(doubled(p)) for p in HELP_PAGE}, HELP_PAGE)
        x.click(win, *doubled(MAIN_MENU))
        check_menu(self, x.wait_pixel(win, doubled(LAST_BUTTON_FACE), BGI["LIGHTGRAY"]), scale=2)

        x.close(win)
        self.assertEqual(proc.wait(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
