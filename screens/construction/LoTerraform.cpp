// The terraforming window.
//
// Sections: construction and the window; the tabs; the tool (area, state,
// actions, size and corner); refreshing the tabs; events; touches, drags and
// the pointer; the frame's other operations.
#include "screens/construction/LoTerraform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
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
#include "screens/construction/HudRide.h"

namespace {
// Height of every text button that TextButton makes. The actions sit 20 units apart (52, 32 and 12
// on the land tab), so this height makes them touch without overlapping; a change here means
// moving those places too.
constexpr float kRow = 20.0f;
constexpr float kCostSize = 0.65f;
constexpr uint32_t kPickLand = 528393;
// Passed to ToolShowError together with the game's own refusal text; this window uses no other
// error code.
constexpr int kGameErrorOwnText = -16382;
constexpr int kSelectorSurfaceCode = 31;
constexpr int kSelectorEdgeCode = 32;
constexpr int kSelectorPlacement = 2;
constexpr float kSelectorOffset = 4.0f;
constexpr int kStyleFaceInsideButton = 3;     // a fitted picture inset one unit in its button
constexpr int kToolModeNone = 0;
constexpr int kToolModePath = 2;
constexpr int kToolModeRide = 4;

struct TabSize {
    float width, height;
};
// Indexed by m_iTab, which is why the constructor forces a remembered tab into range before
// anything is built. The units are layout units, before the GUI scale.
constexpr TabSize kTabSizes[3] = {{120.0f, 126.0f}, {88.0f, 88.0f}, {88.0f, 68.0f}};

// The corner buttons of the land tab: the corner each chooses, its icon and place.
struct CornerButton {
    int corner, icon;
    float x, y;
};
// The four places lie 20 units from (64, 32), the centre of the tile preview, one in each
// direction. The rows are not in corner order: the first row is corner 2, so BuildLandTab picks
// the slot from the corner field and not from the row's index.
constexpr CornerButton kCorners[4] = {
    {2, 107, 64.0f, 52.0f},
    {3, 108, 84.0f, 32.0f},
    {0, 109, 64.0f, 12.0f},
    {1, 110, 44.0f, 32.0f},
};

constexpr ToolRgba kBackingOn{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ToolRgba kBackingOff{0.75f, 0.7f, 0.65f, 1.0f};

// The tabs' template: the defaults with icon scale 1 and frame image 9.
HudTemplates* Style()
{
    // The template is one shared object. BuildWindow calls Style() again, drops the result and
    // goes on with the pointer it already has, so repeated calls must yield the same object.
    // Builders call it before each button, so that colours set for the previous button do not
    // carry over.
    HudTemplates* style = ToolStyle();
    if (style != nullptr) {
        style->SetIconButtonIconScale(1.0f, 1.0f);
        style->SetFrameImage(9);
    }
    return style;
}

// Half the tool size, rounded towards zero: the tiles the area reaches before the selected one.
int HalfOf(int size)
{
    // Size 5 gives 2, size 4 gives 1 and size 1 gives 0. The single corner mode has size 0, and
    // there -1 / 2 is cut to 0, so no negative reach comes out.
    return (size - 1) / 2;
}

void SetText(GUIObject* object, const char* text)
{
    if (GUIText* label = GUIText::Cast(object))
        label->SetText(text);
}

// A step of the window changes the park: the tool panels close and the game
// runs. False without a game.
bool ReadyForStep()
{
    // Callers test their own conditions before this one, because a true answer has a side effect:
    // the open panels are closed and the pause ends. A tap that cannot change anything must not
    // get this far.
    if (g_pGameManager == nullptr)
        return false;
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseToolPanelsAndUnpause();
    return true;
}

// A step's outcome: the game's refusal as a warning, else its cost floating
// up from where the land changed.
void ShowStepResult(int32_t status, const char* error, int64_t cost, int32_t x, int32_t y, int32_t z)
{
    if (status == kLandToolFailed)
        ToolShowError(kGameErrorOwnText, error);
    else
        ToolShowFloatingCost(cost, x, y, z);
}
} // namespace

// ---- Construction and the window ---------------------------------------------------------------------------

LoTerraform::LoTerraform()
{
    // The tab of the last visit comes from the manager's pointer state block, where OnClosing
    // stores it. Without a manager the field's initial value goes on to the range check below.
    if (g_pHudManager != nullptr) {
        g_pHudManager->PlayWindowOpenSound();
        g_pHudManager->RefreshParkInfoWindow();
        g_pHudManager->ResetGameSpeed();
        m_iTab = g_pHudManager->GetPointerStateBlock()->landTab;
    }
    if (m_iTab < kTerraLand || m_iTab > kTerraClear)
        m_iTab = kTerraLand;
    // These fields are read while the window is being built: the interface kind picks button
    // colours, the hidden money decides whether prices appear, and the layer goes into each
    // spawned object. They must be set before BuildWindow and BuildTab.
    m_bPointer = HudPointerInterface();
    m_bNoMoney = ToolMoneyHidden();
    m_iRotation = ToolViewRotation();
    m_bSavedDragScroll = ToolViewDragScrollOn();
    m_iWindowLayer = RegisterAsWindow();
    BuildWindow();
    BuildTab();
    UpdateTabButtons();
    // Clamped last, since BuildTab has only now given the window its final width.
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreenX(m_Frame);
}

LoTerraform::~LoTerraform()
{
    OnClosing();
    DestroyObjects();
    // A window closed in the middle of a touch drag does not pass through EndTouchDrag, so map
    // dragging is turned on again here. Otherwise the main view could stay locked after the window
    // is gone.
    ToolSetViewDragging(true);
}

void LoTerraform::OnClosing()
{
    if (g_pHudManager != nullptr) {
        // Read back by the constructor, so the next window opens on the same tab.
        g_pHudManager->GetPointerStateBlock()->landTab = m_iTab;
        g_pHudManager->CloseDialogs();
    }
    // Runs before the two End calls, so that drag mode is switched off while the land tool is
    // still open.
    CloseTabs();
    if (g_pGameManager != nullptr) {
        g_pGameManager->EndLandTool();
        g_pGameManager->EndAreaTool();
    }
}

void LoTerraform::DestroyObjects()
{
    // The preview cells live in their own array and not in the slot table, so DestroySlots would
    // not reach them.
    for (GUIObject*& cell : m_apPreviewCells)
        ToolDestroy(cell);
    m_iPreviewCells = 0;
    DestroySlots();
}

void LoTerraform::BuildWindow()
{
    HudTemplates* style = Style();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    // Beside an open footpath or ride construction window when it fits there.
    int placement = kPlaceLeftOverBar;
    HudLayout* beside = nullptr;
    float gap = 0.0f;
    if (g_pHudLayoutManager != nullptr) {
        // The assignment inside the condition matters: if a footpath tool exists but its window is
        // not found, beside is null again and the ride window gets its turn. With neither, beside
        // stays null and the default placement holds.
        if (g_pHudPath != nullptr && (beside = g_pHudLayoutManager->FindType(kLayoutPathConstruction)) != nullptr)
            gap = 3.0f;
        else if (g_pHudRide != nullptr &&
                 (beside = g_pHudLayoutManager->FindType(kLayoutRideConstruction)) != nullptr)
            gap = 2.0f;
    }
    if (beside != nullptr && beside->GetWindowBar() != nullptr && g_pHudManager != nullptr) {
        GUIObject* bar = beside->GetWindowBar();
        const float scale = HudGUIScale();
        Vector2 min, max;
        bar->GetBounds(min, max, false);
        const float barWidth = (max.x - min.x) / scale;
        // x is the centre of the new window: the bar's centre, half the bar, the gap, then 60 for
        // half of the 120 wide frame. With scale 2 and a bar from 100 to 340 beside a footpath
        // window, x = 220 + 63 * 2 + 120 = 466. The left edge is then 346, which is the bar's
        // right edge plus the gap of 3 * 2.
        float x = (min.x + max.x) / 2.0f + (barWidth / 2.0f + gap) * scale + 60.0f * scale;
        const float y = (min.y + max.y) / 2.0f;
        const TabSize size = kTabSizes[m_iTab];
        // A narrow tab keeps the left edge of the 120 wide frame and loses width on the right. For
        // a width of 88 this gives 44 - 16 = 28 units right of x, the same as the left edge at -60
        // plus 88.
        const float right = x + (size.width / 2.0f) * scale - ((120.0f - size.width) / 2.0f) * scale;
        // Both tests must hold, the right edge on the screen and the tab's height plus 28 units
        // between the bar and y = 0. If either fails, the placement chosen at the top is used.
        if (right <= static_cast<float>(g_pHudManager->GetScreenWidth()) && y - size.height * scale - 28.0f * scale >= 0.0f) {
            // The position travels through the manager's last touch position, so it has to be set
            // before CreateFrame is called with kPlaceAtTouch.
            g_pHudManager->SetLastTouchPosition({x, y});
            placement = kPlaceAtTouch;
        }
    }
    // The frame starts at the full 120 by 126, the width the placement above reckons with. Each
    // tab's builder then resizes it to its own entry in kTabSizes.
    CreateFrame(style, m_iWindowLayer, placement, true, false, true, false, 120.0f, 126.0f);
    for (int tab = 0; tab < 3; ++tab) {
        Style();
        style->SetIconButtonGlyphColorUp(1.0f, 1.0f, 1.0f, 1.0f);
        style->SetIconButtonBodyColorUp(0.55f, 0.5f, 0.45f, 1.0f);
        style->SetIconButtonBodyColorDown(0.55f, 0.5f, 0.45f, 1.0f);
        style->SetIconButtonBodyColorState4(0.55f, 0.5f, 0.45f, 1.0f);
        style->SetIconButtonBodyColorOff(0.55f, 0.5f, 0.45f, 1.0f);
        m_apSlots[kTerraSlotTab0 + tab] =
            ToolIconButton(m_iWindowLayer, m_Frame.parts[kWindowFrame], kAnchorLeft, kAnchorTop, kNamesTerraTab[tab],
                           14.0f + 22.0f * static_cast<float>(tab), -30.0f, 85 + tab, {15, 11, 11, 11}, true);
    }
}

void LoTerraform::UpdateTabButtons()
{
    // The current tab's button gets false and the other two true. OnGUIEvent also calls this when
    // the current tab is released again, to put its button back without rebuilding the tab.
    for (int tab = 0; tab < 3; ++tab)
        ToolToggle(m_apSlots[kTerraSlotTab0 + tab], tab != m_iTab);
}

void LoTerraform::SetWindowWidth(float width)
{
    m_fWidth = width;
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ResizeWindowWidth(m_Frame, width);
}

void LoTerraform::SetContentHeight(float height)
{
    m_fHeight = height;
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ResizeWindowHeight(m_Frame, height);
}

// ---- The tabs -----------------------------------------------------------------------------------------------

void LoTerraform::BuildTab()
{
    // State that belongs to one tab's touches is dropped here: a tap made on the old tab must not
    // count as the first of a pair, and a refusal remembered there must not silence the same text
    // on the new one.
    m_bRepeatTap = false;
    m_szLastWarned[0] = '\0';
    m_iSelectorCode = -1;
    m_bSelectorOnPress = false;
    switch (m_iTab) {
    case kTerraLand: BuildLandTab(); break;
    case kTerraWater: BuildWaterTab(); break;
    case kTerraClear: BuildClearTab(); break;
    // Leaves before Update, since no tool was begun and no objects were made for such a tab.
    default: DebugLog("LoTerraform Error : Unknown tab"); return;
    }
    // One pass with no elapsed time sets limits, visibility, prices and arrows, so the tab doesn't
    // appear for a frame with every button showing.
    Update(0.0f);
}

void LoTerraform::ResetTool()
{
    // Both tools are ended without asking which one the previous tab had open. BeginTab relies on
    // this to start from a closed state.
    if (g_pGameManager != nullptr) {
        g_pGameManager->EndLandTool();
        g_pGameManager->EndAreaTool();
    }
}

void LoTerraform::BeginTab()
{
    ResetTool();
    // Each tab starts with a whole area. As the single corner mode holds size 0, leaving it needs
    // the raise to 1 below.
    m_bSingleCorner = false;
    if (g_pGameManager != nullptr) {
        if (m_iTab == kTerraLand)
            g_pGameManager->BeginLandTool();
        else if (m_iTab == kTerraWater)
            g_pGameManager->BeginWaterTool();
        else
            g_pGameManager->BeginClearTool();
    }
    if (m_iSize < 1)
        m_iSize = 1;
    // The size carries over between tabs, and the clear tool has a limit of its own, so a large
    // land area is cut down here before it reaches the game.
    if (m_iTab == kTerraClear && m_iSize > kTerraClearMaxSize)
        m_iSize = kTerraClearMaxSize;
    // A position chosen on the previous tab stays chosen, and the newly begun tool knows nothing
    // of it until the area is sent. The state is read after that, so the costs belong to this
    // area.
    if (m_bPositionSelected)
        UpdateToolArea();
    ReadToolState();
}

GUIObject* LoTerraform::TextButton(const char* name, int preset, float width, float y)
{
    HudTemplates* style = Style();
    if (style == nullptr)
        return nullptr;
    // Preset 0 is the build look, 1 the change look and any other value the remove look. The
    // pointer interface's frame colours come after the preset so that they win over it.
    if (preset == 0)
        style->SetBuildButtonStyle();
    else if (preset == 1)
        style->SetChangeButtonStyle();
    else
        style->SetRemoveButtonStyle();
    if (m_bPointer)
        style->SetToolButtonFrameColors();
    style->SetTextButtonSize(width, kRow);
    // Made with an empty label. ShowPriced fills in the actions' words on refresh, and
    // BeginTabContent those of the hint.
    return style->CreateTextButton(ToolSpawn(kGUITypeButtonFrame, m_iWindowLayer), m_Frame.parts[kWindowContent],
                                   kAnchorHorzCenter, kAnchorBottom, "", name, 0.0f, y);
}

GUIObject* LoTerraform::CostText(GUIObject* button)
{
    if (button == nullptr)
        return nullptr;
    // The amount is a text of its own, placed 4 units inside the button's right edge with the
    // button as its parent, so that the price can change or vanish apart from the label.
    return ToolTextObject(m_iWindowLayer, button, kAnchorRight, kAnchorVertCenter, -4.0f, 0.0f, kCostSize,
                          ToolCostColour(), kTextRight, kTextVertCenter);
}

void LoTerraform::SizeButtons(const char* larger, const char* smaller, float largerY, float smallerY)
{
    GUIObject* content = m_Frame.parts[kWindowContent];
    // The first turn makes the larger button and the second the smaller. The template is fetched
    // anew each turn, so both start from the same defaults before the colours for state 4 are set.
    for (int i = 0; i < 2; ++i) {
        HudTemplates* style = Style();
        if (style == nullptr)
            return;
        style->SetIconButtonGlyphColorState4(1.0f, 0.85f, 0.25f, 1.0f);
        style->SetIconButtonBodyColorState4(0.75f, 0.7f, 0.65f, 1.0f);
        m_apSlots[i == 0 ? kTerraSlotLarger : kTerraSlotSmaller] =
            ToolIconButton(m_iWindowLayer, content, kAnchorRight, kAnchorVertCenter, i == 0 ? larger : smaller, -14.0f,
                           i == 0 ? largerY : smallerY, i == 0 ? 116 : 115, {1, 2, 2, 124}, false);
    }
}

void LoTerraform::BuildLandTab()
{
    if (!BeginTabContent("HUD_TERRAFORM_ADJUST_LAND", kNameTerraLandLarger, kNameTerraLandSmaller, 22.0f, 42.0f))
        return;
    GUIObject* content = m_Frame.parts[kWindowContent];
    // The two style buttons on their backings.
    for (int s = 0; s < 2; ++s) {
        // The style number indexes a fixed array of icons, so it is clamped to the array. The face
        // is given the member icon, and OnStyleSelectorEntry later swaps the picture by changing
        // that same member; a local copy here would break that.
        if (s == 0)
            m_aSurfaceIcon[0].set = m_Styles.surfaceIcons[std::clamp(m_Styles.surfaceStyle, 0, kLandStyleIcons - 1)];
        else
            m_aEdgeIcon[0].set = m_Styles.edgeIcons[std::clamp(m_Styles.edgeStyle, 0, kLandEdgeIcons - 1)];
        const ToolFace made = ToolFaceOnBacking(m_iWindowLayer, content, kAnchorLeft, kAnchorVertCenter, 18.0f,
                                                s == 0 ? 44.0f : 20.0f, 2.0f, 1,
                                                s == 0 ? kNameTerraBaseStyle : kNameTerraSideStyle,
                                                s == 0 ? m_aSurfaceIcon : m_aEdgeIcon);
        // The two backings stand close to each other and to the corner pad:
        // each picture is drawn inside its own button, not half as large again.
        if (made.face != nullptr)
            made.face->SetLayoutStyle(kStyleFaceInsideButton);
        m_apSlots[kTerraSlotSurfaceBacking + s] = made.backing;
        m_apSlots[kTerraSlotSurfaceStyle + s] = made.face;
    }
    // The tile preview and the corners.
    Style();
    m_apSlots[kTerraSlotTilePreview] = ToolIconButton(m_iWindowLayer, content, kAnchorLeft, kAnchorVertCenter, "",
                                                      64.0f, 32.0f, 234, {1, 2, 2, 2}, true);
    if (GUIButtonIcon* preview = dynamic_cast<GUIButtonIcon*>(m_apSlots[kTerraSlotTilePreview]))
        preview->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    for (const CornerButton& corner : kCorners) {
        HudTemplates* style = Style();
        style->SetIconButtonGlyphColorState4(1.0f, 0.85f, 0.25f, 1.0f);
        style->SetIconButtonBodyColorState4(0.75f, 0.7f, 0.65f, 1.0f);
        m_apSlots[kTerraSlotCorner0 + corner.corner] =
            ToolIconButton(m_iWindowLayer, content, kAnchorLeft, kAnchorVertCenter, kNameTerraLandCorner, corner.x,
                           corner.y, corner.icon, {3, 4, 125, 125}, false);
    }
    // The actions.
    m_apSlots[kTerraSlotRaise] = TextButton(kNameTerraLandRaise, 0, 116.0f, 52.0f);
    m_apSlots[kTerraSlotLower] = TextButton(kNameTerraLandLower, 0, 116.0f, 12.0f);
    m_apSlots[kTerraSlotChange] = TextButton(kNameTerraLandChange, 1, 116.0f, 32.0f);
    m_apSlots[kTerraSlotRaiseCost] = CostText(m_apSlots[kTerraSlotRaise]);
    m_apSlots[kTerraSlotLowerCost] = CostText(m_apSlots[kTerraSlotLower]);
    m_apSlots[kTerraSlotChangeCost] = CostText(m_apSlots[kTerraSlotChange]);
    SetWindowWidth(kTabSizes[kTerraLand].width);
    SetContentHeight(kTabSizes[kTerraLand].height);
}

void LoTerraform::BuildWaterTab()
{
    if (!BeginTabContent("HUD_TERRAFORM_ADJUST_WATER", kNameTerraWaterLarger, kNameTerraWaterSmaller, 11.0f, 31.0f))
        return;
    // As on the land tab, Lower lies where the hint lies, and RefreshWaterTab shows one or the
    // other. There is no change button, because water has no surface or edge style.
    m_apSlots[kTerraSlotRaise] = TextButton(kNameTerraWaterRaise, 0, 84.0f, 32.0f);
    m_apSlots[kTerraSlotLower] = TextButton(kNameTerraWaterLower, 0, 84.0f, 12.0f);
    m_apSlots[kTerraSlotRaiseCost] = CostText(m_apSlots[kTerraSlotRaise]);
    m_apSlots[kTerraSlotLowerCost] = CostText(m_apSlots[kTerraSlotLower]);
    SetWindowWidth(kTabSizes[kTerraWater].width);
    SetContentHeight(kTabSizes[kTerraWater].height);
}

void LoTerraform::BuildClearTab()
{
    if (!BeginTabContent("HUD_TERRAFORM_ADJUST_CLEAR", kNameTerraClearLarger, kNameTerraClearSmaller, 1.0f, 21.0f))
        return;
    // Takes the hint's place exactly, 84 wide at 12; RefreshClearTab decides which of the two is
    // seen.
    m_apSlots[kTerraSlotClear] = TextButton(kNameTerraClearClear, 2, 84.0f, 12.0f);
    m_apSlots[kTerraSlotClearCost] = CostText(m_apSlots[kTerraSlotClear]);
    SetWindowWidth(kTabSizes[kTerraClear].width);
    SetContentHeight(kTabSizes[kTerraClear].height);
}

// What every tab starts with: its game tool begun, its title, the size
// buttons and the position hint, disabled. False without the templates.
bool LoTerraform::BeginTabContent(const char* titleKey, const char* larger, const char* smaller, float largerY,
                                  float smallerY)
{
    // Begun before the template check, so the game's tool is open even if this returns false and
    // the tab stays without its buttons.
    BeginTab();
    // The window keeps the two apply flags across tab changes and hands them to each newly begun
    // land tool. The status is copied afterwards, as BuildLandTab takes the style icons from
    // m_Styles.
    if (m_iTab == kTerraLand && g_pGameManager != nullptr) {
        g_pGameManager->SetApplySurfaceStyle(m_bApplySurface);
        g_pGameManager->SetApplyEdgeStyle(m_bApplyEdge);
        if (const LandToolStatus* status = g_pGameManager->GetLandToolStatus())
            m_Styles = *status;
    }
    HudTemplates* style = Style();
    if (style == nullptr || g_pEngine == nullptr)
        return false;
    const float width = kTabSizes[m_iTab].width;
    style->FitTitleText(HudText(titleKey), m_Frame.parts[kWindowTitleText], width);
    SizeButtons(larger, smaller, largerY, smallerY);
    GUIObject* hint = TextButton("", 0, width - 4.0f, 12.0f);
    m_apSlots[kTerraSlotHint] = hint;
    ToolEnable(hint, false);
    char text[kHudTextBufferSize];
    ToolParenthesised(text, sizeof text, "HUD_SCENERY_SELECT_POSITION");
    ToolButtonLabel(hint, text, false);
    // The hint is a button that takes no press, but its words are to be read.
    if (auto* button = dynamic_cast<GUIButtonFrame*>(hint))
        if (GUIText* label = button->GetLabel())
            label->SetTextColor(HudPointerInterface() ? kTextOnBody.Data() : kTextOnLight.Data());
    return true;
}

void LoTerraform::CloseTabs()
{
    // The game is told only if drag mode was on, while the flag is cleared in any case. SetTab and
    // OnClosing both call this before the tool is ended.
    if (g_pGameManager != nullptr && m_bDragMode)
        g_pGameManager->SetLandToolDragging(false);
    m_bDragMode = false;
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
}

void LoTerraform::ClearTabObjects()
{
    // Keys made in UpdateToolPreview are not negative, so -1 matches none and forces the grid to
    // be made again.
    m_iPreviewKey = -1;
    for (GUIObject*& cell : m_apPreviewCells)
        ToolDestroy(cell);
    m_iPreviewCells = 0;
    // The range stops short of the two arrows. They belong to the map view rather than to a tab,
    // and UpdateArrows keeps using the same pair.
    for (int slot = kTerraSlotTabFirst; slot < kTerraSlotUpArrow; ++slot)
        ToolDestroy(m_apSlots[slot]);
}

void LoTerraform::SetTab(int tab, int /*a*/, int /*b*/)
{
    // The order matters. The new tab number comes first because the steps below read it, and the
    // old objects go before BuildTab stores new pointers in the same slots. Drag mode ends before
    // BeginTab closes the tool it belongs to. The size and chosen position survive the change.
    m_iTab = tab;
    UpdateTabButtons();
    ClearTabObjects();
    CloseTabs();
    BuildTab();
    RefreshTab();
}

// ---- The tool ------------------------------------------------------------------------------------------------

void LoTerraform::UpdateToolArea()
{
    if (g_pGameManager == nullptr)
        return;
    // The clear tool takes the area's first tile, the land tool the chosen tile with the reach as
    // a separate argument. For tile (10, 20) and size 4 the reach is 1, so the clear area starts
    // at (9, 19). Callers check m_bPositionSelected first, so the clear branch is not given the -1
    // that marks no tile.
    const int half = HalfOf(m_iSize);
    if (m_iTab == kTerraClear) {
        const ClearToolStatus* status = g_pGameManager->SetClearToolArea(m_iTileX - half, m_iTileY - half, m_iSize);
        if (status == nullptr)
            return;
        m_bClearAvailable = status->costValid != 0;
        m_iClearCost = status->cost;
        if (status->status == kLandToolFailed)
            ToolShowError(kGameErrorOwnText, status->errorText);
        return;
    }
    const bool selected = m_iTileX != -1 || m_iTileY != -1;
    // A size of 0 goes through as it is: it is how the single corner mode is passed on, with
    // m_iCorner naming the corner. The water tab comes this way too.
    const LandToolStatus* status =
        selected ? g_pGameManager->SetLandToolArea(m_iTileX, m_iTileY, m_iSize, m_iCorner, half)
                 : g_pGameManager->SetLandToolArea(-1, -1, m_iSize, m_iCorner, 0);
    ApplyLandStatus(status);
    if (status != nullptr && status->status == kLandToolFailed)
        ToolShowError(kGameErrorOwnText, status->errorText);
}

void LoTerraform::ApplyLandStatus(const LandToolStatus* status)
{
    // Without a status the last known values stay in place.
    if (status == nullptr)
        return;
    // Whether a cost is valid is kept apart from its amount, so an action that costs 0 can still
    // be available.
    m_bRaiseAvailable = status->raiseCostValid != 0;
    m_bLowerAvailable = status->lowerCostValid != 0;
    m_bStyleAvailable = status->styleFlags != 0;
    m_iRaiseCost = status->raiseCost;
    m_iLowerCost = status->lowerCost;
    m_iStyleCost = status->styleCost;
    // The handle is the map point that the arrows are drawn around and that HandleHit tests. It is
    // separate from m_aiSelected, the point that was picked.
    m_aiHandle[0] = status->centreX;
    m_aiHandle[1] = status->centreY;
    m_aiHandle[2] = status->highHeight;
    // The game may end drag mode by itself, and the window follows. The reverse is not taken over:
    // only DecreaseToolSize turns the flag on.
    if (m_bDragMode && status->dragging == 0)
        m_bDragMode = false;
}

void LoTerraform::ReadToolState()
{
    if (g_pGameManager == nullptr)
        return;
    // Land and water share one status record, and the clear tool has its own. This only reads;
    // sending a changed area is UpdateToolArea's part.
    if (m_iTab == kTerraClear) {
        if (const ClearToolStatus* status = g_pGameManager->GetClearToolStatus()) {
            m_bClearAvailable = status->costValid != 0;
            m_iClearCost = status->cost;
        }
        return;
    }
    ApplyLandStatus(g_pGameManager->GetLandToolStatus());
}

void LoTerraform::ShowLandError(const char* text, bool repeating)
{
    // A drag repeats the same refusal at every step: it is shown once.
    const char* shown = text != nullptr ? text : "";
    if (repeating && std::strcmp(shown, m_szLastWarned) == 0)
        return;
    ToolShowError(kGameErrorOwnText, shown);
    if (repeating)
        std::snprintf(m_szLastWarned, sizeof m_szLastWarned, "%s", shown);
    else
        m_szLastWarned[0] = '\0';
}

bool LoTerraform::RaiseLand(bool repeating)
{
    return ChangeLand(true, repeating);
}

bool LoTerraform::LowerLand(bool repeating)
{
    return ChangeLand(false, repeating);
}

bool LoTerraform::ChangeLand(bool raise, bool repeating)
{
    // The position is tested first, so that without one the open panels and the pause are left
    // alone. The water tab uses this method as well, as its tool is driven through the same raise
    // and lower calls.
    if (!m_bPositionSelected || !ReadyForStep())
        return false;
    const LandToolStatus* status = raise ? g_pGameManager->RaiseLand(0) : g_pGameManager->LowerLand(0);
    bool done = false;
    if (status != nullptr && status->status == kLandToolFailed) {
        ShowLandError(status->errorText, repeating);
    } else if (status != nullptr) {
        ToolShowFloatingCost(status->changeCost, status->changeX, status->changeY, status->changeZ);
        // The callers on the land tab and DragTo copy this height into m_aiSelected after a step
        // that worked. It is meaningful only when the method returns true.
        m_iNewHeight = status->changeZ;
        // A step that worked ends the silence: if a later step of the same drag is refused for the
        // same reason, the text appears again.
        m_szLastWarned[0] = '\0';
        done = true;
    }
    // Read after a refusal too, so the prices and the handle match the land as it now is. The
    // arrows move in the same call instead of waiting for the next frame.
    ReadToolState();
    UpdateArrows();
    return done;
}

void LoTerraform::ClearArea()
{
    if (!m_bPositionSelected || !ReadyForStep())
        return;
    if (const ClearToolStatus* status = g_pGameManager->ApplyClearTool())
        ShowStepResult(status->status, status->errorText, status->cost, status->x, status->y, status->z);
    ReadToolState();
}

void LoTerraform::PaintLand()
{
    // No position test here: both callers depend on the change button, which RefreshLandTab shows
    // only with a position, a style change the game reports and at least one apply flag on.
    if (!ReadyForStep())
        return;
    if (const LandToolStatus* status = g_pGameManager->ApplyLandStyles())
        ShowStepResult(status->status, status->errorText, status->changeCost, status->changeX, status->changeY,
                       status->changeZ);
    ReadToolState();
}

void LoTerraform::IncreaseToolSize()
{
    m_bSingleCorner = false;
    // Leaving drag mode uses up the press: the size goes back to the one kept from before, which
    // is 1, since that is the only size from which DecreaseToolSize enters drag mode. Only the
    // next press grows the area.
    if (m_bDragMode) {
        m_bDragMode = false;
        if (g_pGameManager != nullptr)
            ApplyLandStatus(g_pGameManager->SetLandToolDragging(false));
        if (m_bPositionSelected)
            UpdateToolArea();
        return;
    }
    const int most = m_iTab == kTerraClear ? kTerraClearMaxSize : kTerraLandMaxSize;
    if (m_iSize >= most) {
        m_iSize = most;
        return;
    }
    // From the single corner mode, with size 0, this gives 1, the whole tile.
    m_iSize = std::max(m_iSize, 0) + 1;
    if (m_bPositionSelected)
        UpdateToolArea();
}

void LoTerraform::DecreaseToolSize()
{
    // Below one tile lies drag mode, but only on the land tab and only while money is hidden.
    // Repeated presses from size 3 then go 2, 1, drag mode. The size itself stays 1, which
    // IncreaseToolSize counts on.
    if (m_bNoMoney && !m_bDragMode && m_iSize == 1 && m_iTab == kTerraLand) {
        m_bDragMode = true;
        if (g_pGameManager != nullptr)
            g_pGameManager->SetLandToolDragging(true);
    } else if (m_bSingleCorner) {
        // Counts as shrinking although the size rises from 0 to 1: a press on the smaller button
        // leads from the corner to the whole tile.
        m_bSingleCorner = false;
        m_iSize = 1;
    } else {
        if (m_iSize < 2) {
            m_iSize = 1;
            return;
        }
        --m_iSize;
    }
    if (m_bPositionSelected)
        UpdateToolArea();
}

void LoTerraform::ToggleSingleCorner()
{
    m_bSingleCorner = !m_bSingleCorner;
    // The flag and the size move together: a single corner always has size 0. Code that clears the
    // flag must also give the size a value of at least 1.
    m_iSize = m_bSingleCorner ? 0 : 1;
    if (m_bPositionSelected) {
        if (m_bDragMode && g_pGameManager != nullptr)
            g_pGameManager->SetLandToolDragging(false);
        m_bDragMode = false;
        UpdateToolArea();
    }
}

void LoTerraform::SetCorner(int corner)
{
    bool changed = false;
    if (!m_bSingleCorner) {
        m_bSingleCorner = true;
        m_iSize = 0;
        changed = true;
    }
    // UpdateHoverPick calls this as the pointer crosses the land. Only a real change, a new corner
    // or the switch into corner mode, sends the area to the game again.
    changed = changed || corner != m_iCorner;
    m_iCorner = corner & 3;
    if (m_bPositionSelected) {
        if (m_bDragMode && g_pGameManager != nullptr)
            g_pGameManager->SetLandToolDragging(false);
        m_bDragMode = false;
        if (changed)
            UpdateToolArea();
    }
}

void LoTerraform::SetToolPosition(const Vector2& point)
{
    if (g_pGameManager == nullptr)
        return;
    const PickResult* hit = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y, kPickLand);
    if (hit != nullptr && hit->state > 0) {
        m_bPositionSelected = true;
        // A tile is 32 map units wide, so a hit at x = 100 is on tile 3. The unscaled hit is kept
        // in m_aiSelected, because TabTouchBegan compares later picks with it exactly.
        m_iTileX = hit->x / 32;
        m_iTileY = hit->y / 32;
        UpdateToolArea();
        m_aiSelected[0] = hit->x;
        m_aiSelected[1] = hit->y;
        m_aiSelected[2] = hit->z;
        ReadToolState();
        return;
    }
    // A point that hits no land drops the selection, both here and in the tool that is open for
    // this tab.
    m_bPositionSelected = false;
    m_iTileX = m_iTileY = -1;
    if (m_iTab == kTerraClear)
        g_pGameManager->ResetClearToolArea();
    else
        g_pGameManager->ResetLandToolSelection();
    ReadToolState();
    // Comes after ReadToolState, which could otherwise fill in availability and costs again from
    // the tool's status.
    m_bRaiseAvailable = m_bLowerAvailable = m_bStyleAvailable = m_bClearAvailable = false;
    m_iClearCost = m_iRaiseCost = m_iLowerCost = m_iStyleCost = 0;
}

