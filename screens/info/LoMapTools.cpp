// The park map's editor tools: the Land, Entrance and Guests buttons under
// the map and the panel of the chosen tool. A first tap on the park places
// the tool there; a second tap on the same tile acts (in the pointer
// interface the tool follows the pointer and a click acts); the panel's
// buttons act as well. Every operation answers with the editor's record,
// whose success and text the window shows.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/info/ControlNames.h"
#include "screens/info/LoMap.h"

namespace {
// Used wherever a plain tile is wanted: the land square, the second tap test, and the fallback
// when the guests' own pick finds nothing.
constexpr uint32_t kPickTile = 0x80001;
constexpr uint32_t kPickGuestsTouch = 0x80820;
constexpr uint32_t kPickGuestsPointer = 0x80800;
constexpr float kWarnSeconds = 2.0f;
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatStep = 0.1f;
// In spawnGhostX this says that no start marker stands in the park, even if the call itself
// succeeded.
constexpr int32_t kNoGhost = 0xFFFF;
constexpr int kSizeButtonBack = 21;   // the map size buttons: a plain button back
constexpr int kSizeShrinkIcon = 27;   // minus
constexpr int kSizeGrowIcon = 26;     // plus
constexpr int kOwnershipValues = 5;
// The position in this table is the landRightsKind of the record, the row in the selector and the
// value given to SetLandOwnershipType, so the order can't be changed on its own.
constexpr const char* kOwnershipKeys[kOwnershipValues] = {
    "HUD_MAP_NOT_OWNED_NOT_FOR_SALE",       // 0
    "HUD_MAP_LAND_OWNED",                   // 1
    "HUD_MAP_CONSTRUCTION_RIGHTS_OWNED",    // 2
    "HUD_MAP_LAND_FOR_SALE",                // 3
    "HUD_MAP_CONSTRUCTION_RIGHTS_FOR_SALE", // 4
};
// The tool buttons in sub-tool order.
struct ToolButton {
    int slot;
    const char* key;
    const char* name;
};
// Entry i belongs to sub-tool i + 1; the code that draws the buttons and the code that handles
// them both count on this order.
constexpr ToolButton kToolButtons[3] = {
    {kMapSlotToolLand, "HUD_MAP_LAND", kNameMapTabLand},
    {kMapSlotToolEntrance, "HUD_MAP_ENTRANCE", kNameMapTabEntrance},
    {kMapSlotToolGuests, "HUD_MAP_GUESTS", kNameMapTabGuest},
};
// The -2 for no tool takes back the 2 unit gap above the panel, so a window without one ends 3
// units below the tool row.
constexpr float kPanelHeights[4] = {-2.0f, 64.0f, 20.0f, 20.0f};   // by sub-tool

// True over any open layout, not just this window, so a touch on another window doesn't reach the
// park through the tool. Without a layout manager the answer is false.
bool OverWindow(const Vector2& point)
{
    HudLayoutManager* layouts = HudLayouts();
    return layouts != nullptr && layouts->IsPointOverLayout(point);
}

// "(%s)" of the key when the tool has no position yet.
void PositionLabel(GUIObject* button, bool has, const char* key, const char* missingKey)
{
    char text[kToolTextSize];
    if (has)
        std::snprintf(text, sizeof text, "%s", HudText(key));
    else
        ToolParenthesised(text, sizeof text, missingKey);
    ToolButtonLabel(button, text, false);
}
} // namespace

// ---- Building ---------------------------------------------------------------------------------------------

void LoMap::BuildToolRow()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    // A third of the 180 unit window less 2 gives 58, and the buttons stand side by side at x -58,
    // 0 and 58.
    const float width = m_fWidth / 3.0f - 2.0f;
    // The row stands on the body frame, whose top is the title bar's: below
    // the map view and clear of it (the map's drawing reaches the view's edge).
    const float titleHeight = m_apSlots[kWindowTitleBar] != nullptr ? m_apSlots[kWindowTitleBar]->GetHeight() : 0.0f;
    // Measured from the frame's top, so the title bar counts too: with a 120 unit view the row's
    // centre lies 135 units below the bottom of the title bar.
    const float rowY = -(titleHeight + m_fViewHeight + kMapToolRowTop + kMapToolRowHeight / 2.0f);
    for (int i = 0; i < 3; ++i) {
        style.Reset();
        style.SetTextButtonStyle();
        style.SetTextButtonTextScale(0.65f, 0.65f);
        style.SetTextButtonSize(width, kMapToolRowHeight);
        style.SetTextButtonTextColorUp(0.85f, 0.8f, 0.75f, 1.0f);
        style.SetTextButtonTextColorDown(0.85f, 0.8f, 0.75f, 1.0f);
        style.SetTextButtonTextColorState4(0.85f, 0.8f, 0.75f, 1.0f);
        style.SetTextButtonTextColorOff(kTextOnLight.r, kTextOnLight.g, kTextOnLight.b, kTextOnLight.a);   // on the chosen tab
        style.SetTextButtonImages(15, 15, 11, 11);
        style.SetTextButtonFrameColorUp(0.45f, 0.4f, 0.35f, 1.0f);
        style.SetTextButtonFrameColorDown(0.25f, 0.2f, 0.15f, 1.0f);
        style.SetTextButtonFrameColorState4(0.55f, 0.5f, 0.45f, 1.0f);
        style.SetTextButtonFrameColorOff(0.55f, 0.5f, 0.45f, 1.0f);
        GUIButtonFrame* button = style.CreateTextButton(
            SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), m_apSlots[kWindowFrame], kAnchorHorzCenter, kAnchorTop,
            HudText(kToolButtons[i].key), kToolButtons[i].name, width * static_cast<float>(i - 1), rowY);
        if (button != nullptr) {
            // The toggle state is what shows the chosen tool; SetToolButtonLooks sets it from
            // m_iSubTool.
            button->SetCanToggle(true);
            CentreButtonLabel(button);
        }
        m_apSlots[kToolButtons[i].slot] = button;
    }
    SetToolButtonLooks();
}

