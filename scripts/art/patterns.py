"""Surface patterns for skins and cases: each returns SVG that covers a 480 x 360 sheet."""

import math
import random

WIDTH, HEIGHT = 480, 360


def points(corners):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in corners)


def wash(*colours):
    """The whole sheet, fading through the colours from left to right."""
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}"/>'
                    for i, colour in enumerate(colours))
    return (f'<linearGradient id="wash" x1="0.1" x2="0.9">{stops}</linearGradient>'
            f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#wash)"/>')


def scatter(count):
    """The same random spots on every run, each with its index."""
    dice = random.Random(count)
    return [(i, dice.randrange(WIDTH), dice.randrange(HEIGHT)) for i in range(count)]


def line(path, colour, width, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def dune():
    shades = ["#8C7350", "#E6D2A6", "#A98E62"]
    return wash("#C2A877", "#D2BB8C") + "".join(
        f'<rect x="{x // 6 * 6}" y="{y // 6 * 6}" width="{6 + i % 4 * 6}" height="{6 + i % 5 // 3 * 6}" '
        f'fill="{shades[i % 3]}"/>' for i, x, y in scatter(900))


def moss():
    shades = ["#35512F", "#A3B56E", "#4D4430"]
    return wash("#62864A", "#6F9450") + "".join(
        line(f"M{x} {y}q10 {i % 7 * 4 - 12} 18 0t16 {i % 5 * 4 - 8}", shades[i % 3], 7 + i % 4 * 2)
        for i, x, y in scatter(260))


def glacier():
    dice = random.Random(3)
    grid = [[(x + dice.randint(-11, 11), y + dice.randint(-11, 11)) for x in range(-30, WIDTH + 60, 30)]
            for y in range(-30, HEIGHT + 60, 30)]
    shades = ["#E4F8FF", "#A5E2FF", "#6CC4F7", "#3F9BEA", "#2E74D0"]
    return wash("#6CC4F7", "#A5E2FF") + "".join(
        f'<polygon points="{points([upper[i], corner, lower[i + 1]])}" fill="{dice.choice(shades)}"/>'
        for upper, lower in zip(grid, grid[1:]) for i in range(len(upper) - 1)
        for corner in (upper[i + 1], lower[i]))


def hive():
    dice, cells = random.Random(4), []
    for row in range(22):
        for column in range(25):
            x, y = column * 20 + row % 2 * 10, row * 17.3
            corners = [(x + 10 * math.sin(k * math.tau / 6), y + 10 * math.cos(k * math.tau / 6)) for k in range(6)]
            shade = dice.choice(["#FFC42E", "#FFAE1F", "#F28C14", "#FFDC6B", "#5C3F1C"])
            cells.append(f'<polygon points="{points(corners)}" fill="{shade}"/>')
    return wash("#35291F", "#4A3216") + "".join(cells)


def circuit():
    traces = []
    for i, x, y in scatter(150):
        colour, y = ("#35F0FF", "#FF4FD8")[i % 2], y // 9 * 9
        path = f"M{x} {y}h{14 + i % 4 * 7}l9 {9 if i % 3 else -9}h20"
        traces += [line(path, colour, 7, 0.18), line(path, colour, 2),
                   f'<circle cx="{x}" cy="{y}" r="3" fill="{colour}"/>']
    return wash("#35207A", "#1D2F78") + "".join(traces)


def sunset():
    return wash("#6338F0", "#E23CCB", "#FF6A6A", "#FFD84D") + "".join(
        line(f"M{x} 0q-10 120-70 180t-70 180", "#FFFFFF", 3 + x % 13, 0.16) for x in range(0, 640, 44))


def nebula():
    shades = ["#F24FD0", "#2FB8FF", "#150C4A"]
    clouds = "".join(f'<circle cx="{x}" cy="{y}" r="30" fill="{shades[i % 3]}"/>' for i, x, y in scatter(54))
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{0.6 + i % 4 * 0.35:.2f}" fill="#FFFFFF"/>'
                    for i, x, y in scatter(520))
    return (wash("#3B1C9E", "#5527C4") + '<filter id="mist"><feGaussianBlur stdDeviation="16"/></filter>'
            f'<g filter="url(#mist)" opacity="0.85">{clouds}</g>{stars}')


def ember():
    flames = "".join(
        f'<path transform="translate({reach + y * 7 % 50} {y})" fill="{colour}" '
        'd="M-500-16H-40C-10-26 10 4 56-12C40 8 14 6 4 4C14 14 28 14 36 14C10 28-16 10-40 16H-500Z"/>'
        for colour, reach in (("#D91F2E", 320), ("#FF6A1F", 215), ("#FFC83D", 105)) for y in range(0, HEIGHT + 26, 26))
    return wash("#7A1424", "#4A1426") + flames


def royal():
    scrolls = "".join(
        line(f"M{x + y % 52 // 2} {y + shift}c10 6 24 2 22-9c-2-9-15-7-13 1c1 4 6 3 6 0m7 4q4 8 12 6", colour, 1.8, 0.8)
        for colour, shift in (("#FFF6C9", 1), ("#A8650C", 0))
        for y in range(0, HEIGHT + 26, 26) for x in range(-34, WIDTH, 34))
    return wash("#E39A1C", "#FFE27A", "#F0AC26", "#FFEB9C", "#E39A1C") + scrolls


def grooves(path):
    return f'<g transform="translate(1.5 2.5)">{line(path, "#FFFFFF", 2, 0.2)}</g>' + line(path, "#000000", 3, 0.28)


def planks():
    return grooves("".join(f"M0 {y}H{WIDTH}" for y in range(0, HEIGHT, 34)))


def ribs():
    return grooves("".join(f"M{x} 0V{HEIGHT}" for x in range(0, WIDTH, 22)))


def bricks():
    return planks() + grooves("".join(f"M{x + y % 68} {y}v34"
                                      for y in range(0, HEIGHT, 34) for x in range(0, WIDTH, 68)))


PATTERNS = {draw.__name__: draw for draw in
            (dune, moss, glacier, hive, circuit, sunset, nebula, ember, royal, planks, ribs, bricks)}
