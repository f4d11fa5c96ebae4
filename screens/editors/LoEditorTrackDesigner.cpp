// The track designer's corner controls and tool bar.
#include "screens/editors/LoEditorTrackDesigner.h"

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
#include "screens/common/ScreenParts.h"
#include "screens/construction/HudScenery.h"
#include "screens/controls/ControlNames.h"
#include "screens/controls/LoMain01.h"

namespace {
// Puts the rotate and view controls in the corner of the park view with a three-tool bar, and
// turns taps, holds and shortcut keys into rotations or into other screens. Build makes the
// controls, and OnGUIEvent sorts each event by the object it came from, a clear touch area
// standing in for the button it belongs to. A press on the view control starts a timer that Update
// runs: past the limit the view options open, while an earlier release opens the map. The tool
// buttons and the shortcuts share OpenTool, OpenMap and Rotate.
constexpr float kHoldSeconds = 0.3f;
// The speed shortcuts step from 0 to this value and wrap round at both ends.
constexpr int kMaxSpeed = 3;
constexpr ScreenRgba kClear{1.0f, 1.0f, 1.0f, 0.0f};

// The values index both kTools and m_apTools, so they must follow the order of the rows in kTools.
enum TrackDesignerTool : int { kDesignerScenery = 0, kDesignerPath = 1, kDesignerRides = 2 };

// The bar's three tools: their buttons, and the screens a second click brings forward.
// As on the park's tool bar, the glyph is the first image and the back the second.
struct DesignerTool {
    const char* name;
    int icon;
    int backs[4];      // normal, down, disabled and off
    float x;
    float iconY;
    int screens[4];    // the first open of these is brought forward; 0 ends the list
};
// The order of a row's screens is an order of preference: with both the ride design and the ride
// construction screens open, the design screen, listed earlier, comes forward.
constexpr DesignerTool kTools[kTrackDesignerTools] = {
    {kNameMain02Scenery, 64, {127, 128, 128, 127}, 12.0f, 2.0f, {kLayoutScenerySelector, 0, 0, 0}},   // scenery
    {kNameMain02Path, 68, {129, 130, 130, 129}, 36.0f, 1.0f, {kLayoutPathConstruction, 0, 0, 0}},     // footpaths
    {kNameMain02Rides, 104, {131, 132, 132, 131}, 60.0f, 2.0f,
     {kLayoutRideSelector, kLayoutRideDesign, kLayoutRideDesignPlace, kLayoutRideConstruction}},   // rides
};

// The key-map slots the screen answers beside the main bar's.
constexpr int kShortcutScenery = 5;
constexpr int kShortcutPath = 6;
constexpr int kShortcutRideTool = 7;

// One glyph and one back serve all four button states, so a pressed look has to come from colours
// the caller has set in the shared style beforehand.
GUIButtonIcon* CornerIcon(const char* name, float x, float y, float size, int icon, int back)
{
    HudTemplates& style = *g_pHudTemplates;
    style.SetIconButtonSize(size, size);
    style.SetIconButtonImages(icon, icon, icon, icon, back, back, back, back);
    return style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kTrackDesignerLayer), nullptr, kAnchorRight,
                                  kAnchorTop, name, x, y);
}
} // namespace

LoEditorTrackDesigner::LoEditorTrackDesigner()
{
    PlayHudSound(&HudManager::PlayWindowOpenSound);
    // Within a constructor the virtual call reaches this class's own Build, not an override in a
    // derived class.
    Build();
    // The ride tool is left to Update, where the flag stays set until g_pHudEditor exists.
    m_bFirstUpdate = true;
}

LoEditorTrackDesigner::~LoEditorTrackDesigner()
{
    DestroyObjects();
}

void LoEditorTrackDesigner::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    // The areas first, each button above every area; the view's area above
    // the rotate areas, so that a touch on the view button opens the view.
    m_pRotateRightArea = SpawnCornerTouchArea(kTrackDesignerLayer, -48.0f, -14.0f, 32.0f, 38.0f, kClear);
    m_pRotateLeftArea = SpawnCornerTouchArea(kTrackDesignerLayer, -14.0f, -46.0f, 38.0f, 30.0f, kClear);
    m_pViewArea = SpawnCornerTouchArea(kTrackDesignerLayer, -3.0f, -3.0f, 60.0f, 60.0f, kClear);
    style.Reset();
    // These colours serve both rotate buttons: the body is transparent in either state, and only
    // the glyph takes a colour for the press.
    style.SetIconButtonGlyphColorDown(0.35f, 0.3f, 0.25f, 1.0f);
    style.SetIconButtonBodyColorUp(1.0f, 1.0f, 1.0f, 0.0f);
    style.SetIconButtonBodyColorDown(1.0f, 1.0f, 1.0f, 0.0f);
    m_pRotateRight = CornerIcon(kNameMain01RotateRight, -44.0f, -18.0f, 36.0f, 200, 200);
    m_pRotateLeft = CornerIcon(kNameMain01RotateLeft, -18.0f, -44.0f, 36.0f, 201, 201);
    // Without this the view button would inherit the transparent body of the rotate buttons.
    style.Reset();
    m_pView = CornerIcon(nullptr, -18.0f, -18.0f, 30.0f, 39, 44);
    m_pBar = SpawnToolBarBack(kTrackDesignerLayer, 72.0f, 40.0f);
    // The tools are placed inside the bar, so without it none is made and their pointers stay
    // null.
    if (m_pBar == nullptr)
        return;
    for (int i = 0; i < kTrackDesignerTools; ++i) {
        const DesignerTool& tool = kTools[i];
        m_apTools[i] = SpawnToolBarTool(kTrackDesignerLayer, m_pBar, tool.name, tool.icon, tool.backs, tool.x,
                                        tool.iconY);
    }
}

