// The window in which the player picks the ride to build (layout type 23).
// Rides are grouped in tabs; each tab lists its rides with a picture the
// game draws; choosing an entry shows its name, description, cost and the
// number of its saved designs, and confirming it creates the ride and opens
// the construction window, or opens the design list when designs exist.
// The last tab is a page about the research under way. The window lives
// only while the ride tool (HudRide) does; the tool keeps the choice.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolWindow.h"

class GUIObject;

constexpr int kSelectorTabButtons = 7;            // the tabs built; a longer list from the game is cut
constexpr int kSelectorResearchTab = 6;           // the research page, without entries
constexpr int kSelectorResearchObjects = 13;
constexpr float kSelectorRestingHeight = 129.0f;
constexpr float kSelectorExpandedHeight = 256.0f;

enum RideSelectorSlot : int {
    kSelSlotListArea = kHudWindowPartCount,
    kSelSlotName,
    kSelSlotCost,
    kSelSlotDescription,
    kSelSlotDesigns,
    kSelSlotListFrame,
    kSelSlotList,
    kSelSlotMarker,
    kSelSlotBuild,
    kSelSlotEmptyNote,   // in the list, when the tab has no rides
    kSelSlotTab0,
    kSelSlotResearch0 = kSelSlotTab0 + kSelectorTabButtons,
    kSelSlotCount = kSelSlotResearch0 + kSelectorResearchObjects,
};

class LoRideSelector : public ToolWindow<kSelSlotCount> {
public:
    LoRideSelector();
    ~LoRideSelector() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    GUIObject* GetFocusObject() override;
    bool OwnsObject(GUIObject* object) override;
    // Selects the entry of that vehicle and ride type, in any tab; else the first of the ride type.
    void SetTab(int vehicle, int rideType, int unused) override;
    void RefreshList() override { SwitchTab(0); }
    bool CancelTool() override;
    void OnScreenResized() override;
    void OnKeyDown(int key, int extra) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    // Switching to a tab as its button does (by tab number).
    void SwitchTab(int tab);
    // Confirms the chosen entry: the ride is created, or its design list opens.
    void Choose();

    GUIObject* GetEntryButton(int entry) const;
    GUIObject* GetEntryFrame(int entry) const;
    int GetEntryCount() const { return m_iEntryCount; }
    int GetTabButtonCount() const { return m_iTabButtons; }
    float GetContentHeight() const { return m_fHeight; }
    bool IsPointerLayout() const { return m_bPointerLayout; }

private:
    const RidePickerTab* CurrentTab() const;
    int CurrentTabIndex() const;
    void BuildTabs();
    void RefreshTabLooks();
    void BuildEntries();
    void DestroyEntries();
    void ShowEmptyNote(bool shown);
    void LayOutList(float height);
    void RefreshInformation(bool pressed);
    void RefreshBuildState();
    void BuildResearchPage();
    void DestroyResearchPage();
    void ChooseEntry(int entry);
    int EntryOf(GUIObject* object) const;
    int TabOf(GUIObject* object) const;
    void OnResearchInvention();
    void OnFinanceTab();
    void SetHeight(float height);

    GUIObject* m_apEntryFrames[kPickerTabEntries] = {};
    GUIObject* m_apEntryButtons[kPickerTabEntries] = {};
    GameIcon m_aTabIcons[kSelectorTabButtons] = {};
    GameIcon m_aEntryIcons[kPickerTabEntries] = {};
    int32_t m_aiTabOfButton[kSelectorTabButtons] = {};
    int32_t m_iTabButtons = 0;
    int32_t m_iWindowLayer = 0;
    const RideSelectionList* m_pList = nullptr;
    int32_t m_iEntryCount = 0;
    float m_fWidth = 330.0f;
    float m_fListWidth = 324.0f;
    float m_fListHeight = 64.0f;
    float m_fHeight = kSelectorRestingHeight;
    float m_fRestingHeight = kSelectorRestingHeight;
    bool m_bPointerLayout = false;
    bool m_bExpanded = false;
    bool m_bWindowDragged = false;
    bool m_bClickCandidate = true;
    Vector2 m_vPointer{0.0f, 0.0f};
    uint8_t m_uLastKind = 0;          // 1 a ride or attraction, 2 scenery, else none
    uint8_t m_uLastType = 0;          // its ride type or scenery group
    uint8_t m_uLastVehicle = 0;
};
