// The scenery tool.
#include "screens/construction/HudScenery.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ToolLinks.h"

// Runs the scenery tool on the map, from a tap or a dragged height to a built, removed, repaired
// or repainted element. A tap goes through OnDrag, which picks a tile, stores it in the position
// fields and asks the game for a ghost there; a second tap on the same spot calls PlaceItem.
// Placement requests go through Place, which reads position, rotation and colours from the shared
// fields, so those must be set before it is called. m_iZ is the picked height and m_iOffset the
// player's height above it. Removing and repairing follow the same two-tap pattern through
// PickElementTarget and ApplyAtCursor.
HudScenery* g_pHudScenery = nullptr;

namespace {
constexpr int kKeyShiftDown = 16;
constexpr int kKeyControlDown = 17;

// Null when there is no layout manager, so callers test the result before using the window.
HudLayout* Selector()
{
    return g_pHudLayoutManager != nullptr ? g_pHudLayoutManager->FindType(kLayoutScenerySelector) : nullptr;
}

// A missing record counts as refused too. Code that goes on to read the error text must therefore
// test for null separately.
bool Refused(const SceneryPlacementStatus* record)
{
    return record == nullptr || record->status < 0;
}
} // namespace

HudObject* MakeHudScenery(int /*value*/)
{
    return new HudScenery();
}

HudScenery::HudScenery()
{
    if (g_pHudManager != nullptr) {
        g_pHudManager->ResetGameSpeed();
        const HudToolMemory* memory = g_pHudManager->GetPointerStateBlock();
        // The mask keeps the rotation in 0 to 3 whatever was stored: 5 becomes 1.
        m_iRotation = memory->sceneryRotation & 3;
        for (int i = 0; i < 3; ++i)
            m_aiColours[i] = memory->sceneryColours[i];
    }
    g_pHudScenery = this;
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->Create(kLayoutScenerySelector, false);
    if (g_pGameManager != nullptr)
        g_pGameManager->BeginSceneryTool();
    // The other screens learn that colours now paint scenery.
    if (g_pHudEventManager != nullptr)
        g_pHudEventManager->PushLayoutEvent(kLayoutEventPaint, "InfoRidePaintOnScenery", "");
    // BeginHeightDrag turns view dragging off, and EndHeightDrag puts back the value kept here.
    m_bSavedDragScroll = ToolViewDragScrollOn();
}

HudScenery::~HudScenery()
{
    // A mode that was switched off has already ended its element tool in its setter, so just the
    // modes still on are ended here, before the scenery tool itself.
    if (g_pGameManager != nullptr) {
        if (m_bRemove)
            g_pGameManager->EndElementToolA();
        if (m_bRepair)
            g_pGameManager->EndElementTools();
    }
    // Writes back the rotation and colours that the constructor reads, so the next tool starts
    // with the same choice.
    if (g_pHudManager != nullptr) {
        HudToolMemory* memory = g_pHudManager->GetPointerStateBlock();
        memory->sceneryRotation = m_iRotation;
        for (int i = 0; i < 3; ++i)
            memory->sceneryColours[i] = m_aiColours[i];
    }
    if (g_pGameManager != nullptr)
        g_pGameManager->EndSceneryTool();
    // If another tool has been constructed in the meantime, the global already names that one and
    // must not be cleared.
    if (g_pHudScenery == this)
        g_pHudScenery = nullptr;
    ToolCloseLayout(kLayoutScenerySelector);
    ToolCloseLayout(kLayoutColourSelector);
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
    ToolSetViewDragging(true);
}

// ---- Modes --------------------------------------------------------------------------------------------

void HudScenery::SetDeleteMode(bool on)
{
    if (g_pGameManager != nullptr) {
        if (on) {
            g_pGameManager->BeginElementToolA();
            g_pGameManager->ClearSceneryPlacement();
            m_iX = m_iY = -1;
        } else {
            g_pGameManager->EndElementToolA();
        }
    }
    m_bRemove = on;
    // OnTouchEnded acts on a target found by an earlier tap. Dropping both targets makes the first
    // tap after a mode change a mere selection.
    m_bRemovalTarget = m_bRepairTarget = false;
    m_bValid = false;
}

