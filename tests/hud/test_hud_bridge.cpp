#include <gtest/gtest.h>

#include <cstring>

#include "core/base/hud_bridge.h"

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
