// The park map window: frame, tabs, the map view and its legend, taps that
// move the main view, panning and zooming.
#include "screens/info/LoMap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIMapView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/HudEditor.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/info/ControlNames.h"

namespace {
constexpr float kFrameHeight = 162.0f;
// The top row sits at 57 and its 12 unit swatch is centred on it, so the legend reaches 63 units
// up and leaves 5 of the 68 clear.
constexpr float kLegendHeight = 54.0f + 14.0f;
// Makes the second tab without a legend as tall as the first without tools: view + 2 + 4 there,
// view + 6 here.
constexpr float kNoLegendHeight = 4.0f;
constexpr ScreenRgba kLegendText{0.85f, 0.8f, 0.75f, 1.0f};

// The legend: two columns of four, in the map's category order.
struct LegendEntry {
    const char* key;
    int colour;            // the map record's colour index
    bool right;
    float y;               // from the bottom
};
constexpr LegendEntry kLegend[kMapLegendEntries] = {
    {"HUD_MAP_RIDE", 0, false, 57.0f},          {"HUD_MAP_FOOD_STALL", 1, false, 41.0f},
    {"HUD_MAP_DRINK_STALL", 2, false, 25.0f},   {"HUD_MAP_SOUVENIR_STALL", 3, false, 9.0f},
    {"HUD_MAP_INFO_KIOSK", 4, true, 57.0f},     {"HUD_MAP_FIRST_AID", 5, true, 41.0f},
    {"HUD_MAP_ATM", 6, true, 25.0f},            {"HUD_MAP_RESTROOM", 7, true, 9.0f},
};

float Distance(const Vector2& a, const Vector2& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

// The choice of tools comes first because it sets the view height that OpenParkMap is then given.
// The frame must exist before BuildTab hangs the view on its content part, and the window is
// placed last, once BuildTab has sized it.
LoMap::LoMap()
{
    SetLayoutClass(kLayoutClassInfo);
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    if (g_pHudEditor != nullptr && g_pGameManager != nullptr &&
        g_pGameManager->GetStatus()->state != kTarnelStateDesignWorkspace) {
        m_bTools = true;
        m_fViewHeight = kMapToolsViewHeight;
        // The land tool starts chosen, so its begin call is made here; DestroyObjects, a tab
        // change or SelectSubTool makes the matching end call through EndSubTool.
        m_iSubTool = kMapToolLand;
        Store(g_pGameManager->BeginLandOwnershipTool());
    }
    const float scale = GuiScale();
    if (g_pGameManager != nullptr) {
        m_pMap = g_pGameManager->OpenParkMap(static_cast<int>(m_fViewWidth * scale),
                                             static_cast<int>(m_fViewHeight * scale), scale * 0.5f);
        // The zoom is kept by the HUD manager, not by this window, so a newly opened map starts at
        // the zoom last used.
        const float mapScale = g_pHudManager != nullptr ? g_pHudManager->GetMapScale() : kMapScaleLeast;
        m_pMap = g_pGameManager->SetParkMapScale(mapScale * scale * 0.5f);
    }
    BuildFrame();
    BuildTab();
    PlaceNewInfoWindow(*this, WindowPartsOf(m_apSlots), false);
}

LoMap::~LoMap()
{
    // Inside a destructor this virtual call runs LoMap's own version, which is the one that ends
    // the tool and releases the map.
    DestroyObjects();
}

void LoMap::DestroyObjects()
{
    // EndSubTool reads m_iSubTool to know which tool to end, so the field is cleared only
    // afterwards. Clearing it also keeps a second call from ending the tool twice.
    if (m_iSubTool != kMapToolNone)
        EndSubTool();
    m_iSubTool = kMapToolNone;
    if (g_pGameManager != nullptr && m_pMap != nullptr)
        g_pGameManager->ReleaseParkMap();
    m_pMap = nullptr;
    // Runs backwards so that the view, legend and panel buttons go before the window parts in the
    // low slots that carry them.
    for (int slot = kMapSlotCount - 1; slot >= 0; --slot)
        DestroyScreenObject(m_apSlots[slot]);
}

float LoMap::GuiScale() const
{
    return HudGUIScale();
}

bool LoMap::OwnsObject(GUIObject* object)
{
    return SlotsOwn(m_apSlots, kMapSlotCount, object);
}

bool LoMap::HitTest(const Vector2& point)
{
    // The tool buttons are listed by themselves because they hang on the frame; the map, legend
    // and panel lie on the content part and are covered by it.
    for (int slot : {int(kWindowTitleBar), int(kWindowContent), int(kMapSlotToolLand), int(kMapSlotToolEntrance),
                     int(kMapSlotToolGuests), int(kWindowCloseArea)})
        if (IsDrawnAndHit(m_apSlots[slot], point))
            return true;
    return false;
}

// ---- Frame and tabs -------------------------------------------------------------------------------------

void LoMap::BuildFrame()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    m_iLayer = RegisterAsWindow();
    HudWindowParts parts;
    if (style.CreateWindowFrame(parts, m_iLayer, kPlaceRightOverToolBar, true, false, true, false, m_fWidth,
                                kFrameHeight) == nullptr)
        return;
    // The window parts fill the first kHudWindowPartCount slots, which is why the kWindow indices
    // work directly on m_apSlots and the map's own slots start after them.
    std::memcpy(m_apSlots, parts.parts, sizeof parts.parts);
    if (GUIText* title = dynamic_cast<GUIText*>(m_apSlots[kWindowTitleText]))
        title->SetText(HudText("HUD_MAP_MAP"));
    for (int i = 0; i < kMapTabs; ++i) {
        style.Reset();
        style.SetTabButtonStyle();
        m_aTabIcons[i] = GameIcon{};
        if (m_pMap != nullptr)
            m_aTabIcons[i].set = m_pMap->tabIcons[i];
        // Tabs stand 22 units apart, at x 14 and 36. The icon is passed by address, and
        // m_aTabIcons lives as long as the window.
        m_apSlots[kMapSlotTab0 + i] =
            style.CreateTabButton(SpawnScreenObject(kGUITypeButtonTarnelDraw, m_iLayer), m_apSlots[kWindowFrame],
                                  kAnchorLeft, kAnchorTop, &m_aTabIcons[i], kNamesMapTab[i], 14.0f + 22.0f * static_cast<float>(i),
                                  -30.0f);
    }
    SetTabLooks();
}

void LoMap::SetTabLooks()
{
    ShowTabButtons(&m_apSlots[kMapSlotTab0], kMapTabs, m_iTab);
}

// Fills the slots from the tool row on for m_iTab. They must be empty by then, so a tab change
// runs TearDownTab first. The hold state is reset so that a size button held in the old tab can't
// go on stepping in the new one.
void LoMap::BuildTab()
{
    m_bHeld = false;
    m_fHoldTime = m_fRepeatTimer = 0.0f;
    m_bRepeated = false;
    m_bWarnOnce = true;
    m_iOpenSelector = -1;
    if (m_iTab < 0 || m_iTab >= kMapTabs) {
        DebugLog("LoMap Error : Unknown tab");
        return;
    }
    ++m_iBuilds;
    // The tab number is also the map's mode. The call comes before the legend is built because
    // legendShown and legendColours are read from the record it returns.
    if (g_pGameManager != nullptr)
        m_pMap = g_pGameManager->SetParkMapMode(m_iTab, 0, 0.0f);
    GUIObject* content = m_apSlots[kWindowContent];
    if (GUIMapView* view = GUIMapView::Cast(SpawnScreenObject(kGUITypeMapView, m_iLayer))) {
        m_apSlots[kMapSlotView] = view;
        view->SetParent(content);
        view->SetHorzAnchor(kAnchorHorzCenter);
        view->SetVertAnchor(kAnchorTop);
        view->SetSize(m_fViewWidth, m_fViewHeight);
        // Positions give the centre: a 128 unit high view goes to -67, which puts its top edge 3
        // units into the body.
        view->SetPositionXY(0.0f, -m_fViewHeight / 2.0f - 3.0f);
        view->SetCanCollide(true);
        view->SetCanScissor(true);
        view->SetActive(true);
        if (m_iTab == 0)
            view->SetColourRGBA(0.0f, 0.0f, 0.0f, 1.0f);
        else
            view->SetColourRGBA(0.2f, 0.15f, 0.1f, 1.0f);
    }
    if (m_iTab == 0) {
        m_fLegendHeight = kNoLegendHeight;
        if (m_bTools) {
            BuildToolRow();
            BuildPanel();
            // With the land panel this is 120 + 30 + 64 = 214; with no tool chosen the panel
            // counts as -2 and the sum is 148.
            m_fHeight = m_fViewHeight + kMapToolsHeight + m_fPanelHeight;
        } else {
            m_fHeight = m_fViewHeight + 6.0f;
        }
    } else {
        const bool legend = m_pMap != nullptr && m_pMap->legendShown != 0;
        m_fLegendHeight = legend ? kLegendHeight : kNoLegendHeight;
        for (int i = 0; legend && i < kMapLegendEntries; ++i) {
            const LegendEntry& entry = kLegend[i];
            const uint8_t* rgb = m_pMap->legendColours[entry.colour];
            // For the 180 unit wide window the right column starts at 94 and the left one at 10.
            const float left = entry.right ? m_fWidth / 2.0f + 4.0f : 10.0f;
            // Swatches take the even slots from 30 and labels the odd ones after them, so entry 7
            // ends in slots 44 and 45.
            m_apSlots[kMapSlotLegend + 2 * i] = SpawnScreenView(
                m_iLayer, content, kAnchorLeft, kAnchorBottom, left, entry.y, 12.0f, 12.0f,
                ScreenRgba{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f}, false);
            if (GUIText* label = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorBottom, left + 8.0f, entry.y,
                                                 0.6f, kLegendText, kTextLeft, kTextVertCenter)) {
                label->SetMaxWidth(m_fWidth / 2.0f - 6.0f, true);
                label->SetAutoScale(true, 0.5f);
                label->SetText(HudText(entry.key));
                m_apSlots[kMapSlotLegend + 2 * i + 1] = label;
            }
        }
        m_fHeight = m_fViewHeight + 2.0f + m_fLegendHeight;
    }
    if (g_pHudTemplates != nullptr) {
        HudWindowParts parts = WindowPartsOf(m_apSlots);
        g_pHudTemplates->ResizeWindowWidth(parts, m_fWidth);
        g_pHudTemplates->ResizeWindowHeight(parts, m_fHeight);
    }
    // Works the view height back out of m_fHeight and gives the map its pixel size, so it has to
    // follow the height sums above.
    LayoutView();
    // BuildPanel leaves the action buttons and the size box without text; this fills them from the
    // stored record.
    if (m_iTab == 0 && m_bTools)
        RefreshTools();
}

