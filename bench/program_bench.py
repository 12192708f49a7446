"""The phone book's start-up against its floor, under one Xvfb: a bare SDL2 program that opens
the same window and fills it once. Both are started in turn, 9 times each; for each start the
time to the first complete frame and the peak memory (VmHWM) at it.

    /usr/bin/python3 bench/program_bench.py BUILD_DIR [starts]

BUILD_DIR holds phonebook/phonebook and bench/bare_window (a build with benchmarks on).
"""

import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from kit_palette import BGI  # noqa: E402
from phonebook_menu import LAST_BUTTON_FACE  # noqa: E402
from xsession import XSession  # noqa: E402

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


def one_start(x, conn, name, binary, workdir):
    """Milliseconds to the first complete frame, and the peak memory then, in MB."""
    point, colour = FIRST_FRAME[name]
    if pixel(conn, point) == colour:
        raise RuntimeError("the screen still shows the last window")
    started = time.monotonic()
    proc = x.start([binary], cwd=workdir)
    try:
        while pixel(conn, point) != colour:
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
    build = os.path.abspath(sys.argv[1])
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    programs = {"bare_window": os.path.join(build, "bench", "bare_window"),
                "phonebook": os.path.join(build, "phonebook", "phonebook")}
    frames = {name: [] for name in programs}
    peaks = {name: [] for name in programs}
    load = os.getloadavg()[0]
    with XSession() as x, tempfile.TemporaryDirectory() as workdir:
        conn = xdisplay.Display(x.display)
        for _ in range(starts):
            for name, binary in programs.items():
                frame, peak = one_start(x, conn, name, binary, workdir)
                frames[name].append(frame)
                peaks[name].append(peak)
        conn.close()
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
    print(f"{starts} alternated starts each; load average (1 min) up to {load:.2f} "
          f"on {os.cpu_count()} cores")


if __name__ == "__main__":
    main()
