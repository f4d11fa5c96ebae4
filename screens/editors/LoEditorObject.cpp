// The editor's object selection window.
//
// Sections: life and building; tabs; rows; the preview; the per-frame
// work; GUI events.
#include "screens/editors/LoEditorObject.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ListRows.h"
#include "screens/common/ScreenParts.h"

namespace {
// The widths divide the window between the two halves: the list takes 400 / 1.8, about 222.2, and
// the preview's 177.8 makes up the rest of 400. A change to one has to be matched in the other.
// The text width of 169.8 leaves 4 on each side of the preview frame, as the texts are centred in
// it.
constexpr float kWindowWidth = 400.0f;
constexpr float kWindowHeight = 226.0f;
constexpr float kRowWidth = kWindowWidth / 1.8f;   // the list: the window's left part
constexpr float kListHeight = 177.0f;
constexpr float kPreviewWidth = 177.8f;
constexpr float kTextWidth = 169.8f;
constexpr float kDescriptionY = -98.0f;
constexpr float kMiniViewSide = 56.0f;
constexpr int kLockRegion = 228;
constexpr float kWarningSeconds = 2.0f;
constexpr int kScenarioTextType = 10;
constexpr int kBasicTypes[] = {0, 5, 7, 8, 9};   // rides, paths, scenery groups, park entrance, water
constexpr ScreenRgba kTextColour{0.95f, 0.9f, 0.85f, 1.0f};

// The tab faces: an icon of the sprite file for each kind of object.
constexpr uint32_t kTabSprites[kEditorObjectTypes] = {
    5477,   // rides: the wheel
    5235, 5235, 5235, 5235,   // small and large scenery, walls, banners
    5501, 5501,               // the two footpath kinds: the map
    5386,                     // scenery groups
    5280,                     // park entrance: the gate
    5603,                     // water
    5235,                     // scenario texts
};

// Takes a pointer to a member function so that each caller names just the sound it wants. Without
// a HUD manager the call is silent, which lets the constructor and the event code use it without a
// check of their own.
void Sound(void (HudManager::*play)())
{
    if (g_pHudManager != nullptr)
        (g_pHudManager->*play)();
}

// One of the three flags is enough for a lock. The result only decides whether the lock picture
// shows; a press on a locked row's box still goes to the game, which gives the answer.
bool Locked(const ObjectSelectionEntry& entry)
{
    return entry.inUse != 0 || entry.required != 0 || entry.alwaysRequired != 0;
}
} // namespace

// Decides from the record's counts whether a kind of object gets a tab. A kind with one object or
// none offers no choice and is left out, and so is a kind whose maximum is 0. Type 1 with 30
// objects and a maximum of 100, for example, shows only in advanced mode, while type 5 with the
// same counts shows in both.
bool EditorObjectTabShown(int type, bool advanced, int objects, int maximum)
{
    if (type < 0 || type >= kEditorObjectTypes || objects <= 1 || maximum == 0)
        return false;
    if (advanced)
        return type != kScenarioTextType;
    // The scenario texts, type 10, are missing from this set too, so they get a tab in neither
    // mode.
    for (int basic : kBasicTypes)
        if (basic == type)
            return true;
    return false;
}

// Life and building -------------------------------------------------------------------------------------------

LoEditorObject::LoEditorObject()
{
    Sound(&HudManager::PlayWindowOpenSound);
    SetLayoutClass(kLayoutClassInfo);
    // The slots must be empty before Build runs, because SetRow makes a row's objects only where
    // the view is null and would otherwise use whatever pointer it found there.
    for (RowSlot& slot : m_aRows)
        slot = RowSlot{nullptr, nullptr, nullptr, nullptr, -1, -1};
    Build();
    // The order matters here: Build makes the tabs, the rows and the preview, UpdateTabs then
    // marks the current tab and sets the title, and SelectFirstRow needs both the rows and the
    // preview texts to fill.
    UpdateTabs();
    SelectFirstRow();
    // Build returns early when the templates, the engine or the frame are lacking, so the frame is
    // tested before the window is moved.
    if (g_pHudTemplates != nullptr && m_Parts.Get(kWindowFrame) != nullptr)
        g_pHudTemplates->ClampWindowToScreen(m_Parts);
}

