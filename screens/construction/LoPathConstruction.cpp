// The footpath construction window.
//
// Sections: construction and the frame; the tabs; the record; events;
// touches and the pointer; the frame's other operations.
#include "screens/construction/LoPathConstruction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/construction/ControlNames.h"
#include "screens/construction/HudPath.h"

namespace {
// Builds the footpath window and turns its buttons, map touches and pointer moves into input
// numbers for the game's path construction. Step sends an input, and ApplyStatus copies the
// returned record into the HudPath tool, from which RefreshControls sets what is shown, enabled
// and priced. Tab 0 works on single tiles and tab 1 extends a path piece by piece. The two tabs
// reuse some of the same slots in m_apSlots, so one tab's widgets are destroyed before the other's
// are built. With touch a tile is selected by one tap and built by a second; with the pointer a
// press builds at once.
constexpr float kWidth = 88.0f;
constexpr float kTab0TouchHeight = 70.0f;
constexpr float kTab0PointerHeight = 50.0f;
constexpr float kTab1Height = 157.0f;
// Puts a widget out of sight while it still exists. With the pointer the remove button of tab 0
// stands here, and its shown state still tells OnSecondaryButtonUp whether removing is possible.
constexpr float kOffScreen = -99968.0f;
constexpr float kCostSize = 0.65f;
constexpr int kCursorTile = 13;
constexpr int kCursorRun = 10;
constexpr uint32_t kPickToolMode = 1;
constexpr int kTarnelStateNoQueues = 5;   // the state in which the tool lays no queue lines
constexpr int kTypeSelectorPlacement = 2;
constexpr float kTypeSelectorOffset = 4.0f;

constexpr ToolRgba kChosenBacking{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ToolRgba kOtherBacking{0.75f, 0.7f, 0.65f, 1.0f};

// The direction buttons, by input 2 to 5.
struct DirectionButton {
    // BuildTab uses stateFourBack as the third of the four background images and back for the
    // other three: the first row gives 42, 42, 255, 42.
    int icon, back, stateFourBack;
    float x, y;
};
// The order is fixed: the same index selects the row here, the slots from kPathSlotDirection0 and
// the input from kPathInputDirection0.
constexpr DirectionButton kDirections[4] = {
    {88, 42, 255, 10.0f, -30.0f},  // input 2
    {89, 41, 257, 10.0f, -56.0f},  // input 3
    {90, 40, 256, -10.0f, -56.0f}, // input 4
    {91, 43, 254, -10.0f, -30.0f}, // input 5
};
struct SlopeButton {
    const char* name;
    int input, icon;
    float x;
};
// The index also selects the slots from kPathSlotSlope0, and InputOf returns the input stored
// here. Moving a row moves its button with it.
constexpr SlopeButton kSlopes[3] = {
    {kNamePathConsSlopeDown, kPathInputSlopeDown, 100, -20.0f},
    {kNamePathConsSlopeLevel, kPathInputLevel, 101, 0.0f},
    {kNamePathConsSlopeUp, kPathInputSlopeUp, 102, 20.0f},
};

// An invisible view of 20 by 20 that takes touches at the place of a direction or slope button.
// InputOf gives it the same input as the button, and it stays shown when the button is disabled as
// the current choice. Null when no view could be spawned.
GUIView* HitView(int layer, GUIObject* parent, const char* name, float x, float y)
{
    GUIView* view = GUIView::Cast(ToolSpawn(kGUITypeView, layer));
    if (view == nullptr)
        return nullptr;
    view->SetParent(parent);
    view->SetHorzAnchor(kAnchorHorzCenter);
    view->SetVertAnchor(kAnchorTop);
    view->SetSize(20.0f, 20.0f);
    view->SetPositionXY(x, y);
    view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    view->SetCanCollide(true);
    view->SetID(name);
    view->SetHasToolTip(true);
    return view;
}

// An object that is not a text is passed over, so callers need not know which cost texts the
// current tab has.
void ShowCost(GUIObject* object, int64_t money)
{
    if (GUIText* text = GUIText::Cast(object)) {
        char amount[kHudTextBufferSize];
        ToolMoneyText(amount, sizeof amount, money);
        text->SetText(amount);
    }
}

bool TarnelStateNoQueues()
{
    return g_pGameManager != nullptr && g_pGameManager->GetStatus()->state == kTarnelStateNoQueues;
}
} // namespace

// ---- Construction and the frame ----------------------------------------------------------------------------

LoPathConstruction::LoPathConstruction()
{
    if (g_pHudManager != nullptr) {
        g_pHudManager->PlayWindowOpenSound();
        g_pHudManager->RefreshParkInfoWindow();
    }
    // Update compares the view's rotation with this to notice a turn.
    m_iRotation = ToolViewRotation();
    if (g_pHudPath != nullptr)
        g_pHudPath->SetDirectional(false);
    m_iWindowLayer = RegisterAsWindow();
    BuildFrame();
    BuildTab();
    RefreshControls();
    RefreshTabButtons();
    // Sent after the widgets exist, because ApplyStatus sets button faces and refreshes the
    // controls. The mode goes first, then the footpath kind.
    Step(kPathInputTileMode);
    Step(kPathInputPath);
    // Comes after BuildTab, which sets the window's final height.
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreen(m_Frame);
}

LoPathConstruction::~LoPathConstruction()
{
    // Keeps the tab number in the shared pointer state, where it outlives the window.
    if (g_pHudManager != nullptr)
        g_pHudManager->GetPointerStateBlock()->footpathTab = m_iTab;
    DestroyObjects();
}

void LoPathConstruction::BuildFrame()
{
    HudTemplates* style = ToolStyle();
    // Without a style or an engine nothing is built; the methods below then work on slots that
    // were not filled here.
    if (style == nullptr || g_pEngine == nullptr)
        return;
    CreateFrame(style, m_iWindowLayer, kPlaceLeftOverBar, true, false, true, false, kWidth, kTab0TouchHeight);
    GUIObject* frame = m_Frame.parts[kWindowFrame];
    GUIObject* content = m_Frame.parts[kWindowContent];
    for (int tab = 0; tab < 2; ++tab) {
        ToolStyle();
        style->SetTabButtonStyle();
        style->SetIconButtonImages(122 + tab, 122 + tab, 122 + tab, 122 + tab, 15, 11, 11, 11);
        // The tabs stand 22 apart: tab 0 at x 14 with image 122, tab 1 at x 36 with image 123.
        GUIButtonIcon* button = style->CreateIconButtonNoDownState(
            g_pEngine->SpawnGUIButtonIcon(m_iWindowLayer), frame, kAnchorLeft, kAnchorTop,
            tab == 0 ? kNamePathConsTab0 : kNamePathConsTab1, 14.0f + 22.0f * static_cast<float>(tab), -30.0f);
        if (button != nullptr)
            button->SetCanToggle(true);
        m_apSlots[kPathSlotTab0 + tab] = button;
    }
    SetTitle();
    const bool queues = !TarnelStateNoQueues();
    for (int kind = 0; kind < 2; ++kind) {
        // Where the tool lays no queue lines, the queue button and its backing are not made, and
        // their slots stay as they were.
        if (kind == 1 && !queues)
            break;
        // The backing starts with image 124 for footpaths and 1 for queues, the same pair
        // RefreshControls uses for the chosen and the other kind.
        const ToolFace made = ToolFaceOnBacking(m_iWindowLayer, content, kAnchorHorzCenter, kAnchorTop,
                                                kind == 0 ? -20.0f : 20.0f, -14.0f, 0.0f, kind == 0 ? 124 : 1,
                                                kind == 0 ? kNamePathConsTypePath : kNamePathConsTypeQueue,
                                                kind == 0 ? &m_aPathIcons[0] : &m_aQueueIcons[0]);
        m_apSlots[kPathSlotPathHighlight + kind] = made.backing;
        m_apSlots[kPathSlotPathType + kind] = made.face;
    }
}

// Reads m_bFootpathKind, so callers set the kind first and call this afterwards.
void LoPathConstruction::SetTitle()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitTitleText(HudText(m_bFootpathKind ? "HUD_PATH_FOOTPATH" : "HUD_PATH_QUEUE_LINE"),
                                      m_Frame.parts[kWindowTitleText], kWidth);
}

