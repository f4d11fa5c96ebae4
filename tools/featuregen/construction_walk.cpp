// Construction walked as a player can, a piece drawn as the track painter
// entry draws it, and the feature words derived from both.
#include "tools/featuregen/construction_walk.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <vector>
#include <unordered_set>

#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_construction.h"
#include "core/rides/track_tables.h"
#include "core/view/view_state.h"
#include "core/world/map_element.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/track_paint.h"

namespace {

// ---- The walk ---------------------------------------------------------------------------------

struct Node {
    // Joined with direction and params, this is what a visit needs to restore: Place writes these
    // three into construction's state and leaves its other fields alone.
    uint8_t state;
    uint8_t direction; // 0 straight, 4 diagonal
    TrackConstructionParams params;
};

// Identity of a node in the walk's seen set. Bits from the bottom: state 0-3, diagonal 4, curve
// choice 5-20, joint slope 21-25, chosen slope 26-30, joint bank 31-34, chosen bank 35-38, chain
// 39, modifiers 40-41. Slopes and banks are not masked, so slopes must stay below 32 and banks
// below 16, or different nodes would share a key.
uint64_t Key(const Node& n)
{
    const TrackConstructionParams& p = n.params;
    return static_cast<uint64_t>(n.state) | static_cast<uint64_t>(n.direction >> 2) << 4
         | static_cast<uint64_t>(p.curveChoice) << 5 | static_cast<uint64_t>(p.jointSlope) << 21
         | static_cast<uint64_t>(p.chosenSlope) << 26 | static_cast<uint64_t>(p.jointBank) << 31
         | static_cast<uint64_t>(p.chosenBank) << 35 | static_cast<uint64_t>(p.chainLift & 1) << 39
         | static_cast<uint64_t>(p.modifiers & 3) << 40;
}

// Unlike Key, this leaves out the curve choice, the chosen slope and bank and the chain, so one
// piece reached by different button presses at the same joint gives the same number.
uint32_t Joint(const Node& n)
{
    const TrackConstructionParams& p = n.params;
    return static_cast<uint32_t>(n.state) | static_cast<uint32_t>(n.direction >> 2) << 4
         | static_cast<uint32_t>(p.jointSlope) << 5 | static_cast<uint32_t>(p.jointBank) << 10
         | static_cast<uint32_t>(p.modifiers & kModifierInverted) << 14;
}

// What a node offers, read from the status right after its refresh.
struct Visit {
    // Holds the parameters as construction left them, which may differ from those of the node that
    // was placed.
    Node node;
    int piece;             // -1 none
    bool inverted;
    bool chain;
    uint8_t usable[kConstructionControlCount];   // shown and enabled
    uint8_t selected[kConstructionControlCount];
    std::vector<uint16_t> specials;              // the special pieces not greyed
};

// Works on g_TrackConstruction as well as on the status, so it must run before anything else is
// placed. The state and direction come from the placed node, the rest from construction.
Visit Read(const Node& placed, const ConstructionStatus& status)
{
    TrackConstructionState& c = g_TrackConstruction;
    Visit v{placed, -1, false, false, {}, {}, {}};
    for (int i = 0; i < kConstructionControlCount; ++i) {
        v.usable[i] = status.shown[i] != 0 && status.enabled[i] != 0;
        v.selected[i] = status.selected[i];
    }
    // Flag 0 marks an entry that can be picked. Its low byte is the offset that the walk later
    // adds to kCurveSpecial to choose it.
    for (int i = 0; i < status.specialPieces.count; ++i)
        if (status.specialPieces.entries[i].flag == 0)
            v.specials.push_back(static_cast<uint16_t>(status.specialPieces.entries[i].value & 0xFF));
    if (status.enabled[kControlBuild] != 0 && TrackConstructionChoosePiece()) {
        // The piece word holds the track type in bits 8-15, the chain in bit 16 and the inverted
        // variant in bit 17: 0x30400 reads as type 4, inverted, with a chain.
        const int piece = static_cast<int>(c.pieceWord >> 8 & 0xFF);
        v.inverted = (c.pieceWord >> 17 & 1) != 0;
        v.chain = (c.pieceWord >> 16 & 1) != 0;
        const RideRecord* ride = RideGet(c.ride);
        const bool chainRefused = v.chain && (kTrackTypeFlagsMain[piece] & kTrackTypeChainResearched) != 0
            && (RideTypeResearchedFeatures(ride->type, 0) & 0x10) == 0;
        // A refused chain turns the visit into one without a piece. Nothing is built on from its
        // ends, but its controls are still pressed, so the walk can go on from there.
        v.piece = chainRefused ? -1 : piece;
    }
    // Taken from construction, not from the argument: after a control press the walk passes the
    // old node, and this line is what makes the visit a new one.
    v.node.params = c.params;
    return v;
}

// Does not refresh. The caller must do so, or run an action that does, before reading the status
// again.
void Place(const Node& n)
{
    TrackConstructionState& c = g_TrackConstruction;
    c.state = n.state;
    c.direction = n.direction;
    c.params = n.params;
}

// ---- Drawing ------------------------------------------------------------------------------------

constexpr int kPaintHeight = 48;

// The images of one tile of a piece, as the track painter entry draws them.
std::vector<uint32_t> ImagesOfTile(const MapElement& element, int direction)
{
    // As on the map: an element follows unless it is the last of its tile.
    MapElement tile[2] = {element, MapElement{}};
    tile[1].flags = kMapElementFlagLastOfTile;
    tile[1].baseHeight = element.baseHeight;
    PaintSessionReset();
    PaintSessionBeginTile(64, 64);
    SupportHeightSlot& general = g_aSupportSlots[kSupportSlotGeneral];
    // No land is painted here, so the general support slot is filled by hand: a surface at height
    // 0 without slope, below the track at kPaintHeight.
    general.flags = kSupportFlagSurface;
    general.height = 0;
    general.slope = 0;
    std::vector<uint32_t> images;
    {
        // The inner scope ends the recorder before the session is reset. Image numbers alone are
        // kept, in drawing order; positions play no part in later comparisons.
        PaintRecorder recorder;
        TrackPaintElement(&tile[0], direction, kPaintHeight);
        for (const PaintCall& call : recorder.Images())
            images.push_back(call.imageId);
    }
    PaintSessionReset();
    return images;
}

// The images of every tile of a piece in a direction, tile after tile.
std::vector<uint32_t> ImagesOfPiece(int ride, const OfferedPiece& piece, bool chain, int direction)
{
    std::vector<uint32_t> images;
    const TrackBlock* blocks = TrackBlocksOf(RideGet(ride)->type, piece.trackType);
    // The block list ends at sequence 0xFF. A type without blocks for the piece gives no images,
    // which TrackPieceDraws takes as not drawing.
    for (const TrackBlock* b = blocks; b != nullptr && b->sequence != 0xFF; ++b) {
        MapElement e{};
        e.SetType(MapElementType::Track);
        // The chain lift is the top bit of the byte that also holds the element's type, so it is
        // added after SetType and without touching the other bits.
        e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | (chain ? 0x80 : 0));
        // Heights in elements count in steps of 8: 48 / 8 = 6, matching the height handed to the
        // painter.
        e.baseHeight = e.clearanceHeight = kPaintHeight / 8;
        e.track.trackType = static_cast<uint8_t>(piece.trackType);
        e.track.sequence = b->sequence;
        e.track.rideIndex = static_cast<uint8_t>(ride);
        e.track.colour = piece.inverted ? 4 : 0;
        const std::vector<uint32_t> tile = ImagesOfTile(e, direction);
        images.insert(images.end(), tile.begin(), tile.end());
    }
    return images;
}

