// The facade's land, water, clearing, rights and scenery tools. Each tool is
// begun by one operation, which sets its tool flag and derives the input
// mode, and ended by another; the status record each returns is what the
// terraform and scenery screens show.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/park_state.h"
#include "core/world/land.h"
#include "core/world/picker_lists.h"
#include "core/world/picking.h"
#include "core/world/scenery_tools.h"
#include "core/world/water.h"
#include "draw/sprite_texture_cache.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"

namespace {
constexpr int kLandToolMaxSize = 7;
constexpr int kClearToolMaxSize = 5;
// The last argument of SetToolSelection takes either one of these two modes or a corner direction
// from 0 to 3, so a new mode must stay clear of 0 to 3.
constexpr int kSelectionWholeTiles = 4;
constexpr int kSelectionWater = 5;
constexpr uint8_t kSignKind = kScenerySignOpened;

// A refusal is marked by a special amount. A cost of 0 is not a refusal but a change that is free,
// so test with this and not with zero.
bool Refused(int32_t cost) { return cost == g_iMoneyNone; }

MapElement* PickedElement(const PickResult* picked)
{
    // The pointer is cast only when the pick says that it is a map element; otherwise the tools
    // get null. The pick itself must not be null, which both callers check first.
    return picked->isElement != 0 ? static_cast<MapElement*>(picked->pThing) : nullptr;
}

// No tile of the map marked as under the tool.
void ClearToolArea(TarnelInterface* tarnel)
{
    // The tools can be begun and ended without an interface object; there are then no marks to
    // clear.
    if (tarnel != nullptr) {
        tarnel->ClearSelectionHighlight();
        tarnel->ClearToolSelectionFlags();
    }
}

// A refused command: the tool's record says so, with the core's reason.
template <typename Status> void TakeCommandError(TarnelInterface* tarnel, Status& status)
{
    // A template, because the land and clearing tools have different status types with the same
    // two fields. The failure is recorded even without an interface object, but the error text
    // then stays as it was.
    status.status = kLandToolFailed;
    if (tarnel != nullptr)
        tarnel->GetLastCommandError(nullptr, status.errorText, sizeof status.errorText, true);
}

// The fourteen surface-style icons and the four edge-style icons of the status.
void FillStyleIcons(LandToolStatus& status)
{
    TerraformStyleImagesInit({status.surfaceIcons, status.edgeIcons});
}
} // namespace

// ---- Land and water ------------------------------------------------------------------------

void GameManager::BeginLandTool()
{
    m_LandState = {};
    m_LandState.land = true;
    // A negative anchor means that no area has been chosen. ApplyLandToolArea and
    // RefreshLandToolStatus test anchorX for this.
    m_LandState.anchorX = m_LandState.anchorY = -1;
    m_LandState.size = 1;
    ClearToolArea(m_pTarnel);
    m_LandTool = {};
    m_LandTool.status = kLandToolReset;
    // Filled after the status was wiped above, which also emptied the icons.
    FillStyleIcons(m_LandTool);
    SetTool(kToolLandOrWater, true);
}

void GameManager::BeginWaterTool()
{
    // The water tool is the land tool with two fields changed afterwards. The order matters, since
    // BeginLandTool resets the whole state and sets the shared tool flag.
    BeginLandTool();
    m_LandState.land = false;
    // Not negative, so the water tool counts as having an area from the start, and its prices are
    // asked for before SetLandToolArea is called.
    m_LandState.anchorX = m_LandState.anchorY = 0;
}

void GameManager::ResetLandToolSelection()
{
    m_LandState.anchorX = m_LandState.anchorY = -1;
    // Size 0 selects a single corner of the tile, given by the direction, and not an empty area.
    // With the anchor negative nothing is marked until the next SetLandToolArea. The chosen styles
    // are kept.
    m_LandState.size = 0;
    m_LandState.direction = 0;
    ClearToolArea(m_pTarnel);
}

