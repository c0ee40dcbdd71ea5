"""The 3D cases, and the textures that dress them.

A texture is a square: the body's pattern fills its upper three quarters, above a row of the emblem, the trim, the
light and the inside. The first material of a mesh is lit; the second glows.
"""

from cases import BODY, DEPTH, LENGTH, LIDS
from patterns import HEIGHT, PATTERNS, WIDTH
from solids import Mesh, prism, rounded, sideways

LIT, GLOWING = 0, 1
SIDE, FRONT = LENGTH / 2, DEPTH / 2
BADGE = 88  # the width of the emblem


def pattern(position, faces_side):
    x, y, z = position
    return (0.5 + z / WIDTH, 0.5 + y / WIDTH) if faces_side else (0.5 + x / WIDTH, 0.5 + (y - 0.7 * z) / WIDTH)


def swatch(place):
    return lambda *_: ((place + 0.5) / 4, 0.125)


TRIM, LIGHT, INSIDE = swatch(1), swatch(2), swatch(3)


def box(x, y, z, width, height, depth, radius=4):
    """Around x and z, upward from y."""
    return prism([rounded(x - width / 2, y, width, height, radius)], z - depth / 2, z + depth / 2,
                 min(radius, depth / 2) * 0.8)


def add_band(mesh, y, height, out, material, uv, z=0):
    """A frame around the case that stands `out` from its walls."""
    for side in (-1, 1):
        mesh.add(box(0, y, z + side * (FRONT + out - 9), LENGTH + 2 * out, height, 18, height / 4), material, uv)
        mesh.add(box(side * (SIDE + out - 9), y, z, 18, height, DEPTH + 2 * out, height / 4), material, uv)


def body():
    mesh = Mesh(2, tangents=True)
    for side in (-1, 1):
        mesh.add(box(0, 4, side * (FRONT - 5), LENGTH, BODY - 8, 10), LIT, pattern)
        mesh.add(box(side * (SIDE - 5), 4, 0, 10, BODY - 8, DEPTH), LIT, pattern)
        mesh.add(box(side * 88, BODY - 34, FRONT + 7, 26, 30, 12, 6), LIT, TRIM)
        mesh.add(box(side * 88, BODY - 25, FRONT + 13, 8, 8, 5, 3.9), GLOWING, LIGHT)
        x = side * (SIDE + 7)
        handle = [rounded(-34, 46, 68, 40, 10), rounded(-25, 55, 50, 20, 4)]
        mesh.add(sideways(prism(handle, x - 5, x + 5, 2.5)), LIT, TRIM)
        for end in (-1, 1):
            mesh.add(box(side * (SIDE - 12), 0, end * (FRONT - 10), 32, BODY - 4, 28), LIT, TRIM)
            mesh.add(box(side * (SIDE - 12), -6, end * (FRONT - 10), 44, 40, 40, 9), LIT, TRIM)
        mesh.add(box(side * (SIDE - 12), 10, FRONT + 10, 9, 9, 5, 4.4), GLOWING, LIGHT)
    add_band(mesh, 0, 20, 5, LIT, TRIM)
    add_band(mesh, BODY - 16, 14, 6, LIT, TRIM)
    add_band(mesh, BODY - 3, 6, 2, GLOWING, LIGHT)
    mesh.add(box(0, 2, 0, LENGTH - 16, BODY - 24, DEPTH - 16), GLOWING, LIGHT)

    low = BODY - 92
    mesh.add(prism([rounded(-53, low - 9, 106, 106, 30, 6), rounded(-43, low + 1, 86, 86, 22, 6)],
                   FRONT - 2, FRONT + 20, 4), LIT, TRIM)
    mesh.add(prism([rounded(-BADGE / 2, low, BADGE, BADGE, 22)], FRONT + 6, FRONT + 14, 0.5), GLOWING,
             lambda p, _: (0.125 + 0.24 * p[0] / BADGE, 0.005 + 0.24 * (p[1] - low) / BADGE))
    return mesh


def lid(shape):
    """Its origin is the hinge, at the top of the body's back."""
    def profile(out):
        top = max(height for _, height in LIDS[shape])
        return [[(-FRONT + (depth - FRONT) * (1 + out / FRONT), 4 + height * (1 + out / top))
                 for depth, height in LIDS[shape]]]

    def on_lid(position, faces_side):
        return pattern((position[0], position[1] + 40, position[2] - FRONT), faces_side)

    mesh = Mesh(2, tangents=True)
    mesh.add(sideways(prism(profile(0), -SIDE, SIDE, 2)), LIT, on_lid)
    for side in (-1, 1):
        strap = profile(5) + [[(x, max(y, 10)) for x, y in profile(-10)[0]]]
        mesh.add(sideways(prism(strap, side * (SIDE - 12) - 17, side * (SIDE - 12) + 17, 3)), LIT, TRIM)
        mesh.add(box(side * 88, -5, DEPTH + 8, 22, 34, 12, 6), LIT, TRIM)
    add_band(mesh, 2, 14, 6, LIT, TRIM, FRONT)
    mesh.add(box(0, 3, FRONT, LENGTH - 16, 4, DEPTH - 16, 1), LIT, INSIDE)
    mesh.add(box(0, 2, FRONT, LENGTH - 90, 3, 8, 1), GLOWING, LIGHT)
    return mesh


def row(*fills):
    return "".join(f'<rect x="{120 * i}" y="{HEIGHT}" width="120" height="120" fill="{fill}"/>'
                   for i, fill in enumerate(fills))


def slope(kernel, channels):
    return (f'<feConvolveMatrix in="height" order="3" kernelMatrix="{kernel}" divisor="1" bias="0.5" '
            f'preserveAlpha="true"/><feColorMatrix values="{channels} 0 0 0 0 1"')


def textures(case, emblem):
    """The SVG content of the base, normal and metallic textures, on a sheet as high as it is wide."""
    surface = f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{case["body"]}"/>{PATTERNS[case["pattern"]]()}'
    light = case["light"]
    base = f'''{surface}{row("#191B3C", case["trim"], light, "#30345E")}
      <radialGradient id="halo"><stop stop-color="{light}" stop-opacity="0.55"/>
        <stop offset="1" stop-color="{light}" stop-opacity="0"/></radialGradient>
      <circle cx="60" cy="{HEIGHT + 60}" r="58" fill="url(#halo)"/>
      <g transform="translate(14 {HEIGHT + 14}) scale(0.92)" color="{light}">{emblem}</g>'''
    normal = f'''<filter id="relief" color-interpolation-filters="sRGB">
        <feColorMatrix type="saturate" values="0"/><feGaussianBlur stdDeviation="1" result="height"/>
        {slope("0 0 0 -2 0 2 0 0 0", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 1")} result="across"/>
        {slope("0 2 0 0 0 0 0 -2 0", "0 0 0 0 0 0 1 0 0 0 0 0 0 0 0")}/>
        <feComposite in2="across" operator="arithmetic" k2="1" k3="1"/>
      </filter><g filter="url(#relief)">{surface}</g>{row(*["#8080FF"] * 4)}'''
    metallic = f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#202020"/>{row("#000", "#707070", "#000", "#000")}'
    return {"base": base, "normal": normal, "metallic": metallic}
