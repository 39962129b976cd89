#!/usr/bin/env python3
"""The table of bench/run.sh, from what its runs left.

A board's directory of runs holds, for each tool:
  <tool>.<round>.json  hyperfine's export of a round's timed runs: one benchmark per run,
                with the parameters "round" and "try"; the copy of the data file ("cp ...")
                and the tool by turns
  <tool>.kb     the tool's peak resident kilobytes from GNU time, one run a line
  <tool>.cp.kb  the same for the copies made beside it

  table.py cpu|wall DATA_FILE_BYTES_AT_4N RUNS_AT_N RUNS_AT_4N TOOL...

Prints the markdown table. A row that misses a target (4N/N <= 4.5, 4N / cp at 4N <= 100,
peak at 4N <= 10 x the data file) says "(target missed)" after its name.
"""
import json
import os
import re
import statistics
import sys


def exports(runs_dir, tool):
    """The paths of the tool's rounds: <tool>.<round>.json."""
    pattern = re.compile(re.escape(tool) + r"\.\d+\.json")
    return [f"{runs_dir}/{name}" for name in sorted(os.listdir(runs_dir)) if pattern.fullmatch(name)]


def timed_runs(runs_dir, tool, clock):
    """The (round, seconds) of the tool's runs and of its copies' runs."""
    tool_runs, copy_runs = [], []
    for path in exports(runs_dir, tool):
        with open(path) as export:
            results = json.load(export)["results"]
        for benchmark in results:
            # A benchmark of one run: its mean is that run.
            if clock == "cpu":
                seconds = benchmark["user"] + benchmark["system"]
            else:
                seconds = benchmark["times"][0]
            runs = copy_runs if benchmark["command"].startswith("cp ") else tool_runs
            runs.append((benchmark["parameters"]["round"], seconds))
    return tool_runs, copy_runs


def fastest_of_rounds(runs):
    """The median over the rounds of each round's fewest seconds."""
    best = {}
    for round_number, seconds in runs:
        best[round_number] = min(seconds, best.get(round_number, seconds))
    return statistics.median(best.values())


def all_runs(runs):
    return statistics.median(seconds for _, seconds in runs)


def kilobytes(path):
    """GNU time's peak kilobytes, one run a line."""
    with open(path) as lines:
        return [int(line) for line in lines if line.strip()]


def row(name, at_n, at_4n, copy_at_4n, kb_at_4n, data_bytes, check):
    """One line of the table; at_n and at_4n are the runs at N and 4N."""
    n, n4 = fastest_of_rounds(at_n), fastest_of_rounds(at_4n)
    all_n, all_4n = all_runs(at_n), all_runs(at_4n)
    growth = n4 / n
    against = n4 / fastest_of_rounds(copy_at_4n)
    memory = kb_at_4n * 1024 / data_bytes
    missed = check and (growth > 4.5 or against > 100 or memory > 10)
    return (f"| {name}{' (target missed)' if missed else ''} | {n:.3f} | {n4:.3f} | {growth:.2f} "
            f"| {against:.1f} | {kb_at_4n / 1024:.0f} | {memory:.2f} | {all_n:.3f} | {all_4n:.3f} "
            f"| {all_4n / all_n:.2f} |")


def main(clock, data_bytes, runs_n, runs_4n, *tools):
    data_bytes = int(data_bytes)
    rows, copies_n, copies_4n, copy_kb = [], [], [], []
    for tool in tools:
        tool_n, copy_n = timed_runs(runs_n, tool, clock)
        tool_4n, copy_4n = timed_runs(runs_4n, tool, clock)
        copies_n += copy_n
        copies_4n += copy_4n
        copy_kb += kilobytes(f"{runs_4n}/{tool}.cp.kb")
        tool_kb = statistics.median(kilobytes(f"{runs_4n}/{tool}.kb"))
        rows.append(row(tool, tool_n, tool_4n, copy_4n, tool_kb, data_bytes, True))
    # The copies of a round beside every tool count as that round's.
    rows.insert(0, row("cp of the data file", copies_n, copies_4n, copies_4n,
                       statistics.median(copy_kb), data_bytes, False))
    print("| tool | s at N | s at 4N | 4N/N | 4N / cp at 4N | peak MB at 4N | peak / data file "
          "| all runs: s at N | s at 4N | 4N/N |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    print("\n".join(rows))


if __name__ == "__main__":
    main(*sys.argv[1:])
