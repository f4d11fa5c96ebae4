// Track piece selection: the player picks a curve, slope, bank and chain lift
// (or a special piece from a list); this turns them and the joint into one
// track type and the place command's arguments.
//
// Index: feature words; the piece by parameters; the computed piece; facing a
// footpath; parameter actions; the special-piece list.

#include "core/base/draw_seam.h"
#include "core/byte_order.h"
#include "core/park/research.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_construction.h"
#include "core/rides/track_tables.h"
#include "core/text/text_format.h"
#include "core/world/map.h"
#include "core/world/paths.h"

namespace {

// Left (bank 2) or right (bank 4) of a pair; -1 for any other bank.
int ByBank(uint8_t bank, int left, int right)
{
    if (bank == kTrackBankLeft)
        return left;
    if (bank == kTrackBankRight)
        return right;
    return -1;
}

bool Banked(uint8_t bank) { return bank == kTrackBankLeft || bank == kTrackBankRight; }

// The two ends in the piece's own direction of travel, not in building order. When building
// backwards the joint is therefore the end and the player's choice the start.
struct PieceEnds {
    uint8_t startSlope;
    uint8_t endSlope;
    uint8_t startBank;
    uint8_t endBank;
};

// Gentle slope (2 or 6) with banks: unbanked, both ends banked alike, or the
// bank changing at one end.
int GentleBanked(const PieceEnds& p, int plain, int bankedL, int bankedR, int toL, int toR, int fromL, int fromR)
{
    // With slope 2, banks 0 and left give 225, left and 0 give 227, and left at both ends gives
    // 110. A change straight from left to right matches no case and gives -1.
    if (p.startBank == 0 && p.endBank == 0)
        return plain;
    if (p.startBank == p.endBank)
        return ByBank(p.startBank, bankedL, bankedR);
    if (p.startBank == 0)
        return ByBank(p.endBank, toL, toR);
    if (p.endBank == 0)
        return ByBank(p.startBank, fromL, fromR);
    return -1;
}

int StraightLevel(const PieceEnds& p)
{
    // The caller has already found both slopes equal, so only the start slope is read. Slopes 4,
    // 8, 10 and 18 have one piece each and ignore the banks.
    switch (p.startSlope) {
    case 0:
        if (p.startBank == 0 && p.endBank == 0)
            return 0;
        // The unbanked case is gone by now, so a zero start bank means the bank begins on this
        // piece: 0 to left gives 18. The reverse, left to 0, gives 20.
        if (p.startBank == 0)
            return ByBank(p.endBank, 18, 19);
        if (p.endBank == 0)
            return ByBank(p.startBank, 20, 21);
        if (p.startBank == p.endBank)
            return ByBank(p.startBank, 32, 33);
        return -1;
    case 2: return GentleBanked(p, 4, 110, 111, 225, 226, 227, 228);
    case 4: return 5;
    case 6: return GentleBanked(p, 10, 115, 116, 229, 230, 231, 232);
    case 8: return 11;
    case 10: return 126;
    case 18: return 127;
    }
    return -1;
}

// A slope change from or to flat with banks: end banked (the pair for equal
// banks when the start is banked the same way), start banked only, unbanked.
int TransitionFromFlat(const PieceEnds& p, int endL, int endR, int equalL, int equalR, int startL, int startR,
                       int plain)
{
    // The sloped end decides first, here the end of the piece. From flat to slope 2, banks 0 and
    // left give 241, left and left give 233, left and 0 give 24, and no bank gives 6.
    if (Banked(p.endBank))
        return p.startBank == p.endBank ? ByBank(p.endBank, equalL, equalR) : ByBank(p.endBank, endL, endR);
    if (Banked(p.startBank))
        return ByBank(p.startBank, startL, startR);
    return plain;
}

int TransitionToFlat(const PieceEnds& p, int startL, int startR, int equalL, int equalR, int endL, int endR,
                     int plain)
{
    // Mirror of TransitionFromFlat: the sloped end is now the start, so its bank is tested first.
    // From slope 2 to flat, banks left and 0 give 243, left and left give 235, and 0 and left give
    // 26.
    if (Banked(p.startBank))
        return p.startBank == p.endBank ? ByBank(p.startBank, equalL, equalR) : ByBank(p.startBank, startL, startR);
    if (Banked(p.endBank))
        return ByBank(p.endBank, endL, endR);
    return plain;
}

int StraightChange(const PieceEnds& p)
{
    const int s = p.startSlope;
    const int e = p.endSlope;
    // These two pairs are settled before the switch, because its cases for slopes 10 and 18 know
    // only the change to flat and would answer -1.
    if (s == 18 && e == 8)
        return 129;
    if (s == 10 && e == 4)
        return 130;
    switch (s) {
    case 0:
        if (e == 2) return TransitionFromFlat(p, 241, 242, 233, 234, 24, 25, 6);
        if (e == 4) return 62;
        if (e == 6) return TransitionFromFlat(p, 245, 246, 237, 238, 28, 29, 12);
        if (e == 8) return 64;
        return -1;
    case 4:
        if (e == 2) return 8;
        if (e == 10) return 128;
        if (e == 0) return 63;
        return -1;
    case 6:
        if (e == 8) return 13;
        if (e == 0) return TransitionToFlat(p, 247, 248, 239, 240, 30, 31, 15);
        return -1;
    case 8:
        if (e == 6) return 14;
        if (e == 18) return 131;
        if (e == 0) return 65;
        return -1;
    case 2:
        if (e == 4) return 7;
        [[fallthrough]];
    case 10:
    case 18:
        if (e == 0) return TransitionToFlat(p, 243, 244, 235, 236, 26, 27, 9);
        return -1;
    }
    return -1;
}

int DiagonalChange(const PieceEnds& p)
{
    const int s = p.startSlope;
    const int e = p.endSlope;
    // Banks count only at the flat end: the start bank when leaving flat, the end bank when
    // reaching it. From 0 to 2 with a left start bank gives 162, whatever the end bank is. The
    // bank at the sloped end is not looked at.
    switch (s) {
    case 0:
        if (e == 2) return Banked(p.startBank) ? ByBank(p.startBank, 162, 163) : 144;
        if (e == 4) return 154;
        if (e == 6) return Banked(p.startBank) ? ByBank(p.startBank, 166, 167) : 150;
        if (e == 8) return 156;
        return -1;
    case 4:
        if (e == 2) return 146;
        if (e == 0) return 155;
        return -1;
    case 6:
        if (e == 8) return 151;
        if (e == 0) return Banked(p.endBank) ? ByBank(p.endBank, 168, 169) : 153;
        return -1;
    case 8:
        if (e == 6) return 152;
        if (e == 0) return 157;
        return -1;
    case 2:
        if (e == 4) return 145;
        [[fallthrough]];
    case 10:
    case 18:
        if (e == 0) return Banked(p.endBank) ? ByBank(p.endBank, 164, 165) : 147;
        return -1;
    }
    return -1;
}

int DiagonalLevel(const PieceEnds& p)
{
    // Slopes 10 and 18 have no level diagonal piece and end in -1. The sloped pieces ignore banks.
    switch (p.startSlope) {
    case 0:
        if (p.startBank == 0 && p.endBank == 0)
            return 141;
        if (p.startBank == 0)
            return ByBank(p.endBank, 158, 159);
        if (p.endBank == 0)
            return ByBank(p.startBank, 160, 161);
        if (p.startBank == p.endBank)
            return ByBank(p.startBank, 170, 171);
        return -1;
    case 2: return 142;
    case 4: return 143;
    case 6: return 148;
    case 8: return 149;
    }
    return -1;
}

// Picks the left (odd kind) or right piece of a pair.
int Turn(int kind, int left, int right) { return (kind & 1) ? left : right; }

int SteepTurn(int slope, int kind)
{
    // Used by curve kinds 3 to 6, so on these slopes kinds 3 and 5 give the same piece: 95 on
    // slope 4.
    switch (slope) {
    case 4: return Turn(kind, 95, 96);
    case 8: return Turn(kind, 97, 98);
    case 10: return Turn(kind, 249, 250);
    case 18: return Turn(kind, 251, 252);
    }
    return -1;
}

int CurvePiece(int kind, bool forwards, bool diagonal, const PieceEnds& p)
{
    const bool change = p.startSlope != p.endSlope;
    // Kinds come in pairs, odd for left and even for right. The side of the piece comes from the
    // kind alone, since Banked accepts either side: a left bank on kind 2 still gives the
    // right-hand piece. The result -1 means that no piece fits.
    switch (kind) {
    case 1:
    case 2:
        if (change)
            return -1;
        if (p.startSlope == 2)
            return Banked(p.startBank) ? Turn(kind, 221, 222) : Turn(kind, 34, 35);
        if (p.startSlope == 6)
            return Banked(p.startBank) ? Turn(kind, 223, 224) : Turn(kind, 36, 37);
        if (p.startSlope == 4 || p.startSlope == 8)
            return -1;
        // A level turn looks at the end bank while the sloped ones above look at the start bank.
        // Building forwards, the end bank is the player's choice, so choosing a bank gives the
        // banked turn even from an unbanked joint.
        return Banked(p.endBank) ? Turn(kind, 22, 23) : Turn(kind, 16, 17);
    case 3:
    case 4: {
        // The two slope-changing turns need the bank on the turn's own side at their flat end and
        // none at the sloped end. Kind 3 from flat with a left bank to slope 2 without one gives
        // 178; with a right bank it gives -1.
        const uint8_t side = (kind & 1) ? kTrackBankLeft : kTrackBankRight;
        if (change) {
            if (p.startSlope == 0 && p.endSlope == 2 && p.startBank == side && p.endBank == 0)
                return Turn(kind, 178, 179);
            if (p.startSlope == 6 && p.endSlope == 0 && p.startBank == 0 && p.endBank == side)
                return Turn(kind, 180, 181);
            return -1;
        }
        if (p.startSlope == 2)
            return Banked(p.startBank) ? Turn(kind, 217, 218) : Turn(kind, 46, 47);
        if (p.startSlope == 6)
            return Banked(p.startBank) ? Turn(kind, 219, 220) : Turn(kind, 48, 49);
        if (p.startSlope == 0)
            return Banked(p.endBank) ? Turn(kind, 44, 45) : Turn(kind, 42, 43);
        return SteepTurn(p.startSlope, kind);
    }
    case 5:
    case 6:
        if (change || p.startSlope == 2 || p.startSlope == 6)
            return -1;
        // There is no banked level piece for these kinds, so an end bank of any sort refuses the
        // turn here.
        if (p.startSlope == 0)
            return p.endBank == 0 ? Turn(kind, 50, 51) : -1;
        return SteepTurn(p.startSlope, kind);
    case 7:
    case 8: {
        if (change || p.startSlope == 2 || p.startSlope == 4 || p.startSlope == 6 || p.startSlope == 8)
            return -1;
        // These turns join a straight and a diagonal direction, and this tells which way the piece
        // itself runs. Forwards from a straight joint it ends diagonal. Backwards from a diagonal
        // joint it also ends diagonal, because the joint is then its end. Both cases give 133 for
        // kind 7 without a bank.
        const bool toDiagonal = forwards != diagonal;
        if (toDiagonal)
            return Banked(p.endBank) ? Turn(kind, 137, 138) : Turn(kind, 133, 134);
        return Banked(p.endBank) ? Turn(kind, 139, 140) : Turn(kind, 135, 136);
    }
    }
    return -1;
}

int SpecialPiece(int trackType, bool forwards, const TrackConstructionParams& c, const PieceEnds& p)
{
    // These pieces need both ends level and unbanked. Special pieces not named in this method pass
    // through unchecked; the list built further down marks which ones fit the joint.
    if (trackType == 1 || trackType == 38 || trackType == 39) {
        if (c.jointSlope != 0 || c.chosenSlope != 0 || c.jointBank != 0 || c.chosenBank != 0)
            return -1;
    }
    if (trackType == 40 || trackType == 41) {
        if (p.startBank != 0 || p.endBank != 0)
            return -1;
        // Tests only the end that lies on the joint: the start when building forwards, the end
        // when building backwards. A joint of slope 2 therefore fits forwards and a joint of slope
        // 6 backwards.
        if (forwards ? p.startSlope != 2 : p.endSlope != 6)
            return -1;
    }
    return trackType;
}

} // namespace

