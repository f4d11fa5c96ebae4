// Track construction: the construction state of the one ride being built,
// the ghost of the next piece, building and removing pieces, stepping along
// the track, the first piece, raise and lower, and the preview step.
//
// Index: state and reports; the ghost; the tick; selecting and stepping;
// building; removing; beginning; the first piece; actions; ending.
#include "core/rides/track_construction.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/base/config.h"
#include "core/base/draw_seam.h"
#include "core/base/facade_calls.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_checks.h"
#include "core/rides/track_commands.h"
#include "core/rides/track_tables.h"
#include "core/text/text_format.h"
#include "core/view/projection.h"
#include "core/view/view_state.h"
#include "core/world/clearance.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/picking.h"

// No ride is under construction at start: ride 255 stands for none and a negative viewport for no
// preview view. Both prices begin at the failure value, which is how the rest of the code marks a
// price that does not exist; a 0 would read as a piece that costs nothing.
TrackConstructionState g_TrackConstruction = [] {
    TrackConstructionState s{};
    s.ride = 255;
    s.previewViewport = -1;
    s.ghostPrice = g_iMoneyFail;
    s.placedPrice = g_iMoneyFail;
    s.spotDirection = 255;
    return s;
}();

namespace {

// The caller's record, held by pointer and not owned here, so it must outlive its use. It is null
// until a beginning call hands one over, which is why the code tests it before each write. Most
// beginning calls keep the present record when given null; opening the preview stores whatever it
// is given.
ConstructionStatus* s_status = nullptr;

constexpr uint16_t kTitleCannotBuild = kTextTrackBuildTitle;
constexpr uint16_t kTitleCannotRemove = 926;
constexpr uint16_t kTitleCannotPlaceFirst = 988;
constexpr int kSoundPiecePlaced = 6;
constexpr int kSoundPieceRemoved = 63;

// View word bits.
constexpr uint16_t kViewUnderground = 0x0001;
constexpr uint16_t kViewSlopes = 0x0300;
// The underground bit, both slope bits and bit 0x0080 together: 0x0001 + 0x0300 + 0x0080 = 0x0381.
// Ending construction clears them all in one go.
constexpr uint16_t kViewConstructionBits = 0x0381;

TrackConstructionState& C() { return g_TrackConstruction; }

// A ride that does not exist gives kRideTypeNull, so a caller that indexes a table by type has to
// check the range first, as the start-piece lookups below do.
int RideTypeOf(int ride)
{
    const RideRecord* record = RideGet(ride);
    return record != nullptr ? record->type : kRideTypeNull;
}

bool IsMaze() { return RideTypeOf(C().ride) == 20; }

bool IsFlatRide() { return (RideTypeFlagsOf(RideTypeOf(C().ride)) & kRideTypeFlatRide) != 0; }

// Looks at every slot of the station table and does not stop at the first free one, so a used slot
// after a free one still counts.
bool RideHasStation(int ride)
{
    const RideRecord* record = RideGet(ride);
    if (record == nullptr)
        return false;
    for (uint16_t start : record->stationStarts)
        if (start != kRideTileNull)
            return true;
    return false;
}

// Clears before it sets, so a bit named in both arguments ends up set.
void SetViewBits(uint16_t set, uint16_t clear)
{
    uint16_t word = g_ConfigRecord.viewFlags;
    word = static_cast<uint16_t>((word & ~clear) | set);
    g_ConfigRecord.viewFlags = word;
}

// A curve choice from kCurveSpecial upward is that base plus a track type. The two ranges are
// therefore track types 87 to 94 and 102 to 109. Building one of these turns the slope view on
// even when no slope is chosen.
bool IsHelixSpecial(uint16_t curve)
{
    return (curve >= kCurveSpecial + 87 && curve <= kCurveSpecial + 94)
        || (curve >= kCurveSpecial + 102 && curve <= kCurveSpecial + 109);
}

// The invalidation runs first, while the flags still describe what is on show; the flags are
// dropped after it.
void HideSelection()
{
    MapSelectionInvalidate();
    MapSelectionFlags = static_cast<uint16_t>(MapSelectionFlags & ~(kMapSelectionRectangle | kMapSelectionTilesShown
                                                                    | kMapSelectionArrow));
}

// A control number outside the array is ignored, so nothing is written past the array's ends.
void SetControl(uint8_t* controls, int control, bool on)
{
    if (control >= 0 && control < kConstructionControlCount)
        controls[control] = on ? 1 : 0;
}

// Directions of 4 and above have no entry in the step tables and give no step, so a position moved
// by them stays on its tile.
int32_t StepX(int direction) { return direction < 4 ? kMapDirectionStepX[direction] : 0; }
int32_t StepY(int direction) { return direction < 4 ? kMapDirectionStepY[direction] : 0; }

} // namespace

ConstructionStatus* TrackConstructionStatusRecord() { return s_status; }

// Gives 255 while construction is inactive, even if the state still holds a ride number.
int TrackConstructionGetRide() { return C().active ? C().ride : 255; }

// Packs the ride number above the subject kind: ride 5 gives 0x0500 combined with kSubjectRide.
// The result is null, and out is left untouched, when construction is inactive, the ride is gone
// or its track has no origin yet. On success the caller gets its own pointer back.
uint32_t* TrackConstructionGetRideRef(uint32_t* out)
{
    const TrackConstructionState& c = C();
    const RideRecord* ride = c.active ? RideGet(c.ride) : nullptr;
    if (ride == nullptr || ride->trackOrigin == kRideTileNull)
        return nullptr;
    *out = static_cast<uint32_t>(c.ride) << 8 | kSubjectRide;
    return out;
}

// Copies the text the last refused command left in g_szCommandError, so it has to run before
// another command can replace that text. A text too long for the record is cut. The message code
// tells the reader whether there is a text at all.
void TrackConstructionReportFailure()
{
    if (s_status == nullptr)
        return;
    s_status->statusCode = kConstructionStatusFailed;
    std::snprintf(s_status->message, sizeof s_status->message, "%s", g_szCommandError);
    s_status->messageCode = s_status->message[0] != '\0' ? kConstructionMessageText : kConstructionMessageEmpty;
}

// A ghost stands ready: its price is the record's piece price; the last cost
// stays what the last built step cost.
void TrackConstructionReportReady()
{
    if (s_status != nullptr)
        s_status->statusCode = kConstructionStatusReady;
}

// The position comes from g_CommandPosition as it stands at this moment and not from the
// construction cursor, which may already have moved on to the next joint when the cost is
// reported.
void TrackConstructionReportCost(int32_t code, int64_t cost)
{
    if (s_status == nullptr)
        return;
    s_status->statusCode = code;
    s_status->lastCost = cost;
    s_status->costX = g_CommandPosition.x;
    s_status->costY = g_CommandPosition.y;
    s_status->costZ = g_CommandPosition.z;
}

// ---- The ghost ------------------------------------------------------------------------------

RideRecordKeeper::RideRecordKeeper(int ride) : m_pRide(RideGet(ride))
{
    if (m_pRide != nullptr)
        m_kept = *m_pRide;
}

// Writes back the whole record as it was when the keeper was made. Whatever the commands changed
// in the ride during the keeper's life is undone, so trying out a ghost leaves no trace in the
// record. A real build must not run inside the life of a keeper, or its changes to the ride would
// be lost too.
RideRecordKeeper::~RideRecordKeeper()
{
    if (m_pRide != nullptr)
        *m_pRide = m_kept;
}

// Takes away the entrance ghost and the piece ghost, each only if its flag says that it stands, so
// a repeated call does nothing. The flag of the piece is cleared before the element is looked for:
// if the element is already gone, the ghost is simply forgotten and the next tick can place a new
// one.
void TrackConstructionRemoveGhost()
{
    TrackConstructionState& c = C();
    const RideRecordKeeper keep(c.ride);
    if (c.blinkFlags & kBlinkEntranceGhost) {
        GameCommandExecute(13, c.entranceGhostX, c.entranceGhostY, 0x29, c.ride, c.entranceGhostStation, -1, -1);
        c.blinkFlags &= ~kBlinkEntranceGhost;
    }
    if (!(c.blinkFlags & kBlinkPieceGhost))
        return;
    c.blinkFlags &= ~kBlinkPieceGhost;
    if (IsMaze()) {
        // Mode 2 clears the hedge of each quarter in turn, direction 0-3; the
        // last clearing takes the element away.
        static constexpr int kQuarter[4][2] = {{0, 0}, {0, 16}, {16, 16}, {16, 0}};
        for (int i = 0; i < 4; ++i)
            GameCommandExecute(38, c.ghostX + kQuarter[i][0], c.ghostY + kQuarter[i][1], 0x29, c.ghostZ, c.ride, i, 2);
        return;
    }
    // The ghost was remembered by the joint where it starts. The search is handed the tile one
    // step before that joint and moves x and y to the tile of the element it finds, which the
    // remove command then needs.
    int32_t x = c.ghostX - StepX(c.ghostDirection);
    int32_t y = c.ghostY - StepY(c.ghostDirection);
    TrackSetCurrentRide(c.ride);
    MapElement* element = TrackFindPieceStartingAt(&x, &y, c.ghostZ, c.ghostDirection);
    if (element == nullptr)
        return;
    // The last argument carries the sequence in its low half and the ride above it. Ride 3 gives
    // 0x30000, which means block 0 of a piece of ride 3. Type, height and direction are read from
    // the element itself and not from the state, which may have been changed since the ghost was
    // placed.
    GameCommandExecute(4, x, y, 0x69, element->BaseZ(), element->GetDirection(), element->track.trackType,
                       c.ride << 16);
}

