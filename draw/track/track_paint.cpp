// The track painter entry and the piece tables of every ride type.
#include "draw/track/track_paint.h"

#include <array>
#include <mutex>
#include <thread>

#include "core/base/config.h"
#include "core/base/draw_seam.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/maze.h"
#include "core/rides/track_tables.h"
#include "core/rides/track.h"
#include "core/world/map.h"
#include "draw/draw_target.h"
#include "draw/element_paint.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/tile_paint.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/track_paint_common.h"

// Turns a track element into paint by looking up a table by ride type, an entry by track type and
// a function by direction. TrackPaintElement sets the interaction kind, then the colour words,
// then the current element, and runs the entry last, because painters read that shared state
// instead of receiving it. The two query functions answer from the same tables, and for ride types
// with an inverted variant they also run the painters off screen and cache what was drawn.
// TrackPaintTemporaryPiece puts a made-up element into the map's tile pointers block by block,
// paints those tiles and then restores the pointers.
constinit thread_local const MapElement* g_pTrackCurrentElement = nullptr;
const TrackPieceTable* g_pTrackPaintTableOverride = nullptr;

namespace {

// ---- The piece tables ---------------------------------------------------------------------

// The generic painter draws the plain plate (kTrackPlateImage) over a whole
// tile (the level track's images are ride type 90's own).
constexpr int kGenericClearance = 32;

// Unused track types point at this group instead of null, so an entry from the generic tables can
// be run without a check. EntryHasPainters recognises such entries by comparing against
// TrackPaintEmpty.
constexpr TrackPaintGroup kGroupEmpty = {{TrackPaintEmpty, TrackPaintEmpty, TrackPaintEmpty, TrackPaintEmpty}};
constexpr TrackPaintGroup kGroupGeneric = {{TrackPaintGeneric, TrackPaintGeneric, TrackPaintGeneric,
                                            TrackPaintGeneric}};

// Until the painters of each ride type are written every ride type shares
// one table: the generic painter for every track type its set holds.
constexpr std::array<TrackPaintEntry, kTrackTypeCount> MakeGenericEntries(int count)
{
    std::array<TrackPaintEntry, kTrackTypeCount> entries{};
    // Entries from count upwards get the empty group, so the array keeps its full kTrackTypeCount
    // length whatever the count is.
    for (int t = 0; t < kTrackTypeCount; ++t)
        entries[t] = {t < count ? &kGroupGeneric : &kGroupEmpty, 0, 0, nullptr};
    return entries;
}
constexpr auto kGenericEntriesMain = MakeGenericEntries(kTrackTypeCount);
constexpr auto kGenericEntriesFlat = MakeGenericEntries(kTrackTypeCountFlat);
constexpr TrackImageRange kGenericImages[] = {kTrackPlateImages};
constexpr TrackPieceTable kGenericTableMain = {kGenericEntriesMain.data(), kTrackTypeCount, kGenericImages, 1};
constexpr TrackPieceTable kGenericTableFlat = {kGenericEntriesFlat.data(), kTrackTypeCountFlat, kGenericImages, 1};

constexpr const TrackPieceTable* M = &kGenericTableMain;
constexpr const TrackPieceTable* F = &kGenericTableFlat;
constexpr const TrackPieceTable* S = &kStallPaintTable; // shops, stalls and facilities

} // namespace

