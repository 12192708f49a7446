"""The program an end-to-end test runs: a Linux binary as it is, or a Windows .exe under Wine
in a private prefix, made once per test run (wineboot takes seconds) and removed at its end.
Its text files end their lines as the platform's text files do."""

import atexit
import os
import shutil
import subprocess
import tempfile


class Program:
    def __init__(self, binary):
        self.binary = binary
        self.windows = binary.lower().endswith(".exe")
        self.line_end = b"\r\n" if self.windows else b"\n"

    def argv(self, *args):
        return (["wine", self.binary] if self.windows else [self.binary]) + list(args)

    def text(self, lines):
        """The bytes of a text file of the platform whose lines `lines` gives with "\\n"."""
        return lines.replace(b"\n", self.line_end)

    def environment(self):
        """What the program's environment needs beyond the display."""
        return wine_environment() if self.windows else {}

    def end_session(self, env):
        """Ends what stays behind the program on its display: Wine's server and its desktop."""
        if self.windows:
            subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
            subprocess.run(["wineserver", "-w"], env=env, capture_output=True)


_prefix = None


def wine_environment():
    global _prefix
    new = _prefix is None
    if new:
        _prefix = tempfile.mkdtemp(prefix="wine-prefix-")
        # A home of its own: Wine links the prefix's Documents and Desktop to the home.
        os.mkdir(os.path.join(_prefix, "home"))
    env = {"WINEDEBUG": "-all",
           # No prompts to install Wine's .NET and HTML engines into the prefix, and no menu
           # entries on the desktop of whoever runs the tests.
           "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe=",
           "WINEPREFIX": _prefix,
           "HOME": os.path.join(_prefix, "home")}
    if new:
        atexit.register(remove_prefix, dict(os.environ, **env))
        subprocess.run(["wineboot", "-i"], env=dict(os.environ, **env),
                       check=True, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=dict(os.environ, **env),
                       check=True, capture_output=True)
    return env


def remove_prefix(env):
    subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
    shutil.rmtree(env["WINEPREFIX"], ignore_errors=True)