void LoMap::SetToolButtonLooks()
{
    // The chosen tool's button is the one toggled off, which gives it the Off colours set in
    // BuildToolRow. With no tool chosen all three are on.
    for (int i = 0; i < 3; ++i)
        if (auto* button = dynamic_cast<GUIButton*>(m_apSlots[kToolButtons[i].slot]))
            button->SetToggleState(m_iSubTool != i + 1);
}

void LoMap::DestroyPanel()
{
    // Relies on the panel's slots being one unbroken run in the enum; a new panel part must be
    // added between these two or it will outlive its panel.
    for (int slot = kMapSlotPanel; slot <= kMapSlotRemoveEntrance; ++slot)
        DestroyScreenObject(m_apSlots[slot]);
    m_fPanelHeight = -2.0f;
}

// Builds the parts of the chosen tool only, so the slots of the other panels stay null and the
// rest of the code tests for that. Texts that depend on the record or on a position are left to
// RefreshTools.
void LoMap::BuildPanel()
{
    DestroyPanel();
    // Has to follow DestroyPanel, which sets the height to -2. It comes before the early returns,
    // so the window height is right even when no panel can be made.
    m_fPanelHeight = kPanelHeights[std::clamp(m_iSubTool, 0, 3)];
    if (m_iSubTool == kMapToolNone || g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const float panelWidth = m_fWidth - 4.0f;
    // For land with a 120 unit view the centre is at -(120 + 27) - 32 = -179. The panel is fully
    // transparent and serves as the parent for its buttons.
    GUIView* panel = SpawnScreenView(m_iLayer, m_apSlots[kWindowContent], kAnchorHorzCenter, kAnchorTop, 0.0f,
                                     -(m_fViewHeight + kMapToolPanelTop) - m_fPanelHeight / 2.0f, panelWidth, m_fPanelHeight,
                                     ScreenRgba{1.0f, 1.0f, 1.0f, 0.0f}, false);
    m_apSlots[kMapSlotPanel] = panel;
    if (panel == nullptr)
        return;
    const bool pointer = HudPointerInterface();
    // Leaves 22 of the 176 units free at the left for the icon buttons.
    const float wide = panelWidth - 22.0f;
    // A button of the build (or remove) style, right-aligned in the panel.
    auto actionButton = [&](int slot, bool remove, float buttonWidth, int vertAnchor, float y, const char* name) {
        style.Reset();
        if (remove)
            style.SetRemoveButtonStyle();
        else
            style.SetBuildButtonStyle();
        if (pointer)
            style.SetToolButtonFrameColors();
        style.SetTextButtonSize(buttonWidth, 20.0f);
        m_apSlots[slot] = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), panel, kAnchorRight,
                                                 vertAnchor, "", name, -buttonWidth / 2.0f - 1.0f, y);
    };
    auto iconButton = [&](int slot, int back, int iconUp, int iconOther, int horzAnchor, int vertAnchor, float x,
                          float y, const char* name) {
        style.Reset();
        style.SetInfoIconButtonStyle();
        style.SetIconButtonImages(iconUp, iconOther, iconOther, iconOther, back, back, back, back);
        m_apSlots[slot] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), panel, horzAnchor,
                                                 vertAnchor, name, x, y);
    };
    // The turning arrow every rotate button shows, on the action style's
    // own backs (not the arrow as a back under a back's picture).
    auto rotateButton = [&](int slot, const char* name) {
        style.Reset();
        style.SetActionIconButtonStyle();
        style.SetIconButtonImages(kRotateIconImage, kRotateIconImage, kRotateIconImage, kRotateIconImage, 1, 2, 2, 2);
        m_apSlots[slot] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), panel, kAnchorLeft,
                                                 kAnchorBottom, name, 10.0f, 10.0f);
    };
    switch (m_iSubTool) {
    case kMapToolLand: {
        m_apSlots[kMapSlotSizeLabel] = SpawnScreenText(m_iLayer, panel, kAnchorLeft, kAnchorTop, 2.0f, -10.0f, 0.65f,
                                                       ScreenRgba{0.95f, 0.9f, 0.85f, 1.0f}, kTextLeft,
                                                       kTextVertCenter);
        const float third = panelWidth / 3.0f;
        // A plus and a minus on plain button backs: what the buttons do, in the interface's own pictures.
        iconButton(kMapSlotSizeGrow, kSizeButtonBack, kSizeGrowIcon, kSizeGrowIcon, kAnchorRight, kAnchorTop, -12.0f,
                   -10.0f, "MapSizeGrow");
        // The box is about 58.7 wide and its right edge lies 24 units in from the panel's. Plus
        // stands 12 units to its right and minus 12 units to its left, at about -94.7.
        GUIView* box = SpawnScreenView(m_iLayer, panel, kAnchorRight, kAnchorTop, -24.0f - third / 2.0f, -10.0f,
                                       third, 18.0f, ScreenRgba{0.35f, 0.3f, 0.25f, 0.5f}, false);
        // RefreshTools finds this text as the first child of the box, so nothing else may be put
        // into the box ahead of it.
        if (GUIText* value = SpawnScreenText(m_iLayer, box, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.65f,
                                             ScreenRgba{kFigureOnBody.r, kFigureOnBody.g, kFigureOnBody.b, 1.0f},
                                             kTextHorzCenter, kTextVertCenter))
            value->SetMaxWidth(third - 2.0f, true);
        m_apSlots[kMapSlotSizeValue] = box;
        iconButton(kMapSlotSizeShrink, kSizeButtonBack, kSizeShrinkIcon, kSizeShrinkIcon, kAnchorRight, kAnchorTop,
                   -36.0f - third, -10.0f, "MapSizeShrink");
        style.Reset();
        style.SetSelectorButtonStyle();
        style.SetBarButtonSize(wide, 20.0f);
        // The land panel is 64 units high with rows centred 10, 32 and 54 units down; this is the
        // middle one, beside the shrink button.
        m_apSlots[kMapSlotOwnership] = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer), panel,
                                                             kAnchorRight, kAnchorTop, "", "MapOwnership", false,
                                                             -wide / 2.0f - 1.0f, -32.0f);
        iconButton(kMapSlotToolShrink, 115, 115, 115, kAnchorLeft, kAnchorBottom, 10.0f, 32.0f, "MapToolShrink");
        iconButton(kMapSlotToolGrow, 116, 116, 116, kAnchorLeft, kAnchorBottom, 10.0f, 10.0f, "MapToolGrow");
        actionButton(kMapSlotUpdateOwnership, false, wide, kAnchorBottom, 10.0f, "MapUpdateOwnership");
        break;
    }
    case kMapToolEntrance:
        // Place and remove share the same spot; RefreshTools shows one of them, depending on
        // whether the pick found an existing entrance.
        actionButton(kMapSlotPlaceEntrance, false, wide, kAnchorBottom, 10.0f, "MapPlaceEntrance");
        actionButton(kMapSlotRemoveEntrance, true, wide, kAnchorBottom, 10.0f, "MapRemoveEntrance");
        ToolButtonLabel(m_apSlots[kMapSlotRemoveEntrance], HudText("HUD_SCENERY_REMOVE"), false);
        rotateButton(kMapSlotEntranceRotate, "MapEntranceRotate");
        break;
    case kMapToolGuests:
        // In the pointer interface the direction comes from the pick in Position, so there is no
        // rotate button and this one takes the full width.
        actionButton(kMapSlotSetStart, false, pointer ? panelWidth - 2.0f : wide, kAnchorBottom, 10.0f, "MapSetStart");
        if (!pointer)
            rotateButton(kMapSlotGuestsRotate, "MapGuestsRotate");
        break;
    default: break;
    }
}

