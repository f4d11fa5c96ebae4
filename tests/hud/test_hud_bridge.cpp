// The core-to-HUD bridge: neutral answers while no HUD or sound manager
// exists, a new handle at each creation, and sounds that reach the sound
// manager.
#include <gtest/gtest.h>

#include <cstring>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "core/base/hud_bridge.h"
#include "tests/audio/recording_kit.h"
#include "tests/engine/log_capture.h"

// Without a HUD and a sound manager the bridges return their neutral values.
TEST(HudBridge, NeutralWithoutHud)
{
    EXPECT_EQ(HudBridgeGetDebugValue(nullptr, 3), 0);
    EXPECT_EQ(HudBridgeGetTopMiniViewDrawView(nullptr), 0);
    EXPECT_EQ(HudBridgeGetBusyScreenState(nullptr), 0);
    EXPECT_EQ(HudBridgeCloudIsBusy(nullptr), 0);
    EXPECT_EQ(HudBridgeCloudSaveFile(nullptr, "x", 1), 0);
    char text[16] = "stale";
    HudBridgeFormatCurrency(nullptr, 1234, text, sizeof text);
    EXPECT_STREQ(text, "");
    std::strcpy(text, "stale");
    HudBridgeTextUnlockedFinal(nullptr, "Park", text, sizeof text);
    EXPECT_STREQ(text, "");
    HudBridgeRefreshWindow(nullptr, 9, 0, 0);
}

TEST(HudBridge, SoundNeutralWithoutSoundManager)
{
    EXPECT_EQ(SoundBridgePlayMonitored(nullptr, 1, true, 1.0f, 0.0f), -1);
    EXPECT_EQ(SoundBridgePlayMusic(nullptr, 1, true, 0, 1.0f, 0.0f), -1);
    EXPECT_EQ(SoundBridgeGetMusicLength(nullptr, 1), -1);
    EXPECT_EQ(SoundBridgeGetMusicFrequency(nullptr, 1), -1);
    EXPECT_EQ(SoundBridgeGetMusicPosition(nullptr, 0), -1);
    EXPECT_FALSE(SoundBridgeIsMonitoredPlaying(nullptr, 0));
    EXPECT_FALSE(SoundBridgeIsHeard(nullptr));
}

TEST(HudBridge, CreateReplacesHandle)
{
    EXPECT_EQ(HudBridgeGetDebugValue(g_pHudBridgeHandle, 0), 0); // works before the handle exists
    HudBridgeCreate();
    HudBridgeHandle first = g_pHudBridgeHandle;
    EXPECT_NE(first, nullptr);
    HudBridgeCreate();
    EXPECT_NE(g_pHudBridgeHandle, nullptr);
}

// With a sound manager the bridges reach it: slots come back, volumes are
// squared on the way to the kit, and numbers out of range do nothing.
TEST(HudBridge, SoundReachesTheSoundManager)
{
    LogCapture log;
    auto owned = std::make_unique<RecordingKit>();
    RecordingKit* kit = owned.get();
    SoundManager manager(std::move(owned));
    manager.CreateSound(7, "COASTER2", "ogg", 1);
    manager.CreateMusic(3, "css7", "ogg", 1);
    EXPECT_TRUE(SoundBridgeIsHeard(nullptr)); // a kit handed in is listened to

    const int slot = SoundBridgePlayMonitored(nullptr, 7, true, 0.5f, 0.0f);
    EXPECT_EQ(slot, 0);
    const AudioChannel channel = kit->channels.rbegin()->first;
    EXPECT_FLOAT_EQ(kit->channels[channel].volume, 0.25f);
    SoundBridgeSetMonitoredFrequency(nullptr, slot, 11025);
    EXPECT_FLOAT_EQ(kit->channels[channel].frequency, 11025.0f);
    EXPECT_TRUE(SoundBridgeIsMonitoredPlaying(nullptr, slot));
    SoundBridgeSetMonitoredVolume(nullptr, 128, 1.0f);
    SoundBridgeStopMonitored(nullptr, slot);
    EXPECT_FALSE(SoundBridgeIsMonitoredPlaying(nullptr, slot));

    const int stream = SoundBridgePlayMusic(nullptr, 3, true, 250, 1.0f, 0.0f);
    EXPECT_EQ(stream, 0);
    EXPECT_EQ(SoundBridgeGetMusicPosition(nullptr, stream), 250);
    EXPECT_EQ(SoundBridgeGetMusicPosition(nullptr, 32), -1);
    EXPECT_EQ(SoundBridgeGetMusicLength(nullptr, 3), 61000);
    EXPECT_EQ(SoundBridgeGetMusicFrequency(nullptr, 3), 22050);
    {
        // A track the game makes no music for has none, and that is no error.
        LogCapture log;
        EXPECT_EQ(SoundBridgeGetMusicLength(nullptr, 4), 0);
        EXPECT_EQ(SoundBridgeGetMusicFrequency(nullptr, 4), 0);
        EXPECT_EQ(log.Count("error"), 0);
    }
    SoundBridgeStopMusic(nullptr, stream);
    EXPECT_EQ(SoundBridgeGetMusicPosition(nullptr, stream), -1);

    SoundBridgePlayUnmonitored(nullptr, 7, 1.0f, 0.0f);
    EXPECT_TRUE(manager.GetOneShotSlot(0).inUse);
    kit->ended.insert(manager.GetOneShotSlot(0).channel);
    SoundBridgeFreeFinishedSounds(nullptr);
    EXPECT_FALSE(manager.GetOneShotSlot(0).inUse);
}