void HudScenery::SetRepairMode(bool on)
{
    if (g_pGameManager != nullptr) {
        if (on) {
            g_pGameManager->BeginElementToolB();
            g_pGameManager->ClearSceneryPlacement();
            m_iX = m_iY = -1;
        } else {
            g_pGameManager->EndElementTools();
        }
    }
    m_bRepair = on;
    m_bRemovalTarget = m_bRepairTarget = false;
    m_bValid = false;
}

void HudScenery::RotateForward()
{
    // Wraps at four quarter turns: 3 + 1 = 4, and 4 & 3 is 0.
    m_iRotation = (m_iRotation + 1) & 3;
    // Turning the item can make its place unusable. The flag mutes one refusal, and it is spent by
    // the refusal, not by a successful preview.
    if (HudPointerInterface())
        m_bSuppressError = true;
    PreviewPlacement(false);
}

void HudScenery::RotateBack()
{
    // Adding 3 is one step back modulo 4 and never goes negative: 0 becomes 3, and 2 becomes 5 & 3
    // = 1.
    m_iRotation = (m_iRotation + 3) & 3;
    if (HudPointerInterface())
        m_bSuppressError = true;
    PreviewPlacement(false);
}

// Forgets the ghost and where it stood, but keeps the item, rotation, colours and m_iOffset. With
// m_iX at -1 HasPosition is false until the next pick.
void HudScenery::ResetPlacement()
{
    m_bValid = false;
    if (g_pGameManager != nullptr)
        g_pGameManager->ClearSceneryPlacement();
    m_iX = m_iY = -1;
    m_pElement = nullptr;
    m_iElementKind = -1;
    m_iZ = 0;
}

// ---- Heights and the ghost ----------------------------------------------------------------------------

int32_t HudScenery::EffectiveOffset() const
{
    if (m_bGround || m_bFixedHeight != 0 || !m_bHeightLock)
        return 0;
    return m_iOffset;
}

// Adds the bit for a player's height. Ground mode sets it in both interfaces; otherwise Shift
// decides with the pointer and the height lock with touch. A preview flag of 1 then becomes 1 | 8
// = 9.
uint8_t HudScenery::PlacementFlags(uint8_t flags) const
{
    bool player = m_bGround;
    if (HudPointerInterface())
        player = player || ToolKeyDown(kKeyShiftDown);
    else
        player = player || m_bHeightLock;
    return static_cast<uint8_t>(flags | (player ? kSceneryPlayerHeight : 0));
}

// The flags decide what happens: with neither the preview nor the probe bit the item is really
// built, as in PlaceItem. The callers here finish reading one record before they ask for the next;
// keep that order.
const SceneryPlacementStatus* HudScenery::Place(int32_t z, uint8_t flags)
{
    if (g_pGameManager == nullptr)
        return nullptr;
    return g_pGameManager->PlaceScenery(m_iX, m_iY, z, flags, static_cast<uint8_t>(m_iQuadrant), m_uKind, m_uObject,
                                        m_iRotation, static_cast<uint8_t>(m_aiColours[0]),
                                        static_cast<uint8_t>(m_aiColours[1]), static_cast<uint8_t>(m_aiColours[2]));
}

// Asks one step of 8 above and below h, so 72 and 56 for h = 64, and takes the upper answer from
// the first and the lower from the second. A refused probe leaves the earlier value standing. Zero
// is read elsewhere as no usable height.
void HudScenery::ProbeHeights(int32_t h)
{
    constexpr uint8_t kProbeAll = kSceneryProbe | kSceneryPlayerHeight;
    const SceneryPlacementStatus* above = Place(h + kSceneryHeightStep, kProbeAll);
    if (!Refused(above))
        m_iHeightAbove = above->nextHeightAbove;
    const SceneryPlacementStatus* below = Place(h - kSceneryHeightStep, kProbeAll);
    if (!Refused(below))
        m_iHeightBelow = below->nextHeightBelow;
}

