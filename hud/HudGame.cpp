// The in-game HUD.
#include "hud/HudGame.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "hud/GameManager.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "hud/HudMessage.h"

// Opens and closes the tools, windows and bars of a running park. Parts made through the part
// table are owned in m_apParts, while layouts belong to the HUD manager's layout manager and are
// closed by type. Each tool opens by the same path: close every tool, create its own part or
// layout, then set the tool mode. Leaving runs in two steps: RequestQuitToFrontend closes the
// screens, and a later Update hands over to the front end.
HudGame* g_pHudGame = nullptr;

namespace {
HudLayoutManager* Layouts()
{
    // Fetched for each use, as the HUD can run without a manager. Callers test for null and then
    // do nothing.
    return g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
}

void CloseType(int type)
{
    if (HudLayoutManager* layouts = Layouts())
        layouts->CloseType(type);
}

void SetToolMode(int mode)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetToolMode(mode);
}

// The message pop-up object while the in-game HUD owns one.
std::unique_ptr<HudMessage> s_pMessage;
} // namespace

HudObject* HudMakePart(HudGamePart part, int value)
{
    // The part is used as an index without a check, so it must be a real part number.
    const HudGamePartRow& row = g_aHudGameParts[part];
    // A part without a maker gives null. OpenPart then leaves the slot empty, so the next attempt
    // comes through here again.
    if (row.make == nullptr) {
        DebugLog("HudGame: %s is not built yet", row.className);
        return nullptr;
    }
    return row.make(value);
}

HudGame::HudGame()
{
    // Set before the message and tutorial objects are made, so that code they run can already
    // reach this HUD.
    g_pHudGame = this;
    if (g_pHudManager != nullptr) {
        g_pHudManager->ResetPointerState();
        g_pHudManager->SetToolMode(kToolModeNone);
        g_pHudManager->ResetGameSpeed();
    }
    // An existing message object is left alone and s_pMessage stays empty, so the destructor
    // deletes only what was made here.
    if (g_pHudMessage == nullptr)
        s_pMessage = std::make_unique<HudMessage>();
    OpenPart(kPartTutorial, 0);
}

HudGame::~HudGame()
{
    // A newer HUD may have taken the pointer already; then it must stay.
    if (g_pHudGame == this)
        g_pHudGame = nullptr;
    // The bars aren't in m_apParts, so destroying the parts wouldn't remove them.
    CloseMainBars();
    // Emptied by hand because members are otherwise destroyed after this body, when the message
    // object would already be gone.
    for (std::unique_ptr<HudObject>& part : m_apParts)
        part.reset();
    s_pMessage.reset();
}

void HudGame::OpenPart(HudGamePart part, int value)
{
    // An open part is kept and the new value ignored. OpenRide(3) followed by OpenRide(5) still
    // shows ride 5, because CloseTools empties the slot in between.
    if (m_apParts[part] == nullptr)
        m_apParts[part].reset(HudMakePart(part, value));
}

void HudGame::DeletePart(HudGamePart part)
{
    m_apParts[part].reset();
}

bool HudGame::Update(float dt)
{
    // Only these two parts are updated from here. A true result means the part is done, and its
    // slot is freed for the next OpenPart.
    for (HudGamePart part : {kPartPause, kPartTutorial})
        if (m_apParts[part] != nullptr && m_apParts[part]->Update(dt))
            m_apParts[part].reset();
    const int state = g_pGameManager != nullptr ? g_pGameManager->GetStatus()->state : 0;
    // The flag makes this happen once; without it a bar that was closed would come back on the
    // next frame. ResetGameView arms it again.
    if (!m_bGameViewStarted && state == kTarnelStateParkGame) {
        m_bGameViewStarted = true;
        if (HudLayoutManager* layouts = Layouts()) {
            if (layouts->FindType(kLayoutMain01) == nullptr)
                layouts->Create(kLayoutMain01, false);
            if (layouts->FindType(kLayoutMain02) == nullptr)
                layouts->Create(kLayoutMain02, false);
        }
    }
    // The request has already closed the bars. The front end waits until the first one can no
    // longer be found, which lets a bar finish closing over several frames.
    if (m_iLeaveRequest == 1 && Layouts() != nullptr && Layouts()->FindType(kLayoutMain01) == nullptr) {
        // Cleared before the call below, since no member may be touched once that has deleted this
        // object.
        m_iLeaveRequest = 0;
        if (g_pHudManager != nullptr)
            g_pHudManager->ReturnToFrontend();   // deletes this HUD
        return false;
    }
    return false;
}

