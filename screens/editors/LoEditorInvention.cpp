// The scenario editor's research set-up window.
//
//   Build         the frame, the two lists, the buttons and the preview panel
//   Rows          filling the lists, building the rows near the visible part, highlights
//   Preview       the preview panel and which buttons show
//   Input         scrolling, events
#include "screens/editors/LoEditorInvention.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolWidgets.h"
#include "screens/editors/ControlNames.h"
#include "screens/editors/EditorSetupParts.h"

namespace {
// Shows the research items in two lists, those invented at the start and those to be invented
// during the game, and lets the user move, reorder or shuffle them. Both lists are ranges of one
// entry array in the editor's record, so a row becomes an entry by adding the list's first index.
// A click selects a row in one of the lists and asks the game for its preview; the buttons ask the
// game to change the order, pass its answer to EditorSetupKeep and refill both lists. Row views
// exist just for a range around the visible part, and Update rebuilds them as the list scrolls.
// RefreshPreview has to follow a change of selection, since it decides which buttons show.
constexpr float kWidth = 240.0f;
constexpr float kHeight = 252.0f;
constexpr float kContentHeight = 232.0f;
constexpr float kTopListY = -58.0f;
constexpr float kBottomListY = -170.0f;
// Indexed by row & 1, so even rows take the first colour and odd rows the second.
constexpr float kStripes[2][4] = {{0.227f, 0.223f, 0.192f, 1.0f}, {0.192f, 0.192f, 0.16f, 1.0f}};
constexpr float kSelectedRow[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float kSelectedText[4] = {0.1f, 0.05f, 0.0f, 1.0f};
constexpr float kRowText[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr ScreenRgba kLabelColour{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kPaleText{0.85f, 0.8f, 0.75f, 1.0f};

// Takes a position in the whole array, not a row of a list. A missing record or a position outside
// 0 to inventionCount - 1 gives null, which callers treat as an entry without name or lock.
const InventionEntry* EntryAt(const EditorOptions* setup, int position)
{
    if (setup == nullptr || setup->inventionEntries == nullptr || position < 0 || position >= setup->inventionCount)
        return nullptr;
    return &setup->inventionEntries[position];
}

// An item the game will not move out of the invented part: a ride the park
// already has, or one of the default groups (the game refuses either move).
bool EntryFixed(const InventionEntry* entry)
{
    return entry != nullptr && (entry->inPark != 0 || entry->defaultGroup != 0);
}

// A button with an arrow up or down, hidden until a selection asks for it.
GUIButtonIcon* ArrowButton(int layer, GUIObject* parent, int horzAnchor, const char* name, bool up, float x, float y)
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return nullptr;
    const EditorSetupPictures& pictures = kEditorSetupPictures;
    const int arrow = up ? pictures.arrowUp : pictures.arrowDown;
    g_pHudTemplates->SetIconButtonImages(arrow, arrow, arrow, arrow, pictures.stepperBack, pictures.stepperBackDown,
                                         pictures.stepperBackDown, pictures.stepperBackDown);
    GUIButtonIcon* button = g_pHudTemplates->CreateIconButton(g_pEngine->SpawnGUIButtonIcon(layer), parent,
                                                              horzAnchor, kAnchorTop, name, x, y);
    if (button != nullptr)
        button->SetCanDraw(false);
    return button;
}

GUIText* PanelText(int layer, GUIObject* parent, float y, const ScreenRgba& colour, int vertJustify)
{
    GUIText* text = SpawnScreenText(layer, parent, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, y, 0.65f, colour,
                                    kTextHorzCenter, vertJustify);
    // Wraps at 102, which leaves 2 on either side of the 106 wide panel.
    if (text != nullptr)
        text->SetMaxWidth(102.0f, true);
    return text;
}

// Lets callers pass a slot straight in: an object that does not cast to a text is left alone.
void SetText(GUIObject* object, const char* text)
{
    if (auto* shown = GUIText::Cast(object))
        shown->SetText(text);
}
} // namespace

// ---- Build ----------------------------------------------------------------------------------------------

LoEditorInvention::LoEditorInvention()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    SetLayoutClass(kLayoutClassInfo);
    // Format and side have to be set before Build, because Build fills both lists and the rows
    // take their names and their range from these fields.
    m_Top.format = "EditorInventionListViewTop%d";
    m_Top.top = true;
    m_Bottom.format = "EditorInventionListViewBottom%d";
    Build();
    if (g_pHudTemplates != nullptr) {
        HudWindowParts parts = WindowPartsOf(m_apSlots);
        g_pHudTemplates->ClampWindowToScreen(parts);
    }
}

LoEditorInvention::~LoEditorInvention()
{
    DestroyObjects();
}

// Takes the window apart from the inside out: row views, then the two lists, then the remaining
// slots.
void LoEditorInvention::DestroyObjects()
{
    DestroyRows(m_Top);
    DestroyRows(m_Bottom);
    // Each list lies in its frame: the list goes first.
    DestroyScreenObject(m_apSlots[kInventionTopList]);
    DestroyScreenObject(m_apSlots[kInventionBottomList]);
    EditorDestroySlots(m_apSlots, kInventionSlotCount, 0);
}

void LoEditorInvention::Build()
{
    // The preview panel hangs off the right side: window and panel together are centred.
    if (!EditorBuildFrame(*this, m_apSlots, &m_iLayer, kWidth, kHeight, false, HudScreenWidth() / 2.0f - 120.0f,
                          HudScreenHeight() / 2.0f + 125.0f * HudGUIScale()))
        return;
    HudTemplates& style = *g_pHudTemplates;
    HudWindowParts parts = WindowPartsOf(m_apSlots);
    if (auto* title = GUIText::Cast(m_apSlots[kWindowTitleText])) {
        title->SetText(HudText("HUD_EDITOR_INVENTION_LIST"));
        style.FitTitleText(title->GetText(), title, kWidth);
    }
    GUIObject* content = m_apSlots[kWindowContent];
    style.SetCheckBoxStyle();

    // Slightly larger than a HUD text, to hold the colon the labels add.
    char text[kHudTextBufferSize + 2];
    // The labels stand in the gaps above their lists.
    if (GUIText* label = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, -10.0f, 0.65f, kLabelColour,
                                         kTextLeft, kTextVertCenter)) {
        label->SetMaxWidth(210.0f, true);
        std::snprintf(text, sizeof text, "%s:", HudText("HUD_EDITOR_ITEMS_PRE_INVENTED"));
        label->SetText(text);
        m_apSlots[kInventionTopLabel] = label;
    }
    BuildList(m_Top, kInventionTopList, kInventionTopFrame, kTopListY);

