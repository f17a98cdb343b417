"""What a player buys between two battles: one visit to the upgrade screen and the armory.

Every player, after every battle, won or lost:
 1. takes the guns and line pieces his levels have unlocked (the armory unlocks them);
 2. switches on the star upgrades his stars pay for, in a fixed order of use;
 3. takes the starting gun and his four newest guns into battle (the bar has five slots), and
    every line piece he owns;
 4. fills each gun he takes with ammunition, up to the most it holds;
 5. (average and expert) unlocks the next gun with gems as soon as he has its price: the one
    his levels would bring next (the gun sold for gems only comes last);
 6. (average and expert) buys back the supports he threw, up to the stock he started with,
    with at most a fifth of his gems;
 7. spends the rest on the cheapest next level of the guns he takes and of his line.
A novice buys no gun early and no support: he waits for the levels to bring them.
"""

from dataclasses import dataclass

from records import LEVELS

GUN_SLOTS = 5
# The star upgrades in the order a player wants them.
STAR_ORDER = [
    "weapon_damage5", "home_defense15", "grenade_damage25", "zombie_all_speed10",
    "weapon_damage_10", "metal_defense15", "zombie_damage20", "home_defense25",
    "grenade_range25", "freeze_time50", "zombie_infantry_speed20", "metal_defense25",
    "thorn_defense15", "thorn_defense25", "posion_damage50", "bigbom_damage25",
    "zombie_airforce_speed20", "freeze_range25", "posion_range25", "poision_time25",
]


@dataclass(frozen=True)
class Shopper:
    buys_guns_early: bool
    buys_supports: bool


SHOPPERS = {
    "novice": Shopper(buys_guns_early=False, buys_supports=False),
    "average": Shopper(buys_guns_early=True, buys_supports=True),
    "expert": Shopper(buys_guns_early=True, buys_supports=True),
}


@dataclass
class Spent:
    ammo: int = 0
    guns: int = 0
    supports: int = 0
    upgrades: int = 0
    unlocked: tuple = ()  # guns unlocked with gems


def unlock_order(gun):
    return (gun.coin_only, gun.level_to_unlock, gun.price_to_unlock)


def next_gun(save, records):
    """The gun he wants next: the one his levels would bring next, or None."""
    locked = [g for g in records.guns if not save.gun(g.weapon).flag("bUnlocked")]
    return min(locked, key=unlock_order, default=None)


def visit(save, records, skill):
    shopper = SHOPPERS[skill]
    spent = Spent()
    unlock_by_level(save, records)
    switch_on_upgrades(save, records)
    equip(save, records)
    spent.ammo = restock_ammo(save, records)
    if shopper.buys_guns_early:
        gun = next_gun(save, records)
        if gun and save.gems >= gun.price_to_unlock:
            save.gems -= gun.price_to_unlock
            save.gun(gun.weapon).set("bUnlocked", True)
            spent.guns = gun.price_to_unlock
            spent.unlocked = (gun.weapon,)
            equip(save, records)
    if shopper.buys_supports:
        spent.supports = restock_supports(save, records)
    spent.upgrades = upgrade(save, records)
    return spent


def unlock_by_level(save, records):
    won = save.levels_won()
    for gun in records.guns:
        if not gun.coin_only and won >= gun.level_to_unlock:
            save.gun(gun.weapon).set("bUnlocked", True)
    for piece in records.defenses:
        state = next(d for d in save.defenses() if d.text("eDefense") == piece.kind)
        if won >= piece.level_to_unlock:
            state.set("bUnlocked", True)


def switch_on_upgrades(save, records):
    stars = save.total_stars()
    for kind in STAR_ORDER:
        price = records.upgrade_stars[kind]
        on = price <= stars
        if on:
            stars -= price
        save.upgrade(kind).set("bEquiped", on)


def equip(save, records):
    owned = [g for g in records.guns if save.gun(g.weapon).flag("bUnlocked")]
    owned.sort(key=unlock_order, reverse=True)
    taken = [g for g in owned if g.default]
    taken += [g for g in owned if not g.default][:GUN_SLOTS - len(taken)]
    for gun in records.guns:
        save.gun(gun.weapon).set("bEquiped", gun in taken)
    for state in save.defenses():
        state.set("bEquiped", state.flag("bUnlocked"))


def equipped_guns(save, records):
    return [g for g in records.guns if save.gun(g.weapon).flag("bEquiped")]


def buy_ammo(save, gun):
    """One press of the armory's ammunition button; the gems it cost, or 0."""
    state = save.gun(gun.weapon)
    current = state.number("iCurrentAmmo")
    missing = gun.max_ammo - current
    if gun.default or missing <= 0:
        return 0
    price, amount = gun.ammo_price, gun.ammo_to_buy
    if missing < gun.ammo_to_buy:
        price, amount = gun.partial_price(missing), missing
    if save.gems < price:
        return 0
    save.gems -= price
    state.set("iCurrentAmmo", current + amount)
    return price


def restock_ammo(save, records):
    spent = 0
    for gun in equipped_guns(save, records):
        while save.gun(gun.weapon).number("iCurrentAmmo") < gun.max_ammo:
            price = buy_ammo(save, gun)
            if not price:
                break
            spent += price
    return spent


def restock_supports(save, records):
    spent = 0
    budget = save.gems // 5
    for support in records.supports:
        state = save.support(support.kind)
        while (state.number("iCurrentValue") < min(support.start, support.most)
               and spent + support.price <= budget):
            save.gems -= support.price
            state.set("iCurrentValue", state.number("iCurrentValue") + 1)
            spent += support.price
    return spent


def upgrade(save, records):
    """The cheapest next level among the guns he takes and his line, while the gems last."""
    spent = 0
    while True:
        offers = []
        upgrades_on = save.upgrades_on()
        for gun in equipped_guns(save, records):
            state = save.gun(gun.weapon)
            price = gun.price_to_upgrade(state.text("eLevel"))
            if price > 0:
                offers.append((price, state))
        for state in save.defenses():
            if state.flag("bEquiped"):
                price = records.defense_upgrade_price(state.text("eDefense"),
                                                      state.text("eLevel"), upgrades_on)
                if price > 0:
                    offers.append((price, state))
        if not offers:
            return spent
        price, state = min(offers, key=lambda offer: offer[0])
        if price > save.gems:
            return spent
        save.gems -= price
        state.set("eLevel", LEVELS[LEVELS.index(state.text("eLevel")) + 1])
        spent += price