// Leaves the frame and the tab buttons standing, since their slots come before kMapSlotToolLand.
// DestroyPanel also puts the panel height back to its empty value.
void LoMap::TearDownTab()
{
    DestroyPanel();
    for (int slot = kMapSlotToolLand; slot < kMapSlotCount; ++slot)
        DestroyScreenObject(m_apSlots[slot]);
}

// The reverse of the height sums in BuildTab: a window of 214 with tools and the 64 unit panel
// gives a view of 214 - 30 - 64 = 120. A change to one side needs the same change to the other.
void LoMap::LayoutView()
{
    m_fViewWidth = m_fWidth - 4.0f;
    if (m_iTab == 1)
        m_fViewHeight = m_fHeight - m_fLegendHeight - 2.0f;
    else if (m_bTools)
        m_fViewHeight = m_fHeight - kMapToolsHeight - m_fPanelHeight;
    else
        m_fViewHeight = m_fHeight - 6.0f;
    if (GUIObject* view = m_apSlots[kMapSlotView]) {
        view->SetSize(m_fViewWidth, m_fViewHeight);
        view->SetPositionXY(0.0f, -m_fViewHeight / 2.0f - 3.0f);
    }
    if (g_pGameManager == nullptr)
        return;
    const float scale = GuiScale();
    // The map is sized in pixels: at a GUI scale of 2, a view of 176 by 120 units asks for 352 by
    // 240.
    m_pMap = g_pGameManager->ResizeParkMap(static_cast<int>(m_fViewWidth * scale),
                                           static_cast<int>(m_fViewHeight * scale), scale * 0.5f);
    // The resize call is given only the half GUI scale, so the player's zoom has to be applied
    // again after it.
    ApplyScale(g_pHudManager != nullptr ? g_pHudManager->GetMapScale() : kMapScaleLeast);
}