// The index is the ride type, so position is what matters: adding or removing an element shifts
// the painters of all ride types after it. Ride types 11, 63 and 66 use the generic table M, and
// 37 uses the shorter F.
const TrackPieceTable* const RideTypePaintTable[kRideTypePaintTableSize] = {
    &kRide0PaintTable, &kRide1PaintTable, &kRide2PaintTable, &kRide3PaintTable, &kRide4PaintTable, &kRide5PaintTable,
    &kRide6PaintTable, &kRide7PaintTable, &kRide8PaintTable, &kRide9PaintTable, // 0-9
    &kRide10PaintTable, M, &kRide12PaintTable, &kRide13PaintTable, &kRide14PaintTable, &kRide15PaintTable,
    &kRide16PaintTable, &kRide17PaintTable, &kRide18PaintTable, &kRide19PaintTable, // 10-19
    &kRide20PaintTable, &kRide21PaintTable, &kRide22PaintTable, &kRide23PaintTable, &kRide24PaintTable,
    &kRide25PaintTable, &kRide26PaintTable, &kRide27PaintTable, S, S, // 20-29
    S, S, S, &kRide33PaintTable, S, S, S, F, &kRide38PaintTable, &kRide39PaintTable, // 30-39
    &kRide40PaintTable, &kRide41PaintTable, &kRide42PaintTable, &kRide43PaintTable, &kRide44PaintTable, S,
    &kRide46PaintTable, &kRide47PaintTable, S, &kRide49PaintTable, // 40-49
    &kRide50PaintTable, &kRide51PaintTable, &kRide52PaintTable, &kRide53PaintTable, &kRide54PaintTable,
    &kRide55PaintTable, &kRide55PaintTable, &kRide57PaintTable, &kRide57PaintTable,
    &kRide59PaintTable, // 50-59: 55 and 56 share one table, 57 and 58 another
    &kRide60PaintTable, &kRide61PaintTable, &kRide62PaintTable, M, &kRide62PaintTable, &kRide65PaintTable, M,
    &kRide67PaintTable, &kRide68PaintTable, &kRide69PaintTable, // 60-69: 62 and 64 share one table
    &kRide70PaintTable, &kRide71PaintTable, &kRide72PaintTable, &kRide73PaintTable, &kRide74PaintTable, &kRide75PaintTable,
    &kRide76PaintTable, &kRide77PaintTable, &kRide78PaintTable, // 70-78
    &kRide79PaintTable,                 // 79
    S, &kRide81PaintTable, S, S, S, nullptr, &kRide86PaintTable, &kRide87PaintTable, &kRide88PaintTable, nullptr, // 80-89: 85 and 89 draw nothing
    &kRide90PaintTable,                 // 90
};

void TrackPaintEntryRun(const TrackPaintEntry& entry, const MapElement* element, int direction, int height,
                        int sequence)
{
    // The order is indexed with the element's own sequence before any painter sees it, so the
    // bounds check has to come first. With an order of {0, 2, 1}, sequence 1 is painted as the
    // group's sequence 2, and sequence 3 paints nothing.
    if (entry.order != nullptr) {
        if (sequence < 0 || sequence >= entry.sequences)
            return;
        sequence = entry.order[sequence];
    }
    // Masking with 3 wraps the sum around the four directions: direction 3 with turn 2 gives 5 & 3
    // = 1. The painter receives the turned direction, not the element's own.
    const int d = (direction + entry.turn) & 3;
    entry.group->painters[d](element, d, height, sequence);
}

// ---- The generic painter ------------------------------------------------------------------

void TrackPaintGeneric(const MapElement* element, int, int height, int sequence)
{
    // Only the tiles the piece has: a damaged park may hold any track type and sequence.
    if (element != nullptr) {
        // The number of blocks depends on both ride type and track type. Without an element there
        // is nothing to check against, and the plate is drawn for any sequence.
        const int count = TrackBlockCount(TrackBlocksOf(TrackElementRideType(element), element->track.trackType));
        if (sequence < 0 || sequence >= count)
            return;
    }
    const uint32_t image = g_aTrackColours[TrackColour::Track] | kTrackPlateImage;
    PaintAddImageWithBox(image, static_cast<uint16_t>(height), 0, 0, 32, 32, 2, 0, 0, 0);
    for (int segment = 0; segment < kSupportSegmentCount; ++segment)
        g_aSupportSlots[segment].height = kSupportHeightNone;
    // The general slot is only ever raised here, so a higher clearance already left on this tile
    // stays. At height 48 the top is 80, which replaces a stored 64 but not a stored 96. The slope
    // changes only together with the height.
    SupportHeightSlot& general = g_aSupportSlots[kSupportSlotGeneral];
    const int top = height + kGenericClearance;
    // The slot holds 16 bits, so a top whose low 16 bits are all ones is handled apart from
    // ordinary heights and stored as kSupportHeightNone.
    if ((top & 0xFFFF) == 0xFFFF) {
        general.height = kSupportHeightNone;
    } else if (general.height < top) {
        general.height = static_cast<uint16_t>(top);
        general.slope = kSupportSlopeFlat;
    }
}

