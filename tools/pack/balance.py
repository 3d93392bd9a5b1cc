"""The curves behind the stage and growth tables. `figures` is assets/tables/balance.toml, which explains them."""

import math
from itertools import pairwise

STAGES = 1300
UNIT_LEVELS = 4000
SKILL_LEVELS = 20
FIRST_TANK_GROUP = 11
TAPS_FOR_TOP_RATE = 20


def whole(value):
    """Gold, hit points and attack are whole numbers, as the game shows no fractions of them."""
    return float(max(1, round(value)))


def kill_gold(figures, stage):
    return figures["stages"]["gold"] * figures["stages"]["gold_growth"] ** (stage - 1)


def toughness(figures, stage):
    points = figures["stages"]["toughness"]
    for (start, low), (end, high) in pairwise(points):
        if stage <= end:
            return low * (high / low) ** ((stage - start) / (end - start))
    return points[-1][1]


def resistance(figures, stage):
    return max(1, round(figures["stages"]["resistance"] + figures["stages"]["resistance_per_stage"] * (stage - 1)))


def stage_rows(figures):
    stages = figures["stages"]
    for stage in range(1, STAGES + 1):
        gold = kill_gold(figures, stage)
        hit_points = gold * toughness(figures, stage)
        yield {
            "stage": stage,
            "enemyHP": whole(hit_points),
            "bossHP": whole(hit_points * stages["boss_hit_points"]),
            "crtRes": resistance(figures, stage),
            "rewardGold": whole(gold),
            "truckGold": whole(gold * stages["truck_gold"]),
            "bossGold": whole(gold * stages["boss_gold"]),
        }


def first_price(figures, row, unit):
    return unit["price"] * kill_gold(figures, int(row["unlock"]))


def unit_levels(figures, hq, row, unit, taps_per_shot):
    """The attributes of each level of one HQ unit or tank. The machine guns' first level, of attack 1, is the
    yardstick: a dearer unit starts where they would be at its price."""
    levels = figures["levels"]
    price = first_price(figures, row, unit)
    exponent = math.log(levels["attack_growth"]) / math.log(levels["price_growth"])
    dearness = price / first_price(figures, hq[0], figures["units"]["hq"][0])
    gain = unit["power"] * taps_per_shot * dearness**exponent
    attack = gain * unit["head_start"]
    rating = resistance(figures, int(row["unlock"])) / 2
    # An XML name cannot start with a digit; the game finds its key behind the letter.
    name = f"u{row['index']}"
    for _ in range(UNIT_LEVELS):
        yield {f"{name}atkmain": whole(attack), f"{name}crt": round(rating), f"{name}price": whole(price)}
        gain *= levels["attack_growth"]
        attack += gain
        rating += levels["rating_per_level"]
        price *= levels["price_growth"]


def growth_rows(columns):
    """One row a level. The level comes first because the game never looks at a row's first attribute."""
    for level, parts in enumerate(zip(*columns), start=1):
        yield {"Lv": level} | {key: value for part in parts for key, value in part.items()}


def hq_growth_rows(figures, hq):
    return growth_rows(unit_levels(figures, hq, row, unit, int(row["atktapmax"]))
                       for row, unit in zip(hq, figures["units"]["hq"]))


def tank_growth_rows(figures, hq, tank):
    taps = figures["levels"]["taps_per_second"]
    slowest, fastest = int(tank["minnterval"]), int(tank["maxinterval"])
    seconds = (slowest - (slowest - fastest) * taps / TAPS_FOR_TOP_RATE) / 1000
    slot = figures["units"]["slots"][int(tank["index"]) // 1000 - FIRST_TANK_GROUP]
    return growth_rows([unit_levels(figures, hq, tank, slot, seconds * taps)])


def skill_levels(figures, number, row, effect):
    skills = figures["skills"]
    for step in range(SKILL_LEVELS):
        stage = int(row["unlock"]) + step * skills["stages_per_level"]
        yield {
            f"skill{number}effect": effect["first"] + effect["per_level"] * step,
            f"skill{number}price": whole(skills["price"] * kill_gold(figures, stage)),
        }


def skill_growth_rows(figures, skills):
    return growth_rows(skill_levels(figures, number, row, effect)
                       for number, (row, effect) in enumerate(zip(skills, figures["skills"]["effects"]), start=1))