void LoEditorTrackDesigner::DestroyObjects()
{
    for (GUIButtonIcon*& tool : m_apTools)
        tool = nullptr;   // the bar's children
    DestroyScreenObject(m_pBar);
    DestroyScreenObject(m_pView);
    DestroyScreenObject(m_pViewArea);
    DestroyScreenObject(m_pRotateLeft);
    DestroyScreenObject(m_pRotateLeftArea);
    DestroyScreenObject(m_pRotateRight);
    DestroyScreenObject(m_pRotateRightArea);
    // A hold must not outlive the object it points at, or Update would pass a destroyed object to
    // the view options.
    m_bHolding = false;
    m_pHeld = nullptr;
}

// Tests the three areas and the bar; the corner icons are not tested themselves, so the areas
// decide where the corner answers.
bool LoEditorTrackDesigner::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pRotateRightArea, point) || IsDrawnAndHit(m_pRotateLeftArea, point) ||
           IsDrawnAndHit(m_pViewArea, point) || IsDrawnAndHit(m_pBar, point);
}

bool LoEditorTrackDesigner::Update(float dt)
{
    // The base's answer is kept and returned whatever is opened below.
    const bool closed = HudLayout::Update(dt);
    if (g_pHudEditor == nullptr)
        return closed;
    if (m_bFirstUpdate) {
        // Cleared before the call, so the ride tool is opened here once for each screen object.
        m_bFirstUpdate = false;
        g_pHudEditor->OpenRideHud(1);
    }
    if (m_bHolding) {
        m_fHoldTime += dt;
        // The limit must be passed, not just reached. With frames of 0.125 s the time is 0.25
        // after the second, which is too short, and 0.375 after the third, which opens the
        // options.
        if (m_fHoldTime > kHoldSeconds) {
            if (g_pHudManager != nullptr)
                g_pHudManager->OpenViewOptionsSelector(m_pHeld, kViewOptionsPopUpPrefix);
            // Lifting the finger then opens no map. Only the held object's
            // release is ignored: an ignore left on the other would swallow a
            // later tap on it.
            if (g_pEngine != nullptr)
                g_pEngine->AddGUIEventIgnore(m_pHeld, kGUIEventReleased);
            // Ends the hold, so that the selector opens once for a press and not again on each
            // later frame.
            m_bHolding = false;
            m_pHeld = nullptr;
        }
    }
    return closed;
}

// Serves the view button and its area alike; which one was pressed is kept, because the release to
// ignore must be that object's.
void LoEditorTrackDesigner::StartHold(GUIObject* object)
{
    m_bHolding = true;
    m_fHoldTime = 0.0f;
    m_pHeld = object;
}

// A finger that travels too far no longer counts as a held press. Only the timer stops: a release
// on the view control still opens the map.
void LoEditorTrackDesigner::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    if (m_bHolding && g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to)) {
        m_bHolding = false;
        m_pHeld = nullptr;
    }
}

