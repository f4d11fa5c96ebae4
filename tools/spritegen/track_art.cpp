// Track and ride images drawn from the painters themselves: every painter of
// every ride type runs, for each direction and sequence, on a recording
// session; the first box recorded for a sprite id becomes a shaded prism in
// the ramp of its colour word, so that a piece looks like what it is.
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "core/park_state.h"
#include "core/rides/track_tables.h"
#include "core/world/map.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/supports.h"
#include "draw/track/track_paint.h"
#include "draw/track_paint_common.h"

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

struct ImageShape {
    WordClass word;
    int16_t ox, oy;          // image offset (the anchor) in the painter's frame
    int32_t bx, by, bz;      // box start from the anchor
    int16_t lx, ly, lz;
    bool operator==(const ImageShape&) const = default;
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
            2};
}

// The first box a painter records for an id becomes its shape. (onTile:
// every image lies on the painted tile, however far its anchor.)
void Record(const PaintRecorder& recorder, Shapes& shapes, bool onTile = false)
{
    for (const PaintCall& c : recorder.calls) {
        const bool attached = c.op == PaintOp::AttachImage || c.op == PaintOp::AttachImageAfter;
        if (c.op != PaintOp::AddImage && c.op != PaintOp::AddImageWithBox && c.op != PaintOp::AddImageAsChild
            && !attached)
            continue;
        const uint32_t n = c.imageId & 0x7FFFF;
        if (n < kFirstTrackImage || n >= kSpriteFileImageCount || ((c.imageId >> 19) & 0x1F) == kObjectColour
            || ((c.imageId >> 24) & 0x1F) == kObjectColour || shapes.count(n) != 0)
            continue;
        if (attached) {
            if (c.parent >= 0 && static_cast<size_t>(c.parent) < recorder.calls.size())
                shapes[n] = AttachedShape(recorder.calls[static_cast<size_t>(c.parent)], c.imageId);
            continue;
        }
        ImageShape s{ClassOf(c.imageId), c.xOffset, c.yOffset, c.boxX - c.xOffset, c.boxY - c.yOffset,
                     c.boxZ - c.z, c.xLength, c.yLength, c.zLength};
        // A structure drawn at an anchor tiles away from its box stands
        // centred on the anchor's tile.
        if (!onTile && (std::abs(c.xOffset) >= 16 || std::abs(c.yOffset) >= 16)) {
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
void RecordOccupantSteps(const TrackPieceTable& table, int t, int d, int s, const std::vector<uint32_t>& alone,
                         Shapes& shapes)
{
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
        Record(recorder, shapes);
    }
    ride.occupantFlag = 0;
    ride.occupantStep = 0;
}

// A one-tile piece whose element keeps data in its sequence bits and byte 6
// (ride type 20's wall mask) draws by that data, and by the ride's first
// supports colour (its wall style): every bit of the data, in each of the
// first four colours, before its other variants, each image where it lies on
// the tile. Such a piece draws otherwise for sequence 1 than for 0.
void RecordElementData(const TrackPieceTable& table, int t, Shapes& shapes)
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
                Record(recorder, shapes, true);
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
Shapes RideTypeShapes(int rideType, const TrackPieceTable& table)
{
    constexpr int kVariants = 16;
    constexpr int kInvertedVariant = 16;
    constexpr int kPlacedVariant = 32;
    constexpr uint32_t kTicks = 256;   // frames of up to 16 images, 16 ticks each
    Shapes shapes;
    for (int t = 0; t < table.count; ++t) {
        const int sequences = std::max(1, TrackBlockCount(TrackBlocksOf(rideType, t)));
        if (sequences == 1)
            RecordElementData(table, t, shapes);
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < sequences; ++s) {
                for (int variant = 0; variant < kVariants; ++variant) {
                    PaintRecorder recorder;
                    Run(table, t, d, s, variant, 0);
                    Record(recorder, shapes);
                }
                // The placing flag of byte 6, alone and on a lift chain.
                for (int variant : {kPlacedVariant, kPlacedVariant | 1}) {
                    PaintRecorder recorder;
                    Run(table, t, d, s, variant, 0);
                    Record(recorder, shapes);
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
                        Record(recorder, shapes);
                    }
                RecordOccupantSteps(table, t, d, s, first, shapes);
                {
                    // What a piece draws as the top of its tile (the cap of a pole).
                    PaintRecorder recorder;
                    Run(table, t, d, s, 0, 0, true);
                    Record(recorder, shapes);
                }
                PaintRecorder last;
                Run(table, t, d, s, 0, 0xFFFFFFFFu);
                if (Ids(last) == first)
                    continue;
                for (uint32_t ticks = 1; ticks < kTicks; ++ticks) {
                    PaintRecorder recorder;
                    Run(table, t, d, s, 0, ticks);
                    Record(recorder, shapes);
                }
            }
    }
    return shapes;
}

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

// Runs every painter of every ride type (a table that several ride types
// share, once) and collects the shapes. An image that the painters of several
// ride types draw (the shared station images) takes the shape most ride types
// of the earliest set that draws it give it, the lowest ride type's among
// equals, so that a set that comes to use it later never changes its picture.
Shapes CollectShapes()
{
    struct Votes {
        ImageShape shape;
        int count;
        int set;
    };
    std::map<uint32_t, std::vector<Votes>> votes;
    RideRecord& ride = g_ParkState.park.rides[kRide];
    const RideRecord saved = ride;
    const uint32_t savedTicks = g_uGameTicks;
    DrawTarget* savedTarget = g_pDrawTarget;
    g_pDrawTarget = nullptr;
    g_uViewRotation = 0;
    std::vector<const TrackPieceTable*> done;
    for (int rideType = 0; rideType < kRideTypePaintTableSize; ++rideType) {
        const TrackPieceTable* table = RideTypePaintTable[rideType];
        // A table several ride types share (the plain painter's) draws the same for each.
        if (table == nullptr || std::find(done.begin(), done.end(), table) != done.end())
            continue;
        done.push_back(table);
        ride = RideRecord{};
        ride.type = static_cast<uint8_t>(rideType);
        ride.objectIndex = 255;
        ride.trackColourMain[0] = ride.trackColourAdditional[0] = ride.trackColourSupports[0] = kObjectColour;
        ride.vehicleColours[0] = {kObjectColour, kObjectColour};
        ride.stationStyle = 1;
        const int set = TrackSetOf(rideType, *table);
        for (const auto& [id, shape] : RideTypeShapes(rideType, *table)) {
            std::vector<Votes>& ballot = votes[id];
            // The shape is captured by a name of its own: clang captures no structured binding.
            auto found = std::find_if(ballot.begin(), ballot.end(),
                                      [&, &shape = shape](const Votes& v) { return v.shape == shape && v.set == set; });
            if (found == ballot.end())
                ballot.push_back({shape, 1, set});
            else
                ++found->count;
        }
    }
    PaintSessionReset();
    ride = saved;
    g_uGameTicks = savedTicks;
    g_pDrawTarget = savedTarget;
    g_pTrackCurrentElement = nullptr;
    g_pPaintSurfaceElement = nullptr;
    g_uPaintTileFlags = 0;
    Shapes shapes;
    for (const auto& [id, ballot] : votes) {
        const Votes* best = &ballot.front();
        for (const Votes& v : ballot)
            if (v.set < best->set || (v.set == best->set && v.count > best->count))
                best = &v;
        shapes[id] = best->shape;
    }
    return shapes;
}

SpriteImage Prism(const ImageShape& s)
{
    Raster r;
    const double x0 = s.bx, y0 = s.by, z0 = s.bz;
    const double x1 = x0 + std::max<int>(s.lx, 1), y1 = y0 + std::max<int>(s.ly, 1), z1 = z0 + std::max<int>(s.lz, 1);
    static uint8_t plain[kRemapShades];
    for (int k = 0; k < kRemapShades; ++k)
        plain[k] = PaletteRampIndex(10, k);   // a fixed grey for floors and bases
    static uint8_t secondary[kRemapShades];
    for (int k = 0; k < kRemapShades; ++k)
        secondary[k] = static_cast<uint8_t>(kPaletteSecondaryRemapFirst + k);
    const uint8_t* ramp = s.word == WordClass::Plain ? plain : RemapRamp();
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

} // namespace

std::vector<uint32_t> TrackPainterImageIds()
{
    std::vector<uint32_t> ids;
    for (const auto& entry : CollectedShapes())
        ids.push_back(entry.first);
    return ids;
}

void DrawTrackPieces(ImageList& images)
{
    for (const auto& [id, shape] : CollectedShapes())
        if (!images.Drawn(id))
            images.Put(id, Prism(shape));
}