void LoPathConstruction::SetFace(int slot, const GameIcon* icon)
{
    if (GUIButtonTarnelDraw* button = GUIButtonTarnelDraw::Cast(m_apSlots[slot])) {
        button->SetImageList(icon, true);
        button->SetImageIndex(0);
    }
}

// ---- The tabs -----------------------------------------------------------------------------------------------

void LoPathConstruction::BuildTab()
{
    // A tile remembered from the other tab must not turn the first tap in this one into a repeated
    // tap.
    ForgetTouchedPick();
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    // An unknown tab is logged and leaves the window without tab widgets, at its present height.
    if (m_iTab != 0 && m_iTab != 1) {
        DebugLog("LoPathConstruction Error : Unknown tab");
        return;
    }
    GUIObject* content = m_Frame.parts[kWindowContent];
    const bool pointer = HudPointerInterface();
    if (m_iTab == 0) {
        // While the terraform window is open, releases on the map and pointer tracking are
        // ignored, so tile mode closes it.
        ToolCloseLayout(kLayoutTerraform);
        // Build and change share the place at y 12, and RefreshControls shows each when its input
        // is available. With the pointer the remove button goes off the screen, since the
        // secondary button does its work.
        struct {
            int slot;
            const char* name;
            int preset;
            float y;
        } const buttons[] = {
            {kPathSlotBuild, kNamePathConsContBuild, 0, 12.0f},
            {kPathSlotChange, "", 1, 12.0f},
            {kPathSlotRemove, kNamePathConsContDelete, 2, pointer ? kOffScreen : 32.0f},
        };
        for (const auto& row : buttons) {
            ToolStyle();
            if (row.preset == 0)
                style->SetBuildButtonStyle();
            else if (row.preset == 1)
                style->SetChangeButtonStyle();
            else
                style->SetRemoveButtonStyle();
            if (pointer)
                style->SetToolButtonFrameColors();
            style->SetTextButtonSize(86.0f, 20.0f);
            m_apSlots[row.slot] = style->CreateTextButton(ToolSpawn(kGUITypeButtonFrame, m_iWindowLayer), content,
                                                          kAnchorHorzCenter, kAnchorBottom, "", row.name, 0.0f, row.y);
        }
        // The same heights as in the button table, so each price lies on the row of a button.
        const float costY[3] = {12.0f, 12.0f, pointer ? kOffScreen : 32.0f};
        for (int i = 0; i < 3; ++i)
            m_apSlots[kPathSlotBuildCost + i] = ToolTextObject(m_iWindowLayer, content, kAnchorRight, kAnchorBottom,
                                                               -5.0f, costY[i], kCostSize, ToolCostColour(), kTextRight,
                                                               kTextVertCenter);
        // With the pointer there is no visible remove row, and the window is 20 lower: 50 instead
        // of 70, the height of one button.
        m_fHeight = pointer ? kTab0PointerHeight : kTab0TouchHeight;
    } else {
        for (int d = 0; d < 4; ++d) {
            const DirectionButton& row = kDirections[d];
            ToolStyle();
            style->SetIconButtonSize(20.0f, 20.0f);
            GUIButtonIcon* button = ToolIconButton(m_iWindowLayer, content, kAnchorHorzCenter, kAnchorTop,
                                                   kNamePathConsDirection, row.x, row.y, row.icon,
                                                   {row.back, row.back, row.stateFourBack, row.back}, false);
            if (button != nullptr && button->GetIcon() != nullptr)
                button->GetIcon()->SetSize(30.0f, 30.0f);
            m_apSlots[kPathSlotDirection0 + d] = button;
            m_apSlots[kPathSlotDirectionHit0 + d] = HitView(m_iWindowLayer, content, kNamePathConsDirection, row.x, row.y);
        }
        for (int s = 0; s < 3; ++s) {
            ToolStyle();
            m_apSlots[kPathSlotSlope0 + s] = ToolIconButton(m_iWindowLayer, content, kAnchorHorzCenter, kAnchorTop,
                                                            kSlopes[s].name, kSlopes[s].x, -78.0f, kSlopes[s].icon,
                                                            {1, 2, 2, 124}, false);
            m_apSlots[kPathSlotSlopeHit0 + s] = HitView(m_iWindowLayer, content, kSlopes[s].name, kSlopes[s].x, -78.0f);
        }
        ToolStyle();
        style->SetBuildButtonStyle();
        style->SetTextButtonSize(86.0f, 65.0f);
        GUIButtonFrame* build = style->CreateTextButton(ToolSpawn(kGUITypeButtonFrame, m_iWindowLayer), content,
                                                        kAnchorHorzCenter, kAnchorBottom, "", kNamePathConsContBuild,
                                                        0.0f, 34.5f);
        m_apSlots[kPathSlotBuild] = build;
        if (build != nullptr) {
            if (GUIText* label = build->GetLabel()) {
                // Moves the label to -32.5 + 9 = -23.5, out of the way of the preview that takes
                // up most of this button.
                label->SetPositionXY(0.0f, -65.0f / 2.0f + 9.0f);
                label->SetAutoScale(false, -1.0f);
            }
            // The preview leaves 4 of the button's width and 18 of its height free, which makes it
            // 82 by 47. Its y position is -47 / 2 - 2 = -25.5.
            const float frameWidth = 86.0f - 4.0f;
            const float frameHeight = 65.0f - 18.0f;
            style->Reset();
            GUIFrameView* frame = style->CreateFrameView(ToolSpawn(kGUITypeFrameView, m_iWindowLayer), build,
                                                         kAnchorHorzCenter, kAnchorTop, nullptr, 0.0f,
                                                         -frameHeight / 2.0f - 2.0f, frameWidth, frameHeight);
            m_apSlots[kPathSlotPreviewFrame] = frame;
            GUISimpleMiniView* view = GUISimpleMiniView::Cast(ToolSpawn(kGUITypeSimpleMiniView, m_iWindowLayer));
            m_apSlots[kPathSlotPreview] = view;
            if (view != nullptr) {
                view->SetParent(frame);
                view->SetHorzAnchor(kAnchorHorzCenter);
                view->SetVertAnchor(kAnchorVertCenter);
                view->SetSize(frameWidth, frameHeight);
                view->SetPositionXY(0.0f, 0.0f);
                view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
                // The viewport is read once, when the tab is built; RefreshControls does not set
                // it again. Without a path tool it is -1.
                view->SetDrawView(g_pHudPath != nullptr ? g_pHudPath->Status().previewViewport : -1);
                view->SetActive(true);
                view->FitImage(true, false, 96.0f, 96.0f, 1.12f);
            }
        }
        ToolStyle();
        style->SetActionIconButtonStyle();
        style->SetIconButtonGlyphColorUp(1.0f, 0.0f, 0.0f, 1.0f);
        m_apSlots[kPathSlotRemove] = ToolIconButton(m_iWindowLayer, content, kAnchorLeft, kAnchorTop,
                                                    kNamePathConsContDelete, 14.0f, -46.0f, 87, {3, 4, 4, 4}, false);
        // Tab 1 makes just this one cost text, which ShowCosts fills from costShown.
        m_apSlots[kPathSlotBuildCost] = ToolTextObject(m_iWindowLayer, content, kAnchorRight, kAnchorBottom, -5.0f,
                                                       12.0f, kCostSize, ToolCostColour(), kTextRight, kTextVertCenter);
        m_fHeight = kTab1Height;
    }
    // Last step of both branches, once m_fHeight is known for the tab.
    style->ResizeWindowHeight(m_Frame, m_fHeight);
}

