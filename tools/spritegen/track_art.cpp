// Track and ride images drawn from the painters themselves: every painter of
// every ride type runs, for each direction and sequence, on a recording
// session. An image of a piece's track (in a two-colour word) is that
// piece's path swept with its ride type's track style, the part of it
// nearest the image's box; any other image is a shaded prism of the first
// box recorded for it, in the ramp of its colour word.
//
//   1. Recording the painters
//   2. The shapes every id gets, set by set
//   3. Prisms
//   4. Pieces swept along their paths
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/park_state.h"
#include "core/rides/track_tables.h"
#include "core/world/map.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/station.h"
#include "draw/supports.h"
#include "draw/track/track_kernel.h"
#include "draw/track/track_paint.h"
#include "draw/track_paint_common.h"
#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/track_styles.h"
#include "tools/spritegen/track_sweep.h"

namespace {

// Colour words the painters get here, told apart by their colour bits.
constexpr uint32_t kTrackWord = 0xA0000000u | 1u << 19 | 2u << 24;
constexpr uint32_t kSupportsWord = 0x20000000u | 3u << 19;
// Colour 30 marks the words built from the ride record (flat-ride
// structures, whose images belong to the ride objects).
constexpr uint8_t kObjectColour = 30;
// The ride here has no object, so the images a flat ride numbers from its
// object's base come out numbered from 0; the file's first images are the
// interface's and the land's, never a track painter's own.
constexpr uint32_t kFirstTrackImage = 1000;
constexpr int kRide = 0;

enum class WordClass : uint8_t { Track, Supports, Plain };

// ---- 1. Recording the painters ------------------------------------------------------------

// A painter's run that drew an image: the element as Run makes it and the
// place of the image's call in the recording. A plain use is a run that can
// be made again (not with the data bits, not at an occupant's step) whose
// call is a piece's track image.
struct ImageUse {
    int rideType = -1;
    uint8_t trackType = 0, direction = 0, sequence = 0;
    int variant = 0;
    uint32_t ticks = 0;
    bool lastOfTile = false;
    bool plain = false;
    int call = -1;
};

// What a station routine draws: its canopy's posts and rails (the fence
// routine), its roof (the platform routine).
enum class StationPart : uint8_t { None, Fence, Roof };

struct ImageShape {
    WordClass word;
    int16_t ox, oy;          // image offset (the anchor) in the painter's frame
    int32_t bx, by, bz;      // box start from the anchor
    int16_t lx, ly, lz;
    ImageUse use;
    StationPart station = StationPart::None;
    bool squareTower = false; // a tower on a 2 x 2 square, drawn whole (SquareTowerShape)
    // Two shapes agree when their boxes do, wherever they were seen.
    bool operator==(const ImageShape& o) const
    {
        return std::tie(word, ox, oy, bx, by, bz, lx, ly, lz, station, squareTower)
            == std::tie(o.word, o.ox, o.oy, o.bx, o.by, o.bz, o.lx, o.ly, o.lz, o.station, o.squareTower);
    }
};

WordClass ClassOf(uint32_t id)
{
    const uint32_t colour = (id >> 19) & 0x1F;
    if ((id & 0x80000000u) != 0 && colour == 1)
        return WordClass::Track;
    if (colour == 3)
        return WordClass::Supports;
    return WordClass::Plain;
}

using Shapes = std::map<uint32_t, ImageShape>;

// A picture attached to an image (no box of its own): a ridge along the
// middle of its parent's top.
ImageShape AttachedShape(const PaintCall& parent, uint32_t id)
{
    const int16_t lx = static_cast<int16_t>(std::max(1, parent.xLength / 4));
    const int16_t ly = static_cast<int16_t>(std::max(1, parent.yLength / 4));
    const bool alongY = parent.yLength > parent.xLength;
    const int32_t bx = parent.boxX - parent.xOffset;
    const int32_t by = parent.boxY - parent.yOffset;
    return {ClassOf(id),
            parent.xOffset,
            parent.yOffset,
            alongY ? bx + (parent.xLength - lx) / 2 : bx,
            alongY ? by : by + (parent.yLength - ly) / 2,
            parent.boxZ - parent.z + parent.zLength,
            alongY ? lx : parent.xLength,
            alongY ? parent.yLength : ly,
            2,
            {}};
}

// The routine a call was made in; AddImage for the painter's own.
PaintOp RoutineOf(const std::vector<PaintCall>& calls, size_t i)
{
    for (size_t k = i; k-- > 0;)
        if (calls[k].depth < calls[i].depth)
            return calls[k].op;
    return PaintOp::AddImage;
}

bool InStationRoutine(const std::vector<PaintCall>& calls, size_t i)
{
    const PaintOp op = RoutineOf(calls, i);
    return op == PaintOp::StationFence || op == PaintOp::StationPlatform || op == PaintOp::StationNextImage
        || op == PaintOp::StationSetStyle;
}

// How a piece's image is coloured: in the track colour word (the main colour
// first, the additional second), as a structure layer under it (the supports
// colour first, the additional second), or without remap (the third word's
// plain colour, which the mini-golf lanes' edges take).
enum class ImageWord : uint8_t { Track, Structure, Plain };

ImageWord WordOf(uint32_t imageId)
{
    if ((imageId & 0x80000000u) == 0)
        return ImageWord::Plain;
    return ((imageId >> 19) & 0x1F) == ((kTrackWord >> 19) & 0x1F) ? ImageWord::Track : ImageWord::Structure;
}

// A piece's track image: an image call whose colour word has both remap
// colours (the track's own images and the structure layers under them), or
// the third word's plain colour where the ride type's style draws in it,
// outside the station routines (fences and canopies).
bool IsPieceImageCall(const std::vector<PaintCall>& calls, size_t i, int rideType)
{
    const PaintCall& c = calls[i];
    const uint32_t n = c.imageId & 0x7FFFF;
    const bool plain = (c.imageId & 0xFFF80000u) == kTrackColourThirdPlain && RideTypeStyleOf(rideType) == TrackStyle::MiniGolf;
    return (c.op == PaintOp::AddImage || c.op == PaintOp::AddImageWithBox || c.op == PaintOp::AddImageAsChild)
        && ((c.imageId & 0x80000000u) != 0 || plain) && n >= kFirstTrackImage && n < kSpriteFileImageCount
        && ((c.imageId >> 19) & 0x1F) != kObjectColour && !InStationRoutine(calls, i);
}

// Brakes and block brakes, whose pictures carry their marks; the station
// pieces, whose track pictures some ride types' brakes draw too.
bool MarkedBrakes(int trackType) { return trackType == 99 || trackType == 216; }
bool StationPiece(int trackType) { return trackType >= 1 && trackType <= 3; }

// The better of two uses of an image to draw it from its piece: one that can
// be run again, of the lower track type (the piece it was drawn for, before
// later pieces came to use it too); but a picture that brakes share with a
// station is drawn from the brakes, with their marks, as a station brakes
// its trains.
bool BetterUse(const ImageUse& a, const ImageUse& b)
{
    if (!a.plain)
        return false;
    if (!b.plain)
        return true;
    if (MarkedBrakes(a.trackType) != MarkedBrakes(b.trackType) && (StationPiece(a.trackType) || StationPiece(b.trackType)))
        return MarkedBrakes(a.trackType);
    return a.trackType < b.trackType;
}

// A tower standing on the middle of a 2 x 2 square (track type 110), which
// each tile but the back one draws from its own middle as its quarter of the
// tower: each of those images draws the whole tower, 32 units square about
// the square's middle, so that it stands whole whichever of them comes last
// (centred each on its own tile, the quarters' boxes stood as posts apart).
constexpr int kSquareTrackType = 110;
constexpr int kSquareTowerLeast = 32; // a box this high from the tile's middle is a tower

bool SquareTowerCall(const ImageUse& run, const PaintCall& c)
{
    return c.op == PaintOp::AddImageWithBox && run.trackType == kSquareTrackType && c.xOffset == 16 && c.yOffset == 16
        && c.zLength >= kSquareTowerLeast;
}

ImageShape SquareTowerShape(ImageShape s, const ImageUse& run)
{
    const FlatRideTile tile = FlatRideSmallSquareTile(run.sequence, run.direction);
    // The square's middle is the corner of the tile towards the other three.
    s.bx = (1 - tile.i) * 32 - 16 - s.ox;
    s.by = (1 - tile.j) * 32 - 16 - s.oy;
    s.lx = s.ly = 32;
    s.squareTower = true;
    return s;
}

// The first box a painter records for an id becomes its shape, with the run
// that drew it. (onTile: every image lies on the painted tile, however far
// its anchor.)
void Record(const PaintRecorder& recorder, Shapes& shapes, const ImageUse& run, bool onTile = false)
{
    for (size_t i = 0; i < recorder.calls.size(); ++i) {
        const PaintCall& c = recorder.calls[i];
        const bool attached = c.op == PaintOp::AttachImage || c.op == PaintOp::AttachImageAfter;
        if (c.op != PaintOp::AddImage && c.op != PaintOp::AddImageWithBox && c.op != PaintOp::AddImageAsChild
            && !attached)
            continue;
        const uint32_t n = c.imageId & 0x7FFFF;
        if (n < kFirstTrackImage || n >= kSpriteFileImageCount || ((c.imageId >> 19) & 0x1F) == kObjectColour
            || ((c.imageId >> 24) & 0x1F) == kObjectColour)
            continue;
        ImageUse use = run;
        use.plain = run.plain && IsPieceImageCall(recorder.calls, i, run.rideType);
        use.call = static_cast<int>(i);
        if (auto known = shapes.find(n); known != shapes.end()) {
            if (BetterUse(use, known->second.use))
                known->second.use = use;
            continue;
        }
        if (attached) {
            if (c.parent >= 0 && static_cast<size_t>(c.parent) < recorder.calls.size())
                shapes[n] = AttachedShape(recorder.calls[static_cast<size_t>(c.parent)], c.imageId);
            continue;
        }
        ImageShape s{ClassOf(c.imageId), c.xOffset, c.yOffset, c.boxX - c.xOffset, c.boxY - c.yOffset,
                     c.boxZ - c.z, c.xLength, c.yLength, c.zLength, use};
        const PaintOp routine = RoutineOf(recorder.calls, i);
        s.station = routine == PaintOp::StationFence      ? StationPart::Fence
                  : routine == PaintOp::StationPlatform ? StationPart::Roof
                                                        : StationPart::None;
        // A structure drawn at an anchor tiles away from its box stands
        // centred on the anchor's tile.
        if (!onTile && SquareTowerCall(run, c)) {
            s = SquareTowerShape(s, run);
        } else if (!onTile && (std::abs(c.xOffset) >= 16 || std::abs(c.yOffset) >= 16)) {
            s.bx = 16 - s.lx / 2;
            s.by = 16 - s.ly / 2;
            s.bz = 0;
        }
        shapes[n] = s;
    }
}

// The ids of a recording, for telling an animated painter by its pictures.
std::vector<uint32_t> Ids(const PaintRecorder& recorder)
{
    std::vector<uint32_t> ids;
    for (const PaintCall& c : recorder.calls)
        ids.push_back(c.imageId);
    return ids;
}

// Runs one painter on a fresh tile of the recording session.
// (The caller's recorder takes what it draws.)
// (data: bits or-ed into bytes 5 and 6, the low byte into byte 5.)
void Run(const TrackPieceTable& table, int t, int d, int s, int variant, uint32_t ticks, bool lastOfTile = false,
         uint16_t data = 0)
{
    // The element lies on its tile as on the map, an element after it (the
    // last of the tile, on the ground) for the painters that look at the
    // next, unless it is the tile's last itself.
    static MapElement tile[2];
    tile[1] = MapElement{};
    tile[1].flags = kMapElementFlagLastOfTile;
    MapElement& e = tile[0];
    e = MapElement{};
    e.SetType(MapElementType::Track);
    e.SetDirection(static_cast<uint8_t>(d));
    e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | ((variant & 1) ? 0x80 : 0));
    e.flags = static_cast<uint8_t>(((variant & 2) ? 0x20 : 0) | (lastOfTile ? kMapElementFlagLastOfTile : 0));
    e.baseHeight = e.clearanceHeight = 8;
    e.track.trackType = static_cast<uint8_t>(t);
    e.track.sequence = static_cast<uint8_t>(s | ((variant & 4) ? 0x80 : 0) | (data & 0xFF));
    e.track.rideIndex = kRide;
    e.track.colour = static_cast<uint8_t>(((variant & 16) ? 4 : 0) | ((variant & 32) ? 0x08 : 0) | data >> 8);
    // The painted tile is (2, 2): entrances beyond both of its station edges.
    RideRecord& ride = g_ParkState.park.rides[kRide];
    for (int station = 0; station < 4; ++station) {
        ride.stationEntrances[station] = (variant & 8) ? static_cast<uint16_t>(1 << 8 | 2) : 0xFFFF;
        ride.stationExits[station] = (variant & 8) ? static_cast<uint16_t>(2 << 8 | 1) : 0xFFFF;
    }
    g_uGameTicks = ticks;
    // The figure at the closed end of ride type 18's stations follows the
    // ride's station phase, which turns with the ticks here.
    ride.stationAnimationPhase = static_cast<uint16_t>(ticks << 14);
    PaintSessionReset();
    PaintSessionBeginTile(64, 64);
    g_aSupportSlots[kSupportSlotGeneral].flags = kSupportFlagSurface;
    // The tile's surface painted, flat and below the track: the pieces that
    // show more of themselves off the ground show it.
    static MapElement surface;
    surface = MapElement{};
    surface.SetType(MapElementType::Surface);
    g_pPaintSurfaceElement = &surface;
    g_uPaintTileFlags = static_cast<uint16_t>(g_uPaintTileFlags | kPaintTileSurfacePainted);
    // The ground under every segment, so that posts stand (images chained to a post that stood).
    for (int segment = 0; segment < kSupportSegmentCount; ++segment)
        g_aSupportSlots[segment].height = 0;
    g_aTrackColours[TrackColour::Track] = kTrackWord;
    g_aTrackColours[TrackColour::Supports] = kSupportsWord;
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    g_aTrackColours[TrackColour::Fourth] = 0x20C00000;
    g_pTrackCurrentElement = &e;
    TrackPaintEntryRun(table.entries[t], &e, d, 64, s);
}

