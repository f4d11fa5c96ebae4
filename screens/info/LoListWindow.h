// What the staff list and the ride list share: a draggable information
// window whose scrolling list holds a row for every entry of a list the game
// keeps, of which only the rows near the visible part are built (a dozen or
// so, however long the list): striped rows with a name and a value, one
// selected row that follows its subject through rebuilds, a list that
// refreshes itself when the game reports a change unless a touch holds it,
// and that keeps showing its end when it showed the end before.
#pragma once

#include <cstdint>

#include "hud/framework/HudLayout.h"
#include "hud/framework/HudTemplates.h"

class GUIMultiView;
class GUIText;
class GUIView;

constexpr int kListRowSlots = 64;
constexpr float kListRowHeight = 12.0f;

class LoListWindow : public HudLayout {
public:
    ~LoListWindow() override;

    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_Parts.parts[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_Parts.parts[kWindowFrame]; }
    GUIObject* GetFocusObject() override;
    void OnScrollWheel(float dx, float dy) override;
    void OnScreenResized() override;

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
    // the event is done with (the window may have closed).
    bool FrameAndRowEvent(GUIObject* object, int eventType, int tab, int currentTab);
    // The window's objects after the frame's, the list and the frame destroyed.
    void DestroyWindow(GUIObject** slots, int count);
    // The stripe of list row j.
    static const float* Stripe(int j);
    void ResizeTo(float width, float height);

    HudWindowParts m_Parts;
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