void HudGame::CloseTools()
{
    SetToolMode(kToolModeNone);
    CloseType(kLayoutTerraform);
    DeletePart(kPartScenery);
    DeletePart(kPartRide);
    DeletePart(kPartPath);
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
    CloseType(kLayoutSpeedSelector);
}

void HudGame::OpenTerraform()
{
    CloseTools();
    if (HudLayoutManager* layouts = Layouts())
        layouts->Create(kLayoutTerraform, false);
    // Must come after CloseTools, which sets the mode back to none. The other tools keep the same
    // order.
    SetToolMode(kToolModeLand);
}

void HudGame::OpenPath()
{
    CloseTools();
    OpenPart(kPartPath, 0);
    SetToolMode(kToolModePath);
}

void HudGame::OpenScenery()
{
    CloseTools();
    OpenPart(kPartScenery, 0);
    SetToolMode(kToolModeScenery);
}

void HudGame::OpenRide(int ride)
{
    CloseTools();
    OpenPart(kPartRide, ride);
    SetToolMode(kToolModeRide);
}

void HudGame::CloseScenery()
{
    SetToolMode(kToolModeNone);
    DeletePart(kPartScenery);
}

void HudGame::CloseRide()
{
    SetToolMode(kToolModeNone);
    DeletePart(kPartRide);
}

void HudGame::ClosePath()
{
    SetToolMode(kToolModeNone);
    DeletePart(kPartPath);
}

void HudGame::OpenPause()
{
    OpenPart(kPartPause, 0);
}

void HudGame::ClosePause()
{
    DeletePart(kPartPause);
}

void HudGame::OpenParkInfo(const PickResult* record, int flag)
{
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateParkInfo(kLayoutInfoPark, record, flag, false);
}

void HudGame::OpenRideInfo(const PickResult* pick)
{
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateInfoWindow(kLayoutInfoRide, pick, false);
}

void HudGame::OpenGuestInfo(const PickResult* pick)
{
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateInfoWindow(kLayoutInfoVisitor, pick, false);
}

void HudGame::OpenStaffInfo(const PickResult* pick)
{
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateInfoWindow(kLayoutInfoStaff, pick, false);
}

void HudGame::OpenRideInfoById(const void* id)
{
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateInfoWindowById(kLayoutInfoRide, id, false);
}

void HudGame::OpenGuestInfoById(const void* id, int tab)
{
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateGuestInfoById(kLayoutInfoVisitor, id, tab, false);
}

void HudGame::OpenStaffInfoById(const void* id)
{
    if (HudLayoutManager* layouts = Layouts())
        layouts->CreateInfoWindowById(kLayoutInfoStaff, id, false);
}

void HudGame::OpenRecentMessages()
{
    HudLayoutManager* layouts = Layouts();
    if (layouts == nullptr)
        return;
    // At most one such window is opened from here: a second request draws attention to the one
    // already there.
    if (HudLayout* recent = layouts->FindType(kLayoutMessageRecent))
        recent->Highlight();
    else
        layouts->Create(kLayoutMessageRecent, false);
}

void HudGame::CloseMainBars()
{
    CloseType(kLayoutMain01);
    CloseType(kLayoutMain02);
}

void HudGame::RequestQuitToFrontend()
{
    // Repeated requests are ignored while the first is still waiting for Update.
    if (m_iLeaveRequest != 0)
        return;
    m_iLeaveRequest = 1;
    CloseTools();
    DeletePart(kPartPause);
    CloseMainBars();
    if (g_pHudManager != nullptr) {
        g_pHudManager->CloseInfoWindows();
        g_pHudManager->CloseDialogs();
    }
    // Done last, so that the player can't open anything new while the bars are closing.
    if (HudLayoutManager* layouts = Layouts())
        layouts->SetAllInputEnabled(false);
}

void HudGame::OnTouchBegan(int /*slot*/, const Vector2& /*position*/)
{
    m_bPressed = true;
}

void HudGame::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    // With another interface than touch the press survives any movement.
    if (g_pHudManager != nullptr && g_pHudManager->IsTouchUI() && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bPressed = false;
}

void HudGame::OnGUIEvent(GUIObject* object, int eventType)
{
    if (m_apParts[kPartTutorial] != nullptr)
        m_apParts[kPartTutorial]->OnGUIEvent(object, eventType);
}