// Slots before kPathSlotTabFirst keep their widgets across a tab switch. A widget that belongs to
// one tab needs a slot from there on, or it would survive the switch.
void LoPathConstruction::DestroyTab()
{
    for (int slot = kPathSlotTabFirst; slot < kPathSlotCount; ++slot)
        ToolDestroy(m_apSlots[slot]);
}

void LoPathConstruction::RefreshTabButtons()
{
    // The toggle is on for the tab that is not chosen: with tab 0 open, button 0 is off and button
    // 1 is on.
    for (int tab = 0; tab < 2; ++tab)
        ToolToggle(m_apSlots[kPathSlotTab0 + tab], tab != m_iTab);
}

void LoPathConstruction::SwitchTab(int tab)
{
    // Cleared even when the open tab is pressed again, which ends a pointer run and lets
    // TrackPointer follow the pointer once more.
    m_bPointerRun = false;
    if (tab != m_iTab && g_pHudPath != nullptr) {
        ForgetTouchedPick();
        g_pHudPath->ClearTapReady();
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonReleaseSound();
        // BuildTab reads m_iTab, so it changes first. DestroyTab must come before BuildTab: both
        // tabs use slots such as kPathSlotBuild, and building first would overwrite pointers to
        // widgets that still exist.
        m_iTab = tab;
        RefreshTabButtons();
        DestroyTab();
        BuildTab();
        m_bDirectional = tab == 1;
        g_pHudPath->SetDirectional(m_bDirectional);
        // The game changes mode last, so the record that comes back refreshes the new tab's
        // widgets and not the destroyed ones.
        Step(tab == 1 ? kPathInputDirectional : kPathInputTileMode);
    }
    // Also runs when the tab did not change, which puts the toggle buttons back in line with
    // m_iTab.
    RefreshTabButtons();
    RefreshControls();
}

// ---- The record ---------------------------------------------------------------------------------------------

void LoPathConstruction::Step(int input)
{
    if (g_pGameManager != nullptr)
        ApplyStatus(g_pGameManager->UpdatePathConstruction(input));
}

