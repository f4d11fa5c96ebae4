// The landscape step's buttons.
//
// Sections: building; the per-frame work; GUI events and shortcuts; the
// tools, the map and the view.
#include "screens/editors/LoEditorLandscape.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/construction/HudPath.h"
#include "screens/construction/HudScenery.h"
#include "screens/controls/ControlNames.h"

namespace {
// Builds the landscape step's corner and panel buttons and turns touches and shortcut keys into
// view turns, the park map or a tool window. Touch events arrive in OnGUIEvent, which highlights
// and times presses and passes releases to OnReleased; keys arrive in OnKeyDown and mostly end in
// the same UseTool and OpenMap. A press on the map starts a hold that Update times, and EndHold is
// the one place that clears the hold's three fields together. The turn, map and tool actions reach
// the game through the global managers, which are tested for null before use.
constexpr int kLayer = 15;
constexpr int kRotateBack = 255;                 // one turn the other way

// The panel's tools: look, name, place, and the screen that shows the tool is open.
struct ToolLook {
    const char* name;
    int picture;
    int backs[4];   // normal, down, disabled and off
    float x;
    float iconUp;
    // UseTool looks for an open layout of this type to choose between raising the window and
    // opening it.
    int screen;
};
// The rows follow the order of LandscapeBarTool, because BuildPanel and UseTool index this table
// and m_apTools with the same tool number.
constexpr ToolLook kTools[kLandscapeToolCount] = {
    {kNameMain02Terraform, 67, {127, 128, 128, 128}, 12.0f, 2.0f, kLayoutTerraform},
    {kNameMain02Scenery, 64, {129, 130, 130, 130}, 36.0f, 2.0f, kLayoutScenerySelector},
    {kNameMain02Path, 68, {131, 132, 132, 132}, 60.0f, 1.0f, kLayoutPathConstruction},
};

// The shortcuts, in the order they are tested: the tool (or -1 for the map)
// and the terraform tab each opens (-1 none).
struct Shortcut {
    int slot;
    int tool;
    int tab;
};
constexpr int kMapShortcut = -1;
// OnKeyDown acts on the first entry whose slot matches and then stops. Slot 3, for example, opens
// the terraform window and then sets its tab 1.
constexpr Shortcut kShortcuts[] = {
    {2, kLandscapeTerraform, 0},   // land
    {3, kLandscapeTerraform, 1},   // water
    {4, kLandscapeTerraform, 2},   // clearing
    {5, kLandscapeScenery, -1},
    {6, kLandscapePath, -1},
    {31, kMapShortcut, -1},
};
constexpr int kRotateShortcut = 12;
} // namespace

// Building ----------------------------------------------------------------------------------------------

LoEditorLandscape::LoEditorLandscape()
{
    // A virtual call in a constructor runs this class's own Build. The map window is not opened
    // here but at the first Update that finds the editor HUD.
    Build();
    m_bFirstFrame = true;
}

LoEditorLandscape::~LoEditorLandscape()
{
    DestroyObjects();
}

void LoEditorLandscape::Build()
{
    // Without the templates or the engine nothing is built and the pointers stay null. OnGUIEvent
    // refuses a null object, so an unbuilt button cannot be matched later.
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    BuildCorner();
    BuildPanel();
}

void LoEditorLandscape::BuildCorner()
{
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.ResetFrameStyle();
    style.SetCheckBoxStyle();
    style.SetInfoIconButtonStyle();
    // Only the back images show.
    style.SetIconButtonGlyphColorUp(1.0f, 1.0f, 1.0f, 0.0f);
    style.SetIconButtonGlyphColorDown(1.0f, 1.0f, 1.0f, 0.0f);
    // The touch area is a separate object with a fully transparent colour. Its presses do not
    // reach the button, so OnGUIEvent selects and deselects the button for it.
    m_pRightArea = SpawnCornerTouchArea(kLayer, -48.0f, -14.0f, 32.0f, 38.0f, ScreenRgba{0.0f, 1.0f, 0.0f, 0.0f});
    style.SetIconButtonSize(36.0f, 36.0f);
    style.SetIconButtonImages(200, 200, 200, 200, 200, 200, 200, 200);
    m_pRight = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kLayer), nullptr, kAnchorRight, kAnchorTop,
                                      kNameMain01RotateRight, -44.0f, -18.0f);
    m_pLeftArea = SpawnCornerTouchArea(kLayer, -14.0f, -46.0f, 38.0f, 30.0f, ScreenRgba{0.0f, 0.0f, 1.0f, 0.0f});
    style.SetIconButtonImages(201, 201, 201, 201, 201, 201, 201, 201);
    m_pLeft = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kLayer), nullptr, kAnchorRight, kAnchorTop,
                                     kNameMain01RotateLeft, -18.0f, -44.0f);
    m_pMapArea = SpawnCornerTouchArea(kLayer, -3.0f, -3.0f, 60.0f, 60.0f, ScreenRgba{1.0f, 0.0f, 0.0f, 0.0f});
    // The map button starts from a reset style, because the turn buttons set their glyph colours
    // to zero alpha and this button has to show its own picture.
    style.Reset();
    style.SetIconButtonSize(30.0f, 30.0f);
    style.SetIconButtonImages(39, 39, 39, 39, 44, 44, 44, 44);
    m_pMap = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kLayer), nullptr, kAnchorRight, kAnchorTop,
                                    "Main01Map", -18.0f, -18.0f);
}