// ---- Feature words ------------------------------------------------------------------------------

// The ride type's words as research has given them (the inverted variant's
// type while the inverted modifier is on), ANDed with the vehicle object's.
void TrackConstructionFeaturesOf(int rideIndex, uint8_t modifiers, uint32_t features[2])
{
    // Cleared before the ride is looked up, so a missing ride leaves no features rather than stale
    // ones.
    features[0] = 0;
    features[1] = 0;
    const RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr)
        return;
    int rideType = ride->type;
    const uint8_t alternative = RideTypeInfoOf(rideType).alternativeType;
    // 255 means the ride type has no alternative. The ride then keeps its own type even with the
    // inverted modifier on.
    if ((modifiers & kModifierInverted) != 0 && alternative != 255)
        rideType = alternative;
    const RideObjectData* object = RideObjectGet(ride->objectIndex);
    // Both words are masked by the vehicle object's, stored as little-endian bytes. Without an
    // object the mask is all ones, so research alone decides.
    for (int w = 0; w < 2; ++w)
        features[w] = RideTypeResearchedFeatures(rideType, w)
                    & (object != nullptr ? LoadLe32(object->trackFeatures[w]) : 0xFFFFFFFFu);
}

void TrackConstructionLoadFeatures()
{
    // The words stored in the state depend on the ride and on the inverted modifier, so they go
    // stale when either changes. TrackConstructionChoosePiece reloads them before each use of its
    // own.
    TrackConstructionState& c = g_TrackConstruction;
    TrackConstructionFeaturesOf(c.ride, c.params.modifiers, c.features);
}