// The panel of the sub-tool now chosen; the window takes its height.
void LoMap::RebuildPanel()
{
    BuildPanel();
    m_fHeight = m_fViewHeight + kMapToolsHeight + m_fPanelHeight;
    if (g_pHudTemplates != nullptr) {
        HudWindowParts parts = WindowPartsOf(m_apSlots);
        g_pHudTemplates->ResizeWindowHeight(parts, m_fHeight);
    }
    SetToolButtonLooks();
    RefreshTools();
}

// ---- The record and the texts ---------------------------------------------------------------------------------

void LoMap::Store(const EditorOptions* state)
{
    if (state != nullptr)
        m_pState = state;
}

bool LoMap::Succeeded() const
{
    return m_pState != nullptr && m_pState->result != 0;
}

// Shows nothing if the last operation succeeded or no record exists, so callers can use it
// straight after Store without a check.
void LoMap::Warn()
{
    if (m_pState != nullptr && m_pState->result == 0 && g_pHudManager != nullptr)
        g_pHudManager->ShowWarning(m_pState->errorText, kWarnSeconds);
}

// Brings the texts, visibility and enabled state in line with the record and the position flags.
// It serves whichever panel is up, so it has to be called after each change to m_pState,
// m_bHasPosition, m_bExistingEntrance or m_iToolSize that the window should show.
void LoMap::RefreshTools()
{
    const EditorOptions* state = m_pState;
    char text[kToolTextSize];
    if (GUIText* label = dynamic_cast<GUIText*>(m_apSlots[kMapSlotSizeLabel])) {
        std::snprintf(text, sizeof text, "%s:", HudText("HUD_MAP_MAP_SIZE"));
        label->SetText(text);
    }
    if (GUIObject* box = m_apSlots[kMapSlotSizeValue])
        if (auto* value = dynamic_cast<GUIText*>(box->GetFirstChild())) {
            const int size = state != nullptr ? state->mapSize : 0;
            std::snprintf(text, sizeof text, "%dx%d", size, size);
            value->SetText(text);
        }
    if (GUIObject* bar = m_apSlots[kMapSlotOwnership]) {
        // Without a record the kind is -1, which falls outside the table and gives \"Unknown\".
        const int kind = state != nullptr ? state->landRightsKind : -1;
        const char* label = kind >= 0 && kind < kOwnershipValues ? HudText(kOwnershipKeys[kind]) : "Unknown";
        if (g_pHudTemplates != nullptr)
            g_pHudTemplates->SetBarButtonText(bar, label);
    }
    // Grow disappears at size 8 and shrink at size 1; both are hidden while no square is placed.
    ToolShow(m_apSlots[kMapSlotToolGrow], m_iToolSize <= kMapToolSizeMost - 1 && m_bHasPosition);
    ToolShow(m_apSlots[kMapSlotToolShrink], m_iToolSize >= 2 && m_bHasPosition);
    if (GUIObject* update = m_apSlots[kMapSlotUpdateOwnership]) {
        ToolEnable(update, m_bHasPosition);
        PositionLabel(update, m_bHasPosition, "HUD_MAP_UPDATE_OWNERSHIP", "HUD_SCENERY_SELECT_POSITION");
    }
    ToolShow(m_apSlots[kMapSlotEntranceRotate], m_bHasPosition);
    // Place and remove are built together, so testing one slot is enough for both.
    if (m_apSlots[kMapSlotPlaceEntrance] != nullptr) {
        ToolShow(m_apSlots[kMapSlotPlaceEntrance], !m_bExistingEntrance);
        ToolShow(m_apSlots[kMapSlotRemoveEntrance], m_bExistingEntrance);
        ToolEnable(m_apSlots[kMapSlotPlaceEntrance], m_bHasPosition);
        PositionLabel(m_apSlots[kMapSlotPlaceEntrance], m_bHasPosition, "HUD_MAP_PLACE_PARK_ENTRANCE",
                      "HUD_SCENERY_SELECT_POSITION");
    }
    ToolShow(m_apSlots[kMapSlotGuestsRotate], m_bHasPosition);
    if (GUIObject* start = m_apSlots[kMapSlotSetStart]) {
        ToolEnable(start, m_bHasPosition);
        PositionLabel(start, m_bHasPosition, "HUD_MAP_SET_GUEST_START_POSITION", "HUD_MAP_SELECT_START_POSITION");
    }
}

