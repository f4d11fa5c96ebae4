// Track construction walked as a player can, and the ride types' track
// feature words made from what their painters draw.
//
// The walk starts where a new ride starts (its first piece) and presses every
// control the status shows and leaves enabled and picks every special piece
// not greyed, then builds on from both ends of each piece offered: forwards
// from its end, backwards from its start. It needs no map: construction
// chooses a piece from its parameters and the joint alone.
#pragma once

#include <array>
#include <cstdint>
#include <set>

// A piece offered: its track type, whether it is the inverted variant and
// whether it has a chain lift.
struct OfferedPiece {
    int trackType;
    bool inverted;
    bool chain;
    auto operator<=>(const OfferedPiece&) const = default;
};

// The piece controls (11-32) of a walk: those the status left shown and
// enabled somewhere, and those that built: selected where a piece was
// offered, or pressed where a piece was offered right after (a slope control
// that picks a special piece, for one).
struct ControlUse {
    std::set<int> usable;
    std::set<int> building;
};

// Every piece construction offers the ride (an existing ride record) and the
// place command builds: a chain lift the ride type's researched words do not
// allow on the piece is refused there (text 1462), so it is not counted.
// With use, also which controls the walk found usable and which built.
std::set<OfferedPiece> ConstructionWalk(int ride, ControlUse* use = nullptr);

// A piece offered at one joint: the joint (the state, whether it heads
// diagonally, its slope and bank and the inverted variant, packed), the piece,
// and whether it came as a special piece (from the list, or a control that
// picks one) or from the curve, slope and bank controls. A piece both offer
// counts twice: a player building a vertical shaft reaches it with the slope
// buttons as well as from the list.
struct JointPiece {
    uint32_t joint;
    OfferedPiece piece;
    bool special;
    auto operator<=>(const JointPiece&) const = default;
};
// Every piece construction offers the ride, joint by joint.
std::set<JointPiece> ConstructionWalkByJoint(int ride, ControlUse* use = nullptr);

// Whether the ride's piece draws at least one image in each of the four
// directions, its tiles together, as the track painter entry draws it; with
// a chain lift, also whether the chain shows (the piece draws otherwise than
// without one).
bool TrackPieceDraws(int ride, const OfferedPiece& piece);

// The pieces that draw among those construction offers the ride, joint by
// joint, with the words as its type's researched words.
std::set<JointPiece> ConstructionDrawnByJoint(int ride, const std::array<uint32_t, 2>& words);

// The two feature words of the ride's type that its painters call for: with
// them as the type's researched words, construction offers every piece that
// draws at every joint where it offers it with all words, and in each way it
// offers it there (by the controls or as a special piece); the long steep
// transitions, which replace the ordinary ones, are taken or left as more
// pieces draw; and no word bit more. The ride's object must name every
// feature; the type whose pieces an inverted variant builds with keeps its
// researched words.
std::array<uint32_t, 2> RideTypeFeaturesDerive(int ride);
