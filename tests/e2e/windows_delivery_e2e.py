"""The Windows deliveries as a user gets them: the zip, one folder of stripped programs and
Windows text files; the installer under Wine, installed and removed silently, with the phone
book started from its Start menu shortcut. Needs WINDOWS_ZIP, WINDOWS_INSTALLER, PACKAGE_VERSION
and OBJDUMP (MinGW-w64's); SCREENSHOT_DIR, when set, receives the installed phone book's
picture (SCREENSHOT_PREFIX before its name)."""

import ntpath
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import zipfile

import pylnk

from kit_palette import BGI
from phonebook_menu import FIRST_BUTTON, LAST_BUTTON_FACE, MENU, NAME_BOX, check_menu
from program import Program
from xsession import XSession

VERSION = os.environ.get("PACKAGE_VERSION")
FOLDER = f"phonebook-tictactoe-{VERSION}-windows-x64"
PROGRAMS = ("phonebook.exe", "tictactoe.exe")
FILES = {*PROGRAMS, "README.txt", "LICENSE.txt"}
PRODUCT = "Phone Book and Tic-Tac-Toe"
SHORTCUTS = {"Phone Book.lnk": "phonebook.exe", "Tic-Tac-Toe.lnk": "tictactoe.exe"}
MARLETT = "/usr/share/wine/fonts/marlett.ttf"   # Debian's fonts-wine


class ZipLayout(unittest.TestCase):
    def test_one_folder_of_stripped_programs_and_windows_texts(self):
        with zipfile.ZipFile(os.environ["WINDOWS_ZIP"]) as archive, \
                tempfile.TemporaryDirectory() as unpacked:
            self.assertEqual(set(archive.namelist()),
                             {FOLDER + "/"} | {f"{FOLDER}/{name}" for name in FILES})
            for program in PROGRAMS:
                path = archive.extract(f"{FOLDER}/{program}", unpacked)
                headers = subprocess.run([os.environ["OBJDUMP"], "-f", path], check=True,
                                         capture_output=True, text=True).stdout
                self.assertIn("EXEC_P", headers)
                for flag in ("HAS_SYMS", "HAS_DEBUG"):
                    self.assertNotIn(flag, headers, f"{program} is not stripped")
            for text in ("README.txt", "LICENSE.txt"):
                data = archive.read(f"{FOLDER}/{text}")
                self.assertTrue(data.endswith(b"\r\n"), text)
                self.assertEqual(data.count(b"\n"), data.count(b"\r\n"), f"{text}: a bare LF")
                self.assertEqual(data.count(b"\r"), data.count(b"\r\n"), f"{text}: a bare CR")
            readme = archive.read(f"{FOLDER}/README.txt").decode("ascii")
            self.assertIn(VERSION, readme.splitlines()[0])


