// The guest information window: one guest on six tab pages (overview with
// a live picture, needs, rides been on, money, recent thoughts, items
// carried). It reads everything from the guest's information record and
// changes the guest only through the facade: tracking, renaming, and
// picking the guest up to put them down elsewhere. A guest it carries is
// put back whenever the window goes, however it goes.
#pragma once

#include <cstdint>
#include <vector>

#include "hud/facade/FacadeRecords.h"
#include "screens/info/InfoTabWindow.h"

class GUIButtonIcon;
class GUICarryingView;
class GUIFrameView;
class GUILoadingBar;
class GUIMiniView;
class GUIMultiView;
class GUIText;
class GUIView;

enum GuestInfoTab : int32_t {
    kGuestTabOverview = 0,
    kGuestTabNeeds = 1,
    kGuestTabRides = 2,
    kGuestTabMoney = 3,
    kGuestTabThoughts = 4,
    kGuestTabCarrying = 5,
};
constexpr int kGuestTabCount = 6;
constexpr int kGuestTabMaskShift = 3;   // tab i is bit i + 3 of the record's tab mask

class LoInfoVisitor : public InfoTabWindow {
public:
    // The guest, the place the picture starts at (map units) and where the
    // window opens (HudWindowPlacement).
    LoInfoVisitor(const ThingRecord& thing, int x, int y, int z, int placement);
    ~LoInfoVisitor() override;
    // From a pick of the park; from a person record, beside the last touch
    // when bit 0 of side is set.
    static LoInfoVisitor* FromPick(const PickResult& pick);
    static LoInfoVisitor* FromPerson(const ThingRecord& thing, int side);

    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    bool HitTestMiniView(const Vector2& point) override;
    GUIObject* GetMiniView() override;
    GUIObject* GetFocusObject() override;
    bool OwnsObject(GUIObject* object) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    void SetTab(int tab, int a, int b) override;
    bool IsInputBlocking() override;
    bool HasMiniView() override { return m_bMiniFocus; }
    int GetTabIndex() override { return m_iTab; }
    void OnScreenResized() override;
    // The game made its views anew: the picture is set up again next frame.
    void OnViewportsReset();

    // What the tests read.
    const ObjectInfoRecord& GetInfo() const { return m_Info; }
    bool IsFocused() const { return m_bFocus; }
    bool IsRenameArmed() const { return m_bRenameArmed; }
    bool HasDropTarget() const { return m_bDropTarget; }
    bool IsTickerRunning() const { return m_bTickerRunning; }
    float GetTickerX() const { return m_fTickerX; }
    GUIButtonIcon* GetMoveButton() const { return m_Page.move; }
    GUIButtonIcon* GetLocateButton() const { return m_Page.locate; }
    GUIButtonIcon* GetTrackingButton() const { return m_Page.tracking; }
    GUIText* GetStatusText() const { return m_Page.status; }
    GUIText* GetTickerText() const { return m_Page.ticker; }
    GUIView* GetFocusArea() const { return m_Page.focusArea; }
    GUIView* GetFocusIcon() const { return m_Page.focusIcon; }
    GUILoadingBar* GetNeedBar(int need) const { return need >= 0 && need < 6 ? m_Page.needBars[need] : nullptr; }
    GUIText* GetNeedsValue(int row) const { return row >= 0 && row < 3 ? m_Page.needsRows[row][1] : nullptr; }
    GUIText* GetMoneyValue(int row) const { return row >= 0 && row < 2 ? m_Page.moneyRows[row][1] : nullptr; }
    GUIText* GetMoneyText(int row) const { return row >= 0 && row < 5 ? m_Page.moneyTexts[row] : nullptr; }
    GUIText* GetThoughtText(int row) const { return row >= 0 && row < 5 ? m_Page.thoughts[row] : nullptr; }
    GUIText* GetItemText(int row) const { return row >= 0 && row < 12 ? m_Page.itemTexts[row] : nullptr; }
    GUICarryingView* GetItemView(int row) const { return row >= 0 && row < 12 ? m_Page.itemViews[row] : nullptr; }
    int GetRideRowCount() const { return static_cast<int>(m_apRideRows.size()); }
    GUIView* GetRideRow(int row) const;
    GUIText* GetRideText(int row) const;
    GUIView* GetFavouriteMark(int row) const;
    int GetSelectedRide() const { return m_iSelectedRide; }

private:
    // The objects of the page shown; all destroyed with the page.
    struct Page {
        // Overview.
        GUIMiniView* miniView = nullptr;
        GUIButtonIcon* move = nullptr;
        GUIButtonIcon* locate = nullptr;
        GUIButtonIcon* tracking = nullptr;
        GUIView* statusBand = nullptr;
        GUIText* status = nullptr;
        GUIView* tickerBand = nullptr;
        GUIText* ticker = nullptr;
        GUIFrameView* border = nullptr;
        GUIView* focusIcon = nullptr;
        GUIView* focusArea = nullptr;
        // Needs.
        GUILoadingBar* needBacks[6] = {};
        GUILoadingBar* needBars[6] = {};
        GUIText* needLabels[6] = {};
        GUIText* needsRows[3][2] = {};
        // Rides, thoughts and carrying: the header; the rides list.
        GUIText* header = nullptr;
        GUIMultiView* rideList = nullptr;
        // Money.
        GUIText* moneyRows[2][2] = {};
        GUIText* moneyTexts[5] = {};
        // Thoughts.
        GUIText* thoughts[5] = {};
        // Carrying.
        GUIText* itemTexts[12] = {};
        GUICarryingView* itemViews[12] = {};
    };