// A painter whose pictures follow the guest who occupies the ride (the
// ride record's occupant and its step): every step.
void RecordOccupantSteps(const TrackPieceTable& table, const ImageUse& run, const std::vector<uint32_t>& alone,
                         Shapes& shapes)
{
    const int t = run.trackType, d = run.direction, s = run.sequence;
    constexpr uint8_t kSteps = 48;
    RideRecord& ride = g_ParkState.park.rides[kRide];
    ride.occupantFlag = 1;
    ride.occupantStep = kSteps / 2;
    std::vector<uint32_t> occupied;
    {
        PaintRecorder recorder;
        Run(table, t, d, s, 0, 0);
        occupied = Ids(recorder);
    }
    for (uint8_t step = 0; occupied != alone && step < kSteps; ++step) {
        ride.occupantStep = step;
        PaintRecorder recorder;
        Run(table, t, d, s, 0, 0);
        Record(recorder, shapes, run);
    }
    ride.occupantFlag = 0;
    ride.occupantStep = 0;
}

// A one-tile piece whose element keeps data in its sequence bits and byte 6
// (ride type 20's wall mask) draws by that data, and by the ride's first
// supports colour (its wall style): every bit of the data, in each of the
// first four colours, before its other variants, each image where it lies on
// the tile. Such a piece draws otherwise for sequence 1 than for 0.
void RecordElementData(const TrackPieceTable& table, int rideType, int t, Shapes& shapes)
{
    std::vector<uint32_t> first, second;
    {
        PaintRecorder recorder;
        Run(table, t, 0, 0, 0, 0);
        first = Ids(recorder);
    }
    {
        PaintRecorder recorder;
        Run(table, t, 0, 1, 0, 0);
        second = Ids(recorder);
    }
    if (second.empty() || second == first)
        return;
    RideRecord& ride = g_ParkState.park.rides[kRide];
    const uint8_t saved = ride.trackColourSupports[0];
    for (uint8_t style = 0; style < 4; ++style) {
        ride.trackColourSupports[0] = style;
        for (int d = 0; d < 4; ++d)
            for (int bit = 0; bit < 16; ++bit) {
                PaintRecorder recorder;
                Run(table, t, d, 0, 0, 0, false, static_cast<uint16_t>(1u << bit));
                Record(recorder, shapes, ImageUse{rideType, static_cast<uint8_t>(t), static_cast<uint8_t>(d)}, true);
            }
    }
    ride.trackColourSupports[0] = saved;
}

