"""Turns a weapon's flat drawing into a 3D model. Its materials are the finish, dark steel, light steel and grooves."""

import math
import re
from xml.etree import ElementTree

from patterns import HEIGHT, WIDTH
from solids import Mesh, edges, prism, rounded, unit

MATERIALS = {"url(#finish)": 0, "#474E6E": 1, "#6A7394": 2, "#A9B3D1": 2, "#171A2C": 3}
ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "A": 7}


def numbers(text):
    return [float(number) for number in re.findall(r"-?[\d.]+", text)]


def bezier(controls, t):
    while len(controls) > 1:
        controls = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def path_lines(path):
    """A path's runs of points. The drawings use arcs only as level half circles."""
    lines, (x, y) = [], (0, 0)
    for letter, text in re.findall(r"([MLHVQCA])([^A-Za-z]*)", path, re.I):
        command, values = letter.upper(), numbers(text)
        for start in range(0, len(values), ARGUMENTS[command]):
            given = values[start:start + ARGUMENTS[command]]
            dx, dy = (x, y) if letter.islower() else (0, 0)
            points = [(a + dx, b + dy) for a, b in zip(given[::2], given[1::2])]
            if command == "M":
                lines.append(points)
            elif command in "HV":
                lines[-1].append((given[0] + dx, y) if command == "H" else (x, given[0] + dy))
            elif command == "A":
                radius = (given[5] + dx - x) / 2
                lines[-1] += [(x + radius * (1 - math.cos(i * math.pi / 10)), y + radius * math.sin(i * math.pi / 10))
                              for i in range(1, 11)]
            else:
                steps = 1 if command == "L" else max(2, min(8, int(math.dist((x, y), points[-1]) / 8)))
                lines[-1] += [bezier([(x, y)] + points, i / steps) for i in range(1, steps + 1)]
            x, y = lines[-1][-1]
    return lines


def stroked(line, width):
    ways = [unit((b[0] - a[0], b[1] - a[1])) for a, b in zip(line[:1] + line, line[1:] + line[-1:])]
    left, right = ([(x - side * dy * width / 2, y + side * dx * width / 2) for (x, y), (dx, dy) in zip(line, ways)]
                   for side in (1, -1))
    return left + right[::-1]


def outlines_of(element):
    def value(name):
        return float(element.get(name, 0))

    if element.tag.endswith("rect"):
        radius = min(value("rx") or 1, value("width") / 2, value("height") / 2)
        return [rounded(value("x"), value("y"), value("width"), value("height"), radius, 1 if radius < 4 else 2)]
    if element.tag.endswith("circle"):
        radius = value("r")
        return [rounded(value("cx") - radius, value("cy") - radius, 2 * radius, 2 * radius, radius, 2)]
    lines = path_lines(element.get("d"))
    return [stroked(lines[0], value("stroke-width"))] if element.get("stroke") else lines


def parts(group, left=0, top=0, scale=1):
    """Each solid part as (material, outlines), around the sheet's middle and with y upward."""
    for element in group:
        material = MATERIALS.get(element.get("stroke") or element.get("fill"))
        is_shading = element.tag.endswith(("path", "circle")) and element.get("opacity")
        if len(element):
            yield from parts(element, *numbers(element.get("transform")))
        elif material is not None and not is_shading:
            yield material, [[(left + x * scale - WIDTH / 2, HEIGHT / 2 - top - y * scale) for x, y in outline]
                             for outline in outlines_of(element)]


def holds(outline, x, y):
    return sum((a[1] > y) != (b[1] > y) and x < a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1])
               for a, b in edges(outline)) % 2 == 1


def weapon(drawing, kind):
    mesh, placed = Mesh(len(set(MATERIALS.values()))), []
    for material, outlines in parts(ElementTree.parse(drawing).getroot()[0]):
        xs, ys = zip(*outlines[0])
        narrowest = min(max(xs) - min(xs), max(ys) - min(ys))
        thickest = 4 if kind == "knife" and material == 0 else 5 if material == 2 else 13
        # A part stands a little proud of those that it is drawn over.
        beneath = [half + 1.2 for outline, half in placed if holds(outline, sum(xs) / len(xs), sum(ys) / len(ys))]
        half = max([min(narrowest / 2, thickest) + len(placed) / 100] + beneath)
        placed.append((outlines[0], half))
        mesh.add(prism(outlines, -half, half, min(narrowest / 4, half / 3, 2.5)), material,
                 lambda p, _: (0.5 + (p[0] + p[2] / 2) / WIDTH, 0.5 + (p[1] + p[2] / 2) / HEIGHT))
    return mesh