// Takes in the game's answer to an input. A null record, as Step's callers may get from the game,
// changes nothing.
void LoPathConstruction::ApplyStatus(const PathConstructionStatus* record)
{
    if (record == nullptr || g_pHudPath == nullptr)
        return;
    HudPath& path = *g_pHudPath;
    // Copied first, because RefreshControls and the lines below read the tool's copy and not the
    // argument.
    path.CopyPathState(*record);
    RefreshControls();
    const PathConstructionStatus& status = path.Status();
    // An index at or past the end of the icon tables falls back to entry 0.
    const int selected = status.selectedIndex < kHudImageTableEntries ? status.selectedIndex : 0;
    SetFace(kPathSlotPathType, &m_aPathIcons[selected]);
    SetFace(kPathSlotQueueType, &m_aQueueIcons[selected]);
    if (status.newError != 0 && status.errorText[0] != '\0') {
        // Suppression covers one error: the flag is cleared below whether or not the error was
        // shown. Callers set it right before a step whose refusal they expect.
        if (!path.IsSuppressingError()) {
            char text[kToolTextSize];
            GetGameErrorText(text, sizeof text, status.result, status.errorText);
            path.ShowResult(text, status.errorX, status.errorY, status.errorZ);
        }
        path.SetSuppressError(false);
        // Clears the message in the game, or Update would find the same error in the next frame
        // and report it again.
        if (g_pGameManager != nullptr)
            g_pGameManager->ClearPathMessage();
        // A refused step has no cost to float up, so the method ends here.
        return;
    }
    if (status.lastCost != 0)
        ToolShowFloatingCost(status.lastCost, status.costX, status.costY, status.costZ);
}

// Sets the whole window from the tool's copy of the record and can be called at any time. It sends
// nothing to the game, so it is also the way to redraw after MoveCursor.
void LoPathConstruction::RefreshControls()
{
    if (g_pHudPath == nullptr)
        return;
    HudPath& path = *g_pHudPath;
    const PathConstructionStatus& status = path.Status();
    // The icons of the path types, the kind buttons' faces and the selector's pictures.
    const int types = status.typeCount < kHudImageTableEntries ? status.typeCount : kHudImageTableEntries;
    // The selector gets m_Types by address in OpenTypeSelector. Entries from count onward are
    // null, so a type that has gone leaves no old icon behind.
    m_Types.count = static_cast<uint8_t>(types);
    for (int i = 0; i < kHudImageTableEntries; ++i) {
        m_aPathIcons[i].set = status.pathIcons[i];
        m_aQueueIcons[i].set = status.queueIcons[i];
        m_Types.lists[0][i] = i < types ? &m_aPathIcons[i] : nullptr;
        m_Types.lists[1][i] = i < types ? &m_aQueueIcons[i] : nullptr;
    }
    // Two answers disable a button: 0, when the input is not possible, and kPathCurrent, when it
    // is already in force.
    auto usable = [&](int input) {
        const int value = path.IsInputAvailable(input);
        return value != 0 && value != kPathCurrent;
    };
    ToolEnable(m_apSlots[kPathSlotPathType], usable(kPathInputPath));
    ToolEnable(m_apSlots[kPathSlotQueueType], usable(kPathInputQueue));
    // A direction that is not possible disappears together with its touch view. The current
    // direction stays visible but disabled.
    for (int d = 0; d < 4; ++d) {
        const int value = path.IsInputAvailable(kPathInputDirection0 + d);
        GUIObject* button = m_apSlots[kPathSlotDirection0 + d];
        ToolShow(button, value != 0);
        ToolEnable(button, value != 0 && value != kPathCurrent);
        ToolShow(m_apSlots[kPathSlotDirectionHit0 + d], value != 0);
    }
    // The three slope buttons come and go as a group. If just the level slope is available, all
    // three are shown and the other two are disabled.
    bool anySlope = false;
    for (const SlopeButton& slope : kSlopes)
        anySlope = anySlope || path.IsInputAvailable(slope.input) != 0;
    for (int s = 0; s < 3; ++s) {
        ToolShow(m_apSlots[kPathSlotSlope0 + s], anySlope);
        ToolShow(m_apSlots[kPathSlotSlopeHit0 + s], anySlope);
        ToolEnable(m_apSlots[kPathSlotSlope0 + s], usable(kSlopes[s].input));
    }
    if (m_iTab == 0) {
        struct {
            int slot, input;
            const char* key;
            int64_t cost;
        } const buttons[] = {
            {kPathSlotBuild, kPathInputBuild, "HUD_SCENERY_BUILD", status.placeCost},
            {kPathSlotRemove, kPathInputRemove, "HUD_SCENERY_REMOVE", status.removeCost},
            {kPathSlotChange, kPathInputChange, "HUD_PATH_CHANGE", status.changeCost},
        };
        // Notes whether any of the three actions is possible on the selected tile, for the prompt
        // below.
        bool any = false;
        for (const auto& row : buttons) {
            const bool shown = path.IsInputAvailable(row.input) != 0;
            any = any || shown;
            ToolShow(m_apSlots[row.slot], shown);
            ToolEnable(m_apSlots[row.slot], shown);
            if (shown)
                ToolPricedLabel(m_apSlots[row.slot], row.key, ToolMoneySet(row.cost));
        }
        // With no action possible, the build button, hidden by the loop, comes back disabled and
        // asks for a position. BuildAtCursor therefore tests both shown and enabled before it
        // builds.
        if (!any) {
            char text[kToolTextSize];
            ToolParenthesised(text, sizeof text, "HUD_SCENERY_SELECT_POSITION");
            ToolShow(m_apSlots[kPathSlotBuild], true);
            ToolEnable(m_apSlots[kPathSlotBuild], false);
            ToolButtonLabel(m_apSlots[kPathSlotBuild], text, false);
        }
    } else {
        // In tab 1 the remove button takes back the last piece, so its input differs from that of
        // tab 0.
        const bool removable = path.IsInputAvailable(kPathInputRemoveLast) != 0;
        ToolShow(m_apSlots[kPathSlotRemove], removable);
        ToolEnable(m_apSlots[kPathSlotRemove], removable);
        GUIObject* build = m_apSlots[kPathSlotBuild];
        const bool extend = path.IsInputAvailable(kPathInputExtend) != 0;
        // Here the build button stays visible: with a price while the path can be extended,
        // otherwise disabled with a request for a start position. The preview inside it is shown
        // just in the first case.
        ToolShow(build, true);
        ToolEnable(build, extend);
        // The tool is told as well, since it takes part in handling taps on the map.
        path.SetBuildShown(extend);
        if (extend) {
            ToolPricedLabel(build, "HUD_SCENERY_BUILD", ToolMoneySet(status.costShown));
        } else {
            char text[kToolTextSize];
            ToolParenthesised(text, sizeof text, "HUD_PATH_SELECT_START_POSITION");
            ToolButtonLabel(build, text, false);
        }
        ToolShow(m_apSlots[kPathSlotPreviewFrame], extend);
    }
    for (int kind = 0; kind < 2; ++kind)
        if (GUIView* backing = GUIView::Cast(m_apSlots[kPathSlotPathHighlight + kind])) {
            // Works for both kinds: with footpaths chosen, kind 0 gives true == true; with queues
            // chosen, kind 1 gives false == false.
            const bool chosen = (kind == 0) == m_bFootpathKind;
            DataTexture* sheet =
                g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetUI) : nullptr;
            backing->SetTexture(sheet, chosen ? 124 : 1, false, false);
            const ToolRgba& colour = chosen ? kChosenBacking : kOtherBacking;
            backing->SetColourRGBA(colour.r, colour.g, colour.b, colour.a);
        }
    ShowCosts();
}