// ---- The entry --------------------------------------------------------------------------

namespace {

// Fills the four words that painters combine with their image numbers. The cases go by priority: a
// preview takes the ghost colour even if it also has the fixed colour, and the ride's own scheme
// is used last. Both early returns skip the ride record.
void SetColourWords(const MapElement* element)
{
    uint32_t* words = g_aTrackColours;
    if (element->IsPreview()) {
        const uint32_t ghost = kGhostColours[g_PaintSession.ghostColourIndex & 1];
        words[0] = words[1] = words[2] = words[3] = ghost;
        // This replaces the kind the caller has just set, so the caller must assign its plain ride
        // kind before calling here, or the ghost bit would be lost.
        g_PaintSession.interaction.kind = kInteractionRide | kInteractionGhost;
        return;
    }
    if (element->TrackHasFixedColour()) {
        words[0] = words[1] = words[2] = words[3] = kTrackHighlightColour;
        return;
    }
    const RideRecord& ride = g_ParkState.park.rides[element->track.rideIndex];
    const int s = element->track.ColourScheme();
    // The main colour starts at bit 19 and the additional colour at bit 24. Main 2 and additional
    // 3 give 0x00100000 | 0x03000000 | 0xA0000000 = 0xA3100000. The supports word carries a single
    // colour at bit 19, so colour 7 gives 0x20380000.
    words[TrackColour::Track] = static_cast<uint32_t>(ride.trackColourMain[s]) << 19
        | static_cast<uint32_t>(ride.trackColourAdditional[s]) << 24 | 0xA0000000u;
    words[TrackColour::Supports] = static_cast<uint32_t>(ride.trackColourSupports[s]) << 19 | 0x20000000u;
    words[TrackColour::Third] = kTrackColourThirdPlain;
    words[TrackColour::Fourth] = 0x20C00000u;
}

void PaintHeightMarker(const MapElement* element, int height)
{
    const int rideType = TrackElementRideType(element);
    // The marker is painted with no interaction kind, so it does not count as part of the ride.
    // TrackPaintElement sets the ride kind after this call for the track itself.
    g_PaintSession.interaction.kind = kInteractionNone;
    g_PaintSession.boxX = 1000;
    g_PaintSession.boxY = 1000;
    g_PaintSession.boxZ = 2047;
    // Adding 8 before the shift rounds to the nearest 16 units, halves upwards: heights 40 and 48
    // both give 3, and 56 gives 4. The configured unit and the label base then move the result
    // along the run of marker images.
    const uint32_t image = kTrackHeightMarkerImage + g_ConfigRecord.heightLabelUnit
        + static_cast<uint32_t>((height + 8) >> 4) - g_uHeightLabelBase;
    const int16_t z = static_cast<int16_t>(height + RideTypeTrackInfoOf(rideType).markerOffset + 3);
    PaintAddImageWithBox(image, static_cast<uint16_t>(z), 16, 16, 1, 1, 1, kPaintKeepBox, kPaintKeepBox,
                         kPaintKeepBox);
}

// The ride type's piece table (the test's in its place when it sets one); null draws nothing.
const TrackPieceTable* TableOf(int rideType)
{
    // The ride type comes from a ride record or a caller and indexes a fixed array, so values
    // outside it are treated like ride types without a table.
    if (rideType < 0 || rideType >= kRideTypePaintTableSize)
        return nullptr;
    const TrackPieceTable* table = RideTypePaintTable[rideType];
    return table != nullptr && g_pTrackPaintTableOverride != nullptr ? g_pTrackPaintTableOverride : table;
}

// One non-empty direction out of four is enough. A null group counts as empty, so callers can ask
// about an entry before running it.
bool EntryHasPainters(const TrackPaintEntry& entry)
{
    if (entry.group == nullptr)
        return false;
    for (TrackPiecePainter painter : entry.group->painters)
        if (painter != TrackPaintEmpty)
            return true;
    return false;
}

// What the entry draws in one form, in every direction, on every tile of the
// piece: its images, and whether every tile that draws sets its own track's
// boxes at the hung rail or above it (the track hangs over the cars).
struct FormDrawn {
    std::vector<uint32_t> images;
    // Starts true and is cleared by the first box found below the hung rail. FormImages finally
    // also requires at least one image, so a piece that draws nothing is not reported as hung.
    bool hung = true;
};

// Run on the calling thread's own paint session.
FormDrawn FormImages(int rideType, int trackType, const TrackPaintEntry& entry, bool inverted)
{
    // Paints each block in each of the four directions and collects the image numbers in that
    // order. The caller compares whole lists, so the same images added in another order count as a
    // different drawing.
    FormDrawn drawn;
    const TrackBlock* blocks = TrackBlocksOf(rideType, trackType);
    for (int direction = 0; direction < 4; ++direction) {
        for (const TrackBlock* b = blocks; b != nullptr && b->sequence != 0xFF; ++b) {
            // The second element only carries the last-of-tile flag, which ends a walk that starts
            // at the track element. Base height 6 puts the piece at height 48, and colour bit 2
            // (value 4) selects the inverted form.
            MapElement tile[2] = {};
            tile[0].SetType(MapElementType::Track);
            tile[0].baseHeight = tile[0].clearanceHeight = 6;
            tile[0].track.trackType = static_cast<uint8_t>(trackType);
            tile[0].track.sequence = b->sequence;
            tile[0].track.colour = inverted ? 4 : 0;
            tile[1].flags = kMapElementFlagLastOfTile;
            // The session is emptied before each tile, so the arena holds just this block's paint
            // when it is read. The general slot is flagged as surface by hand because no surface
            // element is painted on this tile.
            PaintSessionReset();
            PaintSessionBeginTile(64, 64);
            g_aSupportSlots[kSupportSlotGeneral].flags = kSupportFlagSurface;
            g_pTrackCurrentElement = &tile[0];
            PaintRecorder recorder;
            TrackPaintEntryRun(entry, &tile[0], direction, tile[0].BaseZ(), b->sequence);
            for (int i = 0; i < PaintArenaUsed(); ++i)
                drawn.images.push_back(PaintArenaImageId(i));
            // The painter's own boxes; the supports' images come from
            // routines, a level deeper.
            for (const PaintCall& call : recorder.calls)
                if (call.depth == 0 && (call.op == PaintOp::AddImage || call.op == PaintOp::AddImageWithBox)
                    && call.boxZ - tile[0].BaseZ() < kTrackHungRailHeight)
                    drawn.hung = false;
            PaintSessionReset();
        }
    }
    drawn.hung = drawn.hung && !drawn.images.empty();
    return drawn;
}

// The forms of each piece of a ride type with an inverted variant: bit 0 the
// upright form draws, bit 1 the inverted one, bit 2 the inverted one draws
// otherwise than the upright (its own track, hung over the cars), bit 3 both
// draw alike and hang their track (a piece that comes hung only). Tried once
// per ride type.
struct TrackForms {
    // Guards forms: std::call_once makes concurrent callers wait until the trial is finished,
    // after which forms is only read and needs no lock.
    std::once_flag once;
    std::array<uint8_t, kTrackTypeCount> forms{};
};
std::array<TrackForms, kRideTypePaintTableSize> s_aTrackForms;

// Paints both forms of each track type that has painters and leaves the rest at 0. Typical results
// are 1 for upright only, 3 for the same drawing in both, 6 for inverted only, 7 for two different
// drawings and 11 for the same hung drawing in both.
void TryForms(int rideType, const TrackPieceTable& table, std::array<uint8_t, kTrackTypeCount>& forms)
{
    // A recorder installed by the caller hears nothing of the trial (the
    // caller waits meanwhile).
    PaintRecorder* const recorder = g_pPaintRecorder;
    g_pPaintRecorder = nullptr;
    for (int t = 0; t < table.count && t < kTrackTypeCount; ++t)
        if (EntryHasPainters(table.entries[t])) {
            const FormDrawn upright = FormImages(rideType, t, table.entries[t], false);
            const FormDrawn inverted = FormImages(rideType, t, table.entries[t], true);
            // Two empty lists are also alike, but hung is then false, so the result stays 0 and
            // not 8.
            const bool alike = inverted.images == upright.images;
            forms[t] = static_cast<uint8_t>((upright.images.empty() ? 0 : 1) | (inverted.images.empty() ? 0 : 2)
                                            | (!inverted.images.empty() && !alike ? 4 : 0)
                                            | (alike && upright.hung ? 8 : 0));
        }
    g_pPaintRecorder = recorder;
}

} // namespace