// Every id one ride type's painters draw, with the element's variants (the
// lift chain, byte 1 bit 5, byte 5 bit 7, an entrance beside the station;
// those again inverted, byte 6 bit 2, where that changes the pictures; byte 6
// bit 3 with and without the lift chain), for painters whose pictures
// follow the tick counter or the ride's occupant, every frame, and for a
// piece that draws by its element's data, every bit of it.
// stationsOnly: only the pieces that are stations (for a station style's own images).
Shapes RideTypeShapes(int rideType, const TrackPieceTable& table, bool stationsOnly = false)
{
    constexpr int kVariants = 16;
    constexpr int kInvertedVariant = 16;
    constexpr int kPlacedVariant = 32;
    constexpr uint32_t kTicks = 256;   // frames of up to 16 images, 16 ticks each
    Shapes shapes;
    for (int t = 0; t < table.count; ++t) {
        if (stationsOnly && !TrackTypeIsStation(t))
            continue;
        const int sequences = std::max(1, TrackBlockCount(TrackBlocksOf(rideType, t)));
        if (sequences == 1)
            RecordElementData(table, rideType, t, shapes);
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < sequences; ++s) {
                const auto use = [&](int variant, uint32_t ticks = 0, bool lastOfTile = false) {
                    return ImageUse{rideType,         static_cast<uint8_t>(t), static_cast<uint8_t>(d),
                                    static_cast<uint8_t>(s), variant, ticks, lastOfTile, true};
                };
                for (int variant = 0; variant < kVariants; ++variant) {
                    PaintRecorder recorder;
                    Run(table, t, d, s, variant, 0);
                    Record(recorder, shapes, use(variant));
                }
                // The placing flag of byte 6, alone and on a lift chain.
                for (int variant : {kPlacedVariant, kPlacedVariant | 1}) {
                    PaintRecorder recorder;
                    Run(table, t, d, s, variant, 0);
                    Record(recorder, shapes, use(variant));
                }
                std::vector<uint32_t> first;
                {
                    PaintRecorder recorder;
                    Run(table, t, d, s, 0, 0);
                    first = Ids(recorder);
                }
                // The inverted variant is run only where it draws otherwise,
                // so that the pieces that have none cost nothing more.
                std::vector<uint32_t> inverted;
                {
                    PaintRecorder recorder;
                    Run(table, t, d, s, kInvertedVariant, 0);
                    inverted = Ids(recorder);
                }
                if (inverted != first)
                    for (int variant = 0; variant < kVariants; ++variant) {
                        PaintRecorder recorder;
                        Run(table, t, d, s, kInvertedVariant | variant, 0);
                        Record(recorder, shapes, use(kInvertedVariant | variant));
                    }
                ImageUse occupied = use(0);
                occupied.plain = false;
                RecordOccupantSteps(table, occupied, first, shapes);
                {
                    // What a piece draws as the top of its tile (the cap of a pole).
                    PaintRecorder recorder;
                    Run(table, t, d, s, 0, 0, true);
                    Record(recorder, shapes, use(0, 0, true));
                }
                PaintRecorder last;
                Run(table, t, d, s, 0, 0xFFFFFFFFu);
                if (Ids(last) == first)
                    continue;
                for (uint32_t ticks = 1; ticks < kTicks; ++ticks) {
                    PaintRecorder recorder;
                    Run(table, t, d, s, 0, ticks);
                    Record(recorder, shapes, use(0, ticks));
                }
            }
    }
    return shapes;
}

// ---- 2. The shapes every id gets, set by set ---------------------------------------------

// The ride types with painters of their own, set by set in the order the
// sets came; the generic painter's tables count with the first set, a ride
// type not listed with a set after the last.
const std::vector<std::vector<int>> kTrackSets = {
    {17, 40, 50, 54, 77, 81},
    {5, 16, 24, 65, 72, 76},
    {4, 15, 42, 90},
    {22, 49, 52, 78, 79},
    {2, 7, 12, 61},
    {13, 20, 25, 33, 41, 47, 69, 75, 86},
    {6, 10, 43, 67, 70, 71},
    {18, 26, 39, 46, 60},
    {14, 21, 23, 38, 59},
    {53},
    {88},
    {74},
    {1},
    {3},
    {73},
    {44},
    {62, 64},
    {19},
    {68, 27},
    {51, 8},
    {0, 87},
    {55, 56},
    {57, 58},
    {9},
};
int TrackSetOf(int rideType, const TrackPieceTable& table)
{
    for (size_t set = 0; set < kTrackSets.size(); ++set)
        if (std::find(kTrackSets[set].begin(), kTrackSets[set].end(), rideType) != kTrackSets[set].end())
            return static_cast<int>(set);
    const bool generic = table.count > 0 && table.entries[0].group->painters[0] == TrackPaintGeneric;
    return generic ? 0 : static_cast<int>(kTrackSets.size());
}

// What running the painters here changes in the park and the session, saved
// on construction and put back on destruction.
class PainterState {
public:
    PainterState()
        : m_ride(g_ParkState.park.rides[kRide]), m_ticks(g_uGameTicks), m_target(g_pDrawTarget),
          m_rotation(g_uViewRotation)
    {
        g_pDrawTarget = nullptr;
        g_uViewRotation = 0;
    }
    ~PainterState()
    {
        PaintSessionReset();
        g_ParkState.park.rides[kRide] = m_ride;
        g_uGameTicks = m_ticks;
        g_pDrawTarget = m_target;
        g_uViewRotation = m_rotation;
        g_pTrackCurrentElement = nullptr;
        g_pPaintSurfaceElement = nullptr;
        g_uPaintTileFlags = 0;
    }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    RideRecord m_ride;
    uint32_t m_ticks;
    DrawTarget* m_target;
    uint8_t m_rotation;
};

// The ride the painters of a ride type run for: no object, the object colour
// in every colour (so that a flat ride's words are told apart), the canopy
// station style unless another is asked for.
void PrepareRide(int rideType, uint8_t stationStyle = 1)
{
    RideRecord& ride = g_ParkState.park.rides[kRide];
    ride = RideRecord{};
    ride.type = static_cast<uint8_t>(rideType);
    ride.objectIndex = 255;
    ride.trackColourMain[0] = ride.trackColourAdditional[0] = ride.trackColourSupports[0] = kObjectColour;
    ride.vehicleColours[0] = {kObjectColour, kObjectColour};
    ride.stationStyle = stationStyle;
}