    // The style object is shared and BuildList has reset it for its frame, so the icon button
    // style has to be chosen again here.
    style.Reset();
    style.SetInfoIconButtonStyle();
    // Both arrows stand at the same place between the lists. They do not collide, because
    // RefreshPreview shows the down arrow for a selection in the top list and the up arrow for one
    // in the bottom list.
    m_apSlots[kInventionDown] = ArrowButton(m_iLayer, content, kAnchorLeft, kNameEdtInventionListDown, false, 109.0f, -108.0f);
    m_apSlots[kInventionUp] = ArrowButton(m_iLayer, content, kAnchorLeft, kNameEdtInventionListUp, true, 109.0f, -108.0f);

    if (GUIText* label = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, -124.0f, 0.65f,
                                         kLabelColour, kTextLeft, kTextVertCenter)) {
        label->SetMaxWidth(210.0f, true);
        std::snprintf(text, sizeof text, "%s:", HudText("HUD_EDITOR_ITEMS_INVENTED_DURING_GAME"));
        label->SetText(text);
        m_apSlots[kInventionBottomLabel] = label;
    }
    style.Reset();
    style.SetInfoIconButtonStyle();
    // The two order buttons share one name, so OnGUIEvent tells them apart by their slots. Their
    // place here is a first one: RefreshPreview moves them beside the list with the selection.
    m_apSlots[kInventionMoveUp] =
        ArrowButton(m_iLayer, content, kAnchorRight, kNameEdtInventionOrder, true, -12.0f, kBottomListY + 10.0f);
    m_apSlots[kInventionMoveDown] =
        ArrowButton(m_iLayer, content, kAnchorRight, kNameEdtInventionOrder, false, -12.0f, kBottomListY - 10.0f);
    BuildList(m_Bottom, kInventionBottomList, kInventionBottomFrame, kBottomListY);

    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonSize(107.0f, 20.0f);
    if (GUIButtonFrame* shuffle = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), content,
                                                         kAnchorLeft, kAnchorBottom,
                                                         HudText("HUD_EDITOR_RANDOM_SHUFFLE"), kNameEdtInventionRandom,
                                                         109.0f, 12.0f)) {
        CentreButtonLabel(shuffle);
        m_apSlots[kInventionShuffle] = shuffle;
    }

    // The preview panel: the item's picture, name and research group.
    style.Reset();
    style.ResetFrameStyle();
    style.SetFrameImage(12);
    // An x of 53 from the right edge is half the panel's width, so the panel starts where the
    // content ends and lies wholly outside the window. HitTest has to test it separately for that
    // reason.
    GUIFrameView* panel = style.CreateFrameView(g_pEngine->SpawnGUIFrameView(m_iLayer), content, kAnchorRight,
                                                kAnchorVertCenter, nullptr, 53.0f, 0.0f, 106.0f, 138.0f);
    m_apSlots[kInventionPreviewFrame] = panel;
    if (panel != nullptr) {
        if (auto* view = GUISimpleMiniView::Cast(SpawnScreenObject(kGUITypeSimpleMiniView, m_iLayer))) {
            view->SetParent(panel);
            view->SetHorzAnchor(kAnchorHorzCenter);
            view->SetVertAnchor(kAnchorVertCenter);
            view->SetSize(80.0f, 80.0f);
            view->SetPositionXY(0.0f, 0.0f);
            view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
            // -1 stands for no viewport here, as it does in the record; RefreshPreview puts the
            // real one in.
            view->SetDrawView(-1);
            view->FitImage(true, false, 80.0f, 80.0f, 1.0f);
            view->SetActive(false);
            m_apSlots[kInventionPreview] = view;
            m_apSlots[kInventionNoImage] = PanelText(m_iLayer, view, 0.0f, kPaleText, kTextVertCenter);
        }
        m_apSlots[kInventionItemName] =
            PanelText(m_iLayer, panel, 44.0f, ScreenRgba{1.0f, 0.95f, 0.9f, 1.0f}, kTextBottom);
        m_apSlots[kInventionGroupLabel] = PanelText(m_iLayer, panel, -44.0f, kLabelColour, kTextTop);
        m_apSlots[kInventionGroup] = PanelText(m_iLayer, panel, -56.0f, kPaleText, kTextTop);
    }
    style.ResizeWindowHeight(parts, kContentHeight);
    // Runs last, when the slots are filled: with nothing selected it empties the panel texts and
    // hides the arrows.
    RefreshPreview();
}

