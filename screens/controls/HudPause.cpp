// The pause object.
#include "screens/controls/HudPause.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIObject.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"

// Keeps the game paused for as long as a HudPause object lives: the constructor pauses it and asks
// for the pause layout, and the destructor resumes it and closes the pause layouts. The open and
// close methods move m_uState along with the layout they make or close. A save takes two steps:
// SaveAs stores the name, closes the screens and sets kPauseSaving, then a later Update finds the
// save layout gone, starts the save and returns true. The global pointer is set by the constructor
// to the newest object.
HudPause* g_pHudPause = nullptr;

namespace {
// Does nothing without a layout manager, so callers can change their state either way.
void CloseTypes(std::initializer_list<int> types)
{
    if (HudLayoutManager* layouts = HudLayouts())
        for (int type : types)
            layouts->CloseType(type);
}
} // namespace

HudObject* MakeHudPause(int /*value*/)
{
    return new HudPause();
}

HudPause::HudPause()
{
    g_pHudPause = this;
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->Create(kLayoutPause, false);
    if (g_pGameManager != nullptr)
        g_pGameManager->SetGamePaused(true);
}

HudPause::~HudPause()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->SetGamePaused(false);
    // Cleared only while it still points here: if another HudPause was made in the meantime, the
    // pointer is already that one's and must stay.
    if (g_pHudPause == this)
        g_pHudPause = nullptr;
    CloseTypes({kLayoutPause, kLayoutOptions, kLayoutScreenshot, kLayoutLoadScenarioProgression, kLayoutLoadGame,
                kLayoutSaveGame});
    m_uState = kPauseMenu;
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
    CloseTypes({kLayoutSpeedSelector});
}

void HudPause::OpenOptions()
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->Create(kLayoutOptions, false);
    m_uState = kPauseOptions;
}

void HudPause::OpenScreenshot()
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->Create(kLayoutScreenshot, false);
    m_uState = kPauseScreenshot;
}

void HudPause::OpenLoadGame()
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CreateWithArg(kLayoutLoadGame, 0, false);
    m_uState = kPauseLoad;
}

void HudPause::OpenSaveGame()
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->Create(kLayoutSaveGame, false);
    m_uState = kPauseSave;
}

void HudPause::CloseOptions()
{
    CloseTypes({kLayoutOptions});
    m_uState = kPauseMenu;
}

void HudPause::CloseScreenshot()
{
    CloseTypes({kLayoutScreenshot});
    m_uState = kPauseMenu;
}

void HudPause::CloseScenarioProgression()
{
    CloseTypes({kLayoutLoadScenarioProgression});
    m_uState = kPauseMenu;
}

void HudPause::CloseLoadGame()
{
    CloseTypes({kLayoutLoadGame});
    m_uState = kPauseMenu;
}

void HudPause::CloseSaveGame()
{
    CloseTypes({kLayoutSaveGame});
    m_uState = kPauseMenu;
}

bool HudPause::SaveAs(const char* name)
{
    // Null is replaced because strlen below needs a real string.
    const char* text = name != nullptr ? name : "";
    // The name has 67 bytes; a longer one is refused rather than cut, since
    // a cut name would save over another park.
    if (std::strlen(text) >= sizeof m_szSaveName) {
        // The array size includes the terminator: 66 characters still fit, 67 end up here, and the
        // log names 66 as the limit.
        DebugLogWarning("HudPause: the save name is longer than %d characters", kPauseSaveNameSize - 1);
        return false;
    }
    HudLayoutManager* layouts = HudLayouts();
    if (layouts != nullptr)
        if (HudLayout* bar = layouts->FindType(kLayoutMain01))
            bar->SetTab(0, 0, 0);
    // Copied before the screens are closed, since Update needs the name in a later call and the
    // caller's string need not live that long.
    std::snprintf(m_szSaveName, sizeof m_szSaveName, "%s", text);
    CloseTypes({kLayoutOptions, kLayoutLoadScenarioProgression, kLayoutLoadGame, kLayoutSaveGame});
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
    m_uState = kPauseSaving;
    if (layouts != nullptr)
        layouts->SetAllInputEnabled(false);
    return true;
}

bool HudPause::Update(float /*dt*/)
{
    HudLayoutManager* layouts = HudLayouts();
    // A missing layout manager counts as the screen being gone, so a pending save does not wait
    // for ever.
    const bool saveScreenGone = layouts == nullptr || layouts->FindType(kLayoutSaveGame) == nullptr;
    if (m_uState != kPauseSaving || !saveScreenGone) {
        // The speed pop-up of the paused game stays usable beside the bare
        // menu and hides behind its screens.
        if (layouts != nullptr)
            if (HudLayout* speed = layouts->FindType(kLayoutSpeedSelector))
                if (GUIObject* root = speed->GetRootObject())
                    root->SetCanDraw(m_uState == kPauseMenu);
        return false;
    }
    // The indicator is asked for before SavePark is called, so the request does not have to wait
    // for the save.
    if (g_pHudResourceManager != nullptr)
        g_pHudResourceManager->ShowSavingIndicator();
    if (g_pGameManager != nullptr)
        g_pGameManager->SavePark(m_szSaveName);
    // Leaving kPauseSaving keeps a further Update, before the owner deletes this object, from
    // starting the same save again.
    m_uState = kPauseMenu;
    return true;
}
