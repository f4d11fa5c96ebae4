// What the staff list and the ride list share: a draggable information
// window whose scrolling list holds a row for every entry of a list the game
// keeps, of which only the rows near the visible part are built (a dozen or
// so, however long the list): striped rows with a name and a value, one
// selected row that follows its subject through rebuilds, a list that
// refreshes itself when the game reports a change unless a touch holds it,
// and that keeps showing its end when it showed the end before.
#pragma once

#include <cstdint>

#include "hud/facade/GameManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudTemplates.h"

class GUIMultiView;
class GUIText;
class GUIView;

constexpr int kListRowSlots = 64;
constexpr float kListRowHeight = 12.0f;
constexpr int kMaxListTabs = 8;

class LoListWindow : public HudLayout {
public:
    ~LoListWindow() override;

    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_Parts.parts[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_Parts.parts[kWindowFrame]; }
    GUIObject* GetFocusObject() override;
    void OnScrollWheel(float dx, float dy) override;
    void OnScreenResized() override;
    void Refresh() override { RefreshList(); }

    // What the tests read.
    int GetRowsBuilt() const { return m_iRowsBuilt; }
    int GetFirstRow() const { return m_iFirstRow; }
    int GetFirstVisible() const { return m_iFirstVisible; }
    int GetSelectedSlot() const { return m_iSelectedSlot; }
    int GetRowSubject(int slot) const { return slot >= 0 && slot < kListRowSlots ? m_aiSubject[slot] : -1; }
    GUIView* GetRow(int slot) const { return slot >= 0 && slot < kListRowSlots ? m_apRows[slot] : nullptr; }
    GUIText* GetRowName(int slot) const { return slot >= 0 && slot < kListRowSlots ? m_apName[slot] : nullptr; }
    GUIText* GetRowValue(int slot) const { return slot >= 0 && slot < kListRowSlots ? m_apValue[slot] : nullptr; }
    GUIMultiView* GetList() const { return m_pList; }
    int CountRowViews() const;
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    const HudWindowParts& GetParts() const { return m_Parts; }

protected:
    // The list's own part, by the concrete window.
    virtual int ListCount() = 0;                   // entries in the whole list
    virtual void FetchRange(int first, int count) = 0; // fills the game's visible entries
    // The children of row view slot (list row j, the game's visible entry i).
    virtual void BuildRowContent(int slot, GUIView* row, int entry) = 0;
    virtual void ClearListMarks() = 0;
    virtual const char* RowFormat() const = 0;     // "...View%d"
    // The frame, the tab buttons' looks and the current tab's page, by the concrete window.
    virtual void BuildFrame() = 0;
    virtual void SetTabLooks() = 0;
    virtual void TearDownPage() = 0;
    virtual void BuildPage() = 0;

    // The window's frame and its list view (height and top position in the content frame).
    void BuildListView(float height, float y);
    void DestroyList();
    void DestroyFrame();
    // Rebuilds the rows near the visible part and gives the selection back to its subject.
    void RebuildRows();
    void ApplySelection();
    void SelectSlot(int slot);
    void ClearSelection();
    int RowSlotOf(GUIObject* object) const;
    // The touch holds no row and the list neither moves nor is held.
    bool RefreshAllowed() const;
    // The per-frame part every list runs: its layer, its first visible row.
    void UpdateList();
    // A refresh: the end stays in view when it was in view.
    void RefreshList() override;
    // A row's name and value texts, made and remembered by the concrete window.
    GUIText* AddRowText(int slot, GUIView* row, bool value, float x, float width, int horzAnchor, int justify);
    // A row's name at its left, width wide, cut to fit fitWidth.
    GUIText* AddRowName(int slot, GUIView* row, const char* name, float width, float fitWidth);
    // What both lists do with an event on the frame, a tab or a row: true when
    // the event is done with (the window may have closed), as every event but
    // a release is once the window's own presses have been heard.
    bool FrameAndRowEvent(GUIObject* object, int eventType, int tab);
    // The window's objects after the frame's, the list and the frame destroyed.
    void DestroyWindow(GUIObject** slots, int count);
    // The window as it opens: its frame, the page of its tab, placed as a new information window.
    void BuildWindow();
    // A release on a row (row >= 0; false for none): its button-up sound, and the row selected.
    bool ReleaseRow(int row);
    // The window's frame above the bar (false without one), its parts in the
    // first slots, and a tab button at the top for each of the tabs, with its
    // name and showing the picture of its icon.
    bool BuildListFrame(GUIObject** slots, float width, float frameHeight, bool upperPanel, int firstTabSlot,
                        GameIcon* icons, int tabs, const char* const* tabNames);
    // The stripe of list row j.
    static const float* Stripe(int j);
    void ResizeTo(float width, float height);

