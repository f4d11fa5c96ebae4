// Usage metrics appended to the documents' "metrics.log", nothing sent.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "platform/linux/MetricsManagerLinux.h"

namespace fs = std::filesystem;

namespace {
// A file that can't be opened yields an empty vector, because the first getline fails; a log that
// was never written therefore shows up as a wrong line count in the caller.
std::vector<std::string> Lines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The count is stored as given, apart from the number of pairs, so a test can claim 0 or 25
// entries whatever it fills in. Pairs past kMetricsParametersMax are dropped, and snprintf cuts
// longer texts to fit, keeping the final zero.
MetricsParameters Parameters(const std::vector<std::pair<const char*, const char*>>& pairs, int count)
{
    MetricsParameters parameters;
    for (size_t i = 0; i < pairs.size() && i < kMetricsParametersMax; ++i) {
        std::snprintf(parameters.keys[i], kMetricsParameterSize, "%s", pairs[i].first);
        std::snprintf(parameters.values[i], kMetricsParameterSize, "%s", pairs[i].second);
    }
    parameters.count = count;
    return parameters;
}

void ThrowTrackError()
{
    throw std::runtime_error("out of track");
}

// Being volatile, the pointer is read at run time, so the compiler can't assume which function is
// called and that it always throws.
void (*volatile g_pThrower)() = &ThrowTrackError;

// The exception stops at noexcept and becomes std::terminate. If it left the statement instead,
// the death test would catch it and report a failure rather than a death.
void CallWithoutCatching() noexcept
{
    g_pThrower();
}

class MetricsTest : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::path(QUARNBY_TEST_TMP) / "platform" / "metrics" / info->name();
        // The log is appended to, so lines left by an earlier run would shift the expected ones.
        fs::remove_all(folder);
        fs::create_directories(folder);
        DebugLogSetSink([](const char*, void*) {}, nullptr);
    }
    void TearDown() override { DebugLogSetSink(nullptr, nullptr); }
    fs::path Log() const { return folder / "metrics.log"; }

    fs::path folder;
    // The clock lambdas capture this and read the member at each call, so assigning it moves the
    // time of later lines.
    double now = 100.0;
};
} // namespace

TEST_F(MetricsTest, EventsAreAppendedAsTheyComeEvenBeforeTheStart)
{
    MetricsManagerLinux metrics(Log().string(), [this] { return now; });
    metrics.LogEvent("opened");
    metrics.Start("secret-application-key");
    metrics.LogEventWithParameter("built", "ride", "Skylark");
    metrics.LogTimedEvent("park");
    // The timed event began at 100.0, which makes its end line report 102.5 - 100.0 = 2.500
    // seconds. The name that was never started still gets an end line, but without seconds.
    now = 102.5;
    metrics.EndTimedEvent("park");
    metrics.EndTimedEvent("never");
    EXPECT_EQ(Lines(Log()), (std::vector<std::string>{
                                "100.000 event opened",
                                "100.000 start session",
                                "100.000 event built ride=Skylark",
                                "100.000 timed-start park",
                                "102.500 timed-end park seconds=2.500",
                                "102.500 timed-end never",
                            }));
    std::stringstream whole;
    whole << std::ifstream(Log()).rdbuf();
    EXPECT_EQ(whole.str().find("secret"), std::string::npos);   // the key is never written
}

TEST_F(MetricsTest, ParametersAreOneValueAKeyAndNeverMoreThanTen)
{
    MetricsManagerLinux metrics(Log().string(), [this] { return now; });
    // One pair is filled in but the count is 0: the count decides, and the line carries no
    // parameters.
    const MetricsParameters none = Parameters({{"a", "1"}}, 0);
    const MetricsParameters repeated = Parameters({{"a", "1"}, {"b", "2"}, {"a", "3"}}, 3);
    std::vector<std::pair<const char*, const char*>> many;
    const char* keys[] = {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9"};
    for (const char* key : keys)
        many.push_back({key, "v"});
    // The count claims 25 entries although only ten are filled; the expected line ends at k9, so
    // the count must not be trusted as a loop bound.
    const MetricsParameters tooMany = Parameters(many, 25);
    metrics.LogEventWithParameters("none", &none);
    metrics.LogEventWithParameters("null", nullptr);
    metrics.LogEventWithParameters("repeated", &repeated);
    metrics.LogEventWithParameters("many", &tooMany);
    const std::vector<std::string> lines = Lines(Log());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "100.000 event none");
    EXPECT_EQ(lines[1], "100.000 event null");
    EXPECT_EQ(lines[2], "100.000 event repeated a=3 b=2");
    EXPECT_EQ(lines[3], "100.000 event many k0=v k1=v k2=v k3=v k4=v k5=v k6=v k7=v k8=v k9=v");
}

TEST_F(MetricsTest, AnUncaughtExceptionLeavesACrashLine)
{
    // The statement runs in a child process, and the log it wrote is read here by the parent. The
    // empty pattern accepts whatever the child prints to stderr.
    EXPECT_DEATH(
        {
            MetricsManagerLinux metrics(Log().string(), [] { return 7.0; });
            metrics.Start("key");
            // An exception no one catches (a noexcept function lets none out).
            CallWithoutCatching();
        },
        "");
    const std::vector<std::string> lines = Lines(Log());
    // The first line is the session start, the second the crash, which ends with the exception's
    // what() text.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "7.000 error UNCAUGHT_EXC Crash out of track");
}

TEST_F(MetricsTest, AnUnwritableLogStopsNothing)
{
    // SetUp makes the folder but not "missing" below it, so the log can't be opened. The calls
    // must still return normally, and must not create the directory themselves.
    MetricsManagerLinux metrics((folder / "missing" / "metrics.log").string());
    metrics.Start("key");
    metrics.LogEvent("still playing");
    EXPECT_FALSE(fs::exists(folder / "missing"));
}
