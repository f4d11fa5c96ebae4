// The HUD's resources: the resource sets, texts by key with their one
// shared buffer, the sounds and music made at start-up, and the busy overlay.
#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudLoadSaveScreen.h"
#include "hud_test_env.h"

namespace {
class HudResources : public HudTest {};
} // namespace

TEST_F(HudResources, ResourceSetsByIndex)
{
    for (int set = 0; set < kHudResourceSetCount; ++set)
        EXPECT_NE(g_pHudResourceManager->GetResourceSet(set), nullptr) << set;
    EXPECT_EQ(g_pHudResourceManager->GetResourceSet(5), nullptr);
    EXPECT_EQ(g_pHudResourceManager->GetResourceSet(-1), nullptr);
    EXPECT_NE(g_pHudResourceManager->GetObjectAnimSet(0), nullptr);
    EXPECT_EQ(g_pHudResourceManager->GetObjectAnimSet(1), nullptr);
}

TEST_F(HudResources, AMissingKeyShowsItselfAndIsLoggedOnce)
{
    EXPECT_EQ(Text("HUD_NO_SUCH_TEXT"), "HUD_NO_SUCH_TEXT");
    EXPECT_EQ(Text("HUD_NO_SUCH_TEXT"), "HUD_NO_SUCH_TEXT");
    EXPECT_EQ(log.Count("Missing MLT! - HUD_NO_SUCH_TEXT"), 1);
    EXPECT_EQ(Text(""), "");
    EXPECT_EQ(std::string(g_pHudResourceManager->GetMLTString(nullptr)), "");
}

TEST_F(HudResources, TwoLookupsShareOneBuffer)
{
    const char* first = g_pHudResourceManager->GetMLTString("HUD_LOW");
    const std::string second = g_pHudResourceManager->GetMLTString("HUD_HIGH");
    EXPECT_EQ(std::string(first), second);
}

TEST_F(HudResources, WithoutATextTableEveryLookupIsTheErrorText)
{
    HudResourceManager bare;   // loads nothing
    EXPECT_STREQ(bare.GetMLTString("HUD_LOW"), "DataManager GetMLTSTRING ERRROR String not found");
}

// Sounds 0-65 and the 44 music tracks are made at start-up, from the game
// data's files.
TEST_F(HudResources, TheSoundsAreMade)
{
    int sounds = 0;
    int streams = 0;
    for (const std::string& call : kit->calls) {
        sounds += call.rfind("CreateSound", 0) == 0;
        streams += call.rfind("CreateStream", 0) == 0;
    }
    EXPECT_EQ(sounds, 66);
    EXPECT_EQ(streams, 44);
    EXPECT_TRUE(g_pSoundManager->PlayUISound(1, 4, 0.2f, 0.0f));
    EXPECT_GT(g_pSoundManager->GetMusicTrackLength(0), 0);
}

TEST_F(HudResources, TheBusyOverlayIsReplacedAndGoesOnSystemEvents)
{
    HudLoadSaveScreen* first = g_pHudResourceManager->GetBusyScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(g_pHudResourceManager->IsBusyScreenShown());
    g_pHudResourceManager->ShowBusyScreen(false, 0);
    EXPECT_TRUE(g_pHudResourceManager->IsBusyScreenShown());
    EXPECT_FALSE(g_pHudResourceManager->IsSavingShown());
    g_pHudResourceManager->SetBusyScreenSaving(true);
    EXPECT_FALSE(g_pHudResourceManager->GetBusyScreen()->IsResumingCaptionOff());
    g_pHudResourceManager->OnSystemEvent(1);   // marked: it goes at the next update
    EXPECT_NE(g_pHudResourceManager->GetBusyScreen(), nullptr);
    g_pHudResourceManager->UpdateBusyScreen(0.1f);
    EXPECT_EQ(g_pHudResourceManager->GetBusyScreen(), nullptr);
    g_pHudResourceManager->ShowSavingIndicator();
    EXPECT_TRUE(g_pHudResourceManager->IsSavingShown());
    EXPECT_FALSE(g_pHudResourceManager->IsBusyScreenShown());
    g_pHudResourceManager->OnSystemEvent(2);   // at once
    EXPECT_EQ(g_pHudResourceManager->GetBusyScreen(), nullptr);
    g_pHudResourceManager->SetBusyScreenSaving(true);   // nothing without an overlay
    g_pHudResourceManager->FitBusyScreenToScreen();
}

// The loading hint is asked for once the options are known (it has no
// screen yet: the request is refused as an unknown type, once).
TEST_F(HudResources, TheLoadingHintWaitsForTheOptions)
{
    game->configLoaded = false;
    g_pHudResourceManager->ShowBusyScreen(true, 0);
    g_pHudResourceManager->UpdateBusyScreen(0.1f);
    g_pHudResourceManager->UpdateBusyScreen(0.1f);
    EXPECT_EQ(layouts().CountType(kLayoutLoadingHint), 0);
    game->configLoaded = true;
    g_pHudResourceManager->UpdateBusyScreen(0.1f);
    g_pHudResourceManager->UpdateBusyScreen(0.1f);
    EXPECT_EQ(layouts().CountType(kLayoutLoadingHint), 0);   // tips and facts are off
}

TEST_F(HudResources, ReleasingTheResourcesEmptiesTheirSlots)
{
    DataMLT* table = g_pHudResourceManager->GetTextTable();
    int filled = 0;
    for (int slot = 0; slot < kDataSlotCount; ++slot)
        filled += engine->GetDataSlot(slot) != nullptr;
    ASSERT_NE(table, nullptr);
    hud.reset();
    int after = 0;
    for (int slot = 0; slot < kDataSlotCount; ++slot)
        after += engine->GetDataSlot(slot) != nullptr;
    EXPECT_EQ(after, filled - 7);
    EXPECT_FALSE(g_pSoundManager->PlayUISound(1, 4, 0.2f, 0.0f));   // the sounds went with them
}
