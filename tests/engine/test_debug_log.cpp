#include <gtest/gtest.h>

#include <string>

#include "log_capture.h"

TEST(DebugLog, CutsLongMessagesTo2047Characters)
{
    LogCapture log;
    std::string longText(3000, 'x');
    DebugLog("%s", longText.c_str());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].size(), 2047u);
}

TEST(DebugLog, NullFormatWritesNothing)
{
    LogCapture log;
    DebugLog(nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DebugLog, WritesLineWithNewlineToStdout)
{
    testing::internal::CaptureStdout();
    DebugLog("GUIManager: Cannot find GUIObjectDefinition for %d !", 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUIManager: Cannot find GUIObjectDefinition for 7 !\n");
}
