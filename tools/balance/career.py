"""One player's career: from a new player's save, level after level, as a player goes.

He plays easy from level 1 on, then normal up to the last level he won on easy, then nightmare
up to the last he won on normal (the level map opens a level's next difficulty with its
stars). He shops between every two battles (policy.py), replays a lost level, moves on after a
win, and gives a difficulty up after losing the same level `give_up_after` times in a row.
Every battle is the real program, `lastline --autoplay --headless`, on the career's own data
folder; the save goes in and out with `save export` and `save import`.
"""

import os
import re
import shutil
import subprocess
import zlib
from dataclasses import asdict, dataclass, field

import policy
from records import DIFFICULTIES
from save import Save

RESULT = re.compile(r"lastline: autoplay level (\d+) difficulty (\w+): (victory|gameover|unfinished)"
                    r" after ([\d.]+) s, line (\d+)/(\d+), stars (\d+)")
# The date every battle is played on, so that nothing hangs on the day the report runs.
TODAY = "2026-06-01"


@dataclass
class Row:
    """One battle of a career, as the CSV holds it."""
    series: str  # "career", or "kit": a new player's save, bought nothing
    skill: str
    seed: int
    difficulty: str
    level: int
    attempt: int
    battle: int  # of the career, from 1
    battle_seed: int
    result: str
    seconds: float
    line: int
    line_max: int
    stars: int
    gems_before: int
    gems_earned: int
    ammo_used: int
    ammo_cost: float  # what the rounds fired are worth at the armory
    supports_used: int
    spent_ammo: int
    spent_guns: int
    spent_supports: int
    spent_upgrades: int
    unlocked_with_gems: str
    next_gun: str
    next_gun_price: int
    guns: str  # taken into the battle, each with its level
    line_pieces: str


@dataclass
class Career:
    program: str
    records: object
    skill: str
    seed: int
    work: str
    last_level: int = 45
    difficulties: list = field(default_factory=lambda: list(DIFFICULTIES))
    give_up_after: int = 4

    def play(self):
        data = self.fresh_folder(f"{self.skill}-{self.seed}")
        rows = []
        reached = self.last_level
        for difficulty in self.difficulties:
            top = 0
            for level in range(1, reached + 1):
                won = False
                for attempt in range(1, self.give_up_after + 1):
                    row = self.battle(data, "career", difficulty, level, attempt, len(rows) + 1)
                    rows.append(row)
                    if row.result == "victory":
                        won = True
                        break
                if not won:
                    break
                top = level
            reached = top
        return rows

    def starting_kit(self, levels):
        """Each level from a new player's save, with nothing bought."""
        rows = []
        for level in levels:
            data = self.fresh_folder(f"kit-{self.skill}-{self.seed}-{level}")
            rows.append(self.battle(data, "kit", "easy", level, 1, len(rows) + 1, shop=False))
        return rows

    # ---- one battle -----------------------------------------------------------------------

    def fresh_folder(self, name):
        data = os.path.join(self.work, name)
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        # The first start writes a new player's save.
        subprocess.run([self.program, "--headless", "--frames", "1", "--today", TODAY,
                        "--data-dir", data], check=True, capture_output=True)
        return data

    def battle(self, data, series, difficulty, level, attempt, number, shop=True):
        save = Save.export(self.program, data)
        spent = policy.Spent()
        if shop:
            spent = policy.visit(save, self.records, self.skill)
            save.write_and_import(self.program, data, os.path.join(data, "shopped.xml"))
        wanted = policy.next_gun(save, self.records)
        # A replay is another battle: the seed follows the level, the difficulty and the try,
        # the same for every skill.
        battle_seed = zlib.crc32(f"{self.seed}/{difficulty}/{level}/{attempt}".encode())
        run = subprocess.run(
            [self.program, "--autoplay", "--headless", "--take-reward", "--skill", self.skill,
             "--level", str(level), "--difficulty", difficulty, "--seed", str(battle_seed),
             "--today", TODAY, "--ads", "none", "--data-dir", data],
            capture_output=True, text=True)
        found = RESULT.search(run.stdout)
        if not found:
            raise RuntimeError(f"{self.skill} seed {self.seed}, level {level} {difficulty}: "
                               f"no result line (exit code {run.returncode}): {run.stderr[-400:]}")
        after = Save.export(self.program, data)
        used, cost = self.ammunition_used(save, after)
        return Row(
            series=series, skill=self.skill, seed=self.seed, difficulty=difficulty, level=level,
            attempt=attempt, battle=number, battle_seed=battle_seed, result=found.group(3),
            seconds=float(found.group(4)), line=int(found.group(5)),
            line_max=int(found.group(6)), stars=int(found.group(7)), gems_before=save.gems,
            gems_earned=after.gems - save.gems, ammo_used=used, ammo_cost=round(cost, 1),
            supports_used=self.supports_used(save, after), spent_ammo=spent.ammo,
            spent_guns=spent.guns, spent_supports=spent.supports,
            spent_upgrades=spent.upgrades, unlocked_with_gems="+".join(spent.unlocked),
            next_gun=wanted.weapon if wanted else "",
            next_gun_price=wanted.price_to_unlock if wanted else 0,
            guns="+".join(f"{g.weapon}:{save.gun(g.weapon).text('eLevel')[6:]}"
                          for g in policy.equipped_guns(save, self.records)),
            line_pieces="+".join(f"{d.text('eDefense')}:{d.text('eLevel')[6:]}"
                                 for d in save.defenses() if d.flag("bEquiped")))

    def ammunition_used(self, before, after):
        used, cost = 0, 0.0
        for gun in self.records.guns:
            if gun.default:
                continue
            fired = (before.gun(gun.weapon).number("iCurrentAmmo")
                     - after.gun(gun.weapon).number("iCurrentAmmo"))
            used += fired
            cost += gun.cost_of_rounds(fired)
        return used, cost

    def supports_used(self, before, after):
        return sum(before.support(s.kind).number("iCurrentValue")
                   - after.support(s.kind).number("iCurrentValue")
                   for s in self.records.supports)


FIELDS = list(Row.__dataclass_fields__)


def as_dict(row):
    return asdict(row)
