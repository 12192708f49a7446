"""The phone book's start-up against its floor, under one Xvfb: a bare SDL2 program that opens
the same window and fills it once. Both are started in turn, 9 times each; for each start the
time to the first complete frame and the peak memory (VmHWM) at it.

    /usr/bin/python3 bench/program_bench.py BUILD_DIR [starts] [--wayland]

BUILD_DIR holds phonebook/phonebook and bench/bare_window (a build with benchmarks on). With
--wayland both run on a headless sway instead (tests/e2e/waysession.py), and the frame is read
back with grim, which takes some milliseconds a look: compare the two, not the figures with X11's.
"""

import io
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from kit_palette import BGI  # noqa: E402
from phonebook_menu import LAST_BUTTON_FACE  # noqa: E402
from waysession import WaylandSession  # noqa: E402
from xsession import XSession  # noqa: E402

from PIL import Image  # noqa: E402
from Xlib import X, display as xdisplay  # noqa: E402

from process_stats import peak_rss_mb  # noqa: E402

CANVAS_MB = 1000 * 700 * 4 / 2**20
# The point each program's first complete frame shows last, and its colour there.
FIRST_FRAME = {"phonebook": (LAST_BUTTON_FACE, BGI["LIGHTGRAY"]),
               "bare_window": (LAST_BUTTON_FACE, BGI["BLUE"])}


def pixel(conn, point):
    """One screen pixel, read straight from the server (both windows sit at (0, 0))."""
    raw = conn.screen().root.get_image(point[0], point[1], 1, 1, X.ZPixmap, 0xFFFFFFFF).data
    return (raw[2], raw[1], raw[0])


class XScreen:
    """The X session's screen, read straight from the server."""

    def __init__(self, x):
        self.x, self.conn = x, xdisplay.Display(x.display)

    def pixel(self, point):
        return pixel(self.conn, point)

    def start(self, binary, workdir):
        return self.x.start([binary], cwd=workdir)


class WaylandScreen:
    """The sway session's output: the window's pixel, once sway shows a window so titled."""

    def __init__(self, way):
        self.way = way

    def pixel(self, point):
        view = next((v for v in self.way.views() if v["name"] == "PHONE BOOK"), None)
        if view is None:
            return None
        rect, inner = view["rect"], view["window_rect"]
        at = (rect["x"] + inner["x"] + point[0], rect["y"] + inner["y"] + point[1])
        shot = subprocess.run(["grim", "-t", "ppm", "-g", f"{at[0]},{at[1]} 1x1", "-"],
                              env=self.way.env, capture_output=True, timeout=10).stdout
        return Image.open(io.BytesIO(shot)).convert("RGB").getpixel((0, 0)) if shot else None

    def start(self, binary, workdir):
        return self.way.start([binary])


def one_start(screen, name, binary, workdir):
    """Milliseconds to the first complete frame, and the peak memory then, in MB."""
    point, colour = FIRST_FRAME[name]
    if screen.pixel(point) == colour:
        raise RuntimeError("the screen still shows the last window")
    started = time.monotonic()
    proc = screen.start(binary, workdir)
    try:
        while screen.pixel(point) != colour:
            if time.monotonic() - started > 10 or proc.poll() is not None:
                raise RuntimeError(f"{name} showed no complete frame")
            time.sleep(0.0005)
        elapsed = (time.monotonic() - started) * 1000
        time.sleep(0.3)   # whatever the start-up still does after the frame counts as well
        return elapsed, peak_rss_mb(proc.pid)
    finally:
        proc.kill()
        proc.wait()
        time.sleep(0.3)   # let the server drop the window


def main():
    wayland = "--wayland" in sys.argv
    args = [a for a in sys.argv[1:] if a != "--wayland"]
    build = os.path.abspath(args[0])
    starts = int(args[1]) if len(args) > 1 else 9
    programs = {"bare_window": os.path.join(build, "bench", "bare_window"),
                "phonebook": os.path.join(build, "phonebook", "phonebook")}
    frames = {name: [] for name in programs}
    peaks = {name: [] for name in programs}
    load = os.getloadavg()[0]
    session = WaylandSession() if wayland else XSession()
    with session as display, tempfile.TemporaryDirectory() as workdir:
        screen = WaylandScreen(display) if wayland else XScreen(display)
        for _ in range(starts):
            for name, binary in programs.items():
                frame, peak = one_start(screen, name, binary, workdir)
                frames[name].append(frame)
                peaks[name].append(peak)
    load = max(load, os.getloadavg()[0])

    frame = {name: statistics.median(v) for name, v in frames.items()}
    peak = {name: statistics.median(v) for name, v in peaks.items()}
    for name in programs:
        print(f"{name:12} first frame: median {frame[name]:6.1f} ms "
              f"(min {min(frames[name]):.1f}, max {max(frames[name]):.1f}); "
              f"peak memory: median {peak[name]:5.1f} MB")
    print(f"ratio first frame: {frame['phonebook'] / frame['bare_window']:.2f} (budget 1.15)")
    budget = peak["bare_window"] + CANVAS_MB + 1
    print(f"ratio peak memory: {peak['phonebook'] / peak['bare_window']:.2f}; "
          f"phonebook {peak['phonebook']:.1f} MB against {budget:.1f} MB "
          f"(bare window + {CANVAS_MB:.1f} MB canvas + 1 MB)")
    print(f"{starts} alternated starts each on {'Wayland (sway, headless)' if wayland else 'Xvfb'}; load average (1 min) up to {load:.2f} "
          f"on {os.cpu_count()} cores")


if __name__ == "__main__":
    main()