// Places the computed piece as a ghost; returns its price or the failure value.
static int64_t PlaceGhost()
{
    // The previous ghost goes first, so two piece ghosts do not stand at once and the old one
    // cannot block the new. If the command then refuses, the ghost flag stays clear, and the tick
    // takes that as the sign to try again.
    TrackConstructionState& c = C();
    TrackConstructionRemoveGhost();
    const int16_t z = static_cast<int16_t>(c.pieceZWord & 0xFFFF);
    // Made after the old ghost's removal, which has a keeper of its own. This one covers the
    // placing of the new ghost, on every way out of the function.
    const RideRecordKeeper keep(c.ride);
    if (IsMaze()) {
        const int32_t cost = GameCommandExecute(38, c.pieceX, c.pieceY, 0x61, z, c.ride, 4, 0);
        if (cost != g_iMoneyFail) {
            c.ghostX = c.pieceX;
            c.ghostY = c.pieceY;
            c.ghostZ = z;
            c.blinkFlags |= kBlinkPieceGhost;
            const MapElement* surface = MapGetSurfaceElement(c.pieceX, c.pieceY);
            // Heights of elements count in steps of 8 units: a maze ghost at z 112 is at ground
            // level where the surface's base height is 14.
            c.notGroundLevel = surface != nullptr && z / 8 != surface->baseHeight;
        }
        return cost;
    }
    // The track type sits in bits 8 to 15 of the piece word. The same word also goes to the
    // command whole, as its second extra, where bits 16 and 17 are read. With 0x00010400 the type
    // is 4 and the chain lift bit is set. The height word works alike: its low 16 bits are z, its
    // upper half the settings.
    const int trackType = c.pieceWord >> 8 & 0xFF;
    int32_t e1 = static_cast<int32_t>(c.pieceZWord);
    int32_t e2 = static_cast<int32_t>(c.pieceWord);
    const int32_t cost = GameCommandExecute(3, c.pieceX, c.pieceY, 0x61, z, c.pieceDirection & 3, c.ride, trackType,
                                            &e1, &e2);
    if (cost == g_iMoneyFail)
        return cost;
    // What is remembered is the piece's start joint and not its origin: the height and direction
    // are corrected by the piece's own start offsets. Removal searches by that joint, so the two
    // must be kept in step; a ghost recorded differently would not be found again and would stay
    // on the map.
    const TrackPieceEnds* ends = TrackPieceEndsOf(RideTypeOf(c.ride), trackType);
    c.ghostX = c.pieceX;
    c.ghostY = c.pieceY;
    c.ghostZ = z + (ends != nullptr ? ends->startZ : 0);
    c.ghostDirection = static_cast<uint8_t>(TrackDirectionOffsetTurn(c.pieceDirection & 3,
                                                                     ends != nullptr ? ends->startDirection : 0));
    c.blinkFlags |= kBlinkPieceGhost;
    // The underground view follows the ghost both ways: it is switched on for a piece below the
    // land and off again for one that is not. The slope view is only ever switched on here.
    const bool below = g_bTrackPlacedUnderground;
    SetViewBits(below ? kViewUnderground : 0, below ? 0 : kViewUnderground);
    if (c.params.chosenSlope != 0)
        SetViewBits(kViewSlopes, 0);
    return cost;
}

// Undoes what the tick shows for the present state, so it has to be called before the state or the
// position changes. The ghost is removed only in the default case, which covers building on, the
// first piece and entrances. In the selected and maze states a ghost is left alone, and a caller
// that wants it gone must remove it itself.
void TrackConstructionStopBlink()
{
    TrackConstructionState& c = C();
    switch (c.state) {
    case kConstructionIdle:
        return;
    case kConstructionSelected: {
        int32_t ox = 0, oy = 0, oz = 0;
        MapElement* element = nullptr;
        // The result is ignored on purpose of the flow: if the piece is no longer there, there is
        // no highlight left to clear.
        TrackPieceLocate(c.x, c.y, c.z, c.selectedTrackType, c.direction & 3, kLocateClearHighlight, 0, &ox, &oy,
                         &oz, &element);
        return;
    }
    case kConstructionMazeBuild:
    case kConstructionMazeMove:
    case kConstructionMazeClear:
        MapSelectionFlags = static_cast<uint16_t>(MapSelectionFlags & ~kMapSelectionArrow);
        return;
    default:
        MapSelectionFlags = static_cast<uint16_t>(MapSelectionFlags & ~kMapSelectionArrow);
        MapInvalidateTile(c.x, c.y);
        TrackConstructionRemoveGhost();
        return;
    }
}

// ---- The tick ---------------------------------------------------------------------------------

static bool BlinkDue()
{
    // Due on every sixth call. After a reset to 5 the calls count 4, 3, 2, 1, 0 and then -1, which
    // is due. A countdown set to 0 makes the very next call due, so a newly selected piece lights
    // up at once.
    TrackConstructionState& c = C();
    if (--c.blinkCountdown >= 0)
        return false;
    c.blinkCountdown = 5;
    return true;
}

// One step of the blinking, run from the preview's drawing. Besides the blinking it places the
// missing ghost in the building states. Other code therefore changes the piece by removing the
// ghost, altering the parameters and letting a tick run, without placing anything itself.
void TrackConstructionTick()
{
    TrackConstructionState& c = C();
    switch (c.state) {
    case kConstructionSelected: {
        if (!BlinkDue())
            return;
        const bool on = !(c.blinkFlags & kBlinkPhase);
        c.blinkFlags ^= kBlinkPhase;
        int32_t ox = 0, oy = 0, oz = 0;
        MapElement* element = nullptr;
        if (!TrackPieceLocate(c.x, c.y, c.z, c.selectedTrackType, c.direction & 3,
                              on ? kLocateSetHighlight : kLocateClearHighlight, 0, &ox, &oy, &oz, &element)) {
            // The selected piece has vanished from the map, so there is nothing to blink or to
            // step from; construction goes idle.
            TrackConstructionRemoveGhost();
            c.state = kConstructionIdle;
        }
        return;
    }
    case kConstructionEntrance:
        MapSelectionFlags = static_cast<uint16_t>(MapSelectionFlags & ~(kMapSelectionRectangle | kMapSelectionTilesShown));
        // An x of -1 ends the list of selected tiles, so this empties it.
        MapSelectionTiles[0].x = -1;
        return;
    case kConstructionForwards:
    case kConstructionBackwards:
    case kConstructionFirstPiece:
        // Runs only while no ghost stands. A refused ghost leaves the flag clear and is tried
        // again on each tick, so the piece appears as soon as whatever blocks it is gone. The
        // price is stored before the status is refreshed, so that the refresh can show it.
        if (!(c.blinkFlags & kBlinkPieceGhost)) {
            if (TrackConstructionChoosePiece()) {
                c.ghostPrice = PlaceGhost();
                TrackConstructionRefreshStatus();
                HudBridgeRefreshRideConstruction(g_pHudBridgeHandle);
            } else {
                TrackConstructionRemoveGhost();
            }
        }
        if (BlinkDue()) {
            const bool show = !(c.blinkFlags & kBlinkPhase);
            c.blinkFlags ^= kBlinkPhase;
            ConstructionArrow.x = static_cast<int16_t>(c.x);
            ConstructionArrow.y = static_cast<int16_t>(c.y);
            ConstructionArrow.z = static_cast<int16_t>(c.z);
            // The arrow numbers 4 to 7 belong to the maze cursor below, so directions from 4 up
            // move on to 8 and beyond. When building backwards the arrow is turned half round by
            // flipping bit 1. Direction 5 becomes 9, and 11 when building backwards.
            uint8_t direction = c.direction >= 4 ? static_cast<uint8_t>(c.direction + 4) : c.direction;
            if (c.state == kConstructionBackwards)
                direction ^= 2;
            ConstructionArrow.direction = direction;
            MapSelectionFlags = static_cast<uint16_t>(show ? MapSelectionFlags | kMapSelectionArrow
                                                           : MapSelectionFlags & ~kMapSelectionArrow);
            MapInvalidateTile(c.x, c.y);
        }
        return;
    case kConstructionMazeBuild:
    case kConstructionMazeMove:
    case kConstructionMazeClear: {
        if (!BlinkDue())
            return;
        const bool show = !(c.blinkFlags & kBlinkPhase);
        c.blinkFlags ^= kBlinkPhase;
        // The maze cursor moves in half tiles, and bit 4 of a coordinate tells which half it is
        // in: x 80 leaves 16 and lies in the second half of its tile. The four combinations give
        // arrows 4 to 7, in the same order as the quarters used when a maze ghost is cleared,
        // while the arrow's own position is the tile's corner.
        const bool halfX = (c.x & 31) == 16;
        const bool halfY = (c.y & 31) == 16;
        ConstructionArrow.x = static_cast<int16_t>(c.x & ~31);
        ConstructionArrow.y = static_cast<int16_t>(c.y & ~31);
        ConstructionArrow.z = static_cast<int16_t>(c.z + 15);
        ConstructionArrow.direction = halfX && halfY ? 6 : halfY ? 5 : halfX ? 7 : 4;
        MapSelectionFlags = static_cast<uint16_t>(show ? MapSelectionFlags | kMapSelectionArrow
                                                       : MapSelectionFlags & ~kMapSelectionArrow);
        MapInvalidateTile(c.x, c.y);
        return;
    }
    default:
        return;
    }
}

