#!/usr/bin/env python3
"""Writes the 3D models into assets/models/, and their textures into demo/files/.

Needs rsvg-convert and ImageMagick.
"""

import json
import subprocess

from case_models import body, lid, textures
from cases import LIDS
from patterns import HEIGHT, PATTERNS, WIDTH
from pictures import DRAWINGS, HERE, TARGET, document, inside
from weapon_models import weapon

MODELS = HERE.parents[1] / "assets" / "models"


def render_jpeg(name, width, svg):
    path = TARGET / f"{name}.jpg"
    path.parent.mkdir(parents=True, exist_ok=True)
    png = subprocess.run(["rsvg-convert", "--width", str(width)], input=svg.encode(), check=True, capture_output=True)
    subprocess.run(["convert", "png:-", "-quality", "86", "-sampling-factor", "1x1", path], input=png.stdout, check=True)


def main():
    catalogue = json.loads((HERE / "catalogue.json").read_text())
    body().save(MODELS / "case-body.mesh")
    for shape in LIDS:
        lid(shape).save(MODELS / f"case-{shape}.mesh")
    for model in catalogue["models"]:
        weapon(DRAWINGS / "models" / f"{model['id']}.svg", model["kind"]).save(MODELS / "weapons" / f"{model['id']}.mesh")

    for case in catalogue["cases"]:
        for name, content in textures(case, inside("emblems/" + case["id"])).items():
            width = {"base": 768, "normal": 512, "metallic": 64}[name]
            render_jpeg(f"caseTextures/{case['id']}-{name}", width, document(WIDTH, WIDTH, content))
    for finish in catalogue["finishes"]:
        render_jpeg(f"skinMapsCompressed/{finish['id']}", 720, document(WIDTH, HEIGHT, PATTERNS[finish["id"]]()))


if __name__ == "__main__":
    main()