void LoEditorTrackDesigner::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // With null objects turned away here, the comparisons below cannot match a control that was
    // not built and is still null.
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    // Gives the index into kTools for a tool button, or -1 for any other object.
    const auto toolOf = [&](GUIObject* o) {
        for (int i = 0; i < kTrackDesignerTools; ++i)
            if (o == m_apTools[i])
                return i;
        return -1;
    };
    if (eventType == kGUIEventPressed) {
        if (object == m_pView) {
            hud.PlayButtonPressSound();
            StartHold(object);
        } else if (object == m_pViewArea) {
            // The press landed on the area, so the button has to be selected from here; sliding
            // off the area deselects it in the same way.
            hud.SelectIconButton(m_pView);
            StartHold(object);
        } else if (object == m_pRotateRight || object == m_pRotateLeft || toolOf(object) >= 0) {
            hud.PlayButtonPressSound();
        } else if (object == m_pRotateRightArea) {
            hud.SelectIconButton(m_pRotateRight);
        } else if (object == m_pRotateLeftArea) {
            hud.SelectIconButton(m_pRotateLeft);
        }
        return;
    }
    if (eventType == kGUIEventTouchLeave) {
        if (object == m_pView || object == m_pViewArea) {
            if (object == m_pViewArea)
                hud.DeselectIconButton(m_pView);
            // Sliding off ends the hold, so the view options do not open under a finger that has
            // left.
            m_bHolding = false;
            m_pHeld = nullptr;
        } else if (object == m_pRotateRightArea) {
            hud.DeselectIconButton(m_pRotateRight);
        } else if (object == m_pRotateLeftArea) {
            hud.DeselectIconButton(m_pRotateLeft);
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == m_pRotateRight || object == m_pRotateRightArea) {
        hud.PlayButtonReleaseSound();
        Rotate(1);
    } else if (object == m_pRotateLeft || object == m_pRotateLeftArea) {
        hud.PlayButtonReleaseSound();
        Rotate(255);
    } else if (object == m_pView || object == m_pViewArea) {
        hud.PlayButtonReleaseSound();
        // The timer stops before the map opens; left running, it would open the view options as
        // well.
        m_bHolding = false;
        m_pHeld = nullptr;
        OpenMap();
    } else if (const int tool = toolOf(object); tool >= 0) {
        hud.PlayButtonReleaseSound();
        OpenTool(tool);
    } else {
        // Other objects may be entries of the view options pop-up, recognised by the name prefix
        // it was opened with.
        ToggleChosenViewOption(object, kViewOptionsPopUpPrefix);
    }
}

// Turns the view a quarter (1 forward, 255 back), and a scenery item being placed with it.
void LoEditorTrackDesigner::Rotate(int steps)
{
    if (g_pGameManager == nullptr)
        return;
    g_pGameManager->RotateViewport(0, steps);
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->RefreshMiniViews();
    if (g_pHudScenery != nullptr) {
        // Any value but 1 turns the item back, so callers must pass 1 or 255 to keep it in step
        // with the view.
        if (steps == 1)
            g_pHudScenery->RotateForward();
        else
            g_pHudScenery->RotateBack();
    }
}

void LoEditorTrackDesigner::OpenMap()
{
    if (HudLayoutManager* layouts = HudLayouts())
        RaiseOrOpenWindow(*layouts, kLayoutMap);
}

// The tool must be 0 to 2, since it indexes kTools directly.
void LoEditorTrackDesigner::OpenTool(int tool)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pHudEditor == nullptr || g_pHudManager == nullptr)
        return;
    HudLayout* open = nullptr;
    // The first match stays: once a screen is found the other types are skipped, and the zeros
    // that fill up short lists are not looked up.
    for (int type : kTools[tool].screens)
        if (open == nullptr && type != 0)
            open = layouts->FindType(type);
    if (open != nullptr) {
        BringWindowForward(open);
    } else if (MakeRoomForInfoWindow(*layouts)) {
        // When no room can be made this is skipped and nothing opens, but the docking below is
        // still brought up to date.
        switch (tool) {
        case kDesignerScenery: g_pHudEditor->OpenSceneryHud(); break;
        case kDesignerPath: g_pHudEditor->OpenPathHud(); break;
        default: g_pHudEditor->OpenRideHud(1); break;
        }
    }
    // Information windows step aside while a tool is in use.
    if (g_pHudManager->GetToolMode() != 0)
        layouts->DockInfoWindows(-1);
    else
        layouts->UndockInfoWindows();
}

void LoEditorTrackDesigner::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive() || g_pHudManager == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    if (hud.IsShortcutPressed(key, kShortcutRotateBack)) {
        hud.PlayKeySound();
        Rotate(255);
    } else if (hud.IsShortcutPressed(key, kShortcutScenery)) {
        OpenTool(kDesignerScenery);
    } else if (hud.IsShortcutPressed(key, kShortcutPath)) {
        OpenTool(kDesignerPath);
    } else if (hud.IsShortcutPressed(key, kShortcutRideTool)) {
        OpenTool(kDesignerRides);
    } else if (hud.IsShortcutPressed(key, kShortcutMap)) {
        OpenMap();
    } else if (g_pGameManager != nullptr && hud.IsShortcutPressed(key, kShortcutSpeedUp)) {
        hud.PlayKeySound();
        const int speed = g_pGameManager->GetGameSpeed();
        // Goes up by one and wraps: 2 becomes 3, and 3 becomes 0.
        g_pGameManager->SetGameSpeed(speed >= kMaxSpeed ? 0 : speed + 1);
    } else if (g_pGameManager != nullptr && hud.IsShortcutPressed(key, kShortcutSpeedDown)) {
        hud.PlayKeySound();
        const int speed = g_pGameManager->GetGameSpeed();
        // Wraps the other way: 1 becomes 0, and 0 becomes 3.
        g_pGameManager->SetGameSpeed(speed <= 0 ? kMaxSpeed : speed - 1);
    }
}
