// The guest list: the park's guests (all of them, or those of a ride, a
// thought or a summary group), one row each, and the guests summarised by
// action or thought, largest group first. The list itself lives in the
// core; the window keeps row views only for the rows around the visible
// part (at most 12 guests, 8 groups), however long the list is.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/InfoTabWindow.h"

class GUIButtonBar;
class GUIMultiView;
class GUIText;
class GUIView;

enum GuestListTab : int32_t { kGuestListTabGuests = 0, kGuestListTabSummary = 1 };
constexpr int kGuestListTabCount = 2;
constexpr int kGuestListRowSlots = 64;
constexpr int kGuestListGuestRows = 12;   // row views of the guests page
constexpr int kGuestListGroupRows = 8;    // and of the summary
constexpr int kGuestListFaces = 39;       // faces a summary row shows

class LoListGuest : public InfoTabWindow {
public:
    // A filter (kind 3 on a ride, 4 queuing for it, 5 thinking of it; 0
    // none) of a ride; placed: opened by a ride window, at the touch.
    LoListGuest(int kind, int value, bool placed);
    ~LoListGuest() override;
    // A ride window's guest buttons: an open list is filtered anew and
    // highlighted, otherwise a filtered one opens (room made first).
    static void ShowForRide(int kind, int ride);

    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    GUIObject* GetFocusObject() override;
    bool OwnsObject(GUIObject* object) override;
    void SetTab(int kind, int value, int b) override;
    void FilterListByThought(int thought) override;
    int GetTabIndex() override { return m_iTab; }

    // What the tests read.
    GUIButtonBar* GetTypeButton() const { return m_pTypeButton; }
    GUIText* GetCountText() const { return m_pCount; }
    GUIMultiView* GetList() const { return m_pList; }
    GUIView* GetRow(int slot) const { return slot >= 0 && slot < kGuestListRowSlots ? m_apRows[slot] : nullptr; }
    int CountRowViews() const;
    int GetRowsShown() const { return m_iRowsShown; }
    int GetRowKey(int slot) const { return slot >= 0 && slot < kGuestListRowSlots ? m_aiRowKeys[slot] : -1; }
    int GetFirstVisibleRow() const { return m_iFirstVisible; }
    int GetSelectedSlot() const { return m_iSelected; }
    float GetRowHeight() const { return m_fRowHeight; }
    int GetFills() const { return m_iFills; }
    bool IsBlocked() const;

private:
    void BuildFrame(bool placed);
    void ClearPage();
    void BuildPage();
    void ChangeTab(int tab);
    void BuildTypeButton();
    void BuildList(float width, const ScreenRgba& content);
    void ValueUpdate();
    void FillRows();
    void FillGuestRow(int slot, int position, const GuestListEntry& entry);
    void FillGroupRow(int slot, int position);
    GUIView* RowView(int slot, int position, const char* format);
    void Reselect();
    void SelectRow(int slot);
    void OpenTypeChoice(int hold);
    const char* ChoiceName(char* buffer, size_t capacity) const;
    int RowOf(GUIObject* object) const;
    void RowReleased(int slot);

    GUIButtonBar* m_pTypeButton = nullptr;
    GUIText* m_pCount = nullptr;
    GUIMultiView* m_pList = nullptr;
    GUIView* m_apRows[kGuestListRowSlots] = {};
    int m_aiRowKeys[kGuestListRowSlots] = {};
    int m_aiRowPositions[kGuestListRowSlots] = {};   // the row's place in the whole list
    float m_fRowHeight = 20.0f;
    int m_iFirstVisible = 0;
    int m_iLastFirst = 0;
    bool m_bRowHeld = false;
    int m_iTotalShown = 0;
    int m_iLastTotal = 0;
    int m_iSelected = -1;
    int m_iSelectedKey = -1;
    char m_szPrefix[128] = {};
    int m_iRowsShown = 0;
    bool m_bScrollToEnd = false;
    GUIView* m_pLastRow = nullptr;
    const GuestList* m_pRecord = nullptr;
    int m_iCapacity = kGuestListGuestRows;
    bool m_bTypeHeld = false;      // pointer mode: the search-type button opened its choice on the press
    int m_iTab = kGuestListTabGuests;
    int m_iFills = 0;
};
