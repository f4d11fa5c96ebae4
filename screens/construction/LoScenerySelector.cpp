// The scenery window.
//
// Sections: construction and the frame; tabs and items; the selection and
// its texts; modes and events; the frame per frame; the pointer; keys and
// the frame's other operations.
#include "screens/construction/LoScenerySelector.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/construction/ControlNames.h"
#include "screens/construction/HudScenery.h"

namespace {
// Wide enough for the grid: eight columns start at 24 and step by 56, so the last cell is centred
// at 24 + 7 * 56 = 416 and ends at 440, inside a list of 470 - 28 = 442.
constexpr float kPointerWidth = 470.0f;
constexpr float kScreenMargin = 8.0f;
// A floor that wins over the screen width: the constructor applies it after taking off the margin.
constexpr float kNarrowestWidth = 250.0f;
constexpr float kTextSize = 0.65f;
// Serves as both width and height of a cell in the pointer grid, so kCellStep leaves a gap of 56 -
// 48 = 8 between columns; the rows add the same 8 by hand in RefreshItems.
constexpr float kCellWidth = 48.0f;
constexpr float kCellStep = 56.0f;
constexpr int kGridColumns = 8;
// Counted down by the dt that Update passes to TrackPointer. It holds the grid closed after a
// choice, while the pointer still rests on the items.
constexpr float kHoverDelay = 0.5f;
constexpr int kKeyShiftDown = 16;
constexpr int kKeyControlDown = 17;
constexpr uint32_t kPickHover = 528385;
constexpr ToolRgba kCellColour{0.25f, 0.25f, 0.25f, 1.0f};
constexpr ToolRgba kSelectedColour{1.0f, 0.85f, 0.25f, 1.0f};
// Half of kSelectedColour in red, green and blue, so a hovered cell reads as a dimmer form of the
// chosen one.
constexpr ToolRgba kHoverColour{0.5f, 0.425f, 0.125f, 1.0f};

// The cursor of an item's cursor number with the pointer interface.
int CursorOf(int number)
{
    struct Row {
        int number, cursor;
    };
    static constexpr Row kRows[] = {{8, 11}, {9, 3}, {10, 8}, {11, 9}, {13, 2}, {14, 12},
                                    {15, 14}, {16, 15}, {17, 13}, {20, 18}, {21, 19}};
    for (const Row& row : kRows)
        if (row.number == number)
            return row.cursor;
    // A number without a row, such as 12, gets cursor 22.
    return 22;
}

void Tint(GUIObject* object, const ToolRgba& colour)
{
    if (object != nullptr)
        object->SetColourRGBA(colour.r, colour.g, colour.b, colour.a);
}

// The cast result is tested, so a slot that holds no text object is passed over and callers need
// not check which controls the current layout has.
void SetText(GUIObject* object, const char* text)
{
    if (GUIText* label = GUIText::Cast(object))
        label->SetText(text);
}

// With money hidden, ShowCostText formats 0 instead of the cost, and Update hides the removal and
// repair costs.
bool MoneyOn()
{
    return !ToolMoneyHidden();
}
} // namespace

// ---- Construction and the frame ----------------------------------------------------------------------------

LoScenerySelector::LoScenerySelector()
{
    if (g_pHudManager != nullptr) {
        g_pHudManager->PlayWindowOpenSound();
        g_pHudManager->RefreshParkInfoWindow();
    }
    // The list has to be fetched before the width is worked out, because the touch layout is sized
    // by the number of tabs.
    if (g_pGameManager != nullptr)
        m_pList = g_pGameManager->GetSceneryItemList();
    m_iWindowLayer = RegisterAsWindow();
    // The layout is decided once here. Later code reads this member, since the controls built for
    // one interface differ from those of the other.
    m_bPointerLayout = HudPointerInterface();
    const int tabs = m_pList != nullptr ? std::clamp(m_pList->tabCount, 0, kSceneryTabButtons) : 0;
    // The touch window grows by 22 units a tab but does not go under 344: fifteen tabs need 22 *
    // 15 + 8 = 338 and still get 344, while sixteen would need 360.
    m_fWidth = m_bPointerLayout ? kPointerWidth : std::max(22.0f * static_cast<float>(tabs) + 8.0f, 344.0f);
    // A screen narrower than the window (a window of 4:3) takes it whole, less a margin.
    const float screenUnits = HudScreenWidth() / HudGUIScale();
    // A screen width of zero leaves the width alone. On 400 units a window of 470 becomes 392; on
    // 255 units the margin would leave 247, so the floor makes it 250.
    if (screenUnits > 0.0f && m_fWidth > screenUnits - kScreenMargin)
        m_fWidth = std::max(screenUnits - kScreenMargin, kNarrowestWidth);
    // The order of these calls matters: the controls are parented to the frame's parts,
    // RefreshItems fills the list that BuildControls makes and sets the tool's item, and Update
    // shows or hides the controls according to that item.
    BuildFrame();
    BuildControls();
    RefreshItems();
    RefreshTabs();
    Update(0.0f);
    SetHeight(kSceneryFoldedHeight);
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreen(m_Frame);
}

LoScenerySelector::~LoScenerySelector()
{
    DestroyObjects();
}

// The items go first because their cells were made inside the content view of the item list, which
// is itself one of the slots.
void LoScenerySelector::DestroyObjects()
{
    DestroyItems();
    DestroySlots();
}

// The height is recorded even without templates, in which case the frame on screen is not resized.
void LoScenerySelector::SetHeight(float height)
{
    m_fHeight = height;
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ResizeWindowHeight(m_Frame, height);
}

void LoScenerySelector::BuildFrame()
{
    // Without a style or the engine no frame is made. BuildControls returns on the same condition,
    // so the slots stay unfilled together.
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    CreateFrame(style, m_iWindowLayer, kPlaceLeftOverBar, true, false, true, false, m_fWidth, kSceneryFoldedHeight);
    BuildTabButtons();
}

// Runs at construction and again from Refresh. The icon records are rewritten on each run, but a
// button is created only where its slot is still empty, so a repeat adds buttons for new tabs
// without doubling the old ones.
void LoScenerySelector::BuildTabButtons()
{
    if (m_pList == nullptr || g_pHudTemplates == nullptr)
        return;
    const int tabs = std::clamp(m_pList->tabCount, 0, kSceneryTabButtons);
    m_iTabButtons = 0;
    for (int tab = 0; tab < tabs; ++tab) {
        GameIcon& icon = m_aTabIcons[tab];
        icon = GameIcon{};
        icon.set.frameCount = 1;
        icon.set.imagesPerFrame = 1;
        icon.set.ignoreSpriteOffsets = 1;
        icon.set.aImageIds[0] = m_pList->tabs[tab].header.image;
        if (m_apSlots[kScenerySlotTab0 + tab] == nullptr) {
            char name[32];
            std::snprintf(name, sizeof name, "ScenerySelectorTab%d", tab);
            ToolStyle();
            g_pHudTemplates->SetIconButtonSize(20.0f, 20.0f);
            // Buttons 20 wide at a step of 22 leave a gap of 2; tab 0 is placed at 14 and tab 3 at
            // 80. The step is the same 22 that the constructor uses for the touch width.
            m_apSlots[kScenerySlotTab0 + tab] = g_pHudTemplates->CreateTabButton(
                ToolSpawn(kGUITypeButtonTarnelDraw, m_iWindowLayer), m_Frame.parts[kWindowFrame], kAnchorLeft,
                kAnchorTop, &icon, name, 14.0f + 22.0f * static_cast<float>(tab), -30.0f);
        }
        // TabOf answers with this number rather than the button's index, so clicks and the
        // highlight in RefreshTabs both go through this table.
        m_aiTabOfButton[tab] = tab;
        m_iTabButtons = tab + 1;
    }
}