void GameManager::EndLandTool()
{
    ClearToolArea(m_pTarnel);
    m_LandTool.status = kLandToolReset;
    FillStyleIcons(m_LandTool);
    // Once the flag is off, ApplyLandToolArea and RefreshLandToolStatus return at once, so late
    // calls neither mark tiles nor change the record.
    SetTool(kToolLandOrWater, false);
}

void GameManager::ApplyLandToolArea()
{
    if (!m_abTools[kToolLandOrWater] || m_pTarnel == nullptr)
        return;
    if (m_LandState.anchorX < 0) {
        ClearToolArea(m_pTarnel);
        return;
    }
    // The order of the cases matters. Water comes first because it has its own selection mode; a
    // drag then holds one whole tile whatever the size; and only after that does size 0 mean one
    // corner.
    if (!m_LandState.land)
        m_pTarnel->SetToolSelection(m_LandState.anchorX, m_LandState.anchorY, m_LandState.size, kSelectionWater);
    else if (m_LandState.dragging)
        m_pTarnel->SetToolSelection(m_LandState.anchorX, m_LandState.anchorY, 1, kSelectionWholeTiles);
    else if (m_LandState.size == 0)
        m_pTarnel->SetToolSelection(m_LandState.anchorX, m_LandState.anchorY, 1, m_LandState.direction);
    else
        m_pTarnel->SetToolSelection(m_LandState.anchorX, m_LandState.anchorY, m_LandState.size, kSelectionWholeTiles);
}

void GameManager::RefreshLandToolStatus()
{
    // With the tool off, the record keeps its last contents, and GetLandToolStatus still returns
    // it.
    if (!m_abTools[kToolLandOrWater])
        return;
    // A named local lives until the method returns, so it covers the height prices and the style
    // price further down. An unnamed temporary would be gone after this statement.
    const FacadePauseLifted lifted;
    if (m_LandState.anchorX < 0) {
        // Only the prices are reset without an area. The centre, corner and heights keep the
        // values of the last area, so they mean nothing while both prices are invalid.
        m_LandTool.raiseCost = m_LandTool.lowerCost = 0;
        m_LandTool.raiseCostValid = m_LandTool.lowerCostValid = 0;
    } else {
        int32_t raise = 0, lower = 0;
        if (m_LandState.land)
            LandToolQueryCosts(&raise, &lower);
        else
            WaterToolQueryCosts(&raise, &lower);
        // A refused price is stored as 0 with its valid flag at 0, so that g_iMoneyNone is never
        // shown as an amount. A price of 0 with the flag at 1 is a free change.
        m_LandTool.raiseCostValid = !Refused(raise);
        m_LandTool.raiseCost = Refused(raise) ? 0 : raise;
        m_LandTool.lowerCostValid = !Refused(lower);
        m_LandTool.lowerCost = Refused(lower) ? 0 : lower;
        // Taken from the cursor's tile and not from the anchor, which is shifted by half the size.
        // Tile 10 has its corner at 320 and its centre at 336.
        m_LandTool.centreX = m_LandState.cursorX * 32 + 16;
        m_LandTool.centreY = m_LandState.cursorY * 32 + 16;
        m_LandTool.cornerX = m_LandState.cursorX * 32;
        m_LandTool.cornerY = m_LandState.cursorY * 32;
        LandToolHeightAt(m_LandTool.cornerX, m_LandTool.cornerY, &m_LandTool.lowHeight, &m_LandTool.highHeight,
                         m_LandState.land);
    }
    m_LandTool.dragging = m_LandState.dragging;
    m_LandTool.land = m_LandState.land;
    m_LandTool.surfaceStyle = m_LandState.surfaceStyle;
    m_LandTool.edgeStyle = m_LandState.edgeStyle;
    m_LandTool.applySurface = m_LandState.applySurface;
    m_LandTool.applyEdge = m_LandState.applyEdge;
    // Zeroed first, so that without an area the record does not show the price of an earlier one.
    m_LandTool.styleCost = 0;
    m_LandTool.styleFlags = 0;
    if (m_LandState.anchorX >= 0) {
        uint8_t changed = 0;
        // A price only: the query flag is true, so nothing is painted. The changed flags are used
        // only if the price was not refused.
        const int32_t cost = ApplyChosenLandStyles(true, &changed);
        m_LandTool.styleCost = Refused(cost) ? 0 : cost;
        m_LandTool.styleFlags = Refused(cost) ? 0 : changed;
    }
    // This overwrites whatever status was there, so a method that wants to report something else
    // must set it after the refresh, as LandStylesChosen does.
    m_LandTool.status = kLandToolInfo;
}