// Runs every painter of every ride type (a table that several ride types
// share, once) and collects the shapes. An image that the painters of several
// ride types draw (the shared station images) takes the shape most ride types
// of the earliest set that draws it give it, the lowest ride type's among
// equals, so that a set that comes to use it later never changes its picture;
// a piece's track image is drawn from the piece that any of them drew it for
// (BetterUse).
Shapes CollectShapes()
{
    struct Votes {
        ImageShape shape;
        int count;
        int set;
    };
    std::map<uint32_t, std::vector<Votes>> votes;
    const PainterState state;
    // Every station style a player may choose has its images: the canopy
    // style's run gives every other picture; the others' runs add only the
    // images of their own stations.
    for (int style = 1; style < kStationStyleCount; ++style) {
        std::vector<const TrackPieceTable*> done;
        for (int rideType = 0; rideType < kRideTypePaintTableSize; ++rideType) {
            const TrackPieceTable* table = RideTypePaintTable[rideType];
            // A table several ride types share (the plain painter's) draws the same for each.
            if (table == nullptr || std::find(done.begin(), done.end(), table) != done.end())
                continue;
            done.push_back(table);
            PrepareRide(rideType, static_cast<uint8_t>(style));
            const int set = TrackSetOf(rideType, *table);
            for (const auto& [id, shape] : RideTypeShapes(rideType, *table, style != 1)) {
                if (style != 1 && shape.station == StationPart::None)
                    continue;
                std::vector<Votes>& ballot = votes[id];
                // The shape is captured by a name of its own: clang captures no structured binding.
                auto found = std::find_if(ballot.begin(), ballot.end(),
                                          [&, &shape = shape](const Votes& v) { return v.shape == shape && v.set == set; });
                if (found == ballot.end()) {
                    ballot.push_back({shape, 1, set});
                } else {
                    ++found->count;
                    if (BetterUse(shape.use, found->shape.use))
                        found->shape.use = shape.use;
                }
            }
        }
    }
    Shapes shapes;
    for (const auto& [id, ballot] : votes) {
        const Votes* best = &ballot.front();
        for (const Votes& v : ballot)
            if (v.set < best->set || (v.set == best->set && v.count > best->count))
                best = &v;
        ImageShape shape = best->shape;
        // The picture from the piece any ride type drew it for first.
        for (const Votes& v : ballot)
            if (BetterUse(v.shape.use, shape.use))
                shape.use = v.shape.use;
        shapes[id] = shape;
    }
    return shapes;
}

// ---- 3. Prisms ----------------------------------------------------------------------------

// A station canopy's side: posts along the box holding the roof, a beam
// under it and a rail at hand height, in the track colour word.
SpriteImage CanopySide(const ImageShape& s)
{
    static constexpr SectionPart kPosts = SectionBox(0, 0, 0, 0, PartColour::Main, kGrey);
    static constexpr SectionPart kRails = SectionBox(0, 0, 0, 0, PartColour::Additional, kGrey);
    const bool alongY = s.ly > s.lx;
    const double length = alongY ? s.ly : s.lx;
    const double x = s.bx + (alongY ? 0.5 : 0), y = s.by + (alongY ? 0 : 0.5);
    const double z0 = s.bz, z1 = s.bz + s.lz;
    const auto at = [&](double along, double z) { return alongY ? Vec3{x, y + along, z} : Vec3{x + along, y, z}; };
    std::vector<SweptFace> faces;
    for (double a = 1; a < length; a += (length - 2) / 3)
        AddBeam(faces, at(a, z0), at(a, z1), 0.7, false, &kPosts);
    AddBeam(faces, at(0, z1 - 0.8), at(length, z1 - 0.8), 0.8, false, &kPosts);
    AddBeam(faces, at(0, z0 + 7), at(length, z0 + 7), 0.5, true, &kRails);
    AddBeam(faces, at(0, z0 + 3.5), at(length, z0 + 3.5), 0.4, true, &kRails);
    std::vector<const SweptFace*> all;
    for (const SweptFace& f : faces)
        all.push_back(&f);
    Raster r;
    DrawSweptFaces(r, all, {0, 0, 0}, [](const SweptFace& f) {
        return f.part->colour == PartColour::Main ? RemapRamp() : SecondaryRemapRamp();
    });
    return r.ToSprite();
}

// A station canopy's roof over its tile: panels with their seams across the
// station and a rim, lighter than the track colour.
SpriteImage CanopyRoof(const ImageShape& s)
{
    Raster r;
    const double x0 = s.bx, y0 = s.by, z = s.bz + 1;
    const double x1 = x0 + s.lx, y1 = y0 + s.ly;
    r.Box(x0, y0, z - 1, x1, y1, z, SecondaryRemapRamp());
    const uint8_t* ramp = RemapRamp();
    r.FillPolygon({{x0 + 1, y0 + 1, z}, {x1 - 1, y0 + 1, z}, {x1 - 1, y1 - 1, z}, {x0 + 1, y1 - 1, z}}, ramp[10]);
    for (double a = 4; a < 32; a += 4) {
        r.Line({x0 + a, y0 + 1, z}, {x0 + a, y1 - 1, z}, ramp[8]);
        r.Line({x0 + 1, y0 + a, z}, {x1 - 1, y0 + a, z}, ramp[9]);
    }
    return r.ToSprite();
}

// A tall structure in the supports colour (a tower and its faces, the frame
// under a track climbing into it, a chair lift's pylon): an open lattice over
// its box, four corner posts, a ring of beams every bay and a cross brace on
// each face.
std::vector<SweptFace> LatticeFaces(Vec3 low, Vec3 high)
{
    static constexpr SectionPart kSteel = SectionBox(0, 0, 0, 0, PartColour::Main, kGrey);
    // A thin box (a tower's face) is one flat lattice along its middle.
    const auto span = [](double from, double to, double* a, double* b) {
        *a = to - from > 4 ? from + 1 : (from + to) / 2;
        *b = to - from > 4 ? to - 1 : *a;
    };
    double x0, x1, y0, y1;
    span(low.x, high.x, &x0, &x1);
    span(low.y, high.y, &y0, &y1);
    const double z0 = low.z, z1 = high.z;
    const Vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    const auto at = [&](int corner, double z) { return Vec3{corners[corner].x, corners[corner].y, z}; };
    std::vector<SweptFace> faces;
    for (int c = 0; c < 4; ++c)
        AddBeam(faces, at(c, z0), at(c, z1), 0.8, false, &kSteel);
    // Bays about as tall as the tower is wide, at least one.
    const double width = std::max(x1 - x0, y1 - y0);
    const int bays = std::max(1, static_cast<int>(std::lround((z1 - z0) / std::max(width, 8.0))));
    const double bay = (z1 - z0) / bays;
    for (int b = 0; b <= bays; ++b) {
        const double z = z0 + b * bay;
        for (int c = 0; c < 4; ++c) {
            AddBeam(faces, at(c, z), at((c + 1) % 4, z), 0.5, false, &kSteel);
            if (b < bays)
                AddBeam(faces, at(c, z), at((c + 1) % 4, z + bay), 0.4, false, &kSteel);
        }
    }
    return faces;
}

SpriteImage LatticeTower(const ImageShape& s)
{
    const Vec3 low = {static_cast<double>(s.bx), static_cast<double>(s.by), static_cast<double>(s.bz)};
    return SweptFacesInRemap(LatticeFaces(low, low + Vec3{static_cast<double>(s.lx), static_cast<double>(s.ly),
                                                           static_cast<double>(s.lz)}));
}

// A tall thin upright in the track colour (a pole's or a tower's mast): a
// round steel tube up the middle of its box, with a collar at its foot, at
// its top and every few units between.
SpriteImage Mast(const ImageShape& s)
{
    static constexpr SectionPart kSteel = SectionBox(0, 0, 0, 0, PartColour::Main, kGrey);
    const double x = s.bx + s.lx / 2.0, y = s.by + s.ly / 2.0, z0 = s.bz, z1 = s.bz + s.lz;
    std::vector<SweptFace> faces;
    AddBeam(faces, {x, y, z0}, {x, y, z1}, 1.1, true, &kSteel);
    constexpr double kCollarEvery = 8;
    for (double z = z0; z <= z1 - 1; z += kCollarEvery)
        AddBeam(faces, {x, y, z}, {x, y, z + 1}, 1.7, true, &kSteel);
    AddBeam(faces, {x, y, z1 - 1}, {x, y, z1}, 1.7, true, &kSteel);
    return SweptFacesInRemap(faces);
}

// Whether an image is the device beside the block piece rather than one of
// the plain posts the kernel's piece stands on either side of the track.
bool TrackSideDeviceShape(uint32_t id, const ImageShape& s)
{
    if (s.use.trackType != 114 || s.word != WordClass::Plain || s.lz < 12 || std::min(s.lx, s.ly) > 2)
        return false;
    for (const TrackSignalImages& signal : kTrackSignalImages)
        if (id == signal.post)
            return false;
    return true;
}