LoEditorObject::~LoEditorObject()
{
    DestroyObjects();
}

// The record kept from the game's last answer comes first, and only without one is the game asked
// for its current state. The result may be null, and callers test it, except SetRow, which relies
// on the test in FillRows.
const EditorOptions* LoEditorObject::Record() const
{
    if (m_pRecord != nullptr)
        return m_pRecord;
    return g_pGameManager != nullptr ? g_pGameManager->GetEditorStepState() : nullptr;
}

// A null answer is dropped, so after a failed call the window goes on showing the last record it
// had.
void LoEditorObject::Keep(const EditorOptions* record)
{
    if (record != nullptr)
        m_pRecord = record;
}

// Outside the scenario editor the box is not made, so this gives false there and the tabs are the
// basic ones.
bool LoEditorObject::Advanced() const
{
    return m_pAdvanced != nullptr && m_pAdvanced->GetToggleState();
}

void LoEditorObject::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    // The style is state held by the shared templates object and applies to what is created next.
    // It is reset before each new kind of part so that settings of an earlier one do not carry
    // over.
    style.Reset();
    // The layer has to be known first, since every object made below is spawned on it.
    m_iLayer = RegisterAsWindow();
    SetClosableByShortcut(false);   // the step's window stays while its step lasts
    if (style.CreateWindowFrame(m_Parts, m_iLayer, kPlaceCentre, true, false, false, false, kWindowWidth,
                                kWindowHeight) == nullptr)
        return;
    GUIObject* body = m_Parts.Get(kWindowFrame);
    GUIObject* content = m_Parts.Get(kWindowContent);
    // The advanced box belongs to the scenario editor alone.
    if (g_pGameManager != nullptr && g_pGameManager->GetStatus()->state == kTarnelStateScenarioEditor) {
        style.Reset();
        style.SetToggleButtonStyle();
        m_pAdvanced = style.CreateToggleButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), body, kAnchorRight,
                                               kAnchorTop, nullptr, -12.0f, -29.0f);
        // The box is set to off before BuildTabs is called further down, because BuildTabs reads
        // it to pick the kinds to show. The window therefore opens with the basic tabs.
        if (m_pAdvanced != nullptr)
            m_pAdvanced->SetToggleState(false);
        // It stands on the light strip of the tabs.
        m_pAdvancedLabel = SpawnScreenText(m_iLayer, body, kAnchorRight, kAnchorTop, -24.0f, -30.0f, 0.65f,
                                           ScreenRgba{kTextOnLight.r, kTextOnLight.g, kTextOnLight.b, 1.0f}, kTextRight,
                                           kTextVertCenter);
        if (m_pAdvancedLabel != nullptr)
            m_pAdvancedLabel->SetText(HudText("HUD_EDITOR_ADVANCED"));
    }
    BuildTabs();

    style.Reset();
    style.SetCheckBoxStyle();
    m_pList = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, m_iLayer));
    if (m_pList != nullptr) {
        m_pList->SetParent(content);
        m_pList->SetHorzAnchor(kAnchorLeft);
        m_pList->SetVertAnchor(kAnchorTop);
        m_pList->SetSize(kRowWidth, kListHeight);
        // Positions give an object's centre, with y negative downwards from a top anchor. The
        // list's y is -88.5 - 3 = -91.5, so it runs from 3 to 180 below the top of the content.
        m_pList->SetPositionXY(kRowWidth / 2.0f, -kListHeight / 2.0f - 3.0f);
        m_pList->SetOrderType(1);
        if (GUIContentView* list = m_pList->GetContentView())
            list->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        // The rows are children of the list's content view, so they can be filled only once the
        // list exists and has its place.
        FillRows();
        m_pList->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorLeft, 4.0f, -5.0f);
        m_pList->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 24.0f, -6.0f,
                                     kEditorObjectRowHeight);
        // An invisible strip at the very top of the list's content. ChooseTab scrolls to it to
        // bring a new list back to its beginning.
        m_pTopMarker = SpawnScreenView(m_iLayer, m_pList->GetContentView(), kAnchorHorzCenter, kAnchorTop, 0.0f, 0.0f,
                                       16.0f, 1.0f, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
    }

    char label[128];
    std::snprintf(label, sizeof label, "%s:", HudText("HUD_EDITOR_SELECTED"));
    // Each call fills two neighbouring entries of the array, first the label and then its value.
    // Update writes the numbers into entries 1 and 3, while the labels in 0 and 2 keep their text.
    style.CreateLabelWithValue(&m_apCounts[0], m_iLayer, content, label, 4.0f, 14.0f, 392.0f, 0.6f);
    std::snprintf(label, sizeof label, "%s:", HudText("HUD_EDITOR_MAXIMUM"));
    style.CreateLabelWithValue(&m_apCounts[2], m_iLayer, content, label, 4.0f, 5.0f, 392.0f, 0.6f);
    // With the bottom anchor the heights 14 and 5 given above count upwards from the content's
    // lower edge, which puts the two lines under the list.
    for (int i : {0, 2})
        if (m_apCounts[i] != nullptr)
            m_apCounts[i]->SetVertAnchor(kAnchorBottom);

    style.Reset();
    style.SetFrameImage(13);
    m_pPreviewFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content, kAnchorRight,
                                            kAnchorTop, nullptr, -kPreviewWidth / 2.0f - 2.0f, -kListHeight / 2.0f - 3.0f,
                                            kPreviewWidth, kListHeight);
    if (m_pPreviewFrame != nullptr) {
        // The three parts are stacked around the picture. Its centre is at -68 and its side is 56,
        // so it covers 40 to 96 below the frame's top. The name is aligned by its bottom at 36 and
        // grows upwards, and the description is aligned by its top and grows downwards, so longer
        // texts move away from the picture.
        m_pPreviewName = SpawnScreenText(m_iLayer, m_pPreviewFrame, kAnchorHorzCenter, kAnchorTop, 0.0f, -36.0f, 0.65f,
                                         kTextColour, kTextHorzCenter, kTextBottom);
        m_pMiniView = GUISimpleMiniView::Cast(SpawnScreenObject(kGUITypeSimpleMiniView, m_iLayer));
        if (m_pMiniView != nullptr) {
            m_pMiniView->SetParent(m_pPreviewFrame);
            m_pMiniView->SetHorzAnchor(kAnchorHorzCenter);
            m_pMiniView->SetVertAnchor(kAnchorTop);
            m_pMiniView->SetSize(kMiniViewSide, kMiniViewSide);
            m_pMiniView->SetPositionXY(0.0f, -68.0f);
            m_pMiniView->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
            // The value -1 means that there is no viewport to draw. The view stays inactive until
            // RefreshPreview finds a picture in the record.
            m_pMiniView->SetDrawView(-1);
            m_pMiniView->FitImage(true, false, kMiniViewSide, kMiniViewSide, 1.0f);
            m_pMiniView->SetActive(false);
            m_pNoImage = SpawnScreenText(m_iLayer, m_pMiniView, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.65f,
                                         ScreenRgba{1.0f, 0.95f, 0.9f, 1.0f}, kTextHorzCenter, kTextVertCenter);
        }
        m_pDescription = SpawnScreenText(m_iLayer, m_pPreviewFrame, kAnchorHorzCenter, kAnchorTop, 0.0f, kDescriptionY,
                                         0.65f, ScreenRgba{0.85f, 0.8f, 0.75f, 1.0f}, kTextHorzCenter, kTextTop);
        for (GUIText* text : {m_pPreviewName, m_pDescription})
            if (text != nullptr)
                text->SetMaxWidth(kTextWidth, true);
    }
    style.ResizeWindowHeight(m_Parts, kEditorObjectContentHeight);
}

