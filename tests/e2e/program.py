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
    env = {"WINEDEBUG": "-all",
           # No prompts to install Wine's .NET and HTML engines into the prefix.
           "WINEDLLOVERRIDES": "mscoree,mshtml="}
    if _prefix is None:
        _prefix = tempfile.mkdtemp(prefix="wine-prefix-")
        atexit.register(remove_prefix, dict(os.environ, **env, WINEPREFIX=_prefix))
        subprocess.run(["wineboot", "-i"], env=dict(os.environ, **env, WINEPREFIX=_prefix),
                       check=True, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=dict(os.environ, **env, WINEPREFIX=_prefix),
                       check=True, capture_output=True)
    return dict(env, WINEPREFIX=_prefix)


def remove_prefix(env):
    subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
    shutil.rmtree(env["WINEPREFIX"], ignore_errors=True)