// ---- The derivation ---------------------------------------------------------------------------------

using Words = std::array<uint32_t, 2>;

// Tries different researched words on one ride and remembers which pieces draw. The memory
// outlives a change of words because the drawing check takes just the ride and the piece, so the
// ride must keep its type while the object is in use.
class Deriver {
public:
    explicit Deriver(int ride) : m_ride(ride), m_type(RideGet(ride)->type) {}

    // The pieces that draw among those offered with the words, joint by joint.
    std::set<JointPiece> Drawn(const Words& words)
    {
        // A reference into the park state: the walk reads the researched words from there, so the
        // candidate words are put in place for its duration and the old ones restored afterwards.
        int32_t (&values)[2] = g_ParkState.rideTypeValues[m_type];
        const int32_t kept[2] = {values[0], values[1]};
        values[0] = static_cast<int32_t>(words[0]);
        values[1] = static_cast<int32_t>(words[1]);
        std::set<JointPiece> drawn;
        for (const JointPiece& offered : ConstructionWalkByJoint(m_ride))
            if (Draws(offered.piece))
                drawn.insert(offered);
        values[0] = kept[0];
        values[1] = kept[1];
        return drawn;
    }

private:
    bool Draws(const OfferedPiece& piece)
    {
        // A check paints the piece in up to four directions, and the derivation may walk up to 74
        // times (2 starts, 8 bytes, 64 bits), so each answer is stored.
        const auto found = m_draws.find(piece);
        if (found != m_draws.end())
            return found->second;
        return m_draws[piece] = TrackPieceDraws(m_ride, piece);
    }

