// The information window of one ride, shop or stall: a draggable frame
// titled with the ride's name, a row of tab buttons, and one page at a
// time (view and status, vehicles, operation, maintenance, colours, music,
// measurements, graphs, income, customers). It shows the ride's record as
// the game facade fills it and changes the ride only through the facade's
// ride calls, each of which refills the record; a refusal is shown as the
// record's error text for two seconds.
//
// Sections of the implementation:
//   LoInfoRide.cpp          frame, tab bar, dispatch, shared rows, selectors,
//                           steppers, the view and status page
//   LoInfoRidePages.cpp     vehicles, operation, maintenance, music
//   LoInfoRideLooks.cpp     colours and painting, measurements and design saving
//   LoInfoRideFigures.cpp   graphs, income, customers
#pragma once

#include <cstdint>

#include "gui/GUIGraphView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudTemplates.h"
#include "screens/info/RideInfoTables.h"

class GUIButton;
class GUIText;
struct GameIcon;

// Any of the toolkit's buttons (plain, text, icon, game-drawn, bar, frame)
// as the button they all are; null for anything else.
GUIButton* RideInfoButton(GUIObject* object);
// The pointer interface (the touch-screen option off): selectors open on the
// press, painting follows the pointer.

// Slots of the frame, the tab bar and the pages' widgets named by more than one place.
enum RideInfoSlot : int32_t {
    kSlotTabFirst = 10,
    kSlotPreview = 21,
    kSlotState = 22,
    kSlotConstruction = 23,
    kSlotLocate = 25,
    kSlotDemolish = 26,
    kSlotStatusStrip = 27,
    kSlotStatusText = 28,
    kSlotViewBar = 29,
    kSlotPreviewFrame = 30,
    kSlotFocusIndicator = 31,
    kSlotFocusArea = 32,
    kSlotCarTypeBar = 33,
    kSlotCarTypeText = 34,
    kSlotDescription = 35,
    kSlotTrainsBar = 44,
    kSlotCarsBar = 45,
    kSlotTrainDrawing = 46,
    kSlotModeBar = 47,
    kSlotOptionRow = 48,
    kSlotCircuitsRow = 52,
    kSlotLiftRow = 56,
    kSlotBlockSections = 60,
    kSlotWaitForToggle = 62,
    kSlotLoadBar = 64,
    kSlotLeaveIfToggle = 65,
    kSlotMinimumWaitRow = 67,
    kSlotMaximumWaitRow = 72,
    kSlotSyncToggle = 77,
    kSlotReliabilityBar = 79,
    kSlotDowntimeBar = 80,
    kSlotReliabilityValue = 82,
    kSlotDowntimeValue = 84,
    kSlotInspectionLabel = 85,
    kSlotInspectionBar = 86,
    kSlotInspectionAge = 87,
    kSlotBreakdown = 89,
    kSlotMechanicStatus = 91,
    kSlotCallMechanic = 92,
    kSlotMechanicImage = 93,
    kSlotSchemeBar = 94,
    kSlotTrackColourFirst = 95,
    kSlotTrackDrawing = 98,
    kSlotPaint = 99,
    kSlotEntranceBar = 100,
    kSlotMazeBar = 101,
    kSlotEntranceDrawing = 102,
    kSlotMazeDrawing = 103,
    kSlotColourMethodBar = 104,
    kSlotVehicleBar = 105,
    kSlotVehicleColourFirst = 106,
    kSlotVehicleDrawing = 109,
    kSlotPaintHint = 110,
    kSlotMusicToggle = 111,
    kSlotMusicStyleBar = 113,
    kSlotNoResults = 114,
    kSlotSaveDesign = 147,
    kSlotBrandLogo = 148,
    kSlotSceneryText = 149,
    kSlotSelectNearby = 150,
    kSlotResetSelection = 151,
    kSlotSaveSelection = 152,
    kSlotCancelSelection = 153,
    kSlotGraphFrame = 154,
    kSlotGraphStatus = 155,
    kSlotStationPanel = 156,
    kSlotStationText = 157,
    kSlotGraphList = 158,
    kSlotGraph = 159,
    kSlotGraphAxis = 160,
    kSlotGraphButtonFirst = 161,
    kSlotGraphMarker = 165,
    kSlotPriceRow = 166,
    kSlotSamePrice = 170,
    kSlotProfitPerItem = 172,
    kSlotSecondaryPriceRow = 174,
    kSlotSameSecondaryPrice = 178,
    kSlotSecondaryProfit = 181,
    kSlotIncome = 183,
    kSlotRunningCost = 185,
    kSlotProfit = 187,
    kSlotTotalProfit = 189,
    kSlotCustomerRowsFirst = 191,
    kSlotGuestsThoughts = 209,
    kSlotGuestsOn = 210,
    kSlotGuestsQueue = 211,
};

class LoInfoRide : public HudLayout {
public:
    explicit LoInfoRide(const PickResult& pick);   // a tapped ride, vehicle, station or entrance
    explicit LoInfoRide(const ThingRecord& ride);  // the ride list, the news, the game's requests
    ~LoInfoRide() override;

