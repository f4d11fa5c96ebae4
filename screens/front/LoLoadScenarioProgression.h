// The scenario selection: a full-screen window with the scenario groups
// side by side (each with its progress ring, its tick when complete and a
// lock while none of its scenarios is open) or, through the toggle, the
// scenarios of no group by category; beside them the chosen scenario's
// preview, description, objective and completion record, and Play. Made with
// a mode: 0 the campaign, 1 and 2 the first and second extra pack (by
// category only).
#pragma once

#include "hud/facade/FacadeRecords.h"
#include "screens/common/ListScreen.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUICircularBar;
class GUIMultiView;
class GUIPellmarkView;
class GUIPreviewView;
class GUIText;
class GUIView;

constexpr int kScenarioLayer = 15;
constexpr int kScenarioButtons = 1024;
constexpr int kScenarioGroups = 11;
constexpr int kScenarioCategories = 5;
constexpr int kScenarioViewGroups = 1;       // the view modes
constexpr int kScenarioViewCategories = 2;
// The names of the marks a scenario's button carries: completed, or locked.
constexpr const char* kScenarioDoneMark = "ScenarioDone";
constexpr const char* kScenarioLockMark = "ScenarioLocked";

class LoLoadScenarioProgression : public ListScreen {
public:
    explicit LoLoadScenarioProgression(int argument);
    ~LoLoadScenarioProgression() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnScrollWheel(float dx, float dy) override;
    int GetLayoutArgument() const override { return m_iArgument; }

    int GetViewMode() const { return m_iViewMode; }
    int GetSelectedList() const { return m_iSelectedList; }
    int GetSelection() override { return m_iSelectedPosition; }
    int GetButtonCount() const { return m_iButtonCount; }
    // The scenario button of a number and its group or category, or null.
    GUIButtonFrame* FindButton(int button, int list) const;
    // Whether a group has a column (the last group only once it opens).
    bool HasColumn(int group) const { return group >= 0 && group < kScenarioGroups && m_apColumns[group] != nullptr; }
    GUIView* GetColumn(int group) const { return HasColumn(group) ? m_apColumns[group] : nullptr; }
    GUIMultiView* GetGroupView() const { return m_pGroupView; }
    GUIView* GetGroupLock(int group) const { return m_apGroupLocks[group]; }
    GUICircularBar* GetProgressRing(int group) const { return m_apRings[group]; }
    GUICircularBar* GetRingBack(int group) const { return m_apRingBacks[group]; }
    GUIText* GetGroupName(int group) const { return m_apGroupNames[group]; }
    GUIView* GetCompletedTick(int group) const { return m_apTicks[group]; }
    GUIButtonFrame* GetToggle() const { return m_pToggle; }
    GUIButtonFrame* GetPlayButton() const { return m_pPlay; }
    GUIButtonIcon* GetCloseButton() const { return m_pClose; }
    GUIObject* GetLeaveButton() override;
    GUIText* GetTitle() const { return m_pTitle; }
    GUIText* GetNameText() const { return m_pName; }
    GUIText* GetDescription() const { return m_pDescription; }
    GUIText* GetObjectiveHeading() const { return m_pObjectiveHeading; }
    GUIText* GetObjectiveText() const { return m_pObjective; }
    GUIText* GetCompletedBy() const { return m_pCompletedBy; }
    GUIText* GetCompletedOn() const { return m_pCompletedOn; }
    GUIText* GetCompanyValue() const { return m_pCompanyValue; }
    GUIView* GetLockOverlay() const { return m_pLock; }
    GUIPellmarkView* GetBrandBadge() const { return m_pBrand; }
    const char* GetSelectedFile() const { return m_szFileName; }

private:
    struct Measures {
        float w, h, r, d, p, l, y0, t, listHeight;
    };
    Measures Measure() const;
    void BuildLists();
    void DestroyLists();
    void FillGroupColumns();
    void FillCategoryLists();
    void AddGroupTitle(int group, int title);
    void AddGroupScenarioButton(int button, int position, int group, const ScenarioFileEntry& entry);
    void AddCategoryTitle(int row, int title, int category);
    void AddCategoryScenarioButton(int row, int button, int position, int category, const ScenarioFileEntry& entry);
    void MarkButton(GUIButtonFrame* button, const char* mark) const;
    static bool IsListedInGroup(const ScenarioFileEntry& entry);
    bool IsListedInCategory(const ScenarioFileEntry& entry) const;
    int CountListedInCategory(int category) const;
    void SelectDefault();
    void HighlightButton(int button, int list);
    void ShowScenario(int list, int position);
    // No scenario chosen: Play off and the panel's invitation back, with no other list's park in it.
    void ShowNoScenario();
    const ScenarioFileEntry* ListOf(int list) const;
    // locked: the button looks faded while it is not chosen.
    GUIButtonFrame* StyleScenarioButton(GUIObject* parent, const char* label, float width, float y, int button,
                                        int list, bool locked = false);
    const char* LockedText(int list) const;   // what opens a locked scenario of the list
    bool IsQuestionOpen() const;

    int m_iArgument = 0;
    GUIView* m_pBackdrop = nullptr;
    GUIText* m_pTitle = nullptr;
    GUIButtonIcon* m_pClose = nullptr;
    GUIButtonFrame* m_pToggle = nullptr;
    GUIFrameView* m_pListFrame = nullptr;
    GUIFrameView* m_pDetailFrame = nullptr;
    GUIPreviewView* m_pPreview = nullptr;
    GUIText* m_pName = nullptr;
    GUIText* m_pDescription = nullptr;
    GUIView* m_pLock = nullptr;
    GUIPellmarkView* m_pBrand = nullptr;
    GUIFrameView* m_pObjectiveFrame = nullptr;
    GUIText* m_pObjectiveHeading = nullptr;
    GUIText* m_pObjective = nullptr;
    GUIText* m_pCompletedBy = nullptr;
    GUIText* m_pCompletedOn = nullptr;
    GUIText* m_pCompanyValue = nullptr;
    GUIButtonFrame* m_pPlay = nullptr;
    GUIMultiView* m_pGroupView = nullptr;
    GUIMultiView* m_pCategoryView = nullptr;
    GUIView* m_apColumns[kScenarioGroups] = {};
    GUICircularBar* m_apRings[kScenarioGroups] = {};
    GUIView* m_apTicks[kScenarioGroups] = {};
    GUICircularBar* m_apRingBacks[kScenarioGroups] = {};   // the dark full ring under the progress ring
    GUIText* m_apGroupNames[kScenarioGroups] = {};
    GUIView* m_apGroupLocks[kScenarioGroups] = {};
    struct ButtonEntry {
        int position;
        int list;
        GUIButtonFrame* button;
    };
    ButtonEntry m_aButtons[kScenarioButtons] = {};
    int m_iButtonCount = 0;
    int m_iRows = 0;
    float m_afCompleted[kScenarioGroups] = {};
    int m_iViewMode = kScenarioViewGroups;
    bool m_bHasToggle = false;
    int m_iSelectedList = -1;
    int m_iSelectedPosition = -1;
    bool m_bSelectedOpen = false;    // the selected scenario may be played
    int m_iDefaultCategory = -1;
    int m_iDefaultButton = -1;
    int m_iDefaultPosition = -1;
    char m_szFileName[64] = {};
    int m_iLocation = 0;
};
