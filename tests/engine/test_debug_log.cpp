/*
 * Checks how a log message is formatted, cut and escaped, and where it ends up. A sink receives
 * the bare line; with no sink set, the line goes to stdout or stderr by its level, with a newline
 * added. Sinks are shared by the whole program, so the tests that read the streams depend on the
 * others having cleared theirs. LogCapture does so when it goes out of scope, and the test of the
 * level sink does it by hand. The escaping is also tested directly, apart from the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Shared/BrannicEngine2/StringUtil.h"
#include "log_capture.h"

TEST(DebugLog, CutsLongMessagesTo2047Characters)
{
    LogCapture log;
    std::string longText(3000, 'x');
    DebugLog("%s", longText.c_str());
    // Asserted and not merely expected, because the next line reads the first entry.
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
    // Static, because a lambda without captures can be passed as a plain function pointer and
    // still reach it. It outlives the test, so it is cleared first in case the test is repeated in
    // one run.
    static std::vector<std::pair<DebugLogLevel, std::string>> s_lines;
    s_lines.clear();
    DebugLogSetLevelSink([](DebugLogLevel level, const char* message, void*) { s_lines.emplace_back(level, message); },
                         nullptr);
    DebugLog("Config: %s", "read");
    DebugLogWarning("Startup: %s", "failed");
    // Cleared before the assertions: a failing ASSERT leaves the test at once and would leave the
    // sink set for the tests that follow.
    DebugLogSetLevelSink(nullptr, nullptr);
    ASSERT_EQ(s_lines.size(), 2u);
    EXPECT_EQ(s_lines[0], std::make_pair(DebugLogLevel::Developer, std::string("Config: read")));
    EXPECT_EQ(s_lines[1], std::make_pair(DebugLogLevel::Warning, std::string("Startup: failed")));

    LogCapture log;
    DebugLog("one");
    DebugLogWarning("two");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"one", "two"}));
}

// Names from files reach the log (and through it the terminal): what a
// terminal would obey, or a line break that forges a line, is escaped.
TEST(DebugLog, WhatATerminalWouldObeyIsEscaped)
{
    LogCapture log;
    DebugLog("Objects: %s could not be loaded", "BAD\x1b]0;owned\x07\nObjects: all fine");
    // The line feed in the name arrives as the four characters \x0A, so the message remains one
    // line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Objects: BAD\\x1B]0;owned\\x07\\x0AObjects: all fine could not be loaded");
}

TEST(TextEscapeForTerminal, KeepsLettersAndEscapesControls)
{
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // Some literals are split because a hex escape takes in all the hex digits that follow:
    // "\x9b1m" would be read as one escape, 9b1. The case with a NUL gives its length, as the
    // string would otherwise end at the NUL.
    const Case cases[] = {
        {"plain", "Quarnby Vale.sc6", "Quarnby Vale.sc6"},
        {"letters of any script", "Caf\xC3\xA9 \xE5\x85\xAC\xE5\x9B\xAD", "Caf\xC3\xA9 \xE5\x85\xAC\xE5\x9B\xAD"},
        {"escape and bell", "a\x1b[2Jb\x07", "a\\x1B[2Jb\\x07"},
        {"tab, line feed, carriage return", "a\tb\nc\r", "a\\x09b\\x0Ac\\x0D"},
        {"delete", "a\x7f", "a\\x7F"},
        {"a C1 control in UTF-8", "a\xC2\x9B" "1m", "a\\xC2\\x9B1m"},
        {"a raw C1 byte", "a\x9b" "1m", "a\\x9B1m"},
        {"a direction override", "a\xE2\x80\xAE" "cba", "a\\xE2\\x80\\xAEcba"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"a cut sequence keeps what follows", "\xE5\x85" "ab", "\\xE5\\x85ab"},
        {"a NUL inside", std::string("a\0b", 3), "a\\x00b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextEscapeForTerminal(c.text), c.shown) << c.what;
        // A text counts as safe exactly when escaping leaves it unchanged, so the two functions
        // must agree on each case.
        EXPECT_EQ(TextIsTerminalSafe(c.text), c.text == c.shown) << c.what;
    }
}