// ---- The piece by parameters --------------------------------------------------------------------

int TrackConstructionPieceFor(int state, int direction, const TrackConstructionParams& c, int rideType,
                              uint32_t feature2)
{
    const bool forwards = state != kConstructionBackwards;
    PieceEnds p{};
    // Puts the joint and the choice in the piece's own order. An unbanked joint of slope 2 with
    // level chosen runs 2 to 0 when building forwards and gives 9. Backwards it runs 0 to 2 and
    // gives 6.
    if (forwards)
        p = {c.jointSlope, c.chosenSlope, c.jointBank, c.chosenBank};
    else
        p = {c.chosenSlope, c.jointSlope, c.chosenBank, c.jointBank};
    const bool diagonal = direction >= 4;
    int d = -1;
    if (c.curveChoice == kCurveNone)
        return -1;
    if (c.curveChoice == kCurveStraight) {
        if (p.startSlope == p.endSlope)
            d = diagonal ? DiagonalLevel(p) : StraightLevel(p);
        else if (diagonal)
            d = (p.startSlope == 18 && p.endSlope == 8) || (p.startSlope == 10 && p.endSlope == 4) ? -1
                                                                                                 : DiagonalChange(p);
        else
            d = StraightChange(p);
    } else if (c.curveChoice <= 8) {
        d = CurvePiece(c.curveChoice, forwards, diagonal, p);
    } else {
        // Undoes the offset that the special list adds when it stores a track type as a curve
        // choice.
        d = SpecialPiece((c.curveChoice - kCurveSpecial) & 0xFF, forwards, c, p);
    }
    if (d < 0)
        return -1;
    // With bit 8 of the second feature word, the straight changes between flat and slopes 4 and 8
    // use other pieces: flat to slope 4 is 118 instead of 62. Their diagonal counterparts have no
    // substitute and are refused.
    if (feature2 & (1u << 8)) {
        switch (d) {
        case 62: d = 118; break;
        case 63: d = 119; break;
        case 64: d = 122; break;
        case 65: d = 121; break;
        case 154: case 155: case 156: case 157: return -1;
        }
    }
    // Done last, since the table is indexed by the final piece, after the swap above. Both the
    // ride type's flag and the modifier are needed. Ride type 74 maps only pieces 0, 16 and 17 and
    // keeps its normal piece for the rest.
    if ((RideTypeFlagsOf(rideType) & kRideTypeAlternativeTrack) && (c.modifiers & kModifierAlternative)) {
        if (rideType != 74 || d == 0 || d == 16 || d == 17)
            d = kTrackAlternativePiece[d];
    }
    return d;
}