// Errors appear at the exact picked point in the m_iWarn fields, not at the tile corner in m_iX
// and m_iY.
void HudScenery::ShowError(int code, const char* text)
{
    ToolShowError(code, text, m_iWarnX, m_iWarnY, m_iWarnZ);
}

bool HudScenery::PreviewPlacement(bool snap)
{
    if (!HasPosition())
        return false;
    int32_t h = m_iZ + EffectiveOffset();
    ProbeHeights(h);
    const SceneryPlacementStatus* probe = Place(h, PlacementFlags(kSceneryProbe));
    // Snapping changes m_iOffset itself, even if the preview below is then refused. Callers that
    // pass snap keep the old offset and put it back on failure.
    if (snap && !Refused(probe) && probe->nextHeightBelow == 0) {
        m_iOffset = 0;
        h = m_iZ;
    }
    const SceneryPlacementStatus* record = Place(h, PlacementFlags(kSceneryPreview));
    if (!Refused(record)) {
        m_iPreviewCost = record->previewCost;
        m_bValid = true;
        return true;
    }
    if (!m_bSuppressError && record != nullptr)
        ShowError(record->errorCode, record->errorText);
    m_bValid = false;
    m_bSuppressError = false;
    return false;
}

// Works only from a valid ghost. It probes the current height itself and refreshes the cost and
// both neighbouring heights, so callers can rely on them right after a true result.
bool HudScenery::CheckPlacement()
{
    if (!m_bValid)
        return false;
    const SceneryPlacementStatus* record = Place(m_iZ + EffectiveOffset(), PlacementFlags(kSceneryProbe));
    if (Refused(record)) {
        if (record != nullptr)
            ShowError(record->errorCode, record->errorText);
        return false;
    }
    m_iPreviewCost = record->previewCost;
    m_iHeightAbove = record->nextHeightAbove;
    m_iHeightBelow = record->nextHeightBelow;
    return true;
}

// m_iHeightAbove is a map height and m_iOffset is relative to m_iZ: a height of 96 over a picked
// 64 gives an offset of 32. With no height above, the old offset is previewed again, so true means
// the item can stand, not that it rose.
bool HudScenery::RaiseToNextHeight()
{
    const int32_t old = m_iOffset;
    if (CheckPlacement() && m_iHeightAbove != 0)
        m_iOffset = m_iHeightAbove - m_iZ;
    if (PreviewPlacement(false))
        return true;
    m_iOffset = old;
    return false;
}

bool HudScenery::RaiseBy(int32_t amount)
{
    RaiseToNextHeight();
    const int32_t old = m_iOffset;
    m_iOffset += amount;
    // A known next height wins over amount, which counts only when the game reports none.
    if (m_iHeightAbove != 0)
        m_iOffset = m_iHeightAbove - m_iZ;
    if (PreviewPlacement(false))
        return true;
    m_iOffset = old;
    return false;
}

// With m_iZ 64, offset 32 and amount 8 the offset becomes 24, but a known height below of 80 makes
// it 16 instead. The snapping preview brings the item down to the picked height where nothing
// stands below.
bool HudScenery::LowerBy(int32_t amount)
{
    const int32_t old = m_iOffset;
    m_iOffset -= amount;
    if (m_iHeightBelow != 0)
        m_iOffset = m_iHeightBelow - m_iZ;
    if (PreviewPlacement(true))
        return true;
    m_iOffset = old;
    return false;
}

// ---- Moving, placing, removing and repairing ----------------------------------------------------------

