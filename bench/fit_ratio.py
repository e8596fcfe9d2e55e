#!/usr/bin/env python3
"""Speed of the method-6 location fit against the scipy reference, as a ratio measured in one run.

Runs, in turns, quelt-bench's BM_Method6FitSharedPoints and the reference script
perf/scipy_m6_fit.py of the shared folder beside the checkout (both fit the 7 parameters on the
400 points of perf/m6_400_points.tsv), and prints each one's time per fit, evaluations and
objective, and the ratio of the times. The turns alternate so that a change in the load of a shared
machine falls on both alike; the ratio given is the median of the turns.

Usage: fit_ratio.py QUELT_BENCH [--turns N] [--shared DIR]"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys


def run_quelt(bench, points):
    out = subprocess.run(
        [bench, "--benchmark_filter=^BM_Method6FitSharedPoints$", "--benchmark_format=json",
         "--benchmark_min_time=2"],
        env=dict(os.environ, QUELT_M6_POINTS=points), check=True, capture_output=True, text=True).stdout
    b = json.loads(out)["benchmarks"][0]
    if b.get("error_occurred"):
        sys.exit("quelt-bench: " + b.get("error_message", "failed"))
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * scale, b["evaluations"], b["objective"], b.get("label", "")


def run_scipy(script, points, fits):
    done = subprocess.run([script, points, str(fits)], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("the reference failed (it needs Debian's python3-scipy):\n" + done.stderr)
    out = done.stdout
    m = re.search(r"([\d.]+) ms per fit, (\d+) evaluations per fit, objective ([-\d.]+)", out)
    if not m:
        sys.exit("unexpected output of the reference: " + out)
    return float(m.group(1)), int(m.group(2)), float(m.group(3))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("bench")
    parser.add_argument("--turns", type=int, default=3)
    parser.add_argument("--fits", type=int, default=20, help="fits per turn of the reference")
    parser.add_argument("--shared", default=os.path.join(here, "..", "..", "shared"))
    args = parser.parse_args()
    perf = os.path.join(args.shared, "perf")
    points = os.path.join(perf, "m6_400_points.tsv")
    script = os.path.join(perf, "scipy_m6_fit.py")
    for path in (points, script):
        if not os.path.exists(path):
            sys.exit("missing " + path + " (give the shared folder with --shared)")
    ratios = []
    for turn in range(args.turns):
        ms, evaluations, objective, label = run_quelt(args.bench, points)
        ref_ms, ref_evaluations, ref_objective = run_scipy(script, points, args.fits)
        ratios.append(ref_ms / ms)
        print("turn %d: quelt %.2f ms per fit, %d evaluations, objective %.6f | scipy %.2f ms per fit, "
              "%d evaluations, objective %.6f | ratio %.1f" %
              (turn + 1, ms, evaluations, objective, ref_ms, ref_evaluations, ref_objective, ratios[-1]))
    print("quelt fit: " + label)
    print("ratio scipy / quelt (median of %d turns): %.1f" % (len(ratios), statistics.median(ratios)))


if __name__ == "__main__":
    main()