// ---- Refreshing the tabs ------------------------------------------------------------------------------------

void LoTerraform::UpdateRotationAndLimits()
{
    const int rotation = ToolViewRotation();
    if (rotation != m_iRotation) {
        // The corner turns by the difference in rotation, modulo 4. From rotation 1 to 3 corner 3
        // becomes 1. From 3 to 0 there are three steps back, and corner 2 becomes 3, the same as
        // one step forward, so passing through zero works out.
        const int steps = std::abs(rotation - m_iRotation);
        for (int i = 0; i < steps; ++i)
            m_iCorner = rotation < m_iRotation ? (m_iCorner + 3) % 4 : (m_iCorner + 1) % 4;
        m_iRotation = rotation;
    }
    if (m_iTab == kTerraClear || m_iTab == kTerraWater) {
        const int most = m_iTab == kTerraClear ? kTerraClearMaxSize : kTerraLandMaxSize;
        m_bCanEnlarge = m_iSize < most;
        m_bCanShrink = m_iSize > 1;
    } else {
        m_bCanEnlarge = m_iSize < kTerraLandMaxSize;
        // These limits mirror DecreaseToolSize. A single corner can "shrink" to the whole tile,
        // offered only on the touch interface because the pointer picks corners by hovering. At
        // size 1 the only step left is into drag mode, which needs hidden money and, for the
        // button, a chosen position.
        if (m_bSingleCorner)
            m_bCanShrink = !m_bPointer && !m_bDragMode;
        else
            m_bCanShrink = !m_bDragMode && (m_iSize != 1 || (m_bNoMoney && m_bPositionSelected));
    }
    if (!m_bPositionSelected)
        m_bRaiseAvailable = false;
}