// ---- Sub-tools ---------------------------------------------------------------------------------------------

void LoMap::ForgetLastPick()
{
    // No picked tile should equal -1, -1, so the next tap counts as a first tap and places the
    // tool instead of acting.
    m_aiLastPick[0] = m_aiLastPick[1] = -1;
    m_aiLastPick[2] = 0;
    m_bSecondTap = false;
}

// Ends whatever tool m_iSubTool names and drops its position. It leaves m_iSubTool as it is: the
// caller must clear or replace it, or the same tool could be ended again.
void LoMap::EndSubTool()
{
    m_bHasPosition = false;
    m_bExistingEntrance = false;
    ForgetLastPick();
    if (g_pGameManager == nullptr)
        return;
    switch (m_iSubTool) {
    case kMapToolGuests: Store(g_pGameManager->EndGuestStartTool()); break;
    case kMapToolEntrance: Store(g_pGameManager->EndParkEntrancePlacement()); break;
    case kMapToolLand: Store(g_pGameManager->EndLandOwnershipTool()); break;
    default: break;
    }
}

// Ends the old tool before the new one begins, since both work on the one editor record and the
// one set of position flags.
void LoMap::SelectSubTool(int tool)
{
    if (g_pHudManager == nullptr || g_pGameManager == nullptr)
        return;
    g_pHudManager->PlayButtonReleaseSound();
    const int previous = m_iSubTool;
    EndSubTool();
    m_iSubTool = kMapToolNone;
    // A press on the button of the tool in use switches it off: with land chosen, choosing land
    // again leaves kMapToolNone and no panel.
    if (tool != previous) {
        m_iSubTool = tool;
        switch (tool) {
        case kMapToolLand: Store(g_pGameManager->BeginLandOwnershipTool()); break;
        case kMapToolEntrance: Store(g_pGameManager->BeginParkEntrancePlacement()); break;
        case kMapToolGuests: Store(g_pGameManager->BeginGuestStartTool()); break;
        default: break;
        }
    }
    RebuildPanel();
    if (m_iSubTool == kMapToolNone)
        return;
    // The other editor tools give way to this one.
    bool closed = true;
    // ToolUpdate drops the map tool as soon as it sees a tool mode other than none, so a land,
    // path or scenery tool still open has to go now for the new choice to last.
    switch (g_pHudManager->GetToolMode()) {
    case kToolModeLand:
        g_pHudManager->SetToolMode(kToolModeNone);
        if (HudLayoutManager* layouts = HudLayouts())
            layouts->CloseType(kLayoutTerraform);
        break;
    case kToolModePath:
        if (g_pHudEditor != nullptr)
            g_pHudEditor->ClosePathHud();
        break;
    case kToolModeScenery:
        if (g_pHudEditor != nullptr)
            g_pHudEditor->CloseSceneryHud();
        break;
    default: closed = false; break;
    }
    // Windows are docked only if one of the three tools was open; the default case clears the
    // flag.
    if (closed)
        ToolDockInfoWindows();
}