bool TrackPaintTableDraws(int rideType, int trackType, bool inverted)
{
    const TrackPieceTable* table = TableOf(rideType);
    if (table == nullptr || trackType < 0 || trackType >= table->count
        || !EntryHasPainters(table->entries[trackType]))
        return false;
    // Here forms holds the ride type's flag bits; the outcome of the trial is read into drawn
    // further down.
    const uint16_t forms = RideTypeInfoOf(rideType).flags;
    // With no inverted variant the table alone decides. The override is turned away here too,
    // since a trial of a test's table would stay cached for the ride type after the override is
    // gone.
    if ((forms & (kRideTypeInfoInverted | kRideTypeInfoStartsInverted)) == 0 || g_pTrackPaintTableOverride != nullptr)
        return true;
    TrackForms& tried = s_aTrackForms[static_cast<size_t>(rideType)];
    // The thread is joined inside call_once, so the results are complete before any caller reads
    // them. The references passed to it stay valid for the same reason.
    // TrackPaintInvertedDrawnUpright shares the flag, so whichever function is called first pays
    // for the trial.
    std::call_once(tried.once, [&] { std::thread(TryForms, rideType, std::cref(*table), std::ref(tried.forms)).join(); });
    const uint8_t drawn = tried.forms[static_cast<size_t>(trackType)];
    // A piece drawn in neither form here (its painters read what a real ride
    // holds) is left to the table.
    return drawn == 0 || (drawn & (inverted ? 2 : 1)) != 0;
}