void LoTerraform::ShowPriced(int button, int costSlot, const char* key, bool available, int64_t cost)
{
    // The price is left out when the park shows no money, when the game gives no valid cost, and
    // in drag mode. The empty amount is still written, or the last price would stay on the button.
    const bool priced = !m_bNoMoney && available && !m_bDragMode;
    ToolPricedLabel(m_apSlots[button], key, priced);
    char amount[kHudTextBufferSize] = "";
    if (priced)
        FormatMoneyWhole(amount, sizeof amount, cost);
    SetText(m_apSlots[costSlot], amount);
}

void LoTerraform::RefreshLandTab()
{
    // The chosen corner's button is disabled; that both marks it and keeps it from being pressed
    // again.
    for (int c = 0; c < 4; ++c)
        ToolEnable(m_apSlots[kTerraSlotCorner0 + c], !(m_bSingleCorner && c == m_iCorner));
    // For more than one tile, or in drag mode, the grid from UpdateToolPreview stands where the
    // corner pad and the single tile are, so those are hidden.
    const bool grid = m_iSize > 1 || m_bDragMode;
    UpdateToolPreview();
    for (int c = 0; c < 4; ++c)
        ToolShow(m_apSlots[kTerraSlotCorner0 + c], !grid);
    ToolShow(m_apSlots[kTerraSlotTilePreview], !grid);
    ToolShow(m_apSlots[kTerraSlotHint], !m_bPositionSelected);
    ToolShow(m_apSlots[kTerraSlotRaise], m_bPositionSelected);
    ToolShow(m_apSlots[kTerraSlotLower], m_bPositionSelected);
    if (m_bPositionSelected) {
        // The land step's price includes the style change: a raise of 40 with styles worth 15
        // shows 55. The change button below shows the 15 alone.
        ShowPriced(kTerraSlotRaise, kTerraSlotRaiseCost, "HUD_TERRAFORM_RAISE", m_bRaiseAvailable,
                   m_iRaiseCost + m_iStyleCost);
        ShowPriced(kTerraSlotLower, kTerraSlotLowerCost, "HUD_TERRAFORM_LOWER", m_bLowerAvailable,
                   m_iLowerCost + m_iStyleCost);
        ShowPriced(kTerraSlotChange, kTerraSlotChangeCost, "HUD_TERRAFORM_CHANGE", m_bStyleAvailable, m_iStyleCost);
    }
    ToolShow(m_apSlots[kTerraSlotChange],
             m_bPositionSelected && m_bStyleAvailable && (m_bApplySurface || m_bApplyEdge));
    ToolEnable(m_apSlots[kTerraSlotLarger], m_bCanEnlarge);
    ToolEnable(m_apSlots[kTerraSlotSmaller], m_bCanShrink);
    DataTexture* sheet = g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetUI) : nullptr;
    const bool apply[2] = {m_bApplySurface, m_bApplyEdge};
    for (int s = 0; s < 2; ++s)
        if (GUIView* backing = GUIView::Cast(m_apSlots[kTerraSlotSurfaceBacking + s])) {
            backing->SetTexture(sheet, apply[s] ? 124 : 1, false, true);
            const ToolRgba& colour = apply[s] ? kBackingOn : kBackingOff;
            backing->SetColourRGBA(colour.r, colour.g, colour.b, colour.a);
        }
}

