"""How quiet a program must be while it waits for its user: a few wake-ups a second and next to
no processor time, over a few seconds, as /proc tells them (bench/process_stats.py). A program
that polls or spins fails it."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from process_stats import busyness, context_switches, run_seconds  # noqa: E402

__all__ = ["assert_idles", "busyness", "context_switches", "run_seconds"]

SETTLE = 2            # seconds for the last input's and the start-up's tail to pass
SECONDS = 3
MAX_SWITCHES = 5      # a second
MAX_SHARE = 0.003     # of one core


def assert_idles(test, pid, waiting_for):
    time.sleep(SETTLE)
    switches, share = busyness(pid, SECONDS)
    test.assertTrue(switches < MAX_SWITCHES and share < MAX_SHARE,
                    f"waiting for {waiting_for}, the program switched {switches:.1f} times a "
                    f"second and took {100 * share:.2f} % of a core")