// The piece in the preview view: centred between its origin and its last
// block, drawn far from the park at (4096, 4096, 1024). The painters turn
// it by the park view's rotation, as the ghost on the map: it is centred
// in that rotation too (centred at rotation 0, a park seen turned had its
// piece drawn out of the picture).
static void DrawPiecePreview(const ViewportView& view)
{
    TrackConstructionState& c = C();
    const int rideType = RideTypeOf(c.ride);
    const int trackType = c.pieceWord >> 8 & 0xFF;
    const TrackBlock* blocks = TrackBlocksOf(rideType, trackType);
    const TrackPieceShape* shape = TrackPieceShapeOf(rideType, trackType);
    if (blocks == nullptr)
        return;
    // Walks to the piece's last block, whose offset from the origin gives the piece's extent. This
    // needs the block list to hold a block that is marked as last.
    const TrackBlock* last = blocks;
    while (!TrackBlockIsLast(last))
        ++last;
    const int direction = c.pieceDirection & 3;
    int32_t rx = 0, ry = 0;
    // A last block with this flag leaves the offset at zero, so the view is centred on the origin
    // tile instead of half way to the last block.
    if (!(last->flags & kTrackBlockPreviewOrigin))
        TrackRotateOffset(direction, last->x, last->y, &rx, &ry);
    const int32_t z = 1024 + last->z - (shape != nullptr ? shape->previewHeight : 0);
    int32_t sx = 0, sy = 0;
    // 4112 is the centre of the tile at 4096. Half the turned offset is added to it: a last block
    // 64 units away along x puts the centre at 4144.
    ViewMapToScreen(4112 + rx / 2, 4112 + ry / 2, z, &sx, &sy, g_uViewRotation & 3);
    // A copy, so moving the drawing origin for this piece does not shift the view's own target.
    DrawTarget target = view.target;
    target.x = sx - target.width / 2;
    target.y = sy - target.height / 2;
    g_DrawSeam.paintTrackPiece(&target, 4096, 4096, 1024, c.ride, direction, trackType, c.pieceWord & 0x30000);
}

// The ride's entrance or exit in the preview view: the style's images, in the
// ride's first track colours.
static void DrawEntrancePreview(const ViewportView& view)
{
    TrackConstructionState& c = C();
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr)
        return;
    // A style number outside the table falls back to style 0, so the table is not read past its
    // end.
    const EntranceStyle& style = kEntranceStyles[ride->stationStyle < kEntranceStyleCount ? ride->stationStyle : 0];
    const uint32_t colours = static_cast<uint32_t>(ride->trackColourMain[0]) << 19
        | static_cast<uint32_t>(ride->trackColourAdditional[0]) << 24 | 0xA0000000u;
    // A style's exit images lie 8 after its entrance images, and the offsets 4 and 20 below count
    // from whichever base was chosen. The order of drawing matters: the glass comes last and so
    // lies over the two other images.
    const uint32_t base = style.imageBase + (c.entranceIsExit ? 8 : 0);
    DrawTarget target = view.target;
    g_DrawSeam.drawImage(&target, base | colours, 0, 20, 0, false);
    g_DrawSeam.drawImage(&target, (base + 4) | colours, 0, 20, 0, false);
    if (style.glass)
        g_DrawSeam.drawImage(&target, (base + 20) | colours, 0, 20, 0, false);
}

// Also what drives the tick: the tick runs here even when there is no preview view, so without
// these calls neither the blinking nor the ghost would move on. With a view, the picture is
// cleared on each call and then shows the entrance, the piece or, for a maze or when no piece can
// be chosen, nothing.
void TrackConstructionDrawPreview()
{
    TrackConstructionState& c = C();
    if (!c.active)
        return;
    const ViewportView* view = c.previewViewport >= 0 ? FacadeGetViewportView(c.previewViewport) : nullptr;
    if (view != nullptr) {
        const bool piece = TrackConstructionChoosePiece();
        FacadeClearViewport(c.previewViewport, 0);
        if (c.state == kConstructionEntrance)
            DrawEntrancePreview(*view);
        else if (piece && !IsMaze())
            DrawPiecePreview(*view);
    }
    TrackConstructionTick();
}

// ---- Selecting and stepping -------------------------------------------------------------------

// Selects the piece of the element on tile (x, y): state 3 at its origin.
static bool SelectElement(int32_t x, int32_t y, const MapElement* element)
{
    // Accepts null, so a failed search can be passed straight in; on failure the state is left
    // exactly as it was. Any block of the piece will do, because the origin is worked out from the
    // element, but x and y must be that element's own tile. Clearing the phase and the countdown
    // makes the next tick show the highlight.
    TrackConstructionState& c = C();
    TrackPieceOrigin origin{};
    if (element == nullptr || !TrackElementPieceOrigin(x, y, element, &origin))
        return false;
    const TrackBlock* blocks = TrackBlocksOf(RideTypeOf(c.ride), element->track.trackType);
    c.state = kConstructionSelected;
    c.params.curveChoice = kCurveNone;
    c.x = origin.x;
    c.y = origin.y;
    c.z = origin.z + (blocks != nullptr ? blocks[0].z : 0);
    c.direction = element->GetDirection();
    c.selectedTrackType = element->track.trackType;
    c.blinkFlags &= ~kBlinkPhase;
    c.blinkCountdown = 0;
    return true;
}

// The selected piece's block 0 element; null when it is no longer there.
static MapElement* LocateSelected(int flags = 0)
{
    // Looks the piece up again on each use, because no element pointer is kept in the state
    // between calls. The flags let the same search set or clear the highlight; by default it does
    // neither.
    TrackConstructionState& c = C();
    int32_t ox = 0, oy = 0, oz = 0;
    MapElement* element = nullptr;
    if (!TrackPieceLocate(c.x, c.y, c.z, c.selectedTrackType, c.direction & 3, flags, 0, &ox, &oy, &oz, &element))
        return nullptr;
    return element;
}

// Moves one piece along the track. From a backward joint it selects the piece that starts there;
// from a selected piece it goes to the following piece or, at the end of the track, to the open
// joint. In the forwards state it changes no position, as there is nothing beyond the joint.
void TrackConstructionNext()
{
    TrackConstructionState& c = C();
    TrackSetCurrentRide(c.ride);
    if (c.state == kConstructionBackwards) {
        int32_t x = c.x;
        int32_t y = c.y;
        // In the backwards state the direction points away from the existing track, so it is
        // reversed to get the direction in which the piece at the joint runs: 1 becomes 3.
        MapElement* element = TrackFindPieceStartingAt(&x, &y, c.z, c.direction ^ 2);
        SelectElement(x, y, element);
    } else if (c.state == kConstructionSelected) {
        MapElement* element = LocateSelected();
        if (element != nullptr) {
            int32_t nx = 0, ny = 0, nz = 0;
            int nd = 0;
            MapElement* next = nullptr;
            if (TrackGetNextPiece(c.x, c.y, element, &nx, &ny, &nz, &nd, &next)) {
                SelectElement(nx, ny, next);
            } else {
                // When no piece follows, the search has filled in the joint where one would start,
                // and construction continues from there. The parameters are derived last because
                // they depend on the new state, position and direction.
                c.state = kConstructionForwards;
                c.x = nx;
                c.y = ny;
                c.z = nz;
                c.direction = static_cast<uint8_t>(nd);
                TrackConstructionDeriveParameters();
            }
        }
    }
    TrackConstructionRefreshStatus();
}

// The mirror of stepping on: from a forward joint it selects the piece that ends there, and from a
// selected piece the one before it. At the start of the track it switches to building backwards,
// with the direction already reversed by the search.
void TrackConstructionPrevious()
{
    TrackConstructionState& c = C();
    TrackSetCurrentRide(c.ride);
    if (c.state == kConstructionForwards) {
        int32_t x = c.x;
        int32_t y = c.y;
        int32_t ox = 0, oy = 0;
        MapElement* element = TrackFindPieceEndingAt(&x, &y, c.z, c.direction, &ox, &oy);
        SelectElement(x, y, element);
    } else if (c.state == kConstructionSelected) {
        MapElement* element = LocateSelected();
        if (element != nullptr) {
            TrackPreviousPiece previous{};
            if (TrackGetPreviousPiece(c.x, c.y, element, &previous)) {
                SelectElement(previous.tileX, previous.tileY, previous.element);
            } else {
                c.state = kConstructionBackwards;
                c.x = previous.originX;
                c.y = previous.originY;
                c.z = previous.originZ;
                c.direction = static_cast<uint8_t>(previous.reversedDirection);
                TrackConstructionDeriveParameters();
            }
        }
    }
    TrackConstructionRefreshStatus();
}