// Makes the frame and the scrolling list inside it, then fills it. Without a frame no list is
// made, and the methods that look the list up find nothing to work on.
void LoEditorInvention::BuildList(RowList& list, int listSlot, int frameSlot, float y)
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameColor(0.25f, 0.2f, 0.15f, 1.0f);
    GUIFrameView* frame = style.CreateFrameView(g_pEngine->SpawnGUIFrameView(m_iLayer), m_apSlots[kWindowContent],
                                                kAnchorLeft, kAnchorTop, nullptr, 111.0f, y, 216.0f, 76.0f);
    m_apSlots[frameSlot] = frame;
    GUIMultiView* view = frame != nullptr ? GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, m_iLayer)) : nullptr;
    if (view == nullptr)
        return;
    // Stored before Fill is called, because Fill and BuildRows find the list through this slot.
    m_apSlots[listSlot] = view;
    view->SetParent(frame);
    view->SetHorzAnchor(kAnchorHorzCenter);
    view->SetVertAnchor(kAnchorVertCenter);
    view->SetSize(m_fListWidth, 72.0f);
    view->SetPositionXY(0.0f, 0.0f);
    view->SetOrderType(1);
    if (GUIContentView* content = view->GetContentView())
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    Fill(list);
    view->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    view->AddVertScrollArrows(ScreenSet(kHudSetUI), kEditorSetupPictures.scrollArrow, 0.2f, 0.15f, 0.1f, 12.0f, 0.0f,
                              kInventionRowHeight);
}