// Whether the ride type's painters draw any piece that a turn of the curve
// kind (1-8) builds, at any joint, plain or inverted, with its alternative
// track where the ride type has one. Our own rule: a turn control whose every
// piece would draw nothing stays off (the one-tile turns of a type that draws
// none, for one).
bool TrackConstructionCurveDraws(int rideType, int kind)
{
    static constexpr uint8_t kSlopes[] = {0, 2, 4, 6, 8, 10, 18};
    static constexpr uint8_t kBanks[] = {0, kTrackBankLeft, kTrackBankRight, kTrackBankInverted};
    const bool alternative = (RideTypeFlagsOf(rideType) & kRideTypeAlternativeTrack) != 0;
    // Many of the 3136 combinations lead to the same piece. Marking each one asks the painters
    // about it once, not again for each slope and bank that gives it.
    bool tried[kTrackTypeCount] = {};
    for (const bool forwards : {true, false})
        for (const bool diagonal : {false, true})
            for (uint8_t startSlope : kSlopes)
                for (uint8_t endSlope : kSlopes)
                    for (uint8_t startBank : kBanks)
                        for (uint8_t endBank : kBanks) {
                            // Calls CurvePiece directly, because no joint or feature word exists
                            // here. The feature swap in TrackConstructionPieceFor touches no curve
                            // pieces, so nothing is lost by leaving it out.
                            const int d = CurvePiece(kind, forwards, diagonal, {startSlope, endSlope, startBank, endBank});
                            if (d < 0 || tried[d])
                                continue;
                            tried[d] = true;
                            // Without alternative track the list holds d twice, which merely
                            // repeats the question.
                            for (const int piece : {d, alternative ? int{kTrackAlternativePiece[d]} : d})
                                for (const bool inverted : {false, true})
                                    if (g_DrawSeam.trackPieceDrawn(rideType, piece, inverted))
                                        return true;
                        }
    return false;
}

// Whether a turn of the curve kind builds a piece that draws from the joint
// of the state and direction with some choice of slope and bank (the joint's
// own slope and bank stay): where none does, pressing its control leads
// nowhere.
bool TrackConstructionCurveDrawsAt(int rideType, int kind, int state, int direction,
                                   const TrackConstructionParams& params, uint32_t feature2)
{
    static constexpr uint8_t kSlopes[] = {0, 2, 4, 6, 8, 10, 18};
    static constexpr uint8_t kBanks[] = {0, kTrackBankLeft, kTrackBankRight, kTrackBankInverted};
    // Works on a copy, so trying out choices leaves the caller's parameters alone.
    TrackConstructionParams p = params;
    p.curveChoice = static_cast<uint16_t>(kind);
    for (const uint8_t alternative : {uint8_t{0}, uint8_t{kModifierAlternative}}) {
        // Tries the modifier off and then on, whatever the player has set, and keeps the other
        // modifier bits. For a ride type without alternative track both rounds give the same
        // pieces.
        p.modifiers = static_cast<uint8_t>((params.modifiers & ~kModifierAlternative) | alternative);
        for (uint8_t slope : kSlopes)
            for (uint8_t bank : kBanks) {
                p.chosenSlope = slope;
                p.chosenBank = bank;
                const int d = TrackConstructionPieceFor(state, direction, p, rideType, feature2);
                if (d >= 0
                    && (g_DrawSeam.trackPieceDrawn(rideType, d, false) || g_DrawSeam.trackPieceDrawn(rideType, d, true)))
                    return true;
            }
    }
    return false;
}

