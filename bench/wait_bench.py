"""How quietly the programs wait, under Xvfb: context switches a second (voluntary and
involuntary, summed over all threads) and processor use while each waits, and how soon a
click is taken.

    /usr/bin/python3 bench/wait_bench.py BUILD_DIR [seconds]

The waits: the phone book at its menu, the phone book on HELP ?'s page (waiting for its
button), and the game's board window while the console waits for a move on a piped standard
input that stays open.
"""

import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from kit_palette import BGI  # noqa: E402
from phonebook_menu import HELP_PAGE, LAST_BUTTON_FACE, MAIN_MENU, MENU  # noqa: E402
from xsession import XSession  # noqa: E402

from Xlib import X, display as xdisplay  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

from process_stats import context_switches, cpu_seconds, threads  # noqa: E402

SETTLE = 2.0   # for the tone of a click and the window's first events to pass
CLICKS = 5


def pixel(conn, point):
    raw = conn.screen().root.get_image(point[0], point[1], 1, 1, X.ZPixmap, 0xFFFFFFFF).data
    return (raw[2], raw[1], raw[0])


def wait_for(test, what, timeout=20):
    deadline = time.monotonic() + timeout
    while not test():
        if time.monotonic() > deadline:
            raise TimeoutError(what)
        time.sleep(0.01)


def quiet(pid, seconds):
    """Context switches a second and % of a core while the program waits `seconds`."""
    time.sleep(SETTLE)
    switches, cpu, t0 = context_switches(pid), cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    spent = time.monotonic() - t0
    return ((context_switches(pid) - switches) / spent,
            100 * (cpu_seconds(pid) - cpu) / spent, threads(pid))


def click_delay_ms(conn, point, shows, colour):
    """Milliseconds from a press at `point` (sent through XTest) to `shows` turning `colour`."""
    xtest.fake_input(conn, X.MotionNotify, x=point[0], y=point[1])
    xtest.fake_input(conn, X.ButtonPress, 1)
    conn.sync()
    pressed = time.monotonic()
    xtest.fake_input(conn, X.ButtonRelease, 1)
    conn.sync()
    wait_for(lambda: pixel(conn, shows) == colour, "the press was not taken")
    return (time.monotonic() - pressed) * 1000


def phonebook_waits(x, conn, binary, workdir, seconds):
    proc = x.start([binary], cwd=workdir, stdout=subprocess.DEVNULL)
    try:
        wait_for(lambda: pixel(conn, LAST_BUTTON_FACE) == BGI["LIGHTGRAY"], "no menu")
        rows = [("phonebook at its menu", *quiet(proc.pid, seconds))]
        delays = []
        for _ in range(CLICKS):
            # HELP ? darkens as it is pressed; its page then waits for MAIN MENU.
            help_button = (150, MENU["HELP ?"])
            delays.append(click_delay_ms(conn, help_button, help_button, BGI["DARKGRAY"]))
            wait_for(lambda: all(pixel(conn, p) == c for p, c in HELP_PAGE.items()), "no help page")
            time.sleep(0.3)
            delays.append(click_delay_ms(conn, MAIN_MENU, MAIN_MENU, BGI["DARKGRAY"]))
            wait_for(lambda: pixel(conn, LAST_BUTTON_FACE) == BGI["LIGHTGRAY"], "no menu again")
            time.sleep(0.3)
        xtest.fake_input(conn, X.MotionNotify, x=150, y=MENU["HELP ?"])
        xtest.fake_input(conn, X.ButtonPress, 1)
        xtest.fake_input(conn, X.ButtonRelease, 1)
        conn.sync()
        wait_for(lambda: all(pixel(conn, p) == c for p, c in HELP_PAGE.items()), "no help page")
        rows.append(("phonebook on HELP ?'s page", *quiet(proc.pid, seconds)))
        return rows, delays
    finally:
        proc.kill()
        proc.wait()


def tictactoe_wait(x, binary, workdir, seconds):
    open(os.path.join(workdir, "b.txt"), "wb").close()
    console = os.path.join(workdir, "console.txt")
    with open(console, "wb") as out:
        proc = x.start([binary], cwd=workdir, stdin=subprocess.PIPE, stdout=out,
                       stderr=subprocess.DEVNULL)
    try:
        x.key(x.wait_window("Look", proc), "a")
        proc.stdin.write(b"\nAnn\nBob\n")   # the pipe stays open: the game waits for a move
        proc.stdin.flush()
        wait_for(lambda: b"It is  Ann's turn.\n" in open(console, "rb").read(), "no first move asked")
        x.wait_window("Windows BGI", proc)
        return [("tictactoe board, console waits", *quiet(proc.pid, seconds))]
    finally:
        proc.kill()
        proc.wait()
        proc.stdin.close()


def main():
    build = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    load = os.getloadavg()[0]
    with XSession() as x, tempfile.TemporaryDirectory() as workdir:
        conn = xdisplay.Display(x.display)
        rows, delays = phonebook_waits(x, conn, os.path.join(build, "phonebook", "phonebook"),
                                       workdir, seconds)
        rows += tictactoe_wait(x, os.path.join(build, "tictactoe", "tictactoe"), workdir, seconds)
        conn.close()
    load = max(load, os.getloadavg()[0])
    print(f"{'wait':34} {'switches/s':>10} {'% of a core':>11} {'threads':>7}   over {seconds:.0f} s")
    for name, switches, cpu, count in rows:
        print(f"{name:34} {switches:10.2f} {cpu:11.2f} {count:7}")
    print("budget: under 5 switches a second and under 0.3 % of a core")
    delays.sort()
    print(f"press to its feedback on the screen: median {delays[len(delays) // 2]:.1f} ms, "
          f"max {delays[-1]:.1f} ms over {len(delays)} presses (budget: one frame, 16 ms)")
    print(f"load average (1 min) up to {load:.2f} on {os.cpu_count()} cores")


if __name__ == "__main__":
    main()