// The rows go before the list that holds them. The parts that are only set to null here are
// children of the list or of the frame and go with their parent, so destroying them as well would
// free them twice. The slots return to -1, which means no object and no position.
void LoEditorObject::DestroyObjects()
{
    for (RowSlot& slot : m_aRows) {
        DestroyScreenObject(slot.view);
        slot = RowSlot{nullptr, nullptr, nullptr, nullptr, -1, -1};
    }
    for (GUIButtonTarnelDraw*& tab : m_apTabs)
        DestroyScreenObject(tab);
    DestroyScreenObject(m_pList);
    m_pTopMarker = nullptr;
    for (GUIText*& text : m_apCounts)
        text = nullptr;
    m_pAdvanced = nullptr;
    m_pAdvancedLabel = nullptr;
    m_pPreviewFrame = nullptr;
    m_pMiniView = nullptr;
    m_pNoImage = m_pPreviewName = m_pDescription = nullptr;
    // The title bar holds the whole frame.
    DestroyScreenObject(m_Parts.parts[kWindowTitleBar]);
    for (GUIObject*& part : m_Parts.parts)
        part = nullptr;
}

void LoEditorObject::OnClosing()
{
    if (m_pMiniView != nullptr)
        m_pMiniView->SetActive(false);
}

void LoEditorObject::OnScreenResized()
{
    if (g_pHudTemplates == nullptr)
        return;
    g_pHudTemplates->KeepWindowPlaceFromCentre(m_Parts);
    g_pHudTemplates->FitWindowToScreen(m_Parts);
}