const LandToolStatus* GameManager::GetLandToolStatus()
{
    RefreshLandToolStatus();
    return &m_LandTool;
}

const LandToolStatus* GameManager::SetLandToolDragging(bool dragging)
{
    // Only land can be dragged; for water the request ends as no drag. Starting a drag sets the
    // size to 1, and stopping does not bring the old size back: it stays 1 until the next
    // SetLandToolArea.
    if (m_LandState.land && dragging) {
        m_LandState.dragging = true;
        m_LandState.size = 1;
    } else {
        m_LandState.dragging = false;
    }
    ApplyLandToolArea();
    return GetLandToolStatus();
}

const LandToolStatus* GameManager::SetLandToolArea(int x, int y, int size, int direction, int halfSize)
{
    m_LandState.cursorX = x;
    m_LandState.cursorY = y;
    // The cursor stays on the tile pointed at while the anchor moves back by half the size. Cursor
    // 20 with half size 2 gives anchor 18; cursor 1 gives -1, which counts as no area.
    m_LandState.anchorX = x - halfSize;
    m_LandState.anchorY = y - halfSize;
    // Land may have size 0, a single corner, but water needs at least 1. A size of 0 thus stays 0
    // for land and becomes 1 for water, and 9 becomes 7 for both.
    m_LandState.size = std::clamp(size, m_LandState.land ? 0 : 1, kLandToolMaxSize);
    // A direction outside 0 to 3 is ignored and the previous corner stays, so a caller with no
    // corner to give can pass -1.
    if (direction >= 0 && direction <= 3)
        m_LandState.direction = direction;
    ApplyLandToolArea();
    return GetLandToolStatus();
}

namespace {
int32_t RaiseOrLower(bool land, bool raise)
{
    // Both calls need somewhere to write this value, but it is not used; the returned cost alone
    // tells what happened.
    int32_t result = 0;
    return land ? LandToolApply(raise, &result, false) : WaterToolApply(raise, &result, false);
}
} // namespace

const LandToolStatus* GameManager::RaiseLand(int /*value*/) { return ChangeLandHeight(true); }

const LandToolStatus* GameManager::LowerLand(int /*value*/) { return ChangeLandHeight(false); }

// Raises or lowers the land or water under the tool, then paints the chosen
// styles on changed land; the cost is both together.
const LandToolStatus* GameManager::ChangeLandHeight(bool raise)
{
    const int32_t cost = RaiseOrLower(m_LandState.land, raise);
    // The position is taken before the result is tested, so a refused change also has a place to
    // show its message.
    if (m_pTarnel != nullptr)
        m_pTarnel->GetSelectionCentre(true, &m_LandTool.changeX, &m_LandTool.changeY, &m_LandTool.changeZ);
    // A refusal returns here, before the styles, so no tile is painted when the height could not
    // change. The changeCost of an earlier change is left in the record.
    if (Refused(cost)) {
        TakeCommandError(m_pTarnel, m_LandTool);
        return &m_LandTool;
    }
    m_LandTool.status = kLandToolChanged;
    m_LandTool.changeCost = cost;
    // Styles are painted only on land and only if one is switched on. With 120 for the height and
    // 30 for the styles, changeCost is 150. If the painting is refused the height change stands,
    // and its cost alone is reported.
    if (m_LandState.land && (m_LandState.applySurface || m_LandState.applyEdge)) {
        const int32_t styles = ApplyChosenLandStyles(false, nullptr);
        if (!Refused(styles))
            m_LandTool.changeCost += styles;
    }
    return &m_LandTool;
}

