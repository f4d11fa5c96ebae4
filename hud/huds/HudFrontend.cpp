// The front-end HUD.
//
// Sections: life; the menus; start requests; the frame; the title sequence.
#include "hud/huds/HudFrontend.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"

// Drives the title screen from Update, which each frame first tries a waiting start request, then
// advances the title sequence, then wakes the menu or counts towards its fade. A request is only
// stored when it is made: MakeRequest keeps its name and value and closes the menus, and
// CarryOutRequest hands it to the HUD manager in a later update, once the screens it waits for are
// gone. That hand-over may delete this object, so it ends the update. The title sequence has an
// intro and a tour, told apart by m_bTourPhase and sharing the clock m_fPhaseTime, which the title
// music's callback sets back.
HudFrontend* g_pHudFrontend = nullptr;

namespace {
constexpr int kTitleTrackShort = 47;            // the title track with the shorter sequence

struct TimingRow {
    int track;                                   // -1: any other
    TitleTimings timings;
};
constexpr TimingRow kTimings[] = {
    {kTitleTrackShort, {88.7f, 11.0f, 22.3f}},
    {-1, {103.0f, 10.5f, 21.7f}},
};

// The two views of the intro: a tile and the view's rotation. The tiles are
// the title park's own (data/parks/title.park): its gate with the walk and
// the coaster's station, then the lake with its lamps and benches. Tiles
// off its land show the empty space beyond the map's edge.
struct IntroView {
    int tileX, tileY, rotation;
};
constexpr IntroView kIntroFirst = {47, 70, 2};
constexpr IntroView kIntroSecond = {70, 78, 0};

// What each request waits for to be gone (0 ends a list).
struct RequestRow {
    int request;
    int waitFor[2];
};
constexpr RequestRow kRequestWaits[] = {
    {kStartScenario, {kLayoutMainMenu, kLayoutLoadScenarioProgression}},
    {kStartSavedPark, {kLayoutMainMenu, kLayoutLoadGame}},
    {kStartEditorA, {kLayoutMainMenu, 0}},
    {kStartEditorB, {kLayoutMainMenu, 0}},
    {kStartEditorC, {kLayoutMainMenu, 0}},
    {kStartEditorD, {kLayoutMainMenu, 0}},
};

// The menu's fade waits while one of these is open.
constexpr int kKeepMenuTypes[] = {kLayoutLoadGame, kLayoutLoadScenarioProgression, kLayoutOptions};

// The context is the front end that registered itself in its constructor.
void TitleMusicStarted(void* context)
{
    static_cast<HudFrontend*>(context)->ResetTitleCamera();
}
} // namespace

TitleTimings TitleTimingsFor(int track)
{
    for (const TimingRow& row : kTimings)
        if (row.track == track || row.track == -1)
            return row.timings;
    return kTimings[1].timings;
}

// Life -----------------------------------------------------------------------------------------------

HudFrontend::HudFrontend()
{
    g_pHudFrontend = this;
    if (g_pGameManager != nullptr)
        g_pGameManager->SetGamePaused(false);
    if (g_pHudManager != nullptr) {
        g_pHudManager->ResetGameSpeed();
        g_pHudManager->SetTouchInputEnabled(false);
    }
    SoundManager::SetTitleMusicCallback(&TitleMusicStarted, this);
}

HudFrontend::~HudFrontend()
{
    // The callback holds a raw pointer to this object, so it is taken back before anything else
    // goes; a track starting later would otherwise call into a deleted front end.
    SoundManager::SetTitleMusicCallback(nullptr, nullptr);
    // The intro sets this flag and only the tour clears it. Leaving during the intro would carry
    // it into whatever runs next.
    if (g_pGameManager != nullptr)
        g_pGameManager->SetParkDisplayFlag(false);
    // Cleared only if it still points here, so a front end created before this one is deleted
    // keeps its own entry.
    if (g_pHudFrontend == this)
        g_pHudFrontend = nullptr;
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CloseType(kLayoutMainMenu);
}

// The menus ----------------------------------------------------------------------------------------------

HudLayout* HudFrontend::Menu() const
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return nullptr;
    // A menu playing its closing animation is as good as gone: the next one
    // is made beside it.
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
        HudLayout* menu = layouts->GetLayout(slot);
        if (menu != nullptr && menu->GetTypeId() == kLayoutMainMenu && !menu->IsClosed() &&
            menu->GetAnimState() != kAnimClose && menu->GetAnimState() != kAnimCloseQueued)
            return menu;
    }
    return nullptr;
}

void HudFrontend::ShowMenu()
{
    if (Menu() != nullptr)
        return;
    HudLayoutManager* layouts = HudLayouts();
    HudLayout* menu = layouts != nullptr ? layouts->Create(kLayoutMainMenu, false) : nullptr;
    if (menu == nullptr)
        return;
    menu->PlayInAnim("AlphaInAnim");
    m_bMenuVisible = true;
}

