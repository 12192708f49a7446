"""A private X server (Xvfb) for end-to-end tests, driven with xdotool and read back with
screenshots. No window manager runs, so windows sit exactly where the program puts them. Its
screen is of 24 bits a pixel unless told another depth."""

import array
import os
import re
import subprocess
import time

from PIL import Image
from Xlib import X, display as xdisplay, protocol


class ScreenPixels:
    """Reads the screen's pixels as 8-bit RGB whatever its depth: a channel of more bits gives
    its top 8, one of fewer gives them as the top bits of 8 (`bits` says how many count); a
    colour-mapped screen gives its colour map's entries."""

    def __init__(self, conn):
        screen = conn.screen()
        self.colormap = screen.default_colormap
        self.depth = screen.root_depth
        visual = next(v for d in screen.allowed_depths for v in d.visuals
                      if v.visual_id == screen.root_visual)
        self.masks = (visual.red_mask, visual.green_mask, visual.blue_mask)
        self.mapped = visual.visual_class not in (X.TrueColor, X.DirectColor)
        if self.mapped:
            self.bits = (min(visual.bits_per_rgb_value, 8),) * 3
        else:
            self.bits = tuple(min(bin(mask).count("1"), 8) for mask in self.masks)
        self.bpp, self.pad = next((f.bits_per_pixel, f.scanline_pad)
                                  for f in conn.display.info.pixmap_formats if f.depth == self.depth)
        if conn.display.info.image_byte_order != X.LSBFirst:
            raise RuntimeError("a server of most significant byte first")

    def image(self, raw, w, h, colormap=None):
        """The picture of `raw`, a ZPixmap of w x h pixels; a colour-mapped one read through
        `colormap`, the window's own, or else the screen's."""
        if self.masks == (0xFF0000, 0xFF00, 0xFF) and self.bpp == 32:
            return Image.frombytes("RGB", (w, h), raw, "raw", "BGRX")
        stride = (w * self.bpp + self.pad - 1) // self.pad * self.pad // 8
        rows = b"".join(raw[y * stride:y * stride + w * self.bpp // 8] for y in range(h))
        if self.mapped and self.bpp == 8:
            shot = Image.frombytes("P", (w, h), rows)
            entries = (colormap or self.colormap).query_colors(list(range(256)))
            shot.putpalette([c >> 8 for e in entries for c in (e.red, e.green, e.blue)])
            return shot.convert("RGB")
        values = array.array({16: "H", 32: "I"}[self.bpp], rows)
        channels = [bytes(self.top_bits(values, mask)) for mask in self.masks]
        return Image.merge("RGB", [Image.frombytes("L", (w, h), c) for c in channels])

    @staticmethod
    def top_bits(values, mask):
        shift = (mask & -mask).bit_length() - 1
        width = bin(mask).count("1")
        if width >= 8:
            down = shift + width - 8
            return ((v >> down) & 0xFF for v in values)
        up = 8 - width
        return (((v & mask) >> shift) << up for v in values)


def kept(colour, bits):
    """The colour as a screen that keeps the top `bits` of each channel shows it."""
    return tuple(c & (0xFF << (8 - b)) & 0xFF for c, b in zip(colour, bits))


class XSession:
    def __init__(self, width=1280, height=1024, program=None, depth=24, window_manager=False):
        self.size = (width, height)
        self.depth = depth
        self.window_manager = window_manager  # openbox manages the windows, as on a desktop
        self.manager = None
        self.bits = None  # bits per channel that the screen keeps, for comparing colours
        self.program = program  # a Program whose environment the display's programs get
        self.server = None
        self.display = None
        self.env = None

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        # -noreset: a server that resets when its last client leaves drops the connections
        # that arrive meanwhile, and a program starting then finds no display.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             f"{self.size[0]}x{self.size[1]}x{self.depth}", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        conn = xdisplay.Display(self.display)
        self.bits = ScreenPixels(conn).bits
        conn.close()
        self.env = dict(os.environ, DISPLAY=self.display, SDL_AUDIODRIVER="dummy")
        if self.program is not None:
            self.env.update(self.program.environment())
        if self.window_manager:
            self.start_window_manager()
        return self

    def start_window_manager(self):
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        conn = xdisplay.Display(self.display)
        try:
            check = conn.intern_atom("_NET_SUPPORTING_WM_CHECK")
            deadline = time.monotonic() + 10
            while conn.screen().root.get_full_property(check, X.AnyPropertyType) is None:
                if time.monotonic() > deadline or self.manager.poll() is not None:
                    raise RuntimeError("openbox did not start")
                time.sleep(0.05)
        finally:
            conn.close()

    def active_window(self):
        """The window the window manager gave the keyboard focus (_NET_ACTIVE_WINDOW)."""
        out = subprocess.run(["xdotool", "getactivewindow"], env=self.env, capture_output=True,
                             text=True).stdout.strip()
        return int(out) if out else None

    def activate(self, window):
        """Gives the window the focus through the window manager, as a click on it does."""
        self.run("xdotool", "windowactivate", "--sync", str(window))

    def __exit__(self, *exc):
        if self.program is not None:
            self.program.end_session(self.env)
        if self.manager is not None:
            self.manager.terminate()
            self.manager.wait(timeout=10)
        self.server.terminate()
        self.server.wait(timeout=10)

    def run(self, *args, **kwargs):
        return subprocess.run(list(args), env=self.env, check=True, capture_output=True,
                              text=True, **kwargs).stdout

    def start(self, argv, cwd, **kwargs):
        """Starts a program on this display."""
        return subprocess.Popen(argv, cwd=cwd, env=self.env, **kwargs)

    def start_other_window(self, title):
        """Starts another program's window, 300 x 200 at (700, 600), titled `title`."""
        return self.start(["/usr/bin/python3", "-c", OTHER_WINDOW, title], cwd="/")

    def wait_window(self, title, process=None, timeout=20, other_than=()):
        """Window id of the first mapped window whose title is exactly `title`, but for the
        windows `other_than` (another program's of the same title)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if process is not None and process.poll() is not None:
                raise RuntimeError(f"the program ended with status {process.returncode} "
                                   f"before showing a window titled {title!r}")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                   env=self.env, capture_output=True, text=True).stdout.split()
            found = [int(w) for w in found if int(w) not in other_than]
            if found:
                return found[0]
            time.sleep(0.05)
        raise TimeoutError(f"no window titled {title!r}")

    def window_geometry(self, window):
        out = self.run("xwininfo", "-id", str(window))
        fields = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def keyboard(self, layout, *letters):
        """Sets the keyboard layout, with these letters (keysym names such as "eacute"), each
        with its capital, on keys it leaves free, as a user's own keymap has them. xdotool's
        own way with a letter the layout lacks, a key bound for that letter alone and unbound
        at once, races the program, which may read the keymap after the key has come."""
        self.run("setxkbmap", layout)
        if not letters:
            return
        keymap = self.run("xkbcomp", "-xkb", self.display, "-")
        used = set(re.findall(r"^\s*key <(\w+)>", keymap, re.M))
        free = [name for name in re.findall(r"^\s*<(\w+)> = \d+;", keymap, re.M)
                if name not in used]
        keys = "".join(f"    key <{name}> {{ [ {letter}, {letter[0].upper() + letter[1:]} ] }};\n"
                       for name, letter in zip(free, letters))
        symbols = keymap.index("xkb_symbols")
        end = keymap.index("\n};", symbols) + 1
        subprocess.run(["xkbcomp", "-w", "0", "-", self.display], input=keymap[:end] + keys +
                       keymap[end:], env=self.env, check=True, capture_output=True, text=True)

    def click(self, window, x, y, button=1, repeat=1):
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y),
                 "click", "--repeat", str(repeat), "--delay", "80", str(button))

    def raise_window(self, window):
        """Puts the window above the others (no window manager does it here)."""
        self.run("xdotool", "windowraise", str(window))

    def focus(self, window):
        self.run("xdotool", "windowfocus", "--sync", str(window))

    def type(self, window, text):
        self.focus(window)
        self.run("xdotool", "type", "--delay", "30", text)

    def key(self, window, *keys):
        self.focus(window)
        self.run("xdotool", "key", "--delay", "30", *keys)

    def close(self, window):
        """Asks the window to close, as a window manager's close box does (WM_DELETE_WINDOW)."""
        conn = xdisplay.Display(self.display)
        target = conn.create_resource_object("window", window)
        protocols = conn.intern_atom("WM_PROTOCOLS")
        delete = conn.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=target, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        target.send_event(event, event_mask=X.NoEventMask)
        conn.sync()  # a round trip: the server has taken the request before we hang up
        conn.close()

    def window_icons(self, window):
        """The icons the window gives the desktop (_NET_WM_ICON): {width: RGBA pixels}."""
        conn = xdisplay.Display(self.display)
        try:
            target = conn.create_resource_object("window", window)
            found = target.get_full_property(conn.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
        finally:
            conn.close()
        values, icons = list(found.value) if found else [], {}
        while len(values) >= 2:
            width, height = values[0], values[1]
            pixels, values = values[2:2 + width * height], values[2 + width * height:]
            icons[width] = [(v >> 16 & 255, v >> 8 & 255, v & 255, v >> 24 & 255) for v in pixels]
        return icons

    def screenshot(self, window=None):
        """The picture of the window (or of the whole screen) as a PIL image."""
        conn = xdisplay.Display(self.display)
        try:
            root = conn.screen().root
            if window is None:
                x, y, (w, h) = 0, 0, self.size
            else:
                x, y, w, h = self.window_geometry(window)
            raw = root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
            pixels, colormap = ScreenPixels(conn), None
            if pixels.mapped and window is not None:
                colormap = conn.create_resource_object("window", window).get_attributes().colormap
            return pixels.image(raw, w, h, colormap)
        finally:
            conn.close()

    def wait_until(self, window, shows, timeout=10):
        """Waits until shows(screenshot) holds; returns the last screenshot."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.screenshot(window)
            if shows(shot) or time.monotonic() > deadline:
                return shot
            time.sleep(0.05)

    def wait_pixel(self, window, point, colour, timeout=10):
        """Waits until the window shows `colour` at `point`; returns the last screenshot."""
        return self.wait_until(window, lambda shot: shot.getpixel(point) == colour, timeout)


OTHER_WINDOW = """
import sys
from Xlib import display
d = display.Display()
w = d.screen().root.create_window(700, 600, 300, 200, 0, d.screen().root_depth,
                                  background_pixel=d.screen().white_pixel)
w.set_wm_name(sys.argv[1])
w.map()
d.sync()
while True:
    d.next_event()
"""