void LoPathConstruction::ShowCosts()
{
    if (g_pHudPath == nullptr)
        return;
    const PathConstructionStatus& status = g_pHudPath->Status();
    // In tab 1 the price is costShown, the same figure as on the build button's label; in tab 0 it
    // is the price of placing on the tile.
    ShowCost(m_apSlots[kPathSlotBuildCost], m_iTab == 1 ? status.costShown : status.placeCost);
    ShowCost(m_apSlots[kPathSlotRemoveCost], status.removeCost);
    ShowCost(m_apSlots[kPathSlotChangeCost], status.changeCost);
}

// ---- Events --------------------------------------------------------------------------------------------------

int LoPathConstruction::InputOf(GUIObject* object) const
{
    // Without this test a null object could match a slot that holds no widget.
    if (object == nullptr)
        return -1;
    // A button and the invisible view at its place give the same input.
    for (int d = 0; d < 4; ++d)
        if (object == m_apSlots[kPathSlotDirection0 + d] || object == m_apSlots[kPathSlotDirectionHit0 + d])
            return kPathInputDirection0 + d;
    for (int s = 0; s < 3; ++s)
        if (object == m_apSlots[kPathSlotSlope0 + s] || object == m_apSlots[kPathSlotSlopeHit0 + s])
            return kSlopes[s].input;
    // The same slots mean different things in each tab: the build slot is kPathInputBuild in tab 0
    // and kPathInputExtend in tab 1, and the remove slot changes in the same way.
    if (m_iTab == 0) {
        if (object == m_apSlots[kPathSlotBuild])
            return kPathInputBuild;
        if (object == m_apSlots[kPathSlotRemove])
            return kPathInputRemove;
        if (object == m_apSlots[kPathSlotChange])
            return kPathInputChange;
    } else {
        if (object == m_apSlots[kPathSlotBuild])
            return kPathInputExtend;
        if (object == m_apSlots[kPathSlotRemove])
            return kPathInputRemoveLast;
    }
    // -1 also comes back for the kind, tab and close buttons, so OnGUIEvent deals with those
    // before it looks at the input.
    return -1;
}

void LoPathConstruction::OpenTypeSelector(bool footpath, int hold)
{
    if (g_pHudLayoutManager == nullptr || g_pHudPath == nullptr)
        return;
    // Closes an earlier selector first, so the one for the other kind does not stay open beside
    // the new one.
    g_pHudLayoutManager->CloseType(kLayoutTarnelButtonSelector);
    GUIObject* button = m_apSlots[footpath ? kPathSlotPathType : kPathSlotQueueType];
    // The name prefix and the list number go together: list 0 holds footpaths, list 1 queues.
    // OnSelectorEntry uses the same prefixes to recognise the entries.
    HudLayout* selector = g_pHudLayoutManager->CreateTarnelSelector(
        kLayoutTarnelButtonSelector, footpath ? kPathSelectorPrefix : kQueueSelectorPrefix, &m_Types,
        footpath ? 0 : 1, g_pHudPath->Status().selectedIndex, false);
    if (selector == nullptr)
        return;
    selector->ShowAtObject(button, kTypeSelectorPlacement, kTypeSelectorOffset);
    if (hold != 0)
        selector->SetPressAndHold(hold);
}

// A kind button: the kind is sent (in tab 0 its refusal is expected and kept
// quiet); the kind already chosen opens the selector of the path types.
void LoPathConstruction::ChooseKind(bool footpath, bool openSelector)
{
    if (g_pHudPath == nullptr)
        return;
    if (m_iTab == 0)
        g_pHudPath->SetSuppressError(true);
    // Compared before m_bFootpathKind changes; afterwards the two would always be equal and the
    // selector would open on the first press.
    const bool wasChosen = m_bFootpathKind == footpath;
    Step(footpath ? kPathInputPath : kPathInputQueue);
    if (openSelector && wasChosen)
        OpenTypeSelector(footpath, 0);
    // Step has already refreshed the controls, but with the old kind. The second refresh moves the
    // highlight, and the title follows.
    m_bFootpathKind = footpath;
    RefreshControls();
    SetTitle();
}