void LoEditorLandscape::BuildPanel()
{
    m_pPanel = SpawnToolBarBack(kLayer, 72.0f, 40.0f);
    // The tools are placed on the panel, so without it their slots stay null and GetTool returns
    // null.
    if (m_pPanel == nullptr)
        return;
    for (int i = 0; i < kLandscapeToolCount; ++i) {
        const ToolLook& tool = kTools[i];
        m_apTools[i] = SpawnToolBarTool(kLayer, m_pPanel, tool.name, tool.picture, tool.backs, tool.x, tool.iconUp);
    }
}

void LoEditorLandscape::DestroyObjects()
{
    for (GUIButtonIcon*& tool : m_apTools)
        tool = nullptr;   // the panel's children
    DestroyScreenObject(m_pPanel);
    DestroyScreenObject(m_pRight);
    DestroyScreenObject(m_pRightArea);
    DestroyScreenObject(m_pLeft);
    DestroyScreenObject(m_pLeftArea);
    DestroyScreenObject(m_pMap);
    DestroyScreenObject(m_pMapArea);
    // The held object is the map button or its touch area, both destroyed above, so the pointer
    // must not outlive them.
    m_pHeld = nullptr;
}

bool LoEditorLandscape::HitTest(const Vector2& point)
{
    // The touch areas answer for the corner buttons and the panel answers for its tools, so the
    // buttons are not tested one by one.
    return IsDrawnAndHit(m_pRightArea, point) || IsDrawnAndHit(m_pLeftArea, point) ||
           IsDrawnAndHit(m_pMapArea, point) || IsDrawnAndHit(m_pPanel, point);
}

// The per-frame work ---------------------------------------------------------------------------------------

bool LoEditorLandscape::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // Until the editor HUD exists neither the map opening nor the hold timing runs. The
    // first-frame flag stays set, so the map still opens once the HUD is there.
    if (g_pHudEditor == nullptr)
        return closed;
    HudLayoutManager* layouts = HudLayouts();
    if (m_bFirstFrame) {
        // The step opens with the park map, whose new window places itself from the right edge.
        m_bFirstFrame = false;
        if (g_pHudManager != nullptr)
            g_pHudManager->SetLastTouchPosition(Vector2{static_cast<float>(g_pHudManager->GetScreenWidth()), 0.0f});
        // A map window that is already open is kept, so the step does not open a second one.
        if (layouts != nullptr && layouts->FindType(kLayoutMap) == nullptr)
            layouts->Create(kLayoutMap, false);
    }
    if (m_bHold) {
        // Frame times add up until they pass the limit of 0.3 seconds. With frames of 0.125
        // seconds the sums are 0.125, 0.25 and 0.375, so the pop-up opens on the third frame.
        m_fHoldTime += dt;
        if (m_fHoldTime > kLandscapeBarHoldSeconds) {
            if (g_pHudManager != nullptr)
                g_pHudManager->OpenViewOptionsSelector(m_pHeld, kLandscapeViewOptionsPopUp);
            // The release that ends the hold does not open the map too. Only
            // the held object's: an ignore left on the other would swallow a
            // later tap on it.
            if (g_pEngine != nullptr)
                g_pEngine->AddGUIEventIgnore(m_pHeld, kGUIEventReleased);
            // This comes last because the pop-up and the ignored release both need m_pHeld.
            // Clearing m_bHold also keeps the pop-up from opening again on the next frame.
            EndHold();
        }
    }
    return closed;
}

void LoEditorLandscape::EndHold()
{
    m_fHoldTime = 0.0f;
    m_bHold = false;
    m_pHeld = nullptr;
}

// GUI events and shortcuts ------------------------------------------------------------------------------------

void LoEditorLandscape::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    // A finger that moves too far is dragging, not holding, so the view options do not open. Only
    // the timer stops here: a later release event on the map still opens it.
    if (m_bHold && g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        EndHold();
}