// Chooses what to suggest at the present joint from the piece it adjoins. It may also change the
// state: a flat ride with a station has nothing more to build and goes idle, which Build takes as
// the sign to move on to the entrances.
void TrackConstructionDeriveParameters()
{
    TrackConstructionState& c = C();
    TrackConstructionParams& p = c.params;
    const int type = RideTypeOf(c.ride);
    const uint32_t flags = RideTypeFlagsOf(type);
    const RideTypeInfo& info = RideTypeInfoOf(type);
    TrackSetCurrentRide(c.ride);
    MapElement* element = nullptr;
    if (c.state == kConstructionBackwards) {
        int32_t x = c.x;
        int32_t y = c.y;
        // Building backwards adjoins the start of a piece and building forwards the end of one. A
        // flat ride in the forwards state skips the search, so it falls into the branch without an
        // element.
        element = TrackFindPieceStartingAt(&x, &y, c.z, c.direction ^ 2);
    } else if (c.state == kConstructionForwards && !(flags & kRideTypeFlatRide)) {
        int32_t x = c.x;
        int32_t y = c.y;
        int32_t ox = 0, oy = 0;
        element = TrackFindPieceEndingAt(&x, &y, c.z, c.direction, &ox, &oy);
    }
    if (element == nullptr) {
        if ((flags & kRideTypeFlatRide) && RideHasStation(c.ride)) {
            c.state = kConstructionIdle;
            p.curveChoice = kCurveNone;
            return;
        }
        // With no piece to join, the type's own start piece is suggested, level, without bank and
        // without lift. Only the inverted bit of the modifiers is rewritten; the others keep their
        // value.
        p.curveChoice = static_cast<uint16_t>(kCurveSpecial + kRideTypeBuildInfo[type < kRideTypeTotal ? type : 0].startPiece);
        p.jointSlope = p.chosenSlope = p.jointBank = p.chosenBank = 0;
        p.chainLift = 0;
        const bool startsInverted = (info.flags & kRideTypeInfoStartsInverted) != 0;
        p.modifiers = static_cast<uint8_t>((p.modifiers & ~kModifierInverted) | (startsInverted ? kModifierInverted : 0));
        return;
    }
    TrackConstructionParamsAtJoint(c.ride, element->track.trackType, c.state, c.direction,
                                   element->track.IsInverted(), element->TrackHasChainLift(), p);
    // Our own rule: a station of kStationSuggestedLength pieces is long enough for a new player's
    // first train, so building on from it suggests straight track, with the slope and lift controls.
    const RideRecord* record = RideGet(c.ride);
    // Has to follow the call above, which writes the curve choice being tested. kCurveNone is
    // excluded because it is a marker and holds no track type to subtract. The mask keeps the
    // station index within 0 to 3 for the table of lengths.
    if (record != nullptr && p.curveChoice >= kCurveSpecial && p.curveChoice != kCurveNone
        && TrackTypeIsStation(p.curveChoice - kCurveSpecial)
        && record->stationLengths[element->track.StationIndex() & 3] >= kStationSuggestedLength)
        p.curveChoice = kCurveStraight;
}

void TrackConstructionParamsAtJoint(int ride, int trackType, int state, int direction, bool inverted,
                                    bool chainLift, TrackConstructionParams& p)
{
    // Works from the piece at the joint alone and writes only to p, so it does not need the
    // construction state. A track type without a shape leaves p unchanged. The corrections build
    // on one another: the inversion must be settled before the drawing check at the end, which
    // looks at the piece in that form.
    const int rideType = RideTypeOf(ride);
    const bool forwards = state != kConstructionBackwards;
    const RideTypeInfo& info = RideTypeInfoOf(rideType);
    const TrackPieceShape* shape = TrackPieceShapeOf(rideType, trackType);
    if (shape == nullptr)
        return;
    // Building forwards continues from the end bank and slope of the piece, building backwards
    // from its start. Joint and chosen values begin equal, so the first suggestion carries on
    // smoothly.
    if (forwards) {
        p.curveChoice = kTrackPieceNextChoice[trackType].forward;
        p.jointBank = p.chosenBank = shape->endBank;
        p.jointSlope = p.chosenSlope = shape->endSlope;
    } else {
        p.curveChoice = kTrackPieceNextChoice[trackType].backward;
        if (trackType == 100 && (info.flagByte & 0x02))
            p.curveChoice = 356;
        p.jointBank = p.chosenBank = shape->startBank;
        p.jointSlope = p.chosenSlope = shape->startSlope;
    }
    if (info.flags & kRideTypeInfoInverted) {
        p.modifiers = static_cast<uint8_t>((p.modifiers & ~kModifierInverted) | (inverted ? kModifierInverted : 0));
        // On these rides a joint bank of 15 marks a change of side: it is turned into no bank with
        // the inverted bit flipped. An inverted piece that ends with 15 is followed by an upright
        // one. The bit must be copied from the piece first, as the flip works on that copy.
        if (p.jointBank == 15) {
            p.jointBank = p.chosenBank = 0;
            p.modifiers ^= kModifierInverted;
        }
    }
    // Slopes 6 and 8 count as downward. A lift is carried on from the joining piece, except
    // forwards into a downward slope: slope 6 with a lift gives 0 when building forwards but 1
    // when building backwards.
    const bool downward = p.jointSlope == 6 || p.jointSlope == 8;
    p.chainLift = !(forwards && downward) && chainLift ? 1 : 0;
    // Our own rule: a special piece suggested again where it cannot join (its
    // ends differ, as a climb's or a drop's do) gives way to straight track.
    if (p.curveChoice >= kCurveSpecial && p.curveChoice != kCurveNone) {
        const TrackPieceShape* again = TrackPieceShapeOf(rideType, p.curveChoice - kCurveSpecial);
        // Forwards, the suggested piece must start with the slope of the joint; backwards, it must
        // end with it. A climb that starts at slope 0 and ends at slope 2 cannot follow itself,
        // since 0 differs from 2.
        if (again != nullptr && (forwards ? again->startSlope : again->endSlope) != p.jointSlope)
            p.curveChoice = kCurveStraight;
    }
    // Our own rule: a suggestion the painters cannot draw gives way to straight track.
    if (p.curveChoice != kCurveStraight) {
        uint32_t features[2];
        TrackConstructionFeaturesOf(ride, p.modifiers, features);
        // A negative result means that no piece matches the parameters, and the suggestion is then
        // left as it is. Straight track is not checked itself, being what the others fall back to.
        const int suggested = TrackConstructionPieceFor(state, direction, p, rideType, features[1]);
        const bool inverse = (p.modifiers & kModifierInverted) != 0;
        if (suggested >= 0 && !g_DrawSeam.trackPieceDrawn(rideType, suggested, inverse))
            p.curveChoice = kCurveStraight;
    }
}

// Our own rule: a flat ride has nothing left to build once its piece stands, so the button of an
// entrance or exit it still lacks keeps that placing on instead of leaving it.
static bool FlatRideStillLacks(bool exit)
{
    // Only stations in use are looked at, so free slots of the table do not count as lacking
    // anything. For a tracked ride the answer is false, and its button then leaves the placing on
    // a second press.
    const RideRecord* record = RideGet(C().ride);
    if (record == nullptr || !(RideTypeFlagsOf(record->type) & kRideTypeFlatRide))
        return false;
    const uint16_t* placed = exit ? record->stationExits : record->stationEntrances;
    for (size_t s = 0; s < kRideStationCount; ++s)
        if (record->stationStarts[s] != kRideTileNull && placed[s] == kRideTileNull)
            return true;
    return false;
}

// ---- Building ---------------------------------------------------------------------------------

static void PlacePiece()
{
    // Builds the chosen piece for real and moves on to the next joint. Both prices are set to the
    // failure value first, so Build sees a failure on the early way out too, when no piece can be
    // chosen.
    TrackConstructionState& c = C();
    c.ghostPrice = g_iMoneyFail;
    c.placedPrice = g_iMoneyFail;
    // Takes the ghost off the map before the piece itself is placed on the same spot, and restores
    // the ride record with it.
    TrackConstructionStopBlink();
    if (!TrackConstructionChoosePiece()) {
        TrackConstructionRefreshStatus();
        return;
    }
    // Taken now, because selecting the new piece below changes the state.
    const bool backwards = c.state == kConstructionBackwards;
    g_uErrorTitleId = kTitleCannotBuild;
    const int trackType = c.pieceWord >> 8 & 0xFF;
    int32_t e1 = static_cast<int32_t>(c.pieceZWord);
    int32_t e2 = static_cast<int32_t>(c.pieceWord);
    const int16_t z = static_cast<int16_t>(c.pieceZWord & 0xFFFF);
    const int32_t cost = GameCommandExecute(3, c.pieceX, c.pieceY, 1, z, c.pieceDirection & 3, c.ride, trackType,
                                            &e1, &e2);
    c.placedPrice = cost;
    if (cost == g_iMoneyFail) {
        TrackConstructionReportFailure();
        return;
    }
    AudioPlayEffectAt(kSoundPiecePlaced, c.x, c.y, c.z);
    const bool below = g_bTrackPlacedUnderground;
    SetViewBits(below ? kViewUnderground : 0, below ? 0 : kViewUnderground);
    c.notGroundLevel = g_bTrackPlacedOffGround;
    if (IsHelixSpecial(c.params.curveChoice) || c.params.chosenSlope != 0 || c.notGroundLevel)
        SetViewBits(kViewSlopes, 0);
    TrackSetCurrentRide(c.ride);
    // Finds the piece just built by the old joint, selects it and steps over it. Forwards, the new
    // piece starts at the joint, and the step leads to its far end; if that meets existing track,
    // the piece there is selected instead. When the piece is not found, construction goes idle.
    if (!backwards) {
        int32_t x = c.x - StepX(c.direction);
        int32_t y = c.y - StepY(c.direction);
        MapElement* element = TrackFindPieceStartingAt(&x, &y, c.z, c.direction);
        if (SelectElement(x, y, element))
            TrackConstructionNext();
        else
            c.state = kConstructionIdle;
    } else {
        // Backwards, the new piece ends at the joint. The direction is reversed to the way the
        // track runs, 0 becoming 2, and the search gets the tile one step further on in that
        // direction. Stepping back over the piece then leads to its start.
        const int jointDirection = c.direction ^ 2;
        int32_t x = c.x + StepX(jointDirection);
        int32_t y = c.y + StepY(jointDirection);
        int32_t ox = 0, oy = 0;
        MapElement* element = TrackFindPieceEndingAt(&x, &y, c.z, jointDirection, &ox, &oy);
        if (SelectElement(x, y, element))
            TrackConstructionPrevious();
        else
            c.state = kConstructionIdle;
    }
    TrackConstructionRefreshStatus();
}