// Creates the controls of both interfaces in their slots. Several share one place on the window,
// and Update decides from the tool's state which of them is seen.
void LoScenerySelector::BuildControls()
{
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    GUIObject* content = m_Frame.parts[kWindowContent];
    GUIObject* body = m_Frame.parts[kWindowFrame];
    const bool pointer = m_bPointerLayout;
    const float areaWidth = m_fWidth - 28.0f;
    // The items.
    style->SetFrameImage(13);
    style->SetFrameColor(0.35f, 0.3f, 0.25f, 1.0f);
    // These numbers are the folded state of FoldGrid: a list 57 high gives an area of 59, placed
    // at -59 / 2 - 3 = -32.5. Changing one place without the other would make the area jump at the
    // first fold.
    GUIFrameView* area = style->CreateFrameView(ToolSpawn(kGUITypeFrameView, m_iWindowLayer), content, kAnchorLeft,
                                                kAnchorTop, nullptr, areaWidth / 2.0f + 4.0f, -32.5f,
                                                m_fWidth - 24.0f, 59.0f);
    m_apSlots[kScenerySlotItemArea] = area;
    GUIMultiView* list = GUIMultiView::Cast(ToolSpawn(kGUITypeMultiView, m_iWindowLayer));
    m_apSlots[kScenerySlotItemList] = list;
    ToolStripList(list, area, m_fWidth - 28.0f, 57.0f, pointer);
    if (pointer) {
        GUIView* mark = GUIView::Cast(ToolSpawn(kGUITypeView, m_iWindowLayer));
        m_apSlots[kScenerySlotMark] = mark;
        if (mark != nullptr) {
            // As a child of the list's content the mark scrolls with the cells; RefreshItems puts
            // it on the chosen one. Its colour has zero alpha, so the view itself paints nothing.
            mark->SetParent(list != nullptr ? static_cast<GUIObject*>(list->GetContentView()) : content);
            mark->SetHorzAnchor(kAnchorLeft);
            mark->SetVertAnchor(kAnchorTop);
            mark->SetSize(kCellWidth, kCellWidth);
            mark->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        }
    }
    // The mode and tool buttons.
    struct IconRow {
        int slot;
        const char* name;
        int icon;
        bool toggle;
        bool touchOnly;
        float touchX, touchY;   // right-bottom (x < 0) or left-bottom
        float pointerX, pointerY;
    };
    // Ground and match share a place because Update shows ground only without the height lock and
    // match only with it. Rotate and repair share one too; rotate is hidden while repairing. The
    // pointer position of a touch-only row is not used.
    const IconRow rows[] = {
        {kScenerySlotRotate, kNameSceneryConsRotate, kRotateIconImage, false, false, -112.0f, 12.0f, -12.0f, -32.0f},
        {kScenerySlotRepair, kNameSceneryConsRepair, 274, true, false, -112.0f, 12.0f, -12.0f, -32.0f},
        {kScenerySlotCluster, kNameSceneryConsCluster, 258, true, false, -132.0f, 12.0f, -12.0f, -52.0f},
        {kScenerySlotRemove, kNameSceneryConsDelete, 87, true, true, 12.0f, 12.0f, 0.0f, 0.0f},
        {kScenerySlotRepaint, kNameSceneryConsRePaint, 24, true, false, 32.0f, 12.0f, -12.0f, -12.0f},
        {kScenerySlotRaise, kNameSceneryConsRaise, 250, true, true, -12.0f, -12.0f, 0.0f, 0.0f},
        {kScenerySlotLower, kNameSceneryConsLower, 251, true, true, -12.0f, -52.0f, 0.0f, 0.0f},
        {kScenerySlotGround, kNameSceneryConsGround, 252, true, true, -12.0f, -32.0f, 0.0f, 0.0f},
        {kScenerySlotMatch, kNameSceneryConsMatch, 253, true, true, -12.0f, -32.0f, 0.0f, 0.0f},
    };
    for (const IconRow& row : rows) {
        // With the pointer these slots stay empty. Matching and height are then worked by holding
        // Control and Shift, see OnKeyDown.
        if (row.touchOnly && pointer)
            continue;
        ToolStyle();
        if (pointer) {
            m_apSlots[row.slot] = ToolIconButton(m_iWindowLayer, content, kAnchorRight, kAnchorTop, row.name,
                                                 row.pointerX, row.pointerY, row.icon, {1, 2, 2, 124}, row.toggle);
            continue;
        }
        // This compares slot numbers, so the order of the slot enum decides the anchor: rows from
        // kScenerySlotRaise on hang from the top, with negative offsets, the others stand on the
        // bottom.
        const bool heightRow = row.slot >= kScenerySlotRaise;
        // The sign of the offset picks the side: rotate at -112 is measured from the right edge,
        // repaint at 32 from the left.
        const int horz = row.touchX < 0.0f ? kAnchorRight : kAnchorLeft;
        m_apSlots[row.slot] = ToolIconButton(m_iWindowLayer, content, horz, heightRow ? kAnchorTop : kAnchorBottom,
                                             row.name, row.touchX, row.touchY, row.icon, {1, 2, 2, 124}, row.toggle);
    }
    // The colours.
    static const char* const kColourNames[3] = {kNameSceneryConsColor1, kNameSceneryConsColor2, kNameSceneryConsColor3};
    for (int c = 0; c < 3; ++c) {
        ToolStyle();
        style->SetColourButtonStyle();
        GUIObject* parent = pointer ? body : content;
        // The three buttons start at -52, -32 and -12 from the right with the pointer, and at 52,
        // 72 and 92 from the left with touch. Update later closes the gaps between the visible
        // ones in the pointer layout.
        const float x = pointer ? -52.0f + 20.0f * static_cast<float>(c) : 52.0f + 20.0f * static_cast<float>(c);
        m_apSlots[kScenerySlotColour1 + c] =
            ToolIconButton(m_iWindowLayer, parent, pointer ? kAnchorRight : kAnchorLeft,
                           pointer ? kAnchorTop : kAnchorBottom, kColourNames[c], x, pointer ? -30.0f : 12.0f, 204,
                           {1, 2, 2, 124}, true);
    }
    // The build, remove and repair buttons (touch interface).
    if (!pointer) {
        // The three buttons lie on the same spot: Update shows the build button when neither
        // removing nor repairing is on, and otherwise the button of the mode. With the pointer a
        // press in the park does their work, see OnTouchBegan.
        const int slots[3] = {kScenerySlotBuild, kScenerySlotRemoveButton, kScenerySlotRepairButton};
        for (int i = 0; i < 3; ++i) {
            ToolStyle();
            if (i == 0)
                style->SetBuildButtonStyle();
            else if (i == 1)
                style->SetRemoveButtonStyle();
            else
                style->SetChangeButtonStyle();
            style->SetTextButtonSize(100.0f, 20.0f);
            GUIButtonFrame* button = style->CreateTextButton(ToolSpawn(kGUITypeButtonFrame, m_iWindowLayer), content,
                                                             kAnchorRight, kAnchorBottom, "", "", -52.0f, 12.0f);
            ToolShow(button, false);
            m_apSlots[slots[i]] = button;
        }
    }
    // The texts.
    const float textX = (m_fWidth - 246.0f) / 2.0f + 104.0f;
    // The names and the hint are laid over one another, as are the three costs below; Update shows
    // the one that fits the mode.
    for (int slot : {kScenerySlotName, kScenerySlotRemovalName, kScenerySlotRepairName, kScenerySlotMatchHint})
        m_apSlots[slot] = ToolTextObject(m_iWindowLayer, content, kAnchorLeft, kAnchorBottom, textX, 12.0f, kTextSize,
                                         kToolLight, kTextLeft, kTextVertCenter);
    SetText(m_apSlots[kScenerySlotMatchHint], HudText("HUD_SCENERY_TAP_TO_MATCH_HEIGHT"));
    ToolShow(m_apSlots[kScenerySlotMatchHint], false);
    for (int slot : {kScenerySlotCost, kScenerySlotRemovalCost, kScenerySlotRepairCost})
        m_apSlots[slot] = ToolTextObject(m_iWindowLayer, content, kAnchorRight, kAnchorBottom, -5.0f, 12.0f, kTextSize,
                                         ToolCostColour(), kTextRight, kTextVertCenter);
    RefreshColourButtons();
}

// ---- Tabs and items -----------------------------------------------------------------------------------------