// ---- Rows -------------------------------------------------------------------------------------------------

GUIView* LoEditorInvention::GetRowView(bool top, int row) const
{
    // Turns a row number into a slot: with builtFirst 5, row 7 is slot 2. A row that is in the
    // list but outside the built range gives null.
    const RowList& list = top ? m_Top : m_Bottom;
    const int slot = row - list.builtFirst;
    return slot >= 0 && slot < list.built ? list.views[slot] : nullptr;
}

bool LoEditorInvention::IsFixed(bool top, int row) const
{
    const RowList& list = top ? m_Top : m_Bottom;
    // Only rows of the top list can be fixed; for the bottom list the answer is false without
    // looking at the entry.
    return top && row >= 0 && row < list.count && EntryFixed(EntryAt(EditorSetupRecord(), list.first + row));
}

// Gives the index the game's calls expect: with first 20, row 3 is entry 23. A row outside the
// list, including the -1 of no selection, gives -1.
int LoEditorInvention::EntryOf(bool top, int row) const
{
    const RowList& list = top ? m_Top : m_Bottom;
    if (row < 0 || row >= list.count)
        return -1;
    return list.first + row;
}

void LoEditorInvention::Fill(RowList& list)
{
    // Reads a list's range from the record again and rebuilds its rows. The selection is dropped,
    // so a caller that wants to keep it must save the row and highlight it afterwards;
    // firstVisible is left alone, so the scroll place is kept.
    const EditorOptions* setup = EditorSetupRecord();
    list.selected = -1;
    list.first = 0;
    list.count = 0;
    if (setup != nullptr) {
        // The top list starts at entry 0, the bottom list at the entry after the marker.
        list.first = list.top ? 0 : setup->inventionAfterMarker;
        // Example: with first 42, 12 items to invent and 50 entries in the record, the count is
        // cut to 8. A negative result becomes 0, which leaves an empty list.
        list.count = std::max(list.top ? setup->inventionPreInvented : setup->inventionToInvent, 0);
        // Never past the rows the record holds.
        list.count = std::max(std::min(list.count, setup->inventionCount - list.first), 0);
    }
    auto* view = GUIMultiView::Cast(m_apSlots[list.top ? kInventionTopList : kInventionBottomList]);
    // The content gets the height of the whole list, not just of the built rows, so that the
    // scroll bar matches the full count.
    if (view != nullptr)
        view->SetContentSize(m_fListWidth - 4.0f, kInventionRowHeight * static_cast<float>(list.count));
    BuildRows(list);
}

void LoEditorInvention::DestroyRows(RowList& list)
{
    // Goes through the whole slot array, not just the built part, and then marks the list as
    // having no rows.
    for (GUIView*& row : list.views)
        DestroyScreenObject(row);
    list.built = 0;
}

