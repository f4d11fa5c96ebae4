#!/usr/bin/env python3
"""The vehicles' motion data: the path a car follows over every track piece.

This file is the source of core/rides/motion_tables.cpp: run it after a change
to it or to track_pieces.py (python3 data/track/motion_paths.py >
core/rides/motion_tables.cpp) and commit both.

The blob: uint32 0, the offset of the 17-entry group table, the offset of the
9-entry list table. Groups 0-15 hold the pieces of the main set, 16 track
types each (key = track type & 15); group 16 holds the circle that the cars of
flat rides follow (key 0). Every path is written for direction 0, one entry per
map unit of the piece's length, with x and y in map units from the origin
tile's corner and z from the piece's z; the vehicles turn it to the piece's
direction about the origin tile's centre. Orientation bytes: heading 0-31
(0 along -x, 8 along +y, 16 along +x, 24 along -y), pitch (a signed angle in
256ths of a turn, positive climbing) and bank (0 none, 2 left, 4 right,
15 upside down). Lists are animation frame runs of flat rides.
"""

import math
import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import track_pieces as tp  # noqa: E402

STEP = {0: (-1, 0), 1: (0, 1), 2: (1, 0), 3: (0, -1), 4: (-1, 1), 5: (1, 1), 6: (1, -1), 7: (-1, -1)}
SLOPE_RISE = {tp.FLAT: 0.0, tp.UP: 0.5, tp.UP_STEEP: 2.0, tp.DOWN: -0.5, tp.DOWN_STEEP: -2.0,
              tp.UP_VERT: 6.0, tp.DOWN_VERT: -6.0}