const SceneryPickerTab* LoScenerySelector::CurrentTab() const
{
    // The bound is the length of the list's tab array, not the number of buttons, because SetTab
    // searches by group over that same range. The result points into the list itself, and an empty
    // or missing list gives null.
    if (m_pList == nullptr || m_iTab < 0 || m_iTab >= std::clamp(m_pList->tabCount, 0, kSceneryPickerTabs))
        return nullptr;
    return &m_pList->tabs[m_iTab];
}

// Any index outside the current items gives null, so callers can pass -1 for "nothing chosen"
// without a test of their own. GetCell follows the same rule.
GUIObject* LoScenerySelector::GetItem(int item) const
{
    return item >= 0 && item < m_iItemCount ? m_apItems[item] : nullptr;
}

GUIObject* LoScenerySelector::GetCell(int item) const
{
    return item >= 0 && item < m_iItemCount ? m_apCells[item] : nullptr;
}

// A hit on either the button or its frame counts as the item. Null is turned away first, because
// an item whose button could not be made leaves a null in the array and would match it.
int LoScenerySelector::ItemOf(GUIObject* object) const
{
    if (object == nullptr)
        return -1;
    for (int i = 0; i < m_iItemCount; ++i)
        if (object == m_apItems[i] || object == m_apCells[i])
            return i;
    return -1;
}

int LoScenerySelector::TabOf(GUIObject* object) const
{
    for (int k = 0; k < m_iTabButtons; ++k)
        if (object != nullptr && object == m_apSlots[kScenerySlotTab0 + k])
            return m_aiTabOfButton[k];
    return -1;
}

void LoScenerySelector::RefreshTabs()
{
    for (int k = 0; k < m_iTabButtons; ++k) {
        GUIObject* button = m_apSlots[kScenerySlotTab0 + k];
        const bool current = m_aiTabOfButton[k] == m_iTab;
        // The current tab's button is disabled and given the off look, which here marks what is
        // active, as with the mode buttons.
        ToolEnable(button, !current);
        ToolToggle(button, !current);
    }
    if (const SceneryPickerTab* tab = CurrentTab())
        if (g_pHudTemplates != nullptr)
            g_pHudTemplates->FitTitleText(tab->header.name, m_Frame.parts[kWindowTitleText], m_fWidth);
    // Raise and lower are lit while the height is locked. Code that changes the lock therefore
    // calls this method or SetPanelMode(1) afterwards.
    const bool locked = g_pHudScenery != nullptr && g_pHudScenery->m_bHeightLock;
    ToolToggle(m_apSlots[kScenerySlotRaise], !locked);
    ToolToggle(m_apSlots[kScenerySlotLower], !locked);
}

void LoScenerySelector::DestroyItems()
{
    // Goes over the whole arrays and not just the current count. SwitchTab calls this and
    // RefreshItems then calls it again, when the count is already 0.
    for (int i = 0; i < kPickerTabEntries; ++i) {
        ToolDestroy(m_apItems[i]);
        ToolDestroy(m_apCells[i]);
    }
    // With the count at 0, GetItem, GetCell and ItemOf find nothing until RefreshItems has filled
    // the arrays again.
    m_iItemCount = 0;
}

// Rebuilds the cells of the current tab, restores the item remembered for it and hands that item
// to the tool through RefreshSelection.
void LoScenerySelector::RefreshItems()
{
    DestroyItems();
    const SceneryPickerTab* tab = CurrentTab();
    GUIMultiView* list = GUIMultiView::Cast(m_apSlots[kScenerySlotItemList]);
    GUIContentView* inside = list != nullptr ? list->GetContentView() : nullptr;
    const int count = tab != nullptr ? std::clamp(tab->header.entryCount, 0, kPickerTabEntries) : 0;
    // The remembered item of the tab: a negative one (a tab past those the
    // memory keeps) means the first, one at or past the count the last.
    int chosen = -1;
    // In a tab of five, a remembered 3 stays 3 and a remembered 9 becomes 4. An empty tab keeps
    // -1, which RefreshSelection treats as no selection.
    if (count > 0) {
        const int remembered = g_pHudManager != nullptr ? g_pHudManager->GetStatusValue(m_iTab) : 0;
        chosen = remembered < 0 ? 0 : remembered < count ? remembered : count - 1;
    }
    // Set before the cells exist, because the GetCell calls further down check against it.
    m_iItemCount = count;
    float cellWidth = kCellWidth;
    if (!m_bPointerLayout && tab != nullptr) {
        // In the touch strip the cells of a tab share one width, taken from the tallest picture: a
        // height of 90 gives 90 / 1.5 = 60, and the floor of 24 keeps a cell at least 16 wide.
        float tallest = 24.0f;
        for (int i = 0; i < count; ++i)
            tallest = std::max(tallest, static_cast<float>(tab->entries[i].images.aHeight[0]));
        cellWidth = tallest / 1.5f;
    }
    const float cellHeight = m_bPointerLayout ? kCellWidth : 53.0f;
    for (int i = 0; i < count && inside != nullptr && g_pHudTemplates != nullptr; ++i) {
        // The touch strip is a single row with gaps of 8: cells 40 wide are centred at 20, 68 and
        // 116.
        float x = cellWidth / 2.0f + static_cast<float>(i) * (cellWidth + 8.0f);
        float y = -cellHeight / 2.0f - 2.0f;
        if (m_bPointerLayout) {
            // The pointer grid wraps after eight: item 10 lies in column 2 of row 1, so x is 24 +
            // 2 * 56 = 136 and y is -24 - 4 - 56 = -84.
            x = 24.0f + kCellStep * static_cast<float>(i % kGridColumns);
            y = -cellHeight / 2.0f - 4.0f - (cellHeight + 8.0f) * static_cast<float>(i / kGridColumns);
        }
        const ToolStripEntry made = ToolStripEntryMake(m_iWindowLayer, inside, "ScenerySelector", i, 13, x, y,
                                                       cellWidth, cellHeight, m_aItemIcons[i], tab->entries[i].images);
        m_apCells[i] = made.frame;
        m_apItems[i] = made.button;
        if (made.button == nullptr)
            continue;
        made.button->SetSize(cellWidth - 4.0f, cellHeight - 4.0f);
        made.button->SetPositionXY(0.0f, -3.0f);
        made.button->SetLayoutStyle(2);
        // The image index is the rotation, so new pictures match the way the item will be placed.
        // ApplyRotation does the same for existing ones after a turn.
        made.button->SetImageIndex(g_pHudScenery != nullptr ? g_pHudScenery->m_iRotation : 0);
    }
    // Must precede RefreshSelection, which reads the tool's item to fill in the rest. For an empty
    // tab this stores -1.
    if (g_pHudScenery != nullptr)
        g_pHudScenery->m_iItem = chosen;
    if (inside != nullptr) {
        // The touch strip scrolls to the cell two before the chosen one, so that its neighbours
        // can be seen: 5 scrolls to 3, and 1 scrolls to 0. The grid scrolls to the chosen cell
        // itself.
        const int target = m_bPointerLayout ? chosen : std::max(chosen - 2, 0);
        if (GUIObject* cell = GetCell(target))
            inside->ScrollToChild(cell, true);
    }
    if (m_bPointerLayout)
        if (GUIObject* cell = GetCell(chosen))
            ToolPlace(m_apSlots[kScenerySlotMark], ToolPosition(cell).x, ToolPosition(cell).y);
    RefreshSelection();
}

// Changes tab as a press on its button does: it also leaves the special modes, folds the grid and
// renews the preview. SetTab is the plainer way, which does none of these.
void LoScenerySelector::SwitchTab(int tab)
{
    if (g_pHudScenery == nullptr || m_pList == nullptr || tab < 0 || tab >= m_iTabButtons)
        return;
    HudScenery& tool = *g_pHudScenery;
    if (tool.m_bRepair) {
        tool.SetRepairMode(false);
        ToolToggle(m_apSlots[kScenerySlotRepair], true);
    }
    // While matching a height, a press on a tab just ends the matching, and the tab and items stay
    // as they are. SelectItem treats a press on another item the same way.
    if (tool.m_bMatch) {
        tool.m_bMatch = false;
        ToolToggle(m_apSlots[kScenerySlotMatch], true);
        return;
    }
    tool.m_bSuppressError = true;
    DestroyItems();
    m_iTab = tab;
    RefreshTabs();
    RefreshItems();
    // Folding comes after RefreshItems, since FoldGrid scrolls to the chosen cell and needs the
    // new tab's cells for that.
    if (m_bExpanded)
        FoldGrid(false);
    // In remove mode no preview is asked for here. ResetDeleteAndPaint below ends the mode, and
    // its RefreshList then asks for one.
    if (!tool.m_bRemove)
        tool.PreviewPlacement(false);
    Update(0.0f);
    ResetDeleteAndPaint();
}