void LoTerraform::RefreshWaterTab()
{
    ToolShow(m_apSlots[kTerraSlotHint], !m_bPositionSelected);
    ToolShow(m_apSlots[kTerraSlotRaise], m_bPositionSelected);
    ToolShow(m_apSlots[kTerraSlotLower], m_bPositionSelected);
    if (m_bPositionSelected) {
        ShowPriced(kTerraSlotRaise, kTerraSlotRaiseCost, "HUD_TERRAFORM_RAISE", m_bRaiseAvailable, m_iRaiseCost);
        ShowPriced(kTerraSlotLower, kTerraSlotLowerCost, "HUD_TERRAFORM_LOWER", m_bLowerAvailable, m_iLowerCost);
    }
    ToolEnable(m_apSlots[kTerraSlotLarger], m_bCanEnlarge);
    ToolEnable(m_apSlots[kTerraSlotSmaller], m_bCanShrink);
    UpdateToolPreview();
}

void LoTerraform::RefreshClearTab()
{
    ToolEnable(m_apSlots[kTerraSlotLarger], m_bCanEnlarge);
    ToolEnable(m_apSlots[kTerraSlotSmaller], m_bCanShrink);
    if (m_bPositionSelected) {
        // With a position but nothing to clear, the hint comes back in the button's place, so the
        // spot is never empty. TabTouchBegan, TabTouchMoved and TabTouchEnded also ask whether
        // this button is shown before they clear.
        ToolShow(m_apSlots[kTerraSlotClear], m_bClearAvailable);
        ToolShow(m_apSlots[kTerraSlotHint], !m_bClearAvailable);
        ShowPriced(kTerraSlotClear, kTerraSlotClearCost, "HUD_TERRAFORM_CLEAR", true, m_iClearCost);
    } else {
        ToolShow(m_apSlots[kTerraSlotHint], true);
        ToolShow(m_apSlots[kTerraSlotClear], false);
    }
    UpdateToolPreview();
}