GUIObject* LoEditorObject::GetFocusObject()
{
    return m_pList != nullptr ? m_pList->GetContentView() : nullptr;
}

bool LoEditorObject::OwnsObject(GUIObject* object)
{
    // Parts and tabs that were not made are null in the arrays, so a null object would match one
    // of them without this test.
    if (object == nullptr)
        return false;
    for (GUIObject* part : m_Parts.parts)
        if (part == object)
            return true;
    for (GUIButtonTarnelDraw* tab : m_apTabs)
        if (tab == object)
            return true;
    // The containers are compared, not what lies inside them: a row or its check box gives false
    // here. RowSlotOf is the search for those.
    return object == m_pList || object == m_pAdvanced || object == m_pPreviewFrame || object == m_pMiniView;
}

bool LoEditorObject::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_Parts.Get(kWindowOutline), point) || IsDrawnAndHit(m_Parts.Get(kWindowTitleBar), point);
}

GUIText* LoEditorObject::GetTitle() const
{
    return GUIText::Cast(m_Parts.Get(kWindowTitleText));
}

// Tabs -------------------------------------------------------------------------------------------------------------

void LoEditorObject::BuildTabs()
{
    const bool advanced = Advanced();
    // The old tabs are removed before the record is tested, so without a record the window is left
    // with no tabs at all.
    for (GUIButtonTarnelDraw*& tab : m_apTabs)
        DestroyScreenObject(tab);
    const EditorOptions* record = Record();
    GUIObject* body = m_Parts.Get(kWindowFrame);
    if (record == nullptr || body == nullptr || g_pHudTemplates == nullptr)
        return;
    const ObjectSelectionRecord& selection = record->selection;
    // Counts only the tabs that are made, so they stand side by side without gaps. If types 0, 5
    // and 7 show, they take places 0, 1 and 2, while the arrays are still indexed by type, which
    // the event code depends on.
    int made = 0;
    for (int type = 0; type < kEditorObjectTypes; ++type) {
        if (!EditorObjectTabShown(type, advanced, selection.listedCount[type], selection.allowedCount[type]))
            continue;
        // The icon is kept in a member array because the tab is given its address, and a local
        // would be gone when this function returns.
        m_aTabIcons[type] = InfoTabIcon(kTabSprites[type]);
        m_apTabs[type] = SpawnInfoTab(m_iLayer, body, &m_aTabIcons[type], nullptr, made);
        ++made;
    }
}