bool HudScenery::OnDrag(const Vector2& point, uint32_t mask, bool keep)
{
    if (g_pGameManager == nullptr)
        return false;
    // True when the item simply takes the picked height: its height is fixed, or neither ground
    // mode nor the height lock is on.
    const bool resetOffset = m_bFixedHeight != 0 || (!m_bGround && !m_bHeightLock);
    const PickResult* hit = nullptr;
    if (resetOffset || m_bGround) {
        hit = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y, mask | kSceneryPickPlain);
    } else if (m_bMatch) {
        hit = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y, kSceneryPickMatch);
        if (hit != nullptr && hit->state > 0) {
            // Matching takes just the height of what was hit and leaves the tile alone: a hit at
            // 120 over a picked 64 gives an offset of 56. It works once; without a hit m_bMatch
            // stays on for the next try.
            m_iOffset = hit->z - m_iZ;
            m_bValid = true;
            PreviewPlacement(false);
            m_bMatch = false;
            return true;
        }
        hit = nullptr;
    } else {
        // Once the ghost has been placed, the pick is tried at the item's own height first, so a
        // raised item follows the point at that level. Without a hit there, it falls back to what
        // lies under the point.
        if (m_bDragged) {
            hit = g_pGameManager->PickMapPointAtScreen(kToolMainView, point.x, point.y, m_iPickedZ + m_iOffset);
            if (hit != nullptr && hit->state <= 0)
                hit = nullptr;
        }
        if (hit == nullptr)
            hit = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y, mask | kSceneryPickPlain);
    }
    if (hit == nullptr || hit->state <= 0)
        return false;
    // 255 stands for no quarter. Otherwise the low bits of the two bytes form 0 to 3: bytes 0 and
    // 1 give 2.
    uint8_t quarter = 255;
    if (hit->pointBytes[0] != 255 && hit->pointBytes[1] != 255)
        quarter = static_cast<uint8_t>((hit->pointBytes[0] & 1) | ((hit->pointBytes[1] & 1) << 1));
    const uint8_t triangle = hit->pointBytes[2];
    // Clearing the low five bits gives the tile's corner, as 100 becomes 96.
    const int32_t tileX = hit->x & ~31;
    const int32_t tileY = hit->y & ~31;
    // Must run before the fields are overwritten below. Quarter items must also hit the same
    // quarter and edge items the same edge; with both or neither property, tile and height are
    // enough.
    bool same = tileX == m_iX && tileY == m_iY && hit->z == m_iZ;
    if (same && m_bQuarter != 0 && m_bEdge == 0)
        same = quarter == m_uPickQuarter;
    else if (same && m_bEdge != 0 && m_bQuarter == 0)
        same = triangle == m_uPickTriangle;
    m_bConfirm = same;
    const int32_t oldOffset = m_iOffset;
    // A locked item keeps its absolute height while the ground changes: from 64 with offset 32 to
    // ground at 80, the offset becomes 32 + 64 - 80 = 16, still 96. Before the first successful
    // move there is no reference height to correct from.
    if (resetOffset)
        m_iOffset = 0;
    else if (m_bDragged)
        m_iOffset += m_iReferenceZ - hit->z;
    m_iX = tileX;
    m_iY = tileY;
    m_iWarnX = hit->x;
    m_iWarnY = hit->y;
    m_iWarnZ = hit->z;
    m_iZ = hit->z;
    m_iPickedZ = hit->z;
    m_iReferenceZ = hit->z;
    m_uPickQuarter = quarter;
    m_uPickTriangle = triangle;
    m_pElement = hit->pThing;
    m_iElementKind = hit->kind;
    // The position is stored even with no item chosen, but there is nothing to preview.
    if (m_iItem < 0)
        return false;
    m_bBuildAvailable = true;
    if (m_bQuarter != 0 && m_bEdge != 0)
        m_iQuadrant = 2;
    else if (m_bQuarter != 0)
        m_iQuadrant = quarter;
    else if (m_bEdge != 0)
        m_iQuadrant = triangle;
    else
        m_iQuadrant = 2;
    // A pick without a quarter or edge leaves 255 here, which falls back to 2 like an item with
    // neither property.
    if (m_iQuadrant == 255)
        m_iQuadrant = 2;
    const int32_t h = m_iZ + EffectiveOffset();
    ProbeHeights(h);
    Place(h, PlacementFlags(kSceneryProbe | kSceneryPlayerHeight));
    uint8_t flags = (m_bCluster && m_bClusterAllowed != 0) ? kSceneryPreview | kSceneryCluster : kSceneryPreview;
    if (!resetOffset)
        flags = PlacementFlags(flags);
    if (m_bGround)
        m_iOffset = 0;
    int32_t at = m_iZ + EffectiveOffset();
    // With the pointer and Control held, the height comes from m_iPointerHeight as an absolute
    // value, not from the ground and offset.
    if (HudPointerInterface() && ToolKeyDown(kKeyControlDown))
        at = m_iPointerHeight;
    const SceneryPlacementStatus* record = Place(at, flags);
    // With keep a refused place still counts as a move, so the caller does not try another mask;
    // m_bValid stays false and nothing can be built there.
    if (!Refused(record) || keep) {
        if (record != nullptr)
            m_iPreviewCost = record->previewCost;
        m_bValid = !Refused(record);
        m_bDragged = true;
        return true;
    }
    // Just the offset goes back; the position fields stay on the new tile.
    m_iOffset = oldOffset;
    m_bValid = false;
    if (record != nullptr && !m_bSuppressError)
        ShowError(record->errorCode, record->errorText);
    m_bSuppressError = false;
    return false;
}

