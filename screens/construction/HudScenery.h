// The scenery tool while it is active: it starts and ends the game's scenery
// tool, holds the chosen item with its rotation, colours and height, moves
// the ghost to the tapped point, finds the usable heights above and below,
// places the item, and runs the repaint, remove and repair modes. The
// scenery window (LoScenerySelector) chooses items and modes and shows the
// state kept here. There is at most one; g_pHudScenery names it.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudObject.h"

// Placement flags of the game's scenery call.
constexpr uint8_t kSceneryPreview = 1;
constexpr uint8_t kSceneryCluster = 2;
constexpr uint8_t kSceneryProbe = 4;
constexpr uint8_t kSceneryPlayerHeight = 8;
constexpr int32_t kSceneryHeightStep = 8;

// The pick masks of the tool.
constexpr uint32_t kSceneryPickPlace = 4097;
constexpr uint32_t kSceneryPickPaths = 32;
constexpr uint32_t kSceneryPickRemove = 1904;
constexpr uint32_t kSceneryPickRepair = 64;
constexpr uint32_t kSceneryPickMatch = 530293;
constexpr uint32_t kSceneryPickHeightDrag = 657264;
constexpr uint32_t kSceneryPickPlain = 0x80000;

class HudScenery : public HudObject {
public:
    HudScenery();
    ~HudScenery() override;
    HudScenery(const HudScenery&) = delete;
    HudScenery& operator=(const HudScenery&) = delete;

    bool Update(float /*dt*/) override { return false; }   // the HUD ends the tool itself
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;

    void SetDeleteMode(bool on);
    void SetRepairMode(bool on);
    void SetPaintMode(bool on) { m_bRepaint = on; }
    void SetClusterMode(bool on) { m_bCluster = on; }
    void SetColour1(int colour) { m_aiColours[0] = colour; }
    void SetColour2(int colour) { m_aiColours[1] = colour; }
    void SetColour3(int colour) { m_aiColours[2] = colour; }
    void RotateForward();
    void RotateBack();
    void ResetPlacement();

    // Shows the ghost at the current place; snap drops a player's height
    // where nothing stands below. True when the item can stand there.
    bool PreviewPlacement(bool snap);
    bool CheckPlacement();
    bool RaiseToNextHeight();
    bool RaiseBy(int32_t amount);
    bool LowerBy(int32_t amount);
    // Moves the placement to the map point under a screen point (pixels, y up).
    bool OnDrag(const Vector2& point, uint32_t mask, bool keep);
    void PlaceItem();
    void PickTarget(const Vector2& point, uint32_t mask);
    void PickRepairTarget(const Vector2& point, uint32_t mask);
    void RemoveAtCursor();
    void RepairAtCursor();
    void PickPaintTarget(const Vector2& point);
    void ShowError(int code, const char* text);
    uint8_t PlacementFlags(uint8_t flags) const;
    int32_t EffectiveOffset() const;
    // The item may take a height of the player's.
    bool TakesHeight() const { return m_bFixedHeight == 0; }
    bool HasPosition() const { return m_iX != -1; }

    // The chosen item and its properties, as the window copies them.
    int32_t m_iItem = -1;
    int32_t m_iRotation = 0;
    int32_t m_aiColours[3] = {};
    uint8_t m_uKind = 0;
    uint8_t m_uObject = 0;
    int32_t m_iX = -1, m_iY = -1, m_iZ = 0;
    int32_t m_iPickedZ = 0;
    int32_t m_iOffset = 0;
    int32_t m_iReferenceZ = 0;
    uint8_t m_bQuarter = 0, m_bEdge = 0, m_uColourMask = 0, m_bRotatable = 0, m_bClusterAllowed = 0;
    uint8_t m_bFixedHeight = 0, m_bRepairable = 0;
    bool m_bValid = false;
    bool m_bBuildAvailable = false;
    bool m_bConfirm = false;
    bool m_bRemovalTarget = false;
    bool m_bRepairTarget = false;
    int64_t m_iRemovalCost = 0;
    char m_szRemovalName[256] = {};
    int64_t m_iRepairCost = 0;
    char m_szRepairName[256] = {};
    int32_t m_iQuadrant = 2;
    uint8_t m_uPickQuarter = 255, m_uPickTriangle = 255;
    void* m_pElement = nullptr;
    int32_t m_iElementKind = -1;
    int32_t m_iPreviewCost = 0;
    int32_t m_iPrice = 0;
    bool m_bDragged = false;
    int32_t m_iCursor = 0;
    int32_t m_iHeightBelow = 0, m_iHeightAbove = 0;
    int32_t m_iWarnX = -1, m_iWarnY = -1, m_iWarnZ = -1;
    bool m_bRepaint = false, m_bRemove = false, m_bRepair = false, m_bCluster = false;
    bool m_bPaintTap = false, m_bPlaceTap = false;
    bool m_bGround = false, m_bMatch = false, m_bHeightLock = false;
    // The height drag.
    float m_fDragAmount = 0.0f;
    bool m_bHeightDrag = false;
    bool m_bSavedDragScroll = true;
    bool m_bSuppressError = false;
    float m_fDragStartY = 0.0f;
    int32_t m_iDragStartOffset = 0;
    int32_t m_iDragUpOffset = 0;
    bool m_bDragMoved = false;
    int32_t m_iPointerHeight = 0;
    int32_t m_iLastOffset = 0;

    // Starts a height drag at a screen y; its moves go through DragHeight.
    void BeginHeightDrag(float y);
    void DragHeight(float y);
    void EndHeightDrag();

private:
    const SceneryPlacementStatus* Place(int32_t z, uint8_t flags);
    // Probes above and below for the usable heights.
    void ProbeHeights(int32_t h);
    void ApplyTarget(const SceneryTargetStatus* status, bool repair);
    void PickElementTarget(const Vector2& point, uint32_t mask, bool repair);
    void ApplyAtCursor(bool repair);
};

extern HudScenery* g_pHudScenery;

// The in-game and editor HUDs make the tool by kind through this.
HudObject* MakeHudScenery(int value);