// True for the value 3 alone: both forms draw, the images are the same and the track is not hung.
// Bit 2 marks a separate inverted drawing and bit 3 a piece that comes hung, so either one rules
// it out.
bool TrackPaintInvertedDrawnUpright(int rideType, int trackType)
{
    const TrackPieceTable* table = TableOf(rideType);
    if (table == nullptr || trackType < 0 || trackType >= table->count
        || !EntryHasPainters(table->entries[trackType]) || g_pTrackPaintTableOverride != nullptr
        || (RideTypeInfoOf(rideType).flags & (kRideTypeInfoInverted | kRideTypeInfoStartsInverted)) == 0)
        return false;
    TrackForms& tried = s_aTrackForms[static_cast<size_t>(rideType)];
    std::call_once(tried.once, [&] { std::thread(TryForms, rideType, std::cref(*table), std::ref(tried.forms)).join(); });
    const uint8_t drawn = tried.forms[static_cast<size_t>(trackType)];
    return (drawn & 3) == 3 && (drawn & (4 | 8)) == 0;
}

void TrackPaintElement(const MapElement* element, int direction, int height)
{
    if ((g_bPaintMode & kPaintModeSuppressed) != 0)
        return;
    // Ride index 255 names no record (only a damaged park holds such track).
    if (element->track.rideIndex >= kRideCapacity)
        return;
    // While a design is being captured, track of other rides is skipped before it can add paint or
    // change the session.
    if ((g_bPaintMode & kPaintModeDesignCapture) != 0 && element->track.rideIndex != g_uTrackDesignCaptureRide)
        return;
    const int trackType = element->track.trackType;
    const int sequence = element->track.Sequence();
    // Having no draw target counts as the closest zoom. The marker also needs this tile's bit in
    // the track type's mask, so a long piece can carry it on chosen sequences only.
    const bool closest = g_pDrawTarget == nullptr || g_pDrawTarget->zoomShift == 0;
    if ((g_PaintSession.viewFlags & kViewFlagTrackHeights) != 0 && closest && (g_bScreenMode & 1) == 0
        && (kTrackHeightMarkerBits[trackType] & (1u << sequence)) != 0)
        PaintHeightMarker(element, height);
    // Must come after the height marker, which clears the kind, and before SetColourWords, which
    // may replace it with the ghost kind.
    g_PaintSession.interaction.kind = kInteractionRide;
    SetColourWords(element);

    const TrackPieceTable* table = TableOf(g_ParkState.park.rides[element->track.rideIndex].type);
    if (table == nullptr || trackType >= table->count)
        return;
    // Set before the painters run, since they and the support routines may read it. It is not
    // cleared afterwards and keeps pointing at this element until the next one is painted.
    g_pTrackCurrentElement = element;
    TrackPaintEntryRun(table->entries[trackType], element, direction & 3, height, sequence);
}

