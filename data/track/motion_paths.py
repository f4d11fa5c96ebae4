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


def piece_path(p):
    """Entries (x, y, z, heading, pitch, bank) of a piece in direction 0.

    The curve is a Hermite spline between the piece's two joints with unit
    tangents scaled by the span, so a diagonal end leaves at the same rate as
    a straight one; the entries are spaced evenly along it (by arc length), so
    a car keeps its pace through the piece and its steps on either side of a
    joint are the two pieces' own even steps: no piece ends in a stretched or
    squeezed step."""
    n = max(1, p.length)
    sd, ed = STEP[p.start_dir], STEP[p.end_dir]
    sx, sy = -16 * sd[0], -16 * sd[1]
    ex, ey = p.end[0] + 16 * ed[0], p.end[1] + 16 * ed[1]
    span = max(32.0, math.hypot(ex - sx, ey - sy))
    su, eu = unit(sd), unit(ed)
    m0 = (su[0] * span, su[1] * span)
    m1 = (eu[0] * span, eu[1] * span)
    z0, z1 = p.start_z, p.end_z
    zm0 = SLOPE_RISE.get(p.start_slope, 0.0) * span
    zm1 = SLOPE_RISE.get(p.end_slope, 0.0) * span
    top = max(t[2] for t in p.tiles)
    bump = max(0, top - max(z0, z1))
    inverts = p.flags & tp.TF_INVERTS

    def at(t):
        return (hermite(sx, m0[0], ex, m1[0], t), hermite(sy, m0[1], ey, m1[1], t),
                hermite(z0, zm0, z1, zm1, t) + bump * math.sin(math.pi * t))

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
        if abs(dx) + abs(dy) < 1e-9:
            dx, dy = sd
        heading = int(round(math.atan2(dy, -dx) / (2 * math.pi) * 32)) % 32
        pitch = int(round(math.atan2(dz, math.hypot(dx, dy)) / (2 * math.pi) * 256))
        t = i / n
        if inverts and 0.25 < t < 0.75:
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
        entries = circle_path() if t == 256 else piece_path(tp.T[t])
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
