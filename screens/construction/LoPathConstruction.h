// The window through which the player lays footpaths and queue lines
// (layout type 27), made by the footpath tool (HudPath) when it starts. Tab
// 0 works tile by tile (select a tile, then build, change or remove its
// path); tab 1 lays a run from a start tile in a chosen direction and slope.
// Two kind buttons choose footpath or queue line, and tapping the chosen one
// again opens the selector of the path types. Every control sends one
// footpath input to the game, whose record the window shows at once.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolWindow.h"

class GUIObject;

constexpr const char* kPathSelectorPrefix = "PathPathSelector";
constexpr const char* kQueueSelectorPrefix = "PathQueueSelector";

enum PathSlot : int {
    kPathSlotTab0 = kHudWindowPartCount,
    kPathSlotTab1,
    kPathSlotPathHighlight,
    kPathSlotQueueHighlight,
    kPathSlotPathType,
    kPathSlotQueueType,
    // The objects of the current tab.
    kPathSlotTabFirst,
    kPathSlotBuild = kPathSlotTabFirst,   // both tabs
    kPathSlotChange,                      // tab 0
    kPathSlotRemove,                      // tab 0 remove, tab 1 remove the last piece
    kPathSlotBuildCost,                   // both tabs
    kPathSlotChangeCost,
    kPathSlotRemoveCost,
    kPathSlotDirection0,                  // tab 1: by input 2 to 5
    kPathSlotDirectionHit0 = kPathSlotDirection0 + 4,
    kPathSlotSlope0 = kPathSlotDirectionHit0 + 4,   // down, level, up
    kPathSlotSlopeHit0 = kPathSlotSlope0 + 3,
    kPathSlotPreviewFrame = kPathSlotSlopeHit0 + 3,
    kPathSlotPreview,
    kPathSlotCount,
};

class LoPathConstruction : public ToolWindow<kPathSlotCount> {
public:
    LoPathConstruction();
    ~LoPathConstruction() override;

    bool Update(float dt) override;
    void Refresh() override;
    bool CancelTool() override;
    void OnScreenResized() override;
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnKeyDown(int key, int extra) override;
    void OnSecondaryButtonDown() override;
    void OnSecondaryButtonUp() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    // Copies a record into the footpath tool and shows it: the controls,
    // the kind faces, and the refusal or the floating cost it reports.
    void ApplyStatus(const PathConstructionStatus* record);
    void RefreshControls();
    // One footpath input, its record shown.
    void Step(int input);
    // The tab's button: the tab's objects are built anew and the game told the mode.
    void SwitchTab(int tab);

    int GetTab() const { return m_iTab; }
    bool IsFootpathKind() const { return m_bFootpathKind; }
    float GetContentHeight() const { return m_fHeight; }

private:
    void BuildFrame();
    void BuildTab();
    void DestroyTab();
    void RefreshTabButtons();
    void ShowCosts();
    void SetTitle();
    void ChooseKind(bool footpath, bool openSelector);
    void OpenTypeSelector(bool footpath, int hold);
    void OnSelectorEntry(GUIObject* object);
    void BuildAtCursor();
    void TrackPointer();
    void BuildAlong(const Vector2& from, const Vector2& to);
    int InputOf(GUIObject* object) const;
    void ForgetTouchedPick();
    void SetFace(int slot, const GameIcon* icon);

    int32_t m_iRotation = 0;
    bool m_bDirectional = false;
    bool m_bRepeatTap = false;
    int32_t m_aiTouchedPick[3] = {-1, -1, 0};
    int32_t m_iTab = 0;
    bool m_bFootpathKind = true;
    int32_t m_iWindowLayer = 0;
    int32_t m_aiHoverPick[4] = {-1, -1, -1, -1};
    bool m_bSecondaryHeld = false;
    bool m_bPrimaryHeld = false;
    Vector2 m_vTracked{};                // the pointer where the last frame (or the press) left it
    bool m_bSecondaryPending = false;
    Vector2 m_vSecondaryPress{0.0f, 0.0f};
    bool m_bPointerRun = false;
    float m_fHeight = 0.0f;
    GameIcon m_aPathIcons[kHudImageTableEntries] = {};
    GameIcon m_aQueueIcons[kHudImageTableEntries] = {};
    HudImageTable m_Types;
};