// The device beside the block piece (track type 114) in the third colour
// word: a tall pole or a board along the track, drawn as a pole (two posts
// and a beam over them for a board) carrying a housing whose dark window
// faces the middle of the tile, where the track runs.
SpriteImage TrackSideDevice(const ImageShape& s)
{
    Raster r;
    const uint8_t* grey = ShiftedRamp(kGrey, 1);
    const uint8_t* dark = ShiftedRamp(kGrey, -3);
    const double x0 = s.bx, y0 = s.by, z0 = s.bz;
    const double x1 = x0 + std::max<int>(s.lx, 1), y1 = y0 + std::max<int>(s.ly, 1), z1 = z0 + s.lz;
    const bool board = std::max(s.lx, s.ly) > 4;
    const bool alongY = s.ly > s.lx;
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    if (board) {
        for (double end : {0.0, 1.0}) {
            const double px = alongY ? mx : x0 + 1 + end * (x1 - x0 - 2), py = alongY ? y0 + 1 + end * (y1 - y0 - 2) : my;
            r.Box(px - 0.6, py - 0.6, z0, px + 0.6, py + 0.6, z1 - 1, grey);
        }
        if (alongY)
            r.Box(mx - 0.6, y0, z1 - 2, mx + 0.6, y1, z1 - 1, grey);
        else
            r.Box(x0, my - 0.6, z1 - 2, x1, my + 0.6, z1 - 1, grey);
    } else {
        r.Box(mx - 0.6, my - 0.6, z0, mx + 0.6, my + 0.6, z1 - 4, grey);
    }
    // The housing, and its window on the side toward the tile's middle.
    const double hz0 = board ? z1 - 6 : z1 - 5, hz1 = board ? z1 - 2 : z1;
    r.Box(mx - 2, my - 2, hz0, mx + 2, my + 2, hz1, dark);
    const double towardX = 16 - s.ox - mx, towardY = 16 - s.oy - my;
    const uint8_t window = ColourRamp(kBlack)[2];
    if (std::abs(towardX) >= std::abs(towardY)) {
        const double face = towardX >= 0 ? mx + 2.05 : mx - 2.05;
        r.FillPolygon({{face, my - 1.2, hz0 + 1}, {face, my + 1.2, hz0 + 1}, {face, my + 1.2, hz1 - 1},
                       {face, my - 1.2, hz1 - 1}},
                      window);
    } else {
        const double face = towardY >= 0 ? my + 2.05 : my - 2.05;
        r.FillPolygon({{mx - 1.2, face, hz0 + 1}, {mx + 1.2, face, hz0 + 1}, {mx + 1.2, face, hz1 - 1},
                       {mx - 1.2, face, hz1 - 1}},
                      window);
    }
    return r.ToSprite();
}

SpriteImage Prism(const ImageShape& s)
{
    if (s.station == StationPart::Fence)
        return CanopySide(s);
    if (s.station == StationPart::Roof)
        return CanopyRoof(s);
    if (s.squareTower || (s.word == WordClass::Supports && s.lz >= 12 && std::max(s.lx, s.ly) > 4))
        return LatticeTower(s);
    if (s.word == WordClass::Track && s.lz >= 16 && std::max(s.lx, s.ly) <= 4)
        return Mast(s);
    Raster r;
    const double x0 = s.bx, y0 = s.by, z0 = s.bz;
    const double x1 = x0 + std::max<int>(s.lx, 1), y1 = y0 + std::max<int>(s.ly, 1), z1 = z0 + std::max<int>(s.lz, 1);
    const uint8_t* secondary = SecondaryRemapRamp();
    // Floors and bases in no remap colour are concrete.
    const uint8_t* ramp = s.word == WordClass::Plain ? ShiftedRamp(kGrey, 1) : RemapRamp();
    // Square plates (floors) stay plain; pieces along an axis get rails.
    const bool thinTrack = s.word == WordClass::Track && s.lz <= 4 && s.lx >= 8 && s.ly >= 8 && s.lx != s.ly;
    if (s.word == WordClass::Supports && s.lx <= 2 && s.ly <= 2) {
        // A post.
        r.Box(x0 - 1, y0 - 1, z0, x0 + 1, y0 + 1, z1, ramp);
    } else if (thinTrack) {
        // Ties in the secondary colour across the piece, two rails along it.
        const bool alongY = s.ly > s.lx;
        r.Box(x0, y0, z0, x1, y1, z0 + 1, secondary);
        const double a0 = alongY ? x0 : y0;
        const double a1 = alongY ? x1 : y1;
        for (double rail : {a0 + (a1 - a0) * 0.25, a0 + (a1 - a0) * 0.75}) {
            if (alongY)
                r.Box(rail - 1, y0, z0 + 1, rail + 1, y1, z0 + 3, ramp);
            else
                r.Box(x0, rail - 1, z0 + 1, x1, rail + 1, z0 + 3, ramp);
        }
    } else {
        r.Box(x0, y0, z0, x1, y1, z1, ramp);
        // A low plate (a platform, a floor) is paved in slabs.
        if (s.lz <= 3 && s.lx >= 6 && s.ly >= 6 && s.word != WordClass::Track)
            for (double a = 4; a < std::max(s.lx, s.ly); a += 4) {
                if (a < s.lx)
                    r.Line({x0 + a, y0, z1}, {x0 + a, y1, z1}, ramp[8]);
                if (a < s.ly)
                    r.Line({x0, y0 + a, z1}, {x1, y0 + a, z1}, ramp[8]);
            }
    }
    return r.ToSprite();
}

// The shapes, collected once a run: running every painter of every ride type
// takes a while, and the tests ask for them several times.
const Shapes& CollectedShapes()
{
    static const Shapes shapes = CollectShapes();
    return shapes;
}

// ---- 4. Pieces swept along their paths ----------------------------------------------------

// A track image of a piece (IsPieceImageCall) on one of its tiles.
struct PieceImage {
    uint32_t id;
    int tile, call;   // the tile's sequence, the call's place in its recording
    ImageWord word;
    bool front;       // a thin layer over another of its tile, drawn after the cars
    Vec3 low, high;   // its box, in the piece's frame (turned to its direction, z from the piece's z)
    Vec3 anchor;
    Vec3 corner;      // its tile's corner
};

// A post a painter stands under a tile of a piece: its foot's point and its
// top, in the piece's frame.
struct PiecePost {
    Vec3 top;
};

// The track images of every tile of a piece as the use ran it, and the posts
// its tiles stand on when asked for.
std::vector<PieceImage> PieceImages(const ImageUse& use, std::vector<PiecePost>* posts = nullptr)
{
    std::vector<PieceImage> images;
    const TrackPieceTable* table = RideTypePaintTable[use.rideType];
    const TrackBlock* blocks = TrackBlocksOf(use.rideType, use.trackType);
    if (table == nullptr || blocks == nullptr)
        return images;
    const int count = std::max(1, TrackBlockCount(blocks));
    for (int s = 0; s < count; ++s) {
        const TrackBlock* b = TrackBlockFind(blocks, s);
        if (b == nullptr)
            continue;
        int32_t tx = 0, ty = 0;
        TrackRotateOffset(use.direction, b->x, b->y, &tx, &ty);
        const Vec3 tile = {static_cast<double>(tx), static_cast<double>(ty), static_cast<double>(b->z) - 64};
        PaintRecorder recorder;
        Run(*table, use.trackType, use.direction, s, use.variant, use.ticks, use.lastOfTile);
        for (size_t i = 0; i < recorder.calls.size(); ++i) {
            const PaintCall& c = recorder.calls[i];
            const bool post = c.op == PaintOp::SupportPost || c.op == PaintOp::SupportPostCheckered
                           || c.op == PaintOp::SupportPostLimitedBrace || c.op == PaintOp::SupportPostFromBase;
            if (post && posts != nullptr && c.depth == 0 && c.args[1] >= 0 && c.args[1] < kSupportSegmentCount) {
                const SupportSegmentPoint& at = kSupportSegmentPoints[static_cast<size_t>(c.args[1])];
                posts->push_back({tile + Vec3{static_cast<double>(at.x), static_cast<double>(at.y),
                                              static_cast<double>(c.args[0])}});
            }
            if (!IsPieceImageCall(recorder.calls, i, use.rideType))
                continue;
            PieceImage image;
            image.id = c.imageId & 0x7FFFF;
            image.tile = s;
            image.call = static_cast<int>(i);
            image.word = WordOf(c.imageId);
            image.front = false;
            image.low = tile + Vec3{static_cast<double>(c.boxX), static_cast<double>(c.boxY), static_cast<double>(c.boxZ)};
            image.high = image.low + Vec3{static_cast<double>(std::max<int16_t>(c.xLength, 1)),
                                          static_cast<double>(std::max<int16_t>(c.yLength, 1)),
                                          static_cast<double>(std::max<int16_t>(c.zLength, 1))};
            image.anchor = tile + Vec3{static_cast<double>(c.xOffset), static_cast<double>(c.yOffset),
                                       static_cast<double>(c.z)};
            image.corner = {tile.x, tile.y, 0};
            images.push_back(image);
        }
    }
    // A thin box well over another of its tile whose ground it shares holds
    // what stands in front of the cars.
    for (PieceImage& top : images)
        for (const PieceImage& under : images) {
            const double overlapX = std::min(top.high.x, under.high.x) - std::max(top.low.x, under.low.x);
            const double overlapY = std::min(top.high.y, under.high.y) - std::max(top.low.y, under.low.y);
            if (&top != &under && top.tile == under.tile && top.high.z - top.low.z <= 2
                && top.low.z >= under.high.z + 8 && overlapX > 4 && overlapY > 4)
                top.front = true;
        }
    return images;
}

