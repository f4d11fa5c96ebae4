// The editor's object selection window (its first step): a tab for each
// kind of object the scenario may offer, a list of the kind's objects with
// a check box each, and a preview of the chosen object with its picture,
// name and description. Which objects are chosen, the limits of each kind,
// what an object brings with it and which cannot be dropped are the
// game's: the window shows the editor record and changes it by one facade
// call each. The list builds only the rows in sight.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudTemplates.h"

class GUIButtonIcon;
class GUIButtonTarnelDraw;
class GUIFrameView;
class GUIMultiView;
class GUISimpleMiniView;
class GUIText;
class GUIView;

constexpr int kEditorObjectTypes = 11;
constexpr int kEditorObjectRowSlots = 13;   // the row objects that serve the list
constexpr float kEditorObjectRowHeight = 20.0f;
constexpr float kEditorObjectContentHeight = 200.0f;

// Whether a kind of object gets a tab: with the advanced box ticked every
// kind but the scenario texts, else only the rides, paths, scenery groups,
// park entrances and water; and only with more than one object and a
// maximum above 0.
bool EditorObjectTabShown(int type, bool advanced, int objects, int maximum);

class LoEditorObject : public HudLayout {
public:
    LoEditorObject();
    ~LoEditorObject() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnClosing() override;
    void OnScreenResized() override;
    GUIObject* GetRootObject() override { return m_Parts.Get(kWindowTitleBar); }
    GUIObject* GetFrameObject() override { return m_Parts.Get(kWindowFrame); }
    GUIObject* GetFocusObject() override;
    bool OwnsObject(GUIObject* object) override;

    // What the tests read.
    int GetCurrentType() const { return m_iType; }
    GUIButtonTarnelDraw* GetTab(int type) const
    {
        return type >= 0 && type < kEditorObjectTypes ? m_apTabs[type] : nullptr;
    }
    GUIButtonIcon* GetAdvancedBox() const { return m_pAdvanced; }
    GUIMultiView* GetList() const { return m_pList; }
    int GetRowsShown() const { return m_iRowsShown; }
    int GetSelectedRow() const { return m_iSelectedRow; }
    int GetSelectedPosition() const { return m_iSelectedPosition; }
    // The row slot showing a list position, or -1.
    int SlotOf(int position) const;
    GUIView* GetRowView(int slot) const { return Slot(slot).view; }
    GUIButtonIcon* GetRowBox(int slot) const { return Slot(slot).box; }
    GUIView* GetRowLock(int slot) const { return Slot(slot).lock; }
    GUIText* GetRowName(int slot) const { return Slot(slot).name; }
    GUIText* GetTitle() const;
    GUIText* GetSelectedValue() const { return m_apCounts[1]; }
    GUIText* GetMaximumValue() const { return m_apCounts[3]; }
    GUIText* GetPreviewName() const { return m_pPreviewName; }
    GUIText* GetPreviewDescription() const { return m_pDescription; }
    GUIText* GetNoImageText() const { return m_pNoImage; }
    GUISimpleMiniView* GetPreviewView() const { return m_pMiniView; }

private:
    struct RowSlot {
        GUIView* view;
        GUIButtonIcon* box;
        GUIText* name;
        GUIView* lock;
        int object;     // the object index it shows
        int position;   // the list position it shows
    };
    const RowSlot& Slot(int slot) const;
    const EditorOptions* Record() const;
    void Keep(const EditorOptions* record);
    bool Advanced() const;
    void BuildTabs();
    void UpdateTabs();
    void FillRows();
    void SetRow(int slot, int position);
    void HighlightRow(int slot);
    void SelectFirstRow();
    void ReselectAfterScroll();
    void RefreshPreview();
    void RefreshLocks();
    void Preview(int object);
    void ChooseTab(int type, bool rebuildTabs);
    void ChooseRow(int slot);
    int RowSlotOf(GUIObject* object, bool box) const;

    HudWindowParts m_Parts;
    int m_iLayer = 15;
    GUIButtonTarnelDraw* m_apTabs[kEditorObjectTypes] = {};
    GameIcon m_aTabIcons[kEditorObjectTypes] = {};
    GUIButtonIcon* m_pAdvanced = nullptr;
    GUIText* m_pAdvancedLabel = nullptr;
    GUIMultiView* m_pList = nullptr;
    GUIView* m_pTopMarker = nullptr;
    GUIText* m_apCounts[4] = {};   // selected label and value, maximum label and value
    GUIFrameView* m_pPreviewFrame = nullptr;
    GUISimpleMiniView* m_pMiniView = nullptr;
    GUIText* m_pNoImage = nullptr;
    GUIText* m_pPreviewName = nullptr;
    GUIText* m_pDescription = nullptr;
    RowSlot m_aRows[kEditorObjectRowSlots] = {};
    const EditorOptions* m_pRecord = nullptr;
    int m_iType = 0;
    int m_iRowsShown = 0;
    int m_iObjects = 0;
    int m_iSelectedRow = -1;
    int m_iSelectedPosition = -1;
    int m_iFirstVisible = 0;
};