// Reached when nothing is left to build. A check result of 0 sends the player on to placing: the
// entrance as long as any used station lacks one, and the exit after that. A flat ride with both
// is marked complete.
static void ReportCompleteOrRefresh()
{
    TrackConstructionState& c = C();
    if (RideCheckEntrancesAndExits(c.ride) == 0) {
        const RideRecord* ride = RideGet(c.ride);
        bool entranceMissing = false;
        for (size_t i = 0; ride != nullptr && i < kRideStationCount; ++i)
            if (ride->stationStarts[i] != kRideTileNull && ride->stationEntrances[i] == kRideTileNull)
                entranceMissing = true;
        if (entranceMissing)
            TrackConstructionBeginEntrance(false);
        else
            TrackConstructionBeginExit(false);
        return;
    }
    if (IsFlatRide() && s_status != nullptr)
        s_status->complete = 1;
    else
        TrackConstructionRefreshStatus();
}

// Builds the piece at the joint and reports its cost. For a maze the first element switches the
// state to maze building, after which the cursor moves do the work.
static void Build()
{
    TrackConstructionState& c = C();
    if (IsMaze()) {
        // The ghost goes first: the command would otherwise find it and
        // leave it a ghost.
        TrackConstructionStopBlink();
        g_uErrorTitleId = kTitleCannotBuild;
        const int32_t cost = GameCommandExecute(38, c.x, c.y, 0x21, c.z, c.ride, 4, 0);
        if (cost == g_iMoneyFail) {
            TrackConstructionReportFailure();
            return;
        }
        TrackConstructionSetState(kConstructionMazeBuild, false);
        TrackConstructionReportCost(kConstructionStatusBuilt, cost);
        return;
    }
    PlacePiece();
    // The price serves as the result of PlacePiece, which returns nothing. The cost is reported
    // after the step to the next joint.
    if (c.placedPrice == g_iMoneyFail) {
        TrackConstructionReportFailure();
        return;
    }
    TrackConstructionReportCost(kConstructionStatusBuilt, c.placedPrice);
    // Idle here means that deriving the parameters found a finished flat ride, or that the new
    // piece could not be found again.
    if (c.state == kConstructionIdle)
        ReportCompleteOrRefresh();
}

// ---- Removing ---------------------------------------------------------------------------------

static void RemovePiece()
{
    // Removes a piece and puts construction back onto a neighbour. The remove mode tells how it
    // was reached: 1 from a forward joint, 2 from a backward joint, 3 a piece selected directly.
    // At a joint the adjoining piece is selected first, so the rest works the same for all three.
    TrackConstructionState& c = C();
    c.ghostPrice = g_iMoneyFail;
    TrackConstructionStopBlink();
    c.removeMode = 3;
    TrackSetCurrentRide(c.ride);
    if (c.state == kConstructionForwards || c.state == kConstructionBackwards) {
        const bool forwards = c.state == kConstructionForwards;
        int32_t x = c.x;
        int32_t y = c.y;
        MapElement* element = nullptr;
        if (forwards) {
            int32_t ox = 0, oy = 0;
            element = TrackFindPieceEndingAt(&x, &y, c.z, c.direction, &ox, &oy);
        } else {
            element = TrackFindPieceStartingAt(&x, &y, c.z, c.direction ^ 2);
        }
        if (!SelectElement(x, y, element)) {
            TrackConstructionRefreshStatus();
            return;
        }
        c.removeMode = forwards ? 1 : 2;
    } else if (c.state != kConstructionSelected) {
        TrackConstructionRefreshStatus();
        return;
    }
    MapElement* element = LocateSelected();
    if (element == nullptr) {
        TrackConstructionRefreshStatus();
        return;
    }
    // Where construction continues: the piece before, else the piece after.
    struct Neighbour {
        bool found = false;
        int32_t x = 0;
        int32_t y = 0;
        int32_t z = 0;
        int direction = 0;
        int trackType = 0;
        int sequence = 0;
    } neighbour;
    TrackPreviousPiece previous{};
    int32_t nx = 0, ny = 0, nz = 0;
    int nd = 0;
    MapElement* next = nullptr;
    // The neighbour has to be found before the command runs, since afterwards there is no piece
    // left to search from. Its place is kept as plain values and looked up again later, so no
    // element pointer is used across the removal.
    if (TrackGetPreviousPiece(c.x, c.y, element, &previous)) {
        neighbour = {true, previous.tileX, previous.tileY, previous.element->BaseZ(), previous.element->GetDirection(),
                     previous.element->track.trackType, previous.element->track.Sequence()};
    } else if (TrackGetNextPiece(c.x, c.y, element, &nx, &ny, &nz, &nd, &next)) {
        neighbour = {true, nx, ny, next->BaseZ(), next->GetDirection(), next->track.trackType, next->track.Sequence()};
    }
    const int32_t oldX = c.x;
    const int32_t oldY = c.y;
    const int32_t oldZ = c.z;
    const uint8_t oldDirection = c.direction;
    const TrackConstructionParams oldParams = c.params;
    g_uErrorTitleId = kTitleCannotRemove;
    const int32_t cost = GameCommandExecute(4, c.x, c.y, 1, c.z, c.direction & 3, c.selectedTrackType, c.ride << 16);
    if (cost == g_iMoneyFail) {
        TrackConstructionReportFailure();
        return;
    }
    // A removal that costs nothing leaves the last cost alone. The cost is shown at the middle of
    // the tile and 24 units above the old piece: a piece at x 320 gives 336.
    if (cost != 0 && s_status != nullptr) {
        s_status->lastCost = cost;
        s_status->costX = oldX + 16;
        s_status->costY = oldY + 16;
        s_status->costZ = oldZ + 24;
    }
    if (neighbour.found) {
        // The track type is left out of the comparison, because the removal can rename a
        // neighbouring station piece. Place, direction and sequence still pick out the element.
        MapElement* found = MapTileFind(neighbour.x, neighbour.y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.rideIndex == c.ride && e.BaseZ() == neighbour.z
                && e.GetDirection() == neighbour.direction && e.track.Sequence() == neighbour.sequence;
        });
        if (found != nullptr && SelectElement(neighbour.x, neighbour.y, found)) {
            // Tries the station type that the remaining end piece may have taken: from mode 1 or
            // 3, types 2 and 3 become 1; from mode 2, type 3 becomes 2. The new type is kept only
            // if the piece is found under it, otherwise the type read from the element is put
            // back.
            const int type = c.selectedTrackType;
            if ((c.removeMode == 1 || c.removeMode == 3) && (type == 2 || type == 3))
                c.selectedTrackType = 1;
            else if (c.removeMode == 2 && type == 3)
                c.selectedTrackType = 2;
            // The renamed station piece must still be found by its type.
            if (LocateSelected() == nullptr)
                c.selectedTrackType = static_cast<uint8_t>(type);
            // A removal from a joint ends at a joint again, so pressing the button repeatedly
            // takes the track up piece by piece. In mode 3 the neighbour stays selected.
            if (c.removeMode == 2)
                TrackConstructionPrevious();
            else if (c.removeMode == 1)
                TrackConstructionNext();
        }
        TrackConstructionRefreshStatus();
        AudioPlayEffectAt(kSoundPieceRemoved, c.x, c.y, c.z);
        return;
    }
    // No neighbour remains, so construction goes back to where the removed piece stood, with the
    // height rounded down to a multiple of 16: 120 becomes 112.
    c.x = oldX;
    c.y = oldY;
    c.z = oldZ & ~15;
    c.direction = oldDirection;
    c.state = kConstructionForwards;
    TrackConstructionDeriveParameters();
    int32_t sx = 0, sy = 0;
    MapElement* start = nullptr;
    // The ride may still have track elsewhere, and then building simply goes on forwards here.
    // Without any start left, the origin is cleared and the next piece counts as a first piece
    // again.
    if (!TrackFindRideStart(c.ride, &sx, &sy, &start)) {
        RideRecord* ride = RideGet(c.ride);
        if (ride != nullptr)
            ride->trackOrigin = kRideTileNull;
        c.state = kConstructionFirstPiece;
        c.direction = oldDirection;
        if (oldParams.curveChoice < kCurveSpecial || oldParams.curveChoice == kCurveNone)
            c.params = oldParams;
        if (c.params.curveChoice == kCurveNone)
            c.params.curveChoice = kCurveStraight;
    }
    TrackConstructionRefreshStatus();
    AudioPlayEffectAt(kSoundPieceRemoved, c.x, c.y, c.z);
}

// ---- State changes ----------------------------------------------------------------------------

void TrackConstructionSetState(int state, bool resetPrice)
{
    // The blinking is stopped while the old state still stands, as the clearing up depends on it.
    // The previous state is recorded only on a real change, so setting the same state twice does
    // not lose the state to return to.
    TrackConstructionState& c = C();
    TrackConstructionStopBlink();
    if (state != c.state)
        c.previousState = c.state;
    c.state = static_cast<uint8_t>(state);
    TrackConstructionRefreshMaze();
    if (s_status != nullptr) {
        s_status->firstPieceMode = state == kConstructionFirstPiece;
        s_status->entranceMode = 0;
        s_status->exitMode = 0;
    }
    if (resetPrice) {
        c.ghostPrice = g_iMoneyFail;
        c.placedPrice = g_iMoneyFail;
    }
}