// How far a ride type's track lies over the path its cars follow (track hung
// over the cars): the height of its level track's box over the element, by
// the painters; upside down (the running surface toward the cars under it),
// to the middle of that box and a little over.
double TrackLift(int rideType, bool flip)
{
    static std::map<std::pair<int, bool>, double> lifts;
    if (auto found = lifts.find({rideType, flip}); found != lifts.end())
        return found->second;
    double lift = 0;
    for (int t : {0, 1, 2, 3}) {
        ImageUse use{rideType, static_cast<uint8_t>(t), 0, 0, flip ? 16 : 0, 0, false, true};
        const std::vector<PieceImage> images = PieceImages(use);
        if (!images.empty()) {
            lift = flip ? (images[0].low.z + images[0].high.z) / 2 + 1.5 : images[0].low.z;
            break;
        }
    }
    return lifts[{rideType, flip}] = lift;
}

// The marks of a piece over its style's own parts: the chain of a lift, the
// fins of brakes, the tyres of a speed piece, at the height of the style's deck.
std::vector<SectionPart> PieceMarks(const TrackStyleInfo& style, int trackType, bool chain)
{
    constexpr int kBrakes = 99, kSpeedPiece = 100, kBlockBrakes = 216;
    const float deck = style.deck;
    std::vector<SectionPart> marks;
    if (chain) {
        marks.push_back(SectionBox(-1.3f, 1.3f, deck - 0.3f, deck + 0.3f, PartColour::Fixed, kGrey, -4));
        marks.push_back(Repeated(SectionBox(-0.8f, 0.8f, deck + 0.3f, deck + 1.2f, PartColour::Fixed, kBlack, 2), 1.6f,
                                 0.9f));
    }
    if (trackType == kBrakes || trackType == kBlockBrakes) {
        const uint8_t ramp = trackType == kBrakes ? kWhite : kBrightYellow;
        marks.push_back(SectionBox(0.9f, 1.7f, deck, deck + 2.6f, PartColour::Fixed, ramp, -2));
        marks.push_back(SectionBox(-1.7f, -0.9f, deck, deck + 2.6f, PartColour::Fixed, ramp, -2));
        marks.push_back(Repeated(SectionBox(-1.7f, 1.7f, deck + 2.6f, deck + 3, PartColour::Fixed, kBrightRed), 8, 2));
    }
    if (trackType == kSpeedPiece)
        marks.push_back(Repeated(SectionTube(0, deck + 1, 1.2f, PartColour::Fixed, kBlack, 2), 3, 1.4f));
    return marks;
}

// The height over its cars' path at which a piece's track lies at each end:
// the piece's own variant's, but where it joins the ride type's other variant
// (its end banks turn the track over onto it) that variant's, seen from this
// piece's frames (turned over, so its height below).
struct TrackHeights {
    double start, end;
};

TrackHeights PieceHeights(int rideType, int trackType, double lift, bool flip)
{
    const TrackPieceShape* shape = TrackPieceShapeOf(rideType, trackType);
    if (shape == nullptr)
        return {lift, lift};
    // Track hung over its cars with no variant of its own the other way up:
    // where a piece ends turned over (the top of a half loop) the painters box
    // its track and stand its post at the path's own height, not a lift below it.
    if ((RideTypeInfoOf(rideType).flags & kRideTypeInfoInverted) == 0)
        return {lift > 0 && shape->startBank == kTrackBankInverted ? 0 : lift,
                lift > 0 && shape->endBank == kTrackBankInverted ? 0 : lift};
    const double other = -TrackLift(rideType, !flip);
    return {shape->startBank == kTrackBankInverted ? other : lift, shape->endBank == kTrackBankInverted ? other : lift};
}

// A piece that carries the track from one variant to the other moves it
// smoothly between the two heights over the path, level with each at its end.
void MoveBetweenHeights(std::vector<PathFrame>& path, double lift, TrackHeights heights)
{
    if (path.empty() || (heights.start == lift && heights.end == lift))
        return;
    const double total = std::max(path.back().along, 1e-6);
    for (PathFrame& f : path) {
        const double t = f.along / total;
        const double s = t * t * (3 - 2 * t);
        f.at = f.at + f.up * (heights.start + (heights.end - heights.start) * s - lift);
    }
}

// The faces of one track type swept with a style, in direction 0: swept once
// for all the images of all its directions.
const std::vector<SweptFace>& SweptPiece(TrackStyle style, int rideType, int trackType, double lift, bool flip,
                                         bool chain)
{
    using Key = std::tuple<TrackStyle, int, int, int, int, bool, bool>;
    static std::map<Key, std::vector<SweptFace>> cache;
    static std::map<Key, std::vector<SectionPart>> marks;
    const TrackHeights heights = PieceHeights(rideType, trackType, lift, flip);
    const Key key{style, trackType, static_cast<int>(std::lround(lift * 16)),
                  static_cast<int>(std::lround(heights.start * 16)), static_cast<int>(std::lround(heights.end * 16)),
                  flip, chain};
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    const TrackStyleInfo& info = TrackStyleOf(style);
    std::vector<PathFrame> path = TrackPiecePath(rideType, trackType);
    MoveBetweenHeights(path, lift, heights);
    std::vector<SweptFace> faces = SweepParts(path, info.parts, lift, flip);
    const std::vector<SectionPart>& own = marks[key] = PieceMarks(info, trackType, chain);
    const std::vector<SweptFace> marked = SweepParts(path, own, lift, flip);
    faces.insert(faces.end(), marked.begin(), marked.end());
    // The double-width pieces: the cars' row swept again beside it, a row to
    // the left (211) or the right (212), so that all six tiles show track.
    if (trackType == 211 || trackType == 212) {
        const Vec3 beside = {0, trackType == 211 ? -32.0 : 32.0, 0};
        const size_t row = faces.size();
        for (size_t i = 0; i < row; ++i) {
            SweptFace copy = faces[i];
            for (Vec3& c : copy.corner)
                c = c + beside;
            copy.centre = copy.centre + beside;
            faces.push_back(copy);
        }
    }
    return cache[key] = std::move(faces);
}

SweptFace Turned(const SweptFace& face, int direction)
{
    const auto turn = [direction](Vec3 v, bool point) {
        if (point)
            v = v - Vec3{16, 16, 0};
        for (int d = 0; d < direction; ++d)
            v = {v.y, -v.x, v.z};
        return point ? v + Vec3{16, 16, 0} : v;
    };
    SweptFace out = face;
    for (Vec3& c : out.corner)
        c = turn(c, true);
    out.centre = turn(face.centre, true);
    out.normal = turn(face.normal, false);
    out.side = turn(face.side, false);
    return out;
}

double BoxDistance(const Vec3& p, const Vec3& low, const Vec3& high)
{
    const auto gap = [](double v, double lo, double hi) { return v < lo ? lo - v : v > hi ? v - hi : 0.0; };
    const Vec3 d = {gap(p.x, low.x, high.x), gap(p.y, low.y, high.y), gap(p.z, low.z, high.z)};
    return Length(d);
}