void LoEditorObject::UpdateTabs()
{
    for (int type = 0; type < kEditorObjectTypes; ++type)
        if (m_apTabs[type] != nullptr) {
            ShowInfoTab(m_apTabs[type], type == m_iType);
            m_apTabs[type]->SetEnabled(type != m_iType);   // the current tab cannot be pressed
        }
    const EditorOptions* record = Record();
    if (GUIText* title = GetTitle(); title != nullptr && record != nullptr && m_iType >= 0 &&
                                     m_iType < kEditorObjectTypes && g_pHudTemplates != nullptr)
        g_pHudTemplates->FitTitleText(record->selection.tabTitle[m_iType], title, kWindowWidth);
}

// Rows ---------------------------------------------------------------------------------------------------------------

const LoEditorObject::RowSlot& LoEditorObject::Slot(int slot) const
{
    // The empty slot is static because a reference to it is returned. A caller with an index out
    // of range reads null pointers and -1 rather than memory beyond the array.
    static const RowSlot kNone{nullptr, nullptr, nullptr, nullptr, -1, -1};
    return slot >= 0 && slot < kEditorObjectRowSlots ? m_aRows[slot] : kNone;
}

// Turns a place in the whole list into the slot that shows it now, or -1 when that place is
// scrolled out of the built rows.
int LoEditorObject::SlotOf(int position) const
{
    for (int i = 0; i < m_iRowsShown; ++i)
        if (m_aRows[i].position == position)
            return i;
    return -1;
}

// Thirteen row objects serve a list of any length: they are moved, not
// made again, as the list scrolls, covering from two rows above the first
// in sight.
void LoEditorObject::FillRows()
{
    const EditorOptions* record = Record();
    if (m_pList == nullptr || record == nullptr)
        return;
    m_iObjects = record->selection.listedCount[m_iType];
    // A negative count is treated as an empty list, so the content height and the number of rows
    // cannot fall below zero.
    if (m_iObjects < 0)
        m_iObjects = 0;
    m_iRowsShown = m_iObjects < kEditorObjectRowSlots ? m_iObjects : kEditorObjectRowSlots;
    // The content gets the height of the full list, not of the built rows, so the scroll bar
    // covers all the objects although only a few rows exist.
    m_pList->SetContentSize(kRowWidth, static_cast<float>(m_iObjects) * kEditorObjectRowHeight);
    // In the middle of a long list with row 10 the first in sight, this gives 8, and slots 0 to 12
    // then show places 8 to 20.
    const int first = ListFirstBuilt(m_iFirstVisible, m_iRowsShown, m_iObjects);
    for (int i = 0; i < kEditorObjectRowSlots; ++i) {
        if (i < m_iRowsShown) {
            SetRow(i, first + i);
            continue;
        }
        // A shorter list needs fewer slots: with 5 objects, slots 5 to 12 are emptied, so no rows
        // of the previous tab remain below the new ones.
        DestroyScreenObject(m_aRows[i].view);
        m_aRows[i] = RowSlot{nullptr, nullptr, nullptr, nullptr, -1, -1};
    }
}