class InstalledPhoneBook(unittest.TestCase):
    """One road, as a user takes it: silent install, the phone book from its shortcut, a contact
    saved in Documents, silent removal through the uninstaller that "Apps and features" lists."""

    def setUp(self):
        self.x = XSession(program=Program("phonebook.exe")).__enter__()
        self.addCleanup(self.x.__exit__, None, None, None)
        # Wine then draws the windows' frames and title bars itself, as Windows does.
        self.wine("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Decorated", "/d", "N",
                  "/f")
        folders = self.wine("cmd", "/c", "echo %ProgramW6432%&echo %ProgramData%&"
                            "echo %APPDATA%&echo %USERPROFILE%&echo %windir%").splitlines()
        program_files, program_data, app_data, profile, windows = folders
        # Windows has the font of the title bar's buttons; Debian's Wine leaves it out of the
        # prefix.
        shutil.copy(MARLETT, self.unix(ntpath.join(windows, "Fonts")))
        self.install_dir = ntpath.join(program_files, PRODUCT)
        self.start_menus = [ntpath.join(root, r"Microsoft\Windows\Start Menu\Programs")
                            for root in (program_data, app_data)]
        self.documents = ntpath.join(profile, "Documents")

    def wine(self, *args):
        return subprocess.run(["wine", *args], env=self.x.env, check=True, capture_output=True,
                              text=True).stdout

    def unix(self, path):
        return self.wine("winepath", "-u", path).rstrip("\n")

    def left_behind(self):
        """Every path under Program Files and the Start menus."""
        roots = [ntpath.dirname(self.install_dir), *self.start_menus]
        return {os.path.join(top, name) for root in roots
                for top, dirs, files in os.walk(self.unix(root)) for name in dirs + files}

    def registered_uninstaller(self):
        """The uninstall command that "Apps and features" runs, or None."""
        for line in self.wine("uninstaller", "--list").splitlines():
            key, _, name = line.partition("|||")
            if name == PRODUCT:
                found = self.wine("reg", "query", "HKLM\\Software\\Microsoft\\Windows\\"
                                  "CurrentVersion\\Uninstall\\" + key, "/v", "UninstallString")
                return found.split("REG_EXPAND_SZ")[1].split()
        return None

    def test_install_start_from_the_menu_and_uninstall(self):
        before = self.left_behind()
        self.wine("msiexec", "/i", self.wine("winepath", "-w", os.environ["WINDOWS_INSTALLER"])
                  .rstrip("\n"), "/qn")
        self.assertEqual(set(os.listdir(self.unix(self.install_dir))), FILES)

        shortcuts = {}
        for menu in self.start_menus:   # Wine puts them in the user's menu, Windows in all users'
            for name in set(SHORTCUTS) & set(os.listdir(self.unix(menu))):
                shortcuts[name] = ntpath.join(menu, name)
        self.assertEqual(set(shortcuts), set(SHORTCUTS))
        for name, program in SHORTCUTS.items():
            link = pylnk.file()
            link.open(self.unix(shortcuts[name]))
            self.assertEqual(link.local_path.lower(),
                             ntpath.join(self.install_dir, program).lower())
            self.assertEqual(link.working_directory.rstrip("\\").lower(), self.documents.lower())
            link.close()

        with tempfile.TemporaryDirectory() as elsewhere:
            self.start_and_save_a_contact(shortcuts["Phone Book.lnk"], elsewhere)
            self.assertEqual(os.listdir(elsewhere), [])

        uninstall = self.registered_uninstaller()
        self.assertIsNotNone(uninstall, f"{PRODUCT} not listed in Apps and features")
        self.wine(*uninstall, "/qn")
        self.assertIsNone(self.registered_uninstaller())
        self.assertEqual(self.left_behind(), before)
        # The user's contacts are theirs: they stay.
        self.assertTrue(os.path.exists(os.path.join(self.unix(self.documents), "Phone book.txt")))

    def start_and_save_a_contact(self, shortcut, cwd):
        """Opens the shortcut as the Start menu does, from a folder that is not Documents."""
        # start returns once the program runs; the program keeps the outputs it is given.
        subprocess.run(["wine", "start", shortcut], env=self.x.env, cwd=cwd, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        win = self.x.wait_window("PHONE BOOK")
        # The window's inside is at the screen's corner, its title bar above it: moved down to
        # show all of it.
        self.x.run("xdotool", "windowmove", "--sync", str(win), "0", "0")
        _, _, width, height = self.x.window_geometry(win)
        border = (width - 1000) // 2
        inside = (border, height - 700 - border)

        def at(point):
            return point[0] + inside[0], point[1] + inside[1]

        shot = self.x.wait_pixel(win, at(LAST_BUTTON_FACE), BGI["LIGHTGRAY"])
        check_menu(self, shot.crop((*inside, *at((1000, 700)))))
        title_bar = {shot.getpixel((x, y)) for x in range(border, width - border)
                     for y in range(border, inside[1])}
        self.assertGreater(len(title_bar), 1, "no title bar drawn")
        if os.environ.get("SCREENSHOT_DIR"):
            shot.save(os.path.join(os.environ["SCREENSHOT_DIR"],
                                   os.environ.get("SCREENSHOT_PREFIX", "")
                                   + "phonebook_installed.png"))

        self.x.click(win, *at((150, MENU["NEW CONTACT"])))
        self.x.wait_pixel(win, at(NAME_BOX), BGI["WHITE"])
        for text in ("Dentist", "Work", "123"):
            self.x.type(win, text)
            self.x.key(win, "Return")
        self.x.click(win, *at(FIRST_BUTTON))
        book = os.path.join(self.unix(self.documents), "Phone book.txt")
        deadline = time.monotonic() + 10
        while not os.path.exists(book) and time.monotonic() < deadline:
            time.sleep(0.05)
        with open(book, "rb") as f:
            self.assertEqual(f.read(), b"`Dentist/Work(123)\r\n}")
        self.x.wait_pixel(win, at(LAST_BUTTON_FACE), BGI["LIGHTGRAY"])
        # A program still running would keep its files from the uninstaller.
        self.assertTrue(self.running("phonebook.exe"))
        self.x.close(win)
        deadline = time.monotonic() + 10
        while self.running("phonebook.exe") and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertFalse(self.running("phonebook.exe"))

    def running(self, program):
        """Whether a process of this Wine prefix runs `program`."""
        prefix = f"WINEPREFIX={self.x.env['WINEPREFIX']}".encode()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    command = f.read().split(b"\0")[0]
                with open(f"/proc/{pid}/environ", "rb") as f:
                    environment = f.read().split(b"\0")
            except OSError:    # ended meanwhile
                continue
            if command.lower().endswith(program.encode()) and prefix in environment:
                return True
        return False


if __name__ == "__main__":
    unittest.main()