// ---- The temporary piece ---------------------------------------------------------------------

void TrackPaintTemporaryPiece(int32_t x, int32_t y, int32_t z, int ride, int direction, int trackType,
                              uint32_t flags)
{
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity))
        return;
    // With the view flags at zero TrackPaintElement adds no height markers to the preview. They
    // are put back only after the final drawing, so sorting and drawing also run without them.
    const uint16_t viewFlags = g_PaintSession.viewFlags;
    g_PaintSession.viewFlags = 0;
    PaintArenaSetLimit(0);
    PaintSessionReset();
    // The four map sizes are replaced for the duration of the loop and restored by index, so the
    // order of this array must match the assignments after the loop.
    const uint16_t sizes[4] = {g_uMapSizeUnits, g_uMapSizeOuterUnits, g_uMapSize, g_uMapSizeMaxUnits};
    g_uMapSizeUnits = 8160;
    g_uMapSizeOuterUnits = 8446;
    g_uMapSize = 256;
    g_uMapSizeMaxUnits = 8191;

    const int rideType = g_ParkState.park.rides[ride].type;
    const TrackBlock* blocks = TrackBlocksOf(rideType, trackType);
    // The neighbours see a flat surface high up: no track next to the piece.
    MapElement neighbour{};
    // One element stands in for all four neighbours at once. Its base of 128 corresponds to height
    // 1024.
    neighbour.typeAndDirection = 0x80;
    neighbour.flags = 0x8F;
    neighbour.baseHeight = 128;
    neighbour.clearanceHeight = 128;
    MapElement temporary{};
    const uint8_t savedPreview = g_bPaintTilePreview;
    g_bPaintTilePreview = 1;
    // Sequence 0xFF ends the block list. A track type without blocks skips the loop, but the saved
    // state is still restored below.
    for (const TrackBlock* b = blocks; b != nullptr && b->sequence != 0xFF; ++b) {
        int32_t rx = 0;
        int32_t ry = 0;
        TrackRotateOffset(direction, b->x, b->y, &rx, &ry);
        const int32_t bx = x + rx;
        const int32_t by = y + ry;
        // A block that falls off the grid is left out on its own; the rest of the piece is still
        // painted.
        if (!MapIsOnGrid(bx, by))
            continue;
        // Map elements store heights in steps of 8: z 112 with a block offset of 16 gives base 16.
        const int base = (z + b->z) / 8;
        // Bits 0-1 hold the direction, 0x08 is element type 2 (track) and 0x80 the chain lift.
        // Direction 1 with a chain gives 0x89.
        temporary.typeAndDirection =
            static_cast<uint8_t>((direction & 3) | 0x08 | ((flags & kTrackPieceChainLift) != 0 ? 0x80 : 0));
        // The element is alone on its tile, so it must carry the last-of-tile flag for a walk over
        // the tile to stop. The low four bits are the block's occupied quarters, turned with the
        // piece.
        temporary.flags = static_cast<uint8_t>(kMapElementFlagLastOfTile | (TrackRotateQuarters(direction, b->quarters) & 0x0F));
        temporary.baseHeight = static_cast<uint8_t>(base);
        // Both clearances are added before the division by 8, and 4 more steps go on top. With
        // base 16, vehicle clearance 24 and block clearance 8 the result is 16 + 4 + 4 = 24.
        temporary.clearanceHeight = static_cast<uint8_t>(
            base + (RideTypeTrackInfoOf(rideType).vehicleClearance + b->clearance) / 8 + 4);
        temporary.track.trackType = static_cast<uint8_t>(trackType);
        temporary.track.sequence = b->sequence;
        // The shift binds tighter than the mask, so this takes the two scheme bits. Scheme 2 with
        // the inverted flag gives 4 | 2 = 6.
        temporary.track.colour = static_cast<uint8_t>(((flags & kTrackPieceInverted) != 0 ? 4 : 0)
                                                      | (flags >> kTrackPieceSchemeShift & 3));
        // A maze tile keeps its 16 wall bits in these two bytes, so the values just written are
        // replaced: walls 0x1234 become sequence 0x34 and colour 0x12.
        if (trackType == kMazeTrackType) {
            temporary.track.sequence = static_cast<uint8_t>(flags & kTrackPieceMazeWalls);
            temporary.track.colour = static_cast<uint8_t>((flags & kTrackPieceMazeWalls) >> 8);
        }
        temporary.track.rideIndex = static_cast<uint8_t>(ride);

        const int index = MapTileIndex(bx, by);
        const int tx = bx / kMapTileUnits;
        const int ty = by / kMapTileUnits;
        // Slot 0 keeps the tile's own pointer and slot i + 1 that of neighbour i. A neighbour
        // beyond the map's edge keeps index -1, which the restoring loop skips.
        MapElement* saved[5] = {g_apMapTiles[index]};
        int neighbours[4] = {-1, -1, -1, -1};
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            const int nx = tx + steps[i][0];
            const int ny = ty + steps[i][1];
            if (nx < 0 || ny < 0 || nx >= kMapTilesPerSide || ny >= kMapTilesPerSide)
                continue;
            neighbours[i] = ny * kMapTilesPerSide + nx;
            saved[i + 1] = g_apMapTiles[neighbours[i]];
            g_apMapTiles[neighbours[i]] = &neighbour;
        }
        // The map points at local elements only around this call. The pointers go back before the
        // next block, which reuses the same temporary element and so never sees the previous block
        // as its neighbour.
        g_apMapTiles[index] = &temporary;
        PaintTileAt(bx, by);
        g_apMapTiles[index] = saved[0];
        for (int i = 0; i < 4; ++i)
            if (neighbours[i] >= 0)
                g_apMapTiles[neighbours[i]] = saved[i + 1];
    }
    g_bPaintTilePreview = savedPreview;
    g_uMapSizeUnits = sizes[0];
    g_uMapSizeOuterUnits = sizes[1];
    g_uMapSize = sizes[2];
    g_uMapSizeMaxUnits = sizes[3];
    // Sorting waits until all blocks have been painted, so that the tiles of the piece are ordered
    // against each other and not one at a time.
    PaintSortAll();
    PaintDrawAll();
    g_PaintSession.viewFlags = viewFlags;
}
