"""Measures the phone book as its users meet it, under Xvfb: time from start to the first
complete menu frame, processor use while it waits at its menu, and peak memory.

    /usr/bin/python3 bench/program_bench.py build/phonebook/phonebook [idle seconds]
"""

import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from xsession import BGI, XSession  # noqa: E402

from Xlib import X, display as xdisplay  # noqa: E402

LAST_BUTTON_FACE = (270, 605)
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def pixel(conn, point):
    """One screen pixel, read straight from the server (the window sits at (0, 0))."""
    raw = conn.screen().root.get_image(point[0], point[1], 1, 1, X.ZPixmap, 0xFFFFFFFF).data
    return (raw[2], raw[1], raw[0])


def start_to_menu(x, binary, workdir):
    conn = xdisplay.Display(x.display)
    started = time.monotonic()
    proc = x.start([binary], cwd=workdir)
    while pixel(conn, LAST_BUTTON_FACE) != BGI["LIGHTGRAY"]:
        if time.monotonic() - started > 10:
            raise TimeoutError("the menu never showed")
    elapsed = time.monotonic() - started
    conn.close()
    return proc, elapsed


def main():
    binary = os.path.abspath(sys.argv[1])
    idle = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    with XSession() as x, tempfile.TemporaryDirectory() as workdir:
        starts = []
        for _ in range(5):
            proc, elapsed = start_to_menu(x, binary, workdir)
            starts.append(elapsed * 1000)
            proc.kill()
            proc.wait()
            time.sleep(0.3)   # let the server drop the old window

        proc, _ = start_to_menu(x, binary, workdir)
        time.sleep(1)
        before, t0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(idle)
        used, spent = cpu_seconds(proc.pid) - before, time.monotonic() - t0
        peak = peak_rss_mb(proc.pid)
        proc.kill()
        proc.wait()

    print(f"start to first complete menu frame: median {statistics.median(starts):.0f} ms, "
          f"max {max(starts):.0f} ms over {len(starts)} starts (budget 150 ms)")
    print(f"processor use idle at the menu: {100 * used / spent:.2f} % of a core "
          f"over {spent:.0f} s (budget 2 %)")
    print(f"peak memory (VmHWM): {peak:.1f} MB (budget 30 MB)")


if __name__ == "__main__":
    main()
