// The terraforming tool (layout type 5): a small window with three tabs,
// land (raise and lower the ground, choose and apply the surface and edge
// styles), water (raise and lower the water) and clear scenery, through
// which the player selects a tile or an area of the park. The game's land,
// water and clearing tools do the work: the window sends the tile, the
// size, the corner and the styles, and shows the availability, costs and
// refusals they report. A tap on the park selects the tile; a vertical drag
// on it (or with the button held, with the pointer) raises or lowers it
// step by step.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolWindow.h"

class GUIObject;

enum TerraformTab : int { kTerraLand = 0, kTerraWater = 1, kTerraClear = 2 };

constexpr int kTerraLandMaxSize = 7;
constexpr int kTerraClearMaxSize = 5;
constexpr const char* kTerraSurfacePrefix = "TerraformLandBaseSelector";
constexpr const char* kTerraEdgePrefix = "TerraformLandSideSelector";

enum TerraSlot : int {
    kTerraSlotTab0 = kHudWindowPartCount,
    // The objects of the current tab.
    kTerraSlotTabFirst = kTerraSlotTab0 + 3,
    kTerraSlotSurfaceBacking = kTerraSlotTabFirst,
    kTerraSlotEdgeBacking,
    kTerraSlotSurfaceStyle,
    kTerraSlotEdgeStyle,
    kTerraSlotTilePreview,
    kTerraSlotCorner0,          // the four corner buttons, by corner 0 to 3
    kTerraSlotLarger = kTerraSlotCorner0 + 4,
    kTerraSlotSmaller,
    kTerraSlotHint,
    kTerraSlotRaise,
    kTerraSlotLower,
    kTerraSlotChange,
    kTerraSlotClear,
    kTerraSlotRaiseCost,
    kTerraSlotLowerCost,
    kTerraSlotChangeCost,
    kTerraSlotClearCost,
    kTerraSlotPreview,          // the tool-size preview's container
    kTerraSlotUpArrow,
    kTerraSlotDownArrow,
    kTerraSlotCount,
};

class LoTerraform : public ToolWindow<kTerraSlotCount> {
public:
    LoTerraform();
    ~LoTerraform() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    void SetTab(int tab, int a, int b) override;
    void OnClosing() override;
    bool CancelTool() override;
    void OnScreenResized() override;
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnKeyDown(int key, int extra) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    // The tool's operations the tabs share.
    void SetToolPosition(const Vector2& point);
    void UpdateToolArea();
    void ReadToolState();
    bool RaiseLand(bool repeating);
    bool LowerLand(bool repeating);
    void ClearArea();
    void PaintLand();
    void IncreaseToolSize();
    void DecreaseToolSize();
    void ToggleSingleCorner();
    void SetCorner(int corner);
    void RefreshTab();