// Opens the first tab with that group number. A group that is not in the list changes nothing.
void LoScenerySelector::SetTab(int group, int /*a*/, int /*b*/)
{
    if (m_pList == nullptr)
        return;
    for (int tab = 0; tab < std::clamp(m_pList->tabCount, 0, kSceneryPickerTabs); ++tab)
        if (m_pList->tabs[tab].header.group == group) {
            // The item is stored under the old tab's number, so this has to happen before m_iTab
            // changes; RefreshItems then reads the number stored for the new tab.
            if (g_pHudScenery != nullptr && g_pHudScenery->m_iItem >= 0 && g_pHudManager != nullptr)
                g_pHudManager->SetStatusValue(m_iTab, g_pHudScenery->m_iItem);
            m_iTab = tab;
            RefreshTabs();
            RefreshItems();
            return;
        }
}

// ---- The selection and its texts ---------------------------------------------------------------------------

void LoScenerySelector::RefreshSelection()
{
    // The plain colour is put back on all cells first, which clears the former choice and any
    // hover colour as well.
    for (int i = 0; i < m_iItemCount; ++i)
        Tint(m_apCells[i], kCellColour);
    if (g_pHudScenery == nullptr)
        return;
    HudScenery& tool = *g_pHudScenery;
    const SceneryPickerTab* tab = CurrentTab();
    // Without a usable item the tool is told that nothing can be built and the name is emptied.
    // This is the path for an empty tab.
    if (tab == nullptr || tool.m_iItem < 0 || tool.m_iItem >= m_iItemCount) {
        tool.m_iItem = -1;
        tool.m_bBuildAvailable = false;
        SetText(m_apSlots[kScenerySlotName], "");
        ShowCostText(0);
        return;
    }
    Tint(m_apCells[tool.m_iItem], kSelectedColour);
    const SceneryPickerEntry& entry = tab->entries[tool.m_iItem];
    // Both costs start from the listed price. The preview cost can then differ from it, while
    // m_iPrice stays as the value ShowCostText falls back on.
    tool.m_iPreviewCost = entry.price;
    tool.m_iPrice = entry.price;
    tool.m_uKind = entry.kind;
    tool.m_uObject = entry.slot;
    // The flags are read by position, so this order must agree with the way the item list is
    // filled.
    tool.m_bQuarter = entry.flags[0];
    tool.m_bEdge = entry.flags[1];
    tool.m_bFixedHeight = entry.flags[2];
    tool.m_bRotatable = entry.flags[3];
    tool.m_bClusterAllowed = entry.flags[4];
    tool.m_bRepairable = entry.flags[5];
    // Bits 0 to 2 stand for the three colours; Update shows a colour button where its bit is set.
    tool.m_uColourMask = entry.colourMask;
    tool.m_iCursor = entry.tool;
    ShowItemInfo(tool.m_iItem);
}

// Shows the name and cost of any item in the tab without choosing it, so that hovering can use it
// too.
void LoScenerySelector::ShowItemInfo(int item)
{
    const SceneryPickerTab* tab = CurrentTab();
    if (tab == nullptr || item < 0 || item >= m_iItemCount || g_pHudScenery == nullptr)
        return;
    // The name fits the space left of the colour buttons.
    const float colourSpace = m_bPointerLayout ? 72.0f : 0.0f;
    // What is left to the right of the name's start, less the colour buttons and 60 for the cost:
    // at a width of 470 this is 470 - 216 - 72 - 60 = 122, and on a touch window of 344 it is 131.
    // The call below does not go under 40.
    const float room = m_fWidth - ((m_fWidth - 246.0f) / 2.0f + 104.0f) - colourSpace - 60.0f;
    if (GUIText* name = GUIText::Cast(m_apSlots[kScenerySlotName])) {
        // The text is shortened in a local copy, because the entry belongs to the game's list and
        // is read here through a const pointer. The copy has the same size as the entry's name.
        char text[sizeof tab->entries[item].name];
        std::snprintf(text, sizeof text, "%s", tab->entries[item].name);
        FitTextToWidth(text, sizeof text, name, room > 40.0f ? room : 40.0f, kTextSize, kTextSize);
        name->SetText(text);
    }
    // The chosen item shows the cost from the tool's latest preview, a hovered one its listed
    // price.
    ShowCostText(item == g_pHudScenery->m_iItem ? g_pHudScenery->m_iPreviewCost : tab->entries[item].price);
}

void LoScenerySelector::ShowCostText(int64_t cost)
{
    GUIText* text = GUIText::Cast(m_apSlots[kScenerySlotCost]);
    if (text == nullptr || g_pHudScenery == nullptr)
        return;
    HudScenery& tool = *g_pHudScenery;
    // With the pointer the line is visible before a place is found, so a cost of 0 falls back to
    // the listed price.
    if (m_bPointerLayout && cost == 0)
        cost = tool.m_iPrice;
    char amount[kHudTextBufferSize];
    ToolMoneyText(amount, sizeof amount, MoneyOn() ? cost : 0);
    if (!m_bPointerLayout) {
        text->SetText(amount);
        return;
    }
    // The pointer layout has one line for the cost and the mode. Repaint and repair come first and
    // hide the amount; the remove and build words appear only when there is no amount to show.
    char line[2 * kHudTextBufferSize];
    if (tool.m_bRepaint)
        std::snprintf(line, sizeof line, "%s", HudText("HUD_SCENERY_REPAINT"));
    else if (tool.m_bRepair)
        std::snprintf(line, sizeof line, "%s", HudText("HUD_SCENERY_REPAIR"));
    else if (MoneyOn() && amount[0] != '\0')
        std::snprintf(line, sizeof line, "%s: %s", HudText("HUD_COST"), amount);
    else if (tool.m_bRemove)
        std::snprintf(line, sizeof line, "%s", HudText("HUD_SCENERY_REMOVE"));
    else
        std::snprintf(line, sizeof line, "%s", HudText("HUD_SCENERY_BUILD"));
    text->SetText(line);
}