// ---- The tap rule (touch) and the pointer -------------------------------------------------------------------

void LoMap::Act()
{
    if (g_pGameManager == nullptr)
        return;
    switch (m_iSubTool) {
    case kMapToolGuests:
        Store(g_pGameManager->PlaceGuestStart());
        break;
    case kMapToolEntrance:
        // The same tap places or removes, depending on whether Position found an entrance already
        // standing there.
        Store(m_bExistingEntrance ? g_pGameManager->RemoveSelectedParkEntrance()
                                  : g_pGameManager->PlaceParkEntranceFromGhost());
        m_bExistingEntrance = false;
        break;
    case kMapToolLand: Store(g_pGameManager->ApplyLandOwnership()); break;
    default: return;
    }
    // m_bActed tells ToolTouchEnded that this touch is used up. After a refusal it stays false, so
    // in touch mode lifting the finger still sets the position anew.
    if (Succeeded())
        m_bActed = true;
    else
        Warn();
    // Land keeps its square after an action: more taps apply again.
    if (m_iSubTool != kMapToolLand)
        m_bHasPosition = false;
}

// Moves the tool's marker or square to a screen point and sets m_bHasPosition if that worked. A
// failure shows its text only if warn is set; a pick that hits nothing is silent either way.
void LoMap::Position(const Vector2& point, bool warn)
{
    if (g_pGameManager == nullptr)
        return;
    // Cleared first, so each early return below leaves the tool without a position.
    m_bHasPosition = false;
    switch (m_iSubTool) {
    case kMapToolGuests: {
        const PickResult* pick =
            g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y,
                                              HudPointerInterface() ? kPickGuestsPointer : kPickGuestsTouch);
        // A negative state means nothing was hit. The guests' own pick is tried first and a plain
        // tile serves if it fails.
        if (pick == nullptr || pick->state < 0)
            pick = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y, kPickTile);
        if (pick == nullptr || pick->state < 0)
            return;
        int direction = m_iGuestsDirection;
        // With the pointer the pick supplies the direction, held to 3 at most: a byte of 7 becomes
        // 3. With touch the rotate button's m_iGuestsDirection is used.
        if (HudPointerInterface())
            direction = pick->pointBytes[2] > 3 ? 3 : pick->pointBytes[2];
        Store(g_pGameManager->MoveGuestStartMarker(pick->x, pick->y, pick->z, direction));
        // Success alone isn't enough, as the record may still say that no marker stands.
        if (Succeeded() && m_pState->spawnGhostX != kNoGhost)
            m_bHasPosition = true;
        else if (warn)
            Warn();
        break;
    }
    case kMapToolEntrance:
        // Cuts the point down to whole pixels, so 100.7 becomes 100.
        Store(g_pGameManager->PlaceParkEntranceAtScreenPoint(static_cast<float>(static_cast<int>(point.x)),
                                                             static_cast<float>(static_cast<int>(point.y))));
        if (Succeeded()) {
            m_bExistingEntrance = false;
            m_bHasPosition = m_pState->entranceX != -1;
            // State 2 stands for an existing entrance under the point; it turns the place button
            // into the remove button and makes Act remove.
            m_bExistingEntrance = m_pState->entranceToolState == 2;
        } else if (warn) {
            Warn();
        }
        break;
    case kMapToolLand: {
        const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y, kPickTile);
        if (pick == nullptr || pick->state < 0)
            return;
        // The size goes along with the tile, so a square enlarged earlier keeps its size when it
        // moves.
        Store(g_pGameManager->SetLandOwnershipArea(pick->x, pick->y, m_iToolSize));
        if (Succeeded())
            m_bHasPosition = true;
        else if (warn)
            Warn();
        break;
    }
    default: break;
    }
}