// The idle count restarts even when no menu is open. The animation plays only for a faded menu, so
// steady pointer movement does not start it over on each frame.
void HudFrontend::WakeMenu()
{
    m_fIdleTime = 0.0f;
    HudLayout* menu = Menu();
    if (menu != nullptr && !m_bMenuVisible) {
        m_bMenuVisible = true;
        menu->PlayInAnim("AlphaInAnim");
        // The fade switched the menu's input off; left so, every later
        // click would be dropped.
        menu->SetInputEnabled(true);
    }
}

void HudFrontend::WakeOnPointerMove()
{
    if (g_pEngine == nullptr)
        return;
    const Vector2 pointer = g_pEngine->GetPointerPosition();
    // The first call has no earlier position to compare with and only records one; otherwise the
    // pointer's starting place would count as a movement.
    const bool moved = m_bPointerSeen && (pointer.x != m_vPointer.x || pointer.y != m_vPointer.y);
    m_vPointer = pointer;
    m_bPointerSeen = true;
    if (moved)
        WakeMenu();
}

// The main menu fades out and closes, whereas the idle fade in Update only hides it. From here on
// Menu() passes over the closing screen, so WakeMenu cannot bring it back while a start request
// waits.
void HudFrontend::HideMenus()
{
    if (HudLayout* menu = Menu())
        menu->PlayCloseAnim("AlphaOutAnim");
    m_bMenuVisible = false;
    if (HudLayoutManager* layouts = HudLayouts())
        for (int type : {kLayoutLoadScenarioProgression, kLayoutLoadGame, kLayoutExportFile})
            layouts->CloseType(type);
}

void HudFrontend::OpenScenarioList(int argument)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateWithArg(kLayoutLoadScenarioProgression, argument, false);
}

void HudFrontend::OpenLoadScreen()
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateWithArg(kLayoutLoadGame, 0, false);
}

void HudFrontend::OpenAboutPage()
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->Create(kLayoutAboutPage, false);
}

void HudFrontend::OnTouchBegan(int /*slot*/, const Vector2& /*position*/)
{
    WakeMenu();
}

// Start requests ------------------------------------------------------------------------------------------

bool HudFrontend::MakeRequest(int request, const char* name, int value)
{
    // One request at a time: the first one stands and later ones are ignored. The test for a
    // pending request comes first because the copy writes into m_szName and would overwrite the
    // name still waiting there. A name that cannot be copied leaves the menus open and no request
    // set.
    if (m_iRequest != kStartNone || !HudCopyFileName(m_szName, sizeof m_szName, name, "HudFrontend"))
        return false;
    m_iRequest = request;
    m_iValue = value;
    HideMenus();
    HudQuietScreens();
    return true;
}

void HudFrontend::RequestStartScenario(const char* name, int value)
{
    MakeRequest(kStartScenario, name, value);
}

void HudFrontend::RequestLoadPark(const char* name, int value)
{
    MakeRequest(kStartSavedPark, name, value);
}

void HudFrontend::RequestEditorModeA()
{
    MakeRequest(kStartEditorA, "", 0);
}

void HudFrontend::RequestEditorModeB()
{
    MakeRequest(kStartEditorB, "", 0);
}

void HudFrontend::RequestEditorModeC()
{
    MakeRequest(kStartEditorC, "", 0);
}

void HudFrontend::RequestEditorModeD()
{
    MakeRequest(kStartEditorD, "", 0);
}

bool HudFrontend::CarryOutRequest()
{
    HudLayoutManager* layouts = HudLayouts();
    for (const RequestRow& row : kRequestWaits) {
        if (row.request != m_iRequest)
            continue;
        // One screen still open postpones the request to the next update. A saved park, for
        // example, waits until both the main menu and the load screen are gone.
        for (int type : row.waitFor)
            if (type != 0 && layouts != nullptr && layouts->IsTypeOpen(type))
                return false;
    }
    if (g_pHudManager == nullptr)
        return false;
    const int request = m_iRequest;
    // Set before the call: kStartUnderWay lies outside the range Update tries, so the request is
    // not carried out twice, and MakeRequest accepts no other in the meantime.
    m_iRequest = kStartUnderWay;
    // The name is copied to the stack because m_szName goes away with this object, possibly while
    // the called method is still reading it.
    char name[kFrontendNameSize];
    std::memcpy(name, m_szName, sizeof name);
    const int value = m_iValue;
    // Each of these replaces the front end: nothing of it is touched after the call.
    switch (request) {
    case kStartScenario: g_pHudManager->StartScenario(name, value); break;
    case kStartSavedPark: g_pHudManager->LoadSavedPark(name, value); break;
    case kStartEditorA: g_pHudManager->StartEditorModeA(); break;
    case kStartEditorB: g_pHudManager->StartEditorModeB(); break;
    case kStartEditorC: g_pHudManager->StartEditorModeC(); break;
    case kStartEditorD: g_pHudManager->StartEditorModeD(); break;
    default: break;
    }
    return true;
}

// The frame -------------------------------------------------------------------------------------------------