// Whether an image's colour word paints a part's colour from its own remap
// (a plain one paints only the fixed colours).
bool Paints(const PieceImage& image, PartColour colour)
{
    switch (colour) {
    case PartColour::Main: return image.word == ImageWord::Track;
    case PartColour::Supports: return image.word == ImageWord::Structure;
    case PartColour::Additional: return image.word != ImageWord::Plain;
    case PartColour::Fixed: return true;
    }
    return false;
}

// A piece as one use of it drew it: its track images and the faces each shows.
struct PieceArt {
    std::vector<PieceImage> images;
    std::vector<SweptFace> faces;              // turned to the use's direction
    std::vector<std::vector<int>> shown;       // by image: the faces it shows
};

// Whether a point lies over an image's tile or a little behind it (toward
// -x or -y): what an image shows in front of its tile the land of the tiles
// in front, painted after it, would cover; and the view painter paints a
// tile only where its images may reach, a little beyond its own diamond.
bool OverTile(const PieceImage& image, const Vec3& p)
{
    constexpr double kBehind = 8, kEdge = 0.5;
    return p.x >= image.corner.x - kBehind && p.x <= image.corner.x + 32 + kEdge && p.y >= image.corner.y - kBehind
        && p.y <= image.corner.y + 32 + kEdge;
}

// The faces of a piece, its water and the like (the wide faces only seen
// from above) cut into parts about two units across where they reach over
// more than one tile, so that each part over a tile of the piece goes to
// that tile: a face given whole to the tile behind showed the land of the
// tile in front, painted after it, through the water at the joint. A part
// over no tile of the piece goes where the whole face goes; water sunk below
// the piece's base (a channel dug into the ground) stays whole, as the
// ground around it is drawn over it anyway.
std::vector<SweptFace> CutAtTileEdges(std::vector<SweptFace> faces, const std::vector<PieceImage>& images)
{
    const auto overPiece = [&](const Vec3& p) {
        for (const PieceImage& image : images)
            if (!image.front && p.x >= image.corner.x && p.x <= image.corner.x + 32 && p.y >= image.corner.y
                && p.y <= image.corner.y + 32)
                return true;
        return false;
    };
    const auto tileOf = [](const Vec3& p) {
        return std::pair{static_cast<int>(std::floor(p.x / 32)), static_cast<int>(std::floor(p.y / 32))};
    };
    std::vector<SweptFace> cut;
    cut.reserve(faces.size());
    for (const SweptFace& face : faces) {
        bool oneTile = true;
        for (const Vec3& c : face.corner)
            oneTile = oneTile && tileOf(c) == tileOf(face.corner[0]);
        if (oneTile || (face.part->flags & kPartTopOnly) == 0 || face.centre.z < 0) {
            cut.push_back(face);
            continue;
        }
        const auto length = [](const Vec3& a, const Vec3& b) { return std::sqrt(Dot(b - a, b - a)); };
        const int nu = std::clamp(static_cast<int>(std::ceil(std::max(length(face.corner[0], face.corner[1]),
                                                                      length(face.corner[3], face.corner[2])) / 2)),
                                  1, 24);
        const int nv = std::clamp(static_cast<int>(std::ceil(std::max(length(face.corner[0], face.corner[3]),
                                                                      length(face.corner[1], face.corner[2])) / 2)),
                                  1, 24);
        // Corner 0 to 1 is u, corner 0 to 3 is v: the quadrangle's bilinear map.
        const auto at = [&](double u, double v) {
            return face.corner[0] * ((1 - u) * (1 - v)) + face.corner[1] * (u * (1 - v)) + face.corner[2] * (u * v)
                 + face.corner[3] * ((1 - u) * v);
        };
        for (int i = 0; i < nu; ++i)
            for (int j = 0; j < nv; ++j) {
                SweptFace part = face;
                const double u0 = static_cast<double>(i) / nu, u1 = static_cast<double>(i + 1) / nu;
                const double v0 = static_cast<double>(j) / nv, v1 = static_cast<double>(j + 1) / nv;
                part.corner[0] = at(u0, v0);
                part.corner[1] = at(u1, v0);
                part.corner[2] = at(u1, v1);
                part.corner[3] = at(u0, v1);
                const Vec3 centre = (part.corner[0] + part.corner[1] + part.corner[2] + part.corner[3]) * 0.25;
                if (overPiece(centre))
                    part.centre = centre;
                cut.push_back(part);
            }
    }
    return cut;
}
// How far a style's track reaches to either side of its path.
double HalfWidth(const TrackStyleInfo& style)
{
    double half = 0;
    for (const SectionPart& part : style.parts)
        for (int c = 0; c < part.corners; ++c)
            half = std::max(half, static_cast<double>(std::fabs(part.outline[static_cast<size_t>(2 * c)])));
    return half;
}

// A post that stands beside its track, where a tile's path runs off the
// tile's middle (the middle tiles of an S-bend) and the track is too narrow
// to cover the post, carries an arm across to under the track: otherwise the
// post stood on its own beside the beam it should hold. The arm is the
// track's, in its main colour, just under the lowest part of the track.
// Stations are left alone: their posts hold the platform.
void AddPostArms(const std::vector<PiecePost>& posts, const std::vector<PathFrame>& path, double lift,
                 const TrackStyleInfo& style, std::vector<SweptFace>& faces)
{
    static constexpr SectionPart kArm = SectionBox(0, 0, 0, 0, PartColour::Main, kGrey, -1);
    constexpr double kArmHalf = 0.9;
    double bottom = 0;
    for (const SectionPart& part : style.parts)
        for (int c = 0; c < part.corners; ++c)
            bottom = std::min(bottom, static_cast<double>(part.outline[static_cast<size_t>(2 * c + 1)]));
    const double reach = HalfWidth(style);
    for (const PiecePost& post : posts) {
        const PathFrame* nearest = nullptr;
        double best = 0;
        for (const PathFrame& f : path) {
            const double dx = f.at.x - post.top.x, dy = f.at.y - post.top.y;
            const double d = dx * dx + dy * dy;
            if (nearest == nullptr || d < best) {
                nearest = &f;
                best = d;
            }
        }
        if (nearest == nullptr || std::sqrt(best) <= reach + kArmHalf)
            continue;
        const Vec3 under = nearest->at + nearest->up * (lift + bottom - kArmHalf);
        const Vec3 foot = {post.top.x, post.top.y, std::min(post.top.z, under.z)};
        AddBeam(faces, foot, {under.x, under.y, foot.z}, kArmHalf, false, &kArm);
        if (under.z > foot.z + kArmHalf)
            AddBeam(faces, {under.x, under.y, foot.z}, under, kArmHalf, false, &kArm);
    }
}

// Every face goes to the image whose box is nearest among those of the
// tiles it lies over or just behind (one whose word paints its colour before
// one that does not), or of any tile where it lies over none that draws; a
// part in front of the cars goes to its tile's front layer where there is one.
PieceArt ArtOf(const ImageUse& use)
{
    PieceArt art;
    const TrackStyle style = RideTypeStyleOf(use.rideType);
    std::vector<PiecePost> posts;
    art.images = PieceImages(use, &posts);
    if (art.images.empty())
        return art;
    const bool flip = (use.variant & 16) != 0;
    const double lift = TrackLift(use.rideType, flip);
    for (const SweptFace& face :
         SweptPiece(style, use.rideType, use.trackType, lift, flip, (use.variant & 1) != 0))
        art.faces.push_back(Turned(face, use.direction));
    if (!flip && !StationPiece(use.trackType))
        AddPostArms(posts, TurnedPath(TrackPiecePath(use.rideType, use.trackType), use.direction), lift,
                    TrackStyleOf(style), art.faces);
    art.faces = CutAtTileEdges(std::move(art.faces), art.images);
    art.shown.resize(art.images.size());
    const Vec3 towardViewer = Unit(Vec3{1, 1, 0});
    for (size_t f = 0; f < art.faces.size(); ++f) {
        const SweptFace& face = art.faces[f];
        bool over = false;
        for (const PieceImage& image : art.images)
            over = over || (!image.front && OverTile(image, face.centre));
        int best = -1;
        double bestScore = 0;
        for (size_t i = 0; i < art.images.size(); ++i) {
            const PieceImage& image = art.images[i];
            if (image.front || (over && !OverTile(image, face.centre)))
                continue;
            const double score =
                BoxDistance(face.centre, image.low, image.high) + (Paints(image, face.part->colour) ? 0 : 6);
            if (best < 0 || score < bestScore - 1e-9) {
                best = static_cast<int>(i);
                bestScore = score;
            }
        }
        if (best < 0)
            continue;
        if ((face.part->flags & kPartNear) != 0 && Dot(face.side, towardViewer) > 0.3)
            for (size_t i = 0; i < art.images.size(); ++i)
                if (art.images[i].front && art.images[i].tile == art.images[best].tile
                    && art.images[i].word == art.images[best].word) {
                    best = static_cast<int>(i);
                    break;
                }
        art.shown[static_cast<size_t>(best)].push_back(static_cast<int>(f));
    }
    return art;
}