// ---- The computed piece -----------------------------------------------------------------------

bool TrackConstructionChoosePiece()
{
    // Must come first: the piece is worked out from the second feature word, and the chain test
    // below reads the first.
    TrackConstructionLoadFeatures();
    TrackConstructionState& c = g_TrackConstruction;
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr)
        return false;
    const int rideType = ride->type;
    const int d = TrackConstructionPieceFor(c.state, c.direction, c.params, rideType, c.features[1]);
    // Our own rule: the painter table is the last word on what may be built
    // (a maze is laid with a command of its own, whatever the piece).
    const bool maze = kRideTypeBuildInfo[rideType < kRideTypeTableSize ? rideType : 0].constructionKind == 0;
    const bool inverted = (c.params.modifiers & kModifierInverted) != 0;
    // The test for -1 comes first so that the painters are not asked about a piece that does not
    // exist. Leaving here keeps the piece fields of the previous success, so callers must check
    // the result before they read them.
    if (d < 0 || (!maze && !g_DrawSeam.trackPieceDrawn(rideType, d, inverted)))
        return false;
    const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, d);
    if (ends == nullptr)
        return false;
    int32_t z = 0;
    int direction = 0;
    int32_t x = c.x;
    int32_t y = c.y;
    if (c.state != kConstructionBackwards) {
        // The joint is where the piece starts, so taking off its start height gives the base
        // height: joint 48 and start height 16 give 32.
        z = c.z - ends->startZ;
        direction = c.direction;
    } else {
        // The joint is now the piece's end, so the piece is turned until its end faces against the
        // building direction. Building in direction 0 with a piece that starts at 0 and ends at 1
        // gives (2 + 0 - 1) & 3 = 1, and its end then faces 2. The bit 4 of the start direction is
        // put back because the mask drops it.
        direction = (((c.direction ^ 2) + ends->startDirection - ends->endDirection) & 3) | (ends->startDirection & 4);
        z = c.z - ends->endZ;
        int32_t rx = 0;
        int32_t ry = 0;
        // Needs the direction worked out above. The end offset is turned with the piece and taken
        // off, so that the end lands on the joint. In direction 1 an end offset of (32, 0) turns
        // to (0, -32), and the start lies at y + 32.
        TrackRotateOffset(direction & 3, ends->endX, ends->endY, &rx, &ry);
        x -= rx;
        y -= ry;
    }
    const bool alternativeDrop =
        (RideTypeFlagsOf(rideType) & kRideTypeAlternativeTrack) && (c.params.modifiers & kModifierAlternative);
    // Alternative track overrides the lift for this piece only; the player's setting stays as it
    // was.
    bool chain = (c.params.chainLift & 1) && !alternativeDrop;
    const uint16_t flags = kTrackTypeFlagsMain[d];
    // Unlike the case above, a piece that may not have a lift also clears the player's setting, so
    // later pieces start without it. Some pieces need bit 5 of the first feature word as well.
    if (!(flags & kTrackTypeChainAllowed) || ((flags & kTrackTypeChainFeature) && !(c.features[0] & (1u << 5)))) {
        chain = false;
        c.params.chainLift &= ~1u;
    }
    // Comes after the refusals on purpose: these two pieces carry the chain bit whatever the
    // setting or the flags say.
    if (d == 209 || d == 210)
        chain = true;
    c.pieceX = x;
    c.pieceY = y;
    c.pieceDirection = static_cast<uint8_t>(direction);
    // Ride in the low byte, track type in the next, chain in bit 16, inverted in bit 17. Ride 5,
    // piece 4 with a chain gives 0x10405.
    c.pieceWord = c.ride | d << 8 | (chain ? 1u << 16 : 0) | (inverted ? 1u << 17 : 0);
    // Cut to 16 bits so that a negative height does not spill into the upper half. That half
    // carries a speed for pieces 99 and 100, or else the rotation in the top four bits: speed 8
    // adds 0x00080000, rotation 4 adds 0x40000000.
    uint32_t zWord = static_cast<uint16_t>(z);
    if (d == 99)
        zWord |= static_cast<uint32_t>(c.params.speedA) << 16;
    else if (d == 100 && (RideTypeInfoOf(rideType).flagByte & 0x02))
        zWord |= static_cast<uint32_t>(c.params.speedB) << 16;
    else
        zWord |= static_cast<uint32_t>(c.params.rotation & 15) << 28;
    c.pieceZWord = zWord;
    return true;
}