// Puts the object at a place in the current list into a slot. The list holds indices into the
// record's entries, so an index is checked against the entry count before use. The caller must
// have tested the list view and the record already.
void LoEditorObject::SetRow(int i, int position)
{
    const EditorOptions* record = Record();
    const ObjectSelectionRecord& selection = record->selection;
    const int object = selection.listed[m_iType] != nullptr ? selection.listed[m_iType][position] : -1;
    if (object < 0 || object >= selection.entryCount)
        return;
    const ObjectSelectionEntry& entry = selection.entries[object];
    RowSlot& slot = m_aRows[i];
    char name[48];
    // The objects are made the first time a slot is used. Later calls skip this block and only
    // move and refill them. The names given here therefore number the slot, not the object that
    // happens to be in it.
    if (slot.view == nullptr) {
        slot.view = SpawnScreenView(m_iLayer, m_pList->GetContentView(), kAnchorHorzCenter, kAnchorTop, 0.0f, 0.0f,
                                    kRowWidth - 4.0f, kEditorObjectRowHeight + 2.0f, kListRowEven, true);
        if (slot.view == nullptr)
            return;
        std::snprintf(name, sizeof name, "EditorObjectListView%d", i);
        slot.view->SetID(name);
        slot.view->SetCanScissor(true);
        if (g_pHudTemplates != nullptr) {
            g_pHudTemplates->Reset();
            g_pHudTemplates->SetCheckBoxStyle();
            std::snprintf(name, sizeof name, "EditorObjectListButton%d", i);
            slot.box = g_pHudTemplates->CreateToggleButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), slot.view,
                                                           kAnchorLeft, kAnchorVertCenter, name, 12.0f, 0.0f);
        }
        slot.lock = SpawnScreenView(m_iLayer, slot.view, kAnchorRight, kAnchorVertCenter, -12.0f, 0.0f,
                                    kEditorObjectRowHeight + 8.0f, kEditorObjectRowHeight + 8.0f,
                                    ScreenRgba{1.0f, 0.95f, 0.9f, 1.0f}, false, kLockRegion);
        if (slot.lock != nullptr) {
            std::snprintf(name, sizeof name, "EditorObjectListLock%d", i);
            slot.lock->SetID(name);
        }
        slot.name = SpawnScreenText(m_iLayer, slot.view, kAnchorLeft, kAnchorVertCenter, 24.0f, 0.0f, 0.65f,
                                    kTextColour, kTextLeft, kTextVertCenter);
        if (slot.name != nullptr) {
            std::snprintf(name, sizeof name, "EditorObjectListText%d", i);
            slot.name->SetID(name);
        }
    }
    // The row at place 3 has its centre 3.5 row heights below the top. The stripe colour also
    // follows the place and not the slot, so a row keeps its colour while the list scrolls.
    slot.view->SetPositionXY(0.0f, -kEditorObjectRowHeight / 2.0f - static_cast<float>(position) * kEditorObjectRowHeight);
    slot.view->SetColour(position % 2 == 0 ? kListRowEven.Data() : kListRowOdd.Data());
    if (slot.name != nullptr) {
        slot.name->SetText(entry.name);
        slot.name->SetTextColor(kTextColour.Data());
    }
    if (slot.box != nullptr)
        slot.box->SetToggleState(entry.selected != 0);
    ShowScreenObject(slot.lock, Locked(entry));
    // These two links are what the event code uses to get from a pressed row to the game's object,
    // and what lets a selection be found again after scrolling.
    slot.object = object;
    slot.position = position;
}

// Repaints all the built rows, so the old highlight needs no separate removal. With -1 no row
// matches and every row returns to its stripe colour.
void LoEditorObject::HighlightRow(int row)
{
    for (int i = 0; i < m_iRowsShown; ++i) {
        RowSlot& slot = m_aRows[i];
        if (slot.view == nullptr)
            continue;
        const bool on = i == row;
        slot.view->SetColour(on ? kListRowSelected.Data()
                                : (slot.position % 2 == 0 ? kListRowEven.Data() : kListRowOdd.Data()));
        if (slot.name != nullptr)
            slot.name->SetTextColor(on ? kListTextDark.Data() : kTextColour.Data());
    }
}

// With an empty list the selection stays as it was; ChooseTab has already set it to none and
// cleared the preview by then.
void LoEditorObject::SelectFirstRow()
{
    if (m_iRowsShown <= 0)
        return;
    m_iSelectedRow = 0;
    m_iSelectedPosition = m_aRows[0].position;
    HighlightRow(0);
    Preview(m_aRows[0].object);
}

// The selection is remembered by place because slots change their rows. If place 5 is selected and
// the first built row becomes 3, the highlight moves to slot 2. If the first built row is 9, no
// slot has it and nothing is highlighted, but the place is kept and the highlight returns when it
// is scrolled back.
void LoEditorObject::ReselectAfterScroll()
{
    if (m_iSelectedPosition < 0 || m_iRowsShown <= 0)
        return;
    m_iSelectedRow = SlotOf(m_iSelectedPosition);
    HighlightRow(m_iSelectedRow);
}