// The surface and edge styles the player has chosen to paint (or only priced, with query).
int32_t GameManager::ApplyChosenLandStyles(bool query, uint8_t* changed)
{
    // A style that is switched off is passed as -1, so only the chosen ones are applied.
    return LandStyleToolApply(m_LandState.applySurface ? m_LandState.surfaceStyle : -1,
                              m_LandState.applyEdge ? m_LandState.edgeStyle : -1, query, changed);
}

// After a style or its switch changed: the prices again, and a change that costs nothing yet.
const LandToolStatus* GameManager::LandStylesChosen()
{
    // The refresh must come first, because it sets the status to kLandToolInfo and would overwrite
    // the one set below.
    RefreshLandToolStatus();
    m_LandTool.status = kLandToolChanged;
    m_LandTool.changeCost = 0;
    return &m_LandTool;
}

const LandToolStatus* GameManager::SetLandSurfaceStyle(int style)
{
    // A number out of range is moved to the nearest valid style: -1 becomes 0.
    m_LandState.surfaceStyle = std::clamp(style, 0, kTerrainStyleCount - 1);
    return LandStylesChosen();
}

const LandToolStatus* GameManager::SetLandEdgeStyle(int style)
{
    m_LandState.edgeStyle = std::clamp(style, 0, kEdgeStyleIconCount - 1);
    return LandStylesChosen();
}

const LandToolStatus* GameManager::SetApplySurfaceStyle(bool on)
{
    // The switch is kept apart from the style number, so turning it off does not lose the style
    // chosen.
    m_LandState.applySurface = on;
    return LandStylesChosen();
}

const LandToolStatus* GameManager::SetApplyEdgeStyle(bool on)
{
    m_LandState.applyEdge = on;
    return LandStylesChosen();
}

const LandToolStatus* GameManager::ApplyLandStyles()
{
    // Paints without changing the height, on the area already marked. The cost replaces changeCost
    // here, where ChangeLandHeight adds to it.
    const int32_t cost = ApplyChosenLandStyles(false, nullptr);
    if (Refused(cost)) {
        TakeCommandError(m_pTarnel, m_LandTool);
    } else {
        m_LandTool.status = kLandToolChanged;
        m_LandTool.changeCost = cost;
    }
    return &m_LandTool;
}

// ---- Clearing ------------------------------------------------------------------------------

void GameManager::BeginClearTool()
{
    // The position is -1, -1 until SetClearToolArea gives one; the size starts at 1, the smallest
    // that method accepts.
    m_ClearState = {-1, -1, 1};
    m_ClearTool = {};
    m_ClearTool.status = kLandToolReset;
    SetTool(kToolClearing, true);
}

void GameManager::EndAreaTool()
{
    // This ends the clearing tool; the land and water tools are ended by EndLandTool.
    ClearToolArea(m_pTarnel);
    m_ClearTool.status = kLandToolReset;
    SetTool(kToolClearing, false);
}

void GameManager::ResetClearToolArea()
{
    m_ClearState = {-1, -1, 0};
    // Only the flag is reset. The old amount stays in cost, so read cost only when costValid is
    // set.
    m_ClearTool.costValid = 0;
    ClearToolArea(m_pTarnel);
}

const ClearToolStatus* GameManager::GetClearToolStatus()
{
    // With the tool off, the last record is returned unchanged and no price is asked for.
    if (!m_abTools[kToolClearing])
        return &m_ClearTool;
    const FacadePauseLifted lifted;
    int32_t result = 0;
    // With true the clearing is only priced. ApplyClearTool makes the same call with false to
    // carry it out, on the area marked last.
    const int32_t cost = ClearSceneryTool(true, &result);
    m_ClearTool.costValid = !Refused(cost);
    m_ClearTool.cost = Refused(cost) ? 0 : cost;
    if (m_pTarnel != nullptr)
        m_pTarnel->GetSelectionCentre(false, &m_ClearTool.x, &m_ClearTool.y, &m_ClearTool.z);
    m_ClearTool.status = kLandToolClearInfo;
    return &m_ClearTool;
}