// ---- Facing a footpath ---------------------------------------------------------------------------

void TrackConstructionFaceFootpath()
{
    TrackConstructionState& c = g_TrackConstruction;
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr || !(RideTypeFlagsOf(ride->type) & kRideTypeFacesFootpath))
        return;
    // The search below starts from the computed piece's place, height and direction, so the piece
    // must be worked out first.
    if (!TrackConstructionChoosePiece())
        return;
    const int found = PathFindAdjacentFlatPath(c.pieceX, c.pieceY, static_cast<int16_t>(c.pieceZWord & 0xFFFF),
                                               c.pieceDirection & 3);
    // 255 means no path was found, and the direction stays. The computed piece is not renewed here
    // and keeps its earlier direction until the next TrackConstructionChoosePiece.
    if (found != 255)
        c.direction = static_cast<uint8_t>(found);
}

// ---- Parameter actions ---------------------------------------------------------------------------

void TrackConstructionResetParams()
{
    TrackConstructionParams& p = g_TrackConstruction.params;
    const RideRecord* ride = RideGet(g_TrackConstruction.ride);
    const int type = ride != nullptr ? ride->type : 0;
    // Puts all parameters back to their defaults, so the values that differ must be set after
    // this. Without a ride the type counts as 0 and speedB becomes 18.
    p = TrackConstructionParams{};
    p.speedA = 8;
    p.speedB = (type == 42 || type == 75) ? 30 : 18;
    p.rotation = 4;
}

namespace {

// Actions 21 and 25 on a turn with a helix feature choose a helix special.
bool HelixSpecial(bool down)
{
    TrackConstructionState& c = g_TrackConstruction;
    const uint32_t f = c.features[0];
    const int kind = c.params.curveChoice;
    const uint8_t bank = c.params.chosenBank;
    int piece = -1;
    // The three feature bits are tried in order and the first match wins. A left-banked kind 1
    // turn gives 91, or 93 for down, with bit 21; with only bit 22 it gives 102 or 104. A bank on
    // the wrong side matches nothing.
    if (f & (1u << 21)) {
        if (kind == 1 && bank == kTrackBankLeft) piece = down ? 93 : 91;
        if (kind == 2 && bank == kTrackBankRight) piece = down ? 94 : 92;
        if (kind == 3 && bank == kTrackBankLeft) piece = down ? 89 : 87;
        if (kind == 4 && bank == kTrackBankRight) piece = down ? 90 : 88;
    }
    if (piece < 0 && (f & (1u << 22))) {
        if (kind == 1 && bank == kTrackBankLeft) piece = down ? 104 : 102;
        if (kind == 2 && bank == kTrackBankRight) piece = down ? 105 : 103;
    }
    // This group wants no bank while the two above want one, so they never compete for the same
    // turn.
    if (piece < 0 && (f & (1u << 23)) && bank == 0) {
        if (kind == 2) piece = down ? 109 : 107;
        if (kind == 1) piece = down ? 108 : 106;
    }
    // False leaves the parameters untouched and tells the caller to set a steep slope instead.
    if (piece < 0)
        return false;
    c.params.curveChoice = static_cast<uint16_t>(kCurveSpecial + piece);
    return true;
}

// Action 29 / 30 with a speed mode: the speed setting up or down by 2.
void ChangeSpeed(int delta)
{
    TrackConstructionState& c = g_TrackConstruction;
    const RideRecord* ride = RideGet(c.ride);
    // A reference, so the store below lands in whichever speed the mode edits. Mode 1 is limited
    // to 30, the other to the ride type's own value.
    uint8_t& setting = c.params.speedMode == 1 ? c.params.speedA : c.params.speedB;
    const int highest = c.params.speedMode == 1 ? 30 : (ride != nullptr ? kRideTypeFlags[ride->type].extra[2] : 30);
    const int value = setting + delta;
    // A step out of range is dropped, not clamped: at the limit of 30, a step to 32 leaves 30.
    if (value < 2 || value > highest)
        return;
    setting = static_cast<uint8_t>(value);
    // With no piece selected the new speed just waits for the next piece. Otherwise the selected
    // element is changed as well.
    if (c.state != kConstructionSelected || ride == nullptr)
        return;
    int32_t ox = 0, oy = 0, oz = 0;
    MapElement* element = nullptr;
    if (TrackPieceLocate(c.x, c.y, c.z, c.selectedTrackType, c.direction, 0, 0, &ox, &oy, &oz, &element)
        && element != nullptr) {
        // The upper four bits hold half the speed and the lower four keep the block's sequence.
        // Speed 18 is stored as 9, and 30 as 15, the most that fits. The ride's test results no
        // longer hold after that.
        element->track.sequence = static_cast<uint8_t>((element->track.sequence & 0x0F) | (value / 2) << 4);
        RideInvalidateTestResults(c.ride);
    }
}

} // namespace