void HudScenery::PlaceItem()
{
    if (!m_bValid || g_pGameManager == nullptr)
        return;
    if (m_bFixedHeight != 0)
        if (HudLayout* selector = Selector())
            selector->RefreshList();
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseToolPanelsAndUnpause();
    uint8_t flags = (m_bCluster && m_bClusterAllowed != 0) ? kSceneryCluster : 0;
    if (TakesHeight())
        flags = PlacementFlags(flags);
    const SceneryPlacementStatus* record = Place(m_iZ + EffectiveOffset(), flags);
    // Null is sorted out first because Refused is also true for it, and the branch below reads the
    // record.
    if (record == nullptr)
        return;
    if (Refused(record)) {
        m_bValid = false;
        ShowError(record->errorCode, record->errorText);
        return;
    }
    ToolShowFloatingCost(record->stepCost, record->x, record->y, record->z);
    // A fixed-height item gives up its position, so the next one needs a fresh pick. Other items
    // stay, and the flag mutes the refusal that may come from previewing on the spot just filled.
    if (!m_bGround && !m_bHeightLock) {
        if (m_bFixedHeight != 0)
            m_iX = m_iY = -1;
        else
            m_bSuppressError = true;
    }
}

void HudScenery::ApplyTarget(const SceneryTargetStatus* status, bool repair)
{
    if (status == nullptr)
        return;
    // Showing the error does not end the method: kind and canAct below decide whether there is a
    // target.
    if (status->kind < 0 || status->result != 0) {
        ShowError(status->result, status->errorText);
        if (repair && g_pGameManager != nullptr)
            g_pGameManager->ClearElementToolB();
    }
    bool& found = repair ? m_bRepairTarget : m_bRemovalTarget;
    if (status->kind >= 0 && status->canAct != 0) {
        found = true;
        (repair ? m_iRepairCost : m_iRemovalCost) = status->cost;
        // Both name buffers hold 256 characters, so one size serves either; a longer name is cut
        // and still terminated.
        std::snprintf(repair ? m_szRepairName : m_szRemovalName, sizeof m_szRemovalName, "%s", status->name);
        return;
    }
    if (g_pGameManager != nullptr) {
        if (repair)
            g_pGameManager->ClearElementToolB();
        else
            g_pGameManager->ClearElementToolA();
    }
    found = false;
}

void HudScenery::PickTarget(const Vector2& point, uint32_t mask)
{
    PickElementTarget(point, mask | kSceneryPickPlain, false);
}

void HudScenery::PickRepairTarget(const Vector2& point, uint32_t mask)
{
    PickElementTarget(point, mask, true);
}

