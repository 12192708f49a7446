"""Peak memory of the game fed an endless line, under Xvfb: a line of 1 GB (by default) with no
line end in sight is typed at the first name's prompt, and another at a move prompt; the
game's peak resident memory is read after each. Budget: under 20 MB.

    /usr/bin/python3 bench/input_bench.py BUILD_DIR [gigabytes]
"""

import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from xsession import XSession  # noqa: E402

from process_stats import peak_rss_mb  # noqa: E402

CHUNK = 1 << 20


def wait_for(test, what, proc, timeout=600):
    deadline = time.monotonic() + timeout
    while not test():
        if proc.poll() is not None:
            raise RuntimeError(f"the game ended with status {proc.returncode}: {what}")
        if time.monotonic() > deadline:
            raise TimeoutError(what)
        time.sleep(0.05)


def feed_line(pipe, byte, size):
    """`size` bytes of `byte`, then the line end, in chunks the pipe takes as the game reads."""
    chunk = byte * CHUNK
    for _ in range(size // CHUNK):
        pipe.write(chunk)
    pipe.write(byte * (size % CHUNK) + b"\n")
    pipe.flush()


def main():
    build = os.path.abspath(sys.argv[1])
    size = max(1, int(float(sys.argv[2]) * (1 << 30))) if len(sys.argv) > 2 else 1 << 30
    rows = []
    with XSession() as x, tempfile.TemporaryDirectory() as workdir:
        open(os.path.join(workdir, "b.txt"), "wb").close()
        console = os.path.join(workdir, "console.txt")

        def shown(text):
            with open(console, "rb") as f:
                return text in f.read()

        with open(console, "wb") as out:
            proc = x.start([os.path.join(build, "tictactoe", "tictactoe")], cwd=workdir,
                           stdin=subprocess.PIPE, stdout=out, stderr=subprocess.DEVNULL)
        try:
            x.key(x.wait_window("Look", proc), "a")
            proc.stdin.write(b"\n")   # the pause after the opening screens
            proc.stdin.flush()
            wait_for(lambda: shown(b"Enter The Name Of Player 1"), "no name asked", proc)
            rows.append(("at the first name's prompt", peak_rss_mb(proc.pid), 0))

            started = time.monotonic()
            feed_line(proc.stdin, b"a", size)
            proc.stdin.write(b"Bob\n")
            proc.stdin.flush()
            wait_for(lambda: shown(b"It is  "), "no move asked", proc)
            rows.append(("after a long line as the first name", peak_rss_mb(proc.pid),
                         time.monotonic() - started))

            started = time.monotonic()
            feed_line(proc.stdin, b"7", size)
            wait_for(lambda: shown(b"Enter Again!!!"), "no move message", proc)
            rows.append(("after a long number as a move", peak_rss_mb(proc.pid),
                         time.monotonic() - started))
            # Ann wins, no further game; the farewell's pause takes the last line end.
            proc.stdin.write(b"1 4 2 5 3\nn\n")
            proc.stdin.close()
            _, status, usage = os.wait4(proc.pid, 0)
            proc.returncode = os.waitstatus_to_exitcode(status)
            rows.append(("whole run, to its end", usage.ru_maxrss / 1024, 0))
            with open(os.path.join(workdir, "b.txt"), "rb") as f:
                record = f.read()
        finally:
            if proc.returncode is None:
                proc.kill()
                proc.wait()
    print(f"{'game':40} {'peak RSS MB':>11} {'feeding s':>9}   line of {size / (1 << 30):g} GB")
    for name, peak, seconds in rows:
        print(f"{name:40} {peak:11.1f} {seconds:9.1f}")
    print(f"exit status {proc.returncode}; recorded: {record[2:]!r}")
    print("budget: under 20 MB")


if __name__ == "__main__":
    main()