void LoPathConstruction::OnSelectorEntry(GUIObject* object)
{
    // An entry's name tells which selector it came from. -1 means the object is not an entry of
    // that prefix, so an object that belongs to neither leaves the loop with no effect.
    for (bool footpath : {true, false}) {
        const int index =
            HudLayoutManager::GetTarnelSelectorIndex(object, footpath ? kPathSelectorPrefix : kQueueSelectorPrefix);
        if (index == -1)
            continue;
        if (index >= 0 && g_pGameManager != nullptr) {
            ApplyStatus(g_pGameManager->SelectPathType(index));
            // Set after the type's own record has been applied, so an error from choosing the type
            // is not muted by this; the quiet is for the kind that is sent again below.
            if (m_iTab == 0 && g_pHudPath != nullptr)
                g_pHudPath->SetSuppressError(true);
            Step(footpath ? kPathInputPath : kPathInputQueue);
        }
        RefreshControls();
        return;
    }
}

void LoPathConstruction::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || g_pHudPath == nullptr || object == nullptr || g_pHudManager == nullptr)
        return;
    GUIObject* close = m_apSlots[kWindowClose];
    GUIObject* closeArea = m_apSlots[kWindowCloseArea];
    const bool pointer = HudPointerInterface();
    const int input = InputOf(object);
    const bool kind = object == m_apSlots[kPathSlotPathType] || object == m_apSlots[kPathSlotQueueType];
    const int tab = object == m_apSlots[kPathSlotTab0] ? 0 : object == m_apSlots[kPathSlotTab1] ? 1 : -1;
    if (eventType == kGUIEventTouchLeave) {
        if (object == closeArea)
            g_pHudManager->DeselectIconButton(close);
        return;
    }
    if (eventType == kGUIEventPressed) {
        // The three tile buttons do nothing on release with the pointer, where a press on the map
        // does the work. That is why they make no sound then.
        const bool tileButton = m_iTab == 0 && (input == kPathInputBuild || input == kPathInputRemove ||
                                                input == kPathInputChange);
        if (object == close || kind || (input >= 0 && !tileButton) || (tab >= 0 && tab != m_iTab) ||
            (tileButton && !pointer))
            g_pHudManager->PlayButtonPressSound();
        if (object == closeArea)
            g_pHudManager->SelectIconButton(close);
        // With the pointer a kind button acts on the press: its selector opens held.
        if (kind && pointer) {
            const bool footpath = object == m_apSlots[kPathSlotPathType];
            if (m_iTab == 0)
                g_pHudPath->SetSuppressError(true);
            Step(footpath ? kPathInputPath : kPathInputQueue);
            OpenTypeSelector(footpath, 1);
            m_bFootpathKind = footpath;
            RefreshControls();
            SetTitle();
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == close || object == closeArea) {
        g_pHudManager->PlayButtonReleaseSound();
        CancelTool();
        return;
    }
    if (kind) {
        g_pHudManager->PlayButtonReleaseSound();
        // The press has already sent the kind and opened the selector; letting go closes it.
        if (pointer) {
            if (g_pHudLayoutManager != nullptr)
                g_pHudLayoutManager->CloseTarnelSelector();
            return;
        }
        ChooseKind(object == m_apSlots[kPathSlotPathType], true);
        return;
    }
    if (tab >= 0) {
        SwitchTab(tab);
        return;
    }
    switch (input) {
    // Whatever matched no button of this window may be an entry of the type selector.
    case -1: OnSelectorEntry(object); return;
    case kPathInputBuild:
    case kPathInputRemove:
    case kPathInputChange:
        if (pointer)
            return;
        g_pHudManager->PlayButtonReleaseSound();
        g_pHudManager->CloseToolPanelsAndUnpause();
        Step(input);
        // The tile has just changed, so the next tap on it selects again and does not act as a
        // second tap.
        ForgetTouchedPick();
        return;
    case kPathInputExtend: {
        g_pHudManager->PlayButtonReleaseSound();
        g_pHudManager->CloseToolPanelsAndUnpause();
        // Calls the game directly and not through Step, because the result must be read first:
        // ApplyStatus may clear the error message that tells success from failure.
        const PathConstructionStatus* record =
            g_pGameManager != nullptr ? g_pGameManager->UpdatePathConstruction(kPathInputExtend) : nullptr;
        if (record != nullptr && record->newError == 0)
            g_pHudPath->SetBuilt(true);
        ApplyStatus(record);
        return;
    }
    case kPathInputRemoveLast:
        g_pHudManager->PlayButtonReleaseSound();
        g_pHudManager->CloseToolPanelsAndUnpause();
        Step(kPathInputRemoveLast);
        return;
    // The direction and slope inputs end up here and need nothing beyond the step itself.
    default:
        g_pHudManager->PlayButtonReleaseSound();
        Step(input);
        return;
    }
}

// ---- Touches and the pointer ----------------------------------------------------------------------------------

void LoPathConstruction::ForgetTouchedPick()
{
    // The -1 values stand for no remembered tile, so the next tap counts as a first one.
    m_aiTouchedPick[0] = m_aiTouchedPick[1] = -1;
    m_aiTouchedPick[2] = 0;
}

void LoPathConstruction::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    if (!HudPointerInterface())
        return;
    m_bPrimaryHeld = true;
    // BuildAlong draws its line from this point, so a drag starts at the press and not where the
    // pointer was tracked before.
    m_vTracked = position;
    if (ToolPointOverScreen(position) || g_pHudPath == nullptr || g_pGameManager == nullptr)
        return;
    // A press in the frame the pointer came to its tile builds there, not on
    // the tile the cursor stood on in the last frame.
    int32_t x = 0, y = 0, z = 0;
    uint8_t direction = 255;
    // Moves the cursor only if the press hit another tile than the last one seen. Storing the new
    // tile afterwards keeps TrackPointer from taking it for a move and laying it a second time.
    if (g_pGameManager->PickForTool(kToolMainView, position.x, position.y, &x, &y, &z, &direction, nullptr,
                                    kPickToolMode) &&
        (x != m_aiHoverPick[0] || y != m_aiHoverPick[1] || z != m_aiHoverPick[2])) {
        g_pHudPath->MoveCursor(position);
        RefreshControls();
        m_aiHoverPick[0] = x;
        m_aiHoverPick[1] = y;
        m_aiHoverPick[2] = z;
        m_aiHoverPick[3] = direction;
    }
    // Does nothing in tab 1, where building waits for the release.
    BuildAtCursor();
}