// With the pointer, ToolUpdate has already put the tool under it, so a click acts at once. With
// touch, the first tap only notes the tile and ToolTouchEnded places the tool; a second tap on
// that tile acts here, as the finger comes down.
void LoMap::ToolTouchBegan(const Vector2& position)
{
    m_vToolTouchStart = position;
    // Set before the early returns, so ToolTouchEnded starts from fresh flags for this touch
    // whatever happens here.
    m_bToolTap = true;
    m_bActed = false;
    if (m_iSubTool == kMapToolNone || OverWindow(position) || g_pGameManager == nullptr)
        return;
    if (HudPointerInterface()) {
        HudLayoutManager* layouts = HudLayouts();
        if ((layouts != nullptr && layouts->GetWindowInputBlocked()) || !m_bHasPosition)
            return;
        Act();
        RefreshTools();
        return;
    }
    // The tile is compared only for a single finger, so the second finger of a pinch doesn't
    // overwrite the noted tile.
    if (g_pEngine != nullptr && g_pEngine->TouchGetCount() == 1) {
        m_bSecondTap = false;
        const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, position.x, position.y, kPickTile);
        if (pick != nullptr && pick->state >= 1) {
            // The comparison has to come before the new tile is stored, or each tap would match
            // itself.
            m_bSecondTap = pick->x == m_aiLastPick[0] && pick->y == m_aiLastPick[1] && pick->z == m_aiLastPick[2];
            m_aiLastPick[0] = pick->x;
            m_aiLastPick[1] = pick->y;
            m_aiLastPick[2] = pick->z;
        }
    }
    // Both are needed: a tile tapped twice does nothing if placing the tool there failed.
    if (m_bHasPosition && m_bSecondTap) {
        Act();
        RefreshTools();
    }
}

void LoMap::ToolTouchMoved(const Vector2& /*from*/, const Vector2& to)
{
    // Measured from where the touch began, not from the last move, so a slow drag made of small
    // moves also stops being a tap.
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(m_vToolTouchStart, to))
        m_bToolTap = false;
    // With the pointer a drag paints ownership.
    if (!HudPointerInterface() || m_iSubTool != kMapToolLand || OverWindow(to) || !m_bHasPosition ||
        g_pGameManager == nullptr)
        return;
    HudLayoutManager* layouts = HudLayouts();
    if (layouts != nullptr && layouts->GetWindowInputBlocked())
        return;
    // Applies to the square ToolUpdate last placed; this method doesn't move it itself.
    Store(g_pGameManager->ApplyLandOwnership());
    if (Succeeded())
        m_bActed = true;
    else
        Warn();
    RefreshTools();
}

void LoMap::ToolTouchEnded(const Vector2& position)
{
    // In touch mode the tool is placed when the finger lifts, so that a drag or pinch of the main
    // view doesn't place it.
    if (!HudPointerInterface() && m_bToolTap && !m_bActed && m_iSubTool != kMapToolNone && !OverWindow(position)) {
        Position(position, true);
        RefreshTools();
    }
    // After an action the tile is forgotten, so one more tap there starts over as a first tap.
    if (m_bActed)
        ForgetLastPick();
    m_bActed = false;
    m_bToolTap = false;
}

void LoMap::ToolSecondaryDown()
{
    if (m_iSubTool != kMapToolEntrance || !m_bHasPosition || OverWindow(ToolPointerPosition()) ||
        g_pGameManager == nullptr)
        return;
    // The secondary button only removes; it never places. In either case the position is dropped,
    // and in the pointer interface ToolUpdate sets it again once the button is up.
    if (m_bExistingEntrance)
        Store(g_pGameManager->RemoveSelectedParkEntrance());
    else
        Warn();
    m_bExistingEntrance = false;
    m_bHasPosition = false;
    RefreshTools();
}