// With restoreState, leaves a state such as entrance placing for the one before it. The two are
// swapped rather than copied, so the state being left becomes the previous one. The building
// states are already where a return would lead and are kept.
void TrackConstructionRefresh(bool restoreState)
{
    TrackConstructionState& c = C();
    TrackConstructionStopBlink();
    if (restoreState && c.state != kConstructionForwards && c.state != kConstructionBackwards
        && c.state != kConstructionFirstPiece) {
        std::swap(c.state, c.previousState);
        const RideRecord* ride = RideGet(c.ride);
        if (IsFlatRide() && ride != nullptr && ride->stationStarts[0] != kRideTileNull) {
            // A station start packs tile x in the low byte and tile y in the high byte: 0x2010
            // gives x 16 * 32 = 512 and y 32 * 32 = 1024. A flat ride has its one piece selected
            // again from there.
            const int32_t x = (ride->stationStarts[0] & 0xFF) * 32;
            const int32_t y = (ride->stationStarts[0] >> 8) * 32;
            const int baseHeight = ride->stationHeights[0];
            MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
                return e.GetType() == MapElementType::Track && e.track.rideIndex == c.ride
                    && e.baseHeight == baseHeight;
            });
            SelectElement(x, y, element);
        }
    }
    HideSelection();
    TrackConstructionRefreshStatus();
    if (s_status != nullptr) {
        const bool station = RideHasStation(c.ride) && !IsMaze();
        SetControl(s_status->enabled, kControlEntrance, station);
        SetControl(s_status->enabled, kControlExit, station);
    }
    if (restoreState) {
        c.ghostPrice = g_iMoneyFail;
        c.placedPrice = g_iMoneyFail;
    }
}

void TrackConstructionReset()
{
    TrackConstructionState& c = C();
    TrackConstructionResetParams();
    c.ghostPrice = g_iMoneyFail;
    c.placedPrice = g_iMoneyFail;
    if (s_status != nullptr)
        TrackConstructionResetStatus(*s_status, c.ride);
}

// ---- Beginning --------------------------------------------------------------------------------

void TrackConstructionStartNewRide(int ride, ConstructionStatus* status)
{
    TrackConstructionState& c = C();
    if (status != nullptr)
        s_status = status;
    // The ride must be set before the reset, which fills the status record for this ride. The
    // curve choice is written after it, because the reset would overwrite it.
    c.ride = static_cast<uint8_t>(ride);
    c.state = kConstructionFirstPiece;
    c.blinkFlags = 0;
    c.x = 0;
    c.y = 0;
    c.active = true;
    TrackConstructionReset();
    // A new ride starts with its type's own piece: a flat ride or stall its
    // one piece, a tracked ride the front of its station. A straight piece
    // would leave a tracked ride without a station, and so never able to open.
    const int type = RideTypeOf(ride);
    c.params.curveChoice = kCurveStraight;
    // A maze keeps the straight choice. The range test also keeps a missing ride's type out of the
    // table.
    if (type != 20 && type < kRideTypeTotal)
        c.params.curveChoice = static_cast<uint16_t>(kCurveSpecial + kRideTypeBuildInfo[type].startPiece);
    if (type == 20)
        TrackConstructionSetState(kConstructionFirstPiece, false);
    else
        TrackConstructionRefresh(false);
}

void TrackConstructionBeginAt(int32_t x, int32_t y, MapElement* element, int* result)
{
    // Takes up construction of an existing ride at a touched element. The result stays 0 on every
    // refusal, so the caller must read it and not the state. The element must be a track or
    // entrance element, since its ride number is read according to that type.
    TrackConstructionState& c = C();
    *result = 0;
    const int rideIndex = element->GetType() == MapElementType::Entrance ? element->data[3] : element->track.rideIndex;
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr)
        return;
    uint16_t reason = 0;
    // The first reason that applies is the one reported, and nothing has been changed up to this
    // point. Only a ride whose status is 0 goes on.
    if (ride->lifecycleFlags & kRideFlagBrokenDown)
        reason = kTextBrokenDown;
    else if (ride->status != 0)
        reason = 1006;
    else if (ride->lifecycleFlags & (1u << 14))
        reason = 3049;
    else if (ride->lifecycleFlags & (1u << 19))
        reason = 3048;
    if (reason != 0) {
        if (s_status != nullptr) {
            TextFormatArgs args{};
            TextArgsSetUInt16(args, 0, ride->name);
            TextArgsSetUInt16(args, 2, ride->nameArguments[0]);
            TextArgsSetUInt16(args, 4, ride->nameArguments[1]);
            char title[256];
            TextFormatToBuffer(title, sizeof title, 1005, &args);
            char because[256];
            TextFormatToBuffer(because, sizeof because, reason, nullptr);
            std::snprintf(s_status->message, sizeof s_status->message, "%s\n%s", title, because);
            s_status->messageCode = kConstructionMessageText;
        }
        return;
    }
    // Trains and people leave the ride before any of its track can be changed under them.
    RideRemoveTrains(rideIndex);
    RideEvictPersons(rideIndex);
    if (element->GetType() == MapElementType::Entrance) {
        c.entranceStation = static_cast<uint8_t>((element->data[1] >> 4) & 7);
        c.entranceIsExit = element->data[0] == 1;
        // While an entrance or exit is being placed, touching a standing one removes it; in any
        // other state the touch begins placing one of that kind for its station.
        if (c.state == kConstructionEntrance) {
            GameCommandExecute(13, x, y, 9, rideIndex, c.entranceStation, -1, -1);
            TrackConstructionRefreshStatus();
        } else if (c.entranceIsExit) {
            TrackConstructionBeginExit(false);
        } else {
            TrackConstructionBeginEntrance(false);
        }
        *result = 1;
        return;
    }
    // Touching the ride already being built keeps the chosen parameters; another ride starts from
    // reset ones.
    if (c.ride == 255 || c.ride != rideIndex) {
        c.ride = static_cast<uint8_t>(rideIndex);
        TrackConstructionReset();
    }
    c.active = true;
    if (ride->type == 20) {
        c.state = kConstructionMazeBuild;
        c.x = x;
        c.y = y;
        c.z = element->BaseZ();
        TrackConstructionRefreshMaze();
        *result = 1;
        return;
    }
    if (RideTypeFlagsOf(ride->type) & kRideTypeCheckCircuit) {
        int32_t ex = x, ey = y;
        MapElement* end = element;
        TrackCircuitCheckContinuity(&ex, &ey, &end);
    }
    if (!SelectElement(x, y, element)) {
        *result = 0;
        return;
    }
    if (!(RideTypeFlagsOf(ride->type) & kRideTypeFlatRide)) {
        // Looks for an open joint on either side of the touched piece, first after it and then
        // before it. Still being in the selected state means that the step landed on another
        // piece, so the copy brings the touched one back. A piece in the middle of the track
        // therefore stays selected, and the last piece leads to building forwards.
        const TrackConstructionState selected = c;
        TrackConstructionNext();
        if (c.state == kConstructionSelected) {
            c = selected;
            TrackConstructionPrevious();
            if (c.state == kConstructionSelected)
                c = selected;
        }
    }
    TrackConstructionRefresh(false);
    *result = 1;
}

// Construction stays inactive until BeginAt accepts the ride. If the ride has no track start, the
// result stays 0 and the status says that construction cannot begin.
void TrackConstructionBegin(int ride, ConstructionStatus* status)
{
    if (status != nullptr)
        s_status = status;
    TrackConstructionState& c = C();
    c.active = false;
    c.params.curveChoice = kCurveStraight;
    int32_t x = 0, y = 0;
    MapElement* element = nullptr;
    int result = 0;
    if (TrackFindRideStart(ride, &x, &y, &element)) {
        TrackCircuitCheckContinuity(&x, &y, &element);
        TrackConstructionBeginAt(x, y, element, &result);
    }
    if (s_status != nullptr) {
        s_status->statusCode = result ? kConstructionStatusReady : kConstructionStatusCannotBegin;
        s_status->ride = static_cast<uint8_t>(ride);
    }
}

int TrackConstructionPickRide(const MapElement* element)
{
    if (element == nullptr)
        return 255;
    if (element->GetType() == MapElementType::Entrance) {
        // Kinds 0 and 1 are a ride's entrance and exit; a higher kind belongs to no ride and gives
        // 255.
        if (element->data[0] > 1 || OptionSwitchIsOn(kOptionSwitchNoEntrancePick))
            return 255;
        return element->data[3];
    }
    if (element->GetType() != MapElementType::Track)
        return 255;
    TrackConstructionState& c = C();
    // A side effect of picking: while an entrance is being placed, the touched track tells which
    // station it is for. This happens before the ride's status is looked at, so it does not depend
    // on the result.
    if (c.state == kConstructionEntrance)
        TrackConstructionNoteStation(element);
    const RideRecord* ride = RideGet(element->track.rideIndex);
    // Track of a ride whose status is not 0 is refused without a message. Its entrance is not
    // tested here and gets its refusal, with the reason, when construction begins there.
    if (ride == nullptr || ride->status != 0)
        return 255;
    return element->track.rideIndex;
}

void TrackConstructionTouch(int32_t x, int32_t y, MapElement* element, ConstructionStatus* status)
{
    if (status != nullptr)
        s_status = status;
    // The ghost goes before anything is picked up, while the state still holds the ride it belongs
    // to.
    TrackConstructionRemoveGhost();
    HideSelection();
    const int ride = TrackConstructionPickRide(element);
    int result = 0;
    if (ride != 255)
        TrackConstructionBeginAt(x, y, element, &result);
    if (s_status != nullptr) {
        s_status->statusCode = result ? kConstructionStatusReady : kConstructionStatusCannotBegin;
        s_status->ride = static_cast<uint8_t>(ride);
    }
}

