// The facade's options, game speed and pause. The options live in the core's
// configuration; each setter writes "config.dat" unless its option is not
// kept there, and the options that change the picture redraw every view. An
// on/off setter answers the option as it stands after the change.
#include "core/base/config.h"
#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "draw/sign_images.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"

namespace {
// Hint numbers run from 0 to 255, so 256 is the first one refused. MarkTutorialHintSeen and
// IsTutorialHintSeen share this bound, so a hint that can be marked can also be asked about.
constexpr int kHintCount = 256;
} // namespace

bool GameManager::SetMusicOn(bool on)
{
    // The option is stored before the sound code is called. AudioApplySoundOptions takes no
    // argument, so the new value has to be in the configuration by then.
    ConfigSetMusic(on);
    AudioApplySoundOptions();
    return ConfigGetMusic();
}

bool GameManager::IsMusicOn() { return ConfigGetMusic(); }
// This asks a different configuration getter from IsMusicOn, so do not swap one for the other. The
// message and button sounds have the same pair of getters.
bool GameManager::GetMusicBit() { return ConfigGetMusicBit(); }

bool GameManager::SetSoundEffectsOn(bool on)
{
    ConfigSetSoundEffects(on);
    AudioApplySoundOptions();
    return ConfigGetSoundEffects();
}

bool GameManager::IsSoundEffectsOn() { return ConfigGetSoundEffects(); }

bool GameManager::SetMessageSoundsOn(bool on)
{
    // Store first, then apply, as in SetMusicOn: the apply call is not told which option changed.
    ConfigSetMessageSounds(on);
    AudioApplySoundOptions();
    return ConfigGetMessageSounds();
}

bool GameManager::AreMessageSoundsOn() { return ConfigGetMessageSounds(); }
bool GameManager::GetMessageSoundsBit() { return ConfigGetMessageSoundsBit(); }

bool GameManager::SetButtonSoundsOn(bool on)
{
    // Unlike the music, effects and message switches, this one is not followed by
    // AudioApplySoundOptions; only the configuration changes here.
    ConfigSetButtonSounds(on);
    return ConfigGetButtonSounds();
}

bool GameManager::AreButtonSoundsOn() { return ConfigGetButtonSounds(); }
bool GameManager::GetButtonSoundsBit() { return ConfigGetButtonSoundsBit(); }

bool GameManager::SetSmoothingOn(bool on)
{
    // The redraw is requested after the option is stored, so that views drawn because of it use
    // the new value. The other setters that redraw keep the same order.
    ConfigSetSmoothing(on);
    ViewRequestFullRedrawAll();
    return ConfigGetSmoothing();
}

bool GameManager::IsSmoothingOn() { return ConfigGetSmoothing(); }

bool GameManager::SetExportPlugInsOn(bool on)
{
    ConfigSetExportPlugIns(on);
    ViewRequestFullRedrawAll();
    return ConfigGetExportPlugIns();
}

bool GameManager::IsExportPlugInsOn() { return ConfigGetExportPlugIns(); }

bool GameManager::SetRealNamesOn(bool on)
{
    // No redraw is requested here, so a caller that needs names already on screen refreshed must
    // ask for it.
    ConfigSetRealNames(on);
    return ConfigGetRealNames();
}

bool GameManager::IsRealNamesOn() { return ConfigGetRealNames(); }

bool GameManager::SetUppercaseBannersOn(bool on)
{
    ConfigSetUppercaseBanners(on);
    // The scrolling texts are reset between the store and the redraw, so that the redraw meets
    // texts started afresh under the new option.
    TextScrollingReset();
    ViewRequestFullRedrawAll();
    return ConfigGetUppercaseBanners();
}

bool GameManager::IsUppercaseBannersOn() { return ConfigGetUppercaseBanners(); }

bool GameManager::SetLoadingTipsOn(bool on)
{
    ConfigSetLoadingTips(on);
    return ConfigGetLoadingTips();
}

bool GameManager::IsLoadingTipsOn() { return ConfigGetLoadingTips(); }

bool GameManager::SetLoadingFactsOn(bool on)
{
    ConfigSetLoadingFacts(on);
    return ConfigGetLoadingFacts();
}

bool GameManager::IsLoadingFactsOn() { return ConfigGetLoadingFacts(); }

bool GameManager::SetCloudSaveOn(bool on)
{
    ConfigSetCloudSave(on);
    return ConfigGetCloudSave();
}

bool GameManager::IsCloudSaveOn() { return ConfigGetCloudSave(); }

bool GameManager::SetTutorialHintsOn(bool on)
{
    ConfigSetTutorialHints(on);
    return ConfigGetTutorialHints();
}

bool GameManager::IsTutorialHintsOn() { return ConfigGetTutorialHints(); }

bool GameManager::SetGuestIncomeOn(bool on)
{
    ConfigSetGuestIncome(on);
    return ConfigGetGuestIncome();
}

bool GameManager::IsGuestIncomeOn() { return ConfigGetGuestIncome(); }