void LoTerraform::RefreshTab()
{
    switch (m_iTab) {
    case kTerraLand: RefreshLandTab(); break;
    case kTerraWater: RefreshWaterTab(); break;
    case kTerraClear: RefreshClearTab(); break;
    default: break;
    }
}

void LoTerraform::UpdateToolPreview()
{
    // The grid is made anew only when the tab, the size or the drag mode changed.
    const int key = (m_iTab * 16 + m_iSize) * 2 + (m_bDragMode ? 1 : 0);
    if (key == m_iPreviewKey)
        return;
    m_iPreviewKey = key;
    for (GUIObject*& cell : m_apPreviewCells)
        ToolDestroy(cell);
    m_iPreviewCells = 0;
    ToolDestroy(m_apSlots[kTerraSlotPreview]);
    const bool land = m_iTab == kTerraLand;
    // The key is already stored at this point, so a single tile returns at the first test from now
    // on. Its picture is the fixed tile preview.
    if (land && m_iSize <= 1 && !m_bDragMode)
        return;
    if (g_pEngine == nullptr)
        return;
    GUIView* box = GUIView::Cast(ToolSpawn(kGUITypeView, m_iWindowLayer));
    m_apSlots[kTerraSlotPreview] = box;
    if (box == nullptr)
        return;
    const Vector2 at = land ? Vector2{64.0f, 30.0f} : m_iTab == kTerraWater ? Vector2{30.0f, 20.0f}
                                                                              : Vector2{22.0f, 10.0f};
    box->SetParent(m_Frame.parts[kWindowContent]);
    box->SetHorzAnchor(kAnchorLeft);
    box->SetVertAnchor(kAnchorVertCenter);
    box->SetSize(16.0f, 16.0f);
    box->SetPositionXY(at.x, at.y);
    // The box is only a carrier with alpha 0: the cells hang from its centre, so one position
    // moves the whole grid.
    box->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    DataTexture* sheet = g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetUI) : nullptr;
    const bool drag = land && m_bDragMode;
    // Drag mode shows a fixed 5 by 5 pattern whatever the size. m_apPreviewCells needs room for 25
    // cells and for the square of the largest land size, as the fill below does not check.
    const int size = drag ? 5 : std::clamp(m_iSize, 1, kTerraLandMaxSize);
    // Sizes 6 and 7 use smaller cells to keep the grid about as large as the others. At size 5 the
    // cells' centres reach 4 * 4 = 16 units to each side, at size 7 they reach 6 * 3 = 18.
    const float c = drag ? 18.0f : size == 7 ? 12.0f : size == 6 ? 14.0f : 16.0f;
    const float q = drag ? 4.5f : c / 4.0f;
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            GUIView* cell = GUIView::Cast(ToolSpawn(kGUITypeView, m_iWindowLayer));
            if (cell == nullptr)
                continue;
            const bool centre = i == size / 2 && j == size / 2;
            const bool ring = i == 0 || j == 0 || i == size - 1 || j == size - 1;
            cell->SetParent(box);
            cell->SetHorzAnchor(kAnchorHorzCenter);
            cell->SetVertAnchor(kAnchorVertCenter);
            cell->SetTexture(sheet, drag && !centre ? 235 : 234, false, true);
            cell->SetSize(c, c);
            // Lays the rows out as a diamond around the box's centre. For size 3 and q = 4, cell
            // (0, 0) lies at (0, -8), (0, 2) at (8, 0), (1, 1) at (0, 0) and (2, 2) at (0, 8).
            cell->SetPositionXY(static_cast<float>(j) * q - static_cast<float>(i) * q,
                                static_cast<float>(j + i) * q - static_cast<float>(size - 1) * q);
            cell->SetColourRGBA(1.0f, 1.0f, 1.0f, drag && ring ? 0.5f : 1.0f);
            m_apPreviewCells[m_iPreviewCells++] = cell;
        }
}

