#!/usr/bin/env python3
"""Renders the demo's pictures into demo/files/ from catalogue.json and drawings/.

Needs rsvg-convert, and the Inter font for the lettering on banners and gift cards.
"""

import base64
import json
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from cases import draw_case
from patterns import HEIGHT, PATTERNS, WIDTH

HERE = Path(__file__).resolve().parent
DRAWINGS = HERE / "drawings"
TARGET = HERE.parents[1] / "demo" / "files"
WIDTHS = {"items": 384, "giftcards": 384, "bonuses": 384, "games": 192, "offers": 720, "avatars": 184}

# A model's drawing fills its painted parts with "finish", and gives each part its depth with "bevel".
BEVEL = '''<filter id="bevel" color-interpolation-filters="sRGB" x="-20%" y="-50%" width="140%" height="200%">
  <feOffset in="SourceAlpha" dx="0.6" dy="2"/><feComposite in="SourceAlpha" operator="out" result="top"/>
  <feFlood flood-color="#FFFFFF" flood-opacity="0.45"/><feComposite in2="top" operator="in" result="light"/>
  <feOffset in="SourceAlpha" dx="-1.5" dy="-5"/><feGaussianBlur stdDeviation="2"/>
  <feComposite in="SourceAlpha" operator="out" result="bottom"/>
  <feFlood flood-color="#0A0820" flood-opacity="0.5"/><feComposite in2="bottom" operator="in" result="shade"/>
  <feOffset in="SourceAlpha" dy="0.8"/><feGaussianBlur stdDeviation="0.9" result="shadow"/>
  <feMerge>
    <feMergeNode in="shadow"/><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="light"/>
  </feMerge>
</filter>'''


def document(width, height, content):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{content}</svg>'


def inside(drawing):
    """What a drawing holds, without its outer element."""
    return re.search(r"<svg[^>]*>(.*)</svg>", (DRAWINGS / f"{drawing}.svg").read_text(), re.S).group(1)


def skin(model, finish):
    pattern = (f'<pattern id="finish" patternUnits="userSpaceOnUse" width="{WIDTH}" height="{HEIGHT}">'
               f"{PATTERNS[finish]()}</pattern>")
    return document(WIDTH, HEIGHT, f"<defs>{pattern}{BEVEL}</defs>{inside('models/' + model)}")


def shop_banner():
    """Tasks lead to coins, and coins to Robux. It has no words, so it serves every language."""
    content = ""
    for step, name in enumerate(["tasks", "coins", "robux"]):
        art = base64.b64encode((HERE.parents[1] / f"assets/pictures/art/{name}.svg").read_bytes()).decode()
        content += f'<image x="{40 + 240 * step}" y="20" width="160" height="160" href="data:image/svg+xml;base64,{art}"/>'
    arrows = ('<path d="M228 76l24 24-24 24M468 76l24 24-24 24" fill="none" stroke="#FFFFFF" stroke-width="12" '
              'stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>')
    return document(720, 200, content + arrows)


def pictures(catalogue):
    """Every picture as (name, width in pixels, SVG text)."""
    for model in catalogue["models"]:
        for finish in catalogue["finishes"]:
            yield f"items/{model['id']}-{finish['id']}", 384, skin(model["id"], finish["id"])
    for case in catalogue["cases"]:
        yield f"cases/{case['id']}", 512, document(512, 384, draw_case(case, inside("emblems/" + case["id"])))
    yield "offers/shop", 720, shop_banner()
    for folder, width in WIDTHS.items():
        for drawing in sorted((DRAWINGS / folder).glob("*.svg")):
            yield f"{folder}/{drawing.stem}", width, drawing.read_text()


def render(picture):
    name, width, svg = picture
    path = TARGET / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--width", str(width), "--output", path], input=svg.encode(), check=True)


def main():
    catalogue = json.loads((HERE / "catalogue.json").read_text())
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(render, pictures(catalogue)))


if __name__ == "__main__":
    main()
