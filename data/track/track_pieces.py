#!/usr/bin/env python3
"""The track pieces of every track type and the properties of every ride type.

This file is the source of core/rides/track_tables.cpp: run it after a change
(python3 data/track/track_pieces.py > core/rides/track_tables.cpp) and commit
both. Every piece is described once here, in direction 0, by its tiles (x, y,
z in map units from the origin tile, the height the block needs, its quarter
mask), its two ends (direction, height, slope and bank) and its properties;
the mirror image (a left turn from a right one) and the reverse (a falling
piece from a rising one) are derived, so the two always agree.

Directions: 0 steps (-32, 0), 1 (0, +32), 2 (+32, 0), 3 (0, -32); 4-7 are the
diagonal headings. Quarter bit k is land corner k: 0 (+x +y), 1 (+x -y),
2 (-x -y), 3 (-x +y); a high-nibble bit k leaves corner k out of the land test.
"""

import sys

FLAT, UP, UP_STEEP, DOWN, DOWN_STEEP, UP_VERT, DOWN_VERT = 0, 2, 4, 6, 8, 10, 18
NONE, LEFT, RIGHT, INVERTED = 0, 2, 4, 15

# Block flags.
BF_SMALL = 0x01   # occupies one quarter or none
BF_CENTRE = 0x02  # the preview centres on the origin
BF_LOW = 0x04     # vehicle clearance limited to 24

# Track type flags.
TF_ODD_HEIGHT = 1 << 8
TF_NOT_UNDERGROUND = 1 << 9
TF_CHAIN_RESEARCHED = 1 << 10
TF_HELIX = 1 << 11
TF_CHAIN = 1 << 12
TF_CHAIN_FEATURE = 1 << 13
TF_INVERTS = 1 << 14
TF_BANKED = 1 << 15


class Piece:
    def __init__(self, tiles, start_dir=0, end_dir=0, start_z=0, end_z=0, end=(0, 0),
                 start_slope=FLAT, end_slope=FLAT, start_bank=NONE, end_bank=NONE,
                 flags=0, length=None, price=65536, key=0, name=0, marker=None, what=""):
        self.tiles = tiles  # (x, y, z, clearance, quarters, flags)
        self.start_dir, self.end_dir = start_dir, end_dir
        self.start_z, self.end_z = start_z, end_z
        self.end = end
        self.start_slope, self.end_slope = start_slope, end_slope
        self.start_bank, self.end_bank = start_bank, end_bank
        self.flags = flags
        self.length = length if length is not None else 32 * len(tiles)
        self.price = price
        self.key = key
        self.name = name
        self.marker = marker
        self.what = what
        self.seq_flags = None
        self.wall_sides = None
        self.order = list(range(len(tiles)))  # sequence number of each tile


def mirror_quarters(q):
    # Negating y swaps corners 0 and 1, and 2 and 3, in both nibbles.
    def nib(n):
        return ((n & 1) << 1) | ((n & 2) >> 1) | ((n & 4) << 1) | ((n & 8) >> 1)
    return nib(q & 15) | nib(q >> 4) << 4


def mirror_dir(d):
    # The mirror image (y negated) of a direction offset: 1 and 3 swap; the
    # diagonal headings 4 (-x +y) and 7 (-x -y) swap, as do 5 and 6.
    return {0: 0, 1: 3, 2: 2, 3: 1, 4: 7, 5: 6, 6: 5, 7: 4}[d]


def swap_bank(b):
    return {LEFT: RIGHT, RIGHT: LEFT}.get(b, b)


def right_form_bank(right, bank):
    """The bank to give the right-hand form of a shape so that the form asked
    for carries `bank`: a left form is the right one mirrored, and the mirror
    banks it to the other side."""
    return bank if right else swap_bank(bank)


def mirrored(p, what):
    q = Piece([(x, -y, z, c, mirror_quarters(qu), f) for (x, y, z, c, qu, f) in p.tiles],
              mirror_dir(p.start_dir), mirror_dir(p.end_dir), p.start_z, p.end_z, (p.end[0], -p.end[1]),
              p.start_slope, p.end_slope, swap_bank(p.start_bank), swap_bank(p.end_bank),
              p.flags, p.length, p.price, p.key, 0, p.marker, what)
    q.order = list(p.order)
    return q


def reverse_slope(s):
    return {UP: DOWN, DOWN: UP, UP_STEEP: DOWN_STEEP, DOWN_STEEP: UP_STEEP, UP_VERT: DOWN_VERT,
            DOWN_VERT: UP_VERT}.get(s, s)


def rotate(x, y, d):
    return [(x, y), (y, -x), (-x, -y), (-y, x)][d & 3]


def reverse_order(n, turning):
    """The tiles of a piece travelled the other way, in their new sequence
    order: a turn keeps the inner and outer tiles of each row in the same
    order, so its tiles pair up the way the painters of its twin expect."""
    if turning and n in PAIRED_REVERSE:
        return PAIRED_REVERSE[n]
    return list(range(n - 1, -1, -1))


PAIRED_REVERSE = {
    4: [3, 1, 2, 0],
    5: [4, 2, 3, 1, 0],
    7: [6, 4, 5, 3, 1, 2, 0],
    8: [7, 5, 6, 4, 3, 1, 2, 0],
    14: [13, 11, 12, 10, 8, 9, 7, 6, 4, 5, 3, 1, 2, 0],
}


def reversed_piece(p, what):
    """The same tiles travelled from the other end. The new origin is the old
    end tile, the new direction the reverse of the old end direction."""
    ed = p.end_dir
    straight_end = ed & 3
    # New direction 0 is the reverse of the old end heading.
    turn = (straight_end + 2) & 3
    ex, ey = p.end
    low = min(t[2] for t in p.tiles)
    tiles = []
    # A piece that turns back (the half loops) is no turn: its tiles are
    # travelled straight back.
    heads_back = (p.end_dir ^ p.start_dir) == 2
    for i in reverse_order(len(p.tiles), p.end_dir != p.start_dir and not heads_back):
        (x, y, z, c, qu, f) = p.tiles[i]
        # Position relative to the old end, expressed in the new frame.
        rx, ry = x - ex, y - ey
        nx, ny = rotate(rx, ry, (4 - turn) & 3)
        qq = rot_quarters(qu, (4 - turn) & 3)
        tiles.append((nx, ny, z, c, qq, f))
    top = max(p.start_z, p.end_z)
    # The lowest tile keeps z 0 where it was; heights stay as they are.
    tiles = [(x, y, z - low, c, qu, f) for (x, y, z, c, qu, f) in tiles]
    sx, sy = rotate(-ex, -ey, (4 - turn) & 3)
    diag_start = 4 if ed & 4 else 0
    new_start = ((0) | diag_start)
    new_end_base = ((p.start_dir & 3) + 2 - turn) & 3
    diag_end = 4 if p.start_dir & 4 else 0
    q = Piece(tiles, new_start, new_end_base | diag_end, p.end_z - low, p.start_z - low, (sx, sy),
              reverse_slope(p.end_slope), reverse_slope(p.start_slope), swap_bank(p.end_bank),
              swap_bank(p.start_bank), p.flags & ~(TF_CHAIN | TF_CHAIN_RESEARCHED | TF_CHAIN_FEATURE),
              p.length, p.price, 0, 0, None, what)
    del top
    return q


def rot_quarters(q, d):
    def nib(n):
        return ((n << d) | (n >> (4 - d))) & 15 if d else n
    return nib(q & 15) | nib(q >> 4) << 4


def one(start_z=0, end_z=0, clearance=0, quarters=0x0F, **kw):
    return Piece([(0, 0, 0, clearance, quarters, 0)], start_z=start_z, end_z=end_z, **kw)


def slope(rise, clearance, s0, s1, **kw):
    return one(0, rise, clearance, 0xCF if rise else 0x0F, start_slope=s0, end_slope=s1, **kw)


