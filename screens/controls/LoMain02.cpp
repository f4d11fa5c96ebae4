// The tool bar.
#include "screens/controls/LoMain02.h"

#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/ControlNames.h"

namespace {
constexpr int kLayer = 15;

// One row describes one tool button. The button shows the same icon in all four of its states and
// changes only its background image.
struct ToolButton {
    const char* name;
    int icon;
    int back;        // normal; the others are back + 1
    float x;
    float iconY;
    int screen;      // the tool's screen, looked for first
};
// The rows are indexed by ToolBarButton, so they must keep the enum's order: Build uses the row
// number as the slot in m_apButtons, and Release uses it to find the screen. The x values step by
// 24, the button's width, and four such steps fill the 96 units of the backing.
constexpr ToolButton kButtons[kToolBarButtonCount] = {
    {kNameMain02Terraform, 67, 127, 12.0f, 2.0f, kLayoutTerraform},     // terraform
    {kNameMain02Scenery, 64, 129, 36.0f, 2.0f, kLayoutScenerySelector}, // scenery
    {kNameMain02Path, 68, 129, 60.0f, 1.0f, kLayoutPathConstruction},   // footpath
    {kNameMain02Rides, 104, 131, 84.0f, 2.0f, kLayoutRideSelector},     // rides
};
// The rides button looks for the first of these that is open.
constexpr int kRideScreens[] = {kLayoutRideSelector, kLayoutRideDesign, kLayoutRideDesignPlace,
                                kLayoutRideConstruction};

// The land tool's shortcut slots and the tab each opens.
struct Shortcut {
    int slot;
    int button;
    int tab;         // -1 no tab
};
// OnKeyDown takes the first row whose slot matches and then stops, so the order decides if two
// slots share a key. Several rows may name the same button, as the land tool's three do.
constexpr Shortcut kShortcuts[] = {
    {2, kToolBarTerraform, 0},   // land
    {3, kToolBarTerraform, 1},   // water
    {4, kToolBarTerraform, 2},   // clear scenery
    {5, kToolBarScenery, -1},
    {6, kToolBarPath, -1},
    {7, kToolBarRides, -1},
    {25, kToolBarRides, 6},      // the ride selector on its sixth category
};
} // namespace

LoMain02::LoMain02()
{
    // A virtual call made in a constructor runs this class's own Build, not an override further
    // down.
    Build();
}

LoMain02::~LoMain02()
{
    DestroyObjects();
}

void LoMain02::Build()
{
    // Leaving here, or below when the backing fails, keeps every button and area pointer null.
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    m_pBacking = SpawnToolBarBack(kLayer, 96.0f, 52.0f);
    if (m_pBacking == nullptr)
        return;
    for (int i = 0; i < kToolBarButtonCount; ++i) {
        const ToolButton& row = kButtons[i];
        // The setters below work on one shared style object that CreateIconButton then reads, so
        // each button starts from Reset and sets everything it needs before it is created.
        style.Reset();
        style.SetIconButtonSize(24.0f, 24.0f);
        // Four icons are followed by four backgrounds. Terraform gives 67 four times, then 127 for
        // the normal state and 128 for the other three.
        style.SetIconButtonImages(row.icon, row.icon, row.icon, row.icon, row.back, row.back + 1, row.back + 1,
                                  row.back + 1);
        style.SetIconButtonGlyphColorUp(1.0f, 1.0f, 1.0f, 1.0f);
        style.SetIconButtonGlyphColorDown(0.8f, 0.8f, 0.8f, 1.0f);
        style.SetIconButtonGlyphColorState4(0.8f, 0.8f, 0.8f, 1.0f);
        style.SetIconButtonGlyphColorOff(1.0f, 1.0f, 1.0f, 1.0f);
        style.SetIconButtonBodyColorOff(0.95f, 0.9f, 0.85f, 1.0f);
        m_apButtons[i] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kLayer), m_pBacking,
                                                kAnchorLeft, kAnchorVertCenter, row.name, row.x, 0.0f);
        if (m_apButtons[i] != nullptr)
            if (GUIView* icon = m_apButtons[i]->GetIcon()) {
                icon->SetSize(30.0f, 30.0f);
                icon->SetPositionXY(0.0f, row.iconY);
            }
        // Each button gets an invisible touch area larger than itself. Positions are middles, so
        // the area, 40 high and 8 below the middle, covers -28 to 12 where the button covers -12
        // to 12. The first is 48 wide about the bar's left edge and so reaches 24 units beyond it.
        m_apAreas[i] = SpawnScreenView(kLayer, m_pBacking, kAnchorLeft, kAnchorVertCenter, i == 0 ? 0.0f : row.x,
                                       -8.0f, i == 0 ? 48.0f : 24.0f, 40.0f, ScreenRgba{1.0f, 1.0f, 1.0f, 0.0f},
                                       true);
    }
}

