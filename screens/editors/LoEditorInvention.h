// The scenario editor's research set-up window (layout type 52, editor
// step 2): the research list in two parts, the items invented before the
// game starts (top) and those invented during it, in research order
// (bottom). The player moves items between the parts and within one,
// shuffles the research order and previews an item. The list is the game's:
// the window shows the editor record and every change is one facade call.
// Each list builds only the rows around its visible part, however long.
#pragma once

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudTemplates.h"

class GUIMultiView;
class GUIView;

enum EditorInventionSlot : int {
    kInventionTopLabel = 10,
    kInventionTopList = 11,
    kInventionTopFrame = 12,
    kInventionBottomLabel = 13,
    kInventionBottomList = 14,
    kInventionBottomFrame = 15,
    kInventionPreviewFrame = 16,
    kInventionPreview = 17,
    kInventionNoImage = 18,
    kInventionItemName = 19,
    kInventionGroupLabel = 20,
    kInventionGroup = 21,
    kInventionShuffle = 22,
    kInventionDown = 23,
    kInventionUp = 24,
    kInventionMoveUp = 25,
    kInventionMoveDown = 26,
    kInventionSlotCount = 27,
};
constexpr int kInventionRowSlots = 10;      // row views built per list at a time
constexpr float kInventionRowHeight = 16.0f;

class LoEditorInvention : public HudLayout {
public:
    LoEditorInvention();
    ~LoEditorInvention() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_apSlots[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_apSlots[kWindowFrame]; }
    GUIObject* GetFocusObject() override;
    GUIObject* GetFocusObject2() override;
    bool OwnsObject(GUIObject* object) override;
    void OnScreenResized() override;

    // One of the two lists: its rows and which of them are built.
    struct RowList {
        const char* format = "";     // the row views' names
        bool top = false;
        int first = 0;               // the research list position of row 0
        int count = 0;               // rows in the list
        int selected = -1;           // the selected row, -1 none
        int builtFirst = 0;          // the row the first row view shows
        int built = 0;
        int firstVisible = 0;
        GUIView* views[kInventionRowSlots] = {};
    };

    // What the tests read.
    GUIObject* GetSlot(int slot) const { return slot >= 0 && slot < kInventionSlotCount ? m_apSlots[slot] : nullptr; }
    const RowList& GetList(bool top) const { return top ? m_Top : m_Bottom; }
    // The view of a list row when it is built, else null.
    GUIView* GetRowView(bool top, int row) const;
    // The research list position a row shows; -1 for a fixed top row when movable.
    int EntryOf(bool top, int row) const;
    bool IsFixed(bool top, int row) const;

private:
    void BuildList(RowList& list, int listSlot, int frameSlot, float y);
    void Fill(RowList& list);
    void BuildRows(RowList& list);
    void DestroyRows(RowList& list);
    void PaintRow(const RowList& list, int row, GUIView* view) const;
    void ClearHighlights();
    void Highlight(RowList& list, int row);
    void RefreshPreview();
    void RefillAll(bool preview);
    void ScrollCheck(RowList& list, int listSlot);
    int RowOf(const RowList& list, GUIObject* object) const;
    void Move(int from, int to);

    GUIObject* m_apSlots[kInventionSlotCount] = {};
    int m_iLayer = 0;
    float m_fListWidth = 214.0f;
    RowList m_Top;
    RowList m_Bottom;
};