void LoScenerySelector::RefreshColourButtons()
{
    if (g_pHudScenery == nullptr)
        return;
    for (int c = 0; c < 3; ++c) {
        // Slots that hold no icon button, or a button without an icon, are skipped. The tint goes
        // on the icon, so the button shows the colour the tool holds.
        GUIButtonIcon* button = dynamic_cast<GUIButtonIcon*>(m_apSlots[kScenerySlotColour1 + c]);
        if (button == nullptr || button->GetIcon() == nullptr)
            continue;
        float rgba[4];
        GetRemapColourRgba(g_pHudScenery->m_aiColours[c], rgba);
        button->GetIcon()->SetColourRGBA(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
}

// Turns the pictures of the existing cells by changing their image index, which spares rebuilding
// the list.
void LoScenerySelector::ApplyRotation()
{
    if (g_pHudScenery == nullptr)
        return;
    for (int i = 0; i < m_iItemCount; ++i)
        if (GUIButtonTarnelDraw* item = GUIButtonTarnelDraw::Cast(m_apItems[i]))
            item->SetImageIndex(g_pHudScenery->m_iRotation);
}

// ---- Modes and events ---------------------------------------------------------------------------------------

void LoScenerySelector::RefreshList()
{
    if (g_pHudScenery == nullptr)
        return;
    // The cells are left as they are. This returns the placement to its resting state, with no
    // matching, no height lock, no ground mode and no offset, and asks for a new preview.
    HudScenery& tool = *g_pHudScenery;
    ToolToggle(m_apSlots[kScenerySlotMatch], true);
    ToolToggle(m_apSlots[kScenerySlotGround], true);
    tool.m_bMatch = false;
    tool.m_bHeightLock = false;
    tool.m_bGround = false;
    tool.m_iOffset = 0;
    tool.PreviewPlacement(false);
    // Has to follow the change of m_bHeightLock, since RefreshTabs takes the look of raise and
    // lower from it.
    RefreshTabs();
    Update(0.0f);
}

void LoScenerySelector::SetPanelMode(int what)
{
    // Brings the looks in line after a change in the tool: 1 for the height controls, 0 for the
    // rotation. Other values do nothing.
    if (what == 1) {
        ToolToggle(m_apSlots[kScenerySlotGround], true);
        const bool locked = g_pHudScenery != nullptr && g_pHudScenery->m_bHeightLock;
        ToolToggle(m_apSlots[kScenerySlotRaise], !locked);
        ToolToggle(m_apSlots[kScenerySlotLower], !locked);
    } else if (what == 0) {
        ApplyRotation();
    }
}

void LoScenerySelector::ResetDeleteAndPaint()
{
    if (g_pHudScenery == nullptr)
        return;
    HudScenery& tool = *g_pHudScenery;
    // Noted before the modes are switched off below, because afterwards the flags would no longer
    // tell that one had been on.
    const bool reset = tool.m_bRepaint || tool.m_bRemove;
    if (tool.m_bRepaint) {
        tool.SetPaintMode(false);
        ToolToggle(m_apSlots[kScenerySlotRepaint], true);
    }
    if (tool.m_bRemove) {
        tool.SetDeleteMode(false);
        ToolToggle(m_apSlots[kScenerySlotRemove], true);
    }
    if (reset)
        RefreshList();
}

// A press has one of three results: the item already chosen resets the height and matching, a
// press during matching just ends the matching, and otherwise the new item is taken over and
// remembered for its tab.
void LoScenerySelector::SelectItem(int item)
{
    if (g_pHudScenery == nullptr || item < 0 || item >= m_iItemCount)
        return;
    HudScenery& tool = *g_pHudScenery;
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonUpSound();
    tool.m_bSuppressError = true;
    if (tool.m_bRepair) {
        tool.SetRepairMode(false);
        ToolToggle(m_apSlots[kScenerySlotRepair], true);
    }
    if (item == tool.m_iItem) {
        RefreshList();
    } else if (tool.m_bMatch) {
        tool.m_bMatch = false;
        ToolToggle(m_apSlots[kScenerySlotMatch], true);
    } else {
        tool.m_iItem = item;
        RefreshSelection();
        if (g_pHudManager != nullptr)
            g_pHudManager->SetStatusValue(m_iTab, item);
        if (!tool.m_bRemove) {
            if (m_bPointerLayout)
                tool.m_bSuppressError = true;
            tool.PreviewPlacement(false);
        }
    }
    Update(0.0f);
    // Comes last so that choosing an item also leaves the remove and repaint modes. If one was on,
    // RefreshList asks for the preview that was skipped above.
    ResetDeleteAndPaint();
    if (m_bPointerLayout) {
        // The pointer is still over the items after the click, so without the delay TrackPointer
        // would unfold the grid again at once.
        FoldGrid(false);
        m_fHoverDelay = kHoverDelay;
    }
}

// Switches the other modes off when one comes on: keep names the slot that stays.
void LoScenerySelector::ExclusiveMode(int keep)
{
    HudScenery& tool = *g_pHudScenery;
    if (keep != kScenerySlotRepaint && tool.m_bRepaint) {
        tool.SetPaintMode(false);
        ToolToggle(m_apSlots[kScenerySlotRepaint], true);
    }
    if (keep != kScenerySlotCluster && tool.m_bCluster) {
        tool.SetClusterMode(false);
        ToolToggle(m_apSlots[kScenerySlotCluster], true);
    }
    if (keep != kScenerySlotRepair && tool.m_bRepair) {
        tool.SetRepairMode(false);
        ToolToggle(m_apSlots[kScenerySlotRepair], true);
    }
    if (keep != kScenerySlotRemove && tool.m_bRemove) {
        tool.SetDeleteMode(false);
        ToolToggle(m_apSlots[kScenerySlotRemove], true);
    }
}

void LoScenerySelector::ModeButton(GUIObject* object)
{
    // Neither pointer is tested here: OnGUIEvent and OnKeyDown, which call this method, have
    // checked both before.
    HudScenery& tool = *g_pHudScenery;
    HudManager& hud = *g_pHudManager;
    // A toggle's off look is its mode on.
    const bool on = !ToolToggleOn(object);
    const auto endMatch = [&]() {
        if (!tool.m_bMatch)
            return false;
        tool.m_bMatch = false;
        ToolToggle(m_apSlots[kScenerySlotMatch], true);
        return true;
    };
    if (object == m_apSlots[kScenerySlotRaise] || object == m_apSlots[kScenerySlotLower]) {
        // The look is first set to off; SetPanelMode(1) below then lights the button again,
        // because the lock is on by that time.
        ToolToggle(object, true);
        tool.m_bGround = false;
        tool.m_bHeightLock = true;
        if (object == m_apSlots[kScenerySlotRaise])
            tool.RaiseBy(kSceneryHeightStep);
        else
            tool.LowerBy(kSceneryHeightStep);
        SetPanelMode(1);
        Update(0.0f);
        return;
    }
    hud.PlayButtonReleaseSound();
    if (object == m_apSlots[kScenerySlotRemove] || object == m_apSlots[kScenerySlotRepair] ||
        object == m_apSlots[kScenerySlotRepaint]) {
        // During matching the press just ends the matching. The button's look has already changed
        // with the press, so it is flipped back to agree with a mode that did not change.
        if (endMatch()) {
            ToolToggle(object, !ToolToggleOn(object));
            return;
        }
        int slot = kScenerySlotRemove;
        if (object == m_apSlots[kScenerySlotRemove])
            tool.SetDeleteMode(on);
        else if (object == m_apSlots[kScenerySlotRepair])
            tool.SetRepairMode(on), slot = kScenerySlotRepair;
        else
            tool.SetPaintMode(on), slot = kScenerySlotRepaint;
        tool.m_bBuildAvailable = false;
        tool.ResetPlacement();
        // Follows the mode change, so the preview that RefreshList asks for already sees the new
        // mode.
        RefreshList();
        // Needed only when a mode comes on, since switching one off cannot leave two on together.
        if (on)
            ExclusiveMode(slot);
    } else if (object == m_apSlots[kScenerySlotCluster]) {
        // Unlike the three modes above, cluster mode does not call RefreshList, so a locked height
        // or offset survives the change.
        tool.SetClusterMode(on);
        tool.m_bBuildAvailable = false;
        tool.ResetPlacement();
        if (on)
            ExclusiveMode(kScenerySlotCluster);
    } else if (object == m_apSlots[kScenerySlotRotate]) {
        tool.RotateForward();
        ApplyRotation();
    } else if (object == m_apSlots[kScenerySlotGround]) {
        tool.m_bGround = on;
        tool.m_iOffset = 0;
        tool.PreviewPlacement(false);
    } else if (object == m_apSlots[kScenerySlotMatch]) {
        tool.m_bMatch = on;
        // Switching matching on just sets the flag; switching it off also gives up the height that
        // was locked.
        if (!on) {
            tool.m_bHeightLock = false;
            tool.m_iOffset = 0;
            tool.PreviewPlacement(false);
        }
    } else if (object == m_apSlots[kScenerySlotBuild]) {
        tool.PlaceItem();
        // The global is read again instead of using the reference, which allows for PlaceItem
        // ending the tool. Update below makes the same test.
        if (g_pHudScenery != nullptr)
            g_pHudScenery->PreviewPlacement(false);
    } else if (object == m_apSlots[kScenerySlotRemoveButton]) {
        tool.RemoveAtCursor();
    } else if (object == m_apSlots[kScenerySlotRepairButton]) {
        tool.RepairAtCursor();
    }
    Update(0.0f);
}

void LoScenerySelector::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // Tested after the base class has handled the event, as that may have changed the window's
    // state.
    if (!IsActive() || g_pHudScenery == nullptr || object == nullptr || g_pHudManager == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    HudScenery& tool = *g_pHudScenery;
    GUIObject* close = m_apSlots[kWindowClose];
    GUIObject* closeArea = m_apSlots[kWindowCloseArea];
    const int item = ItemOf(object);
    const int tab = TabOf(object);
    int colour = -1;
    for (int c = 0; c < 3; ++c)
        if (object == m_apSlots[kScenerySlotColour1 + c])
            colour = c;
    if (eventType == kGUIEventTouchLeave) {
        if (object == closeArea)
            hud.DeselectIconButton(close);
        return;
    }
    if (eventType == kGUIEventTouchEnter) {
        // Hovering previews an item without choosing it. When the pointer leaves the items,
        // TrackPointer calls RefreshSelection, which brings back the colours and texts of the
        // chosen one.
        if (m_bPointerLayout && item >= 0) {
            Tint(m_apCells[item], kHoverColour);
            ShowItemInfo(item);
        }
        return;
    }
    if (eventType == kGUIEventDragBegan || eventType == kGUIEventDragEnded) {
        if (object == m_apSlots[kWindowTitleBar] || object == m_apSlots[kWindowTitleView])
            m_bWindowDrag = eventType == kGUIEventDragBegan;
        return;
    }
    if (eventType == kGUIEventPressed) {
        if (item >= 0) {
            hud.PlayListSelectSound();
            // A press makes a tap possible; TrackPointer withdraws it when the pointer moves too
            // far, so that dragging the list does not choose an item on release.
            m_bItemTapAllowed = true;
            return;
        }
        hud.PlayButtonPressSound();
        if (object == closeArea)
            hud.SelectIconButton(close);
        // With the pointer the colour selector is open while the button is held: it opens on the
        // press, and a release on the same button closes it. With touch it opens on the release,
        // further down.
        if (colour >= 0 && m_bPointerLayout && g_pHudLayoutManager != nullptr) {
            g_pHudLayoutManager->OpenColourSelector(object, kSceneryColourPrefix, tool.m_aiColours[colour], 1);
            m_iChoosingColour = colour;
            m_iOpenColourButton = colour;
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == close || object == closeArea) {
        hud.PlayButtonReleaseSound();
        // The event ends here, because cancelling can take the tool away and nothing below may use
        // it then.
        CancelTool();
        return;
    }
    if (item >= 0) {
        if (m_bItemTapAllowed)
            SelectItem(item);
        return;
    }
    if (tab >= 0) {
        hud.PlayButtonReleaseSound();
        if (tab != m_iTab)
            SwitchTab(tab);
        else
            RefreshTabs();
        return;
    }
    if (colour >= 0) {
        hud.PlayButtonReleaseSound();
        ToolToggle(object, true);
        if (g_pHudLayoutManager == nullptr)
            return;
        if (m_bPointerLayout) {
            g_pHudLayoutManager->CloseColourSelector();
            return;
        }
        g_pHudLayoutManager->OpenColourSelector(object, kSceneryColourPrefix, tool.m_aiColours[colour], 0);
        m_iChoosingColour = colour;
        return;
    }
    // The loop depends on the enum running from rotate to the repair button without a break for
    // controls of another sort. The colour slots inside that range are left out, as they were
    // handled above.
    for (int slot = kScenerySlotRotate; slot <= kScenerySlotRepairButton; ++slot)
        if (object == m_apSlots[slot] && (slot < kScenerySlotColour1 || slot > kScenerySlotColour3)) {
            ModeButton(object);
            return;
        }
    // An entry of the colour selector: the none entry keeps the colour.
    const int entry = HudLayoutManager::GetColourSelectorIndex(object, kSceneryColourPrefix);
    // -1 means the object is no entry of the selector. The none entry is another negative number:
    // it passes this test, skips the colour change and still frees the colour button below.
    if (entry == -1 || m_iChoosingColour < 0)
        return;
    if (entry >= 0) {
        if (m_iChoosingColour == 0)
            tool.SetColour1(entry);
        else if (m_iChoosingColour == 1)
            tool.SetColour2(entry);
        else
            tool.SetColour3(entry);
        tool.PreviewPlacement(false);
    }
    RefreshColourButtons();
    m_iOpenColourButton = -1;
}

// ---- The frame per frame ------------------------------------------------------------------------------------

bool LoScenerySelector::Update(float dt)
{
    // The base class runs first and its answer is what the method returns; without the tool that
    // is all that happens in a frame.
    const bool closed = HudLayout::Update(dt);
    if (g_pHudScenery == nullptr)
        return closed;
    HudScenery& tool = *g_pHudScenery;
    const bool pointer = m_bPointerLayout;
    const bool money = MoneyOn();
    for (int c = 0; c < 3; ++c)
        if (pointer)
            ToolEnable(m_apSlots[kScenerySlotColour1 + c], m_iOpenColourButton != c);
    const bool modes = tool.m_bRemove || tool.m_bRepair;
    // The build button.
    if (GUIObject* build = m_apSlots[kScenerySlotBuild]) {
        // Two conditions must hold: the tool allows building and the last tried place is valid.
        // Otherwise the label tells the player what to do next.
        ToolEnable(build, tool.m_bBuildAvailable && tool.m_bValid);
        if (tool.m_bValid && tool.m_bBuildAvailable) {
            ToolPricedLabel(build, "HUD_SCENERY_BUILD", money);
        } else if (tool.m_bRepaint) {
            ToolButtonLabel(build, HudText("HUD_SCENERY_TAP_SCENERY_TO_REPAINT"), true);
        } else {
            char text[kHudTextBufferSize];
            ToolParenthesised(text, sizeof text, "HUD_SCENERY_SELECT_POSITION");
            ToolButtonLabel(build, text, false);
        }
        ToolShow(build, !modes);
    }
    // The cost.
    bool costShown = !tool.m_bRepair && (pointer || tool.m_bValid);
    // When removing, the ordinary cost line is shown only with the pointer and with money hidden,
    // where ShowCostText writes the remove word. With money shown, the removal cost takes the same
    // place.
    if (tool.m_bRemove)
        costShown = pointer && !money;
    ToolShow(m_apSlots[kScenerySlotCost], costShown && (pointer || money));
    // The item's controls.
    const bool item = tool.m_iItem >= 0;
    ToolShow(m_apSlots[kScenerySlotRotate], item && tool.m_bRotatable != 0 && !modes);
    // There is no test for the modes here, unlike for rotate, so the button stays available to
    // switch repairing off again.
    ToolShow(m_apSlots[kScenerySlotRepair], item && tool.m_bRepairable != 0);
    ToolShow(m_apSlots[kScenerySlotCluster], item && tool.m_bClusterAllowed != 0);
    // Repainting offers the three colours whatever the item. Otherwise the mask decides: 5 has
    // bits 0 and 2 set and shows the first and third.
    for (int c = 0; c < 3; ++c)
        ToolShow(m_apSlots[kScenerySlotColour1 + c],
                 tool.m_bRepaint || (item && (tool.m_uColourMask & (1 << c)) != 0));
    if (pointer) {
        int shown = 0;
        for (int c = 0; c < 3; ++c)
            shown += ToolShown(m_apSlots[kScenerySlotColour1 + c]) ? 1 : 0;
        // The visible buttons are packed to the right, so this must come after they were shown or
        // hidden. With a mask of 5 the first goes to -32 and the third to -12.
        float x = shown == 3 ? -52.0f : shown == 2 ? -32.0f : -12.0f;
        for (int c = 0; c < 3; ++c)
            if (ToolShown(m_apSlots[kScenerySlotColour1 + c])) {
                ToolPlace(m_apSlots[kScenerySlotColour1 + c], x, -30.0f);
                x += 20.0f;
            }
    }
    // The remove and repair buttons.
    if (GUIObject* remove = m_apSlots[kScenerySlotRemoveButton]) {
        ToolShow(remove, tool.m_bRemove);
        ToolEnable(remove, tool.m_bRemovalTarget);
        if (tool.m_bRemovalTarget) {
            ToolPricedLabel(remove, "HUD_SCENERY_REMOVE", money);
        } else {
            char text[kHudTextBufferSize];
            ToolParenthesised(text, sizeof text, "HUD_SCENERY_TAP_SCENERY");
            ToolButtonLabel(remove, text, false);
        }
    }
    if (GUIObject* repair = m_apSlots[kScenerySlotRepairButton]) {
        ToolShow(repair, tool.m_bRepair);
        ToolEnable(repair, tool.m_bRepairTarget);
        if (tool.m_bRepairTarget) {
            ToolButtonLabel(repair, HudText("HUD_SCENERY_FIX"), false);
        } else {
            char text[kHudTextBufferSize];
            ToolParenthesised(text, sizeof text, "HUD_SCENERY_SELECT_ITEM_TO_REPAIR");
            ToolButtonLabel(repair, text, false);
        }
    }
    // Names and the targets' costs.
    ToolShow(m_apSlots[kScenerySlotName], !modes && !tool.m_bRepaint);
    // While the pointer is over the park the line follows the preview cost. Over the items it is
    // left alone, so the text of a hovered item is not overwritten each frame.
    if (pointer && !m_bPointerOverItems && !ToolPointOverScreen(ToolPointerPosition()))
        ShowCostText(tool.m_iPreviewCost);
    ToolShow(m_apSlots[kScenerySlotRemovalName], tool.m_bRemove);
    ToolShow(m_apSlots[kScenerySlotRemovalCost], tool.m_bRemove && money);
    ToolShow(m_apSlots[kScenerySlotRepairName], tool.m_bRepair);
    ToolShow(m_apSlots[kScenerySlotRepairCost], tool.m_bRepair && money);
    char amount[kHudTextBufferSize];
    if (tool.m_bRemove) {
        SetText(m_apSlots[kScenerySlotRemovalName], tool.m_bRemovalTarget ? tool.m_szRemovalName : "");
        ToolMoneyText(amount, sizeof amount, tool.m_bRemovalTarget ? tool.m_iRemovalCost : 0);
        char line[2 * kHudTextBufferSize];
        if (!tool.m_bRemovalTarget)
            std::snprintf(line, sizeof line, "%s", pointer ? HudText("HUD_SCENERY_TAP_SCENERY") : "");
        else if (pointer)
            std::snprintf(line, sizeof line, "%s: %s", HudText("HUD_SCENERY_REMOVE"), amount);
        else
            std::snprintf(line, sizeof line, "%s", amount);
        SetText(m_apSlots[kScenerySlotRemovalCost], line);
    }
    if (tool.m_bRepair) {
        SetText(m_apSlots[kScenerySlotRepairName], tool.m_bRepairTarget ? tool.m_szRepairName : "");
        ToolMoneyText(amount, sizeof amount, tool.m_bRepairTarget ? tool.m_iRepairCost : 0);
        SetText(m_apSlots[kScenerySlotRepairCost], amount);
    }
    // The height controls (touch interface).
    if (!pointer) {
        const bool heights = item && tool.TakesHeight() && !tool.m_bRepaint && !tool.m_bRemove && !tool.m_bRepair;
        ToolShow(m_apSlots[kScenerySlotGround], heights && !tool.m_bHeightLock);
        ToolShow(m_apSlots[kScenerySlotMatch], heights && tool.m_bHeightLock && tool.m_bValid);
        // Matching can end elsewhere than at this button, so its look is brought in line here.
        if (!tool.m_bMatch)
            ToolToggle(m_apSlots[kScenerySlotMatch], true);
        // The buttons disappear when the tool reports no room in their direction.
        ToolShow(m_apSlots[kScenerySlotRaise], heights && tool.m_bValid && tool.m_iHeightAbove != 0);
        ToolShow(m_apSlots[kScenerySlotLower], heights && tool.m_bValid && tool.m_iHeightBelow != 0);
    }
    // This must stay behind the ToolShow calls above, because it overrides them. The loop also
    // hides the hint, which is why the hint is shown after it.
    if (tool.m_bMatch) {
        for (int slot = kScenerySlotRotate; slot < kScenerySlotCount; ++slot)
            if (slot != kScenerySlotMatch && slot != kScenerySlotItemList)
                ToolShow(m_apSlots[slot], false);
        ToolShow(m_apSlots[kScenerySlotMatchHint], true);
    } else {
        // Nothing above shows the repaint button, so it has to be brought back here after matching
        // has hidden it.
        ToolShow(m_apSlots[kScenerySlotRepaint], true);
        ToolShow(m_apSlots[kScenerySlotMatchHint], false);
    }
    if (pointer) {
        TrackPointer(dt);
        if (!ToolPointOverScreen(ToolPointerPosition())) {
            // Over the park the cursor follows the item, except that repainting and repairing have
            // their own.
            int cursor = CursorOf(tool.m_iCursor);
            if (tool.m_bRepaint)
                cursor = 21;
            else if (tool.m_bRepair)
                cursor = 10;
            g_pHudManager->SetCursor(cursor);
        }
    }
    return closed;
}

// ---- The pointer --------------------------------------------------------------------------------------------

void LoScenerySelector::FoldGrid(bool unfold)
{
    m_bExpanded = unfold;
    SetHeight(unfold ? kSceneryUnfoldedHeight : kSceneryFoldedHeight);
    // The folded 57 is the height BuildControls gives the list, and 28 is what the window needs
    // besides the list when unfolded.
    const float listHeight = unfold ? kSceneryUnfoldedHeight - 28.0f : 57.0f;
    if (GUIObject* area = m_apSlots[kScenerySlotItemArea]) {
        area->SetSize(m_fWidth - 24.0f, listHeight + 2.0f);
        area->SetPositionXY((m_fWidth - 28.0f) / 2.0f + 4.0f, -(listHeight + 2.0f) / 2.0f - 3.0f);
    }
    if (GUIMultiView* list = GUIMultiView::Cast(m_apSlots[kScenerySlotItemList])) {
        list->SetSize(m_fWidth - 28.0f, listHeight);
        // The visible part has changed size, so the chosen cell is scrolled into view again.
        if (g_pHudScenery != nullptr)
            if (GUIObject* cell = GetCell(g_pHudScenery->m_iItem))
                if (GUIContentView* inside = list->GetContentView())
                    inside->ScrollToChild(cell, true);
    }
}

void LoScenerySelector::TrackPointer(float dt)
{
    if (g_pHudScenery == nullptr || g_pHudManager == nullptr)
        return;
    HudScenery& tool = *g_pHudScenery;
    const Vector2 at = ToolPointerPosition();
    // A secondary press that has moved too far no longer counts as a click.
    if (m_bSecondaryPending && g_pHudManager->IsDragDistanceExceeded(m_vSecondaryPress, at))
        m_bSecondaryPending = false;
    // Folding: the grid unfolds under a resting pointer and folds when it leaves the window.
    if (!m_bWindowDrag && g_pHudManager->IsDragDistanceExceeded(m_vLastPointer, at))
        m_bItemTapAllowed = false;
    const bool overItems = ToolHit(m_apSlots[kScenerySlotItemArea], at);
    const bool overWindow = HitTest(at);
    if (m_bExpanded && !overWindow)
        FoldGrid(false);
    if (m_fHoverDelay > 0.0f)
        m_fHoverDelay -= dt;
    // Unfolding waits for a pointer over the items with the button up and the delay run out, so it
    // does not interrupt a press or follow straight on a choice.
    if (!m_bExpanded && overItems && !ToolViewMouseHeld() && m_fHoverDelay <= 0.0f)
        FoldGrid(true);
    if (m_bPointerOverItems && !overItems)
        RefreshSelection();
    m_bPointerOverItems = overItems;
    // Updated before the returns below, so the movement test above measures from the previous
    // frame even while the pointer is over the windows.
    m_vLastPointer = at;
    if (m_bSecondaryHeld || ToolPointOverScreen(at))
        return;
    // During a height drag the vertical movement sets the height, and no new place is looked for.
    if (tool.m_bHeightDrag) {
        tool.DragHeight(at.y);
        return;
    }
    if (g_pGameManager == nullptr)
        return;
    const PickResult* hit = g_pGameManager->PickAtScreenPoint(kToolMainView, at.x, at.y, kPickHover);
    if (hit == nullptr)
        return;
    // Clearing the low five bits gives the corner of a tile of 32: 70 becomes 64. A pick that hit
    // nothing stores -1 for x and y.
    int32_t pick[6] = {hit->state > 0 ? hit->x & ~31 : -1, hit->state > 0 ? hit->y & ~31 : -1, hit->z,
                       hit->pointBytes[2], hit->pointBytes[0], hit->pointBytes[1]};
    // For an item that ignores quarters or edges the matching parts are zeroed, so moving within
    // one tile does not count as a new place.
    if (tool.m_bQuarter == 0)
        pick[4] = pick[5] = 0;
    if (tool.m_bEdge == 0)
        pick[3] = 0;
    // The place is tried again only when the pick differs from the last one, which keeps a resting
    // pointer from repeating the work each frame.
    if (std::equal(std::begin(pick), std::end(pick), std::begin(m_aiHoverPick)))
        return;
    std::copy(std::begin(pick), std::end(pick), std::begin(m_aiHoverPick));
    if (tool.m_bPaintTap)
        return;
    // The old place no longer holds, so a press cannot build there unless the calls below find the
    // new one valid.
    tool.m_bValid = false;
    tool.m_bConfirm = false;
    if (tool.m_bRemove) {
        tool.PickTarget(at, kSceneryPickRemove);
    } else if (tool.m_iItem >= 0 && !tool.m_bRepair && !tool.m_bRepaint) {
        bool moved = false;
        // These two kinds are tried on paths first. If that call reports no success, the general
        // pick is used, as it is for the other kinds.
        if (tool.m_uKind == 4 || tool.m_uKind == 1)
            moved = tool.OnDrag(at, kSceneryPickPaths, true);
        if (!moved)
            tool.OnDrag(at, kSceneryPickPlace, true);
    }
}

void LoScenerySelector::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    if (!m_bPointerLayout || g_pHudScenery == nullptr || ToolPointOverScreen(position))
        return;
    HudScenery& tool = *g_pHudScenery;
    // While matching is on, a press in the park neither builds nor removes.
    if (tool.m_bMatch)
        return;
    if (tool.m_bRepaint) {
        tool.PickPaintTarget(position);
    } else if (tool.m_bRemove) {
        tool.PickTarget(position, kSceneryPickRemove);
        // The pick just made decides: without a target under the pointer the press does nothing.
        if (tool.m_bRemovalTarget)
            tool.RemoveAtCursor();
    } else if (tool.m_bRepair) {
        tool.PickRepairTarget(position, kSceneryPickRepair);
        if (tool.m_bRepairTarget)
            tool.RepairAtCursor();
    } else if (tool.m_bValid) {
        tool.PlaceItem();
        // The global is read again because the placement may have ended the tool.
        if (g_pHudScenery != nullptr) {
            g_pHudScenery->m_bSuppressError = true;
            g_pHudScenery->PreviewPlacement(false);
        }
    }
}

void LoScenerySelector::OnTouchMoved(int /*slot*/, const Vector2& /*from*/, const Vector2& to)
{
    if (!m_bPointerLayout || g_pHudScenery == nullptr || ToolPointOverScreen(to))
        return;
    // Repainting goes on along a drag, while the other modes act on the press alone.
    if (g_pHudScenery->m_bRepaint)
        g_pHudScenery->PickPaintTarget(to);
}

void LoScenerySelector::OnTouchEnded(int /*slot*/, const Vector2& /*position*/)
{
    m_iOpenColourButton = -1;
}

// ---- Keys and the frame's other operations ------------------------------------------------------------------

void LoScenerySelector::OnKeyDown(int key, int extra)
{
    if (!m_bPointerLayout || g_pHudScenery == nullptr || g_pHudManager == nullptr)
        return;
    HudScenery& tool = *g_pHudScenery;
    if (HudUseCancelKey(key)) {
        g_pHudManager->PlayKeySound();
        CancelTool();
        return;
    }
    if (g_pHudManager->IsShortcutPressed(key, kShortcutRotate)) {
        // The key goes through the button and is refused while it is hidden, so an item that
        // cannot be turned stays as it is.
        if (ToolShown(m_apSlots[kScenerySlotRotate]))
            ModeButton(m_apSlots[kScenerySlotRotate]);
        return;
    }
    (void)extra;
    const Vector2 at = ToolPointerPosition();
    // The held flag lets repeated key-down events of one long press through just once; Shift has
    // its own flag for the same purpose.
    if (key == kKeyControlDown && !m_bControlHeld) {
        m_bControlHeld = true;
        tool.m_bSuppressError = true;
        if (g_pGameManager != nullptr) {
            const PickResult* hit = g_pGameManager->PickAtScreenPoint(kToolMainView, at.x, at.y, kSceneryPickMatch);
            if (hit != nullptr && hit->state > 0)
                tool.m_iPointerHeight = hit->z - tool.EffectiveOffset();
        }
        tool.m_bMatch = true;
        tool.m_bHeightLock = true;
        tool.OnDrag(at, kSceneryPickPlace, true);
        // Forgetting the last pick makes TrackPointer treat the next one as new, even if the
        // pointer has not moved.
        std::fill(std::begin(m_aiHoverPick), std::end(m_aiHoverPick), -1);
    } else if (key == kKeyShiftDown && !m_bShiftHeld) {
        m_bShiftHeld = true;
        // Shift alone puts the item on the ground without an offset. With Control held, the
        // matched height is kept.
        if (!m_bControlHeld) {
            tool.m_bGround = true;
            tool.m_iOffset = 0;
            tool.PreviewPlacement(false);
        }
        // If the preview is valid and there is room above or below, Shift starts a height drag
        // instead, and TrackPointer passes it the pointer's y from then on.
        if (tool.TakesHeight() && tool.m_bValid && (tool.m_iHeightAbove != 0 || tool.m_iHeightBelow != 0)) {
            tool.m_bGround = false;
            tool.BeginHeightDrag(at.y);
        }
    }
}

void LoScenerySelector::OnKeyUp(int key, int /*extra*/)
{
    if (!m_bPointerLayout || g_pHudScenery == nullptr)
        return;
    HudScenery& tool = *g_pHudScenery;
    const Vector2 at = ToolPointerPosition();
    if (key == kKeyControlDown) {
        m_bControlHeld = false;
        tool.m_bMatch = false;
        tool.m_bHeightLock = false;
        // The lock is gone by now, so this finds the place anew under the pointer without the
        // matched height.
        tool.OnDrag(at, kSceneryPickPlace, true);
    } else if (key == kKeyShiftDown) {
        m_bShiftHeld = false;
        tool.m_bSuppressError = true;
        tool.m_bGround = false;
        // With Control still held the height reached so far is kept; otherwise the item goes back
        // to an offset of 0.
        tool.m_iOffset = m_bControlHeld ? tool.m_iLastOffset : 0;
        tool.PreviewPlacement(false);
        tool.m_bDragged = false;
        tool.EndHeightDrag();
    }
}

void LoScenerySelector::OnSecondaryButtonDown()
{
    // While this is set TrackPointer makes no pick in the park, so the preview stays where it is
    // during a secondary drag.
    m_bSecondaryHeld = true;
    m_bSecondaryPending = true;
    m_vSecondaryPress = ToolPointerPosition();
}

void LoScenerySelector::OnSecondaryButtonUp()
{
    m_bSecondaryHeld = false;
}

void LoScenerySelector::Refresh()
{
    // The list pointer is fetched again before the tabs are built from it. The cells on show are
    // not rebuilt here.
    if (g_pGameManager != nullptr)
        m_pList = g_pGameManager->GetSceneryItemList();
    BuildTabButtons();
    RefreshTabs();
}

GUIObject* LoScenerySelector::GetFocusObject()
{
    // The content view is the scrolled part of the list; without a list there is no focus object.
    GUIMultiView* list = GUIMultiView::Cast(m_apSlots[kScenerySlotItemList]);
    return list != nullptr ? list->GetContentView() : nullptr;
}

bool LoScenerySelector::OwnsObject(GUIObject* object)
{
    // The items and their frames are kept outside m_apSlots, so they need the second test.
    return ToolWindowOwns(m_apSlots, object) || ItemOf(object) >= 0;
}

bool LoScenerySelector::CancelTool()
{
    return ToolWindowCancel(m_apSlots, &ToolEndScenery);
}

void LoScenerySelector::OnScreenResized()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitWindowToScreen(m_Frame);
}

void LoScenerySelector::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_apSlots[kScenerySlotItemList], dx, dy, 1.0f);
}