// Replaces the row views with those around firstVisible. The old ones go first, so when the list
// has no content view it ends up with none built.
void LoEditorInvention::BuildRows(RowList& list)
{
    DestroyRows(list);
    auto* view = GUIMultiView::Cast(m_apSlots[list.top ? kInventionTopList : kInventionBottomList]);
    GUIContentView* content = view != nullptr ? view->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    const EditorOptions* setup = EditorSetupRecord();
    // Starts two rows above the first visible one: 10 visible gives 8. Near the end it is held at
    // count - kInventionRowSlots so the slots still reach the last row, and a list shorter than
    // the slots starts at 0.
    list.builtFirst = std::clamp(list.firstVisible - 2, 0, std::max(list.count - kInventionRowSlots, 0));
    list.built = std::min(kInventionRowSlots, list.count - list.builtFirst);
    const float width = m_fListWidth - 4.0f;
    for (int slot = 0; slot < list.built; ++slot) {
        const int row = list.builtFirst + slot;
        char name[48];
        // Named by the row in the list, not by the slot, so a row keeps its name when scrolling
        // puts it into another slot: row 7 of the top list is EditorInventionListViewTop7.
        std::snprintf(name, sizeof name, list.format, row);
        // The height follows from the row number as well, so a rebuilt row lands exactly where it
        // was in the content.
        GUIView* rowView = SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, width / 2.0f + 2.0f,
                                           -8.0f - kInventionRowHeight * static_cast<float>(row), width,
                                           kInventionRowHeight, ScreenRgba{0.0f, 0.0f, 0.0f, 1.0f}, true);
        list.views[slot] = rowView;
        if (rowView == nullptr)
            continue;
        rowView->SetID(name);
        const InventionEntry* entry = EntryAt(setup, list.first + row);
        if (GUIText* text = SpawnScreenText(m_iLayer, rowView, kAnchorLeft, kAnchorVertCenter, 4.0f, 0.0f, 0.65f,
                                            kPaleText, kTextLeft, kTextVertCenter)) {
            text->SetSize(width - 22.0f, kInventionRowHeight);
            text->SetMaxWidth(m_fListWidth - 30.0f, true);
            text->SetAutoScale(true, 0.6f);
            text->SetText(entry != nullptr ? entry->name : "");
        }
        // The lock comes after the text because PaintRow takes the row's first child to be the
        // text.
        if (list.top && EntryFixed(entry))
            SpawnScreenView(m_iLayer, rowView, kAnchorRight, kAnchorVertCenter, -16.0f / 3.0f - 2.0f, 0.0f, 20.0f,
                            20.0f, ScreenRgba{1.0f, 0.95f, 0.9f, 1.0f}, false, kEditorSetupPictures.lock);
        PaintRow(list, row, rowView);
    }
}

// A row's stripe and text colour; the selected row is lit unless it is fixed.
void LoEditorInvention::PaintRow(const RowList& list, int row, GUIView* view) const
{
    if (view == nullptr)
        return;
    // A fixed row can be selected for its preview, but it keeps its stripe, and its text is drawn
    // at half alpha.
    const bool fixed = IsFixed(list.top, row);
    const bool lit = row == list.selected && !fixed;
    const float* back = lit ? kSelectedRow : kStripes[row & 1];
    view->SetColourRGBA(back[0], back[1], back[2], back[3]);
    if (auto* text = GUIText::Cast(view->GetFirstChild())) {
        const float* colour = lit ? kSelectedText : kRowText;
        text->SetTextColorRGBA(colour[0], colour[1], colour[2], fixed ? 0.5f : colour[3]);
    }
}

// Clears the selection in both lists before painting. Rows that are not built need nothing, as
// BuildRows paints them from the selection when they appear.
void LoEditorInvention::ClearHighlights()
{
    m_Top.selected = m_Bottom.selected = -1;
    for (RowList* list : {&m_Top, &m_Bottom})
        for (int slot = 0; slot < list->built; ++slot)
            PaintRow(*list, list->builtFirst + slot, list->views[slot]);
}

void LoEditorInvention::Highlight(RowList& list, int row)
{
    // Clears both lists first, which keeps at most one row selected across the two. The buttons
    // rely on this to know which list is meant.
    ClearHighlights();
    list.selected = row;
    for (int slot = 0; slot < list.built; ++slot)
        PaintRow(list, list.builtFirst + slot, list.views[slot]);
}

