// The park map (layout type 44): a small picture of the whole park that the
// game draws, with the people map (tab 0: land, water, ownership, paths and
// persons as dots) and the ride map (tab 1: rides and stalls by category,
// with a legend outside the editors). A tap moves the main view there, a drag
// pans the map, a pinch or the wheel zooms it. In the editors (not the track
// designer) tab 0 carries the map tools under the map: the land ownership of
// a square of tiles and the map's size, the park entrances, and the guests'
// start point (LoMapTools.cpp).
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudTemplates.h"

class GUIText;

constexpr int kMapTabs = 2;
constexpr float kMapViewWidth = 176.0f;
constexpr float kMapViewHeight = 128.0f;
// The editor's tools under the map view: the row of tool buttons 2 units
// below the view, the sub-tool's panel 2 units below the row and 3 units
// above the window's bottom; the view stands 3 units into the body.
constexpr float kMapToolRowTop = 5.0f;          // from the view's bottom edge to the body's top, less the view
constexpr float kMapToolRowHeight = 20.0f;
constexpr float kMapToolPanelTop = kMapToolRowTop + kMapToolRowHeight + 2.0f;   // below the body's top, less the view
constexpr float kMapToolsHeight = kMapToolPanelTop + 3.0f;   // the window's height with tools, less view and panel
// With the tools the view gives up the room the row takes below it, so that
// the window keeps its height above the editor's bar.
constexpr float kMapToolsViewHeight = kMapViewHeight - (kMapToolsHeight - 22.0f);
constexpr float kMapScaleLeast = 1.0f;
constexpr float kMapScaleMost = 2.0f;
constexpr int kMapToolSizeMost = 8;
constexpr int kMapLegendEntries = 8;

enum MapSlot : int {
    kMapSlotTab0 = kHudWindowPartCount,       // 10, 11
    kMapSlotToolLand = kMapSlotTab0 + 3,      // 13, after a spare
    kMapSlotToolEntrance,
    kMapSlotToolGuests,
    kMapSlotPanel,                            // 16
    kMapSlotOwnership,
    kMapSlotSizeLabel,
    kMapSlotSizeValue,
    kMapSlotSizeShrink,
    kMapSlotSizeGrow,
    kMapSlotToolGrow,
    kMapSlotToolShrink,
    kMapSlotUpdateOwnership,
    kMapSlotEntranceRotate,
    kMapSlotPlaceEntrance,
    kMapSlotGuestsRotate,
    kMapSlotSetStart,
    kMapSlotRemoveEntrance,                   // 29
    kMapSlotLegend,                           // swatch and label per entry: 30 to 45
    kMapSlotView = kMapSlotLegend + 2 * kMapLegendEntries + 5,   // 51
    kMapSlotCount,
};
static_assert(kMapSlotCount == 52);

// The editor's map tools.
enum MapSubTool : int { kMapToolNone = 0, kMapToolLand = 1, kMapToolEntrance = 2, kMapToolGuests = 3 };

class LoMap : public HudLayout {
public:
    LoMap();
    ~LoMap() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_apSlots[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_apSlots[kWindowFrame]; }
    bool OwnsObject(GUIObject* object) override;
    void OnScreenResized() override;
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnKeyDown(int key, int extra) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnSecondaryButtonDown() override;
    void OnSecondaryButtonUp() override { m_bSecondaryDown = false; }
    void OnGUIEvent(GUIObject* object, int eventType) override;

    // What the tests read.
    GUIObject* GetSlot(int slot) const { return slot >= 0 && slot < kMapSlotCount ? m_apSlots[slot] : nullptr; }
    int GetTab() const { return m_iTab; }
    float GetHeight() const { return m_fHeight; }
    float GetViewHeight() const { return m_fViewHeight; }
    bool ToolsShown() const { return m_bTools; }
    int GetSubTool() const { return m_iSubTool; }
    int GetToolSize() const { return m_iToolSize; }
    bool HasPosition() const { return m_bHasPosition; }
    float GetPanelHeight() const { return m_fPanelHeight; }
    int GetBuildCount() const { return m_iBuilds; }

private:
    // The map window (LoMap.cpp).
    void BuildFrame();
    void BuildTab();
    void TearDownTab();
    void SetTabLooks();
    void LayoutView();
    void ApplyScale(float scale);
    bool InView(const Vector2& point) const;
    float GuiScale() const;

    // The editor's tools (LoMapTools.cpp).
    void BuildToolRow();
    void BuildPanel();
    void RebuildPanel();
    void DestroyPanel();
    void RefreshTools();
    void SetToolButtonLooks();
    void EndSubTool();
    void SelectSubTool(int tool);
    void Store(const EditorOptions* state);
    bool Succeeded() const;
    void Warn();
    bool ToolsTakeTouches() const { return m_bTools && m_iTab == 0; }
    void ToolTouchBegan(const Vector2& position);
    void ToolTouchMoved(const Vector2& from, const Vector2& to);
    void ToolTouchEnded(const Vector2& position);
    void ToolUpdate(float dt);
    void ToolSecondaryDown();
    bool ToolEvent(GUIObject* object, int eventType);
    void Act();
    void Position(const Vector2& point, bool warn);
    void ForgetLastPick();
    void MapSizeStep();
    void OpenOwnershipMenu(int hold);

    GUIObject* m_apSlots[kMapSlotCount] = {};
    GameIcon m_aTabIcons[kMapTabs] = {};
    const ParkMap* m_pMap = nullptr;
    const EditorOptions* m_pState = nullptr;
    int m_iLayer = 0;
    float m_fWidth = kMapViewWidth + 4.0f;
    float m_fHeight = 0.0f;
    float m_fViewWidth = kMapViewWidth;
    float m_fViewHeight = kMapViewHeight;
    float m_fLegendHeight = 4.0f;
    int m_iTab = 0;
    int m_iBuilds = 0;                   // tab builds, for the tests
    bool m_bDrag = false;
    bool m_bTap = false;
    Vector2 m_vOtherTouch;
    Vector2 m_vThisTouch;
    float m_fStartDistance = 0.0f;
    float m_fStartScale = 1.0f;
    bool m_bTools = false;
    bool m_bSecondaryDown = false;
    int m_iOpenSelector = -1;            // the bar button kept off while its selector is open

    // The editor's tools.
    int m_iSubTool = kMapToolNone;
    float m_fPanelHeight = -2.0f;
    bool m_bToolTap = false;
    bool m_bHasPosition = false;
    bool m_bSecondTap = false;
    bool m_bExistingEntrance = false;
    bool m_bActed = false;
    int m_iToolSize = 1;
    int32_t m_aiLastPick[3] = {-1, -1, 0};
    int m_iGuestsDirection = 0;
    bool m_bHeld = false;
    float m_fHoldTime = 0.0f;
    float m_fRepeatTimer = 0.0f;
    int m_iHeldButton = -1;
    bool m_bRepeated = false;
    bool m_bWarnOnce = true;
    Vector2 m_vToolTouchStart;
};
