"""A private Wayland compositor for end-to-end tests: sway, headless and without XWayland, so
that a program finds Wayland and nothing else; driven with swaymsg and wtype and read back
with grim's screenshots. Windows float at their own size, without borders, where sway puts
them; a window is known by sway's container id, and its coordinates are the window's own. The
seat has a pointer and a keyboard of the session's own (wayland_seat.py), as a desktop has.

sway will not run as root, so when the tests run as root it and the programs it shows run as
the user nobody, in a folder of the session's own (`scratch` is theirs to write in)."""

import glob
import grp
import io
import json
import os
import pwd
import shutil
import subprocess
import tempfile
import time

from PIL import Image

from idling import context_switches, run_seconds
from wayland_seat import WaylandSeatDevices
from xsession import XSession

USER, GROUP = "nobody", "nogroup"
CONFIG = """xwayland disable
output HEADLESS-1 resolution {width}x{height} position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
for_window [app_id=".*"] floating enable
"""
LAYOUT_DELAY = 0.25
TIMEOUT = 10   # for each tool the session runs: a compositor that hangs fails the test


class WaylandSession:
    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self.folder = None
        self.server = None
        self.seat = None
        self.env = None
        self.started = []
        # Every program, the compositor included, as the unprivileged user when we are root.
        self.as_user = (["setpriv", f"--reuid={USER}", f"--regid={GROUP}", "--clear-groups"]
                        if os.geteuid() == 0 else [])

    def __enter__(self):
        try:
            self.start_compositor()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def start_compositor(self):
        self.folder = tempfile.mkdtemp(prefix="wayland-session-")
        os.chmod(self.folder, 0o755)
        runtime = self.user_folder("runtime", 0o700)   # Wayland wants it private
        self.scratch = self.user_folder("scratch", 0o755)
        config = os.path.join(self.folder, "sway.config")
        with open(config, "w") as f:
            f.write(CONFIG.format(width=self.size[0], height=self.size[1]))
        os.chmod(config, 0o644)
        base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.scratch,
                "XDG_RUNTIME_DIR": runtime}
        self.log = os.path.join(self.folder, "sway.log")
        with open(self.log, "wb") as log:
            self.server = subprocess.Popen(
                self.as_user + ["sway", "-c", config], stdout=log, stderr=log,
                env=dict(base, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                         WLR_RENDERER="pixman"))
        deadline = time.monotonic() + TIMEOUT
        while True:
            displays = [p for p in glob.glob(os.path.join(runtime, "wayland-*"))
                        if not p.endswith(".lock")]
            ipc = glob.glob(os.path.join(runtime, "sway-ipc.*.sock"))
            if displays and ipc and self.outputs_ready(ipc[0]):
                break
            if self.server.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("sway did not start: " + self.log_tail())
            time.sleep(0.05)
        self.swaysock = ipc[0]
        self.seat = WaylandSeatDevices(displays[0]).__enter__()
        self.env = dict(base, WAYLAND_DISPLAY=os.path.basename(displays[0]),
                        SDL_VIDEODRIVER="wayland", SDL_AUDIODRIVER="dummy")

    def __exit__(self, *exc):
        for process in self.started:
            if process.poll() is None:
                process.kill()
                process.wait()
        if self.seat is not None:
            self.seat.__exit__(None, None, None)
        if self.server is not None and self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        if self.folder is not None:
            shutil.rmtree(self.folder, ignore_errors=True)

    def user_folder(self, name, mode):
        path = os.path.join(self.folder, name)
        os.mkdir(path, mode)
        if self.as_user:
            os.chown(path, pwd.getpwnam(USER).pw_uid, grp.getgrnam(GROUP).gr_gid)
        return path

    def scratch_file(self, name, data=b""):
        """A file in `scratch` that the programs may write."""
        path = os.path.join(self.scratch, name)
        with open(path, "wb") as f:
            f.write(data)
        if self.as_user:
            os.chown(path, pwd.getpwnam(USER).pw_uid, grp.getgrnam(GROUP).gr_gid)
        return path

    def log_tail(self):
        with open(self.log, errors="replace") as f:
            return "".join(f.readlines()[-10:])

    def outputs_ready(self, swaysock):
        out = subprocess.run(["swaymsg", "-s", swaysock, "-r", "-t", "get_outputs"],
                             capture_output=True, text=True, timeout=TIMEOUT)
        return out.returncode == 0 and any(o.get("active") for o in json.loads(out.stdout or "[]"))

    def swaymsg(self, *args):
        return subprocess.run(["swaymsg", "-s", self.swaysock, "-r", *args], check=True,
                              capture_output=True, text=True, timeout=TIMEOUT).stdout

    def start(self, argv, cwd=None, **kwargs):
        """Starts a program on this compositor, in `scratch` unless told otherwise. The binary
        runs from a copy in the session's folder, which the user can read wherever the build
        tree lies."""
        binary = os.path.join(self.folder, "bin", os.path.basename(argv[0]))
        if not os.path.exists(binary):
            os.makedirs(os.path.dirname(binary), mode=0o755, exist_ok=True)
            shutil.copy(argv[0], binary)
            os.chmod(binary, 0o755)
        process = subprocess.Popen(self.as_user + [binary] + list(argv[1:]),
                                   cwd=cwd or self.scratch, env=self.env, **kwargs)
        self.started.append(process)
        return process

    def views(self):
        """Every window sway shows: the tree's nodes that have a program behind them."""
        found, nodes = [], [json.loads(self.swaymsg("-t", "get_tree"))]
        while nodes:
            node = nodes.pop()
            if node.get("pid") is not None:
                found.append(node)
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return found

    def wait_window(self, title, process=None, timeout=TIMEOUT, other_than=()):
        """Container id of the first window whose title is exactly `title` (of `process`, when
        given), but for the windows `other_than`. A program that shows none in time fails the
        wait with how busy it kept itself meanwhile."""
        start, deadline = time.monotonic(), time.monotonic() + timeout
        if process is not None:
            switches, cpu = context_switches(process.pid), run_seconds(process.pid)
        while True:
            if process is not None and process.poll() is not None:
                raise RuntimeError(f"the program ended with status {process.returncode} "
                                   f"before showing a window titled {title!r}")
            for view in self.views():
                if (view["name"] == title and view["id"] not in other_than
                        and (process is None or view["pid"] == process.pid)):
                    # sway lays a new window out once the program has answered its first
                    # configure, or after 200 ms; until then it neither shows it nor gives
                    # it clicks.
                    time.sleep(LAYOUT_DELAY)
                    return view["id"]
            if time.monotonic() > deadline:
                break
            time.sleep(0.05)
        message = f"no window titled {title!r} after {timeout} s"
        if process is not None:
            spent = time.monotonic() - start
            message += (f"; meanwhile the program took {100 * (run_seconds(process.pid) - cpu) / spent:.0f} % "
                        f"of a core and switched {(context_switches(process.pid) - switches) / spent:.0f} "
                        f"times a second")
        raise TimeoutError(message)

    def window_geometry(self, window):
        """(x, y, width, height) of the window's contents on the output."""
        view = next((v for v in self.views() if v["id"] == window), None)
        if view is None:
            raise LookupError(f"no window {window}")
        rect, inner = view["rect"], view["window_rect"]
        return (rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"])

    def click(self, window, x, y, button=1, repeat=1):
        left, top, _, _ = self.window_geometry(window)
        self.swaymsg("seat", "-", "cursor", "set", str(left + x), str(top + y))
        for n in range(repeat):
            if n:
                time.sleep(0.08)
            self.swaymsg("seat", "-", "cursor", "press", f"button{button}")
            self.swaymsg("seat", "-", "cursor", "release", f"button{button}")

    def focus(self, window):
        self.swaymsg(f"[con_id={window}]", "focus")

    def wtype(self, *args, text=None):
        # wtype reads its text through the locale, which must be a UTF-8 one for any but ASCII.
        subprocess.run(["wtype", "-d", "30", *args], input=text, env=dict(self.env, LC_ALL="C.UTF-8"), check=True,
                       capture_output=True, text=True, timeout=TIMEOUT)
        # wtype's keyboard left with it: ours is the seat's again, for programs started later.
        self.seat.make_keyboard_active()

    def type(self, window, text):
        self.focus(window)
        self.wtype("-", text=text)

    def key(self, window, *keys):
        """Presses and releases each key, by its keysym name ("Return", "BackSpace")."""
        self.focus(window)
        self.wtype(*[arg for key in keys for arg in ("-k", key)])

    def close(self, window):
        """Asks the window to close, as its close box would (xdg_toplevel.close)."""
        self.swaymsg(f"[con_id={window}]", "kill")

    def screenshot(self, window=None):
        """The picture of the window (or of the whole output) as a PIL image."""
        area = []
        if window is not None:
            x, y, w, h = self.window_geometry(window)
            area = ["-g", f"{x},{y} {w}x{h}"]
        shot = subprocess.run(["grim", "-t", "ppm", *area, "-"], env=self.env, check=True,
                              capture_output=True, timeout=TIMEOUT).stdout
        return Image.open(io.BytesIO(shot)).convert("RGB")

    wait_until = XSession.wait_until
    wait_pixel = XSession.wait_pixel