const ClearToolStatus* GameManager::SetClearToolArea(int x, int y, int size)
{
    m_ClearState.x = x;
    m_ClearState.y = y;
    // Size 0 becomes 1 and size 8 becomes 5.
    m_ClearState.size = std::clamp(size, 1, kClearToolMaxSize);
    // The area is marked before the price is asked for. ClearSceneryTool is given no coordinates,
    // so the wrong order would price the previous area.
    if (m_pTarnel != nullptr)
        m_pTarnel->SetToolSelection(x, y, m_ClearState.size, kSelectionWholeTiles);
    return GetClearToolStatus();
}

const ClearToolStatus* GameManager::ApplyClearTool()
{
    int32_t result = 0;
    const int32_t cost = ClearSceneryTool(false, &result);
    if (Refused(cost)) {
        TakeCommandError(m_pTarnel, m_ClearTool);
    } else {
        m_ClearTool.status = kLandToolChanged;
        m_ClearTool.cost = cost;
    }
    // Done after a refusal as well as a success, so the message or the cost has a place either
    // way.
    if (m_pTarnel != nullptr)
        m_pTarnel->GetSelectionCentre(false, &m_ClearTool.x, &m_ClearTool.y, &m_ClearTool.z);
    return &m_ClearTool;
}

// ---- Land and construction rights -------------------------------------------------------------

// Buying land and buying construction rights are one tool over two flags.
const LandRightsStatus* GameManager::BeginRightsTool(FacadeTool tool)
{
    // Both rights tools share this record, so beginning one wipes the result of the other.
    m_LandRights = {};
    m_LandRights.status = kRightsToolReady;
    SetTool(tool, true);
    return &m_LandRights;
}

void GameManager::EndRightsTool(FacadeTool tool)
{
    // The flag is cleared directly and the input mode derived afterwards, so the mode no longer
    // counts this tool. The record is left alone, and the last purchase can still be read.
    m_abTools[tool] = false;
    UpdateInputMode(false);
}

const LandRightsStatus* GameManager::BeginParkInfoTool256() { return BeginRightsTool(kToolLandRights); }

void GameManager::EndParkInfoTool256() { EndRightsTool(kToolLandRights); }

namespace {
void BuyRights(bool land, int tileX, int tileY, LandRightsStatus* out)
{
    LandBuyResult result = {};
    // The core takes world units: tile 12 becomes 384, the tile's corner.
    LandBuyRights(land, tileX * 32, tileY * 32, &result);
    // Either sign is enough for a failure: a status other than 0, or an amount of g_iMoneyNone.
    // Testing only the first could report the special amount as a cost.
    if (result.status != 0 || result.result == g_iMoneyNone) {
        out->status = kRightsToolFailed;
        std::snprintf(out->errorText, sizeof out->errorText, "%s", result.text);
        out->cost = 0;
    } else {
        out->status = kRightsToolBought;
        out->errorText[0] = '\0';
        out->cost = result.result;
    }
    // Copied for a refusal too, so the screen can show the reason at the place it concerns.
    out->x = result.x;
    out->y = result.y;
    out->z = result.z;
}
} // namespace

const LandRightsStatus* GameManager::BuyLandRights(int tileX, int tileY)
{
    BuyRights(true, tileX, tileY, &m_LandRights);
    return &m_LandRights;
}

const LandRightsStatus* GameManager::BeginParkInfoTool512() { return BeginRightsTool(kToolConstructionRights); }

void GameManager::EndParkInfoTool512() { EndRightsTool(kToolConstructionRights); }

const LandRightsStatus* GameManager::BuyConstructionRights(int tileX, int tileY)
{
    BuyRights(false, tileX, tileY, &m_LandRights);
    return &m_LandRights;
}

// ---- Scenery ---------------------------------------------------------------------------------