// The removal or repair tool's pick: the element under the point becomes its target.
void HudScenery::PickElementTarget(const Vector2& point, uint32_t mask, bool repair)
{
    if (g_pGameManager == nullptr)
        return;
    const PickResult* hit = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y, mask);
    // A miss drops the target and the position, so the next tap starts a new selection.
    if (hit == nullptr || hit->state <= 0) {
        if (repair)
            g_pGameManager->ClearElementToolB();
        else
            g_pGameManager->ClearElementToolA();
        (repair ? m_bRepairTarget : m_bRemovalTarget) = false;
        m_iX = m_iY = -1;
        return;
    }
    if (repair && g_pHudManager != nullptr)
        g_pHudManager->CloseToolPanelsAndUnpause();
    // Compared before the fields take the new pick. A confirming tap must hit the same tile,
    // height, element and kind.
    m_bConfirm = (hit->x & ~31) == m_iX && (hit->y & ~31) == m_iY && hit->z == m_iZ && hit->pThing == m_pElement &&
                 hit->kind == m_iElementKind;
    m_iX = hit->x & ~31;
    m_iY = hit->y & ~31;
    m_iZ = hit->z;
    m_iWarnX = hit->x;
    m_iWarnY = hit->y;
    m_iWarnZ = hit->z;
    m_pElement = hit->pThing;
    m_iElementKind = hit->kind;
    // Comes last because an error is shown at the warning point set above.
    ApplyTarget(repair ? g_pGameManager->SelectElementToolB(hit) : g_pGameManager->SelectElementToolA(hit), repair);
}

void HudScenery::RemoveAtCursor()
{
    ApplyAtCursor(false);
}

void HudScenery::RepairAtCursor()
{
    ApplyAtCursor(true);
}

// The removal or repair of the target: the game's refusal, or the cost floating up.
void HudScenery::ApplyAtCursor(bool repair)
{
    if (g_pGameManager == nullptr)
        return;
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseToolPanelsAndUnpause();
    const SceneryTargetStatus* status =
        repair ? g_pGameManager->ApplyElementToolB() : g_pGameManager->ApplyElementToolA();
    if (status != nullptr) {
        if (status->kind < 0 || status->result != 0)
            ShowError(status->result, status->errorText);
        else
            ToolShowFloatingCost(status->lastCost, static_cast<int32_t>(status->costX),
                                 static_cast<int32_t>(status->costY), static_cast<int32_t>(status->costZ));
    }
    (repair ? m_bRepairTarget : m_bRemovalTarget) = false;
    // Whether the game agreed or refused, the selection is gone and another removal or repair
    // needs two new taps.
    m_iX = m_iY = -1;
    m_bConfirm = false;
}

// Picking and recolouring are one game call, so painting needs no target and no second tap.
void HudScenery::PickPaintTarget(const Vector2& point)
{
    if (g_pGameManager == nullptr)
        return;
    g_pGameManager->PickAndSetColours(kToolMainView, point.x, point.y, static_cast<uint8_t>(m_aiColours[0]),
                                      static_cast<uint8_t>(m_aiColours[1]), static_cast<uint8_t>(m_aiColours[2]));
}

// ---- The height drag ----------------------------------------------------------------------------------

void HudScenery::BeginHeightDrag(float y)
{
    // A trial rise finds the next offset upward for DragHeight. It changes the offset and the
    // height below, so both are saved and put back.
    const int32_t offset = m_iOffset;
    const int32_t below = m_iHeightBelow;
    RaiseToNextHeight();
    m_iDragUpOffset = m_iOffset;
    m_iOffset = offset;
    m_iHeightBelow = below;
    m_fDragStartY = y;
    m_iDragStartOffset = offset;
    m_bDragMoved = false;
    m_bHeightDrag = true;
    ToolSetViewDragging(false);
}

void HudScenery::DragHeight(float y)
{
    if (!m_bHeightDrag || g_pGameManager == nullptr)
        return;
    const int32_t moved = g_pGameManager->ScreenLengthToMap(y - m_fDragStartY);
    // Rounds down to a multiple of 8: 16 + 13 = 29 gives 24, and -3 gives -8. Movement within one
    // step changes nothing.
    int32_t wanted = (m_iDragStartOffset + moved) & ~(kSceneryHeightStep - 1);
    if (wanted == m_iOffset)
        return;
    if (!m_bDragMoved) {
        m_bDragMoved = true;
        // The first move upward starts from the next usable height found at the press: with
        // m_iDragUpOffset 32 and a movement of 10, the result is 42 rounded to 40.
        if (wanted > m_iOffset) {
            m_iDragStartOffset = m_iDragUpOffset;
            RaiseToNextHeight();
            wanted = (m_iDragStartOffset + moved) & ~(kSceneryHeightStep - 1);
        }
    }
    // Without the lock, or in ground mode, EffectiveOffset would return 0 and the drag would not
    // show.
    m_bGround = false;
    m_bHeightLock = true;
    if (HudLayout* selector = Selector())
        selector->SetPanelMode(1);
    // Keeps the height at or above 0: over ground at 64 the offset stops at -64.
    if (wanted < -m_iZ)
        wanted = -m_iZ;
    // The new height stands when the game finds a usable height that way from where the item stands.
    const int32_t old = m_iOffset;
    const bool up = wanted > old;
    if (CheckPlacement() && (up ? m_iHeightAbove : m_iHeightBelow) != 0)
        m_iOffset = wanted;
    if (!PreviewPlacement(true))
        m_iOffset = old;
}

