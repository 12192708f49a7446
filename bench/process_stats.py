"""What /proc tells of a running program: processor time, peak memory and context switches,
each for the whole process (all its threads), and how busy it is over a while."""

import glob
import os
import time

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


def context_switches(pid):
    """Voluntary and involuntary switches summed over the threads alive now."""
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                        total += int(line.split()[1])
        except FileNotFoundError:   # a thread that ended meanwhile
            pass
    return total


def threads(pid):
    return len(os.listdir(f"/proc/{pid}/task"))


def run_seconds(pid):
    """Processor time of the threads alive now, from the scheduler's nanosecond counts: finer
    than cpu_seconds's clock ticks, which cannot tell 0.1 % of a core from 0.4 % in seconds."""
    total = 0
    for schedstat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(schedstat) as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass
    return total / 1e9


def busyness(pid, seconds):
    """Context switches a second and the share of one core (1.0 for a whole core) that the
    process spends over the next `seconds`."""
    switches, cpu, start = context_switches(pid), run_seconds(pid), time.monotonic()
    time.sleep(seconds)
    spent = time.monotonic() - start
    return (context_switches(pid) - switches) / spent, (run_seconds(pid) - cpu) / spent