// The map's own scale is always the player's scale (1 to 2) at half the GUI's.
void LoMap::ApplyScale(float scale)
{
    const float clamped = std::clamp(scale, kMapScaleLeast, kMapScaleMost);
    if (g_pGameManager != nullptr)
        m_pMap = g_pGameManager->SetParkMapScale(GuiScale() * 0.5f * clamped);
    // The clamped value is stored, so wheel steps past the end don't pile up and OnTouchMoved
    // divides by the zoom really in use.
    if (g_pHudManager != nullptr)
        g_pHudManager->SetMapScale(clamped);
}

void LoMap::OnScreenResized()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudWindowParts parts = WindowPartsOf(m_apSlots);
    g_pHudTemplates->FitWindowToScreenAlt(parts);
    // Reads the GUI scale afresh, so the map's pixel size follows the new screen while the
    // window's size in units stays as it was.
    LayoutView();
}

bool LoMap::InView(const Vector2& point) const
{
    return IsDrawnAndHit(m_apSlots[kMapSlotView], point);
}

// ---- Per frame ---------------------------------------------------------------------------------------------

bool LoMap::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    if (closed || !IsActive())
        return closed;
    // Repeated each frame for as long as the ownership selector is open; OnTouchEnded or a choice
    // in the selector clears m_iOpenSelector and ends it.
    if (HudPointerInterface() && m_iOpenSelector >= 0 && g_pHudManager != nullptr)
        g_pHudManager->ToggleOffButtonBar(m_apSlots[m_iOpenSelector]);
    if (ToolsTakeTouches())
        ToolUpdate(dt);
    return closed;
}

