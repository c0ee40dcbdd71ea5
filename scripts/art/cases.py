"""Draws a closed case in three-quarter view from its entry in the catalogue."""

import math

from patterns import PATTERNS, line, points

LENGTH, DEPTH, BODY = 300, 170, 128

# The lid seen from the side, front to back, as (depth, height above the body).
LIDS = {
    "flat": [(0, 0), (0, 40), (22, 62), (DEPTH - 22, 62), (DEPTH, 40), (DEPTH, 0)],
    "round": [(0, 0)] + [(DEPTH / 2 * (1 - math.cos(i * math.pi / 32)), 14 + 68 * math.sin(i * math.pi / 32))
                         for i in range(33)] + [(DEPTH, 0)],
}


def project(x, depth, height):
    return 58 + x * 0.95 + depth * 0.64, 304 + x * 0.15 - depth * 0.36 - height


def face(corners, fill, extra=""):
    return f'<polygon points="{points(project(*corner) for corner in corners)}" fill="{fill}" {extra}/>'


def on_front(content):
    """Lays a flat drawing on the front; its origin is the left end of the seam."""
    x, y = project(0, 0, BODY)
    return f'<g transform="matrix(0.95 0.15 0 1 {x} {y})">{content}</g>'


def on_side(content):
    x, y = project(LENGTH, 0, BODY)
    return f'<g transform="matrix(0.64 -0.36 0 1 {x} {y})">{content}</g>'


def plate(x, y, width, height, fill, radius=6):
    """A raised plate with its shadow."""
    shape = f'x="{x}" width="{width}" height="{height}" rx="{radius}"'
    return (f'<rect {shape} y="{y + 4}" opacity="0.35"/><rect {shape} y="{y}" fill="{fill}"/>'
            f'<rect {shape} y="{y}" fill="url(#sheen)"/>')


def rivet(x, y):
    return f'<circle cx="{x}" cy="{y + 1}" r="4.5" opacity="0.4"/><circle cx="{x}" cy="{y}" r="3" fill="#FFFFFF" opacity="0.8"/>'


def lid_strips(lid, left, right):
    """The lid's strips that face the viewer, each with its upward tilt in radians."""
    for (d0, h0), (d1, h1) in zip(lid, lid[1:]):
        if (d1 - d0) * 0.461 + h1 - h0 > 0:
            corners = [(left, d0, BODY + h0), (right, d0, BODY + h0), (right, d1, BODY + h1), (left, d1, BODY + h1)]
            yield corners, math.atan2(d1 - d0, h1 - h0)


def shell(case):
    """The patterned, lit box with the straps over its lid."""
    lid, trim = LIDS[case["lid"]], case["trim"]
    crisp = 'shape-rendering="crispEdges"'
    front = [(0, 0, 0), (LENGTH, 0, 0), (LENGTH, 0, BODY), (0, 0, BODY)]
    rim = [(LENGTH, depth, BODY + height) for depth, height in lid]
    side = [(LENGTH, 0, 0)] + rim + [(LENGTH, DEPTH, 0)]
    strips = list(lid_strips(lid, 0, LENGTH))
    parts = [face(corners, "url(#front)", crisp) for corners in [front] + [corners for corners, _ in strips]]
    parts += [face(side, "url(#side)", crisp), face(front, "url(#sheen)")]
    for left, right in ((0, 30), (LENGTH - 30, LENGTH)):
        parts += [face(corners, "#000000", f'opacity="0.3" {crisp}')
                  for corners, _ in lid_strips(lid, max(0, left - 3), min(LENGTH, right + 5))]
        parts += [face(corners, trim, crisp) for corners, _ in lid_strips(lid, left, right)]
    parts += [face(corners, "#FFFFFF", f'opacity="{0.05 + 0.28 * math.exp(-((tilt - 0.9) * 1.8) ** 2):.3f}" {crisp}')
              for corners, tilt in strips]
    edge = "M" + points(project(*corner) for corner in rim)
    handle = line("M58 46v24q0 8 8 8h38q8 0 8-8v-24", trim, 9)
    fittings = (plate(0, 0, 26, BODY, trim, 2) + plate(DEPTH - 26, 0, 26, BODY, trim, 2) + handle
                + plate(48, 36, 74, 14, trim) + plate(0, BODY - 18, DEPTH + 4, 20, trim)
                + plate(0, -14, DEPTH + 4, 28, trim))
    parts += [line(edge, trim, 7), on_side(fittings), face(side, "#0B0930", 'opacity="0.42"')]
    return "".join(parts)


def front_fittings(case, emblem):
    trim, light, middle = case["trim"], case["light"], LENGTH / 2
    parts = [plate(x, 0, 32, BODY, trim, 3) for x in (-2, LENGTH - 30)]
    parts += [plate(-4, BODY - 18, LENGTH + 8, 20, trim), plate(-5, -15, LENGTH + 10, 12, trim),
              plate(-5, 3, LENGTH + 10, 12, trim),
              f'<rect y="-6" width="{LENGTH}" height="12" fill="{light}" filter="url(#blur)"/>',
              line(f"M0 0H{LENGTH}", light, 4)]
    parts += [plate(x, BODY - 34, 44, 40, trim, 9) + rivet(x + 22, BODY - 14) + rivet(x + 22, 52)
              for x in (-8, LENGTH - 36)]
    parts += [plate(x, -22, 24, 50, trim) + rivet(x + 12, 16) for x in (50, LENGTH - 74)]
    parts += [plate(middle - 54, -28, 108, 108, trim, 32),
              f'<rect x="{middle - 44}" y="-18" width="88" height="88" rx="24" fill="#191B3C"/>',
              f'<circle cx="{middle}" cy="26" r="28" fill="{light}" opacity="0.45" filter="url(#blur)"/>',
              f'<g transform="translate({middle - 36} -10) scale(0.72)" color="{light}">{emblem}</g>']
    return on_front("".join(parts))


def draw_case(case, emblem):
    sheet = 'patternUnits="userSpaceOnUse" width="480" height="360"'
    floor = [(-10, -14, -4), (LENGTH + 16, -14, -4), (LENGTH + 16, DEPTH, -4), (-10, DEPTH, -4)]
    sparkles = "".join(
        f'<path transform="translate({x} {y}) scale({size})" fill="{case["light"]}" '
        'd="M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z"/>'
        for x, y, size in ((52, 84, 1.8), (88, 48, 0.9), (470, 92, 1.4), (482, 250, 0.9)))
    return f'''<defs>
      <filter id="blur" filterUnits="userSpaceOnUse" x="-40" y="-40" width="600" height="460">
        <feGaussianBlur stdDeviation="7"/>
      </filter>
      <linearGradient id="sheen" x2="0" y2="1">
        <stop stop-color="#FFFFFF" stop-opacity="0.35"/><stop offset="0.4" stop-color="#FFFFFF" stop-opacity="0"/>
        <stop offset="0.4" stop-opacity="0"/><stop offset="1" stop-opacity="0.28"/>
      </linearGradient>
      <g id="surface"><rect width="480" height="360" fill="{case["body"]}"/>{PATTERNS[case["pattern"]]()}</g>
      <pattern id="front" {sheet} patternTransform="matrix(0.95 0.15 0 1 20 -8)"><use href="#surface"/></pattern>
      <pattern id="side" {sheet} patternTransform="matrix(0.64 -0.36 0 1 250 110)"><use href="#surface"/></pattern>
    </defs>
    {face(floor, "#000000", 'opacity="0.45" filter="url(#blur)"')}
    {shell(case)}{front_fittings(case, emblem)}{sparkles}'''