def hermite(p0, m0, p1, m1, t):
    t2, t3 = t * t, t * t * t
    return ((2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1)


def clamp16(v):
    return max(-32768, min(32767, int(round(v))))


def unit(v):
    length = math.hypot(v[0], v[1])
    return (v[0] / length, v[1] / length)


VERTICAL = (tp.UP_VERT, tp.DOWN_VERT)
TWISTS = (249, 250, 251, 252)
# How far from its tile's centre a vertical shaft stands, toward the side the
# track climbs on or falls from (in direction 0).
SHAFT = 10.0


def loop_at(shift, half, height=152.0):
    """The vertical loop (half: only up to its top) over its tiles: up the far
    side over the tile two ahead, over the top `height` up running backwards,
    down the near side over the tile behind, out shifted `shift` across; the
    way in and out as gentle as the slopes it meets."""
    reach, rise = 62.0, 226.0 * height / 152.0

    def at(t):
        f = t * (0.5 if half else 1.0)
        w = 2 * math.pi * f
        z = height / 2 * (1 - math.cos(w)) + rise * f * (1 - f) ** 8
        if not half:
            z += rise * f ** 8 * (1 - f)
        return (16 - 64 * f - reach * math.sin(w), shift * (f - math.sin(w) / (2 * math.pi)), z)
    return at


def large_half_loop_at(shift, reach=88.0, height=200.0):
    """The large half loop: from the gentle climb in, up the far side of the
    fourth tile `reach` ahead and over onto its back `height` up, heading back
    over the tiles `shift` across, which it crosses to as it stands upright."""
    rise = 0.5 * (64 + 2 * math.pi * reach)
    # What the climb in leaves at the top, taken out on the way up.
    left = rise * 0.5 * 0.5 ** 8

    def at(t):
        f = t * 0.5
        w = 2 * math.pi * f
        z = height / 2 * (1 - math.cos(w)) + rise * f * (1 - f) ** 8 - left * t * t
        return (16 - 64 * f - reach * math.sin(w), shift * (t - math.sin(2 * math.pi * t) / (2 * math.pi)), z)
    return at


def helix_at(r, z0, z1, left):
    """A half helix: half a tile straight, half a circle of radius r turning
    right (toward +y), half a tile straight, climbing evenly from z0 to z1;
    mirrored when left."""
    straight, arc = 16.0, math.pi * r
    total = 2 * straight + arc

    def at(t):
        s = total * t
        if s < straight:
            x, y = 32 - s, 16.0
        elif s < straight + arc:
            a = (s - straight) / r
            x, y = 16 - r * math.sin(a), 16 + r - r * math.cos(a)
        else:
            x, y = 16 + (s - straight - arc), 16 + 2 * r
        return (x - 16, (32 - y if left else y) - 16, z0 + (z1 - z0) * t)
    return at


def tower_rise_at():
    """Up into a tower: level off its first tile, bending up over the tiles
    before the tower to stand upright on the edge the tower shares with the
    track's last tile (176 on, 144 up), then straight up that edge to 240."""
    x0, x1, bend, top = 16.0, -176.0, 144.0, 240.0
    curve = 0.75 * math.hypot(x0 - x1, bend) + 0.25 * (abs(x0 - x1) + bend)
    split = curve / (curve + top - bend)

    def at(t):
        if t >= split:
            return (x1, 0.0, bend + (top - bend) * (t - split) / (1 - split))
        u = t / split
        return (hermite(x0, 1.2 * (x1 - x0), x1, 0.0, u), 0.0, hermite(0.0, 0.0, bend, 2 * bend, u))
    return at


def tower_section_at(rise):
    """A tower section straight up (or down) the edge of the tower's tile."""
    return lambda t: (16.0, 0.0, rise * t if rise > 0 else -rise * (1 - t))


def twist_at(up, left):
    """A vertical twist: a quarter round the shaft's middle, from the side of
    the tile the shaft stands on for the way it comes to the side for the way
    it leaves (up the far sides, down the near ones), climbing or falling 96."""
    start = math.pi if up else 0.0
    turn = (1 if left else -1) * math.pi / 2

    def at(t):
        a = start + turn * t
        return (SHAFT * math.cos(a), SHAFT * math.sin(a), 96 * t if up else 96 * (1 - t))
    return at


def over_the_top_at(up, z0=0, rise=128):
    """Up a shaft and over onto level track heading back (up), or off level
    track over into a shaft (down): a quarter of an ellipse between the shaft
    and the level end a tile past the piece's others, `rise` apart, from the
    piece's start height z0."""
    if up:
        return lambda t: (80 + 90 * math.cos(math.pi * (1 - t / 2)), 0.0, z0 + rise * math.sin(math.pi * (1 - t / 2)))
    return lambda t: (16 + 90 * math.cos(math.pi * (0.5 + t / 2)), 0.0,
                      z0 - rise + rise * math.sin(math.pi * (0.5 + t / 2)))


def end_tangent(direction, slope):
    """The way a piece runs at one end: its heading, tilted by its slope (a
    diagonal rises as much a tile as a straight piece, over a longer way);
    straight up or down at a vertical end."""
    if slope == tp.UP_VERT:
        return (0.0, 0.0, 1.0)
    if slope == tp.DOWN_VERT:
        return (0.0, 0.0, -1.0)
    h = unit(STEP[direction])
    rise = SLOPE_RISE.get(slope, 0.0) / (math.sqrt(2) if direction & 4 else 1.0)
    k = 1 / math.sqrt(1 + rise * rise)
    return (h[0] * k, h[1] * k, rise * k)


# The shapes of our own where a piece's curve between its ends would stray
# from its tiles: the loops and half loops climb and fall over tiles ahead
# and behind, the half helices turn on a wider circle than their ends give.
OWN_SHAPES = {
    40: lambda: loop_at(-32, False),
    41: lambda: loop_at(32, False),
    56: lambda: loop_at(0, True),
    191: lambda: loop_at(0, True, 120.0),
    183: lambda: large_half_loop_at(-32),
    184: lambda: large_half_loop_at(32),
    87: lambda: helix_at(48, 0, 16, True),
    88: lambda: helix_at(48, 0, 16, False),
    89: lambda: helix_at(48, 16, 0, True),
    90: lambda: helix_at(48, 16, 0, False),
    91: lambda: helix_at(80, 0, 16, True),
    92: lambda: helix_at(80, 0, 16, False),
    93: lambda: helix_at(80, 16, 0, True),
    94: lambda: helix_at(80, 16, 0, False),
    124: tower_rise_at,
    125: lambda: tower_section_at(80),
    214: lambda: tower_section_at(-80),
    207: lambda: over_the_top_at(True),
    208: lambda: over_the_top_at(False),
    206: lambda: over_the_top_at(False, 0, 96),
    253: lambda: over_the_top_at(True, 0, 96),
    254: lambda: over_the_top_at(False, -32, 96),
    255: lambda: over_the_top_at(True, 32, 96),
    249: lambda: twist_at(True, True),
    250: lambda: twist_at(True, False),
    251: lambda: twist_at(False, True),
    252: lambda: twist_at(False, False),
}


REVERSED_SHAPES = {57: 56, 192: 191, 185: 184, 186: 183}


def piece_curve(t_type, p):
    """The curve of a piece in direction 0, from its way in (t = 0) to its way
    out (t = 1), in map units from the origin tile's centre.

    A shape of our own (OWN_SHAPES; the half loops down are the half loops
    up travelled back, REVERSED_SHAPES), else a Hermite spline between the piece's two joints
    with unit tangents scaled by the span, so a diagonal end leaves at the
    same rate as a straight one, lifted over the piece's highest tile. A
    piece with a vertical end, or a diagonal slope, takes its tangents as its
    slopes tilt them (end_tangent), and its vertical end stands in its
    tile's shaft (SHAFT), so one vertical at both ends (but for the vertical
    quarter turns, which move across their tile) stands straight up it."""
    if t_type in OWN_SHAPES:
        return OWN_SHAPES[t_type]()
    if t_type in REVERSED_SHAPES:
        # From the climb's last tile, which is this piece's first.
        climb = REVERSED_SHAPES[t_type]
        up, (ex, ey) = OWN_SHAPES[climb](), tp.T[climb].end
        return lambda t: (lambda q: (q[0] - ex, q[1] - ey, q[2]))(up(1 - t))
    if t_type == 215:
        # The way up into a tower turned about and travelled back down from
        # the tower's edge: its upright tile is this piece's first.
        up = tower_rise_at()
        return lambda t: (lambda q: (-q[0] - 160, -q[1], q[2]))(up(1 - t))
    sd, ed = STEP[p.start_dir], STEP[p.end_dir]
    sx, sy = -16 * sd[0], -16 * sd[1]
    ex, ey = p.end[0] + 16 * ed[0], p.end[1] + 16 * ed[1]
    z0, z1 = p.start_z, p.end_z
    top = max(t[2] for t in p.tiles)
    bump = max(0, top - max(z0, z1))
    # The towers a ride type keeps for itself (its key's bit 7) keep the curve
    # between their ends that their cars climb.
    vertical = (p.start_slope in VERTICAL or p.end_slope in VERTICAL) and not p.key & 0x80
    quarter = p.start_slope in VERTICAL and p.end_slope in VERTICAL and p.start_dir != p.end_dir
    diagonal_slope = p.start_dir & 4 and p.end_dir & 4 and (p.start_slope != tp.FLAT or p.end_slope != tp.FLAT)
    both = p.start_slope in VERTICAL and p.end_slope in VERTICAL
    # (A vertical piece whose ends lie at one height keeps the plain curve.)
    if ((vertical and not quarter) or diagonal_slope) and not (both and z0 == z1):
        if vertical:
            # Up its tile's far side, down its near side: the shaft of the
            # track that climbs on from its tile or falls onto it.
            sx = {tp.UP_VERT: -SHAFT, tp.DOWN_VERT: SHAFT}.get(p.start_slope, sx)
            ex = {tp.UP_VERT: -SHAFT, tp.DOWN_VERT: SHAFT}.get(p.end_slope, ex)
        span = math.dist((sx, sy, z0), (ex, ey, z1))
        m0 = [c * span for c in end_tangent(p.start_dir, p.start_slope)]
        m1 = [c * span for c in end_tangent(p.end_dir, p.end_slope)]
        return lambda t: (hermite(sx, m0[0], ex, m1[0], t), hermite(sy, m0[1], ey, m1[1], t),
                          hermite(z0, m0[2], z1, m1[2], t) + bump * math.sin(math.pi * t))
    span = max(32.0, math.hypot(ex - sx, ey - sy))
    su, eu = unit(sd), unit(ed)
    m0 = (su[0] * span, su[1] * span)
    m1 = (eu[0] * span, eu[1] * span)
    zm0 = SLOPE_RISE.get(p.start_slope, 0.0) * span
    zm1 = SLOPE_RISE.get(p.end_slope, 0.0) * span
    return lambda t: (hermite(sx, m0[0], ex, m1[0], t), hermite(sy, m0[1], ey, m1[1], t),
                      hermite(z0, zm0, z1, zm1, t) + bump * math.sin(math.pi * t))


def piece_path(t_type, p):
    """Entries (x, y, z, heading, pitch, bank) of a piece in direction 0: one
    entry per map unit of its length, spaced evenly along its curve (by arc
    length), so a car keeps its pace through the piece and its steps on
    either side of a joint are the two pieces' own even steps: no piece ends
    in a stretched or squeezed step."""
    n = max(1, p.length)
    sd = STEP[p.start_dir]
    inverts = p.flags & tp.TF_INVERTS
    at = piece_curve(t_type, p)
    # A piece up or down a shaft faces its way on all through, though its
    # curve leans back a little where it leaves the upright.
    shaft = (p.start_slope in VERTICAL or p.end_slope in VERTICAL) and p.start_dir == p.end_dir \
        and not p.key & 0x80
    # A twist turns its cars about the shaft from the heading it comes by to
    # the one it leaves by.
    twist = t_type in TWISTS
    # Over the top between a shaft and level track upside down: the cars
    # ride on their backs all through, facing the way the level track runs.
    over = t_type in (207, 208, 253, 255)
    # Off level track over into a shaft, forward: the cars keep facing the
    # way they came and stay upright, nose down.
    dive = t_type in (206, 254)

    # A dense run along the curve and the distance covered at each point.
    dense = 16 * n
    curve = [at(k / dense) for k in range(dense + 1)]
    covered = [0.0]
    for k in range(1, dense + 1):
        covered.append(covered[-1] + math.dist(curve[k - 1], curve[k]))
    total = covered[-1]

    def at_distance(d):
        lo, hi = 1, dense
        while lo < hi:  # the first point at or past d
            mid = (lo + hi) // 2
            if covered[mid] < d:
                lo = mid + 1
            else:
                hi = mid
        k = lo
        a, b = curve[k - 1], curve[k]
        piece = covered[k] - covered[k - 1]
        f = 0.0 if piece <= 0 else (d - covered[k - 1]) / piece
        return tuple(a[j] + (b[j] - a[j]) * f for j in range(3))

    points = [curve[0]] + [at_distance(total * i / n) for i in range(1, n)] + [curve[-1]]
    out = []
    for i in range(1, n + 1):
        (ax, ay, az), (bx, by, bz) = points[i - 1], points[i]
        dx, dy, dz = bx - ax, by - ay, bz - az
        # Straight up or down a shaft: climbing or falling square, facing on.
        pitch = int(round(math.atan2(dz, math.hypot(dx, dy)) / (2 * math.pi) * 256))
        if shaft or dive or abs(dx) + abs(dy) < 1e-9:
            dx, dy = sd
        heading = int(round(math.atan2(dy, -dx) / (2 * math.pi) * 32)) % 32
        if twist:
            h0, h1 = 8 * p.start_dir, 8 * p.end_dir
            h1 = h0 + ((h1 - h0 + 16) % 32 - 16)
            heading = int(round(h0 + (h1 - h0) * (i - 0.5) / n)) % 32
        t = i / n
        if dive:
            bank = tp.NONE
        elif over or (inverts and 0.25 < t < 0.75):
            bank = tp.INVERTED
        else:
            bank = p.start_bank if t < 0.5 else p.end_bank
        out.append((clamp16(bx + 16), clamp16(by + 16), clamp16(bz), heading, pitch & 0xFF, bank))
    return out


def circle_path():
    out = []
    for i in range(64):
        a = 2 * math.pi * i / 64
        out.append((clamp16(16 + 12 * math.cos(a)), clamp16(16 + 12 * math.sin(a)), 0, (i // 2 + 8) % 32, 0, 0))
    return out


LISTS = [list(range(6)), list(range(8)) + list(range(6, 0, -1)), list(range(4)), list(range(12)),
         list(range(16)), [0, 1, 2, 3, 2, 1], list(range(24)), [0, 0, 1, 1, 2, 2, 3, 3], list(range(32))]


def build_blob():
    blob = bytearray(12)
    group_table = len(blob)
    blob += bytes(17 * 4)
    list_table = len(blob)
    blob += bytes(9 * 4)
    key_tables = []
    for g in range(17):
        key_tables.append(len(blob))
        blob += bytes((16 if g < 16 else 1) * 4)
    for g in range(17):
        struct.pack_into("<I", blob, group_table + 4 * g, key_tables[g])
    for t in range(257):
        entries = circle_path() if t == 256 else piece_path(t, tp.T[t])
        blob += struct.pack("<H", len(entries))
        struct.pack_into("<I", blob, key_tables[t >> 4] + 4 * (t & 15), len(blob))
        for (x, y, z, h, pt, b) in entries:
            blob += struct.pack("<hhhBBB", x, y, z, h, pt, b)
    for i, run in enumerate(LISTS):
        blob.append(len(run))
        struct.pack_into("<I", blob, list_table + 4 * i, len(blob))
        blob += bytes(run)
    struct.pack_into("<III", blob, 0, 0, group_table, list_table)
    return bytes(blob)


def main():
    blob = build_blob()
    w = sys.stdout.write
    w("// The vehicles' motion data blob.\n")
    w("// Generated by data/track/motion_paths.py from the track pieces of\n")
    w("// data/track/track_pieces.py; edit those and run it again rather than\n")
    w("// changing the bytes here.\n")
    w("#include <cstddef>\n#include <cstdint>\n\n")
    w("extern const uint8_t kMotionBlob[];\nextern const size_t kMotionBlobSize;\n\n")
    w("alignas(4) const uint8_t kMotionBlob[] =\n")
    for i in range(0, len(blob), 40):
        w('    "' + "".join("\\x%02x" % b for b in blob[i:i + 40]) + '"\n')
    w("    ;\n")
    w("const size_t kMotionBlobSize = %d;\n" % len(blob))


if __name__ == "__main__":
    main()