bool HudFrontend::Update(float dt)
{
    // A missing game manager reads as kTarnelStateNone, so the title park branches below are not
    // entered without one.
    const int state = g_pGameManager != nullptr ? static_cast<int>(g_pGameManager->GetStatus()->state) : static_cast<int>(kTarnelStateNone);
    if (!m_bStarted && state == kTarnelStateTitlePark) {
        m_bStarted = true;
        g_pGameManager->UpdateScenarioAchievements();
        if (g_pHudManager != nullptr)
            g_pHudManager->UpdateCloudState();
    }
    // After a carried-out request no member may be read any more, hence the immediate return.
    if (m_iRequest >= kStartScenario && m_iRequest <= kStartEditorD && CarryOutRequest())
        return false;
    if (state == kTarnelStateTitlePark)
        RunTitleSequence(dt);
    // Runs before the idle count, so a movement in this frame sets the count to 0 before dt is
    // added.
    WakeOnPointerMove();
    HudLayoutManager* layouts = HudLayouts();
    if (Menu() != nullptr && m_bMenuVisible && layouts != nullptr) {
        bool kept = false;
        for (int type : kKeepMenuTypes)
            kept = kept || layouts->IsTypeOpen(type);
        // While one of these screens is open the count stands still but is not reset: after 6 idle
        // seconds before it opened, 4 more are enough once it closes, unless the player stirs in
        // between.
        if (!kept) {
            m_fIdleTime += dt;
            if (m_fIdleTime > kFrontendIdleSeconds) {
                m_fIdleTime = 0.0f;
                m_bMenuVisible = false;
                // Hidden, not closed: the screen keeps its slot, so Menu() still finds it and
                // WakeMenu can show it again.
                Menu()->PlayHideAnim("AlphaOutAnim");
            }
        }
    }
    return false;
}

// The title sequence -------------------------------------------------------------------------------------------

void HudFrontend::ResetTitleCamera()
{
    // m_fRemaining needs no reset here, since the intro sets it anew on each frame.
    m_fPhaseTime = 0.0f;
    m_bTourPhase = false;
}

// Relies on the caller having checked g_pGameManager. It is called on each frame of the intro,
// which holds the view in place.
void HudFrontend::ShowIntroView(int tileX, int tileY, int rotation)
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    g_pGameManager->GetTileCentre(tileX, tileY, &x, &y, &z);
    g_pGameManager->ScrollViewportTo(0, x, y, z, 0);
    g_pGameManager->SetViewportRotation(0, rotation);
}

void HudFrontend::RunTitleSequence(float dt)
{
    if (g_pGameManager == nullptr)
        return;
    // Without a sound manager the track is 0, which takes the timings of the -1 row.
    const int track = g_pSoundManager != nullptr ? g_pSoundManager->GetTitleMusicTrack() : 0;
    const TitleTimings timings = TitleTimingsFor(track);
    if (!m_bTourPhase) {
        // The intro: the game's effect sounds are silent.
        g_pGameManager->SetParkDisplayFlag(true);
        // Held at the full length throughout the intro; the intro's share is taken off once, at
        // the change to the tour, where only the time left for the tour remains.
        m_fRemaining = timings.length;
        m_fPhaseTime += dt;
        const IntroView& view = m_fPhaseTime <= timings.switchTime ? kIntroFirst : kIntroSecond;
        ShowIntroView(view.tileX, view.tileY, view.rotation);
        if (m_fPhaseTime > timings.tourTime) {
            m_fRemaining -= timings.tourTime;
            m_bTourPhase = true;
            m_fPhaseTime = 0.0f;
            // The tour starts with a target at once instead of waiting the first nine seconds; the
            // later ones are chosen with mode 2.
            ChooseCameraTarget(0);
        }
        return;
    }
    g_pGameManager->SetParkDisplayFlag(false);
    m_fPhaseTime += dt;
    if (m_fPhaseTime > kTourTargetSeconds) {
        m_fPhaseTime = 0.0f;
        ChooseCameraTarget(2);
    }
    m_fRemaining -= dt;
    // The sequence loops by itself: the next update starts the intro again, even if no title track
    // has started and called ResetTitleCamera.
    if (m_fRemaining < 0.0f) {
        m_fPhaseTime = 0.0f;
        m_bTourPhase = false;
    }
}

void HudFrontend::ChooseCameraTarget(int mode)
{
    const ThingRecord* ride = g_pGameManager->PickRandomThing(2);
    // With no ride to show, the view stays where it is until the next target is due.
    if (ride == nullptr || ride->found == 0)
        return;
    // The pick names the train under way (0x200 | its number), as the follow target asks.
    const ThingRef train = g_pGameManager->GetFollowTarget(*ride, static_cast<int>(ride->extra));
    // A ride with no train to follow is shown itself instead.
    if (train != kThingRefNone)
        g_pGameManager->FollowTarget(0, train, mode);
    else
        g_pGameManager->FocusMainViewOnObject(*ride, 0, mode);
}