void LoMap::ToolUpdate(float dt)
{
    // Another editor tool took over: this one gives way.
    if (m_iSubTool != kMapToolNone && g_pHudManager != nullptr && g_pHudManager->GetToolMode() != kToolModeNone) {
        // EndSubTool needs the old value of m_iSubTool and RebuildPanel the new one, so the order
        // of these three calls matters.
        EndSubTool();
        m_iSubTool = kMapToolNone;
        RebuildPanel();
        return;
    }
    // Holding the secondary button freezes the tool where it is.
    if (HudPointerInterface() && !m_bSecondaryDown && m_iSubTool != kMapToolNone) {
        const Vector2 pointer = ToolPointerPosition();
        if (!OverWindow(pointer)) {
            // Runs each frame, so warnings are off; otherwise a pointer resting on a bad spot
            // would show one after another.
            Position(pointer, false);
            RefreshTools();
        }
    }
    if (!m_bHeld)
        return;
    m_fHoldTime += dt;
    if (m_fHoldTime <= kRepeatDelay)
        return;
    // The timer starts at 0, so the first step comes on the first frame past 0.5 seconds and the
    // next ones about 0.1 seconds apart. At 0.016 seconds a frame that is every seventh frame, and
    // a long frame still gives just one step.
    m_fRepeatTimer -= dt;
    if (m_fRepeatTimer < 0.0f) {
        m_fRepeatTimer = kRepeatStep;
        // Tells the release in ToolEvent that the hold has already stepped, so letting go adds no
        // extra step.
        m_bRepeated = true;
        MapSizeStep();
    }
}

// One step of the map size; a refusal shows once per press or hold.
void LoMap::MapSizeStep()
{
    if (g_pGameManager == nullptr)
        return;
    // The direction comes from m_iHeldButton, so that must be set before the call, both for a hold
    // and for a single press.
    Store(g_pGameManager->ChangeMapSize(m_iHeldButton == kMapSlotSizeShrink ? -1 : 1));
    if (!Succeeded() && m_bWarnOnce) {
        Warn();
        // Keeps a held button from showing the same refusal ten times a second once the size limit
        // is reached.
        m_bWarnOnce = false;
    }
    RefreshTools();
}

void LoMap::OpenOwnershipMenu(int hold)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    HudSelectorList menu;
    menu.count = kOwnershipValues;
    // Rows follow kOwnershipKeys, so the chosen row can be passed on as the ownership type.
    for (int i = 0; i < kOwnershipValues; ++i)
        std::snprintf(menu.entries[i].text, sizeof menu.entries[i].text, "%s", HudText(kOwnershipKeys[i]));
    // Without a record, or with a kind beyond the table, the menu opens with no row marked.
    menu.selected = m_pState != nullptr && m_pState->landRightsKind < kOwnershipValues ? m_pState->landRightsKind
                                                                                        : kHudSelectorNone;
    char name[32];
    // ToolEvent builds the same name from the owner data to recognise the selector's events, so
    // both formats must stay alike. At most 16 hex digits fit the buffer easily.
    std::snprintf(name, sizeof name, "%" PRIX64, GetOwnerData());
    layouts->OpenTextSelector(m_apSlots[kMapSlotOwnership], name, &menu, hold);
}

// ---- The panel's buttons ------------------------------------------------------------------------------------