    int m_ride;
    int m_type;
    std::map<OfferedPiece, bool> m_draws;
};

// True when no wanted entry is missing; extra pieces do no harm. std::includes needs both ranges
// sorted alike, which the sets guarantee.
bool Covers(const std::set<JointPiece>& pieces, const std::set<JointPiece>& wanted)
{
    return std::includes(pieces.begin(), pieces.end(), wanted.begin(), wanted.end());
}

} // namespace

// Drops the joint and the special mark, so a piece offered at several joints appears once.
std::set<OfferedPiece> ConstructionWalk(int ride, ControlUse* use)
{
    std::set<OfferedPiece> pieces;
    for (const JointPiece& offered : ConstructionWalkByJoint(ride, use))
        pieces.insert(offered.piece);
    return pieces;
}

// A breadth-first search over parameter states. Each visit is tried three ways: building on from
// both ends of its piece, pressing its usable controls and picking its special pieces. An unknown
// ride gives an empty set and leaves use untouched.
std::set<JointPiece> ConstructionWalkByJoint(int ride, ControlUse* use)
{
    std::set<JointPiece> offered;
    const RideRecord* record = RideGet(ride);
    if (record == nullptr)
        return offered;
    const int type = record->type;
    const bool flatRide = (RideTypeFlagsOf(type) & kRideTypeFlatRide) != 0;
    TrackConstructionState& c = g_TrackConstruction;
    // Construction's state and the selection it shows go back as they were
    // after the walk (ending construction would take away a ride without track).
    const TrackConstructionState kept = c;
    const uint16_t keptFlags = MapSelectionFlags;
    std::vector<MapSelectionTile> keptTiles(std::begin(MapSelectionTiles), std::end(MapSelectionTiles));
    c.state = kConstructionIdle;
    c.blinkFlags = 0;
    // The record stays handed over to construction, so it outlives the walk.
    static ConstructionStatus s_status;
    // Cleared because the status is static and would otherwise carry over the previous walk's
    // values. Being shared, it also means that walks must not be nested.
    s_status = ConstructionStatus{};
    TrackConstructionStartNewRide(ride, &s_status);

    std::deque<Visit> queue;
    std::unordered_set<uint64_t> seen;
    // Each candidate is read right after the refresh that placed it.
    const auto take = [&](const Node& placed) {
        // The key is made after reading, from the parameters construction settled on. A press that
        // changes nothing gives a known key and is dropped, which is what lets the queue run
        // empty.
        Visit v = Read(placed, s_status);
        if (seen.insert(Key(v.node)).second)
            queue.push_back(std::move(v));
    };
    take({c.state, 0, c.params});
    while (!queue.empty()) {
        // Moved out before the pop, which destroys the front element; the calls to take below also
        // add to the queue.
        const Visit v = std::move(queue.front());
        queue.pop_front();
        for (int control = kControlStraight; use != nullptr && control <= kControlAlternativeOn; ++control) {
            if (v.usable[control])
                use->usable.insert(control);
            if (v.piece >= 0 && v.selected[control])
                use->building.insert(control);
        }
        if (v.piece >= 0) {
            offered.insert({Joint(v.node), {v.piece, v.inverted, v.chain}, v.node.params.curveChoice >= kCurveSpecial});
            const TrackPieceEnds* ends = TrackPieceEndsOf(type, v.piece);
            // A flat ride or stall is its one piece: construction ends there.
            for (const bool forwards : {true, false}) {
                if (flatRide || ends == nullptr)
                    break;
                // Masking with 4 keeps the diagonal bit and drops the rotation: an end direction
                // of 3 becomes 0 and 6 becomes 4. The four rotations of a joint are thus walked
                // once.
                Node next{static_cast<uint8_t>(forwards ? kConstructionForwards : kConstructionBackwards),
                          static_cast<uint8_t>((forwards ? ends->endDirection : ends->startDirection) & 4),
                          v.node.params};
                // Starts from the visited node's parameters and fits them to the joint the piece
                // leaves, before the node is placed and refreshed.
                TrackConstructionParamsAtJoint(ride, v.piece, next.state, next.direction, v.inverted, v.chain,
                                               next.params);
                Place(next);
                TrackConstructionRefreshStatus();
                take(next);
            }
        }
        for (int control = kControlStraight; control <= kControlAlternativeOn; ++control) {
            if (!v.usable[control])
                continue;
            // Put back before each press, since the previous press or the building on above has
            // changed construction's parameters.
            Place(v.node);
            TrackConstructionParameterAction(control); // refreshes the status
            if (use != nullptr && Read(v.node, s_status).piece >= 0)
                use->building.insert(control);
            take(v.node);
        }
        for (const uint16_t special : v.specials) {
            Place(v.node);
            // Set on construction directly after placing; the refresh then works out the status
            // for it, and take picks the choice up from there.
            c.params.curveChoice = static_cast<uint16_t>(kCurveSpecial + special);
            TrackConstructionRefreshStatus();
            take(v.node);
        }
    }
    // Reached after the queue is empty. The early return for an unknown ride comes before anything
    // is changed, so it has nothing to restore.
    c = kept;
    MapSelectionFlags = keptFlags;
    std::copy(keptTiles.begin(), keptTiles.end(), std::begin(MapSelectionTiles));
    return offered;
}