bool GameManager::SetReverseRightMouseOn(bool on)
{
    ConfigSetReverseRightMouse(on);
    return ConfigGetReverseRightMouse();
}

bool GameManager::IsReverseRightMouseOn() { return ConfigGetReverseRightMouse(); }

bool GameManager::SetTouchScreenUIOn(bool on)
{
    ConfigSetTouchScreenUI(on);
    return ConfigGetTouchScreenUI();
}

bool GameManager::IsTouchScreenUI() { return ConfigGetTouchScreenUI(); }

// The number is passed on without a range check, and nothing is returned. A caller that needs the
// value kept must ask GetCurrency.
void GameManager::SetCurrency(int currency) { ConfigSetCurrency(currency); }
int GameManager::GetCurrency() { return ConfigGetCurrency(); }

void GameManager::SetDistanceUnit(int unit)
{
    ConfigSetDistanceUnit(unit);
    ViewRequestFullRedrawAll();
}

int GameManager::GetDistanceUnit() { return ConfigGetDistanceUnit(); }
// No redraw is requested for this unit, while SetDistanceUnit requests one.
void GameManager::SetTemperatureUnit(int unit) { ConfigSetTemperatureUnit(unit); }
int GameManager::GetTemperatureUnit() { return ConfigGetTemperatureUnit(); }

void GameManager::SetHeightMarkers(int value)
{
    // This option is a number and not an on/off switch, and it goes to the configuration
    // unchecked. SetGridlines and SetConstructionMarkers work the same way.
    ConfigSetHeightMarkers(value);
    ViewRequestFullRedrawAll();
}

int GameManager::GetHeightMarkers() { return ConfigGetHeightMarkers(); }

void GameManager::SetGridlines(int value)
{
    ConfigSetGridlines(value);
    ViewRequestFullRedrawAll();
}

int GameManager::GetGridlines() { return ConfigGetGridlines(); }

void GameManager::SetConstructionMarkers(int value)
{
    ConfigSetConstructionMarkers(value);
    ViewRequestFullRedrawAll();
}

int GameManager::GetConstructionMarkers() { return ConfigGetConstructionMarkers(); }
void GameManager::SetViewScrollSpeed(int value) { ConfigSetViewScrollSpeed(value); }
int GameManager::GetViewScrollSpeed() { return ConfigGetViewScrollSpeed(); }
void GameManager::SetTooltipDelay(int value) { ConfigSetTooltipDelay(value); }
int GameManager::GetTooltipDelay() { return ConfigGetTooltipDelay(); }
void GameManager::SetLoadingHintIndex(int index) { ConfigSetLoadingHintIndex(index); }
int GameManager::GetLoadingHintIndex() { return ConfigGetLoadingHintIndex(); }
void GameManager::ResetTutorialHintsSeen() { ConfigClearHintsShown(); }

bool GameManager::MarkTutorialHintSeen(int hint)
{
    // Hint -1 or 256 is answered with false before the configuration is touched, so false can mean
    // a number out of range as well as a mark that was not kept.
    if (hint < 0 || hint >= kHintCount)
        return false;
    ConfigMarkHintShown(hint);
    return ConfigIsHintShown(hint);
}

// The bounds are tested first and && stops at the first failure, so ConfigIsHintShown is asked
// only about numbers from 0 to 255.
bool GameManager::IsTutorialHintSeen(int hint) { return hint >= 0 && hint < kHintCount && ConfigIsHintShown(hint); }

bool GameManager::IsConfigLoaded() { return ConfigLoadedGet() != 0; }

const char* GameManager::GetVersionText() { return CoreVersionTextGet(); }

// The front end's intro shows the title park behind its menus: the park is
// silent then, but drawn whole (its rides, queues and guests are what the
// intro is there to show).
void GameManager::SetParkDisplayFlag(bool on)
{
    // True mutes and false unmutes. The columns are marked dirty in both directions, so leaving
    // the intro repaints the park too.
    g_bSoundMuted = on ? 1 : 0;
    ViewDirtyAllColumns();
}

// The index is ignored: whichever switch is named, the effect is a full redraw.
void GameManager::ApplySwitch(int /*index*/) { ViewRequestFullRedrawAll(); }

bool GameManager::SetGamePaused(bool paused)
{
    // Without an interface object the answer is false even when a pause was asked for, so false
    // alone does not prove that the game is running.
    if (m_pTarnel == nullptr)
        return false;
    m_pTarnel->SetGamePaused(paused);
    return m_pTarnel->IsGamePaused();
}

bool GameManager::IsGamePaused() { return m_pTarnel != nullptr && m_pTarnel->IsGamePaused(); }

int GameManager::SetGameSpeed(int speed)
{
    // With no interface object the request is dropped and 0 is returned. Otherwise the speed is
    // read back, so the caller gets the one in force, which need not be the one it asked for.
    if (m_pTarnel == nullptr)
        return 0;
    m_pTarnel->SetGameSpeed(speed);
    return m_pTarnel->GetGameSpeed();
}

int GameManager::GetGameSpeed() { return m_pTarnel != nullptr ? m_pTarnel->GetGameSpeed() : 0; }