// Reads the flags of all the built rows again, as one change can affect other objects too. Rows
// out of sight need nothing, since SetRow reads their flags when they are scrolled in.
void LoEditorObject::RefreshLocks()
{
    const EditorOptions* record = Record();
    if (record == nullptr)
        return;
    for (int i = 0; i < m_iRowsShown; ++i)
        if (m_aRows[i].object >= 0 && m_aRows[i].object < record->selection.entryCount) {
            const ObjectSelectionEntry& entry = record->selection.entries[m_aRows[i].object];
            ShowScreenObject(m_aRows[i].lock, Locked(entry));
            if (m_aRows[i].box != nullptr)
                m_aRows[i].box->SetToggleState(entry.selected != 0);
        }
}

// The preview ---------------------------------------------------------------------------------------------------

void LoEditorObject::Preview(int object)
{
    // The game prepares the preview and answers with a record, which must be kept before
    // RefreshPreview reads it. ChooseTab passes -1 to the same call when no object is chosen.
    if (g_pGameManager != nullptr)
        Keep(g_pGameManager->ShowEditorObjectPreview(object));
    RefreshPreview();
}

void LoEditorObject::RefreshPreview()
{
    const EditorOptions* record = Record();
    if (record == nullptr)
        return;
    if (m_pPreviewName != nullptr)
        m_pPreviewName->SetText(record->selection.previewName);
    if (m_pDescription != nullptr) {
        m_pDescription->SetPositionXY(0.0f, kDescriptionY - 2.0f);
        m_pDescription->SetText(record->selection.previewDescription);
    }
    // Both conditions are needed: the preview must not be marked empty and it must have a
    // viewport. Otherwise the bracketed text is set and the view is switched off.
    const bool picture = record->previewEmpty == 0 && record->previewViewport != -1;
    if (m_pNoImage != nullptr) {
        char text[128];
        std::snprintf(text, sizeof text, "(%s)", HudText("HUD_EDITOR_NO_IMAGE"));
        m_pNoImage->SetText(picture ? "" : text);
    }
    if (m_pMiniView != nullptr) {
        m_pMiniView->SetDrawView(picture ? record->previewViewport : -1);
        m_pMiniView->SetActive(picture);
    }
}

// The per-frame work -----------------------------------------------------------------------------------------------

bool LoEditorObject::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    GUIObject* titleBar = m_Parts.Get(kWindowTitleBar);
    // Done in every frame, so that the rows follow the window when its title bar moves to another
    // layer.
    if (titleBar != nullptr && m_pList != nullptr && g_pEngine != nullptr)
        g_pEngine->MoveGUIObjectToLayer(m_pList->GetContentView(), HudGetLayer(titleBar));
    const EditorOptions* record = Record();
    if (g_pHudEditor != nullptr && record != nullptr) {
        char value[16];
        // The counts are written in every frame, so a toggle or a change of tab needs no update of
        // its own. The buffer of 16 has room for the longest int, which takes 12 with its sign and
        // end.
        std::snprintf(value, sizeof value, "%d", record->selection.selectedCount[m_iType]);
        if (m_apCounts[1] != nullptr)
            m_apCounts[1]->SetText(value);
        std::snprintf(value, sizeof value, "%d", record->selection.allowedCount[m_iType]);
        if (m_apCounts[3] != nullptr)
            m_apCounts[3]->SetText(value);
    }
    const int first = ListFirstVisible(m_pList, kEditorObjectRowHeight);
    // The rows are moved only when the first one in sight changes, not for scrolling within a row.
    // FillRows must come first: it gives the rows their plain colours and new places, and the
    // highlight is then put back by place.
    if (first != m_iFirstVisible) {
        m_iFirstVisible = first;
        FillRows();
        ReselectAfterScroll();
    }
    return closed;
}

void LoEditorObject::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_pList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pList, dx, dy, 1.0f);
}

// GUI events -----------------------------------------------------------------------------------------------------

int LoEditorObject::RowSlotOf(GUIObject* object, bool box) const
{
    // A slot's box can be null, so a null object is ruled out before comparing. The cast gives
    // both choices the same pointer type.
    for (int i = 0; i < m_iRowsShown; ++i)
        if (object != nullptr && object == (box ? static_cast<GUIObject*>(m_aRows[i].box) : m_aRows[i].view))
            return i;
    return -1;
}