void GameManager::BeginSceneryTool()
{
    // The core's tool is started before the flag is set, so the scenery mode is not entered ahead
    // of it.
    SceneryToolStart();
    m_SceneryPlacement = {};
    m_SceneryPlacement.status = kSceneryPlacementReady;
    SetTool(kToolScenery, true);
}

void GameManager::EndSceneryTool()
{
    // The preview ghosts are removed while the tool is still running, and only then is it ended.
    SceneryToolRemoveGhosts();
    SceneryToolEnd();
    if (m_pTarnel != nullptr) {
        m_pTarnel->ClearToolSelection();
        m_pTarnel->ClearSelectionHighlight();
    }
    SetTool(kToolScenery, false);
}

const SceneryPlacementStatus* GameManager::PlaceScenery(int32_t x, int32_t y, int32_t z, uint8_t flags, uint8_t quadrant,
                                                        uint8_t kind, uint16_t object, int rotation, uint8_t colour1,
                                                        uint8_t colour2, uint8_t colour3)
{
    // Our flags: 1 a preview, 2 cluster, 4 probe, 8 the player's height;
    // the core's: apply, scatter, height search, many heights.
    uint32_t coreFlags = 0;
    // The scenery is really placed only if the call is neither a preview nor a probe. Flags 0
    // gives apply alone, 3 gives a scattered preview with no apply, and 8 gives apply with many
    // heights.
    if ((flags & 1) == 0 && (flags & 4) == 0)
        coreFlags |= kSceneryToolApply;
    if ((flags & 2) != 0)
        coreFlags |= kSceneryToolScatter;
    if ((flags & 4) != 0)
        coreFlags |= kSceneryToolHeightSearch;
    if ((flags & 8) != 0)
        coreFlags |= kSceneryToolManyHeights;
    int32_t lower = 0, upper = 0;
    uint8_t sign = kScenerySignNone;
    // The three colours are packed with the first in the lowest byte: colours 2, 3 and 4 give
    // 0x040302. They are widened before the shift so that it is done in 32 unsigned bits.
    const uint32_t colours = static_cast<uint32_t>(colour1) | static_cast<uint32_t>(colour2) << 8 |
                             static_cast<uint32_t>(colour3) << 16;
    // The coordinates are cut to 16 bits, and the rotation is wrapped to 0 to 3, so 5 turns into 1
    // and -1 into 3.
    const int32_t cost =
        SceneryToolPlaceUnpaused(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), coreFlags,
                                 quadrant, kind, object, rotation & 3, colours, &lower, &upper, &sign);
    // The neighbouring heights are stored before the refusal test, so the caller can try another
    // height after a refusal.
    m_SceneryPlacement.nextHeightBelow = static_cast<int16_t>(lower);
    m_SceneryPlacement.nextHeightAbove = static_cast<int16_t>(upper);
    // The preview and the sign are cleared before the result is known, so a refused call does not
    // leave those of the previous one in the record.
    m_SceneryPlacement.preview = 0;
    m_SceneryPlacement.previewCost = 0;
    m_SceneryPlacement.pSignInfo = nullptr;
    if (Refused(cost)) {
        m_SceneryPlacement.status = kSceneryPlacementRefused;
        m_SceneryPlacement.stepCost = 0;
        if (m_pTarnel != nullptr)
            m_pTarnel->GetLastCommandError(&m_SceneryPlacement.errorCode, m_SceneryPlacement.errorText,
                                           sizeof m_SceneryPlacement.errorText, true);
        return &m_SceneryPlacement;
    }
    if ((flags & 1) != 0) {
        m_SceneryPlacement.status = kSceneryPlacementReady;
        m_SceneryPlacement.preview = 1;
        m_SceneryPlacement.previewCost = cost;
    } else {
        m_SceneryPlacement.status = kSceneryPlacementPlaced;
    }
    m_SceneryPlacement.stepCost = cost;
    // This must come before the sign below, which is looked up at the position stored here.
    if (m_pTarnel != nullptr)
        m_pTarnel->GetLastCommandPosition(&m_SceneryPlacement.x, &m_SceneryPlacement.y, &m_SceneryPlacement.z);
    if (sign == kSignKind) {
        ThingRecord thing;
        thing.code = MakeThingRef(kThingSign, 0xFFFF);
        thing.x = static_cast<int16_t>(m_SceneryPlacement.x);
        thing.y = static_cast<int16_t>(m_SceneryPlacement.y);
        thing.z = static_cast<int16_t>(m_SceneryPlacement.z);
        // The sign's details go into a shared member, and pSignInfo only points to it. Read them
        // before another operation refills that record; the next PlaceScenery sets the pointer to
        // null again.
        m_SharedInfo = {};
        FacadeThingInfo(thing, &m_SharedInfo, -1);
        m_SceneryPlacement.pSignInfo = &m_SharedInfo;
    }
    return &m_SceneryPlacement;
}