void TrackConstructionParameterAction(int action)
{
    TrackConstructionState& c = g_TrackConstruction;
    TrackConstructionParams& p = c.params;
    const RideRecord* ride = RideGet(c.ride);
    const int type = ride != nullptr ? ride->type : 0;
    const bool forwards = c.state != kConstructionBackwards;
    // Indexed by action minus 12: the first four are the left turns and the last four the right
    // ones. Action 14 gives kind 1 and action 18 kind 2.
    static constexpr uint8_t kTurnOfAction[8] = {5, 3, 1, 7, 6, 4, 2, 8};
    switch (action) {
    case 11:
        // Pressing straight again keeps the chosen bank; it is dropped only when coming from a
        // turn or a special piece.
        if (p.curveChoice != kCurveStraight)
            p.chosenBank = 0;
        p.curveChoice = kCurveStraight;
        break;
    case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19:
        p.curveChoice = kTurnOfAction[action - 12];
        break;
    case 20:
        // For these two types the button chooses special piece 124 instead of a slope, and only
        // when building forwards from a straight. The slope is left alone in either case.
        if (type == 42 || type == 75) {
            if (forwards && p.curveChoice == kCurveStraight)
                p.curveChoice = kCurveSpecial + 124;
            break;
        }
        p.chosenSlope = 2;
        if (forwards)
            p.chosenBank = 0;
        break;
    case 21:
        if (!HelixSpecial(false))
            p.chosenSlope = 4;
        break;
    case 22: p.chosenSlope = 10; break;
    case 23:
        p.chosenSlope = 0;
        // Chooses the bank that CurvePiece asks for at the flat end of its slope-changing turns.
        // Kind 3 forwards from an unbanked joint of slope 6 then gives 180, and backwards from one
        // of slope 2 gives 178. Without the bank the answer would be -1.
        if ((p.curveChoice == 3 || p.curveChoice == 4)
            && ((forwards && p.jointSlope == 6) || (!forwards && p.jointSlope == 2)))
            p.chosenBank = p.curveChoice == 3 ? kTrackBankLeft : kTrackBankRight;
        break;
    case 24:
        p.chosenSlope = 6;
        if (!forwards)
            p.chosenBank = 0;
        break;
    case 25:
        if (!HelixSpecial(true))
            p.chosenSlope = 8;
        break;
    case 26: p.chosenSlope = 18; break;
    case 27:
        // Chain lift and alternative track exclude each other, and the one chosen last wins;
        // action 32 does the reverse. Switching the lift off does not bring alternative track
        // back.
        p.chainLift ^= 1;
        if (p.chainLift & 1)
            p.modifiers &= ~kModifierAlternative;
        break;
    case 28:
        // Actions 28 to 30 choose left, no or right bank. In a speed mode 29 and 30 step the speed
        // instead, and this one does nothing.
        if (p.speedMode == 0)
            p.chosenBank = kTrackBankLeft;
        break;
    case 29:
        if (p.speedMode != 0)
            ChangeSpeed(2);
        else
            p.chosenBank = 0;
        break;
    case 30:
        if (p.speedMode != 0)
            ChangeSpeed(-2);
        else
            p.chosenBank = kTrackBankRight;
        break;
    case 31: p.modifiers &= ~kModifierAlternative; break;
    case 32:
        p.modifiers |= kModifierAlternative;
        p.chainLift &= ~1u;
        break;
    case 33:
    case 34: {
        const int value = p.rotation + (action == 33 ? 1 : -1);
        // The rotation stops at 0 and 15 and does not wrap. It has to fit the four bits that the
        // place command gives it.
        if (value < 0 || value > 15)
            break;
        p.rotation = static_cast<uint8_t>(value);
        // A selected piece already stands on the map, so the new value is also passed on to it
        // through the locate call.
        if (c.state == kConstructionSelected) {
            int32_t ox = 0, oy = 0, oz = 0;
            MapElement* element = nullptr;
            TrackPieceLocate(c.x, c.y, c.z, c.selectedTrackType, c.direction, kLocateSetRotation, value, &ox, &oy,
                             &oz, &element);
        }
        break;
    }
    default:
        // An unknown action leaves at once, so the ghost's price and the status stay as they are.
        return;
    }
    // After a slope action when building forwards, the lift survives only on slopes 0, 2 and 4.
    // Action 24 sets slope 6 and so switches it off; action 23 keeps it.
    if (action >= 20 && action <= 26 && forwards && p.chosenSlope != 0 && p.chosenSlope != 2 && p.chosenSlope != 4)
        p.chainLift &= ~1u;
    c.ghostPrice = g_iMoneyFail;
    TrackConstructionRefreshStatus();
}

