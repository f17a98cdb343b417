"""The report's charts, from its battles: each returns the PNG it wrote."""

import os
from collections import defaultdict
from statistics import mean

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402 (the backend is chosen first)

from records import DIFFICULTIES  # noqa: E402

COLOURS = {"novice": "#e07b39", "average": "#3a78b5", "expert": "#7b3f9e"}


def draw(rows, folder, last_level):
    os.makedirs(folder, exist_ok=True)
    career = [r for r in rows if r.series == "career"]
    skills = [s for s in COLOURS if any(r.skill == s for r in career)]
    return [win_rate_and_line(career, skills, folder, last_level),
            gems_and_next_gun(career, skills, folder),
            battles_to_reach(career, skills, folder, last_level)]


def by_level(rows, skill, difficulty):
    levels = defaultdict(list)
    for r in rows:
        if r.skill == skill and r.difficulty == difficulty:
            levels[r.level].append(r)
    return dict(sorted(levels.items()))


def win_rate_and_line(rows, skills, folder, last_level):
    figure, axes = plt.subplots(2, 3, figsize=(15, 8), sharex=True, sharey="row")
    for column, difficulty in enumerate(DIFFICULTIES):
        top, bottom = axes[0][column], axes[1][column]
        for skill in skills:
            levels = by_level(rows, skill, difficulty)
            if not levels:
                continue
            x = list(levels)
            rate = [mean(r.result == "victory" for r in battles) for battles in levels.values()]
            top.plot(x, rate, "o-", color=COLOURS[skill], markersize=3, label=skill)
            wins = {lv: [r.line / r.line_max for r in battles if r.result == "victory"]
                    for lv, battles in levels.items()}
            kept = [(lv, mean(v)) for lv, v in wins.items() if v]
            bottom.plot([k[0] for k in kept], [k[1] for k in kept], "o-",
                        color=COLOURS[skill], markersize=3, label=skill)
        top.set_title(difficulty)
        top.set_ylim(-0.05, 1.05)
        bottom.set_ylim(-0.05, 1.05)
        bottom.set_xlabel("level")
        bottom.set_xlim(0, last_level + 1)
        for axis in (top, bottom):
            axis.grid(alpha=0.3)
    axes[0][0].set_ylabel("share of battles won")
    axes[1][0].set_ylabel("line left after a win (share)")
    axes[0][0].legend(loc="lower left")
    figure.suptitle("Win rate and line left, level by level (careers from a new player's save)")
    return save(figure, folder, "win_rate_and_line.png")


def gems_and_next_gun(rows, skills, folder):
    figure, axes = plt.subplots(1, len(skills), figsize=(5 * len(skills), 4.5), sharey=True,
                                squeeze=False)
    for axis, skill in zip(axes[0], skills):
        seeds = defaultdict(list)
        for r in rows:
            if r.skill == skill and r.difficulty == "easy":
                seeds[r.seed].append(r)
        for n, (seed, battles) in enumerate(sorted(seeds.items())):
            x = [r.battle for r in battles]
            # What three battles pay him, on average over his career so far.
            three = [3 * mean(b.gems_earned for b in battles[:i]) if i else None
                     for i in range(len(battles))]
            axis.plot(x, three, color=COLOURS[skill], alpha=0.6, linewidth=1,
                      label="three battles' gems" if n == 0 else None)
            price = [r.next_gun_price if r.next_gun else None for r in battles]
            axis.step(x, price, where="post", color="black", alpha=0.5, linewidth=1,
                      linestyle="--", label="price of the next gun" if n == 0 else None)
        axis.set_title(f"{skill}, easy")
        axis.set_xlabel("battle of the career")
        axis.grid(alpha=0.3)
        axis.legend(loc="upper left", fontsize=8)
    axes[0][0].set_ylabel("gems")
    figure.suptitle("Gems earned against the price of the next gun (one line per seed)")
    return save(figure, folder, "gems_and_next_gun.png")


def battles_to_reach(rows, skills, folder, last_level):
    figure, axes = plt.subplots(1, 3, figsize=(15, 4.5), sharey=True)
    for axis, difficulty in zip(axes, DIFFICULTIES):
        for skill in skills:
            first = defaultdict(list)  # level -> battles played on this difficulty before it
            seeds = defaultdict(list)
            for r in rows:
                if r.skill == skill and r.difficulty == difficulty:
                    seeds[r.seed].append(r)
            for battles in seeds.values():
                for count, r in enumerate(battles):
                    if r.attempt == 1:
                        first[r.level].append(count)
            if not first:
                continue
            x = sorted(first)
            axis.plot(x, [mean(first[lv]) for lv in x], "o-", color=COLOURS[skill],
                      markersize=3, label=f"{skill} (mean)")
            axis.fill_between(x, [min(first[lv]) for lv in x], [max(first[lv]) for lv in x],
                              color=COLOURS[skill], alpha=0.15)
        axis.plot([1, last_level], [0, last_level - 1], color="grey", linestyle=":",
                  label="no replay")
        axis.plot([1, last_level], [0, (last_level - 1) * 4 / 3], color="grey",
                  linestyle="--", label="one replay in four")
        axis.set_title(difficulty)
        axis.set_xlabel("level")
        axis.grid(alpha=0.3)
    axes[0].set_ylabel("battles before its first try")
    axes[0].legend(loc="upper left", fontsize=8)
    figure.suptitle("Battles needed to reach each level (band: fewest to most over the seeds)")
    return save(figure, folder, "battles_to_reach.png")


def save(figure, folder, name):
    path = os.path.join(folder, name)
    figure.tight_layout()
    figure.savefig(path, dpi=90)
    plt.close(figure)
    return path
