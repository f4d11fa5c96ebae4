// The construction status record: what track construction tells its screen
// after every call, and which of the construction controls are shown,
// enabled and selected.
//
// Index: helpers; reset by construction kind; the refresh; the maze.
#include <cstring>
#include <initializer_list>

#include "core/base/draw_seam.h"
#include "core/base/invalidate.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_construction.h"
#include "core/rides/track_tables.h"
#include "core/text/text_format.h"
#include "core/view/view_state.h"
#include "core/world/map.h"
#include "core/world/picking.h"

namespace {

// Control numbers outside the range are skipped, and controls not listed keep their state. Callers
// therefore build up a result through several calls, where the last one to name a control decides.
void Set(uint8_t* controls, std::initializer_list<int> which, bool on = true)
{
    for (int control : which)
        if (control >= 0 && control < kConstructionControlCount)
            controls[control] = on ? 1 : 0;
}

void ShowEnable(ConstructionStatus& s, std::initializer_list<int> which)
{
    Set(s.shown, which);
    Set(s.enabled, which);
}

// The bit number must lie between 0 and 31, as a larger shift of a 32-bit word is undefined.
bool Bit(uint32_t word, int bit) { return (word >> bit) & 1u; }

bool IsTurn(uint16_t curve) { return curve >= 1 && curve <= 8; }

// Odd curve kinds turn left and even ones right, in pairs: kind 3 belongs to control 13 and kind 4
// to control 17.
bool IsLeftTurn(uint16_t curve) { return IsTurn(curve) && (curve & 1); }
bool IsVertical(uint8_t slope) { return slope == 10 || slope == 18; }

// The control of each turn's curve kind (1-8).
constexpr int kControlOfTurn[9] = {0, 14, 18, 13, 17, 12, 16, 15, 19};

// Our own rule: a turn control whose every piece the ride type's painters
// leave undrawn is off, whatever the feature words say. The reset hides a turn
// that draws from no joint at all (the turns onto and off the diagonal,
// controls 15 and 19, come with the ride type rather than with a feature
// word, so this is all that keeps them from types without them); the refresh
// switches off a turn that draws from no choice of slope and bank at the
// joint where construction stands (one-tile turns drawn only on steep slopes
// that the type never reaches, for one).
void HideUndrawnTurns(ConstructionStatus& s, int type)
{
    for (int kind = 1; kind <= 8; ++kind) {
        const int control = kControlOfTurn[kind];
        // Clears both flags, so the turn stays hidden until the next reset; the refresh writes
        // only the enabled flag of turns.
        if (s.shown[control] != 0 && !TrackConstructionCurveDraws(type, kind))
            s.shown[control] = s.enabled[control] = 0;
    }
}

void DisableUndrawnTurns(ConstructionStatus& s, const TrackConstructionState& c, int type)
{
    for (int kind = 1; kind <= 8; ++kind) {
        const int control = kControlOfTurn[kind];
        // Clears only the enabled flag, so the control stays visible and can come back when the
        // joint or the choices change. Controls that are already off skip the drawing test.
        if (s.enabled[control] != 0
            && !TrackConstructionCurveDrawsAt(type, kind, c.state, c.direction, c.params, c.features[1]))
            s.enabled[control] = 0;
    }
}

void FormatRideName(int rideIndex, char* out, size_t capacity)
{
    // Emptied first, so a missing ride leaves an empty name. The buffer must hold at least one
    // character.
    out[0] = '\0';
    const RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr)
        return;
    TextFormatArgs args{};
    TextArgsSetUInt16(args, 0, ride->nameArguments[0]);
    TextArgsSetUInt16(args, 2, ride->nameArguments[1]);
    TextFormatToBuffer(out, capacity, ride->name, &args);
}

} // namespace

// ---- Reset by construction kind -----------------------------------------------------------------

