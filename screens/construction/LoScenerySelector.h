// The window of the scenery tool (layout type 22): tabs of the scenery
// groups, the items of the current tab as a strip (touch interface) or a
// grid that unfolds under a resting pointer (pointer interface), and the
// tool's controls: rotate, three colours, cluster, remove, repaint and
// repair modes, the height controls (raise, lower, ground, match height) and
// the build, remove and repair buttons with their costs. It keeps no
// placement of its own: it writes the chosen item and modes into the
// scenery tool (HudScenery) and shows its state every frame.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolWindow.h"

class GUIObject;

constexpr const char* kSceneryColourPrefix = "ScenerySelector";
constexpr int kSceneryTabButtons = 20;
constexpr float kSceneryFoldedHeight = 85.0f;
constexpr float kSceneryUnfoldedHeight = 256.0f;

enum ScenerySlot : int {
    kScenerySlotTab0 = kHudWindowPartCount,
    kScenerySlotItemArea = kScenerySlotTab0 + kSceneryTabButtons,
    kScenerySlotItemList,
    kScenerySlotMark,
    kScenerySlotRotate,
    kScenerySlotRepair,
    kScenerySlotCluster,
    kScenerySlotRemove,
    kScenerySlotRepaint,
    kScenerySlotColour1,
    kScenerySlotColour2,
    kScenerySlotColour3,
    kScenerySlotRaise,
    kScenerySlotLower,
    kScenerySlotGround,
    kScenerySlotMatch,
    kScenerySlotBuild,
    kScenerySlotRemoveButton,
    kScenerySlotRepairButton,
    kScenerySlotName,
    kScenerySlotRemovalName,
    kScenerySlotRepairName,
    kScenerySlotMatchHint,
    kScenerySlotCost,
    kScenerySlotRemovalCost,
    kScenerySlotRepairCost,
    kScenerySlotCount,
};

class LoScenerySelector : public ToolWindow<kScenerySlotCount> {
public:
    LoScenerySelector();
    ~LoScenerySelector() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    GUIObject* GetFocusObject() override;
    bool OwnsObject(GUIObject* object) override;
    void SetTab(int group, int a, int b) override;
    void RefreshList() override;                 // resets the height controls
    void SetPanelMode(int what) override;
    bool CancelTool() override;
    void OnScreenResized() override;
    void OnScrollWheel(float dx, float dy) override;
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnKeyDown(int key, int extra) override;
    void OnKeyUp(int key, int extra) override;
    void OnSecondaryButtonDown() override;
    void OnSecondaryButtonUp() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    GUIObject* GetItem(int item) const;
    GUIObject* GetCell(int item) const;
    int GetItemCount() const { return m_iItemCount; }
    int GetTab() const { return m_iTab; }
    int GetTabButtonCount() const { return m_iTabButtons; }
    float GetWindowHeight() const { return m_fHeight; }
    bool IsExpanded() const { return m_bExpanded; }
    // Selects the tab by its position (a tab button's release does the same).
    void SwitchTab(int tab);
    void SelectItem(int item);

private:
    void BuildFrame();
    void BuildControls();
    void BuildTabButtons();
    void RefreshTabs();
    void RefreshItems();
    void DestroyItems();
    void RefreshSelection();
    void ShowCostText(int64_t cost);
    void RefreshColourButtons();
    void ApplyRotation();
    void ModeButton(GUIObject* object);
    void ExclusiveMode(int keep);
    void ResetDeleteAndPaint();
    void FoldGrid(bool unfold);
    void TrackPointer(float dt);
    void ShowItemInfo(int item);
    const SceneryPickerTab* CurrentTab() const;
    int ItemOf(GUIObject* object) const;
    int TabOf(GUIObject* object) const;
    void SetHeight(float height);

    GUIObject* m_apCells[kPickerTabEntries] = {};
    GUIObject* m_apItems[kPickerTabEntries] = {};
    GameIcon m_aItemIcons[kPickerTabEntries] = {};
    GameIcon m_aTabIcons[kSceneryTabButtons] = {};
    int m_aiTabOfButton[kSceneryTabButtons] = {};
    int m_iTabButtons = 0;
    int32_t m_iTab = 0;
    int32_t m_iWindowLayer = 0;
    int32_t m_iItemCount = 0;
    int32_t m_iChoosingColour = -1;
    float m_fWidth = 0.0f;
    float m_fHeight = kSceneryFoldedHeight;
    const SceneryItemList* m_pList = nullptr;
    int32_t m_aiHoverPick[6] = {-1, -1, -1, -1, -1, -1};
    bool m_bSecondaryHeld = false;
    bool m_bSecondaryPending = false;
    Vector2 m_vSecondaryPress{0.0f, 0.0f};
    bool m_bExpanded = false;
    float m_fHoverDelay = 0.0f;
    bool m_bWindowDrag = false;
    bool m_bPointerOverItems = false;
    bool m_bItemTapAllowed = true;
    Vector2 m_vLastPointer{0.0f, 0.0f};
    bool m_bShiftHeld = false;
    bool m_bControlHeld = false;
    int32_t m_iOpenColourButton = -1;
    bool m_bPointerLayout = false;
};