bool TrackPieceDraws(int ride, const OfferedPiece& piece)
{
    if (RideGet(ride) == nullptr)
        return false;
    bool chainShows = false;
    for (int direction = 0; direction < 4; ++direction) {
        const std::vector<uint32_t> plain = ImagesOfPiece(ride, piece, false, direction);
        // One direction without images fails the piece, whereas a chain has to show in just one of
        // the four.
        if (plain.empty())
            return false;
        // The chain version is painted only for a piece with a chain, and no more once a
        // difference has been found.
        chainShows = chainShows || (piece.chain && ImagesOfPiece(ride, piece, true, direction) != plain);
    }
    return !piece.chain || chainShows;
}

std::set<JointPiece> ConstructionDrawnByJoint(int ride, const Words& words)
{
    // Checked here because Deriver reads the ride's type without a test of its own.
    return RideGet(ride) != nullptr ? Deriver(ride).Drawn(words) : std::set<JointPiece>{};
}

// Starts from nearly all bits and takes away what the wanted pieces do not need. Each trial is a
// full walk with the reduced words, and a removal that succeeds stays in force for the trials
// after it.
Words RideTypeFeaturesDerive(int ride)
{
    Deriver deriver(ride);
    constexpr uint32_t kLongSteep = 1u << 8; // word 1: the long steep transitions
    const Words ordinary = {~0u, ~kLongSteep};
    const Words longSteep = {~0u, ~0u};
    const std::set<JointPiece> withOrdinary = deriver.Drawn(ordinary);
    const std::set<JointPiece> withLong = deriver.Drawn(longSteep);
    // The long steep transitions must draw strictly more pieces to be taken; on a tie the ordinary
    // words win.
    Words words = withLong.size() > withOrdinary.size() ? longSteep : ordinary;
    const std::set<JointPiece> wanted = withLong.size() > withOrdinary.size() ? withLong : withOrdinary;
    // Bits the pieces do without go, a byte at once where the whole byte can,
    // the second word first: its features add to the first word's.
    for (int word = 1; word >= 0; --word) {
        for (int byte = 3; byte >= 0; --byte) {
            // Holds just the bits still set. With the ordinary words, byte 1 of word 1 gives
            // 0xFE00, so bit 8 is never brought back.
            const uint32_t mask = 0xFFu << (8 * byte) & words[word];
            if (mask == 0)
                continue;
            Words fewer = words;
            fewer[word] &= ~mask;
            if (Covers(deriver.Drawn(fewer), wanted)) {
                words = fewer;
                continue;
            }
            // High bits go first, so where either of two bits would do, the lower one stays: if 5
            // or 3 is enough, 5 is removed and 3 is then found to be needed.
            for (int bit = 8 * byte + 7; bit >= 8 * byte; --bit) {
                if ((words[word] >> bit & 1) == 0)
                    continue;
                fewer = words;
                fewer[word] &= ~(1u << bit);
                if (Covers(deriver.Drawn(fewer), wanted))
                    words = fewer;
            }
        }
    }
    return words;
}