    void BuildFrame(int placement);
    void ClearPage();
    void BuildPage();
    void ChangeTab(int tab);
    void Own(GUIObject* object);
    void ShowResultWarning();
    void FetchInfo(int flags);
    void FitTitle();
    char* OwnerName(char* buffer, size_t capacity, const char* format) const;

    // Overview.
    void BuildOverview();
    void RefreshOverview();
    void StepOverview(float dt);
    void OverviewEvent(GUIObject* object, int eventType);
    void StepTicker(float dt);
    void ShowLocateLook();
    void SetUpMiniView();
    void MovePressed();
    void CommitDrop();
    void LocatePressed();
    bool CanCarry() const { return m_Info.person.canBePickedUp != 0 && m_Info.person.isCarried != 0; }
    // Needs and money.
    void BuildNeeds();
    void RefreshNeeds();
    void StepNeeds(float dt);
    void BuildMoney();
    void RefreshMoney();
    // Rides, thoughts and carrying.
    GUIText* SpawnHeader(const char* key, float maxWidth, float minScale);
    void BuildRides();
    void RidesEvent(GUIObject* object, int eventType);
    void SelectRide(int row);
    void BuildThoughts();
    void RefreshThoughts();
    void BuildCarrying();
    void RefreshCarrying();

    Page m_Page;
    std::vector<GUIObject*> m_PageObjects;     // the page's top objects, in making order
    std::vector<GUIView*> m_apRideRows;
    std::vector<uint8_t> m_RideIndices;

    ThingRecord m_Thing;
    ObjectInfoRecord m_Info;
    char m_szName[64] = {};
    int32_t m_aCentre[3] = {};
    int m_iTab = kGuestTabOverview;
    int m_iDrawView = -1;
    bool m_bMiniSetupPending = false;
    bool m_bTouchBegan = false;
    bool m_bDropTarget = false;
    float m_fNeedsTimer = 0.0f;
    float m_fBlink = 0.0f;                     // 0 to 0.5 s, for the warning bars
    float m_fTickerX = 0.0f;
    float m_fTickerWidth = 0.0f;
    bool m_bTickerRunning = false;
    bool m_bThoughtSeen = false;               // the newest thought has run already
    bool m_bMiniFocus = false;
    bool m_bFocus = false;
    bool m_bRenameArmed = false;
    int m_iSelectedRide = -1;
};
