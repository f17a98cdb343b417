"""The balance report: careers of every skill and seed, played in parallel, then the CSV, the
charts and the targets. See tools/balance/run for the command."""

import argparse
import csv
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor

import career
import charts
import records as designer
import targets

SKILLS = ["novice", "average", "expert"]
KIT_LEVELS = [1, 2, 3]


def play(task):
    kind, program, data_dir, skill, seed, work, last_level, difficulties = task
    player = career.Career(program, designer.load(data_dir), skill, seed, work, last_level,
                           difficulties)
    if kind == "kit":
        return player.starting_kit([lv for lv in KIT_LEVELS if lv <= last_level])
    return player.play()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", default=os.path.join(root, "build", "lastline"))
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--levels", type=int, default=45, help="play levels 1 to N")
    parser.add_argument("--skills", default=",".join(SKILLS))
    parser.add_argument("--difficulties", default=",".join(designer.DIFFICULTIES))
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 2))
    parser.add_argument("--out", default=os.path.join(root, "build", "balance"))
    parser.add_argument("--charts", default=None,
                        help="where the PNG charts go (default: the --out folder)")
    args = parser.parse_args()

    program = os.path.abspath(args.program)
    data_dir = os.path.join(os.path.dirname(program), "assets", "data")
    skills = args.skills.split(",")
    difficulties = args.difficulties.split(",")
    work = os.path.join(os.path.abspath(args.out), "careers")
    os.makedirs(work, exist_ok=True)
    tasks = [("career", program, data_dir, skill, seed, work, args.levels, difficulties)
             for seed in range(1, args.seeds + 1) for skill in skills]
    tasks += [("kit", program, data_dir, "novice", seed, work, args.levels, difficulties)
              for seed in range(1, args.seeds + 1) if "novice" in skills]

    start = time.monotonic()
    rows = []
    with ProcessPoolExecutor(max_workers=args.jobs) as pool:
        for played in pool.map(play, tasks):
            rows.extend(played)
    took = time.monotonic() - start

    table = os.path.join(args.out, "balance.csv")
    with open(table, "w", newline="", encoding="utf-8") as f:
        writer = csv.DictWriter(f, fieldnames=career.FIELDS)
        writer.writeheader()
        for row in rows:
            writer.writerow(career.as_dict(row))
    pictures = charts.draw(rows, args.charts or args.out, args.levels)
    print(f"balance: {len(rows)} battles in {len(tasks)} careers, {took:.0f} s with "
          f"{args.jobs} processes (load {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores)")
    print(f"balance: {table}")
    for picture in pictures:
        print(f"balance: {picture}")
    for line in targets.check(rows, args.levels):
        print(f"balance: {line}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