void TrackConstructionSelectSpecial(int index)
{
    ConstructionStatus* status = TrackConstructionStatusRecord();
    // The index is a row of the list, not a track type. A bad row leaves the current choice alone
    // and only sets the status code.
    if (status == nullptr || index < 0 || index >= status->specialPieces.count) {
        if (status != nullptr)
            status->statusCode = kConstructionStatusInvalid;
        return;
    }
    g_TrackConstruction.params.curveChoice =
        static_cast<uint16_t>(kCurveSpecial + (status->specialPieces.entries[index].value & 0xFF));
    // As a chosen turn or slope does: the old ghost goes, and the next tick
    // stands the chosen piece there with its own price.
    TrackConstructionStopBlink();
    g_TrackConstruction.ghostPrice = g_iMoneyFail;
    TrackConstructionRefreshStatus();
}

// ---- The special-piece list ------------------------------------------------------------------------

void TrackConstructionBuildSpecialList(ConstructionStatus& status)
{
    TrackConstructionState& c = g_TrackConstruction;
    const RideRecord* ride = RideGet(c.ride);
    ListModel& list = status.specialPieces;
    // Saved before the list is cleared, and as a track type rather than a row, because rows shift
    // when the set of offered pieces changes.
    const uint8_t previous = list.selected < list.count ? static_cast<uint8_t>(list.entries[list.selected].value) : 255;
    ListModelClear(list);
    list.selected = 255;
    if (ride == nullptr)
        return;
    const int type = ride->type;
    const RideTypeInfo& info = RideTypeInfoOf(type);
    const int keyType = (c.params.modifiers & kModifierInverted) && info.alternativeType != 255 ? info.alternativeType
                                                                                               : type;
    const bool flatSet = RideTypeUsesFlatSet(type);
    const bool backwards = c.state == kConstructionBackwards;
    // Must run before the loop, since it also reloads the feature words that the loop tests. A
    // failure gives -1, which matches no entry.
    const int computed = TrackConstructionChoosePiece() ? static_cast<int>(c.pieceWord >> 8 & 0xFF) : -1;
    for (int t = 0; t < kTrackTypeCount && list.count < kListModelCapacity; ++t) {
        const TrackPieceShape* shape = TrackPieceShapeOf(type, t);
        if (shape == nullptr || shape->key == 0
            || !g_DrawSeam.trackPieceDrawn(type, t, (c.params.modifiers & kModifierInverted) != 0))
            continue;
        const uint8_t key = shape->key;
        // With the top bit set, the key names the one ride type that has the piece: 0x8B is for
        // type 11 only. Otherwise it picks a feature bit: 5 is bit 5 of the first word and 40 is
        // bit 8 of the second.
        if (key & 0x80) {
            if ((key & 0x7F) != keyType)
                continue;
        } else if (!(c.features[key < 33 ? 0 : 1] & (1u << (key & 31)))) {
            continue;
        }
        // Takes the end that would meet the joint, which is the piece's end when building
        // backwards.
        const uint8_t slope = backwards ? shape->endSlope : shape->startSlope;
        const uint8_t bank = backwards ? shape->endBank : shape->startBank;
        if (flatSet) {
            if (bank == kTrackBankInverted && c.params.jointBank != kTrackBankInverted)
                continue;
        } else if (key == 21 || key == 22) {
            // For these two keys a piece must match the joint's bank to be listed, with one
            // exception: left-banked ones also show at an unbanked joint, where the test below
            // marks them as not fitting.
            if (bank != c.params.jointBank && !(bank == kTrackBankLeft && c.params.jointBank == 0))
                continue;
        } else if (bank == kTrackBankInverted && c.params.jointBank != kTrackBankInverted) {
            continue;
        }
        uint16_t text = kTrackPieceNameText[t];
        if (text == 1763 && type == 11)
            text = 1764;
        if (text == 1673 && (info.flagByte & 0x02))
            text = (info.flagByte & 0x04) ? 3474 : 3473;
        ListModelAddStringId(list, text, nullptr, static_cast<uint32_t>(t));
        // Pieces that do not fit the joint stay in the list with flag 1. A diagonal joint,
        // direction 4 or above, gives that flag to all of them. Piece 66 also needs bit 29 of the
        // ride type's flags.
        const bool enabled = c.direction < 4 && slope == c.params.jointSlope && bank == c.params.jointBank
            && (t != 66 || (RideTypeFlagsOf(type) & (1u << 29)));
        list.entries[list.count - 1].flag = enabled ? 0 : 1;
    }
    for (int i = 0; i < list.count; ++i)
        if (static_cast<int>(list.entries[i].value) == computed)
            list.selected = static_cast<uint8_t>(i);
    // The computed piece has first claim on the selection. Only when it is not in the list does
    // the earlier choice come back, provided it is still offered.
    if (list.selected == 255)
        for (int i = 0; i < list.count; ++i)
            if (list.entries[i].value == previous)
                list.selected = static_cast<uint8_t>(i);
}