// ---- Touches, wheel and keys ---------------------------------------------------------------------------------

void LoMap::OnTouchBegan(int slot, const Vector2& position)
{
    m_fStartDistance = 0.0f;
    // Pinch zoom is worked out from the scale and distance at the start of the touch, not from the
    // last move, so rounding doesn't add up.
    m_fStartScale = g_pHudManager != nullptr ? g_pHudManager->GetMapScale() : kMapScaleLeast;
    if (ToolsTakeTouches())
        ToolTouchBegan(position);
    if (g_pEngine == nullptr || !InView(position) || g_pEngine->TouchGetCount() != 2)
        return;
    m_vThisTouch = position;
    g_pEngine->TouchGetOtherTouch(&m_vOtherTouch, slot);
    m_fStartDistance = Distance(m_vThisTouch, m_vOtherTouch);
}

void LoMap::OnTouchMoved(int slot, const Vector2& from, const Vector2& to)
{
    if (ToolsTakeTouches())
        ToolTouchMoved(from, to);
    // m_bDrag is set only by a press on the map view, so a touch that began elsewhere and slides
    // onto the map doesn't pan it.
    if (!m_bDrag || !InView(to) || g_pHudManager == nullptr || g_pEngine == nullptr)
        return;
    if (g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bTap = false;
    const float scale = GuiScale() * 0.5f;
    if (g_pEngine->TouchGetCount() == 2) {
        // A pinch needs both fingers on the map.
        Vector2 other;
        g_pEngine->TouchGetOtherTouch(&other, slot);
        if (!InView(other))
            return;
        m_bTap = false;
        // Each pixel of spread is worth 0.01: fingers going from 100 to 150 pixels apart at scale
        // 1.0 give 1.5.
        ApplyScale(m_fStartScale + (Distance(to, other) - m_fStartDistance) * 0.01f);
        return;
    }
    const float mapScale = g_pHudManager->GetMapScale();
    // Turns screen pixels into map units: at a GUI scale of 2 and a zoom of 2, a 10 pixel drag
    // scrolls by 10 / 1 / 2 = 5, which keeps the map under the finger.
    if (g_pGameManager != nullptr)
        m_pMap = g_pGameManager->ScrollParkMap((to.x - from.x) / scale / mapScale, (to.y - from.y) / scale / mapScale);
}

void LoMap::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    m_iOpenSelector = -1;
    if (ToolsTakeTouches())
        ToolTouchEnded(position);
    GUIObject* view = m_apSlots[kMapSlotView];
    // m_bTap survives only if the press began on the view and neither a long drag nor a pinch
    // followed, so panning doesn't also move the main view.
    if (m_bTap && view != nullptr && InView(position) && g_pGameManager != nullptr) {
        Vector2 min;
        Vector2 max;
        view->GetBounds(min, max, false);
        int32_t x = 0, y = 0, z = 0;
        // A point beside the park moves nothing.
        if (g_pGameManager->ParkMapPointToWorld(static_cast<int32_t>(position.x - min.x),
                                                static_cast<int32_t>(position.y - min.y), &x, &y, &z))
            g_pGameManager->ScrollViewportTo(0, x, y, z, 2);
    }
    m_bDrag = false;
    m_bTap = false;
}