void LoEditorObject::ChooseTab(int type, bool rebuildTabs)
{
    Sound(&HudManager::PlayButtonReleaseSound);
    // Clears the preview first, so that a tab with an empty list does not go on showing the object
    // of the previous tab.
    if (g_pGameManager != nullptr)
        Keep(g_pGameManager->ShowEditorObjectPreview(-1));
    RefreshPreview();
    // The selection, the scroll place and the type must be set before the calls below, which read
    // them. With the old scroll place, FillRows would build the new list around a row of the old
    // one.
    m_iFirstVisible = 0;
    m_iSelectedRow = -1;
    m_iSelectedPosition = -1;
    m_iType = type;
    if (rebuildTabs)
        BuildTabs();
    UpdateTabs();
    FillRows();
    SelectFirstRow();
    // Only the rows have been rebuilt from the top so far; the view itself is still scrolled to
    // where the old tab left it.
    if (m_pList != nullptr && m_pTopMarker != nullptr)
        if (GUIContentView* content = m_pList->GetContentView())
            content->ScrollToChild(m_pTopMarker, true);
}

// Expects a slot that is in use, as RowSlotOf returns it. The preview comes last, after the
// highlight and the selection have moved.
void LoEditorObject::ChooseRow(int slot)
{
    HighlightRow(slot);
    m_iSelectedRow = slot;
    m_iSelectedPosition = m_aRows[slot].position;
    Preview(m_aRows[slot].object);
}

void LoEditorObject::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudEditor == nullptr)
        return;
    int tab = -1;
    for (int type = 0; type < kEditorObjectTypes; ++type)
        if (object == m_apTabs[type])
            tab = type;
    // The object is looked up before anything is done, because the actions below can destroy tabs
    // or give rows other objects.
    const int row = RowSlotOf(object, false);
    const int box = RowSlotOf(object, true);
    // A press only makes a sound and, on a row or its box, raises the window. The action itself
    // waits for the release.
    if (eventType == kGUIEventPressed) {
        if (object == m_pAdvanced || tab >= 0) {
            Sound(&HudManager::PlayButtonPressSound);
        } else if (row >= 0 || box >= 0) {
            Sound(row >= 0 ? &HudManager::PlayListSelectSound : &HudManager::PlayButtonPressSound);
            BringToTop();
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == m_pAdvanced) {
        // The set of tabs changes with the box, and the current one may disappear, for instance
        // type 3 when advanced is switched off. Type 0 belongs to both sets, so the window goes
        // back to it.
        ChooseTab(0, true);
    } else if (tab >= 0) {
        // The tabs are not rebuilt here, as that would destroy the very tab whose event is being
        // handled.
        ChooseTab(tab, false);
    } else if (row >= 0) {
        Sound(&HudManager::PlayButtonUpSound);
        ChooseRow(row);
    } else if (box >= 0) {
        Sound(&HudManager::PlayButtonReleaseSound);
        // The box also chooses its row and shows its preview, then asks the game.
        ChooseRow(box);
        if (g_pGameManager == nullptr)
            return;
        const EditorOptions* record = g_pGameManager->ToggleEditorObject(m_aRows[box].object);
        Keep(record);
        if (record == nullptr)
            return;
        const int index = m_aRows[box].object;
        // The box takes its state from the game's record and not from the press, so after a
        // refusal it shows the old state again.
        if (m_aRows[box].box != nullptr && index >= 0 && index < record->selection.entryCount)
            m_aRows[box].box->SetToggleState(record->selection.entries[index].selected != 0);
        // A result other than 0 means that the game accepted the change, and the locks and boxes
        // of the other rows are brought up to date. With 0 the game's own text is shown as a
        // warning.
        if (record->result != 0)
            RefreshLocks();
        else if (g_pHudManager != nullptr)
            g_pHudManager->ShowWarning(record->errorText, kWarningSeconds);
    }
}