void LoTerraform::UpdateArrows()
{
    if (g_pEngine == nullptr || g_pGameManager == nullptr)
        return;
    DataTexture* sheet = g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetUI) : nullptr;
    for (int a = 0; a < 2; ++a) {
        // The arrows are made on the first call and reused after that; hiding them is a matter of
        // alpha, not of destroying them.
        if (m_apSlots[kTerraSlotUpArrow + a] != nullptr)
            continue;
        GUIView* arrow = GUIView::Cast(ToolSpawn(kGUITypeView, 2));
        m_apSlots[kTerraSlotUpArrow + a] = arrow;
        if (arrow == nullptr)
            continue;
        arrow->SetHorzAnchor(kAnchorLeft);
        arrow->SetVertAnchor(kAnchorBottom);
        arrow->SetTexture(sheet, a == 0 ? 35 : 36, false, true);
        // The arrows must not count as GUI under a finger. The touch has to reach TabTouchBegan,
        // where HandleHit does its own test around the same point.
        arrow->SetCanCollide(false);
    }
    const bool shown = m_bPositionSelected && m_iTab != kTerraClear;
    // The size follows the map's zoom in screen pixels, and each value is divided by the GUI scale
    // when set, as objects are placed in layout units.
    const float c = 0.6f * g_pGameManager->GetViewportPixelScale(kToolMainView);
    float sx = 0.0f, sy = 0.0f;
    if (shown)
        g_pGameManager->MapToScreen(kToolMainView, m_aiHandle[0], m_aiHandle[1], m_aiHandle[2], &sx, &sy);
    const float scale = HudGUIScale();
    const float y = sy;   // counted from the bottom, as the facade gives it
    for (int a = 0; a < 2; ++a)
        if (GUIObject* arrow = m_apSlots[kTerraSlotUpArrow + a]) {
            arrow->SetColourRGBA(0.0f, 1.0f, 0.0f, shown ? 1.0f : 0.0f);
            arrow->SetSize(2.5f * c / scale, c / scale);
            // Each arrow is centred 0.15c + c/2 from the handle. With c = 20 that is 13 pixels
            // above or below, and since an arrow is 20 high, a gap of 3 is left on either side of
            // the point.
            arrow->SetPositionXY(sx / scale, (a == 0 ? y + 0.15f * c + c / 2.0f : y - 0.15f * c - c / 2.0f) / scale);
        }
}

// ---- Events -------------------------------------------------------------------------------------------------

void LoTerraform::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // The three tab handlers dereference g_pHudManager without a test of their own and rely on
    // this one.
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    GUIObject* close = m_apSlots[kWindowClose];
    GUIObject* closeArea = m_apSlots[kWindowCloseArea];
    int tab = -1;
    for (int t = 0; t < 3; ++t)
        if (object == m_apSlots[kTerraSlotTab0 + t])
            tab = t;
    // The close area is larger than the button it belongs to. A press on it selects the button by
    // hand, so a touch that slides off must deselect it by hand.
    if (eventType == kGUIEventTouchLeave && object == closeArea) {
        hud.DeselectIconButton(close);
    } else if (eventType == kGUIEventPressed && (object == close || object == closeArea || tab >= 0)) {
        hud.PlayButtonPressSound();
        if (object == closeArea)
            hud.SelectIconButton(close);
        return;
    } else if (eventType == kGUIEventReleased) {
        if (object == close || object == closeArea) {
            hud.PlayButtonReleaseSound();
            CancelTool();
            // CancelTool has closed the window, so the event must not go on to a tab handler.
            return;
        }
        if (tab >= 0) {
            hud.PlayButtonReleaseSound();
            if (tab != m_iTab)
                SetTab(tab, 0, 0);
            else
                UpdateTabButtons();
            return;
        }
    }
    switch (m_iTab) {
    case kTerraLand: LandGuiEvent(object, eventType); break;
    case kTerraWater: WaterGuiEvent(object, eventType); break;
    case kTerraClear: ClearGuiEvent(object, eventType); break;
    default: break;
    }
}

void LoTerraform::OpenStyleSelector(bool surface, bool hold)
{
    if (g_pHudLayoutManager == nullptr || g_pGameManager == nullptr)
        return;
    // Read again, because the styles may have changed since the tab was built.
    if (const LandToolStatus* status = g_pGameManager->GetLandToolStatus())
        m_Styles = *status;
    // The old selector goes before the source it may be reading is cleared and refilled.
    g_pHudLayoutManager->CloseType(kLayoutTarnelButtonSelector);
    // The selector reads an image source: the surfaces in its first list, the edges in its second.
    m_StyleSource = HudImageSource{};
    m_StyleSource.count = surface ? kLandStyleIcons : kLandEdgeIcons;
    for (int i = 0; i < kLandStyleIcons; ++i) {
        m_aSurfaceIcons[i].set = m_Styles.surfaceIcons[i];
        // The source holds pointers to the window's own icons. They and the source are members
        // because the selector goes on reading them after this method has returned.
        m_StyleSource.lists[0][i] = &m_aSurfaceIcons[i];
    }
    for (int i = 0; i < kLandEdgeIcons; ++i) {
        m_aEdgeIcons[i].set = m_Styles.edgeIcons[i];
        m_StyleSource.lists[1][i] = &m_aEdgeIcons[i];
    }
    // Both lists are filled each time; the list number, 0 or 1, and the name prefix tell the
    // selector which one to offer. OnStyleSelectorEntry uses the same prefixes to recognise its
    // entries.
    HudLayout* selector = g_pHudLayoutManager->CreateTarnelSelectorFromSource(
        kLayoutTarnelButtonSelector, surface ? kTerraSurfacePrefix : kTerraEdgePrefix, &m_StyleSource,
        surface ? 0 : 1, surface ? m_Styles.surfaceStyle : m_Styles.edgeStyle, false);
    if (selector == nullptr)
        return;
    selector->ShowAtObject(m_apSlots[surface ? kTerraSlotSurfaceStyle : kTerraSlotEdgeStyle], kSelectorPlacement,
                           kSelectorOffset);
    if (hold)
        selector->SetPressAndHold(1);
}

bool LoTerraform::OnStyleSelectorEntry(GUIObject* object)
{
    if (g_pGameManager == nullptr)
        return false;
    for (int s = 0; s < 2; ++s) {
        // -1 means that the object is no entry of this selector, -2 is the entry that switches
        // applying the style on or off, and any other value is the number of a style.
        const int index = HudLayoutManager::GetTarnelSelectorIndex(object, s == 0 ? kTerraSurfacePrefix : kTerraEdgePrefix);
        if (index == -1)
            continue;
        bool& apply = s == 0 ? m_bApplySurface : m_bApplyEdge;
        const auto pass = [&]() {
            if (s == 0)
                g_pGameManager->SetApplySurfaceStyle(apply);
            else
                g_pGameManager->SetApplyEdgeStyle(apply);
        };
        if (index == -2) {
            // While the selector is held open by the press that opened it, the switch entry leaves
            // the flag as it is.
            if (!m_bSelectorOnPress) {
                apply = !apply;
                pass();
            }
        } else {
            const LandToolStatus* status =
                s == 0 ? g_pGameManager->SetLandSurfaceStyle(index) : g_pGameManager->SetLandEdgeStyle(index);
            if (status != nullptr && s == 0)
                m_aSurfaceIcon[0].set = status->surfaceIcons[std::clamp(status->surfaceStyle, 0, kLandStyleIcons - 1)];
            if (s == 1)
                m_aEdgeIcon[0].set = m_Styles.edgeIcons[std::clamp(index, 0, kLandEdgeIcons - 1)];
            // Choosing a style also turns on applying it, as the choice would otherwise have no
            // effect on the land. The game is told only when the flag really changes.
            if (!apply) {
                apply = true;
                pass();
            }
        }
        // The choice alters the style cost, which is part of the raise and lower prices too, so
        // the state is read before the tab is drawn.
        ReadToolState();
        RefreshTab();
        return true;
    }
    return false;
}