void TrackConstructionResetStatus(ConstructionStatus& s, int ride)
{
    // Everything starts off, and the code below only adds controls, until the last step takes
    // undrawn turns away again.
    std::memset(s.shown, 0, sizeof s.shown);
    std::memset(s.enabled, 0, sizeof s.enabled);
    std::memset(s.selected, 0, sizeof s.selected);
    s.complete = s.firstPieceMode = s.entranceMode = s.exitMode = 0;
    s.speedMode1 = s.speedMode2 = s.speedHalved = 0;
    s.alternativeControls = 0;
    ListModelClear(s.specialPieces);
    s.specialPieces.selected = 255;
    s.previewViewport = -1;
    FormatRideName(ride, s.rideName, sizeof s.rideName);
    // Without a ride record all controls stay hidden and disabled.
    const RideRecord* record = RideGet(ride);
    if (record == nullptr)
        return;
    const int type = record->type;
    // A type beyond the table uses entry 0 rather than reading past the end.
    const int kind = kRideTypeBuildInfo[type < kRideTypeTotal ? type : 0].constructionKind;
    s.constructionKind = static_cast<uint8_t>(kind);
    const uint32_t typeFlags = RideTypeFlagsOf(type);
    // Has to run before the two feature words are read, both here and in the refresh.
    TrackConstructionLoadFeatures();
    const uint32_t f1 = g_TrackConstruction.features[0];
    const uint32_t f2 = g_TrackConstruction.features[1];
    s.steepAndVertical = Bit(f1, 14) && Bit(f1, 15);
    s.speedHalved = (RideTypeInfoOf(type).flagByte & 0x04) != 0;
    switch (kind) {
    case 0:
        // These controls are shown but not enabled, since TrackConstructionRefreshMaze decides
        // which of them work.
        Set(s.shown, {2, 3, 5, 6, 7, 36, 37, 38, 39, 40, 41, 42});
        return;
    case 1:
    case 2:
        // Kinds 1 and 2 stop here with no controls for curves, slopes or banks; kind 2 differs
        // only by showing 5 and 6 as well.
        Set(s.shown, {0, 1, 2, 3, 7, 8});
        Set(s.enabled, {0, 1, 8});
        if (kind == 2)
            Set(s.shown, {5, 6});
        return;
    default:
        break;
    }
    Set(s.shown, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    Set(s.enabled, {0, 1, 8});
    if (kind >= 4)
        ShowEnable(s, {9, 10});
    if (Bit(f1, 1)) ShowEnable(s, {11});
    // Each feature bit brings a left and a right turn together: bit 14 gives curve kinds 5 and 6,
    // bit 15 kinds 3 and 4, bit 16 kinds 1 and 2.
    if (Bit(f1, 14)) ShowEnable(s, {12, 16});
    if (Bit(f1, 15)) ShowEnable(s, {13, 17});
    if (Bit(f1, 16)) ShowEnable(s, {14, 18});
    if (Bit(typeFlags, 30)) ShowEnable(s, {15, 19});
    if (Bit(f1, 8)) ShowEnable(s, {20, 23, 24});
    if (Bit(f1, 9)) {
        ShowEnable(s, {21, 25});
    } else if (Bit(f1, 21) || Bit(f1, 22)) {
        // Shown but left off: with bit 21 the refresh can enable them later, for a banked turn of
        // kinds 1 to 4 on the level.
        Set(s.shown, {21, 25});
    }
    // A second way to the same pair as bit 15 of the first word; either bit is enough.
    if (Bit(f2, 9)) ShowEnable(s, {13, 17});
    if (Bit(f2, 3)) ShowEnable(s, {27});
    if (Bit(f2, 6)) ShowEnable(s, {28, 29, 30});
    if (typeFlags & kRideTypeAlternativeTrack) {
        ShowEnable(s, {31, 32});
        // Type 74 gets controls 31 and 32 without this flag, and the refresh further limits when
        // it may use them.
        s.alternativeControls = type != 74;
    }
    if (type == 55 || type == 56)
        ShowEnable(s, {33, 34});
    // Runs last, because an earlier place would let the ShowEnable calls above bring a hidden turn
    // back.
    HideUndrawnTurns(s, type);
}

// ---- The refresh ------------------------------------------------------------------------------

namespace {

// Step 7: the controls switched off again by the joint and the choices.
uint32_t DisableMask(const TrackConstructionState& c, int type)
{
    // Builds a mask with one bit for each control to switch off. The order of the steps matters:
    // keep clears bits set by earlier steps, and a later add can set them again. The caller uses
    // the mask only to clear flags, so keeping a control can't enable one that the ride type
    // doesn't offer.
    const TrackConstructionParams& p = c.params;
    const uint32_t f1 = c.features[0];
    const uint32_t f2 = c.features[1];
    const uint8_t js = p.jointSlope;
    const uint8_t cs = p.chosenSlope;
    const uint8_t jb = p.jointBank;
    const uint8_t cb = p.chosenBank;
    const uint16_t curve = p.curveChoice;
    // kCurveNone needs its own test, since comparing with kCurveSpecial alone doesn't exclude it.
    const bool special = curve >= kCurveSpecial && curve != kCurveNone;
    const bool turn = IsTurn(curve);
    // Each state other than backwards counts as forwards, including a selected piece.
    const bool forwards = c.state != kConstructionBackwards;
    const bool medium = curve == 3 || curve == 4;
    uint32_t m = 0;
    auto add = [&m](std::initializer_list<int> which) {
        for (int b : which)
            m |= 1u << b;
    };
    auto keep = [&m](std::initializer_list<int> which) {
        for (int b : which)
            m &= ~(1u << b);
    };
    // 1
    if (special)
        add({20, 21, 23, 24, 25, 27, 28, 29, 30});
    // Any slope, at the joint or chosen, rules out the turns onto and off the diagonal. With bits
    // 11 and 14 both set, only 13 and 17 are left of the other turns by this step.
    if (js != 0 || cs != 0) {
        add({15, 19});
        if (Bit(f1, 11) && Bit(f1, 14))
            add({12, 14, 16, 18});
    }
    // 2
    if (!Bit(f1, 11)) {
        // Without bit 11 turns need level track. Bit 9 of the second word reverses that: turns
        // then survive only where joint and choice are both 10 or both 18, so even level track
        // loses them.
        const bool bothVertical = (js == 10 && cs == 10) || (js == 18 && cs == 18);
        if (Bit(f2, 9) ? !bothVertical : (js != 0 || cs != 0))
            add({12, 13, 14, 16, 17, 18});
    }
    // 3
    if (!Bit(f2, 6))
        add({28, 29, 30});
    if (!Bit(f1, 8) && !Bit(f1, 9) && type != 42 && type != 75)
        add({20, 21, 23, 24, 25});
    // 4
    if (turn) {
        // A turn carries on the bank of its joint. For a left turn, a banked joint leaves control
        // 28 and an unbanked one leaves 29; for a right turn these are 30 and 29.
        if (IsLeftTurn(curve))
            add(jb != 0 ? std::initializer_list<int>{29, 30} : std::initializer_list<int>{28, 30});
        else
            add(jb != 0 ? std::initializer_list<int>{28, 29} : std::initializer_list<int>{28, 30});
    }
    // 5
    if (cb != 0 && !(f2 & 0x7))
        add({20, 24});
    // On a steady steep slope only 13 and 17 can remain, given bit 12; on a steady vertical one
    // they need bit 9 of the second word. Where the slope changes, say from 0 to 2, all six of
    // these turns go.
    if (js == cs && (js == 4 || js == 8)) {
        add({12, 14, 16, 18});
        if (!Bit(f1, 12))
            add({13, 17});
    } else if (js == cs && IsVertical(js)) {
        add({12, 14, 16, 18});
        if (!Bit(f2, 9))
            add({13, 17});
    } else if (js != cs) {
        add({12, 13, 14, 16, 17, 18});
    }
    // 6
    const bool gentleFlat = Bit(f1, 10) || Bit(f2, 8);
    // From here the joint's slope limits the next one. Controls 20, 21, 22, 23, 24, 25 and 26
    // choose slopes 2, 4, 10, 0, 6, 8 and 18. From joint slope 4, for example, 24 and 25 go, and
    // 23 as well unless gentleFlat holds, which leaves 20 and 21.
    if (IsVertical(js))
        add({20, 23, 24});
    if (js == 0 && turn)
        add({21, 25});
    if (js == 4) {
        add({24, 25});
        if (!gentleFlat)
            add({23});
    }
    if (js == 8) {
        add({20, 21});
        if (!gentleFlat)
            add({23});
    }
    if (js == 2)
        add({24, 25});
    if (js == 6)
        add({20, 21});
    if (js == 0 && !gentleFlat)
        add({21, 25});
    // 7
    if (Bit(f1, 28)) {
        // Control 22 survives only at joint slope 10, or at 4 with a direction below 4. The second
        // half does the same for 26 with slopes 18 and 8.
        if ((js == 4 && c.direction < 4) || js == 10)
            add({25});
        else
            add({22});
        if ((js == 8 && c.direction < 4) || js == 18)
            add({21});
        else
            add({26});
    }
    // 8
    if (jb == 2)
        add({17, 18, 19, 30});
    // The mirror of the case above: a joint banked one way rules out turns to the other side and a
    // direct change to the opposite bank.
    if (jb == 4)
        add({13, 14, 15, 28});
    // While the bank is changing, say from 0 to 2, these turns wait until a piece has completed
    // the change. Controls 12 and 16 are not affected.
    if (cb != jb)
        add({13, 14, 15, 17, 18, 19});
    // 9
    if (cs != 0) {
        // Banking on a slope needs bit 7 of the second word and a gentle slope, either held (2 to
        // 2) or entered from the level (0 to 2). Otherwise only the unbanked control 29 is left.
        const bool gentle = (js == cs && (js == 2 || js == 6)) || (js == 0 && (cs == 2 || cs == 6));
        if (!(Bit(f2, 7) && gentle))
            add({28, 30});
    }
    // 10
    if (jb != 0 || cb != 0)
        add({21, 25, 27});
    // Control 27 stands for the chain lift, which needs bit 5 in a turn, and is refused for slope
    // 10 and for turns whose chosen slope is 0, 4 or 8.
    if (turn && !Bit(f1, 5))
        add({27});
    if (js == 10 || cs == 10 || (turn && (cs == 0 || cs == 4 || cs == 8)))
        add({27});
    if (jb == 15)
        add({11, 13, 14, 15, 17, 18, 19});
    if (turn && cs == 0)
        add({20, 24});
    // 11
    if (turn && js == cs) {
        // A turn holding slope 2 can't go steep or level off. Kinds 3 and 4 may still choose level
        // with bit 0 of the second word, but for slope 2 only when building backwards and for
        // slope 6 only when building forwards.
        if (js == 2)
            add(medium && !forwards && Bit(f2, 0) ? std::initializer_list<int>{21} : std::initializer_list<int>{21, 23});
        if (js == 6)
            add(medium && forwards && Bit(f2, 0) ? std::initializer_list<int>{25} : std::initializer_list<int>{23, 25});
    } else if (turn && Bit(f2, 0)) {
        // A turn that changes slope is tied to its current choices. All three banks go off and the
        // chosen one comes back, even if an earlier step refused it: bank 2 restores 28. Of the
        // gentle slopes, just the chosen one survives.
        add({21, 25, 28, 29, 30});
        keep({cb == 2 ? 28 : cb == 4 ? 30 : 29});
        if (cs == 2) add({23, 24});
        if (cs == 0) add({20, 24});
        if (cs == 6) add({20, 23});
        // Both are switched off and the one matching the current curve is restored, so the choice
        // can't move to the opposite turn while the slope changes.
        add({13, 17});
        if (curve == 3) keep({13});
        if (curve == 4) keep({17});
    }
    // 12
    uint32_t turnOnly = 0;
    auto addTurn = [&](std::initializer_list<int> which) {
        for (int b : which)
            turnOnly |= 1u << b;
    };
    if (turn && cs == 4) addTurn({20});
    if (turn && cs == 8) addTurn({24});
    // With the chain lift on, sloped turns need bit 5 and the steep slope behind control 21 needs
    // bit 4.
    if ((p.chainLift & 1) && cs != 0 && !Bit(f1, 5))
        add({13, 14, 15, 17, 18, 19});
    if ((p.chainLift & 1) && !Bit(f1, 4))
        add({21});
    if (turn && js == 4) addTurn({23, 25});
    if (turn && js == 8) addTurn({21, 23});
    if (turn && (js == 10 || cs == 10)) addTurn({21});
    if (turn && (js == 18 || cs == 18)) addTurn({25});
    // Types 42 and 75 lose straight track too on a vertical; other types lose only the diagonal
    // turns in this step.
    if (IsVertical(js) || IsVertical(cs)) {
        if (type == 42 || type == 75)
            add({11, 13, 14, 15, 17, 18, 19});
        else
            add({15, 19});
    }
    if (curve != kCurveStraight)
        m |= turnOnly;
    // 13
    const bool equal = js == cs;
    // The three cases below give back 21 and 25 to turns on the level, where they were switched
    // off above for a flat joint. They have to follow those steps to have any effect.
    if (!Bit(f1, 23) && !Bit(f1, 21) && Bit(f1, 22) && (curve == 1 || curve == 2) && cb != 0 && cs == 0 && equal)
        keep({21, 25});
    if (Bit(f1, 21) && turn && curve <= 4 && cb != 0 && cs == 0 && equal)
        keep({21, 25});
    if (Bit(f1, 23) && (curve == 1 || curve == 2) && cb == 0 && cs == 0 && equal)
        keep({21, 25});
    // 14
    if (c.direction >= 4)
        add({12, 13, 14, 16, 17, 18});
    // A selected piece or an entrance offers no next piece, so the controls that choose one go
    // off.
    if (c.state == kConstructionSelected || c.state == kConstructionEntrance) {
        add({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 27});
        if (p.speedMode == 0)
            add({28, 29, 30});
    }
    // Runs last to reopen two changes for kinds 3 and 4. Building forwards from a banked joint
    // with level chosen, control 20 returns although a level turn lost it above.
    if (Bit(f2, 0) && medium) {
        if (!forwards && js == 0 && cb != 0)
            keep({24});
        if (forwards && cs == 0 && jb != 0)
            keep({20});
    }
    return m;
}

} // namespace

// Rebuilds the record from the construction state, in the order that the steps depend on:
// features, then the piece that fits, then the speed mode, then enabling by ride type, and only
// then the mask that takes controls away. The state of construction has the last word, and states
// that aren't laying track leave before any choice is marked as selected.
void TrackConstructionRefreshStatus()
{
    TrackConstructionState& c = g_TrackConstruction;
    ConstructionStatus* status = TrackConstructionStatusRecord();
    if (status == nullptr)
        return;
    ConstructionStatus& s = *status;
    const RideRecord* ride = RideGet(c.ride);
    // Without a ride the lookups fall back on type 0, and the steps that need a real ride test for
    // it themselves.
    const int type = ride != nullptr ? ride->type : 0;
    const uint32_t typeFlags = RideTypeFlagsOf(type);
    const RideTypeInfo& info = RideTypeInfoOf(type);
    // 1
    s.previewViewport = c.previewViewport;
    s.ghostPrice = c.ghostPrice;
    std::memset(s.selected, 0, sizeof s.selected);
    TrackConstructionLoadFeatures();
    const uint32_t f1 = c.features[0];
    const uint32_t f2 = c.features[1];
    MapSelectionFlags = static_cast<uint16_t>(MapSelectionFlags | kMapSelectionTilesShown | kMapSelectionTilesMarked);
    // 2
    const bool building = c.state == kConstructionForwards || c.state == kConstructionBackwards
        || c.state == kConstructionFirstPiece;
    // The short circuit matters: the piece is chosen only in a building state, and the piece
    // fields are read below only if that succeeded.
    const bool piece = building && TrackConstructionChoosePiece();
    int32_t px = c.x;
    int32_t py = c.y;
    int outlineType = c.state == kConstructionIdle ? 0 : c.selectedTrackType;
    int outlineDirection = c.direction & 3;
    if (piece) {
        px = c.pieceX;
        py = c.pieceY;
        // The track type is the high byte of the word: 0x6302 gives 0x63, which is 99.
        outlineType = c.pieceWord >> 8 & 0xFF;
        outlineDirection = c.pieceDirection & 3;
    }
    s.x = c.x;
    s.y = c.y;
    s.z = c.z;
    if (ride != nullptr) {
        int tiles = 0;
        const TrackBlock* blocks = TrackBlocksOf(type, outlineType);
        for (const TrackBlock* b = blocks; b != nullptr && b->sequence != 0xFF && tiles < kMapSelectionTilesCapacity;
             ++b) {
            int32_t rx = 0, ry = 0;
            TrackRotateOffset(outlineDirection, b->x, b->y, &rx, &ry);
            MapSelectionTiles[tiles].x = static_cast<int16_t>(px + rx);
            MapSelectionTiles[tiles].y = static_cast<int16_t>(py + ry);
            ++tiles;
        }
        // An x of -1 ends the list. It is written after the last tile even when the list is full,
        // so the array needs one entry more than kMapSelectionTilesCapacity.
        MapSelectionTiles[tiles].x = -1;
    }
    // 3
    if (c.state == kConstructionSelected && ride != nullptr) {
        int32_t ox = 0, oy = 0, oz = 0;
        MapElement* element = nullptr;
        if (TrackPieceLocate(c.x, c.y, c.z, c.selectedTrackType, c.direction & 3, 0, 0, &ox, &oy, &oz, &element)
            && element != nullptr) {
            // The upper half of the sequence byte holds the setting in steps of two: 0x53 gives 5
            // * 2 = 10. Reading it back here makes the readout show the selected piece's own
            // value.
            const uint8_t setting = static_cast<uint8_t>((element->track.sequence >> 4) * 2);
            if (c.selectedTrackType == 99)
                c.params.speedA = setting;
            else if (c.selectedTrackType == 100 && (info.flagByte & 0x02))
                c.params.speedB = setting;
        }
    }
    // 4
    // Special pieces are offered only while a piece is being chosen.
    if (building) {
        TrackConstructionBuildSpecialList(s);
    } else {
        ListModelClear(s.specialPieces);
        // 255 stands for no row selected.
        s.specialPieces.selected = 255;
    }
    // 5
    for (int i = 11; i <= 34; ++i)
        s.enabled[i] = 0;
    const uint16_t curve = c.params.curveChoice;
    // A selected piece gives its own type, a special choice gives its type once kCurveSpecial is
    // subtracted, and ordinary curves give -1, which matches neither speed type below.
    const int pieceType = c.state == kConstructionSelected ? c.selectedTrackType
        : curve >= kCurveSpecial && curve != kCurveNone  ? (curve - kCurveSpecial)
                                                          : -1;
    // Has to be settled before the enabling, the mask and the readout, which all test it. Mode 1
    // shows speedA * 9 / 4, so a setting of 10 reads 90 / 4 = 22, rounded down.
    c.params.speedMode = 0;
    if (pieceType == 99)
        c.params.speedMode = 1;
    else if (pieceType == 100 && (info.flagByte & 0x02))
        c.params.speedMode = 2;
    s.helixAvailable = 0;
    // Controls 11 to 34 were all cleared above, so placing an entrance, or having no ride, leaves
    // them off.
    if (c.state != kConstructionEntrance && ride != nullptr) {
        if (Bit(f1, 1)) Set(s.enabled, {11});
        if (Bit(typeFlags, 30)) Set(s.enabled, {15, 19});
        if (Bit(f2, 9) || Bit(f1, 15)) Set(s.enabled, {13, 17});
        if (Bit(f1, 16)) Set(s.enabled, {14, 18});
        if (Bit(f1, 14)) Set(s.enabled, {12, 16});
        if (type == 42 || type == 75) Set(s.enabled, {20, 23});
        if (Bit(f1, 8) || Bit(f1, 9)) Set(s.enabled, {23});
        if (Bit(f1, 8)) Set(s.enabled, {24, 20});
        // On the level, a banked turn of kinds 1 to 4 can open 21 and 25 even without bit 9, for
        // types with bit 21.
        const bool helixUp = Bit(f1, 21) && c.params.chosenBank != 0 && c.params.chosenSlope == 0 && curve >= 1
            && curve <= 4;
        if (Bit(f1, 9) || helixUp) {
            Set(s.enabled, {25});
            if (type != 60)
                Set(s.enabled, {21});
        }
        if (Bit(f2, 3) && curve < kCurveSpecial) Set(s.enabled, {27});
        if (Bit(f1, 28)) {
            // The reset doesn't show 22 and 26. They first appear here, when the joint reaches a
            // fitting slope, and then stay visible until the next reset, though perhaps disabled.
            if (c.params.jointSlope == 4 || c.params.jointSlope == 10) ShowEnable(s, {22});
            if (c.params.jointSlope == 8 || c.params.jointSlope == 18) ShowEnable(s, {26});
        }
        if (c.params.speedMode == 0) {
            if (Bit(f2, 6)) Set(s.enabled, {28, 29, 30});
            if (typeFlags & kRideTypeAlternativeTrack) {
                // Type 74 may use the alternative track only unbanked, on the level, and for
                // straight track or curve kinds 1 and 2.
                const bool allowed = type != 74
                    || (c.params.chosenBank == 0 && c.params.chosenSlope == 0
                        && (curve == 0 || curve == 1 || curve == 2));
                if (allowed) Set(s.enabled, {31, 32});
            }
        }
        if ((type == 55 || type == 56) && c.params.speedMode == 0) Set(s.enabled, {33, 34});
        if (IsTurn(curve) && curve <= 4
            && (Bit(f1, 21) || Bit(f1, 22) || (Bit(f1, 23) && c.params.chosenBank == 0 && c.params.chosenSlope == 0)))
            s.helixAvailable = 1;
    }
    s.speedMode1 = c.params.speedMode == 1;
    s.speedMode2 = c.params.speedMode == 2;
    // 6
    s.speedReadout = c.params.speedMode == 1 ? c.params.speedA * 9 / 4
        : c.params.speedMode == 2              ? (c.params.speedB << info.speedShift) * 9 / 8
                                               : 0;
    // A rotation of 4 stands for none, and each step is 45 degrees: 0 reads -180 and 7 reads 135.
    s.rotationReadout = (c.params.rotation - 4) * 45;
    // 7
    const uint32_t mask = DisableMask(c, type);
    // The mask covers controls 11 to 30 only, so 31 to 34 stand as enabled above.
    for (int i = 11; i <= 30; ++i)
        if (mask & (1u << i))
            s.enabled[i] = 0;
    // Comes after the mask, so that only turns still on are tested for drawing.
    DisableUndrawnTurns(s, c, type);
    // 8
    Set(s.enabled, {0, 1, 2, 3, 7}, false);
    Set(s.enabled, {8, 9, 10});
    // These types start with both direction controls off, and the states below don't switch them
    // back on.
    if (typeFlags & kRideTypeCheckCircuit)
        Set(s.enabled, {9, 10}, false);
    s.firstPieceMode = s.entranceMode = s.exitMode = 0;
    s.noPiece = 0;
    switch (c.state) {
    case kConstructionForwards:
    case kConstructionBackwards:
        // Building needs a piece that fits; otherwise noPiece is set for the screen.
        Set(s.enabled, {7}, piece);
        s.noPiece = !piece;
        Set(s.enabled, {c.state == kConstructionForwards ? 9 : 10}, false);
        break;
    case kConstructionFirstPiece: {
        Set(s.enabled, {7});
        const bool ghost = (c.blinkFlags & kBlinkPieceGhost) != 0;
        // The height controls need a ghost on the map and a possible height on that side, a
        // negative value meaning there is none.
        Set(s.enabled, {2}, ghost && s.heightAbove >= 0);
        Set(s.enabled, {3}, ghost && s.heightBelow >= 0);
        Set(s.enabled, {8, 10}, false);
        Set(s.enabled, {0, 1});
        s.firstPieceMode = 1;
        break;
    }
    case kConstructionEntrance:
        Set(s.enabled, {7});
        Set(s.enabled, {8, 10}, false);
        s.entranceMode = !c.entranceIsExit;
        s.exitMode = c.entranceIsExit;
        Set(s.selected, {c.entranceIsExit ? kControlExit : kControlEntrance});
        ViewDirtyAllColumns();
        // Returns before the curve, slope and bank are marked, so the entrance or exit control is
        // the only one selected.
        return;
    default:
        ViewDirtyAllColumns();
        return;
    }
    // 9
    if (curve == kCurveStraight)
        Set(s.selected, {11});
    else if (IsTurn(curve)) {
        Set(s.selected, {kControlOfTurn[curve]});
        s.specialPieces.selected = 255;
    } else if (curve != kCurveNone)
        Set(s.selected, {kControlSpecialList});
    // The same pairing of slope and control as in the mask. A slope not listed selects nothing.
    switch (c.params.chosenSlope) {
    case 0: Set(s.selected, {23}); break;
    case 2: Set(s.selected, {20}); break;
    case 4: Set(s.selected, {21}); break;
    case 6: Set(s.selected, {24}); break;
    case 8: Set(s.selected, {25}); break;
    case 10: Set(s.selected, {22}); break;
    case 18: Set(s.selected, {26}); break;
    }
    if (c.params.speedMode == 0) {
        if (typeFlags & kRideTypeAlternativeTrack)
            Set(s.selected, {(c.params.modifiers & kModifierAlternative) ? 32 : 31});
        // A bank other than 2 or 4 counts as level and selects 29.
        Set(s.selected, {c.params.chosenBank == 2 ? 28 : c.params.chosenBank == 4 ? 30 : 29});
    }
    if (c.params.chainLift & 1)
        Set(s.selected, {27});
    ViewDirtyAllColumns();
}

// ---- The maze ---------------------------------------------------------------------------------

void TrackConstructionRefreshMaze()
{
    TrackConstructionState& c = g_TrackConstruction;
    ConstructionStatus* status = TrackConstructionStatusRecord();
    const RideRecord* ride = RideGet(c.ride);
    // Other ride types leave the record untouched. The shown flags are not changed here, as the
    // reset has already set them for the maze.
    if (status == nullptr || ride == nullptr || ride->type != 20)
        return;
    ConstructionStatus& s = *status;
    s.previewViewport = c.previewViewport;
    Set(s.enabled, {5, 6, 36, 37, 38, 39, 40, 41, 42}, false);
    // The height controls work only while idle, before one of the three maze modes has been taken
    // up.
    Set(s.enabled, {2, 3}, c.state == kConstructionIdle);
    std::memset(s.selected, 0, sizeof s.selected);
    // Without a track origin there is no maze to edit, so the controls switched off above stay
    // off.
    if (ride->trackOrigin != kRideTileNull) {
        Set(s.enabled, {36, 37, 38});
        const int current = c.state == kConstructionMazeBuild ? 36
            : c.state == kConstructionMazeClear             ? 37
            : c.state == kConstructionMazeMove              ? 38
                                                            : -1;
        if (current >= 0) {
            // The running mode is marked as selected and disabled, so only the other two can be
            // switched to. In the move mode 38 is selected while 36 and 37 stay enabled, and 39 to
            // 42 come on as well.
            Set(s.enabled, {current}, false);
            Set(s.selected, {current});
            Set(s.enabled, {39, 40, 41, 42, 5, 6});
        } else {
            Set(s.enabled, {5, 6});
        }
    }
    s.x = c.x;
    s.y = c.y;
    s.z = c.z;
}