void LoEditorLandscape::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    // A touch that slides off an area gets no release there, so the highlight given to its button
    // at the press is taken back here. For the map the hold ends too, whether it began on the
    // button or on the area.
    if (eventType == kGUIEventTouchLeave) {
        if (object == m_pRightArea)
            hud.DeselectIconButton(m_pRight);
        else if (object == m_pLeftArea)
            hud.DeselectIconButton(m_pLeft);
        if (object == m_pMapArea)
            hud.DeselectIconButton(m_pMap);
        if (object == m_pMapArea || object == m_pMap)
            EndHold();
    } else if (eventType == kGUIEventPressed) {
        if (object == m_pMap || object == m_pMapArea) {
            if (object == m_pMap)
                hud.PlayButtonPressSound();
            else
                hud.SelectIconButton(m_pMap);
            m_fHoldTime = 0.0f;
            m_bHold = true;
            // Which of the two map objects was pressed matters: Update places the pop-up by it and
            // ignores the release of that one only.
            m_pHeld = object;
        } else if (object == m_pRightArea) {
            hud.SelectIconButton(m_pRight);
        } else if (object == m_pLeftArea) {
            hud.SelectIconButton(m_pLeft);
        } else if (object == m_pRight || object == m_pLeft || object == m_apTools[kLandscapeTerraform] ||
                   object == m_apTools[kLandscapeScenery] || object == m_apTools[kLandscapePath]) {
            hud.PlayButtonPressSound();
        }
    } else if (eventType == kGUIEventReleased) {
        OnReleased(object);
        // This runs after every release, also one that OnReleased has handled. An entry of the
        // view options pop-up matches none of the layout's own buttons and is dealt with here.
        ToggleChosenViewOption(object, kLandscapeViewOptionsPopUp);
    }
}

void LoEditorLandscape::OnReleased(GUIObject* object)
{
    if (object == m_pRight || object == m_pRightArea) {
        Rotate(true);
    } else if (object == m_pLeft || object == m_pLeftArea) {
        Rotate(false);
    } else if (object == m_pMap || object == m_pMapArea) {
        OpenMap();
    } else {
        for (int tool = 0; tool < kLandscapeToolCount; ++tool)
            if (object == m_apTools[tool] && object != nullptr)
                UseTool(tool);
    }
}

void LoEditorLandscape::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive() || g_pHudManager == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    // The rotate key is tested before the table and does not go through Rotate, because it plays
    // the key sound instead of the button's release sound. It turns the view backwards only.
    if (hud.IsShortcutPressed(key, kRotateShortcut)) {
        hud.PlayKeySound();
        if (g_pGameManager != nullptr)
            g_pGameManager->RotateViewport(0, kRotateBack);
        if (HudLayoutManager* layouts = HudLayouts())
            layouts->RefreshMiniViews();
        if (g_pHudScenery != nullptr)
            g_pHudScenery->RotateBack();
        return;
    }
    for (const Shortcut& shortcut : kShortcuts) {
        if (!hud.IsShortcutPressed(key, shortcut.slot))
            continue;
        if (shortcut.tool == kMapShortcut) {
            OpenMap();
            return;
        }
        UseTool(shortcut.tool);
        // The tab can be set only after UseTool has opened or raised the window. If no room could
        // be made for it, the search finds nothing and the tab is left alone.
        if (shortcut.tab >= 0)
            if (HudLayout* land = HudLayouts() != nullptr ? HudLayouts()->FindType(kLayoutTerraform) : nullptr)
                land->SetTab(shortcut.tab, 0, 0);
        return;
    }
}

// The tools, the map and the view ----------------------------------------------------------------------------------

void LoEditorLandscape::UseTool(int tool)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pHudManager == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    hud.PlayButtonReleaseSound();
    // The mode is read before any window opens, because opening a tool may change it and the
    // docking below compares the two.
    const int toolBefore = hud.GetToolMode();
    if (HudLayout* open = layouts->FindType(kTools[tool].screen)) {
        BringWindowForward(open);
    } else if (MakeRoomForInfoWindow(*layouts) && g_pHudEditor != nullptr) {
        switch (tool) {
        case kLandscapeTerraform:
            // While a path is being laid, the land tool opens beside it without ending it.
            if (g_pHudPath != nullptr && g_pHudPath->IsBuildEnabled())
                layouts->Create(kLayoutTerraform, false);
            else
                g_pHudEditor->OpenTerraform();
            break;
        case kLandscapePath: g_pHudEditor->OpenPathHud(); break;
        case kLandscapeScenery: g_pHudEditor->OpenSceneryHud(); break;
        default: break;
        }
    }
    // Information windows step aside for a tool, only when none was active before, and come back after it.
    if (hud.GetToolMode() == kToolModeNone)
        layouts->UndockInfoWindows();
    else if (toolBefore == kToolModeNone)
        layouts->DockInfoWindows(-1);
}

void LoEditorLandscape::OpenMap()
{
    HudLayoutManager* layouts = HudLayouts();
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    // A release before the time limit ends the hold here, so Update cannot open the view options
    // after the map.
    EndHold();
    if (layouts != nullptr)
        RaiseOrOpenWindow(*layouts, kLayoutMap);
}

void LoEditorLandscape::Rotate(bool forward)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    // The mini views and the scenery item in hand are turned after the viewport, so that they keep
    // in step with the new view.
    if (g_pGameManager != nullptr)
        g_pGameManager->RotateViewport(0, forward ? 1 : kRotateBack);
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->RefreshMiniViews();
    // The scenery item in hand turns with the view.
    if (g_pHudScenery != nullptr) {
        if (forward)
            g_pHudScenery->RotateForward();
        else
            g_pHudScenery->RotateBack();
    }
}
