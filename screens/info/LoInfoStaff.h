// The information window of one staff member (layout type 36): the name as
// its title (a tap renames), a row of tabs, and one page at a time. The view
// page shows the person in a mini view with the buttons to carry the person
// elsewhere, to draw the patrol area, to follow the person and to sack; the
// orders page switches duties and chooses an entertainer's costume; the
// statistics page shows the wage, the hiring date and the work done.
// Security guards have no orders tab.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudTemplates.h"

class GUIButton;
class GUIMiniView;
class GUIText;

constexpr int kStaffInfoTabCount = 6;         // tab buttons the frame can hold
constexpr int kStaffInfoPages = 3;            // view, orders, statistics
constexpr float kStaffInfoWidth = 160.0f;
constexpr float kStaffInfoFrameHeight = 162.0f;
constexpr float kStaffInfoMiniHeight = 96.0f;
constexpr float kStaffInfoWarningSeconds = 2.0f;
constexpr int kStaffDutyCount = 6;            // sweep, water, empty bins, mow; inspect, fix
constexpr int kStaffStatRows = 8;

// The window's objects: the frame's parts, the tab buttons, then the page's.
enum StaffInfoSlot : int {
    kStaffSlotTab0 = kHudWindowPartCount,
    kStaffSlotPage = kStaffSlotTab0 + kStaffInfoTabCount,
    // The view page.
    kStaffSlotMiniView = kStaffSlotPage,
    kStaffSlotMove,
    kStaffSlotPatrol,
    kStaffSlotLocate,
    kStaffSlotSack,
    kStaffSlotStatusStrip,
    kStaffSlotStatusText,
    kStaffSlotMiniFrame,
    kStaffSlotFocusIcon,
    kStaffSlotFocusArea,
    // The orders page: the costume button, then per duty a toggle, an icon and a label.
    kStaffSlotCostume = kStaffSlotPage,
    kStaffSlotDuty0,
    // The statistics page: per row a label and a value.
    kStaffSlotStat0 = kStaffSlotPage,
    kStaffSlotCount = kStaffSlotPage + 51,
};
static_assert(kStaffSlotDuty0 + 3 * kStaffDutyCount <= kStaffSlotCount);
static_assert(kStaffSlotStat0 + 2 * kStaffStatRows <= kStaffSlotCount);
static_assert(kStaffSlotCount == 67);

class LoInfoStaff : public HudLayout {
public:
    // From a pick of the person (a tap in the park or in a mini view).
    explicit LoInfoStaff(const PickResult& pick);
    // From a thing record (the staff list, a hire, a news item).
    explicit LoInfoStaff(const ThingRecord& thing);
    ~LoInfoStaff() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    bool HitTest(const Vector2& point) override;
    bool HitTestMiniView(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_apSlots[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_apSlots[kWindowFrame]; }
    GUIObject* GetMiniView() override;
    bool OwnsObject(GUIObject* object) override;
    void RefreshOwnerData() override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    void SetTab(int tab, int a, int b) override;
    bool IsInputBlocking() override { return m_Info.person.isCarried != 0; }
    bool HasMiniView() override { return m_bFollow; }
    void OnScreenResized() override;
    // The game made its views anew: the mini view is set up again next frame.
    void OnViewportsReset();
    bool HasActiveTool() const { return m_bPatrol; }
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    // What the tests read.
    GUIObject* GetSlot(int slot) const { return slot >= 0 && slot < kStaffSlotCount ? m_apSlots[slot] : nullptr; }
    int GetCurrentTab() const { return m_iTab; }
    bool IsPatrolOn() const { return m_bPatrol; }
    bool IsFocusOn() const { return m_bFocus; }
    bool IsFollowOn() const { return m_bFollow; }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    const ObjectInfoRecord& GetInfo() const { return m_Info; }
    const ThingRecord& GetThing() const { return m_Thing; }
    const char* GetName() const { return m_szName; }
    const HudSelectorList& GetCostumeList() const { return m_Costumes; }
    // The statistics page's value text of a row (kStaffStat...), null when not built.
    GUIText* GetStatValue(int row) const;

private:
    void Create(const ThingRecord& thing);
    void BuildFrame();
    void BuildPage();
    void TearDownPage();
    void SetTabLooks();
    void ChangeTab(int tab);
    int TabOfButton(GUIObject* object) const;
    uint64_t Owner() const { return static_cast<uint64_t>(m_Thing.code); }
    void OwnName(char* buffer, size_t capacity, const char* prefix) const;
    void PatrolOn();
    void PatrolOff(bool endTool);
    void PickUpOnOpen();

    // The view page.
    void BuildViewPage();
    void RefreshViewPage();
    void UpdateViewPage();
    void ViewPageEvent(GUIObject* object, int eventType);
    void ViewPageTouchEnded(const Vector2& point);
    void ShowFocusIcon(bool shown);
    void PressMove();
    void ConfirmDrop();
    void ResizePage(float height);
    void PatrolTap(const Vector2& point);
    // The orders page.
    void BuildOrdersPage();
    void RefreshOrdersPage();
    void OrdersPageEvent(GUIObject* object, int eventType);
    void FillCostumeList();
    void ShowMessage();
    // The statistics page.
    void BuildStatsPage();
    void RefreshStatsPage();

    GUIObject* m_apSlots[kStaffSlotCount] = {};
    ThingRecord m_Thing;
    ObjectInfoRecord m_Info;
    GameIcon m_aTabIcons[kStaffInfoTabCount] = {};
    HudSelectorList m_Costumes;
    char m_szName[32] = {};
    int m_iLayer = 0;
    int32_t m_aiStart[3] = {};            // the person's world position when the window opened
    float m_fWidth = kStaffInfoWidth;
    float m_fHeight = 120.0f;
    float m_fMiniWidth = kStaffInfoWidth - 4.0f;
    float m_fMiniHeight = kStaffInfoMiniHeight;
    int m_iTab = 0;
    int m_iViewport = -1;
    float m_fStatsTimer = 0.0f;
    bool m_bMiniSetup = false;
    bool m_bPatrol = false;
    bool m_bTapCandidate = false;
    bool m_bDropAttempted = false;
    bool m_bFollow = false;               // the mini view is the view the game hears the world from
    bool m_bFocus = false;                // the main view follows the person
    bool m_bTitlePressed = false;
    int m_iSelectorDisable = -1;          // a bar button kept off while its selector is open
    Vector2 m_vTouchStart;
};

// The statistics page's rows, in the order they stand when built.
enum StaffStatRow : int {
    kStaffStatWages = 0,
    kStaffStatEmployed,
    kStaffStatLawnsMown,
    kStaffStatGardensWatered,
    kStaffStatLitterSwept,
    kStaffStatBinsEmptied,
    kStaffStatRidesInspected,
    kStaffStatRidesFixed,
};