    // The layout's operations ------------------------------------------------------------------
    bool Update(float dt) override;
    void Refresh() override;
    void DestroyObjects() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    bool HitTest(const Vector2& point) override;
    bool HitTestMiniView(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_apSlots[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_apSlots[kWindowFrame]; }
    GUIObject* GetMiniView() override { return m_apSlots[kSlotPreview]; }
    GUIObject* GetFocusObject() override;
    bool OwnsObject(GUIObject* object) override;
    // A train's view (tab a is the train index); negative: nothing.
    void SetTab(int train, int a, int b) override;
    // The ride was tapped again while this window is open; true when a rider's window was handled.
    bool OnReselect(const void* pick) override;
    // Paint mode or a scenery selection: the window takes the park's taps.
    bool OnHighlight(int a, int b) override;
    bool HasMiniView() override { return m_bMiniViewFocus; }
    void EnableFollow() override;
    bool IsViewOptionActive() override { return m_bMiniViewFocus; }
    int GetTabIndex() override { return m_iTab; }
    void OnScreenResized() override;
    // The game made its views anew: the preview is set up again on the next update.
    void ReleasePreview();
    // Shows a page as its tab button does; an unknown tab is logged and shows no page.
    void ShowPage(int tab);

    // For the window's readers (tests, the HUD) --------------------------------------------------
    GUIObject* GetSlot(int slot) const;
    const ObjectInfoRecord& GetRecord() const { return m_Info; }
    const ThingRecord& GetThing() const { return m_Thing; }
    Vector2 GetSize() const { return m_vSize; }
    bool IsPainting() const { return m_bPainting; }
    bool IsSelectingScenery() const { return m_bSceneryActive; }
    int GetSceneryCount() const { return m_iSceneryCount; }
    int GetGraph() const { return m_iGraph; }
    bool IsGraphFollowing() const { return m_bGraphScroll; }
    int GetAxisLabelCount() const { return m_iAxisLabels; }
    float GetGraphYOffset() const { return m_fGraphYOffset; }
    bool HasFocus() const { return m_bFocus; }
    // "%s%llX": a selector's or a notice's name for this window.
    void OwnName(char* buffer, size_t capacity, const char* prefix) const;

private:
    using PageOp = void (LoInfoRide::*)();
    using PageUpdate = void (LoInfoRide::*)(float);
    using PageEvent = void (LoInfoRide::*)(GUIObject*, int);
    struct Page {
        PageOp build;
        PageUpdate update;
        PageOp refresh;
        PageEvent event;
    };
    static const Page kPages[kRideInfoTabCount];

    void Construct(bool fromPick, const PickResult* pick);
    void BuildFrame(bool fromPick);
    void SetTabLooks();
    void SwitchTab(int tab);
    void ClearPage();
    void BuildPage();
    void RefreshPage();
    void FinishPage(float height);
    void CloseWindow();
    void SelectPickedView(const PickResult* pick);
    int FindViewEntry(uint32_t value) const;

    // The facade's change calls with the warning rule ------------------------------------------
    void Change(int setting, int32_t value);
    void Command(int setting, int32_t value);
    void ViewChange(int setting, int32_t value);
    void Warn();

    // Shared rows -------------------------------------------------------------------------------
    void MakeStepperRow(int slot, float y, const char* name, bool toggled);
    void RefreshStepperRow(int slot, const char* label, int format, const ValueRange& range, uint32_t feature,
                           const char* name, bool toggled, uint8_t toggleState);
    void MakeToggleRow(int slot, float x, float y, float textWidth, const char* name);
    void RefreshToggleRow(int slot, const char* text, uint8_t state, bool shown);
    GUIObject* MakeListBar(int slot, float width, int horzAnchor, float x, float y, const char* name);
    void RefreshListBar(int slot, const ListModel& list, const RideListTexts* texts);
    void MakeLabelValue(int slot, const char* key, float x, float y, float width, bool colon = true);
    void SetValue(int slot, const char* text);
    GUIText* TextAt(int slot) const;
    void Show(int slot, bool shown);

    // Selectors ----------------------------------------------------------------------------------
    struct ListControl {
        int slot;
        const char* prefix;
        ListModel RideInfoPart::*list;   // null: a list the window makes
        const RideListTexts* texts;
        int setting;
        bool rebuild;
    };
    bool PressListBar(GUIObject* object, int eventType, const ListControl* controls, int count);
    bool AnswerSelector(GUIObject* object, const ListControl* controls, int count);
    void SelectorList(const ListControl& control, HudSelectorList* out) const;
    struct ColourControl {
        int slot;
        const char* prefix;
        int setting;
        bool track;
    };
    bool ColourEvent(GUIObject* object, int eventType);
    int CurrentColour(const ColourControl& control) const;

    // Steppers and their hold ----------------------------------------------------------------------
    struct StepperControl {
        int slot;
        int setting;
        int toggleSetting;        // -1 none
        ValueRange RideInfoPart::*range;
    };
    static constexpr int kOperationRowCount = 5;
    static constexpr int kPriceRowCount = 2;
    static const StepperControl kOperationRows[kOperationRowCount];
    static const StepperControl kPriceRows[kPriceRowCount];
    bool StepperEvent(GUIObject* object, int eventType, const StepperControl* controls, int count);
    // A toggle row's button: its command with the toggle's new state.
    struct ToggleControl {
        int slot;
        int setting;
    };
    bool ToggleEvent(GUIObject* object, int eventType, const ToggleControl* toggles, int count);
    void StepRow(GUIObject* button, const StepperControl* controls, int count);
    void UpdateHold(float dt, const StepperControl* controls, int count);
    void EndHold();

    // The pages ------------------------------------------------------------------------------------
    void BuildView();
    void UpdateView(float dt);
    void RefreshView();
    void EventView(GUIObject* object, int eventType);
    void ChangeStatus();
    void StartConstruction();
    void Locate();
    void Demolish();
    void EndConstructionOfThisRide();
    int FollowTargetOfView() const;

    void BuildVehicles();
    void UpdateVehicles(float dt);
    void RefreshVehicles();
    void EventVehicles(GUIObject* object, int eventType);

    void BuildOperation();
    void UpdateOperation(float dt);
    void RefreshOperation();
    void EventOperation(GUIObject* object, int eventType);

    void BuildMaintenance();
    void UpdateMaintenance(float dt);
    void RefreshMaintenance();
    void EventMaintenance(GUIObject* object, int eventType);
    void CallMechanic();

    void BuildColours();
    void UpdateColours(float dt);
    void RefreshColours();
    void EventColours(GUIObject* object, int eventType);
    void StartPaint();
    void EndPaint(bool refresh);
    void PaintAt(const Vector2& point);
    void ApplyPaintVisibility();

    void BuildMusic();
    void UpdateNothing(float dt);
    void RefreshMusic();
    void EventMusic(GUIObject* object, int eventType);

    void BuildRatings();
    void UpdateRatings(float dt);
    void RefreshRatings();
    void EventRatings(GUIObject* object, int eventType);
    void BuildScenerySelection();
    void StartDesignSave();
    void EndScenerySelection();
    void RebuildRatings();

    void BuildGraphs();
    void UpdateGraphs(float dt);
    void RefreshNothing();
    void EventGraphs(GUIObject* object, int eventType);
    void ConfigureGraph();
    void MakeYAxis();
    void MakeXAxis();
    void DestroyAxisLabels();
    void SetAxisAlpha();
    void GiveGraphData();

    void BuildIncome();
    void UpdateIncome(float dt);
    void RefreshIncome();
    void EventIncome(GUIObject* object, int eventType);

    void BuildCustomers();
    void RefreshCustomers();
    void EventCustomers(GUIObject* object, int eventType);

    // State ----------------------------------------------------------------------------------------
    GUIObject* m_apSlots[kRideInfoSlotCount] = {};
    ThingRecord m_Thing;
    ObjectInfoRecord m_Info;
    char m_szName[33] = {};
    int m_iLayer = 0;
    int32_t m_aPreviewCentre[3] = {};
    Vector2 m_vSize{kRideInfoWidth, 128.0f};
    int m_iTab = 0;
    bool m_bTestResults = false;
    bool m_bPreviewReset = false;
    int m_iGraph = -1;
    float m_fGraphYOffset = 0.0f;
    float m_fGraphYStep = 0.0f;
    float m_fGraphYScale = 0.0f;
    float m_fGraphXScale = 0.0f;
    int m_iAxisLabels = 0;
    bool m_bLastLogging = false;
    GUIRideMeasurement m_GraphData;     // pointers into the game's live record
    bool m_bSceneryActive = false;
    bool m_bSceneryWithScenery = false;
    bool m_bSceneryTap = false;
    bool m_bPainting = false;
    bool m_bPaintTap = false;
    bool m_bMiniViewFocus = false;
    bool m_bFocus = false;
    bool m_bGraphScroll = true;
    int m_iSceneryCount = 0;
    bool m_bRenameArmed = false;
    int m_iFirstFrames = -1;            // -1 not counting
    float m_fMaintenanceTimer = 0.0f;
    float m_fHeld = 0.0f;
    bool m_bHeld = false;
    float m_fRepeat = 0.0f;
    GUIObject* m_pHeldButton = nullptr;
    bool m_bRepeated = false;
    int m_iHeldBar = -1;
    int m_iHeldColour = -1;
    // A refusal while the window is being made waits for its first update: a
    // warning screen made inside the layout manager's creation of this one
    // would take the slot this window is given.
    bool m_bBuilding = false;
    char m_szPendingWarning[sizeof(RideInfoPart::errorText)] = {};
    HudWindowParts m_Parts;
    GameIcon m_aTabIcons[kRideInfoTabCount] = {};   // the tab buttons' faces
    HudSelectorList m_Selector;         // the list the open selector shows
    HudSelectorList m_Scratch;          // a list shown on a bar
};
