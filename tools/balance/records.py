"""The designer records a player's shopping depends on, read from the game's own data folder.

Prices are worked out as the armory works them: in 32-bit floats, truncated toward zero.
"""

import json
import math
import os
from dataclasses import dataclass, field

import numpy as np

LEVELS = [f"level_{i}" for i in range(1, 8)]
DIFFICULTIES = ["easy", "normal", "nightmare"]
VICTORY_REWARDS = {"easy": "victory_gem_easy", "normal": "victory_gem_normal",
                   "nightmare": "victory_gem_nightmate"}
# What each upgrade of the line multiplies, in the order the game applies them.
DEFENSE_STEP = {"home": 20, "metal": 35, "thorn": 30}
DEFENSE_UPGRADES = {"home": ("home_defense15", "home_defense25"),
                    "metal": ("metal_defense15", "metal_defense25"),
                    "thorn": ("thorn_defense15", "thorn_defense25")}


def single(value):
    return np.float32(value)


def truncate(value):
    return int(math.trunc(float(value)))


@dataclass
class Gun:
    weapon: str
    default: bool
    start_ammo: int
    max_ammo: int
    ammo_to_buy: int
    ammo_price: int
    coin_only: bool
    level_to_unlock: int
    price_to_unlock: int
    upgrade_prices: list

    def price_to_upgrade(self, level):
        index = LEVELS.index(level)
        return 0 if index == 6 else self.upgrade_prices[index]

    def cost_of_rounds(self, rounds):
        """What `rounds` are worth at the armory's price for a whole purchase."""
        return rounds * self.ammo_price / self.ammo_to_buy

    def partial_price(self, missing):
        # Short of a whole purchase, the armory asks for what is missing only, rounded up.
        return truncate(np.ceil(single(self.ammo_price) / single(self.ammo_to_buy)
                                * single(missing)))


@dataclass
class Defense:
    kind: str
    default: bool
    base: int
    level_to_unlock: int
    price_to_unlock: int

    def hit_points(self, level, upgrades_on):
        value = single(self.base + DEFENSE_STEP[self.kind] * LEVELS.index(level))
        low, high = DEFENSE_UPGRADES[self.kind]
        if low in upgrades_on:
            value = value * single(1.15)
        if high in upgrades_on:
            value = value * single(1.25)
        return truncate(value)


@dataclass
class Support:
    kind: str
    price: int
    most: int
    start: int


@dataclass
class Records:
    guns: list = field(default_factory=list)
    defenses: list = field(default_factory=list)
    supports: list = field(default_factory=list)
    upgrade_stars: dict = field(default_factory=dict)
    victory_gems: dict = field(default_factory=dict)
    gem_per_defense: float = 0.0
    levels: int = 45

    def gun(self, weapon):
        return next(g for g in self.guns if g.weapon == weapon)

    def defense(self, kind):
        return next(d for d in self.defenses if d.kind == kind)

    def support(self, kind):
        return next(s for s in self.supports if s.kind == kind)

    def defense_upgrade_price(self, kind, level, upgrades_on):
        if level == LEVELS[-1]:
            return 0
        points = self.defense(kind).hit_points(level, upgrades_on)
        return truncate(single(self.gem_per_defense) * single(points))


def load(data_dir):
    def read(name):
        with open(os.path.join(data_dir, name), encoding="utf-8") as f:
            return json.load(f)

    records = Records()
    for g in read("Catalogue/Guns.json")["LIST_WEAPON"]:
        o = g["ORIGINAL_DATA"]
        records.guns.append(Gun(o["eWeapon"], o["bIsDefaultGun"], o["iCurrentAmmo"],
                                g["iMaxAmmo"], g["iAmmoToBuy"], g["iPriceToBuyAmmo"],
                                g["bIsOnlyCoinUnlock"], g["iLevelToUnlock"],
                                g["iPriceToUnlock"], g["LIST_UPGRADE_PRICE"]))
    for d in read("Catalogue/Defenses.json")["LIST_DEFENSE"]:
        o = d["ORIGINAL_DATA"]
        records.defenses.append(Defense(o["eDefense"], o["bDefault"], d["iBaseDefense"],
                                        d["iLevelToUnlock"], d["iPriteToUnlock"]))
    for s in read("Catalogue/Supports.json")["LIST_SUPPORT"]:
        o = s["ORIGINAL_DATA"]
        records.supports.append(Support(o["_support"], s["iPrice"], s["iMaxValue"],
                                        o["iCurrentValue"]))
    for u in read("Catalogue/Upgrades.json")["LIST_UPGRADE_IN_GAME"]:
        records.upgrade_stars[u["ORIGINAL_DATA"]["eUpgrade"]] = u["iStar"]
    rewards = {r["eReward"]: r["iValue"] for r in read("Rewards/Rewards.json")["LIST_REWARD"]}
    records.victory_gems = {d: rewards[r] for d, r in VICTORY_REWARDS.items()}
    manager = read("Game/DataManager.json")
    records.gem_per_defense = manager["PRICE_CONFIG"]["fUnitPriceGem_Defense"]
    records.levels = manager["TOTAL_LEVEL_IN_GAME"]
    return records
