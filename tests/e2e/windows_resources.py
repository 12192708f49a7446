"""What Windows shows of the two .exe files before they run, read with icoutils' wrestool and
MinGW's objdump: the icon is the pictures the Linux package installs, the version information
is the project's, the manifest asks for Windows 10 and 11, per-monitor DPI awareness, UTF-8 and
long paths, and the phone book alone is a window program (no console of its own). Needs
PHONEBOOK_BIN, TICTACTOE_BIN and PROJECT_VERSION."""

import glob
import os
import re
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
VERSION = os.environ["PROJECT_VERSION"]
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"   # Windows 11 has the same


class Program:
    def __init__(self, name, description, subsystem, extra_pictures=()):
        self.name = name
        self.exe = os.environ[f"{name.upper()}_BIN"]
        self.description = description
        self.subsystem = subsystem
        pictures = glob.glob(os.path.join(ROOT, "data", name, "icons", "*.png"))
        self.pictures = [os.path.join(ROOT, p) for p in extra_pictures] + pictures


PROGRAMS = [Program("phonebook", "Phone Book", "Windows GUI"),
            Program("tictactoe", "Tic-Tac-Toe", "Windows CUI", ["tictactoe/icon.png"])]


def resource(exe, kind):
    """The bytes of the first resource of that type (3 icon, 14 icon group, 16 version, 24
    manifest); an icon group comes as a whole .ico file."""
    raw = [] if kind == 14 else ["--raw"]
    return subprocess.run(["wrestool", "-x", *raw, f"--type={kind}", exe],
                          check=True, capture_output=True).stdout


def width(picture):
    with Image.open(picture) as image:
        return image.size[0]


def rgba(picture):
    """The pixels, with every fully transparent one alike whatever colour it keeps."""
    with Image.open(picture) as image:
        return [p if p[3] else (0, 0, 0, 0) for p in image.convert("RGBA").getdata()]


class WindowsResources(unittest.TestCase):
    def test_the_icon_holds_every_picture_of_the_linux_package(self):
        for program in PROGRAMS:
            with self.subTest(program=program.name), tempfile.TemporaryDirectory() as folder:
                icon = os.path.join(folder, "program.ico")
                with open(icon, "wb") as f:
                    f.write(resource(program.exe, 14))
                subprocess.run(["icotool", "-x", "-o", folder, icon], check=True)
                entries = {width(p): p for p in glob.glob(os.path.join(folder, "program_*.png"))}
                expected = {width(p): p for p in program.pictures}
                self.assertEqual(sorted(entries), sorted(expected))
                self.assertTrue({16, 32, 48, 256} <= set(entries))
                for size, picture in expected.items():
                    self.assertTrue(rgba(entries[size]) == rgba(picture), f"{size} pixels")

    def test_the_version_information_is_the_projects(self):
        major, minor, patch = (int(n) for n in VERSION.split("."))
        with open(os.path.join(ROOT, "packaging", "copyright")) as f:
            holder = re.search(r"^Copyright: (.+)$", f.read(), re.M).group(1)
        for program in PROGRAMS:
            with self.subTest(program=program.name):
                info = resource(program.exe, 16)
                fixed = info.index(struct.pack("<I", 0xFEEF04BD))   # VS_FIXEDFILEINFO
                file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", info,
                                                                              fixed + 8)
                self.assertEqual((file_ms, file_ls), (major << 16 | minor, patch << 16))
                self.assertEqual((product_ms, product_ls), (file_ms, file_ls))
                text = info.decode("utf-16-le", errors="replace")
                fields = {key: re.search(key + "\0+([^\0]+)\0", text).group(1)
                          for key in ("ProductName", "ProductVersion", "FileVersion",
                                      "FileDescription", "LegalCopyright", "OriginalFilename")}
                self.assertEqual(fields, {"ProductName": "phonebook-tictactoe",
                                          "ProductVersion": VERSION, "FileVersion": VERSION,
                                          "FileDescription": program.description,
                                          "LegalCopyright": "Copyright " + holder,
                                          "OriginalFilename": program.name + ".exe"})

    def test_the_manifest_asks_for_windows_10_per_monitor_dpi_utf8_and_long_paths(self):
        for program in PROGRAMS:
            with self.subTest(program=program.name):
                manifest = ElementTree.fromstring(resource(program.exe, 24))
                settings = {element.tag.split("}")[1]: element.text for element in manifest.iter()
                            if element.text and element.text.strip()}
                supported = [element.get("Id") for element in manifest.iter()
                             if element.tag.endswith("}supportedOS")]
                self.assertEqual(supported, [WINDOWS_10])
                self.assertEqual(settings["dpiAwareness"], "PerMonitorV2, PerMonitor")
                self.assertEqual(settings["dpiAware"], "true/pm")
                self.assertEqual(settings["activeCodePage"], "UTF-8")
                self.assertEqual(settings["longPathAware"], "true")

    def test_only_the_phone_book_is_a_window_program(self):
        for program in PROGRAMS:
            with self.subTest(program=program.name):
                headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", program.exe],
                                         check=True, capture_output=True, text=True).stdout
                subsystem = re.search(r"^Subsystem.*$", headers, re.M).group()
                self.assertIn(f"({program.subsystem})", subsystem)


if __name__ == "__main__":
    unittest.main()