// Both lists are filled again because a move between them changes the range of each. Passing false
// leaves the preview to a caller that still has to restore the highlight.
void LoEditorInvention::RefillAll(bool preview)
{
    ClearHighlights();
    Fill(m_Top);
    Fill(m_Bottom);
    if (preview)
        RefreshPreview();
}

// ---- Preview ----------------------------------------------------------------------------------------------

void LoEditorInvention::RefreshPreview()
{
    // Draws on two sources: the record's selected item gives the texts and the picture, while the
    // highlighted row of the lists decides the buttons. Both must be up to date before the call.
    const EditorOptions* setup = EditorSetupRecord();
    const bool chosen = setup != nullptr && setup->inventionSelected != -1;
    SetText(m_apSlots[kInventionItemName], chosen ? setup->inventionName : "");
    SetText(m_apSlots[kInventionGroup], chosen ? setup->inventionCategory : "");
    char text[kHudTextBufferSize + 4];
    std::snprintf(text, sizeof text, "%s:", HudText("HUD_EDITOR_RESEARCH_GROUP"));
    SetText(m_apSlots[kInventionGroupLabel], chosen ? text : "");
    // A picture needs a chosen item, a preview not marked empty and a real viewport. If one of
    // these is missing, the "no image" text shows instead.
    const bool picture = setup != nullptr && setup->previewEmpty == 0 && setup->previewViewport != -1 && chosen;
    std::snprintf(text, sizeof text, "(%s)", HudText("HUD_EDITOR_NO_IMAGE"));
    SetText(m_apSlots[kInventionNoImage], picture ? "" : text);
    if (auto* view = GUISimpleMiniView::Cast(m_apSlots[kInventionPreview])) {
        view->SetDrawView(picture ? setup->previewViewport : -1);
        view->SetActive(picture);
    }

    const bool top = m_Top.selected >= 0;
    const bool bottom = m_Bottom.selected >= 0;
    // Without a selection this is -1 from the bottom list; the test of any below then hides both
    // order buttons.
    const int row = top ? m_Top.selected : m_Bottom.selected;
    const bool fixed = top && IsFixed(true, row);
    ToolShow(m_apSlots[kInventionDown], top && !fixed);
    ToolShow(m_apSlots[kInventionUp], bottom);
    // The order buttons stand beside the list that holds the selection.
    const float y = top ? kTopListY : kBottomListY;
    // For the top list the buttons go to -48 and -68, for the bottom list to -160 and -180.
    ToolPlace(m_apSlots[kInventionMoveUp], -12.0f, y + 10.0f);
    ToolPlace(m_apSlots[kInventionMoveDown], -12.0f, y - 10.0f);
    const RowList& list = top ? m_Top : m_Bottom;
    const bool any = top || bottom;
    // An item cannot go up from the first row or past a fixed one. With rows 0 and 1 fixed and row
    // 2 selected, only the down button can show.
    const bool upHidden = row == 0 || fixed || (top && IsFixed(true, row - 1));
    const bool downHidden = row == list.count - 1 || fixed;
    ToolShow(m_apSlots[kInventionMoveUp], any && !upHidden);
    ToolShow(m_apSlots[kInventionMoveDown], any && !downHidden);
}

// ---- Input --------------------------------------------------------------------------------------------------

GUIObject* LoEditorInvention::GetFocusObject()
{
    auto* view = GUIMultiView::Cast(m_apSlots[kInventionTopList]);
    return view != nullptr ? view->GetContentView() : nullptr;
}

GUIObject* LoEditorInvention::GetFocusObject2()
{
    auto* view = GUIMultiView::Cast(m_apSlots[kInventionBottomList]);
    return view != nullptr ? view->GetContentView() : nullptr;
}

bool LoEditorInvention::HitTest(const Vector2& point)
{
    return ToolWindowHit(m_apSlots, point) || ToolHit(m_apSlots[kInventionPreviewFrame], point);
}

