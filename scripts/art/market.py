#!/usr/bin/env python3
"""Writes the demo's skin market from catalogue.json: its dictionary, and what the sandbox's trader lists."""

import hashlib
import json
import random
from pathlib import Path

HERE = Path(__file__).parent
DEMO = HERE.parents[1] / "demo"

WEARS = {"Battle-Scarred": 0.7, "Well-Worn": 0.8, "Field-Tested": 1, "Minimal Wear": 1.3, "Factory New": 1.8}
PREFIXES = {"": 1, "StatTrak™ ": 1.9, "Souvenir ": 1.4}
KINDS = {"pistol": 0.8, "smg": 0.9, "shotgun": 0.9, "rifle": 1.3, "sniper": 1.7, "knife": 6}
# By rarity
COLORS = ["#A9B4CF", "#6FB7FF", "#4F7DFF", "#9A63FF", "#E24FE0", "#FF5260"]
PRICES = [70, 140, 330, 800, 1700, 4400, 9000]


def skins(catalogue, draw):
    """Each as (market tag, picture, type, rarity, price)."""
    for model in catalogue["models"]:
        for finish in catalogue["finishes"]:
            for wear in draw.sample(list(WEARS), draw.choice([3, 4])):
                prefix = draw.choices(list(PREFIXES), [7, 2, 1])[0]
                price = PRICES[finish["rarity"]] * KINDS[model["kind"]] * WEARS[wear] * PREFIXES[prefix]
                yield (f"{prefix}{model['name']} | {finish['name']} ({wear})",
                       f"{{sk}}{model['id']}-{finish['id']}.png", model["kind"], min(finish["rarity"], 5), price)


def others(catalogue):
    for bonus in catalogue["bonuses"]:
        yield f"Sticker | {bonus['name']} (Foil)", f"{{server}}/sandbox/files/bonuses/{bonus['id']}.png", "sticker", 3, 450
    for case in ["neon", "frost", "inferno"]:
        yield f"Harbor 2024 {case.title()} Capsule", f"{{server}}/sandbox/files/cases/{case}.png", "container", 1, 260


def write(path, entries):
    lines = [f"  {json.dumps(key)}: {json.dumps(entries[key], ensure_ascii=False)}" for key in sorted(entries)]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("{\n" + ",\n".join(lines) + "\n}\n")


def main():
    catalogue = json.loads((HERE / "catalogue.json").read_text())
    draw = random.Random(1)
    dictionary, offers = {}, {}
    for tag, picture, kind, rarity, price in [*skins(catalogue, draw), *others(catalogue)]:
        key = hashlib.md5(tag.encode()).hexdigest()[:12]
        dictionary[key] = {"marketTag": tag, "spriteURL": picture, "color": COLORS[rarity], "type": kind, "rarity": rarity}
        offers[key] = {"price": 5 * round(price * draw.uniform(0.9, 1.1) / 5)}
        if draw.random() < 0.25:
            offers[key]["tradeLockHours"] = draw.randint(2, 7 * 24)
    write(DEMO / "skins/market-dictionary.json", dictionary)
    write(DEMO / "nodes/Private/SandboxMarket/offers.json", offers)


if __name__ == "__main__":
    main()