    HudWindowParts m_Parts;
    int m_iTab = 0;
    int m_iLayer = 0;
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    GUIMultiView* m_pList = nullptr;
    GUIView* m_apRows[kListRowSlots] = {};
    GUIText* m_apName[kListRowSlots] = {};
    GUIText* m_apValue[kListRowSlots] = {};
    int m_aiSubject[kListRowSlots] = {};      // the person or ride index of each slot
    int m_aiRowOf[kListRowSlots] = {};        // the list row each slot shows
    bool m_abRed[kListRowSlots] = {};         // the value shows an alert
    int m_iRowCapacity = 12;
    int m_iRowsBuilt = 0;
    int m_iFirstRow = 0;
    int m_iLastCount = 0;
    int m_iFirstVisible = 0;
    int m_iLastFirstVisible = 0;
    int m_iSelectedSlot = -1;
    int m_iSelectedSubject = -1;
    bool m_bListTouched = false;
    bool m_bStickToEnd = false;
    GUIView* m_pLastRow = nullptr;
};

// A list window over one of the game's list records (the ride list, the
// staff list): the facade's three calls of that list fill the record its
// rows read.
template <typename Record> class GameListWindow : public LoListWindow {
public:
    struct Calls {
        const Record* (GameManager::*get)();
        const Record* (GameManager::*mark)(int first, int count);   // the rows in sight
        const Record* (GameManager::*clear)();                       // the change marks cleared
        const Record* (GameManager::*tab)(int tab);                  // the list of another tab
    };

    const Record* GetRecord() const { return m_pRecord; }

protected:
    explicit GameListWindow(const Calls& calls) : m_Calls(calls) {}

    int ListCount() override
    {
        Fetch(m_Calls.get);
        return m_pRecord != nullptr ? m_pRecord->count : 0;
    }
    void FetchRange(int first, int count) override
    {
        if (g_pGameManager != nullptr)
            m_pRecord = (g_pGameManager->*m_Calls.mark)(first, count);
    }
    void ClearListMarks() override { Fetch(m_Calls.clear); }
    // While no touch holds the list: when the game reports a change of the
    // list, the list is refreshed and the change marks cleared.
    void RefreshWhenChanged()
    {
        if (!RefreshAllowed() || g_pGameManager == nullptr)
            return;
        Fetch(m_Calls.get);
        if (m_pRecord != nullptr && Changed(*m_pRecord)) {
            Refresh();
            Fetch(m_Calls.clear);
        }
    }
    virtual bool Changed(const Record& record) const { return record.refresh != 0 || record.entriesUpdated != 0; }
    // A release on a tab button (tab >= 0; false for none): another tab's list
    // is asked of the game and its page built; the current tab's button keeps
    // its look.
    bool ChooseTab(int tab)
    {
        if (tab < 0)
            return false;
        if (tab != m_iTab) {
            if (g_pHudManager != nullptr)
                g_pHudManager->PlayButtonReleaseSound();
            m_iTab = tab;
            if (g_pGameManager != nullptr)
                m_pRecord = (g_pGameManager->*m_Calls.tab)(tab);
            SetTabLooks();
            TearDownPage();
            BuildPage();
        } else {
            SetTabLooks();
        }
        return true;
    }
    // The frame with the tabs of the record's icons (see BuildListFrame).
    template <typename Names>
    bool BuildTabbedFrame(GUIObject** slots, float width, float frameHeight, bool upperPanel, int firstTabSlot,
                          GameIcon* icons, int tabs, const Names& tabNames)
    {
        const char* names[kMaxListTabs] = {};
        for (int i = 0; i < tabs && i < kMaxListTabs; ++i) {
            names[i] = tabNames[static_cast<size_t>(i)];
            icons[i] = GameIcon{};
            if (m_pRecord != nullptr)
                icons[i].set = m_pRecord->tabs[i].icon;
        }
        return BuildListFrame(slots, width, frameHeight, upperPanel, firstTabSlot, icons, tabs, names);
    }

    const Record* m_pRecord = nullptr;

private:
    void Fetch(const Record* (GameManager::*call)())
    {
        if (g_pGameManager != nullptr)
            m_pRecord = (g_pGameManager->*call)();
    }

    Calls m_Calls;
};