// The row views are not kept in the window's slots, so they are looked up in the built rows of
// both lists.
bool LoEditorInvention::OwnsObject(GUIObject* object)
{
    if (ToolWindowOwns(m_apSlots, object))
        return true;
    for (const RowList* list : {&m_Top, &m_Bottom})
        for (int slot = 0; slot < list->built; ++slot)
            if (object != nullptr && object == list->views[slot])
                return true;
    return false;
}

void LoEditorInvention::OnScreenResized()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudWindowParts parts = WindowPartsOf(m_apSlots);
    g_pHudTemplates->KeepWindowPlaceFromCentre(parts);
    g_pHudTemplates->FitWindowToScreen(parts);
}

void LoEditorInvention::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates == nullptr)
        return;
    // Both lists are offered the wheel movement; ScrollListOnWheelY does the work for each.
    g_pHudTemplates->ScrollListOnWheelY(m_apSlots[kInventionTopList], dx, dy, 1.0f);
    g_pHudTemplates->ScrollListOnWheelY(m_apSlots[kInventionBottomList], dx, dy, 1.0f);
}

// The rows follow the list's scrolling: built again once it moved a row.
void LoEditorInvention::ScrollCheck(RowList& list, int listSlot)
{
    auto* view = GUIMultiView::Cast(m_apSlots[listSlot]);
    GUIContentView* content = view != nullptr ? view->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    // Keeps the list's content on the layer of the title bar, which may change when the window is
    // brought to the top.
    if (g_pEngine != nullptr)
        g_pEngine->MoveGUIObjectToLayer(content, HudGetLayer(m_apSlots[kWindowTitleBar]));
    Vector2 contentMin;
    Vector2 contentMax;
    content->GetBounds(contentMin, contentMax, false);
    Vector2 listMin;
    Vector2 listMax;
    view->GetBounds(listMin, listMax, false);
    // The distance between the two top edges is how far the list has scrolled, in screen pixels;
    // dividing by the scale gives layout units. At scale 2, 72 pixels are 36 units. Content below
    // the list's top edge counts as not scrolled.
    const float offset = std::max(contentMax.y - listMax.y, 0.0f) / HudGUIScale();
    const int first = static_cast<int>(offset / kInventionRowHeight);
    if (first == list.firstVisible)
        return;
    // Stored before the rebuild, since BuildRows works out its range from this field.
    list.firstVisible = first;
    // The same sum as in BuildRows, done first to avoid needless rebuilding. In a long list, first
    // rows 0, 1 and 2 all give a start of 0, and the rebuild comes at 3.
    const int builtFirst = std::clamp(first - 2, 0, std::max(list.count - kInventionRowSlots, 0));
    if (builtFirst != list.builtFirst)
        BuildRows(list);
}

bool LoEditorInvention::Update(float dt)
{
    HudLayout::Update(dt);
    // The scroll checks read the title bar's layer, so they are left out while the window has no
    // title bar.
    if (m_apSlots[kWindowTitleBar] != nullptr) {
        ScrollCheck(m_Top, kInventionTopList);
        ScrollCheck(m_Bottom, kInventionBottomList);
    }
    return IsClosed();
}

// Returns the row's number in the list rather than its slot, or -1 for an object that is not a
// built row.
int LoEditorInvention::RowOf(const RowList& list, GUIObject* object) const
{
    for (int slot = 0; slot < list.built; ++slot)
        if (object != nullptr && object == list.views[slot])
            return list.builtFirst + slot;
    return -1;
}

// Both values are entry indexes. As the callers use it, to is the entry the item is put in front
// of, counted before the move.
void LoEditorInvention::Move(int from, int to)
{
    if (g_pGameManager != nullptr)
        EditorSetupKeep(g_pGameManager->MoveResearchItem(from, to));
}