void HudScenery::EndHeightDrag()
{
    // Touches without a height drag end here as well and must not change view dragging.
    if (!m_bHeightDrag)
        return;
    m_bHeightDrag = false;
    ToolSetViewDragging(m_bSavedDragScroll);
}

// ---- Touches on the park (touch interface) -----------------------------------------------------------

void HudScenery::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    if (HudPointerInterface())
        return;
    const bool one = g_pEngine != nullptr && g_pEngine->TouchGetCount() == 1;
    if (!one || ToolPointOverScreen(position))
        return;
    // Armed by a single touch outside the windows; OnTouchMoved disarms both once the finger has
    // travelled too far for a tap.
    m_bPaintTap = m_bPlaceTap = true;
    const bool anyMode = m_bRepaint || m_bRemove || m_bRepair;
    // A height drag needs a standing ghost, an item of free height, no other mode and a usable
    // height on at least one side. Otherwise the touch stays a plain tap.
    if (!TakesHeight() || anyMode || !m_bValid || (m_iHeightAbove == 0 && m_iHeightBelow == 0) ||
        g_pGameManager == nullptr)
        return;
    const PickResult* hit =
        g_pGameManager->PickAtScreenPoint(kToolMainView, position.x, position.y, kSceneryPickHeightDrag);
    if (hit != nullptr && hit->state > 0)
        BeginHeightDrag(position.y);
}

void HudScenery::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    if (HudPointerInterface())
        return;
    DragHeight(to.y);
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bPaintTap = m_bPlaceTap = false;
}

void HudScenery::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    if (HudPointerInterface())
        return;
    // Runs before the early returns, so view dragging comes back even when the finger lifts over a
    // window.
    EndHeightDrag();
    if (ToolPointOverScreen(position))
        return;
    if (m_bRepaint) {
        if (m_bPaintTap)
            PickPaintTarget(position);
        return;
    }
    if (!m_bPlaceTap)
        return;
    m_bPlaceTap = false;
    if (m_bRemove) {
        // Read before the pick sets the flag itself: the first tap selects, the second on the same
        // element removes.
        const bool had = m_bRemovalTarget;
        PickTarget(position, kSceneryPickRemove);
        if (had && m_bConfirm && m_bRemovalTarget)
            RemoveAtCursor();
        return;
    }
    if (m_bRepair) {
        const bool had = m_bRepairTarget;
        PickRepairTarget(position, kSceneryPickRepair);
        if (had && m_bConfirm && m_bRepairTarget)
            RepairAtCursor();
        return;
    }
    if (m_iItem < 0)
        return;
    // Kept before OnDrag overwrites m_bValid, since only a ghost that was already valid may be
    // built by this tap.
    const bool wasValid = m_bValid;
    bool moved = false;
    // Kinds 4 and 1 try the path mask first and the general mask if that fails. Kind 1 also keeps
    // a refused place, so it does not go on to the second pick.
    if (m_uKind == 4 || m_uKind == 1)
        moved = OnDrag(position, kSceneryPickPaths, m_uKind == 1);
    if (!moved)
        moved = OnDrag(position, kSceneryPickPlace, false);
    if (moved && wasValid && m_bConfirm) {
        PlaceItem();
        if (g_pHudScenery == this)
            PreviewPlacement(false);
    }
    if (HudLayout* selector = Selector())
        selector->Update(0.0f);
}
