"""The curve's four targets, read off the report's battles: one line each, saying whether it
holds and by what figures."""

from collections import defaultdict

NIGHTMARE_FROM = 31  # "past level 30"
KIT_LEVELS = (1, 2, 3)


def verdict(holds):
    return "holds" if holds else "MISSED"


def careers(rows, skill, difficulty):
    by_seed = defaultdict(list)
    for row in rows:
        if row.series == "career" and row.skill == skill and row.difficulty == difficulty:
            by_seed[row.seed].append(row)
    return by_seed


def novice_kit(rows):
    kit = [r for r in rows if r.series == "kit" and r.level in KIT_LEVELS]
    if not kit:
        return None
    won = sum(r.result == "victory" for r in kit)
    each = ", ".join(
        f"level {lv} {sum(r.result == 'victory' for r in kit if r.level == lv)}/"
        f"{sum(r.level == lv for r in kit)}" for lv in KIT_LEVELS)
    return (f"novice, starting kit, easy levels 1-3: won {won}/{len(kit)} ({each}): "
            f"{verdict(won == len(kit))}")


def average_reaches_the_end(rows, last_level):
    played = careers(rows, "average", "easy")
    if not played:
        return None
    reached, worst = 0, 0.0
    for seed_rows in played.values():
        if any(r.level == last_level and r.result == "victory" for r in seed_rows):
            reached += 1
        replays = sum(r.result != "victory" for r in seed_rows) / len(seed_rows)
        worst = max(worst, replays)
    return (f"average, easy: won level {last_level} in {reached}/{len(played)} careers, "
            f"replays at most {worst:.0%} of a career's battles: "
            f"{verdict(reached == len(played) and worst <= 0.25)}")


def average_affords_the_next_gun(rows):
    """The next gun's price against what three battles pay him, on average over his career
    so far (a lost battle pays nothing)."""
    played = careers(rows, "average", "easy")
    if not played:
        return None
    worst, where = 0.0, ""
    for seed, seed_rows in played.items():
        for i in range(1, len(seed_rows)):
            row = seed_rows[i]
            if not row.next_gun:
                continue
            three = 3 * sum(r.gems_earned for r in seed_rows[:i]) / i
            ratio = row.next_gun_price / three if three > 0 else float("inf")
            if ratio > worst:
                worst = ratio
                where = (f"seed {seed} before level {row.level}: {row.next_gun} at "
                         f"{row.next_gun_price} against {three:.0f}")
    return (f"average, easy: the next gun costs at most {worst:.2f} times three battles' gems "
            f"({where or 'no gun to buy after the first battle'}): {verdict(worst <= 1.0)}")


def expert_nightmare(rows):
    late = [r for r in rows if r.series == "career" and r.skill == "expert"
            and r.difficulty == "nightmare" and r.level >= NIGHTMARE_FROM]
    reached = careers(rows, "expert", "nightmare")
    if not reached:
        return None
    won = sum(r.result == "victory" for r in late)
    share = won / len(late) if late else 0.0
    return (f"expert, nightmare past level 30: won {won}/{len(late)} battles ({share:.0%}): "
            f"{verdict(share < 0.6)}")


def wins_pay_their_ammunition(rows):
    wins = [r for r in rows if r.series == "career" and r.result == "victory"]
    if not wins:
        return None
    short = [r for r in wins if r.gems_earned < r.ammo_cost]
    worst = min(wins, key=lambda r: r.gems_earned - r.ammo_cost)
    return (f"wins that paid for the rounds they fired: {len(wins) - len(short)}/{len(wins)} "
            f"(tightest: {worst.skill} seed {worst.seed} level {worst.level} "
            f"{worst.difficulty}, {worst.gems_earned} gems for {worst.ammo_cost:.0f}): "
            f"{verdict(not short)}")


def check(rows, last_level):
    lines = [novice_kit(rows), average_reaches_the_end(rows, last_level),
             average_affords_the_next_gun(rows), expert_nightmare(rows),
             wins_pay_their_ammunition(rows)]
    return [line for line in lines if line]