void LoTerraform::LandGuiEvent(GUIObject* object, int eventType)
{
    HudManager& hud = *g_pHudManager;
    const bool style = object == m_apSlots[kTerraSlotSurfaceStyle] || object == m_apSlots[kTerraSlotEdgeStyle];
    const bool action = object == m_apSlots[kTerraSlotRaise] || object == m_apSlots[kTerraSlotLower] ||
                        object == m_apSlots[kTerraSlotChange];
    int corner = -1;
    for (int c = 0; c < 4; ++c)
        if (object == m_apSlots[kTerraSlotCorner0 + c])
            corner = c;
    const bool sizing = object == m_apSlots[kTerraSlotLarger] || object == m_apSlots[kTerraSlotSmaller] ||
                        object == m_apSlots[kTerraSlotTilePreview] || corner >= 0;
    if (eventType == kGUIEventPressed) {
        // On the pointer interface the action buttons do nothing when pressed, since the land is
        // changed by dragging on the map, so they make no press sound there.
        if (sizing || style || (action && !m_bPointer))
            hud.PlayButtonPressSound();
        // The pointer interface opens the selector on the press and closes it on the release, as
        // one held gesture. The touch interface opens it on the release and leaves it open for a
        // separate tap.
        if (style && m_bPointer) {
            const bool surface = object == m_apSlots[kTerraSlotSurfaceStyle];
            m_iSelectorCode = surface ? kSelectorSurfaceCode : kSelectorEdgeCode;
            OpenStyleSelector(surface, true);
            m_bSelectorOnPress = true;
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (style) {
        hud.PlayButtonReleaseSound();
        m_bSelectorOnPress = false;
        if (m_bPointer) {
            if (g_pHudLayoutManager != nullptr)
                g_pHudLayoutManager->CloseTarnelSelector();
            return;
        }
        OpenStyleSelector(object == m_apSlots[kTerraSlotSurfaceStyle], false);
        return;
    }
    // An object that is none of this tab's controls may be an entry of the open style selector.
    if (!action && !sizing) {
        OnStyleSelectorEntry(object);
        return;
    }
    hud.PlayButtonReleaseSound();
    if (object == m_apSlots[kTerraSlotRaise] && !m_bPointer) {
        // Keeps the selected height in step with the land. A later drag starts from it, and a
        // touch on the land must match it to take hold.
        if (RaiseLand(false))
            m_aiSelected[2] = m_iNewHeight;
    } else if (object == m_apSlots[kTerraSlotLower] && !m_bPointer) {
        if (LowerLand(false))
            m_aiSelected[2] = m_iNewHeight;
    } else if (object == m_apSlots[kTerraSlotChange] && !m_bPointer) {
        PaintLand();
    } else if (object == m_apSlots[kTerraSlotLarger]) {
        ToolToggle(m_apSlots[kTerraSlotTilePreview], true);
        IncreaseToolSize();
        // With the pointer, corner and whole tile are chosen by where it rests, so size 1 is no
        // separate step: from a corner one press goes 0, 1, 2.
        if (m_bPointer && m_iSize == 1)
            IncreaseToolSize();
    } else if (object == m_apSlots[kTerraSlotSmaller]) {
        ToolToggle(m_apSlots[kTerraSlotTilePreview], true);
        DecreaseToolSize();
    } else if (object == m_apSlots[kTerraSlotTilePreview]) {
        ToggleSingleCorner();
    } else if (corner >= 0) {
        ToolToggle(m_apSlots[kTerraSlotTilePreview], false);
        SetCorner(corner);
    }
    // The limits come first, because RefreshTab enables the size buttons from them.
    UpdateRotationAndLimits();
    RefreshTab();
}

void LoTerraform::WaterGuiEvent(GUIObject* object, int eventType)
{
    HudManager& hud = *g_pHudManager;
    const bool action = object == m_apSlots[kTerraSlotRaise] || object == m_apSlots[kTerraSlotLower];
    const bool sizing = object == m_apSlots[kTerraSlotLarger] || object == m_apSlots[kTerraSlotSmaller];
    if (!action && !sizing)
        return;
    if (eventType == kGUIEventPressed) {
        if (sizing || !m_bPointer)
            hud.PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    hud.PlayButtonReleaseSound();
    // The buttons work only on the touch interface. With the pointer, a drag on the map raises and
    // lowers the water through DragTo.
    if (object == m_apSlots[kTerraSlotRaise] && !m_bPointer)
        RaiseLand(false);
    else if (object == m_apSlots[kTerraSlotLower] && !m_bPointer)
        LowerLand(false);
    else if (object == m_apSlots[kTerraSlotLarger])
        IncreaseToolSize();
    else if (object == m_apSlots[kTerraSlotSmaller])
        DecreaseToolSize();
    UpdateRotationAndLimits();
    RefreshTab();
}

void LoTerraform::ClearGuiEvent(GUIObject* object, int eventType)
{
    HudManager& hud = *g_pHudManager;
    const bool action = object == m_apSlots[kTerraSlotClear];
    const bool sizing = object == m_apSlots[kTerraSlotLarger] || object == m_apSlots[kTerraSlotSmaller];
    if (!action && !sizing)
        return;
    if (eventType == kGUIEventPressed) {
        if (sizing || !m_bPointer)
            hud.PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    hud.PlayButtonReleaseSound();
    // With the pointer, clearing happens on the map itself, in TabTouchBegan and TabTouchMoved,
    // and the button only shows the cost.
    if (action && !m_bPointer)
        ClearArea();
    else if (object == m_apSlots[kTerraSlotLarger])
        IncreaseToolSize();
    else if (object == m_apSlots[kTerraSlotSmaller])
        DecreaseToolSize();
    UpdateRotationAndLimits();
    RefreshTab();
}

// ---- Touches, drags and the pointer -------------------------------------------------------------------------

bool LoTerraform::HandleHit(const Vector2& position) const
{
    if (g_pGameManager == nullptr || !m_bPositionSelected)
        return false;
    // The handle is a square that grows with the map's zoom. With a pixel scale of 40, b is 20,
    // and a handle at x = 300 takes touches strictly between 280 and 320.
    const float b = g_pGameManager->GetViewportPixelScale(kToolMainView) / 2.0f;
    float sx = 0.0f, sy = 0.0f;
    g_pGameManager->MapToScreen(kToolMainView, m_aiHandle[0], m_aiHandle[1], m_aiHandle[2], &sx, &sy);
    // The facade gives the point counted from the bottom, as touches are.
    const float y = sy;
    return position.x > sx - b && position.x < sx + b && position.y > y - b && position.y < y + b;
}

void LoTerraform::StartTouchDrag(float y)
{
    // Without this the map would scroll under the finger that is moving the land. The earlier
    // setting is saved for EndTouchDrag to restore.
    m_bSavedDragScroll = ToolViewDragScrollOn();
    ToolSetViewDragging(false);
    m_bTouchDrag = true;
    m_fDragStartY = y;
    m_iDragStartHeight = m_aiSelected[2];
    // Clearing the low three bits rounds down to a multiple of 8: height 45 starts at step 40.
    m_iDragStepHeight = m_iDragStartHeight & ~7;
}

void LoTerraform::EndTouchDrag()
{
    // OnTouchEnded calls this for every touch. Without the test, a touch that dragged nothing
    // would write an old saved setting into the view.
    if (!m_bTouchDrag)
        return;
    m_bTouchDrag = false;
    ToolSetViewDragging(m_bSavedDragScroll);
}

// The vertical drag: the land follows the finger or pointer up and down, 8 units a step.
void LoTerraform::DragTo(float y)
{
    if (g_pGameManager == nullptr)
        return;
    // Starting at height 45, a movement worth 20 map units gives 65, rounded down to 64. The step
    // height starts at 40, so the loop raises three times, to 48, 56 and 64.
    const int32_t moved = g_pGameManager->ScreenLengthToMap((y - m_fDragStartY) * 0.5f);
    const int32_t target = (m_iDragStartHeight + moved) & ~7;
    while (target != m_iDragStepHeight) {
        const bool down = target < m_iDragStepHeight;
        const bool done = down ? LowerLand(true) : RaiseLand(true);
        // On the touch interface a refusal ends the loop with the step height unchanged, so the
        // next movement tries that step again. With the pointer the refused step counts as made
        // and the loop goes on, so it still reaches the target.
        if (!done && !m_bPointer)
            break;
        m_iDragStepHeight += down ? -8 : 8;
        if (done)
            m_aiSelected[2] = m_iNewHeight;
        RefreshTab();
    }
}

void LoTerraform::TabTouchBegan(const Vector2& position)
{
    if (m_iTab == kTerraClear) {
        if (m_bPointer && !ToolPointOverScreen(position)) {
            SetToolPosition(position);
            if (ToolShown(m_apSlots[kTerraSlotClear]))
                ClearArea();
            RefreshTab();
        }
        return;
    }
    if (m_bPointer) {
        m_bPointerDrag = false;
        if (ToolPointOverScreen(position) || g_pGameManager == nullptr)
            return;
        const PickResult* hit = g_pGameManager->PickAtScreenPoint(kToolMainView, position.x, position.y, kPickLand);
        if (hit != nullptr && hit->state > 0) {
            m_bPointerDrag = true;
            m_fDragStartY = position.y;
            // The drag begins at the height of the spot that hovering has already selected. The
            // pick here only makes sure that the press is on land.
            m_iDragStartHeight = m_aiSelected[2];
            m_iDragStepHeight = m_iDragStartHeight & ~7;
        }
        return;
    }
    if (HandleHit(position)) {
        // The handle moves the whole tile, so the single corner mode is left before the drag
        // begins.
        if (m_bSingleCorner && m_iTab == kTerraLand) {
            ToggleSingleCorner();
            RefreshTab();
        }
        StartTouchDrag(position.y);
        return;
    }
    if (m_iTab != kTerraLand || g_pGameManager == nullptr || !m_bPositionSelected)
        return;
    const PickResult* hit = g_pGameManager->PickAtScreenPoint(kToolMainView, position.x, position.y, kPickLand);
    // Away from the handle a drag starts only on the spot already selected, height included. A
    // touch anywhere else is left to scroll the map or to become a tap that selects.
    if (hit == nullptr || hit->state <= 0 || hit->x != m_aiSelected[0] || hit->y != m_aiSelected[1] ||
        hit->z != m_aiSelected[2])
        return;
    if (m_iSize <= 1 && !m_bDragMode && hit->pointBytes[2] != 255) {
        // Turns the corner the pick reports into the tool's own numbering, which depends on the
        // view: rotation 1 with a reported 3 gives (1 + 3 + 2) % 4 = 2. The value 255 is ruled out
        // first, as it names no corner.
        SetCorner((ToolViewRotation() + hit->pointBytes[2] + 2) % 4);
        RefreshTab();
    }
    StartTouchDrag(position.y);
}

void LoTerraform::TabTouchMoved(const Vector2& from, const Vector2& to)
{
    if (m_iTab == kTerraClear) {
        // Holding the button and moving clears each spot the pointer reaches. Both ends of the
        // movement must be clear of the windows.
        if (m_bPointer && !ToolPointOverScreen(from) && !ToolPointOverScreen(to)) {
            SetToolPosition(to);
            if (ToolShown(m_apSlots[kTerraSlotClear]))
                ClearArea();
            RefreshTab();
        }
        return;
    }
    if (m_bPointer ? m_bPointerDrag : (m_bTouchDrag && m_apSlots[kTerraSlotRaise] != nullptr))
        DragTo(to.y);
}

bool LoTerraform::RepeatedTap(const Vector2& position)
{
    if (g_pGameManager == nullptr)
        return false;
    const PickResult* hit = g_pGameManager->PickAtScreenPoint(kToolMainView, position.x, position.y, kPickLand);
    const int32_t tap[3] = {hit != nullptr && hit->state > 0 ? hit->x : -1, hit != nullptr ? hit->y : -1,
                            hit != nullptr ? hit->z : -1};
    // A miss is stored with x as -1 and is never a repeat, so two taps that hit no land do not
    // match each other. The tap is remembered either way for the next comparison.
    m_bRepeatTap = tap[0] != -1 && std::equal(std::begin(tap), std::end(tap), std::begin(m_aiLastTap));
    std::copy(std::begin(tap), std::end(tap), std::begin(m_aiLastTap));
    return m_bRepeatTap;
}

void LoTerraform::TabTouchEnded(const Vector2& position)
{
    if (m_bPointer) {
        m_bPointerDrag = false;
        // With the pointer a click that does not drag applies the styles to the selected area, if
        // the change button offers it.
        if (m_iTab == kTerraLand && ToolShown(m_apSlots[kTerraSlotChange])) {
            PaintLand();
            RefreshTab();
        }
        return;
    }
    if (m_iTab == kTerraWater)
        return;
    // On the touch interface the second tap on the same spot confirms the action: it paints or
    // clears the area that the first tap selected.
    if (RepeatedTap(position)) {
        if (m_iTab == kTerraLand && ToolShown(m_apSlots[kTerraSlotChange]))
            PaintLand();
        else if (m_iTab == kTerraClear && ToolShown(m_apSlots[kTerraSlotClear]))
            ClearArea();
    }
}

void LoTerraform::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    m_bTouchDown = true;
    // While the pointer's button is down, UpdateHoverPick leaves the selection alone, so a drag
    // keeps changing the area on which it began.
    m_bMouseHeld = m_bPointer;
    if (ToolPointOverScreen(position))
        return;
    // Only a lone finger can make a tap. A touch that starts over a window has already left, with
    // the flag still false from the previous touch's end.
    m_bTapCandidate = g_pEngine != nullptr && g_pEngine->TouchGetCount() == 1;
    TabTouchBegan(position);
}

void LoTerraform::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bTapCandidate = false;
    TabTouchMoved(from, to);
}

void LoTerraform::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    // The silence over a repeated refusal lasts for one touch only.
    m_szLastWarned[0] = '\0';
    m_bTouchDown = false;
    m_bMouseHeld = false;
    if (m_bTapCandidate && !ToolPointOverScreen(position)) {
        // Must come before SetToolPosition, so that a repeated tap acts on the area already shown
        // and priced. The pointer skips the new position, since hovering has set it.
        TabTouchEnded(position);
        if (!m_bPointer)
            SetToolPosition(position);
        RefreshTab();
    } else if (m_bPointer) {
        m_bPointerDrag = false;
    }
    m_bTapCandidate = false;
    EndTouchDrag();
}

void LoTerraform::UpdateHoverPick()
{
    // Hovering rests while the pointer's button is held, and a pick that hits no land leaves the
    // last selection standing.
    if (m_bMouseHeld || g_pGameManager == nullptr)
        return;
    if (m_bTouchDown && m_iTab != kTerraClear)
        return;
    const Vector2 at = ToolPointerPosition();
    if (ToolPointOverScreen(at))
        return;
    const PickResult* hit = g_pGameManager->PickAtScreenPoint(kToolMainView, at.x, at.y, kPickLand);
    if (hit == nullptr || hit->state <= 0)
        return;
    // A pick equal to the last one returns here, so the area is not sent to the game again on
    // every frame in which the pointer rests.
    if (hit->x == m_aiHoverPick[0] && hit->y == m_aiHoverPick[1] && hit->z == m_aiHoverPick[2])
        return;
    SetToolPosition(at);
    if (m_iTab == kTerraLand && m_iSize <= 1 && !m_bDragMode) {
        // The low five bits give the place within the 32 unit tile. A margin of 9 units at the low
        // side and 8 at the high side selects the nearest corner, and 9 to 23 in both directions
        // selects the whole tile. For x = 100 the rest is 4, which is in the margin.
        const int qx = hit->pointX & 31;
        const int qy = hit->pointY & 31;
        if (hit->pointBytes[2] != 255 && (qx < 9 || qx > 23 || qy < 9 || qy > 23)) {
            SetCorner((ToolViewRotation() + hit->pointBytes[2] + 2) % 4);
        } else if (m_bSingleCorner) {
            ToggleSingleCorner();
        }
    }
    m_aiHoverPick[0] = hit->x;
    m_aiHoverPick[1] = hit->y;
    m_aiHoverPick[2] = hit->z;
}

// ---- The frame's other operations ---------------------------------------------------------------------------

bool LoTerraform::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // Limits are worked out before the tab is drawn from them, and the arrows follow every frame
    // because the map may have scrolled or zoomed beneath them.
    UpdateRotationAndLimits();
    RefreshTab();
    UpdateArrows();
    if (m_bPointer) {
        // Comes after the refresh, so a newly hovered spot shows in the tab's buttons on the next
        // frame.
        UpdateHoverPick();
        if (g_pHudManager != nullptr && !ToolPointOverScreen(ToolPointerPosition()))
            g_pHudManager->SetCursor(m_iTab == kTerraClear ? 10 : (m_bTouchDown ? 5 : m_iTab == kTerraLand ? 16 : 17));
    }
    return closed;
}

void LoTerraform::Refresh()
{
    // Only the numbers are read here; Update brings them to the screen.
    ReadToolState();
}

bool LoTerraform::CancelTool()
{
    // The close button is disabled first, so it takes no further press while the window is going.
    ToolEnable(m_apSlots[kWindowClose], false);
    CloseNow();
    if (g_pHudManager != nullptr) {
        // A ride or footpath tool that is still open gets the tool mode back, the ride before the
        // footpath. The info windows are undocked only when neither is left.
        const int mode = g_pHudRide != nullptr ? kToolModeRide : g_pHudPath != nullptr ? kToolModePath : kToolModeNone;
        g_pHudManager->SetToolMode(mode);
        if (mode == kToolModeNone && g_pHudLayoutManager != nullptr)
            g_pHudLayoutManager->UndockInfoWindows();
    }
    return true;
}

void LoTerraform::OnScreenResized()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitWindowToScreenAlt(m_Frame);
}

void LoTerraform::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive() || g_pHudManager == nullptr)
        return;
    if (HudUseCancelKey(key)) {
        g_pHudManager->PlayKeySound();
        CancelTool();
    }
}
