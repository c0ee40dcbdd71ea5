"""Builds bevelled solids from flat outlines, and writes them as Qt Quick 3D meshes."""

import math
import struct


def unit(vector):
    length = math.hypot(*vector) or 1
    return tuple(part / length for part in vector)


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def edges(outline):
    return list(zip(outline, outline[1:] + outline[:1]))


def rounded(x, y, width, height, radius, steps=4):
    corners = [(x + width - radius, y + height - radius), (x + radius, y + height - radius),
               (x + radius, y + radius), (x + width - radius, y + radius)]
    return [(cx + radius * math.cos(angle), cy + radius * math.sin(angle))
            for quarter, (cx, cy) in enumerate(corners)
            for angle in ((quarter + step / steps) * math.pi / 2 for step in range(steps + 1))]


def tidied(outline, is_hole):
    """Without repeated points; anticlockwise, or clockwise for a hole."""
    outline = [a for a, b in edges(outline) if math.dist(a, b) > 0.01]
    anticlockwise = sum(a[0] * b[1] - a[1] * b[0] for a, b in edges(outline)) > 0
    return outline if anticlockwise != is_hole else outline[::-1]


def trapezoids(outlines):
    """What the outlines enclose, cut into horizontal strips."""
    sides = [side for outline in outlines for side in edges(outline)]
    levels = sorted({y for outline in outlines for _, y in outline})
    for low, high in zip(levels, levels[1:]):
        cuts = sorted(([(a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y) for y in (low, high)]
                       for a, b in sides if min(a[1], b[1]) <= low and max(a[1], b[1]) >= high),
                      key=lambda cut: cut[0][0] + cut[1][0])
        for left, right in zip(cuts[::2], cuts[1::2]):
            yield left[0], right[0], right[1], left[1]


def prism(outlines, back, front, bevel):
    """The quads, as (position, normal) corners, of an outline and its holes drawn out along z."""
    insets = []
    for index, outline in enumerate(outlines):
        outline = tidied(outline, index > 0)
        normals = [unit((b[1] - a[1], a[0] - b[0])) for a, b in edges(outline)]
        means = [unit((a[0] + b[0], a[1] + b[1])) for a, b in zip(normals[-1:] + normals, normals)]
        inset = [tuple(part - way * bevel / max(0.6, dot(mean, normal)) for part, way in zip(point, mean))
                 for point, mean, normal in zip(outline, means, normals)]
        insets.append(inset)
        for i, normal in enumerate(normals):
            ends = []
            for j in (i, (i + 1) % len(outline)):
                outward = (*(means[j] if dot(means[j], normal) > 0.93 else normal), 0)
                ends.append([((*inset[j], back), (0, 0, -1)), ((*outline[j], back + bevel), outward),
                             ((*outline[j], front - bevel), outward), ((*inset[j], front), (0, 0, 1))])
            yield from ((ends[0][k], ends[1][k], ends[1][k + 1], ends[0][k + 1]) for k in range(3))
    for corners in trapezoids(insets):
        yield [((*corner, front), (0, 0, 1)) for corner in corners]
        yield [((*corner, back), (0, 0, -1)) for corner in corners[::-1]]


def sideways(quads):
    """Turns a prism so that it runs along x, with its outline's x pointing to the back."""
    return ([tuple((z, y, -x) for x, y, z in corner) for corner in quad] for quad in quads)


class Mesh:
    """Triangles in one subset for each material."""

    def __init__(self, materials, tangents=False):
        self.vertices, self.subsets = {}, [[] for _ in range(materials)]
        self.attributes = [("attr_pos", 3), ("attr_norm", 3), ("attr_uv0", 2)]
        self.attributes += [("attr_textan", 3), ("attr_binormal", 3)] * tangents

    def add(self, quads, material, uv):
        """`uv` is given a position and whether its quad faces left or right."""
        for quad in quads:
            faces_side = abs(unit([sum(parts) for parts in zip(*(normal for _, normal in quad))])[0]) > 0.8
            indices = []
            for position, normal in quad:
                binormal = unit(cross(normal, (0, 0.01, -1) if faces_side else (1, 0.01, 0)))
                values = (position, normal, uv(position, faces_side), cross(binormal, normal), binormal)
                vertex = tuple(round(part, 4) for value in values[:len(self.attributes)] for part in value)
                indices.append(self.vertices.setdefault(vertex, len(self.vertices)))
            self.subsets[material] += [indices[i] for i in (0, 1, 2, 0, 2, 3)]

    def save(self, path):
        """In version 3 of the mesh format: a header, padded blocks, and a table that lists this one mesh."""
        uint16, float32, triangles, anticlockwise = 3, 10, 7, 2
        sizes = [4 * count for _, count in self.attributes]
        vertices = b"".join(struct.pack(f"<{len(vertex)}f", *vertex) for vertex in self.vertices)
        indices = b"".join(struct.pack(f"<{len(subset)}H", *subset) for subset in self.subsets)
        bounds = [limit(vertex[axis] for vertex in self.vertices) for limit in (min, max) for axis in range(3)]
        blocks = [b"".join(struct.pack("<4I", 0, float32, count, sum(sizes[:i]))
                           for i, (_, count) in enumerate(self.attributes))]
        blocks += [struct.pack("<I", len(name) + 1) + name.encode() + b"\0" for name, _ in self.attributes]
        blocks += [vertices, indices, b"".join(
            struct.pack("<2I6f2I", len(subset), sum(map(len, self.subsets[:i])), *bounds, 0, 1)
            for i, subset in enumerate(self.subsets))]
        blocks += [b"\0\0" for _ in self.subsets]  # their empty names
        body = struct.pack("<14I", 0, len(sizes), sum(sizes), 0, len(vertices), uint16, 0, len(indices),
                           0, len(self.subsets), 0, 0, triangles, anticlockwise)
        body += b"".join(block + bytes(4 - len(block) % 4) for block in blocks)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<IHHI", 3365961549, 3, 0, len(body)) + body
                         + struct.pack("<Q6I", 0, 1, 0, 555777497, 1, 0, 1))