    GUIObject* GetTabButton(int tab) const { return tab >= 0 && tab < 3 ? m_apSlots[kTerraSlotTab0 + tab] : nullptr; }
    int GetTab() const { return m_iTab; }
    int GetToolSize() const { return m_iSize; }
    int GetCorner() const { return m_iCorner; }
    bool IsSingleCorner() const { return m_bSingleCorner; }
    bool IsDragMode() const { return m_bDragMode; }
    bool HasPosition() const { return m_bPositionSelected; }
    int GetTileX() const { return m_iTileX; }
    int GetTileY() const { return m_iTileY; }
    int GetSelectedZ() const { return m_aiSelected[2]; }
    float GetWindowWidth() const { return m_fWidth; }
    float GetContentHeight() const { return m_fHeight; }
    bool CanEnlarge() const { return m_bCanEnlarge; }
    bool CanShrink() const { return m_bCanShrink; }
    int GetPreviewCells() const { return m_iPreviewCells; }
    bool GetApplySurface() const { return m_bApplySurface; }
    bool GetApplyEdge() const { return m_bApplyEdge; }

private:
    void BuildWindow();
    void BuildTab();
    void BuildLandTab();
    void BuildWaterTab();
    void BuildClearTab();
    void BeginTab();
    bool BeginTabContent(const char* titleKey, const char* larger, const char* smaller, float largerY, float smallerY);
    void ResetTool();
    void CloseTabs();
    void ClearTabObjects();
    void UpdateTabButtons();
    void UpdateRotationAndLimits();
    void UpdateArrows();
    void UpdateHoverPick();
    void UpdateToolPreview();
    void RefreshLandTab();
    void RefreshWaterTab();
    void RefreshClearTab();
    void ShowPriced(int button, int costSlot, const char* key, bool available, int64_t cost);
    GUIObject* TextButton(const char* name, int preset, float width, float y);
    GUIObject* CostText(GUIObject* button);
    void SizeButtons(const char* larger, const char* smaller, float largerY, float smallerY);
    void OpenStyleSelector(bool surface, bool hold);
    bool OnStyleSelectorEntry(GUIObject* object);
    void LandGuiEvent(GUIObject* object, int eventType);
    void WaterGuiEvent(GUIObject* object, int eventType);
    void ClearGuiEvent(GUIObject* object, int eventType);
    void TabTouchBegan(const Vector2& position);
    void TabTouchMoved(const Vector2& from, const Vector2& to);
    void TabTouchEnded(const Vector2& position);
    bool HandleHit(const Vector2& position) const;
    void StartTouchDrag(float y);
    void EndTouchDrag();
    void DragTo(float y);
    bool RepeatedTap(const Vector2& position);
    // Raises or lowers at the tool area: true when the game did it.
    bool ChangeLand(bool raise, bool repeating);
    void ShowLandError(const char* text, bool repeating);
    void ApplyLandStatus(const LandToolStatus* status);
    void SetWindowWidth(float width);
    void SetContentHeight(float height);

    GUIObject* m_apPreviewCells[kTerraLandMaxSize * kTerraLandMaxSize] = {};
    int m_iPreviewCells = 0;
    int m_iPreviewKey = -1;        // what the grid shows: tab, size and drag mode
    int32_t m_iWindowLayer = 0;
    bool m_bRepeatTap = false;
    int32_t m_aiLastTap[3] = {-1, -1, -1};
    int32_t m_iTab = kTerraLand;
    float m_fWidth = 120.0f;
    float m_fHeight = 126.0f;
    bool m_bApplySurface = false;
    bool m_bApplyEdge = false;
    int32_t m_iRotation = 0;
    bool m_bPositionSelected = false;
    int32_t m_iTileX = -1, m_iTileY = -1;
    int32_t m_iSize = 1;
    bool m_bSingleCorner = false;
    int32_t m_iCorner = 2;
    bool m_bDragMode = false;
    bool m_bNoMoney = false;
    bool m_bCanEnlarge = false, m_bCanShrink = false;
    bool m_bRaiseAvailable = false, m_bLowerAvailable = false;
    int64_t m_iRaiseCost = 0, m_iLowerCost = 0, m_iStyleCost = 0;
    bool m_bClearAvailable = false, m_bStyleAvailable = false;
    int64_t m_iClearCost = 0;
    int32_t m_aiHandle[3] = {};
    int32_t m_iNewHeight = 0;
    bool m_bTapCandidate = false;
    int32_t m_aiHoverPick[3] = {-1, -1, 0};
    bool m_bMouseHeld = false;
    bool m_bTouchDown = false;
    bool m_bPointerDrag = false;
    float m_fDragStartY = 0.0f;
    int32_t m_iDragStartHeight = 0;
    int32_t m_iDragStepHeight = 0;
    bool m_bTouchDrag = false;
    bool m_bSavedDragScroll = true;
    int32_t m_aiSelected[3] = {-1, -1, 0};
    char m_szLastWarned[kToolTextSize] = {};
    int32_t m_iSelectorCode = -1;
    bool m_bSelectorOnPress = false;
    bool m_bPointer = false;
    LandToolStatus m_Styles = {};   // the style images the selector and the style buttons show
    GameIcon m_aSurfaceIcon[1] = {};
    GameIcon m_aEdgeIcon[1] = {};
    // The selector's pictures: every surface style, then every edge style,
    // as icons of the game's style images (kept while the selector is open).
    GameIcon m_aSurfaceIcons[kLandStyleIcons] = {};
    GameIcon m_aEdgeIcons[kLandEdgeIcons] = {};
    HudImageSource m_StyleSource;
};