const SceneryPlacementStatus* GameManager::ClearSceneryPlacement()
{
    m_SceneryPlacement.preview = 0;
    m_SceneryPlacement.previewCost = 0;
    // The ghosts go together with the preview fields, so the record and the map agree that nothing
    // is being previewed.
    SceneryToolRemoveGhosts();
    m_SceneryPlacement.status = kSceneryPlacementReady;
    return &m_SceneryPlacement;
}

void GameManager::BeginElementToolA()
{
    // The tool is handed the address of the target here, and the later calls do not pass it again.
    // Begin must therefore come before a selection if m_RemovalTarget is to follow it.
    SceneryRemoveToolStart(&m_RemovalTarget);
    if (m_pTarnel != nullptr)
        m_pTarnel->ClearSelectionHighlight();
}

void GameManager::EndElementToolA()
{
    EndElementTools();
}

const SceneryTargetStatus* GameManager::SelectElementToolA(const PickResult* picked)
{
    // A null pick is skipped, and the target is returned as it was.
    if (picked != nullptr)
        SceneryRemoveToolPickUnpaused(picked->kind, PickedElement(picked), picked->x, picked->y);
    return &m_RemovalTarget;
}

const SceneryTargetStatus* GameManager::ClearElementToolA()
{
    return AfterStep(&SceneryRemoveToolClear, m_RemovalTarget);
}

const SceneryTargetStatus* GameManager::ApplyElementToolA()
{
    return AfterStep(&SceneryRemoveToolApply, m_RemovalTarget);
}

void GameManager::BeginElementToolB()
{
    SceneryRepairToolStart(&m_RepairTarget);
    if (m_pTarnel != nullptr) {
        m_pTarnel->ClearSelectionHighlight();
        // The repair tool also switches the interface's element mode, which the removal tool does
        // not do at its start.
        m_pTarnel->SetElementToolMode(kElementToolModeRepair);
    }
}

void GameManager::EndElementTools()
{
    // Both element tools end here. The mode is set back to none even after the removal tool, which
    // has no effect if no mode was set.
    if (m_pTarnel != nullptr) {
        m_pTarnel->ClearSelectionHighlight();
        m_pTarnel->SetElementToolMode(kElementToolModeNone);
    }
}

const SceneryTargetStatus* GameManager::SelectElementToolB(const PickResult* picked)
{
    if (picked != nullptr)
        SceneryRepairToolPick(picked->kind, PickedElement(picked), picked->x, picked->y);
    return &m_RepairTarget;
}

const SceneryTargetStatus* GameManager::ClearElementToolB()
{
    return AfterStep(&SceneryRepairToolClear, m_RepairTarget);
}

const SceneryTargetStatus* GameManager::ApplyElementToolB()
{
    return AfterStep(&SceneryRepairToolApply, m_RepairTarget);
}

const SceneryItemList* GameManager::GetSceneryItemList()
{
    // The list is rebuilt in place on every call. The pointer stays the same while its contents
    // are replaced, so do not keep rows from an earlier call. The sprite cache is reset after the
    // build.
    SceneryPickerListBuild();
    if (m_pTarnel != nullptr)
        m_pTarnel->GetSpriteCache()->Reset();
    return &g_SceneryPickerList;
}