def line(n, dz=0, clearance=0, **kw):
    tiles = [(-32 * i, 0, (dz * i) // max(n - 1, 1) if n > 1 else 0, clearance, 0x0F, 0) for i in range(n)]
    return Piece(tiles, end=(-32 * (n - 1), 0), **kw)


def tiles_at(points, z=None, clearance=0, small=()):
    out = []
    for i, (x, y) in enumerate(points):
        zz = z[i] if z else 0
        out.append((x, y, zz, clearance, 0x01 if i in small else 0x0F, BF_SMALL if i in small else 0))
    return out


# ---- Shapes in direction 0 (the right-hand forms; left forms are mirrored) ----

TURN7_RIGHT = [(0, 0), (0, 32), (-32, 0), (-32, 32), (-32, 64), (-64, 32), (-64, 64)]
TURN4_RIGHT = [(0, 0), (0, 32), (-32, 0), (-32, 32)]
SBEND_LEFT = [(0, 0), (-32, 0), (-32, -32), (-64, -32)]
HELIX8_RIGHT = [(0, 0), (0, 32), (-32, 0), (-32, 32), (-32, 64), (0, 64), (-32, 96), (0, 96)]
HELIX14_RIGHT = [(0, 0), (0, 32), (-32, 0), (-32, 32), (-32, 64), (-64, 32), (-64, 64), (-64, 96), (-32, 96),
                 (-64, 128), (-32, 128), (0, 128), (-32, 160), (0, 160)]
DIAG = [(0, 0), (0, 32), (-32, 0), (-32, 32)]
# Consecutive diagonal pieces share a tile: the last tile of one holds the
# corner the track enters by, the first tile of the next the corner it leaves by.
DIAG_QUARTERS = [0x08, 0x04, 0x01, 0x02]


def turn7(right, rise=0, s=FLAT, bank=NONE, clearance=0, **kw):
    z = [0, 0, rise // 4, rise // 4, rise // 2, rise // 2, (3 * rise) // 4] if rise > 0 else None
    b = right_form_bank(right, bank)
    p = Piece(tiles_at(TURN7_RIGHT, z, clearance, small=(1, 4)), 0, 1, 0, rise, (-64, 64),
              s, s, b, b, length=124, price=257359, marker=0x41, **kw)
    return p if right else mirrored(p, p.what)


def turn4(right, rise=0, s=FLAT, bank=NONE, clearance=0, **kw):
    z = [0, rise // 2, rise // 2, rise // 2] if rise > 0 else None
    b = right_form_bank(right, bank)
    p = Piece(tiles_at(TURN4_RIGHT, z, clearance, small=(1,)), 0, 1, 0, rise, (-32, 32),
              s, s, b, b, length=76, price=148000, marker=0x09, **kw)
    return p if right else mirrored(p, p.what)


def turn4_onto_slope(right, **kw):
    """A small turn from banked level track up onto the gentle slope, its bank
    gone by the end: level over its first three tiles, climbing on its last
    (16 higher), its end 24 above its start."""
    p = Piece(tiles_at(TURN4_RIGHT, [0, 0, 0, 16], 16, small=(1,)), 0, 1, 0, 24, (-32, 32),
              FLAT, UP, RIGHT, NONE, flags=TF_BANKED, length=76, price=148000, marker=0x09, **kw)
    return p if right else mirrored(p, p.what)


# The S-bends are special pieces, offered with bit 4 of the second feature word.
KEY_SBEND = 32 + 4


def sbend(left, **kw):
    p = Piece(tiles_at(SBEND_LEFT, None, 0, small=()), 0, 0, 0, 0, (-64, -32), length=96, price=180000,
              key=KEY_SBEND, marker=0x09, **kw)
    return p if left else mirrored(p, p.what)


def helix8(right, rise, bank, **kw):
    z = [0, 0, 0, 0, 8, 8, 8, 8] if rise > 0 else [8, 8, 8, 8, 0, 0, 0, 0]
    b = right_form_bank(right, bank)
    p = Piece(tiles_at(HELIX8_RIGHT, z, 0), 0, 2, 0 if rise > 0 else 16, 16 if rise > 0 else 0, (0, 96),
              FLAT, FLAT, b, b, flags=TF_HELIX | TF_BANKED, length=150, price=300000,
              marker=0x11, **kw)
    return p if right else mirrored(p, p.what)


def helix14(right, rise, bank, **kw):
    z = [0] * 7 + [8] * 7 if rise > 0 else [8] * 7 + [0] * 7
    b = right_form_bank(right, bank)
    p = Piece(tiles_at(HELIX14_RIGHT, z, 0), 0, 2, 0 if rise > 0 else 16, 16 if rise > 0 else 0, (0, 160),
              FLAT, FLAT, b, b, flags=TF_HELIX | TF_BANKED, length=248, price=520000, marker=0x81, **kw)
    return p if right else mirrored(p, p.what)


def eighth(kind, **kw):
    """Orthogonal-to-diagonal turns: 133 left onto the diagonal, 134 right,
    135 from the diagonal back left, 136 from the diagonal back right."""
    table = {
        133: ([(0, 0), (-32, 0), (-32, -32), (-64, 0), (-64, -32)], 0, 7, (-64, -32)),
        134: ([(0, 0), (-32, 0), (-32, 32), (-64, 0), (-64, 32)], 0, 4, (-64, 32)),
        135: ([(0, 0), (-32, 0), (0, 32), (-32, 32), (-64, 32)], 4, 0, (-64, 32)),
        136: ([(0, 0), (0, 32), (-32, 0), (-32, 32), (-32, 64)], 4, 1, (-32, 64)),
    }
    pts, sd, ed, end = table[kind]
    tiles = tiles_at(pts, None, 0, small=(2,))
    # The diagonal end shares its tile with the diagonal piece next to it.
    shared = {133: (4, 0x01), 134: (4, 0x02), 135: (0, 0x08), 136: (0, 0x08)}[kind]
    x, y, z, c, q, f = tiles[shared[0]]
    tiles[shared[0]] = (x, y, z, c, shared[1], f | BF_SMALL)
    return Piece(tiles, sd, ed, 0, 0, end, length=106, price=200000, marker=0x11, **kw)


def diagonal(rise=0, start_z=0, clearance=0, s0=FLAT, s1=FLAT, b0=NONE, b1=NONE, **kw):
    # All four tiles lie at the piece's lower end, rising or falling, so that a
    # falling piece lies on the tiles of the rising one it is run backwards.
    tiles = [(x, y, 0, clearance, DIAG_QUARTERS[i], BF_SMALL if i in (1, 2) else 0) for i, (x, y) in enumerate(DIAG)]
    return Piece(tiles, 4, 4, start_z, start_z + rise, (-32, 32), s0, s1, b0, b1, length=45,
                 price=96000, marker=0x09, **kw)


# ---- The main set ------------------------------------------------------------------

T = [None] * 256


def put(t, piece, what):
    piece.what = what
    T[t] = piece


def put_reverse(t, source, what):
    T[t] = reversed_piece(T[source], what)


def put_mirror(t, source, what):
    T[t] = mirrored(T[source], what)


# The station front is offered in the special list to every tracked ride that
# builds straight track (bit 1 of the first feature word), so that a player can
# go on lengthening a platform after construction has suggested straight track.
KEY_STATION = 1

put(0, one(flags=TF_CHAIN), "level track")
put(1, one(price=98304, name=991, key=KEY_STATION), "station front")
put(2, one(price=98304), "station rear")
put(3, one(price=98304), "station middle")
put(4, slope(16, 16, UP, UP, flags=TF_CHAIN), "gentle slope up")
put(5, slope(64, 64, UP_STEEP, UP_STEEP, flags=TF_CHAIN | TF_CHAIN_RESEARCHED, price=98304), "steep slope up")
put(6, slope(8, 8, FLAT, UP, flags=TF_CHAIN), "level to gentle up")
put(7, slope(32, 32, UP, UP_STEEP, flags=TF_CHAIN | TF_CHAIN_RESEARCHED, price=81920), "gentle to steep up")
put(8, slope(32, 32, UP_STEEP, UP, flags=TF_CHAIN | TF_CHAIN_RESEARCHED, price=81920), "steep to gentle up")
put(9, slope(8, 8, UP, FLAT, flags=TF_CHAIN), "gentle up to level")
for t, s in ((10, 4), (11, 5), (12, 9), (13, 8), (14, 7), (15, 6)):
    put_reverse(t, s, "the reverse of %d" % s)
put(16, turn7(False), "large left turn")
put(17, turn7(True), "large right turn")
put(18, one(start_bank=NONE, end_bank=LEFT, flags=TF_BANKED), "level to left bank")
put(19, one(start_bank=NONE, end_bank=RIGHT, flags=TF_BANKED), "level to right bank")
put(20, one(start_bank=LEFT, end_bank=NONE, flags=TF_BANKED), "left bank to level")
put(21, one(start_bank=RIGHT, end_bank=NONE, flags=TF_BANKED), "right bank to level")
put(22, turn7(False, bank=LEFT, flags=TF_BANKED), "large banked left turn")
put(23, turn7(True, bank=RIGHT, flags=TF_BANKED), "large banked right turn")
put(24, slope(8, 8, FLAT, UP, start_bank=LEFT, flags=TF_BANKED), "left bank to gentle up")
put(25, slope(8, 8, FLAT, UP, start_bank=RIGHT, flags=TF_BANKED), "right bank to gentle up")
put(26, slope(8, 8, UP, FLAT, end_bank=LEFT, flags=TF_BANKED), "gentle up to left bank")
put(27, slope(8, 8, UP, FLAT, end_bank=RIGHT, flags=TF_BANKED), "gentle up to right bank")
for t, s in ((28, 27), (29, 26), (30, 25), (31, 24)):
    put_reverse(t, s, "the reverse of %d" % s)
put(32, one(start_bank=LEFT, end_bank=LEFT, flags=TF_BANKED), "left bank")
put(33, one(start_bank=RIGHT, end_bank=RIGHT, flags=TF_BANKED), "right bank")
put(34, turn7(False, 64, UP, clearance=24), "large left turn, gentle up")
put(35, turn7(True, 64, UP, clearance=24), "large right turn, gentle up")
put_reverse(36, 35, "large left turn, gentle down")
put_reverse(37, 34, "large right turn, gentle down")
put(38, sbend(True), "S-bend left")
put(39, sbend(False), "S-bend right")
LOOP = [(0, 0, 0, 16, 0xCF, 0), (-32, 0, 16, 16, 0xCF, 0), (-64, 0, 32, 96, 0x02, BF_SMALL),
        (-32, 0, 120, 16, 0x06, 0), (-32, -32, 120, 0, 0x00, BF_SMALL), (0, 0, 120, 0, 0x00, BF_SMALL),
        (0, -32, 120, 16, 0x09, 0), (32, -32, 32, 96, 0x08, BF_SMALL), (0, -32, 16, 16, 0x3F, 0),
        (-32, -32, 0, 16, 0x3F, 0)]
put(40, Piece(LOOP, 0, 0, 0, 0, (-32, -32), UP, DOWN, flags=TF_INVERTS, length=320, price=500000, key=3,
              marker=0x01), "vertical loop left")
T[41] = mirrored(T[40], "vertical loop right")
T[41].tiles = [(x, y, z, c, {2: 0x01, 3: 0x09, 6: 0x06, 7: 0x04}.get(i, q), f)
               for i, (x, y, z, c, q, f) in enumerate(T[41].tiles)]
put(42, turn4(False), "small left turn")
put(43, turn4(True), "small right turn")
put(44, turn4(False, bank=LEFT, flags=TF_BANKED), "small banked left turn")
put(45, turn4(True, bank=RIGHT, flags=TF_BANKED), "small banked right turn")
put(46, turn4(False, 32, UP, clearance=16), "small left turn, gentle up")
put(47, turn4(True, 32, UP, clearance=16), "small right turn, gentle up")
put_reverse(48, 47, "small left turn, gentle down")
put_reverse(49, 46, "small right turn, gentle down")
put(50, one(end_dir=3, key=0x80 | 50, length=26), "one-tile left turn")
put(51, one(end_dir=1, key=0x80 | 50, length=26), "one-tile right turn")
T[50].key = T[51].key = 0
put(52, Piece([(0, 0, 0, 0, 0x0F, 0), (-32, 0, 0, 16, 0x0F, 0), (-64, 0, 16, 0, 0x0F, 0)], 0, 0, 0, 16, (-64, 0),
              FLAT, FLAT, NONE, INVERTED, flags=TF_INVERTS, length=96, price=240000, key=7), "roll left up")
put(53, Piece([(0, 0, 0, 0, 0x0F, 0), (-32, 0, 0, 16, 0x0F, 0), (-64, 0, 16, 0, 0x0F, 0)], 0, 0, 0, 16, (-64, 0),
              FLAT, FLAT, NONE, INVERTED, flags=TF_INVERTS, length=96, price=240000, key=7), "roll right up")
put(54, Piece([(0, 0, 0, 0, 0x0F, 0), (-32, 0, -16, 16, 0x0F, 0), (-64, 0, -16, 0, 0x0F, 0)], 0, 0, 0, -16,
              (-64, 0), FLAT, FLAT, INVERTED, NONE, flags=TF_INVERTS, length=96, price=240000, key=7),
    "roll left down")
put(55, Piece([(0, 0, 0, 0, 0x0F, 0), (-32, 0, -16, 16, 0x0F, 0), (-64, 0, -16, 0, 0x0F, 0)], 0, 0, 0, -16,
              (-64, 0), FLAT, FLAT, INVERTED, NONE, flags=TF_INVERTS, length=96, price=240000, key=7),
    "roll right down")
put(56, Piece([(0, 0, 0, 16, 0xCF, 0), (-32, 0, 16, 16, 0xCF, 0), (-64, 0, 32, 96, 0x0F, 0),
               (-32, 0, 120, 16, 0x0F, 0)], 0, 2, 0, 152, (-32, 0), UP, FLAT, NONE, INVERTED,
              flags=TF_INVERTS, length=160, price=300000, key=8), "half loop up")
put_reverse(57, 56, "half loop down")
T[57].key = 8
put(58, Piece([(0, 0, 0, 16, 0x0F, 0), (-32, 0, 24, 32, 0x07, 0), (-32, -32, 48, 16, 0x0F, 0)], 0, 3, 0, 80,
              (-32, -32), FLAT, FLAT, NONE, INVERTED, flags=TF_INVERTS, length=128, price=320000, key=9),
    "corkscrew left up")
put(59, Piece([(0, 0, 0, 16, 0x0F, 0), (-32, 0, 24, 32, 0x0B, 0), (-32, 32, 48, 16, 0x0F, 0)], 0, 1, 0, 80,
              (-32, 32), FLAT, FLAT, NONE, INVERTED, flags=TF_INVERTS, length=128, price=320000, key=9),
    "corkscrew right up")
# The falling corkscrews are the rising ones run from their top: their first
# tile lies 32 below where they start, as the climbing one's last lies below
# where it ends.
put_reverse(60, 59, "corkscrew left down")
put_reverse(61, 58, "corkscrew right down")
T[60].key = T[61].key = 9
put(62, slope(24, 24, FLAT, UP_STEEP, flags=TF_CHAIN, key=0x80 | 54), "level to steep up")
put(63, slope(24, 24, UP_STEEP, FLAT, flags=TF_CHAIN, key=0x80 | 54), "steep up to level")
put_reverse(64, 63, "level to steep down")
put_reverse(65, 62, "steep down to level")
for t in range(62, 66):
    T[t].key = 0
# The base's outer tiles are a fenced floor 16 high; the pole's foot stands
# on the centre tile.
TOWER = [(0, 0, 0, 64, 0x0F, 0)] + [(x, y, 0, 16, 0x0F, 0) for (x, y) in
                                     [(-32, -32), (-32, 0), (-32, 32), (0, -32), (0, 32), (32, -32), (32, 32)]] \
    + [(32, 0, 0, 16, 0x0F, BF_CENTRE)]
# The base of a pole or tower and the sections stacked on it. Each ends on the
# tile behind its pole, so that the next section, one tile on from that joint,
# stands on the pole's own tile right on top of it.
TOWER_BASE = 66
put(TOWER_BASE, Piece(TOWER, 0, 0, 0, 96, (32, 0), UP_VERT, UP_VERT, flags=TF_NOT_UNDERGROUND, length=96, price=600000,
              key=0x80 | 12, marker=0x01), "tower base")
TOWER_SECTION = 67
put(TOWER_SECTION, Piece([(0, 0, 0, 32, 0x0F, 0), (32, 0, 0, 0, 0x00, BF_SMALL)], 0, 0, 0, 32, (32, 0), UP_VERT,
                         UP_VERT, flags=TF_NOT_UNDERGROUND, length=32, price=131072, key=0x80 | 12), "tower section")
# 68-86: the same shapes as 0, 4-17, 38, 39, 42 and 43, built with the ride's alternative track.
for t, s in zip(range(68, 87), [0] + list(range(4, 18)) + [38, 39, 42, 43]):
    src = T[s]
    T[t] = Piece(list(src.tiles), src.start_dir, src.end_dir, src.start_z, src.end_z, src.end, src.start_slope,
                 src.end_slope, src.start_bank, src.end_bank, src.flags & ~(TF_CHAIN | TF_CHAIN_RESEARCHED),
                 src.length, src.price, 0, 0, src.marker, "%s, alternative track" % src.what)
    T[t].order = list(src.order)
put(87, helix8(False, 16, LEFT), "small left helix up")
put(88, helix8(True, 16, RIGHT), "small right helix up")
put(89, helix8(False, -16, LEFT), "small left helix down")
put(90, helix8(True, -16, RIGHT), "small right helix down")
put(91, helix14(False, 16, LEFT), "large left helix up")
put(92, helix14(True, 16, RIGHT), "large right helix up")
put(93, helix14(False, -16, LEFT), "large left helix down")
put(94, helix14(True, -16, RIGHT), "large right helix down")
for t in range(87, 95):
    T[t].key = 11
put(95, one(0, 64, 64, 0xCF, end_dir=3, start_slope=UP_STEEP, end_slope=UP_STEEP, key=12), "steep left quarter up")
put(96, one(0, 64, 64, 0xCF, end_dir=1, start_slope=UP_STEEP, end_slope=UP_STEEP, key=12), "steep right quarter up")
put(97, one(64, 0, 64, 0x3F, end_dir=3, start_slope=DOWN_STEEP, end_slope=DOWN_STEEP, key=12),
    "steep left quarter down")
put(98, one(64, 0, 64, 0x3F, end_dir=1, start_slope=DOWN_STEEP, end_slope=DOWN_STEEP, key=12),
    "steep right quarter down")
put(99, one(key=13, name=1672), "brakes")
put(100, one(key=14, name=1673), "speed piece")
put(101, one(clearance=0, price=65536, key=0x80 | 20), "maze tile")
put(102, turn7(False, 16, FLAT, LEFT, flags=TF_HELIX | TF_BANKED, key=15), "quarter helix left up")
put(103, turn7(True, 16, FLAT, RIGHT, flags=TF_HELIX | TF_BANKED, key=15), "quarter helix right up")
put_reverse(104, 103, "quarter helix left down")
put_reverse(105, 102, "quarter helix right down")
put(106, turn7(False, 16, FLAT, INVERTED, flags=TF_HELIX | TF_INVERTS, key=16), "inverted quarter helix left up")
put(107, turn7(True, 16, FLAT, INVERTED, flags=TF_HELIX | TF_INVERTS, key=16), "inverted quarter helix right up")
put_reverse(108, 107, "inverted quarter helix left down")
put_reverse(109, 106, "inverted quarter helix right down")
for t in (104, 105):
    T[t].key = 15
    T[t].flags |= TF_HELIX
for t in (108, 109):
    T[t].key = 16
    T[t].flags |= TF_HELIX
put(110, slope(16, 16, UP, UP, start_bank=LEFT, end_bank=LEFT, flags=TF_BANKED), "left-banked gentle up")
put(111, slope(16, 16, UP, UP, start_bank=RIGHT, end_bank=RIGHT, flags=TF_BANKED), "right-banked gentle up")
put(112, one(key=17), "animated level track")
put(113, one(key=18), "animated level track, second form")
put(114, one(key=19), "on-ride photo section")
put_reverse(115, 111, "left-banked gentle down")
put_reverse(116, 110, "right-banked gentle down")
put(117, line(5, key=20, price=400000), "water section")
RISE4 = [(0, 0, 0, 48, 0x0F, 0), (-32, 0, 8, 48, 0x0F, 0), (-32 * 2, 0, 24, 64, 0x0F, 0), (-96, 0, 48, 80, 0x0F, 0)]
put(118, Piece(RISE4, 0, 0, 0, 56, (-96, 0), FLAT, UP_STEEP, length=128, price=262144, key=21),
    "long level to steep up")
put(119, Piece([(0, 0, 0, 80, 0x0F, 0), (-32, 0, 40, 64, 0x0F, 0), (-64, 0, 56, 48, 0x0F, 0),
                (-96, 0, 56, 48, 0x0F, 0)], 0, 0, 0, 56, (-96, 0), UP_STEEP, FLAT, length=128, price=262144,
               key=21), "long steep up to level")
put(120, one(key=22), "animated level track, third form")
put_reverse(121, 118, "long steep down to level")
put_reverse(122, 119, "long level to steep down")
T[121].key = T[122].key = 21
put(123, Piece([(0, 0, 0, 16, 0x0F, 0), (-32, 0, -32, 48, 0x0F, 0), (-64, 0, -64, 48, 0x0F, 0),
                (-96, 0, -96, 16, 0x0F, 0)], 0, 0, 0, -96, (-96, 0), FLAT, FLAT, flags=TF_CHAIN,
               length=160, price=400000, key=23), "cable lift hill")
TOWER7 = [(0, 0, 0, 16, 0x0F, 0), (-32, 0, 0, 32, 0x0F, 0), (-64, 0, 0, 48, 0x0F, 0), (-96, 0, 0, 80, 0x0F, 0),
          (-128, 0, 0, 160, 0x0F, 0), (-192, 0, 0, 208, 0x0F, 0), (-160, 0, 0, 208, 0x0F, 0)]
put(124, Piece(TOWER7, 0, 0, 0, 240, (-160, 0), FLAT, UP_VERT, length=320, price=600000, key=0x80 | 42),
    "launch tower")
# The vertical pieces stand on one tile. A piece that goes on straight up or
# down ends on the tile behind it, where it keeps a block that holds no
# ground (its last): stepping on from there comes back onto its own tile, so
# the next piece stacks over (or under) it in the same shaft.
SHAFT_END = (32, 0)
SHAFT_BLOCK = (32, 0, 0, 0, 0x00, BF_SMALL)
# The tower sections stand on the tower's tile with their track on the tile
# behind it, where they end: the next section stacks on the same two tiles.
put(125, Piece([(0, 0, 0, 48, 0x0F, 0), (32, 0, 0, 48, 0x0F, 0)], 0, 0, 0, 80, SHAFT_END, UP_VERT, UP_VERT,
               length=80, price=196608, key=0x80 | 42), "launch tower section")
put(126, Piece([(0, 0, 0, 8, 0x0F, 0), SHAFT_BLOCK], 0, 0, 0, 32, SHAFT_END, UP_VERT, UP_VERT,
               length=32, price=131072, key=24), "vertical up")
put(127, Piece([(0, 0, 0, 8, 0x0F, 0), SHAFT_BLOCK], 0, 0, 32, 0, SHAFT_END, DOWN_VERT, DOWN_VERT,
               length=32, price=131072, key=24), "vertical down")
put(128, Piece([(0, 0, 0, 32, 0xCF, 0), SHAFT_BLOCK], 0, 0, 0, 56, SHAFT_END, UP_STEEP, UP_VERT,
               length=40, price=131072, key=24), "steep to vertical up")
put(129, one(56, 0, 32, 0x3F, start_slope=DOWN_VERT, end_slope=DOWN_STEEP, length=40, price=131072, key=24),
    "vertical to steep down")
put(130, one(0, 56, 56, start_slope=UP_VERT, end_slope=UP_STEEP, length=40, price=131072, key=24),
    "vertical to steep up")
put(131, Piece([(0, 0, 0, 56, 0x0F, 0), SHAFT_BLOCK], 0, 0, 56, 0, SHAFT_END, DOWN_STEEP, DOWN_VERT,
               length=40, price=131072, key=24), "steep to vertical down")
# The tiles of a shaft hold no more than the car going straight up or down
# them: the pieces stacked in it need room for a car no taller than 24, even
# on ride types whose cars need more on track that runs along.
def shaft_tiles(piece, *blocks):
    piece.tiles = [(x, y, z, c, q, f | (BF_LOW if i in blocks else 0)) for i, (x, y, z, c, q, f) in
                   enumerate(piece.tiles)]


for t in range(126, 132):
    shaft_tiles(T[t], 0)
put(132, one(key=0x80 | 44), "level track with anchored posts")
put(133, eighth(133), "left turn onto the diagonal")
put(134, eighth(134), "right turn onto the diagonal")
put(135, eighth(135), "left turn off the diagonal")
put(136, eighth(136), "right turn off the diagonal")
# 137-140: the same turns banked into the way they turn, all through.
for t, s, bank in zip(range(137, 141), range(133, 137), (LEFT, RIGHT, LEFT, RIGHT)):
    src = T[s]
    T[t] = Piece(list(src.tiles), src.start_dir, src.end_dir, 0, 0, src.end, start_bank=bank, end_bank=bank,
                 flags=TF_BANKED, length=src.length, price=src.price, key=0, marker=src.marker,
                 what="%s, banked" % src.what)
put(141, diagonal(flags=TF_CHAIN), "diagonal level")
put(142, diagonal(16, 0, 16, UP, UP, flags=TF_CHAIN), "diagonal gentle up")
put(143, diagonal(64, 0, 64, UP_STEEP, UP_STEEP, flags=TF_CHAIN | TF_CHAIN_RESEARCHED), "diagonal steep up")
put(144, diagonal(8, 0, 8, FLAT, UP, flags=TF_CHAIN), "diagonal level to gentle up")
put(145, diagonal(32, 0, 32, UP, UP_STEEP, flags=TF_CHAIN | TF_CHAIN_RESEARCHED), "diagonal gentle to steep up")
put(146, diagonal(32, 0, 32, UP_STEEP, UP, flags=TF_CHAIN | TF_CHAIN_RESEARCHED), "diagonal steep to gentle up")
put(147, diagonal(8, 0, 8, UP, FLAT, flags=TF_CHAIN), "diagonal gentle up to level")
for t, s0, s1, rise in ((148, DOWN, DOWN, 16), (149, DOWN_STEEP, DOWN_STEEP, 64), (150, FLAT, DOWN, 8),
                        (151, DOWN, DOWN_STEEP, 32), (152, DOWN_STEEP, DOWN, 32), (153, DOWN, FLAT, 8)):
    put(t, diagonal(0, rise, rise, s0, s1), "diagonal down")
    T[t].end_z = 0
put(154, diagonal(24, 0, 24, FLAT, UP_STEEP, flags=TF_CHAIN, key=0x80 | 54), "diagonal level to steep up")
put(155, diagonal(24, 0, 24, UP_STEEP, FLAT, flags=TF_CHAIN, key=0x80 | 54), "diagonal steep up to level")
put(156, diagonal(0, 24, 24, FLAT, DOWN_STEEP, key=0x80 | 54), "diagonal level to steep down")
put(157, diagonal(0, 24, 24, DOWN_STEEP, FLAT, key=0x80 | 54), "diagonal steep down to level")
T[156].end_z = T[157].end_z = 0
for t in range(154, 158):
    T[t].key = 0
for t, s0, s1, b0, b1, rise, sz in (
        (158, FLAT, FLAT, NONE, LEFT, 0, 0), (159, FLAT, FLAT, NONE, RIGHT, 0, 0),
        (160, FLAT, FLAT, LEFT, NONE, 0, 0), (161, FLAT, FLAT, RIGHT, NONE, 0, 0),
        (162, FLAT, UP, LEFT, NONE, 8, 0), (163, FLAT, UP, RIGHT, NONE, 8, 0),
        (164, UP, FLAT, NONE, LEFT, 8, 0), (165, UP, FLAT, NONE, RIGHT, 8, 0),
        (166, FLAT, DOWN, LEFT, NONE, 0, 8), (167, FLAT, DOWN, RIGHT, NONE, 0, 8),
        (168, DOWN, FLAT, NONE, LEFT, 0, 8), (169, DOWN, FLAT, NONE, RIGHT, 0, 8),
        (170, FLAT, FLAT, LEFT, LEFT, 0, 0), (171, FLAT, FLAT, RIGHT, RIGHT, 0, 0)):
    put(t, diagonal(rise, sz, 8 if (rise or sz) else 0, s0, s1, b0, b1, flags=TF_BANKED), "diagonal banking")
    if sz:
        T[t].end_z = 0
put(172, one(key=0x80 | 44), "level track with a post on every tile")
put(173, one(key=0x80 | 50), "animated level track, fourth form")
SIX = [(0, 0), (-32, 0), (-64, 0), (-64, -32), (-96, -32), (-128, -32)]
put(174, Piece(tiles_at(SIX), 0, 0, 0, 0, (-128, -32), length=192, price=300000, key=26), "long shift left")
T[175] = mirrored(T[174], "long shift right")
put(176, Piece(tiles_at([(0, 0), (-32, 0), (-32, -32)]), 0, 0, 0, 0, (-64, -32), length=96, price=150000, key=26),
    "short shift left")
T[176].tiles = [(0, 0, 0, 0, 0x0F, 0), (-32, 0, 0, 0, 0x0F, 0), (-32, -32, 0, 0, 0x0F, 0)]
T[176].end = (-32, -32)
T[177] = mirrored(T[176], "short shift right")
for t in range(174, 178):
    T[t].key = 0
put(178, turn4_onto_slope(False), "small left turn from a left bank onto the gentle slope up")
put(179, turn4_onto_slope(True), "small right turn from a right bank onto the gentle slope up")
put_reverse(180, 179, "small left turn from the gentle slope down into a left bank")
put_reverse(181, 178, "small right turn from the gentle slope down into a right bank")
put(182, one(key=28), "level piece with a trackside fixture")
# The large half loops: from a gentle climb up over three tiles, up the far
# side of the fourth and over onto its back heading back 200 up, a tile to the
# left (183) or right (184) of the way it came; tiles 2 and 3 hold the half of
# their tiles on that side, the top the half of its tiles toward the way up.
# 186 and 185 are 183 and 184 run from their tops down.
LARGE_HALF_LOOP = [(0, 0, 0, 16, 0xCF, 0), (-32, 0, 16, 24, 0xCF, 0), (-64, 0, 16, 64, 0x06, 0),
                   (-96, 0, 32, 80, 0x06, 0), (-96, -32, 72, 88, 0x01, BF_SMALL), (-64, -32, 32, 168, 0x09, 0),
                   (-32, -32, 168, 32, 0x09, 0)]
put(183, Piece(LARGE_HALF_LOOP, 0, 2, 0, 200, (-32, -32), UP, FLAT, NONE, INVERTED, flags=TF_INVERTS,
               length=292, price=480000, key=29), "large half loop left up")
put_mirror(184, 183, "large half loop right up")
put_reverse(185, 184, "large half loop left down")
put_reverse(186, 183, "large half loop right down")
for t in (185, 186):
    T[t].key = 29
put(187, Piece([(0, 0, 0, 24, 0x0F, 0), (-32, 0, 24, 16, 0x0F, 0), (-64, 0, 24, 16, 0x0F, 0)], 0, 0, 0, 24,
               (-64, 0), UP, FLAT, length=96, price=150000, key=30), "hump left")
T[188] = mirrored(T[187], "hump right")
put_reverse(189, 187, "hump left, down")
put_reverse(190, 188, "hump right, down")
for t in range(187, 191):
    T[t].key = 0
# Up and over onto its second tile, the track heading back upside down 120 up;
# and the same run from its top down.
put(191, Piece([(0, 0, 0, 16, 0x0F, 0), (-32, 0, 16, 32, 0x0F, 0), (-64, 0, 32, 96, 0x0F, 0),
                (-32, 0, 120, 16, 0x0F, 0)], 0, 2, 0, 120, (-32, 0), UP, FLAT, flags=TF_INVERTS,
               length=192, price=400000, key=31), "climbing half turn up")
put_reverse(192, 191, "climbing half turn down")
T[192].key = 31
put(193, Piece([(0, 0, 0, 16, 0x0F, 0), (-32, 0, 16, 32, 0x07, 0), (-32, -32, 48, 16, 0x0F, 0)], 0, 3, 0, 48,
               (-32, -32), FLAT, FLAT, length=96, price=200000, key=32), "rising twist left")
T[194] = mirrored(T[193], "rising twist right")
put_reverse(195, 194, "falling twist left")
put_reverse(196, 193, "falling twist right")
for t in range(193, 197):
    T[t].key = 0
for t in range(197, 201):
    put(t, one(key=0x80 | 43), "special level piece")
for t in range(201, 204):
    put(t, Piece([(0, 0, 0, 24, 0x0F, 0), (-32, 0, 0, 24, 0x0F, 0)], 0, 0, 0, 0, (-32, 0), length=64,
                 price=131072, key=0x80 | 67), "two-tile piece")
for t in (204, 205):
    put(t, line(3, 0, 24, key=0x80 | 67, price=196608), "three-tile piece")
# Over the top of a shaft onto level track upside down, and back off it down
# a shaft: each turns the track back the way it came, its level end a tile
# beyond its others (the climb), its shaft end on the block behind the shaft
# (the fall), as the vertical pieces end.
put(207, Piece([(0, 0, 0, 56, 0x0F, 0), (32, 0, 56, 32, 0x0F, 0), (64, 0, 96, 16, 0x0F, 0)], 0, 2, 0, 128,
               (64, 0), UP_VERT, FLAT, NONE, INVERTED, flags=TF_INVERTS, length=176, price=196608, key=0x80 | 90),
    "vertical up over onto level, upside down")
put(208, Piece([(0, 0, -32, 16, 0x0F, 0), (-32, 0, -72, 32, 0x0F, 0), (-64, 0, -128, 56, 0x0F, 0),
                (-96, 0, -128, 0, 0x00, BF_SMALL)], 0, 2, 0, -128, (-96, 0), FLAT, DOWN_VERT, INVERTED, NONE,
               flags=TF_INVERTS, length=176, price=196608, key=0x80 | 90), "level upside down over into vertical down")
put(209, turn4(False, 32, UP, clearance=16, flags=TF_CHAIN, key=0x80 | 87), "small left turn with lift, up")
put(210, turn4(True, 32, UP, clearance=16, flags=TF_CHAIN, key=0x80 | 87), "small right turn with lift, up")
WIDE = [(0, 0), (0, -32), (-32, -32), (-64, -32), (-32, 0), (-64, 0)]
put(211, Piece(tiles_at(WIDE), 0, 0, 0, 0, (-64, 0), length=96, price=240000, key=0x80 | 65), "double-width track left")
T[212] = mirrored(T[211], "double-width track right")
put(213, Piece([(0, 0, 0, 32, 0x0F, 0), (32, 0, 0, 32, 0x0F, 0), (-64, 0, 0, 32, 0x0F, 0),
                (-32, 0, 0, 32, 0x0F, 0)], 0, 0, 0, 0, (-64, 0), length=128, price=262144, key=0x80 | 42),
    "tower platform")
T[213].order = [0, 1, 2, 3]
put(214, Piece([(0, 0, 0, 48, 0x0F, 0), (32, 0, 0, 48, 0x0F, 0)], 0, 0, 80, 0, SHAFT_END, DOWN_VERT, DOWN_VERT,
               length=80, price=196608, key=0x80 | 42), "launch tower section down")
TOWER7D = [(0, 0, 0, 208, 0x0F, 0), (32, 0, 0, 208, 0x0F, 0), (-32, 0, 0, 160, 0x0F, 0), (-64, 0, 0, 80, 0x0F, 0),
           (-96, 0, 0, 48, 0x0F, 0), (-128, 0, 0, 32, 0x0F, 0), (-160, 0, 0, 16, 0x0F, 0)]
put(215, Piece(TOWER7D, 0, 0, 240, 0, (-160, 0), DOWN_VERT, FLAT, length=320, price=600000, key=0x80 | 42),
    "launch tower down")
put(216, one(key=33, name=1689), "block brakes")
put(217, turn4(False, 32, UP, LEFT, clearance=16, flags=TF_BANKED, key=34), "small banked left turn, gentle up")
put(218, turn4(True, 32, UP, RIGHT, clearance=16, flags=TF_BANKED, key=34), "small banked right turn, gentle up")
put_reverse(219, 218, "small banked left turn, gentle down")
put_reverse(220, 217, "small banked right turn, gentle down")
put(221, turn7(False, 64, UP, LEFT, clearance=24, flags=TF_BANKED, key=34), "large banked left turn, gentle up")
put(222, turn7(True, 64, UP, RIGHT, clearance=24, flags=TF_BANKED, key=34), "large banked right turn, gentle up")
put_reverse(223, 222, "large banked left turn, gentle down")
put_reverse(224, 221, "large banked right turn, gentle down")
for t in range(217, 225):
    T[t].key = 0
# 225-248: banking on the gentle slope, one tile each.
for i, (s0, s1, b0, b1, rise) in enumerate((
        (UP, UP, NONE, LEFT, 16), (UP, UP, NONE, RIGHT, 16), (UP, UP, LEFT, NONE, 16), (UP, UP, RIGHT, NONE, 16))):
    put(225 + i, slope(rise, 16, s0, s1, start_bank=b0, end_bank=b1, flags=TF_BANKED), "banking on the gentle slope")
for t, s in ((229, 228), (230, 227), (231, 226), (232, 225)):
    put_reverse(t, s, "banking on the gentle slope, down")
for i, (s0, s1, b0, b1) in enumerate((
        (FLAT, UP, LEFT, LEFT), (FLAT, UP, RIGHT, RIGHT), (UP, FLAT, LEFT, LEFT), (UP, FLAT, RIGHT, RIGHT))):
    put(233 + i, slope(8, 8, s0, s1, start_bank=b0, end_bank=b1, flags=TF_BANKED), "banked level to banked slope")
for t, s in ((237, 236), (238, 235), (239, 234), (240, 233)):
    put_reverse(t, s, "banked slope to banked level, down")
# 241-248: banking as the slope begins, unbanking as it ends (24-31 do the
# other way about: unbanking as the slope begins, banking as it ends).
for i, (s0, s1, b0, b1) in enumerate((
        (FLAT, UP, NONE, LEFT), (FLAT, UP, NONE, RIGHT), (UP, FLAT, LEFT, NONE), (UP, FLAT, RIGHT, NONE))):
    put(241 + i, slope(8, 8, s0, s1, start_bank=b0, end_bank=b1, flags=TF_BANKED), "banking at the slope's ends")
for t, s in ((245, 244), (246, 243), (247, 242), (248, 241)):
    put_reverse(t, s, "banking at the slope's ends, down")
for t in range(225, 249):
    T[t].key = 0
# The vertical twists turn the track a quarter about its shaft as it climbs
# or falls; each ends on its block across the way it leaves, so the track
# goes on up (or down) the same shaft.
TWIST_LEFT = [(0, 0, 0, 72, 0x0F, 0), (0, 32, 0, 0, 0x00, BF_SMALL)]
TWIST_RIGHT = [(0, 0, 0, 72, 0x0F, 0), (0, -32, 0, 0, 0x00, BF_SMALL)]
put(249, Piece(TWIST_LEFT, 0, 3, 0, 96, (0, 32), UP_VERT, UP_VERT, length=96, price=131072, key=0x80 | 90),
    "vertical twist left up")
put(250, Piece(TWIST_RIGHT, 0, 1, 0, 96, (0, -32), UP_VERT, UP_VERT, length=96, price=131072, key=0x80 | 90),
    "vertical twist right up")
put(251, Piece(TWIST_LEFT, 0, 3, 96, 0, (0, 32), DOWN_VERT, DOWN_VERT, length=96, price=131072, key=0x80 | 90),
    "vertical twist left down")
put(252, Piece(TWIST_RIGHT, 0, 1, 96, 0, (0, -32), DOWN_VERT, DOWN_VERT, length=96, price=131072,
               key=0x80 | 90), "vertical twist right down")
# The drops and climbs of the track that runs upright or hung (its element
# flag): 206 runs off level track over into a shaft down, its last block the
# one behind the shaft where the next piece joins, 253 climbs a shaft and over
# onto level track heading back, 96 apart. Each turns its cars over from the
# variant it comes on to the other (its end bank): upright, 206 dives forward
# into a shaft that goes on hung, and 253 climbs to level track hung; hung,
# 206 falls as a loop's second half and 253 climbs as its first, going on
# upright. 254 and 255 are the same pieces, their blocks 32 lower and higher
# from their origin. Their shaft tiles hold what a shaft's do.
def drop(z):
    return Piece([(0, 0, z, 16, 0x0F, 0), (-32, 0, z - 40, 32, 0x0F, 0), (-64, 0, z - 96, 56, 0x0F, BF_LOW),
                  (-96, 0, z - 96, 0, 0x00, BF_SMALL)], 0, 2, z, z - 96, (-96, 0), FLAT, DOWN_VERT, NONE, INVERTED,
                 flags=TF_INVERTS, length=144, price=196608)


def climb(z):
    return Piece([(0, 0, z, 56, 0x0F, BF_LOW), (32, 0, z + 56, 32, 0x0F, 0), (64, 0, z + 96, 16, 0x0F, 0)], 0, 2, z,
                 z + 96, (64, 0), UP_VERT, FLAT, NONE, INVERTED, flags=TF_INVERTS, length=144, price=196608)


put(206, drop(0), "level over into a shaft down")
put(253, climb(0), "up a shaft over onto level track")
put(254, drop(-32), "level over into a shaft down, hung")
put(255, climb(32), "up a shaft over onto level track, hung")
T[206].key = T[253].key = 0x80 | 55
T[254].key = T[255].key = 0x80 | 56

# The text ids naming the special pieces in the construction list.
SPECIAL_NAMES = {
    1660: [40, 41],  # Vertical loop
    1691: [38, 39],  # S-bend
    1661: [56, 57],  # Half loop
    1662: [58, 59, 60, 61],  # Corkscrew
    1663: [52, 53, 54, 55],  # Barrel roll
    1664: [87, 88, 89, 90],  # Small helix
    1665: [91, 92, 93, 94],  # Large helix
    1666: [95, 96, 97, 98],  # Vertical quarter turn
    1667: [102, 103, 104, 105],  # Quarter helix
    1668: [106, 107, 108, 109],  # Inverted quarter helix
    1669: [117],  # Water splash
    1670: [114],  # On-ride photo section
    1671: [123],  # Cable lift hill
    1674: [118, 119, 121, 122],  # Long slope
    1675: [66],  # Tower base
    1676: [67],  # Tower section
    1677: [124, 213, 215],  # Launch tower
    1690: [125, 214],  # Upright section
    1678: [126, 127, 128, 129, 130, 131, 207, 208, 249, 250, 251, 252, 253, 255],  # Vertical track
    1679: [112],  # Spinning section
    1680: [113],  # Rapids
    1681: [120],  # Waterfall
    1682: [173],  # Whirlpool
    1683: [132, 172],  # Heavy track
    1684: [206, 254],  # Drop
    1685: [209, 210],  # Lift turn
    1686: [211, 212],  # Double-width track
    1687: [182, 197, 198, 199, 200, 201, 202, 203, 204, 205],  # Special track
    1688: [191, 192],  # Climbing half turn
    1736: [183, 184, 185, 186],  # Large half loop
}
for text_id, types in SPECIAL_NAMES.items():
    for t in types:
        T[t].name = text_id

# Where the list offers both hands (or both ways) of a piece at one joint, each
# hand has a name of its own.
HANDED_NAMES = {
    38: 240, 39: 241,  # S-bend (left), (right)
    40: 242, 41: 243,  # Vertical loop
    56: 244, 57: 245,  # Half loop (up), (down)
    58: 246, 59: 247, 60: 246, 61: 247,  # Corkscrew
    52: 1692, 53: 1693, 54: 1692, 55: 1693,  # Barrel roll
    87: 248, 88: 249, 89: 250, 90: 251,  # Small helix up, down
    91: 252, 92: 253, 93: 254, 94: 255,  # Large helix up, down
    102: 1694, 103: 1695, 104: 1696, 105: 1699,  # Quarter helix up, down
    106: 1700, 107: 1701, 108: 1702, 109: 1703,  # Inverted quarter helix up, down
    95: 1705,  # Vertical quarter turn up (left)
    96: 1706,  # Vertical quarter turn up (right)
    97: 1707,  # Vertical quarter turn down (left)
    98: 1708,  # Vertical quarter turn down (right)
    118: 1709,  # Long slope (level to steep up)
    119: 1710,  # Long slope (steep up to level)
    121: 1711,  # Long slope (steep down to level)
    122: 1712,  # Long slope (level to steep down)
    126: 1713, 253: 1713, 255: 1713,  # Vertical track (up), as the shafts climbed over onto level track
    127: 1714,  # Vertical track (down)
    128: 1715,  # Steep to vertical (up)
    129: 1717,  # Vertical to steep (down)
    130: 1718,  # Vertical to steep (up)
    131: 1719,  # Steep to vertical (down)
    207: 1720,  # Vertical over to level
    249: 1723,  # Vertical twist up (left)
    250: 1724,  # Vertical twist up (right)
    251: 1732,  # Vertical twist down (left)
    252: 1733,  # Vertical twist down (right)
    191: 1734,  # Climbing half turn (up)
    192: 1735,  # Climbing half turn (down)
    183: 1737, 184: 1738, 185: 1739, 186: 1740,  # Large half loop up, down
}
for t, text_id in HANDED_NAMES.items():
    T[t].name = text_id

# ---- The flat-ride set: footprints of flat rides, stalls and shops -----------------

FLAT_RIDE_TYPES = {95, 110, 111, 115, 116, 118, 119, 121, 122, 123}


def square(n, origin_centre):
    pts = []
    if origin_centre:
        pts = [(0, 0), (-32, -32), (-32, 0), (-32, 32), (0, -32), (0, 32), (32, -32), (32, 32), (32, 0)]
    else:
        pts = [(32 * i, 32 * j) for i in range(n) for j in range(n)]
    return pts


def footprint(points, what, centre_last=False):
    tiles = [(x, y, 0, 0, 0x0F, 0) for (x, y) in points]
    if centre_last:
        x, y, z, c, q, f = tiles[-1]
        tiles[-1] = (x, y, z, c, q, BF_CENTRE)
    p = Piece(tiles, 0, 0, 0, 0, (0, 0), length=0, price=65536 * len(points) // 2 + 32768, what=what)
    return p


F = {}
F[95] = footprint([(0, 0), (-64, 0), (-32, 0), (32, 0)], "four tiles in a row")
F[110] = footprint(square(2, False), "2 x 2 square")
F[111] = footprint(square(4, False), "4 x 4 square")
F[115] = footprint([(0, 0), (-32, 0)], "two tiles in a row")
F[116] = footprint([(0, 0), (-64, 0), (-32, 0), (32, 0), (64, 0)], "five tiles in a row")
F[118] = footprint([(0, 0)], "one tile")
F[119] = footprint([(0, 0), (-64, 0), (-32, 0), (32, 0)], "four tiles in a row, turning vehicle")
F[121] = footprint([(0, 0)], "one tile, second form")
F[122] = footprint([(0, 0), (0, 32), (0, -32)], "three tiles across")
F[123] = footprint(square(3, True), "3 x 3 square", centre_last=True)


def outer_sides(p):
    """Per block: the sides (relative to direction 0: side s faces direction s)
    that lie on the footprint's edge."""
    cells = {(x, y) for (x, y, *_rest) in p.tiles}
    out = []
    for (x, y, *_rest) in p.tiles:
        sides = 0
        for s, (dx, dy) in enumerate(((-32, 0), (0, 32), (32, 0), (0, -32))):
            if (x + dx, y + dy) not in cells:
                sides |= 1 << s
        out.append(sides)
    return out


# ---- Per-block flags of both sets ------------------------------------------------

def main_sequence_flags(t, p):
    if t in (1, 2, 3):
        return [0x5A] + [0] * (len(p.tiles) - 1)
    if t == TOWER_BASE:
        # The base is its ride's station: entrances and exits join its outer edges.
        return [s | (0x10 if i == 0 else 0) for i, s in enumerate(outer_sides(p))]
    return [0] * len(p.tiles)


def main_wall_sides(t, p):
    return [0x0A] * len(p.tiles)


def flat_sequence_flags(t, p):
    sides = outer_sides(p)
    out = []
    for i, s in enumerate(sides):
        v = s
        if t in (118, 121):
            v |= 0x20  # stalls and shops open to the footpaths around them
        out.append(v)
    out[0] |= 0x10
    return out


def flat_wall_sides(t, p):
    return [0x0F & ~s for s in outer_sides(p)]


def marker_bits(p):
    if p.marker is not None:
        return p.marker
    return 0x01


STATION_PIECES = (1, 2, 3)
STATION_FRONT = 1


def turn_kind(t, p):
    """The construction's turn kind that builds a turning piece, so that the
    next piece is the same turn again: 1, 2 the large turns over seven tiles,
    3, 4 the medium ones over four, 5, 6 the one-tile turns, 7, 8 the turns
    onto or off the diagonal; the odd kind of a pair turns left, and a left
    turn is the first of its mirror pair. Turns that no kind builds (the
    twists) continue as a large turn of their side."""
    left = mirror_table()[t] == t + 1
    if (p.start_dir ^ p.end_dir) & 4:
        kind = 7
    elif len(p.tiles) == 1:
        kind = 5
    elif len(p.tiles) == 4:
        kind = 3
    else:
        kind = 1
    if not (p.start_dir | p.end_dir) & 4:
        assert left == (((p.end_dir - p.start_dir) & 3) == 3), (t, p.what)
    return kind if left else kind + 1


def next_choice(t, p):
    # The construction curve choice of a piece: 256 + track type for a special
    # piece, else the curve it continues (0 straight, 1-8 the turns). From a
    # station piece construction goes on with the station front, so that each
    # build lengthens the platform until the player chooses other track.
    if t in STATION_PIECES:
        return 256 + STATION_FRONT, 256 + STATION_FRONT
    if t in (TOWER_BASE, TOWER_SECTION):
        # A pole or tower goes on up, a section at a time.
        return 256 + TOWER_SECTION, 256 + t
    if p.key:
        return 256 + t, 256 + t
    if p.end_dir != p.start_dir:
        kind = turn_kind(t, p)
        return kind, kind
    return 0, 0


MIRROR_PAIRS = ([(a, a + 1) for a in range(16, 56, 2)] + [(58, 59), (60, 61), (81, 82), (83, 84), (85, 86)]
                + [(a, a + 1) for a in range(87, 99, 2)] + [(a, a + 1) for a in range(102, 112, 2)]
                + [(115, 116)] + [(a, a + 1) for a in range(133, 141, 2)] + [(a, a + 1) for a in range(158, 172, 2)]
                + [(a, a + 1) for a in range(174, 182, 2)] + [(a, a + 1) for a in range(183, 191, 2)]
                + [(193, 194), (195, 196), (199, 200), (204, 205), (209, 210), (211, 212)]
                + [(a, a + 1) for a in range(217, 253, 2)])


def mirror_table():
    m = list(range(256))
    for a, b in MIRROR_PAIRS:
        m[a], m[b] = b, a
    return m


def alternative_table():
    m = list(range(256))
    for a, b in zip([0] + list(range(4, 18)) + [38, 39, 42, 43], range(68, 87)):
        m[a] = b
    return m


# ---- Ride types -----------------------------------------------------------------------

FLAT_SET_RIDES = {21} | set(range(25, 42)) | set(range(45, 50)) | {70, 71, 77} | set(range(80, 85))
SHOPS = {28, 29, 30, 31, 32, 34, 80, 82, 83, 84}
FACILITIES = {35, 36, 45, 48}
FOOTPRINT = {21: 110, 25: 111, 26: 116, 27: 119, 33: 123, 37: 123, 38: 110, 39: 123, 40: 123, 41: 123,
             46: 123, 47: 123, 49: 123, 70: 111, 71: 123, 77: 95, 81: 111}
# The room each flat ride claims above its tiles, units (its vehicle clearance):
# as high as its painter draws it, so that paths, scenery and other rides stay
# out of the picture. Shops, stalls and facilities stand 32 high.
FLAT_RIDE_HEIGHT = {21: 128, 25: 48, 26: 112, 27: 176, 33: 64, 37: 32, 38: 128, 39: 128, 40: 112, 41: 48,
                    46: 64, 47: 128, 49: 128, 70: 48, 71: 128, 77: 176, 81: 160}
STALL_HEIGHT = 32
# A maze's hedges claim 32 units above its tiles, as its own commands lay them.
MAZE_HEIGHT = 32
WATER_RIDES = {8, 78}
# Rides of one multi-tile piece, by their first piece; the towers and poles
# stand on the 3 x 3 base 66, which is their station, with the sections 67
# stacked on it (their vehicle needs no room of its own over the pieces).
ONE_PIECE_RIDES = {12: 66, 14: 66, 42: 124, 43: 66, 69: 66}
TOWER_RIDES = {12, 14, 43, 69}
NO_PAINTER = {85, 89}

RF_ONE_TILE_STATIONS = 1 << 3
RF_WATER = 1 << 6
RF_GFORCES = 1 << 7
RF_CHECK_CIRCUIT = 1 << 8  # gentle slope controls; construction walks the circuit first
RF_COUNTS_DOUBLE = 1 << 9  # steep slope controls; with RF_DESIGNS counts double under the guest limit
RF_DROPS = 1 << 10
RF_ALTERNATIVE = 1 << 12
RF_FLAT = 1 << 15
RF_FACES_PATH = 1 << 17
RF_ALL_WALLS = 1 << 18
RF_FLAT_SET = 1 << 19
RF_DESIGNS = 1 << 28
RF_TOWER_BASE = 1 << 29
RF_SLOPED_TURNS = 1 << 30


# The highest value of each ride type's operation option: the design loader
# lowers a design's option to it and the ratings check a ride against it.
HIGHEST_OPERATION_VALUE = [
    27, 27, 0, 27, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 27,  # 0
    0, 0, 4, 12, 16, 5, 10, 0, 0, 180, 25, 15, 0, 0, 0, 0,  # 16
    0, 25, 0, 0, 4, 3, 0, 0, 0, 0, 30, 0, 27, 0, 6, 0,  # 32
    8, 0, 0, 27, 0, 0, 0, 27, 27, 27, 27, 0, 0, 0, 27, 0,  # 48
    27, 0, 27, 0, 27, 0, 180, 0, 0, 27, 0, 50, 0, 15, 0, 0,  # 64
    0, 20, 0, 0, 0, 27, 33, 0, 0, 0, 31,  # 80
]

# Ride types whose ratings adjust for airtime (RideTypeInfo bit 7).
AIRTIME_TYPES = {0, 1, 2, 3, 4, 7, 9, 10, 13, 15, 16, 17, 19, 23, 24, 42, 44, 50, 51, 52, 53, 54,
                 55, 57, 59, 60, 62, 65, 66, 68, 73, 74, 75, 76, 85, 86, 87, 88, 89, 90}


def ride_type_row(r):
    flags = 0
    max_speed = 0
    if r in FLAT_SET_RIDES:
        flags |= RF_FLAT | RF_FLAT_SET | RF_ONE_TILE_STATIONS | RF_ALL_WALLS
        if r in SHOPS or r in FACILITIES:
            flags |= RF_FACES_PATH
        kind = 1 if (r in SHOPS or r in FACILITIES) else 2
        start = FOOTPRINT.get(r, 118 if r in SHOPS else 121 if r in FACILITIES else 123)
        track_info = (12, FLAT_RIDE_HEIGHT.get(r, STALL_HEIGHT), 0)
    elif r == 20:
        flags |= RF_ONE_TILE_STATIONS | RF_DESIGNS
        kind, start = 0, 101
        track_info = (6, MAZE_HEIGHT, 8)
    elif r in ONE_PIECE_RIDES:
        flags |= RF_DESIGNS | (RF_TOWER_BASE | RF_ONE_TILE_STATIONS if r in TOWER_RIDES else 0)
        kind, start = 3, ONE_PIECE_RIDES[r]
        track_info = (64, 0 if r in TOWER_RIDES else 24, 24)
    else:
        flags |= RF_GFORCES | RF_DROPS | RF_DESIGNS | RF_CHECK_CIRCUIT | RF_SLOPED_TURNS | RF_COUNTS_DOUBLE
        if r in WATER_RIDES:
            flags |= RF_WATER
            flags &= ~(RF_GFORCES | RF_DROPS | RF_COUNTS_DOUBLE)
        if r in (16, 74):
            flags |= RF_ALTERNATIVE
        # The full window: its slope row shows only the slopes the type's
        # features offer, so a type that can climb is never left without it.
        kind, start = 5, 1
        max_speed = 30
        track_info = (24 + (r * 7) % 16, 24 if r not in (55, 56, 57, 58, 62, 64) else 32, 24)
    if r in NO_PAINTER:
        flags &= ~RF_DESIGNS
    return flags, HIGHEST_OPERATION_VALUE[r], max_speed, kind, start, track_info


# Ride types whose trains run through walls with doors placed across the track:
# the mine train and the ghost train.
DOOR_RIDES = (17, 50)


def ride_info_row(r):
    word = 0
    alt = 0
    byte6 = 0
    shift = 0
    if r in AIRTIME_TYPES:
        word |= 1 << 7
    if r in DOOR_RIDES:
        word |= 1 << 0
    if r in (55, 57, 62):
        word |= 1 << 3
        alt = {55: 56, 57: 58, 62: 64}[r]
    if r in (56, 58, 64):
        word |= (1 << 3) | (1 << 15)
    if r in (4, 15, 51, 68):
        byte6 |= 1 << 1
    if r in (15, 51):
        byte6 |= 1 << 2
    shift = {15: 1, 51: 1, 68: 2}.get(r, 0)
    return word, alt, byte6, shift


def ride_price(r):
    if r in FLAT_SET_RIDES:
        return (20 if (r in SHOPS or r in FACILITIES) else 60), 2
    if r == 20:
        return 8, 1
    return 26 + (r * 5) % 24, 3 + r % 3


# ---- Output -----------------------------------------------------------------------------

def c_blocks(name, table, rng):
    out = []
    offsets = []
    n = 0
    out.append("constexpr TrackBlock %s[] = {" % name)
    for t in rng:
        p = table.get(t) if isinstance(table, dict) else table[t]
        offsets.append(n)
        row = []
        for seq, (x, y, z, c, q, f) in zip(p.order, p.tiles):
            row.append("{%d, %d, %d, %d, %d, 0x%02X, %d}" % (seq, x, y, z, c, q, f))
            n += 1
        row.append("kTrackBlockEnd")
        n += 1
        out.append("    %s, // %d %s" % (", ".join(row), t, p.what))
    out.append("};")
    return out, offsets


def odd_height(p):
    """Track on a slope joins at 8 more than a multiple of 16 (a gentle slope
    rises 16 from a transition that rises 8; vertical track keeps the level grid); a piece sits on that grid when
    exactly one of its start joint and its start offset is off the level grid."""
    on_slope = p.start_slope in (UP, UP_STEEP, DOWN, DOWN_STEEP)
    return on_slope != (p.start_z % 16 == 8)


def main():
    for t in range(256):
        assert T[t] is not None, t
        assert len(T[t].tiles) <= 16
        if odd_height(T[t]):
            T[t].flags |= TF_ODD_HEIGHT
        else:
            T[t].flags &= ~TF_ODD_HEIGHT
        # The end joint lies on the grid of the end slope, so the next piece fits.
        end_joint = ((8 if odd_height(T[t]) else 0) + T[t].end_z) % 16
        on_slope = T[t].end_slope in (UP, UP_STEEP, DOWN, DOWN_STEEP)
        assert end_joint == (8 if on_slope else 0), (t, T[t].what)
    w = sys.stdout.write
    w("// The per-track-type tables of both sets and the per-ride-type tables.\n")
    w("// Generated by data/track/track_pieces.py from its piece descriptions; edit\n")
    w("// that file and run it again rather than changing the rows here.\n")
    w("#include \"core/rides/track_tables.h\"\n\n")
    w("namespace {\n\nconstexpr TrackBlock kTrackBlockEnd = {0xFF, 0, 0, 0, 0, 0, 0};\n\n")
    lines, main_offsets = c_blocks("kMainBlocks", T, range(256))
    w("\n".join(lines) + "\n\n")
    flat_table = {t: (F[t] if t in F else T[t]) for t in range(253)}
    lines, flat_offsets = c_blocks("kFlatBlocks", flat_table, range(253))
    w("\n".join(lines) + "\n\n")
    w("} // namespace\n\n")

    def u16_rows(name, ctype, values, per=16, fmt="%d"):
        w("const %s %s[%d] = {\n" % (ctype, name, len(values)))
        for i in range(0, len(values), per):
            w("    " + ", ".join(fmt % v for v in values[i:i + per]) + ", // %d\n" % i)
        w("};\n\n")

    u16_rows("kTrackBlockOffsetMain", "uint16_t", main_offsets)
    u16_rows("kTrackBlockOffsetFlat", "uint16_t", flat_offsets)
    w("const TrackBlock* const kTrackBlocksMain = kMainBlocks;\n")
    w("const TrackBlock* const kTrackBlocksFlat = kFlatBlocks;\n\n")

    def ends_rows(name, table, rng):
        w("const TrackPieceEnds %s[%d] = {\n" % (name, len(rng)))
        for t in rng:
            p = table[t]
            w("    {%d, %d, %d, %d, %d, %d}, // %d\n" % (p.start_dir, p.end_dir, p.start_z, p.end_z, p.end[0],
                                                   p.end[1], t))
        w("};\n\n")

    ends_rows("kTrackPieceEndsMain", T, range(256))
    ends_rows("kTrackPieceEndsFlat", flat_table, range(253))

    def seq_rows(name, table, rng, fn):
        w("const TrackSequenceBytes %s[%d] = {\n" % (name, len(rng)))
        for t in rng:
            v = fn(t, table[t]) + [0] * 16
            w("    {{%s}}, // %d\n" % (", ".join("0x%02X" % b for b in v[:16]), t))
        w("};\n\n")

    seq_rows("kTrackSequenceFlagsMain", T, range(256), main_sequence_flags)
    seq_rows("kTrackSequenceFlagsFlat", flat_table, range(253),
             lambda t, p: flat_sequence_flags(t, p) if t in F else main_sequence_flags(t, p)
             if t not in (1, 2, 3) else [0x1A])
    seq_rows("kTrackWallSidesMain", T, range(256), main_wall_sides)
    seq_rows("kTrackWallSidesFlat", flat_table, range(253),
             lambda t, p: flat_wall_sides(t, p) if t in F else main_wall_sides(t, p))

    u16_rows("kTrackTypeFlagsMain", "uint16_t", [T[t].flags for t in range(256)], fmt="0x%04X")
    u16_rows("kTrackTypeFlagsFlat", "uint16_t", [flat_table[t].flags if t not in F else 0 for t in range(253)],
             fmt="0x%04X")
    u16_rows("kTrackHeightMarkerBits", "uint32_t", [marker_bits(T[t]) for t in range(256)], fmt="0x%02X")

    w("const TrackPieceShape kTrackPieceShapeMain[256] = {\n")
    for t in range(256):
        p = T[t]
        preview = max(0, min(127, max(x[2] for x in p.tiles) // 8))
        w("    {%d, %d, %d, %d, %d, %d, {0, 0}}, // %d %s\n" % (p.key, p.end_slope, p.start_slope, p.end_bank,
                                                         p.start_bank, preview, t, p.what))
    w("};\n\n")
    w("const TrackPieceShape kTrackPieceShapeFlat[253] = {\n")
    for t in range(253):
        p = flat_table[t]
        if t in F:
            w("    {0x%02X, 0, 0, 0, 0, 0, {0, 0}}, // %d %s\n" % (0, t, p.what))
        else:
            # Flat rides build their footprint alone: the station front is no special piece of theirs.
            key = 0 if t == STATION_FRONT else p.key
            w("    {%d, %d, %d, %d, %d, 0, {0, 0}}, // %d\n" % (key, p.end_slope, p.start_slope, p.end_bank,
                                                        p.start_bank, t))
    w("};\n\n")
    w("const TrackPieceNextChoice kTrackPieceNextChoice[256] = {\n")
    for t in range(256):
        a, b = next_choice(t, T[t])
        w("    {%d, %d}, // %d\n" % (a, b, t))
    w("};\n\n")
    u16_rows("kTrackPieceNameText", "uint16_t", [T[t].name for t in range(256)])
    u16_rows("kTrackPiecePriceMain", "uint32_t", [T[t].price for t in range(256)], per=8)
    u16_rows("kTrackPiecePriceFlat", "uint32_t", [flat_table[t].price for t in range(253)], per=8)
    u16_rows("kTrackPieceLength", "uint32_t", [T[t].length for t in range(256)], per=8)
    u16_rows("kTrackMirrorPiece", "uint8_t", mirror_table())
    u16_rows("kTrackAlternativePiece", "uint8_t", alternative_table())

    w("const RideTypeFlagsRow kRideTypeFlags[kRideTypeTableSize] = {\n")
    for r in range(91):
        flags, opt, spd, *_ = ride_type_row(r)
        w("    {0x%08X, {0, %d, %d, 0}}, // %d\n" % (flags, opt, spd, r))
    w("};\n\n")
    w("const RideTypeTrackInfo kRideTypeTrackInfo[kRideTypeTableSize] = {\n")
    for r in range(91):
        info = ride_type_row(r)[5]
        w("    {%d, %d, %d, {0, 0, 0, 0, 0}}, // %d\n" % (info[0], info[1], info[2], r))
    w("};\n\n")
    w("const RideTypeInfo kRideTypeInfo[kRideTypeTableSize] = {\n")
    for r in range(91):
        word, alt, b6, shift = ride_info_row(r)
        w("    {0x%04X, %d, {0, 0, 0}, %d, %d}, // %d\n" % (word, alt if alt else 255, b6, shift, r))
    w("};\n\n")
    w("const RideTypeBuildInfo kRideTypeBuildInfo[kRideTypeTableSize] = {\n")
    for r in range(91):
        kind, start = ride_type_row(r)[3:5]
        w("    {%d, %d}, // %d\n" % (start, kind, r))
    w("};\n\n")
    w("const RideTypePriceRow kRideTypePrice[kRideTypeTableSize] = {\n")
    for r in range(91):
        a, b = ride_price(r)
        w("    {%d, %d}, // %d\n" % (a, b, r))
    w("};\n")


if __name__ == "__main__":
    main()