void LoPathConstruction::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    if (g_pHudPath == nullptr || g_pGameManager == nullptr)
        return;
    HudPath& path = *g_pHudPath;
    if (HudPointerInterface()) {
        m_bPrimaryHeld = false;
        if (ToolPointOverScreen(position) || ToolLayoutOpen(kLayoutTerraform))
            return;
        if (m_iTab == 1) {
            // The first release on a valid, ready cursor starts a run and extends the path. During
            // a run TrackPointer stands still, so each later release moves the cursor itself
            // before it extends.
            if (m_bPointerRun) {
                int32_t x = 0, y = 0, z = 0;
                uint8_t direction = 255;
                if (g_pGameManager->PickForTool(kToolMainView, position.x, position.y, &x, &y, &z, &direction,
                                                nullptr, kPickToolMode)) {
                    m_aiHoverPick[0] = x;
                    m_aiHoverPick[1] = y;
                    m_aiHoverPick[2] = z;
                    m_aiHoverPick[3] = direction;
                }
                path.MoveCursor(position);
                if (path.IsTapReady()) {
                    if (g_pHudManager != nullptr)
                        g_pHudManager->CloseToolPanelsAndUnpause();
                    Step(kPathInputExtend);
                }
            } else if (path.IsCursorValid() && path.IsTapReady()) {
                m_bPointerRun = true;
                Step(kPathInputExtend);
            }
        }
        RefreshControls();
        return;
    }
    if (ToolPointOverScreen(position) || ToolLayoutOpen(kLayoutTerraform) || !path.IsTapArmed())
        return;
    int32_t x = 0, y = 0, z = 0;
    uint8_t direction = 255;
    if (g_pGameManager->PickForTool(kToolMainView, position.x, position.y, &x, &y, &z, &direction, nullptr,
                                    kPickToolMode)) {
        // Compared before the new tile is stored. Tile and height must both agree for a second
        // tap.
        m_bRepeatTap = x == m_aiTouchedPick[0] && y == m_aiTouchedPick[1] && z == m_aiTouchedPick[2];
        m_aiTouchedPick[0] = x;
        m_aiTouchedPick[1] = y;
        m_aiTouchedPick[2] = z;
    }
    if (path.IsCursorValid()) {
        // In tab 1 a ready tap extends at once, without a second tap on the same tile.
        if (m_iTab == 1 && path.IsTapReady()) {
            if (g_pHudManager != nullptr)
                g_pHudManager->CloseToolPanelsAndUnpause();
            Step(kPathInputExtend);
        } else if (m_iTab == 0 && m_bRepeatTap) {
            // The second tap on the selected tile builds (or changes, or removes) there.
            for (int input : {kPathInputBuild, kPathInputChange, kPathInputRemove})
                if (path.IsInputAvailable(input) != 0) {
                    if (g_pHudManager != nullptr)
                        g_pHudManager->CloseToolPanelsAndUnpause();
                    Step(input);
                    break;
                }
            // After acting, a further tap on the same tile selects it again.
            ForgetTouchedPick();
        }
    }
    RefreshControls();
}

void LoPathConstruction::BuildAtCursor()
{
    if (m_iTab != 0 || g_pHudPath == nullptr || !g_pHudPath->IsCursorValid())
        return;
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseToolPanelsAndUnpause();
    // Decides by the state of the buttons, so RefreshControls must have run since the cursor last
    // moved. An enabled build button wins; the disabled one with the prompt falls through to
    // change.
    if (ToolShown(m_apSlots[kPathSlotBuild]) && ToolEnabled(m_apSlots[kPathSlotBuild]))
        Step(kPathInputBuild);
    else if (ToolShown(m_apSlots[kPathSlotChange]))
        Step(kPathInputChange);
    RefreshControls();
    ForgetTouchedPick();
}

void LoPathConstruction::TrackPointer()
{
    // During a run the cursor stays where the last release put it.
    if (m_iTab == 1 && m_bPointerRun)
        return;
    if (g_pHudPath == nullptr || g_pGameManager == nullptr)
        return;
    const Vector2 pointer = ToolPointerPosition();
    // A secondary press that has travelled too far is a drag and no longer a click, so its release
    // removes nothing. Tested before the return below, which would otherwise skip it while the
    // button is held.
    if (m_bSecondaryPending && g_pHudManager != nullptr &&
        g_pHudManager->IsDragDistanceExceeded(m_vSecondaryPress, pointer))
        m_bSecondaryPending = false;
    if (m_bSecondaryHeld || ToolPointOverScreen(pointer) || ToolLayoutOpen(kLayoutTerraform))
        return;
    int32_t x = 0, y = 0, z = 0;
    uint8_t direction = 255;
    if (!g_pGameManager->PickForTool(kToolMainView, pointer.x, pointer.y, &x, &y, &z, &direction, nullptr,
                                     kPickToolMode))
        return;
    // The direction under the pointer matters in tab 1 alone; in tab 0 a new direction on the same
    // tile is no move.
    const bool moved = x != m_aiHoverPick[0] || y != m_aiHoverPick[1] || z != m_aiHoverPick[2] ||
                       (m_iTab == 1 && direction != m_aiHoverPick[3]);
    // The last tracked point must be saved before it is replaced, as BuildAlong needs both ends of
    // the stretch.
    const Vector2 from = m_vTracked;
    m_vTracked = pointer;
    if (moved) {
        // Holding the button lays path tile by tile under the pointer.
        if (m_bPrimaryHeld && (g_pHudLayoutManager == nullptr || !g_pHudLayoutManager->GetWindowInputBlocked())) {
            BuildAlong(from, pointer);
        } else {
            g_pHudPath->MoveCursor(pointer);
            RefreshControls();
        }
    }
    // Stored after BuildAlong, which reads the old values as the tile it starts from.
    m_aiHoverPick[0] = x;
    m_aiHoverPick[1] = y;
    m_aiHoverPick[2] = z;
    m_aiHoverPick[3] = direction;
}