bool LoMap::ToolEvent(GUIObject* object, int eventType)
{
    if (g_pHudManager == nullptr || g_pGameManager == nullptr)
        return false;
    const bool pointer = HudPointerInterface();
    int tool = -1;
    for (int i = 0; i < 3; ++i)
        if (object == m_apSlots[kToolButtons[i].slot])
            tool = i + 1;
    const bool sizeButton = object == m_apSlots[kMapSlotSizeShrink] || object == m_apSlots[kMapSlotSizeGrow];
    if (eventType == kGUIEventPressed) {
        if (sizeButton) {
            // The press itself changes nothing: either the hold begins to repeat in ToolUpdate or
            // the release makes the single step.
            m_bHeld = true;
            m_fHoldTime = m_fRepeatTimer = 0.0f;
            m_bRepeated = false;
            m_bWarnOnce = true;
            m_iHeldButton = object == m_apSlots[kMapSlotSizeShrink] ? kMapSlotSizeShrink : kMapSlotSizeGrow;
            g_pHudManager->PlayButtonPressSound();
            return true;
        }
        if (tool > 0 || object == m_apSlots[kMapSlotToolGrow] || object == m_apSlots[kMapSlotToolShrink] ||
            object == m_apSlots[kMapSlotEntranceRotate] || object == m_apSlots[kMapSlotGuestsRotate]) {
            g_pHudManager->PlayButtonPressSound();
            return true;
        }
        if (object == m_apSlots[kMapSlotOwnership]) {
            g_pHudManager->PlayButtonPressSound();
            // The pointer interface opens the menu on the press, touch on the release further
            // down.
            if (pointer) {
                // While this is set, Update keeps the bar button toggled off.
                m_iOpenSelector = kMapSlotOwnership;
                OpenOwnershipMenu(1);
            }
            return true;
        }
        if (object == m_apSlots[kMapSlotUpdateOwnership] || object == m_apSlots[kMapSlotPlaceEntrance] ||
            object == m_apSlots[kMapSlotRemoveEntrance] || object == m_apSlots[kMapSlotSetStart]) {
            if (!pointer)
                g_pHudManager->PlayButtonPressSound();
            return true;
        }
        return false;
    }
    // Sliding off the button or losing focus stops the repeat, as no release may arrive to do it.
    if ((eventType == kGUIEventTouchLeave || eventType == kGUIEventFocusLost) && sizeButton) {
        m_bHeld = false;
        return true;
    }
    if (eventType != kGUIEventReleased)
        return false;
    if (tool > 0) {
        SelectSubTool(tool);
        return true;
    }
    if (sizeButton) {
        m_iHeldButton = object == m_apSlots[kMapSlotSizeShrink] ? kMapSlotSizeShrink : kMapSlotSizeGrow;
        // A short press steps once here; after a repeating hold the release only clears the flags.
        if (!m_bRepeated) {
            m_bWarnOnce = true;
            MapSizeStep();
            g_pHudManager->PlayButtonReleaseSound();
        }
        m_bHeld = false;
        m_bRepeated = false;
        return true;
    }
    if (object == m_apSlots[kMapSlotToolGrow] || object == m_apSlots[kMapSlotToolShrink]) {
        g_pHudManager->PlayButtonReleaseSound();
        const int step = object == m_apSlots[kMapSlotToolGrow] ? 1 : -1;
        m_iToolSize = std::clamp(m_iToolSize + step, 1, kMapToolSizeMost);
        if (m_bHasPosition && m_pState != nullptr) {
            // Lays the square again from the same tile with the new size, so the park shows the
            // change without another tap.
            Store(g_pGameManager->SetLandOwnershipArea(m_pState->landToolX, m_pState->landToolY, m_iToolSize));
            Warn();
        }
        RefreshTools();
        return true;
    }
    if (object == m_apSlots[kMapSlotUpdateOwnership]) {
        g_pHudManager->PlayButtonReleaseSound();
        // The position is kept, so the button can be pressed again, for instance after choosing
        // another ownership type.
        Store(g_pGameManager->ApplyLandOwnership());
        Warn();
        RefreshTools();
        return true;
    }
    if (object == m_apSlots[kMapSlotEntranceRotate]) {
        g_pHudManager->PlayButtonReleaseSound();
        // Adding 3 and taking the rest by 4 turns one step back: 0, 3, 2, 1 and then 0 again.
        const int direction = m_pState != nullptr ? (m_pState->entranceDirection + 3) % 4 : 0;
        Store(g_pGameManager->SetParkEntranceGhost(direction));
        Warn();
        RefreshTools();
        return true;
    }
    if (object == m_apSlots[kMapSlotPlaceEntrance] || object == m_apSlots[kMapSlotRemoveEntrance]) {
        g_pHudManager->PlayButtonReleaseSound();
        // Without this, a tap on the same tile after using the button could count as a second tap.
        ForgetLastPick();
        // The flag decides, not the button pressed; RefreshTools shows the button that matches the
        // flag.
        Store(m_bExistingEntrance ? g_pGameManager->RemoveSelectedParkEntrance()
                                  : g_pGameManager->PlaceParkEntranceFromGhost());
        Warn();
        m_bExistingEntrance = false;
        m_bHasPosition = false;
        RefreshTools();
        return true;
    }
    if (object == m_apSlots[kMapSlotGuestsRotate]) {
        g_pHudManager->PlayButtonReleaseSound();
        // Kept in the window, so the next place tapped uses the turned direction as well.
        m_iGuestsDirection = (m_iGuestsDirection + 3) % 4;
        if (m_bHasPosition && m_pState != nullptr) {
            Store(g_pGameManager->MoveGuestStartMarker(m_pState->spawnGhostX, m_pState->spawnGhostY,
                                                       m_pState->spawnGhostZ, m_iGuestsDirection));
            Warn();
        }
        RefreshTools();
        return true;
    }
    if (object == m_apSlots[kMapSlotSetStart]) {
        g_pHudManager->PlayButtonReleaseSound();
        Store(g_pGameManager->PlaceGuestStart());
        Warn();
        m_bHasPosition = false;
        RefreshTools();
        return true;
    }
    if (object == m_apSlots[kMapSlotOwnership]) {
        g_pHudManager->PlayButtonReleaseSound();
        if (HudLayoutManager* layouts = HudLayouts()) {
            // With the pointer the menu was opened by the press, so releasing over the bar button
            // closes it again.
            if (pointer)
                layouts->CloseTextSelector();
            else
                OpenOwnershipMenu(0);
        }
        return true;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%" PRIX64, GetOwnerData());
    // An object that is none of the panel's own may be a row of the ownership selector; the name
    // ties it to this window.
    const int index = HudLayoutManager::GetTextSelectorIndex(object, name);
    if (index >= 0) {
        Store(g_pGameManager->SetLandOwnershipType(index));
        RefreshTools();
    }
    // A value of -2 changes no ownership but still ends the selector. m_iOpenSelector is cleared
    // so that Update doesn't switch the bar button off again.
    if (index >= 0 || index == -2) {
        m_iOpenSelector = -1;
        g_pHudManager->ToggleOnButtonBar(m_apSlots[kMapSlotOwnership]);
        return true;
    }
    return false;
}