void LoEditorInvention::OnGUIEvent(GUIObject* object, int eventType)
{
    if (!IsActive())
        return;
    HudLayout::OnGUIEvent(object, eventType);
    if (object == nullptr || g_pHudManager == nullptr || g_pGameManager == nullptr || EditorSetupRecord() == nullptr)
        return;
    // The rows are looked up before any action, because refilling the lists destroys the row views
    // and object could no longer be matched.
    const int topRow = RowOf(m_Top, object);
    const int bottomRow = RowOf(m_Bottom, object);
    GUIObject* const down = m_apSlots[kInventionDown];
    GUIObject* const up = m_apSlots[kInventionUp];
    GUIObject* const moveUp = m_apSlots[kInventionMoveUp];
    GUIObject* const moveDown = m_apSlots[kInventionMoveDown];
    GUIObject* const shuffle = m_apSlots[kInventionShuffle];
    const bool button = object == down || object == up || object == moveUp || object == moveDown || object == shuffle;
    // A press gives just the sound and, for a row, brings the window to the top; the change itself
    // waits for the release.
    if (eventType == kGUIEventPressed) {
        if (button) {
            g_pHudManager->PlayButtonPressSound();
        } else if (topRow >= 0 || bottomRow >= 0) {
            g_pHudManager->PlayListSelectSound();
            BringToTop();
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;

    if (button)
        g_pHudManager->PlayButtonReleaseSound();
    if (object == down) {
        // -1 drops the game's preview, as the moved item is no longer selected after the refill.
        EditorSetupKeep(g_pGameManager->PreviewResearchItem(-1));
        // Checks the selection again rather than trusting the button's visibility. The item goes
        // in front of the first entry after the marker, so it becomes the first one to be
        // invented.
        if (m_Top.selected >= 0 && m_Bottom.selected < 0 && !IsFixed(true, m_Top.selected))
            Move(EntryOf(true, m_Top.selected), EditorSetupRecord()->inventionAfterMarker);
        RefillAll(true);
    } else if (object == up) {
        EditorSetupKeep(g_pGameManager->PreviewResearchItem(-1));
        // Puts the item just behind the last row of the top list: with first 0 and 8 rows, the
        // target is entry 8.
        if (m_Bottom.selected >= 0 && m_Top.selected < 0)
            Move(EntryOf(false, m_Bottom.selected), m_Top.first + m_Top.count);
        RefillAll(true);
    } else if (object == moveUp || object == moveDown) {
        // The item keeps its preview, and its highlight follows it to its new row.
        const bool top = m_Top.selected >= 0;
        RowList& list = top ? m_Top : m_Bottom;
        // Saved now because RefillAll clears the selection, and the new row is worked out from it.
        const int row = list.selected;
        const int entry = EntryOf(top, row);
        if (row < 0 || entry < 0 || (top && IsFixed(true, row)))
            return;
        const int step = object == moveUp ? -1 : 1;
        // Moving entry 10 up puts it in front of 9. Moving it down puts it in front of 12, because
        // 11 would be its present place.
        Move(entry, object == moveUp ? entry - 1 : entry + 2);
        RefillAll(false);
        // Comes after the refill, which would clear it, and before RefreshPreview, which reads it
        // to place and show the buttons.
        Highlight(list, row + step);
        RefreshPreview();
    } else if (object == shuffle) {
        // A shuffle changes which item stands in which row, so preview and selection are dropped
        // instead of being carried over.
        EditorSetupKeep(g_pGameManager->PreviewResearchItem(-1));
        EditorSetupKeep(g_pGameManager->ShuffleResearch());
        RefillAll(true);
    }

    if (topRow >= 0 || bottomRow >= 0) {
        const bool top = topRow >= 0;
        const int row = top ? topRow : bottomRow;
        g_pHudManager->PlayButtonUpSound();
        // The game's preview is set first, then the highlight, as RefreshPreview reads both.
        EditorSetupKeep(g_pGameManager->PreviewResearchItem(EntryOf(top, row)));
        Highlight(top ? m_Top : m_Bottom, row);
        RefreshPreview();
    }
}