void LoMain02::DestroyObjects()
{
    for (int i = 0; i < kToolBarButtonCount; ++i) {
        m_apButtons[i] = nullptr;   // the backing's children
        m_apAreas[i] = nullptr;
    }
    DestroyScreenObject(m_pBacking);
}

GUIObject* LoMain02::GetRootObject()
{
    return m_pBacking;
}

GUIButtonIcon* LoMain02::GetButton(int button) const
{
    return button >= 0 && button < kToolBarButtonCount ? m_apButtons[button] : nullptr;
}

GUIView* LoMain02::GetArea(int button) const
{
    return button >= 0 && button < kToolBarButtonCount ? m_apAreas[button] : nullptr;
}

bool LoMain02::Update(float dt)
{
    return HudLayout::Update(dt);
}

bool LoMain02::HitTest(const Vector2& point)
{
    if (!IsDrawn(m_pBacking))
        return false;
    Vector2 min;
    Vector2 max;
    // The touch areas hang over the backing's left and lower edges, so the bounds alone would miss
    // touches there. They grow by 64 units times the interface scale towards smaller x and y only:
    // at scale 2 that is 128.
    m_pBacking->GetBounds(min, max, false);
    const float widen = 64.0f * HudGUIScale();
    return point.x >= min.x - widen && point.x <= max.x && point.y >= min.y - widen && point.y <= max.y;
}

// The null check matters because a slot stays null when its object could not be made, and a null
// object would then pass for that button.
int LoMain02::ButtonIndex(GUIObject* object) const
{
    for (int i = 0; i < kToolBarButtonCount; ++i)
        if (object != nullptr && (object == m_apButtons[i] || object == m_apAreas[i]))
            return i;
    return -1;
}

void LoMain02::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || g_pHudManager == nullptr)
        return;
    const int button = ButtonIndex(object);
    if (button < 0)
        return;
    // A touch on the area does not reach the button itself, so its pressed look has to be set here
    // by hand and taken back when the touch leaves.
    const bool area = object == m_apAreas[button];
    if (eventType == kGUIEventPressed) {
        if (area)
            g_pHudManager->SelectIconButton(m_apButtons[button]);
        else
            g_pHudManager->PlayButtonPressSound();
    } else if (eventType == kGUIEventTouchLeave && area) {
        g_pHudManager->DeselectIconButton(m_apButtons[button]);
    } else if (eventType == kGUIEventReleased) {
        Release(button);
    }
}

// Both taps and shortcuts end here. The callers have already checked g_pHudManager, which is used
// without another test.
void LoMain02::Release(int button)
{
    HudManager& hud = *g_pHudManager;
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    hud.PlayButtonReleaseSound();
    hud.ClearFocus();
    // This must be read before a screen opens, because opening one can change the tool mode. Going
    // from no tool to a tool docks the information windows, changing from one tool to another
    // leaves them alone, and ending with no tool undocks them.
    const int toolBefore = hud.GetToolMode();
    HudLayout* open = nullptr;
    if (button == kToolBarRides) {
        for (int type : kRideScreens)
            if (open == nullptr)
                open = layouts->FindType(type);
    } else {
        open = layouts->FindType(kButtons[button].screen);
    }
    // An open screen is only brought forward, so a second tap does not start the tool again. A new
    // one opens only if room could be made for it.
    if (open != nullptr) {
        BringWindowForward(open);
    } else if (MakeRoomForInfoWindow(*layouts) && g_pHudGame != nullptr) {
        switch (button) {
        case kToolBarTerraform: g_pHudGame->OpenTerraform(); break;
        case kToolBarScenery: g_pHudGame->OpenScenery(); break;
        case kToolBarPath: g_pHudGame->OpenPath(); break;
        case kToolBarRides: g_pHudGame->OpenRide(1); break;
        default: break;
        }
    }
    // Information windows step aside for a tool and come back after it.
    if (hud.GetToolMode() == kToolModeNone)
        layouts->UndockInfoWindows();
    else if (toolBefore == kToolModeNone)
        layouts->DockInfoWindows(-1);
}

void LoMain02::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive() || g_pHudManager == nullptr || !g_pHudManager->AreShortcutsEnabled())
        return;
    for (const Shortcut& shortcut : kShortcuts) {
        if (!g_pHudManager->IsShortcutPressed(key, shortcut.slot))
            continue;
        // Release has to come first, since the tab is set on the screen it opens or brings
        // forward. If no screen came up, FindType finds none and the tab is dropped.
        Release(shortcut.button);
        if (shortcut.tab >= 0)
            if (HudLayoutManager* layouts = HudLayouts()) {
                if (shortcut.button == kToolBarTerraform) {
                    if (HudLayout* land = layouts->FindType(kLayoutTerraform))
                        land->SetTab(shortcut.tab, 0, 0);
                } else if (HudLayout* selector = layouts->FindType(kLayoutRideSelector)) {
                    selector->RefreshList();
                }
            }
        // One key press runs at most one shortcut.
        return;
    }
}