void LoMap::OnScrollWheel(float /*dx*/, float dy)
{
    if (g_pHudManager == nullptr || !InView(ToolPointerPosition()))
        return;
    // A wheel step of 1 adds 0.25, so four steps cross the whole range from 1 to 2.
    ApplyScale(g_pHudManager->GetMapScale() + dy * 0.25f);
}

void LoMap::OnSecondaryButtonDown()
{
    // Noted in either tab; while it is set, ToolUpdate stops moving the tool along with the
    // pointer.
    m_bSecondaryDown = true;
    if (ToolsTakeTouches())
        ToolSecondaryDown();
}

void LoMap::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive() || g_pHudManager == nullptr || !g_pHudManager->IsShortcutPressed(key, kShortcutRotate))
        return;
    // The shortcut acts as a release of the rotate button. The two buttons belong to different
    // panels, and RefreshTools hides them without a position, so the key then does nothing.
    for (int slot : {int(kMapSlotEntranceRotate), int(kMapSlotGuestsRotate)})
        if (m_apSlots[slot] != nullptr && IsDrawn(m_apSlots[slot]))
            OnGUIEvent(m_apSlots[slot], kGUIEventReleased);
}

// ---- GUI events -------------------------------------------------------------------------------------------------

void LoMap::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // A null object stops here, which matters below: empty slots are null too and would otherwise
    // match it.
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    if (object == m_apSlots[kMapSlotView] && eventType == kGUIEventPressed && !IsDockMoving()) {
        m_bDrag = true;
        m_bTap = true;
    }
    // The tools see the event first; a true answer means they used it up and the close and tab
    // checks are skipped.
    if (ToolsTakeTouches() && ToolEvent(object, eventType))
        return;
    GUIObject* close = m_apSlots[kWindowClose];
    GUIObject* closeArea = m_apSlots[kWindowCloseArea];
    int tab = -1;
    for (int i = 0; i < kMapTabs; ++i)
        if (m_apSlots[kMapSlotTab0 + i] == object)
            tab = i;
    if (eventType == kGUIEventTouchLeave && object == closeArea) {
        // The close area lights up the close icon in its place, so a finger sliding off has to put
        // the icon back.
        g_pHudManager->DeselectIconButton(close);
    } else if (eventType == kGUIEventPressed) {
        if (object == close || (tab >= 0 && tab != m_iTab))
            g_pHudManager->PlayButtonPressSound();
        else if (object == closeArea)
            g_pHudManager->SelectIconButton(close);
    } else if (eventType == kGUIEventReleased) {
        if (object == close || object == closeArea) {
            g_pHudManager->PlayButtonReleaseSound();
            if (auto* button = dynamic_cast<GUIButton*>(close))
                button->SetEnabled(false);
            CloseNow();
        } else if (tab >= 0 && tab != m_iTab) {
            g_pHudManager->PlayButtonReleaseSound();
            if (m_iSubTool != kMapToolNone)
                EndSubTool();
            // Coming back to the first tab therefore shows the tool row with no tool chosen and no
            // panel.
            m_iSubTool = kMapToolNone;
            m_iTab = tab;
            SetTabLooks();
            // m_iTab is already the new tab here, but TearDownTab doesn't depend on it; it must
            // empty the slots before BuildTab writes over their pointers.
            TearDownTab();
            BuildTab();
        } else if (tab >= 0) {
            SetTabLooks();
        }
    }
}