// The 12 shades a face is drawn in within an image: the remap range its
// word gives the part's colour, else the part's own ramp.
const uint8_t* FaceRamp(const PieceImage& image, const SectionPart& part)
{
    if (Paints(image, part.colour) && part.colour != PartColour::Fixed)
        return part.colour == PartColour::Additional ? SecondaryRemapRamp() : RemapRamp();
    return ColourRamp(part.ramp);
}

// A structure layer of a piece standing tall and wide over its tile.
bool TallStructure(const PieceImage& image)
{
    const Vec3 size = image.high - image.low;
    return image.word == ImageWord::Structure && size.z >= 48 && std::min(size.x, size.y) >= 12;
}

// The picture of a track image, from the use it was first seen in; false
// when that use is not one of a piece with a path.
bool DrawPieceImage(uint32_t id, const ImageShape& shape, SpriteImage* out)
{
    const ImageUse& use = shape.use;
    if (!use.plain || use.rideType < 0 || RideTypeStyleOf(use.rideType) == TrackStyle::None)
        return false;
    using Key = std::tuple<int, int, int, int, uint32_t, bool>;
    static std::map<Key, PieceArt> cache;
    const Key key{use.rideType, use.trackType, use.direction, use.variant, use.ticks, use.lastOfTile};
    auto found = cache.find(key);
    if (found == cache.end()) {
        const PainterState state;
        PrepareRide(use.rideType);
        if (TrackPiecePath(use.rideType, use.trackType).empty())
            found = cache.emplace(key, PieceArt{}).first;
        else
            found = cache.emplace(key, ArtOf(use)).first;
    }
    const PieceArt& art = found->second;
    for (size_t i = 0; i < art.images.size(); ++i) {
        const PieceImage& image = art.images[i];
        if (image.id != id || image.tile != use.sequence || image.call != use.call)
            continue;
        std::vector<const SweptFace*> faces;
        for (int f : art.shown[i])
            faces.push_back(&art.faces[static_cast<size_t>(f)]);
        // A tall structure layer under the track (a tower, the frame under
        // track climbing into it) is a lattice in its own colour round the
        // track it holds.
        const std::vector<SweptFace> lattice = TallStructure(image) ? LatticeFaces(image.low, image.high)
                                                                    : std::vector<SweptFace>{};
        for (const SweptFace& f : lattice)
            faces.push_back(&f);
        // Each tile draws the water its neighbours show just beyond its box
        // too: the channel's walls and floor drawn below the water by one
        // tile showed as seams over the water of the next, painted before it.
        // (Not in a layer in front of the cars, nor from a layer of its own tile.)
        constexpr double kJoint = 2;
        for (size_t other = 0; other < art.images.size() && !image.front; ++other)
            if (art.images[other].tile != image.tile && !art.images[other].front)
                for (int f : art.shown[other]) {
                    const SweptFace& face = art.faces[static_cast<size_t>(f)];
                    if ((face.part->flags & kPartTopOnly) != 0
                        && BoxDistance(face.centre, image.low, image.high) <= kJoint)
                        faces.push_back(&face);
                }
        Raster raster;
        DrawSweptFaces(raster, faces, image.anchor, [&image, &lattice](const SweptFace& face) {
            const bool steel = !lattice.empty() && &face >= &lattice.front() && &face <= &lattice.back();
            return steel ? RemapRamp() : FaceRamp(image, *face.part);
        });
        *out = raster.ToSprite();
        return true;
    }
    return false;
}

} // namespace

double TrackRailHeight(int rideType, bool inverted)
{
    const PainterState state;
    PrepareRide(rideType);
    return TrackLift(rideType, inverted);
}

std::vector<PaintedImage> RideStartPiecePaint(int rideType)
{
    std::vector<PaintedImage> out;
    if (rideType < 0 || rideType >= kRideTypePaintTableSize || RideTypePaintTable[rideType] == nullptr)
        return out;
    const TrackPieceTable& table = *RideTypePaintTable[rideType];
    const int piece = kRideTypeBuildInfo[rideType].startPiece;
    if (piece >= table.count)
        return out;
    const TrackBlock* blocks = TrackBlocksOf(rideType, piece);
    std::vector<TrackBlock> tiles;
    for (int i = 0; i < TrackBlockCount(blocks); ++i)
        tiles.push_back(blocks[i]);
    if (tiles.empty())
        tiles.push_back(TrackBlock{});
    // The tiles from the back of the view to its front, as the views paint them.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const TrackBlock& a, const TrackBlock& b) { return a.x + a.y < b.x + b.y; });
    const PainterState state;
    PrepareRide(rideType);
    constexpr int kElementZ = 64;   // Run's element height
    for (const TrackBlock& tile : tiles) {
        PaintRecorder recorder;
        Run(table, piece, 0, tile.sequence, 0, 0);
        std::vector<int> placed(recorder.calls.size(), -1);
        for (size_t i = 0; i < recorder.calls.size(); ++i) {
            const PaintCall& c = recorder.calls[i];
            PaintedImage image{c.imageId & 0x7FFFF, c.imageId, static_cast<double>(tile.x + c.xOffset),
                               static_cast<double>(tile.y + c.yOffset),
                               static_cast<double>(c.z - kElementZ + tile.z), 0, 0};
            if (c.op == PaintOp::AttachImage || c.op == PaintOp::AttachImageAfter) {
                if (c.parent < 0 || placed[static_cast<size_t>(c.parent)] < 0)
                    continue;
                const PaintedImage& parent = out[static_cast<size_t>(placed[static_cast<size_t>(c.parent)])];
                image.x = parent.x;
                image.y = parent.y;
                image.z = parent.z;
                image.screenX = c.xOffset;
                image.screenY = c.yOffset;
            } else if (c.op != PaintOp::AddImage && c.op != PaintOp::AddImageWithBox &&
                       c.op != PaintOp::AddImageAsChild) {
                continue;
            }
            placed[i] = static_cast<int>(out.size());
            out.push_back(image);
        }
    }
    return out;
}

std::vector<uint32_t> TrackPainterImageIds()
{
    std::vector<uint32_t> ids;
    for (const auto& entry : CollectedShapes())
        ids.push_back(entry.first);
    return ids;
}

void DrawTrackPieces(ImageList& images)
{
    for (const auto& [id, shape] : CollectedShapes()) {
        if (images.Drawn(id))
            continue;
        SpriteImage swept;
        // The maze's walls are drawn in the look of their style.
        if (const int maze = MazeWallStyleOf(id); maze >= 0)
            images.Put(id, MazeWallPiece(maze, {1.0 * shape.bx, 1.0 * shape.by, 1.0 * shape.bz},
                                         {1.0 * shape.bx + std::max<int>(shape.lx, 1),
                                          1.0 * shape.by + std::max<int>(shape.ly, 1),
                                          1.0 * shape.bz + std::max<int>(shape.lz, 1)}));
        else if (DrawPieceImage(id, shape, &swept))
            images.Put(id, std::move(swept));
        else if (TrackSideDeviceShape(id, shape))
            images.Put(id, TrackSideDevice(shape));
        else
            images.Put(id, Prism(shape));
    }
}