void TrackConstructionOpenPreview(ConstructionStatus* status)
{
    s_status = status;
    TrackConstructionState& c = C();
    // Asked again (each continuation at a touched piece asks), the open view
    // is set up anew: a new one each time would use up the views.
    const int view = c.previewViewport >= 0 && FacadeGetViewportView(c.previewViewport) != nullptr
                         ? c.previewViewport
                         : FacadeOpenViewport(0);
    c.previewViewport = view;
    if (view >= 0) {
        const uint8_t black[4] = {0, 0, 0, 0};
        FacadeSetViewportBackgroundColour(view, black);
        FacadeSetViewportPaletteGroup(view, 1);
        FacadeResizeViewport(view, 192, 192, true);
        FacadeSetViewportZoomScale(view, 1.0f);
        FacadeSetViewportRotation(view, 0);
        FacadeScrollViewportTo(view, 0, 0, 0, 0);
    }
    if (s_status != nullptr)
        s_status->previewViewport = view;
}

// ---- The first piece --------------------------------------------------------------------------

namespace {

// Places the first piece's ghost for a touch at (x, y, z).
void PlaceFirstGhost(int32_t x, int32_t y, int32_t z)
{
    // Looks upward from the touched height for the first place where the piece fits, and leaves
    // the ghost there. The outcome is reported through the status code, which the searches read.
    // On failure the height and direction go back to their old values, while x and y stay on the
    // touched tile.
    TrackConstructionState& c = C();
    g_uErrorTitleId = kTitleCannotPlaceFirst;
    TrackConstructionStopBlink();
    const MapElement* surface = MapGetSurfaceElement(x, y);
    int32_t ground = z < 0 ? -1 : z;
    // A touch on the land itself is lifted to the highest part of the tile: 16 units for any
    // raised corner, 16 more for a steep slope, and at least up to the water. Base height 14 with
    // one raised corner gives 112 + 16 = 128; a water level of 9 makes it 144.
    if (surface != nullptr && z / 8 == surface->baseHeight) {
        const uint8_t slope = surface->data[0] & 0x1F;
        ground = surface->baseHeight * 8;
        if (slope & 0x0F)
            ground += 16;
        if (slope & 0x10)
            ground += 16;
        ground = std::max<int32_t>(ground, SurfaceWaterLevel(*surface) * 16);
    }
    c.groundHeight = ground;
    const int32_t oldX = c.x;
    const int32_t oldY = c.y;
    const int32_t oldZ = c.z;
    const uint8_t oldDirection = c.direction;
    c.state = kConstructionFirstPiece;
    c.x = x & ~31;
    c.y = y & ~31;
    c.z = ground;
    // Chosen once at ground level just to learn which piece it is, as its blocks decide the height
    // to start from.
    if (!TrackConstructionChoosePiece()) {
        TrackConstructionReportFailure();
        return;
    }
    const int trackType = c.pieceWord >> 8 & 0xFF;
    const TrackBlock* blocks = TrackBlocksOf(RideTypeOf(c.ride), trackType);
    int lowest = 0;
    int tiles = 0;
    for (const TrackBlock* b = blocks; b != nullptr && b->sequence != 0xFF; ++b) {
        lowest = std::min<int>(lowest, b->z);
        int32_t rx = 0, ry = 0;
        TrackRotateOffset(c.pieceDirection & 3, b->x, b->y, &rx, &ry);
        // Blocks past the capacity are left out of the shown tiles, but the loop runs on, because
        // the lowest block must be found among all of them.
        if (tiles < kMapSelectionTilesCapacity) {
            MapSelectionTiles[tiles].x = static_cast<int16_t>(c.x + rx);
            MapSelectionTiles[tiles].y = static_cast<int16_t>(c.y + ry);
            ++tiles;
        }
    }
    MapSelectionTiles[tiles].x = -1;
    MapSelectionFlags = static_cast<uint16_t>(MapSelectionFlags | kMapSelectionTilesShown | kMapSelectionArrow);
    // Raises the origin so that the lowest block rests on the ground: a piece reaching 16 units
    // below its origin starts 16 above it.
    c.z = ground - lowest;
    // The ride is turned towards a footpath only when the place has changed, so a direction the
    // player picked by hand survives a repeated touch on the same spot.
    const bool moved = (oldX & ~31) != c.x || (oldY & ~31) != c.y || oldZ != c.z;
    const bool facesPath = (RideTypeFlagsOf(RideTypeOf(c.ride)) & kRideTypeFacesFootpath) != 0;
    char firstError[sizeof g_szCommandError] = "";
    // 41 tries in steps of 8 units reach 320 above the first height. The first refusal is the one
    // kept for the message, as it is about the place that was touched and not about some height
    // far above it.
    for (int attempt = 0; attempt < 41; ++attempt) {
        if (moved && facesPath)
            TrackConstructionFaceFootpath();
        if (TrackConstructionChoosePiece()) {
            const int64_t price = PlaceGhost();
            if (price != g_iMoneyFail) {
                c.ghostPrice = price;
                c.state = kConstructionFirstPiece;
                TrackConstructionReportReady();
                if (s_status != nullptr)
                    s_status->ghostPrice = price;
                return;
            }
            if (firstError[0] == '\0')
                std::snprintf(firstError, sizeof firstError, "%s", g_szCommandError);
        }
        c.z += 8;
    }
    c.direction = oldDirection;
    c.z = oldZ;
    std::snprintf(g_szCommandError, sizeof g_szCommandError, "%s", firstError);
    TrackConstructionReportFailure();
}

// The first height from..to (step) at which the first-piece ghost goes down;
// -1 and the failure value when none.
void SearchFirstPiece(int32_t x, int32_t y, int32_t z, int step, int64_t* price, int32_t* height)
{
    *price = g_iMoneyFail;
    *height = -1;
    // Up to 20 steps away from z, not trying z itself, while the height stays within 16 to 2048.
    // Success is read from the status record, so without one no height is found. Each try moves
    // the real ghost, and the caller has to put it back afterwards.
    for (int i = 1; i <= 20; ++i) {
        const int32_t h = z + step * i;
        if (h - 16 < 0 || h - 16 > 2032)
            break;
        PlaceFirstGhost(x, y, h);
        if (s_status != nullptr && s_status->statusCode == kConstructionStatusReady) {
            *price = C().ghostPrice;
            *height = h;
            return;
        }
    }
}

} // namespace

void TrackConstructionPlaceFirstPiece(int32_t x, int32_t y, int32_t z)
{
    TrackConstructionState& c = C();
    // The pause is lifted for the commands run here and put back at the end, so a first piece can
    // be tried out while the game is paused.
    const uint8_t paused = g_bGamePaused;
    g_bGamePaused = 0;
    c.previousRequestX = c.requestX;
    c.previousRequestY = c.requestY;
    c.previousRequestZ = c.requestZ;
    c.requestX = x;
    c.requestY = y;
    c.requestZ = z;
    int64_t costAbove = 0, costBelow = 0;
    int32_t heightAbove = 0, heightBelow = 0;
    SearchFirstPiece(x, y, z, 16, &costAbove, &heightAbove);
    SearchFirstPiece(x, y, z, -16, &costBelow, &heightBelow);
    // Comes after both searches, since they leave the ghost wherever they last tried it. This call
    // decides where the ghost stands and what the status says.
    PlaceFirstGhost(x, y, z);
    if (s_status != nullptr) {
        s_status->costAbove = costAbove;
        s_status->heightAbove = heightAbove;
        s_status->costBelow = costBelow;
        s_status->heightBelow = heightBelow;
    }
    SetViewBits(0, kViewUnderground);
    if (c.notGroundLevel)
        SetViewBits(kViewSlopes, 0);
    g_bGamePaused = paused;
}

// Raise (+16) or lower (-16) the first piece.
static void RaiseOrLower(int delta)
{
    // Does nothing unless a ghost stands. If the new height is blocked, the search goes on in the
    // same direction. Raising from z 112 tries 128, 144 and so on for 21 heights, up to 448; when
    // none fits, the piece stays at 128.
    TrackConstructionState& c = C();
    if (!(c.blinkFlags & kBlinkPieceGhost))
        return;
    if ((delta > 0 && c.z >= 2033) || (delta < 0 && c.z <= 31))
        return;
    c.z += delta;
    // Asks the price at a height by placing a ghost there and taking it away again. The height is
    // restored each time, so the searches leave c.z unchanged and no ghost standing.
    auto tryAt = [&](int32_t h) -> int64_t {
        if (h < 16 || h > 2048)
            return g_iMoneyFail;
        const int32_t saved = c.z;
        c.z = h;
        int64_t price = g_iMoneyFail;
        if (TrackConstructionChoosePiece())
            price = PlaceGhost();
        TrackConstructionRemoveGhost();
        c.z = saved;
        return price;
    };
    auto search = [&](int32_t from, int step, int first, int64_t* price, int32_t* height) {
        *price = g_iMoneyFail;
        *height = -1;
        for (int i = first; i <= 20; ++i) {
            const int32_t h = from + step * i;
            const int64_t p = tryAt(h);
            if (p != g_iMoneyFail) {
                *price = p;
                *height = h;
                return;
            }
        }
    };
    int64_t price = 0;
    int32_t height = -1;
    // Starts at step 0, so the height just moved to is tried first. The two searches further down
    // start at step 1, because they ask for the next possible heights beyond the one found.
    search(c.z, delta > 0 ? 16 : -16, 0, &price, &height);
    if (height >= 0)
        c.z = height;
    int64_t costAbove = 0, costBelow = 0;
    int32_t heightAbove = -1, heightBelow = -1;
    search(c.z, 16, 1, &costAbove, &heightAbove);
    search(c.z, -16, 1, &costBelow, &heightBelow);
    if (s_status != nullptr) {
        s_status->costAbove = costAbove;
        s_status->heightAbove = heightAbove;
        s_status->costBelow = costBelow;
        s_status->heightBelow = heightBelow;
    }
    SetViewBits(kViewSlopes, 0);
    TrackConstructionFaceFootpath();
    // The trials have removed the ghost, and this tick places it at the final height and in the
    // final direction.
    TrackConstructionTick();
}

