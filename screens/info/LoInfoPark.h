// The park window: seven tab pages about the park as a whole: a live view
// with the open / closed state and the tools that buy land and construction
// rights, the rating and guest graphs, the admission price, the
// statistics, the objective with its outcome, and the recent awards. Its
// title is the park's name, which a tap on it renames. Everything comes
// from the park's information record; every change is one facade call.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/info/GraphLabels.h"
#include "screens/info/ParkWindowParts.h"
#include "screens/common/FramedWindow.h"

class GUIButtonIcon;
class GUIMiniView;
class GUIText;
class GUIView;

constexpr int kParkTabCount = 7;
constexpr int kParkPageSlots = 54;
constexpr int kParkAwardRows = static_cast<int>(kAwardSlotCount);

enum ParkTab : int32_t {
    kParkTabView = 0,
    kParkTabRating = 1,
    kParkTabGuests = 2,
    kParkTabAdmission = 3,
    kParkTabStatistics = 4,
    kParkTabObjective = 5,
    kParkTabAwards = 6,
};

enum ParkLandTool : int32_t { kParkToolNone = 0, kParkToolLand = 1, kParkToolRights = 2 };

class LoInfoPark : public FramedWindow {
public:
    // The pick of the park (its subject and map point); placed above the
    // bar when placed is set, else at the last touch.
    LoInfoPark(const PickResult* pick, bool placed);
    ~LoInfoPark() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    bool HitTestMiniView(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    void OnScreenResized() override;
    GUIObject* GetMiniView() override;
    bool OwnsObject(GUIObject* object) override;
    void SetTab(int tab, int a, int b) override;
    int GetTabIndex() override { return m_iTab; }
    void RefreshList() override;            // a construction screen opened: the land tools end
    bool IsAwaitingPick() override { return m_iTool != kParkToolNone; }
    bool HasMiniView() override { return m_bFocus; }

    // What the tests read.
    GUIObject* GetTabButton(int tab) const;        // null for a tab without a button
    int GetTabButtonCount() const { return m_iTabButtons; }
    float GetTabButtonX(int tab) const;
    float GetPageHeight() const { return m_fPageHeight; }
    int GetBuildCount() const { return m_iBuilds; }
    int GetTool() const { return m_iTool; }
    GUIObject* GetObject(const char* name) const;  // a page object by its element name
    GUIText* GetText(int row) const;               // the page's value texts in order
    GUIView* GetAwardIcon(int row) const { return row >= 0 && row < kParkAwardRows ? m_apAwardIcons[row] : nullptr; }
    const GraphLabels& GetGraphLabels() const { return m_Labels; }
    const ObjectInfoRecord& GetRecord() const { return m_Info; }
    const char* GetTitle() const;

private:
    void BuildTabs();
    void UpdateTabButtons();
    void RebuildPage();
    void DestroyPage();
    void BuildPage();
    void UpdateValues();
    void FinishPage(float height);
    GUIObject* Keep(GUIObject* object) { return m_Page.Keep(object); }
    GUIText* KeepText(GUIText* text);
    bool HasMoney() const;
    void ShowError();
    void SetTitleText();
    void Fill();

    // The view page and its land tools.
    void BuildView();
    void UpdateView();
    void ViewFrame();
    void ViewEvent(GUIObject* object, int eventType);
    void AimMiniView();
    void StartTool(int tool);
    void EndTools();
    void ShowToolButtons();
    void ApplyTool(const Vector2& point, bool warn);
    // The graph pages.
    void BuildGraph();
    void UpdateGraphFigure();
    // The admission page.
    void BuildAdmission();
    void UpdateAdmission();
    void AdmissionFrame(float dt);
    void AdmissionEvent(GUIObject* object, int eventType);
    void StepPrice(GUIObject* button);
    // The statistics, objective and awards pages.
    void BuildStatistics();
    void UpdateStatistics();
    void BuildObjective();
    void ObjectiveEvent(GUIObject* object, int eventType);
    float AddMeasuredText(const char* text, float x, float y, float width, float* h);
    void BuildAwards();
    void UpdateAwards();

    GUIObject* m_apTabs[kParkTabCount] = {};       // by tab; null without a button
    int m_iTabButtons = 0;
    GameIcon m_aTabIcons[kParkTabCount] = {};
    PageObjects<kParkPageSlots> m_Page;
    GUIText* m_apTexts[8] = {};
    int m_iTexts = 0;
    ThingRecord m_Thing;
    ObjectInfoRecord m_Info;
    char m_szName[64] = {};
    int32_t m_aiMapPosition[3] = {};
    bool m_bPlaced = false;
    int m_iLayer = 0;
    int m_iTab = kParkTabView;
    float m_fPageHeight = 0.0f;
    int m_iBuilds = 0;
    bool m_bRefreshMiniView = false;
    int m_iTool = kParkToolNone;
    bool m_bTouchPending = false;
    bool m_bFocus = false;
    bool m_bTitlePressed = false;
    GraphLabels m_Labels;
    bool m_bRepeating = false;
    float m_fHeldTime = 0.0f;
    float m_fRepeatCountdown = 0.0f;
    GUIObject* m_pHeldButton = nullptr;
    bool m_bSteppedByRepeat = false;

    // Page objects (in the page slots).
    GUIMiniView* m_pMiniView = nullptr;
    GUIObject* m_pMiniFrame = nullptr;
    GUIButtonIcon* m_pState = nullptr;
    GUIButtonIcon* m_pBuyLand = nullptr;
    GUIButtonIcon* m_pBuyRights = nullptr;
    GUIButtonIcon* m_pLocate = nullptr;
    GUIView* m_pStatusBar = nullptr;
    GUIText* m_pStatusText = nullptr;
    GUIView* m_pFocusArea = nullptr;
    GUIView* m_pFocusIcon = nullptr;
    GUIObject* m_pGraph = nullptr;
    GUIButtonIcon* m_pDecrease = nullptr;
    GUIButtonIcon* m_pIncrease = nullptr;
    GUIButtonIcon* m_pEnterName = nullptr;
    GUIView* m_apAwardIcons[kParkAwardRows] = {};
    GUIText* m_apAwardTexts[kParkAwardRows] = {};
};