// A quick drag crosses several tiles between two frames: the tiles the
// pointer passed over are laid too, in order, so the path has no gaps.
void LoPathConstruction::BuildAlong(const Vector2& from, const Vector2& to)
{
    constexpr float kStepPoints = 4.0f;   // well under the narrowest a tile is drawn
    constexpr int kMostSteps = 128;
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The longer axis sets the number of samples: 30 across and 10 down give 30 / 4 = 7.5, so 8
    // steps. At least one is taken, and past 512 points the limit of 128 makes the steps wider
    // than 4.
    const int steps = std::clamp(static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy)) / kStepPoints)), 1,
                                 kMostSteps);
    // Starts with the tile the pointer was on, so that one is not laid again.
    int32_t last[3] = {m_aiHoverPick[0], m_aiHoverPick[1], m_aiHoverPick[2]};
    for (int i = 1; i <= steps; ++i) {
        // Runs from the first step to exactly 1, so the last sample is the pointer's present
        // place.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 point{from.x + dx * t, from.y + dy * t};
        int32_t x = 0, y = 0, z = 0;
        uint8_t direction = 255;
        // A sample over a window or without a map tile is skipped, and the rest of the line still
        // counts.
        if (ToolPointOverScreen(point) ||
            !g_pGameManager->PickForTool(kToolMainView, point.x, point.y, &x, &y, &z, &direction, nullptr, kPickToolMode))
            continue;
        if (x == last[0] && y == last[1] && z == last[2])
            continue;
        last[0] = x;
        last[1] = y;
        last[2] = z;
        // The order matters: the cursor moves, the buttons take the state of that tile, and
        // BuildAtCursor then reads them.
        g_pHudPath->MoveCursor(point);
        RefreshControls();
        BuildAtCursor();
    }
}

void LoPathConstruction::OnSecondaryButtonDown()
{
    m_bSecondaryHeld = true;
    // Stays true while the press may still be a click; TrackPointer clears it when the pointer
    // moves too far.
    m_bSecondaryPending = true;
    m_vSecondaryPress = ToolPointerPosition();
}

void LoPathConstruction::OnSecondaryButtonUp()
{
    m_bSecondaryHeld = false;
    // Removing needs a click and not a drag, a valid cursor in tab 0 and a remove button in shown
    // state, though that button stands off the screen with the pointer.
    if (m_bSecondaryPending && g_pHudPath != nullptr && g_pHudPath->IsCursorValid() && m_iTab == 0 &&
        ToolShown(m_apSlots[kPathSlotRemove]) && g_pHudManager != nullptr) {
        g_pHudManager->CloseToolPanelsAndUnpause();
        Step(kPathInputRemove);
        ForgetTouchedPick();
        // The tile has changed under a pointer that may not have moved. Forgetting it makes the
        // next TrackPointer see a move and set the cursor afresh.
        m_aiHoverPick[0] = m_aiHoverPick[1] = -1;
    }
    m_bSecondaryPending = false;
    RefreshControls();
}

void LoPathConstruction::OnKeyDown(int key, int /*extra*/)
{
    if (HudUseCancelKey(key) && g_pHudManager != nullptr) {
        g_pHudManager->PlayKeySound();
        CancelTool();
    }
}

// ---- The frame -------------------------------------------------------------------------------------------------

bool LoPathConstruction::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    if (g_pHudPath == nullptr || g_pGameManager == nullptr)
        return closed;
    HudPath& path = *g_pHudPath;
    const int rotation = ToolViewRotation();
    // After the view has turned, the game is asked for a new record, and the controls are set from
    // it.
    if (rotation != m_iRotation) {
        m_iRotation = rotation;
        if (const PathConstructionStatus* record = g_pGameManager->SetPathSlope())
            path.CopyPathState(*record);
        RefreshControls();
    }
    const PathConstructionStatus* record = g_pGameManager->GetPathConstructionStatus();
    // Tab 1 follows the game's record in each frame. In tab 0 the copy changes with the steps and
    // with a turn of the view.
    if (record != nullptr && m_iTab == 1) {
        path.CopyPathState(*record);
        ShowCosts();
        RefreshControls();
    }
    if (record != nullptr && record->newError != 0 && record->errorText[0] != '\0') {
        // An error still standing here is shown with touch and dropped with the pointer, where
        // tiles are tried one after another. It is cleared in both cases, so it does not come back
        // in the next frame.
        if (!HudPointerInterface()) {
            char text[kToolTextSize];
            GetGameErrorText(text, sizeof text, record->result, record->errorText);
            path.ShowResult(text, record->errorX, record->errorY, record->errorZ);
        }
        g_pGameManager->ClearPathMessage();
    }
    if (HudPointerInterface()) {
        TrackPointer();
        // The tool's own cursor is left out over windows and during a run.
        if (g_pHudManager != nullptr && !ToolPointOverScreen(ToolPointerPosition()) &&
            !(m_iTab == 1 && m_bPointerRun))
            g_pHudManager->SetCursor(m_iTab == 0 ? kCursorTile : kCursorRun);
    }
    return closed;
}

void LoPathConstruction::Refresh()
{
    Step(kPathInputRefresh);
}

bool LoPathConstruction::CancelTool()
{
    // Closed along with the tool, because the path tabs work together with it.
    ToolCloseLayout(kLayoutTerraform);
    return ToolWindowCancel(m_apSlots, &ToolEndPath);
}

void LoPathConstruction::OnScreenResized()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitWindowToScreen(m_Frame);
    // Uses the same figures as BuildTab, so the preview keeps its framing after a resize.
    if (GUISimpleMiniView* view = GUISimpleMiniView::Cast(m_apSlots[kPathSlotPreview]))
        view->FitImage(true, false, 96.0f, 96.0f, 1.12f);
}