// ---- Actions ----------------------------------------------------------------------------------

// The maze's modes (36 build, 37 clear, 38 move) and its cursor moves: 39-42
// step the cursor half a tile in a direction relative to the view and run the
// maze command of the mode at the new position, which the cursor takes when
// the command succeeds.
static void MazeAction(int action)
{
    TrackConstructionState& c = C();
    if (action <= 38) {
        // Ordered by action number, 36 to 38, which differs from the order of the command's own
        // modes below: 0 builds, 1 moves and 2 clears.
        static constexpr uint8_t kState[3] = {kConstructionMazeBuild, kConstructionMazeClear, kConstructionMazeMove};
        TrackConstructionSetState(kState[action - 36], true);
        return;
    }
    struct MazeMove {
        int mode;
        GameCommandFlags flags;
    };
    MazeMove move;
    switch (c.state) {
    case kConstructionMazeBuild: move = {0, kCommandFlagApply}; break;
    case kConstructionMazeMove: move = {1, kCommandFlagApply | kCommandFlagQuiet}; break;
    case kConstructionMazeClear: move = {2, kCommandFlagApply | kCommandFlagQuiet}; break;
    default: return;
    }
    // Turns the button into a map direction. With the view at rotation 0, actions 39 to 42 give 0
    // to 3; at rotation 1, action 39 gives 3. Half of a tile step moves the cursor by one quarter
    // of the tile.
    const int direction = (action - g_uViewRotation + 1) & 3;
    const int32_t x = c.x + kMapDirectionStepX[direction] / 2;
    const int32_t y = c.y + kMapDirectionStepY[direction] / 2;
    g_uErrorTitleId = kTitleCannotBuild;
    const int32_t cost = GameCommandExecute(38, x, y, move.flags, c.z, c.ride, direction, move.mode);
    if (cost == g_iMoneyFail) {
        TrackConstructionReportFailure();
        return;
    }
    // The cursor moves only now, so a refused command leaves it where it was.
    c.x = x;
    c.y = y;
    if (c.state != kConstructionMazeMove)
        AudioPlayEffectAt(kSoundPiecePlaced, c.x, c.y, c.z);
    if (cost != 0)
        TrackConstructionReportCost(kConstructionStatusBuilt, cost);
}

// Cases that break have the status refreshed at the end; those that return have dealt with it
// themselves or need no refresh. An unknown action is reported as invalid.
void TrackConstructionAction(int action)
{
    TrackConstructionState& c = C();
    switch (action) {
    case 0:
    case 1:
        // Adding 3 and masking turns one step back, so 0 becomes 3, and adding 1 turns one step
        // on. The mask first drops a diagonal direction to 0 to 3. Removing the ghost lets the
        // tick place it again in the new direction.
        c.direction = static_cast<uint8_t>(((c.direction & 3) + (action == 0 ? 3 : 1)) & 3);
        TrackConstructionStopBlink();
        TrackConstructionTick();
        break;
    case 2:
    case 3:
        RaiseOrLower(action == 2 ? 16 : -16);
        break;
    case 5:
        // The button of the mode already on leaves that mode, unless a flat ride still lacks what
        // is being placed.
        if (c.state == kConstructionEntrance && !c.entranceIsExit && !FlatRideStillLacks(false))
            TrackConstructionRefresh(true);
        else
            TrackConstructionBeginEntrance(true);
        return;
    case 6:
        if (c.state == kConstructionEntrance && c.entranceIsExit && !FlatRideStillLacks(true))
            TrackConstructionRefresh(true);
        else
            TrackConstructionBeginExit(true);
        return;
    case 7:
    case 8:
        if (action == 8)
            RemovePiece();
        else if (c.state == kConstructionForwards || c.state == kConstructionBackwards
                 || c.state == kConstructionFirstPiece)
            Build();
        else if (c.state == kConstructionEntrance)
            TrackConstructionPlaceEntrance();
        else if (s_status != nullptr)
            s_status->statusCode = kConstructionStatusInvalid;
        // Building or removing can create the first station or take away the last one, so both
        // entrance controls are set again after either.
        if (s_status != nullptr) {
            const bool station = RideHasStation(c.ride) && !IsMaze();
            SetControl(s_status->enabled, kControlEntrance, station);
            SetControl(s_status->enabled, kControlExit, station);
        }
        HudBridgeCloseToolWindows(g_pHudBridgeHandle);
        return;
    case 9:
        TrackConstructionStopBlink();
        TrackConstructionNext();
        break;
    case 10:
        TrackConstructionStopBlink();
        TrackConstructionPrevious();
        break;
    case 35:
        if (c.state == kConstructionForwards || c.state == kConstructionBackwards) {
            TrackConstructionStopBlink();
            TrackConstructionTick();
        } else if (c.state >= kConstructionSelected && c.state <= kConstructionEntrance) {
            TrackConstructionRefreshStatus();
        }
        return;
    default:
        if (action >= 11 && action <= 34) {
            TrackConstructionStopBlink();
            TrackConstructionParameterAction(action);
            return;
        }
        if (action >= 36 && action <= 42) {
            MazeAction(action);
            break;
        }
        if (s_status != nullptr)
            s_status->statusCode = kConstructionStatusInvalid;
        return;
    }
    TrackConstructionRefreshStatus();
}

// Modes 1 and 4 both switch the underground view on, 3 and 5 both switch it off, and an unknown
// mode changes nothing.
void ViewSetToolFlags(int mode)
{
    switch (mode) {
    case 0: SetViewBits(0, kViewConstructionBits); break;
    case 2: SetViewBits(kViewSlopes, 0); break;
    case 1:
    case 4: SetViewBits(kViewUnderground, 0); break;
    case 3:
    case 5: SetViewBits(0, kViewUnderground); break;
    default: break;
    }
}

// ---- Ending -----------------------------------------------------------------------------------

void TrackConstructionEnd()
{
    // The ghost is removed explicitly as well, because stopping the blinking leaves it standing in
    // the selected and maze states. The state must still hold the ride for that, so the ride
    // number is cleared last.
    TrackConstructionState& c = C();
    if (c.previewViewport >= 0)
        FacadeCloseViewport(c.previewViewport);
    c.previewViewport = -1;
    TrackConstructionStopBlink();
    TrackConstructionRemoveGhost();
    HideSelection();
    SetViewBits(0, kViewConstructionBits);
    c.active = false;
    const int ride = c.ride;
    int32_t x = 0, y = 0;
    MapElement* element = nullptr;
    // A ride left without a track start is handed to command 7, with the pause lifted so that it
    // runs in a paused game too. The search comes after the ghost's removal, so that a mere ghost
    // does not pass for track.
    if (RideGet(ride) != nullptr && !TrackFindRideStart(ride, &x, &y, &element)) {
        const uint8_t paused = g_bGamePaused;
        g_bGamePaused = 0;
        GameCommandExecute(7, 0, 0, 9, ride, -1, -1, -1);
        g_bGamePaused = paused;
    }
    c.ride = 255;
    c.state = kConstructionIdle;
}

// ---- The game facade's construction calls ---------------------------------------------------

void TrackConstructionBeginNew(int ride, int32_t, int32_t, ConstructionStatus* status)
{
    // The preview is opened only if none is open. The drawing at the end also runs the first tick.
    if (C().previewViewport < 0)
        TrackConstructionOpenPreview(status);
    TrackConstructionStartNewRide(ride, status);
    TrackConstructionDrawPreview();
}

namespace {
// A step's cost is the cost of what that step built: none for a step that
// only chooses.
void ForgetLastCost()
{
    if (s_status != nullptr)
        s_status->lastCost = 0;
}
} // namespace

void TrackConstructionControl(int control)
{
    // The old cost is dropped before the action runs, since the action may write a new one;
    // afterwards it would wipe out the cost just reported.
    ForgetLastCost();
    TrackConstructionAction(control);
    TrackConstructionDrawPreview();
}

void TrackConstructionPlaceAt(int32_t x, int32_t y, int32_t z)
{
    // Lifts the pause around the move of the entrance ghost, in the way placing a first piece does
    // for itself, and restores it before the drawing.
    const uint8_t paused = g_bGamePaused;
    g_bGamePaused = 0;
    TrackConstructionMoveEntrance(x, y, z);
    g_bGamePaused = paused;
    TrackConstructionDrawPreview();
}

void TrackConstructionStep(int32_t x, int32_t y, int32_t z)
{
    TrackConstructionPlaceFirstPiece(x, y, z);
    TrackConstructionDrawPreview();
}

void TrackConstructionTouchAt(int32_t x, int32_t y, MapElement* element, ConstructionStatus* status)
{
    TrackConstructionTouch(x, y, element, status);
    TrackConstructionDrawPreview();
}

void TrackConstructionSelectSpecialPiece(int index)
{
    ForgetLastCost();
    TrackConstructionSelectSpecial(index);
    TrackConstructionDrawPreview();
}
