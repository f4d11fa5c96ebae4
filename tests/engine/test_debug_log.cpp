#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

TEST(DebugLog, WarningGoesToStderrAndDeveloperLinesToStdout)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    DebugLog("Objects: %d loaded", 3);
    DebugLogWarning("Language: %s is damaged", "English.lng");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Language: English.lng is damaged\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Objects: 3 loaded\n");
}

TEST(DebugLog, LevelSinkLearnsEachLinesLevelAndPlainSinkTakesBoth)
{
    static std::vector<std::pair<DebugLogLevel, std::string>> s_lines;
    s_lines.clear();
    DebugLogSetLevelSink([](DebugLogLevel level, const char* message, void*) { s_lines.emplace_back(level, message); },
                         nullptr);
    DebugLog("Config: %s", "read");
    DebugLogWarning("Startup: %s", "failed");
    DebugLogSetLevelSink(nullptr, nullptr);
    ASSERT_EQ(s_lines.size(), 2u);
    EXPECT_EQ(s_lines[0], std::make_pair(DebugLogLevel::Developer, std::string("Config: read")));
    EXPECT_EQ(s_lines[1], std::make_pair(DebugLogLevel::Warning, std::string("Startup: failed")));

    LogCapture log;
    DebugLog("one");
    DebugLogWarning("two");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"one", "two"}));
}
