// Mail and web pages on Linux: a mail's attachment and text in the export
// folder (and a missing attachment refused), the engine's report of it, the
// web page opened online or offline through a fake launcher, and the news
// panel's slide.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/IExternalObject.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxMail.h"

namespace fs = std::filesystem;

namespace {

// Empties the named folder and creates it again, so that files of an earlier run cannot make an
// existence check pass.
fs::path Fresh(const char* name)
{
    const fs::path folder = fs::path(QUARNBY_TEST_TMP) / "platform-mail" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Reads the raw bytes, zero bytes included. A file that cannot be opened gives an empty string, so
// a missing file fails the comparison and throws nothing.
std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LinuxMail, TheAttachmentAndTheTextLandInTheExportFolder)
{
    const fs::path docs = Fresh("written");
    // The length 9 is needed because of the zero byte in the middle: without it the string would
    // end after PARK. The unnamed stream is closed at the end of this statement, so the file is
    // complete before the mail is written.
    std::ofstream(docs / "Lakeside.sv6", std::ios::binary) << std::string("PARK\0DATA", 9);
    const LinuxMailResult mail = LinuxWriteMail(docs.string(), "A park - Lakeside", "Have a look.",
                                                (docs / "Lakeside.sv6").c_str(), "sv6", nullptr);
    EXPECT_EQ(mail.failed, 0);
    EXPECT_EQ(mail.attachment, (docs / "Export" / "Lakeside.sv6").string());
    EXPECT_EQ(Contents(mail.attachment), std::string("PARK\0DATA", 9));
    // The text file takes the attachment's full name plus .txt. A mail without an attachment uses
    // mail.txt, as the next test shows.
    EXPECT_EQ(Contents(docs / "Export" / "Lakeside.sv6.txt"), "Subject: A park - Lakeside\n\nHave a look.\n");
}

TEST(LinuxMail, WhatAttachesNothingAndWhatFails)
{
    struct Row {
        const char* what;
        const char* path;    // under the folder; "" none
        const char* type;
        int failed;
        bool attached;
    };
    // Leaving out the type, the extension or the path still gives a mail that succeeds, just
    // without an attachment. Only a named file that does not exist makes it fail.
    const Row rows[] = {
        {"no type: nothing attached", "Lakeside.sv6", "", 0, false},
        {"no extension: nothing attached", "Lakeside", "sv6", 0, false},
        {"no attachment at all", "", "sv6", 0, false},
        {"a missing file is refused", "Gone.sv6", "sv6", 1, false},
    };
    for (const Row& row : rows) {
        const fs::path docs = Fresh("rows");
        std::ofstream(docs / "Lakeside.sv6") << "x";
        std::ofstream(docs / "Lakeside") << "x";
        // An empty path is passed on as empty. Joined to the folder it would name the folder
        // itself, which is not the case meant here.
        const std::string path = row.path[0] == '\0' ? std::string() : (docs / row.path).string();
        const LinuxMailResult mail = LinuxWriteMail(docs.string(), "s", "b", path.c_str(), row.type, nullptr);
        EXPECT_EQ(mail.failed, row.failed) << row.what;
        EXPECT_EQ(!mail.attachment.empty(), row.attached) << row.what;
        // A failed mail leaves no text behind either. The folder is made afresh for each row, so
        // the mail.txt of an earlier row cannot be mistaken for this one's.
        EXPECT_EQ(fs::exists(docs / "Export" / "mail.txt"), row.failed == 0) << row.what;
    }
}

// Keeps the outcomes in the order they are reported, 0 for success and 1 for failure.
class MailResults : public IExternalObject {
public:
    std::vector<int> results;
    void OnMailResult(int failed) override { results.push_back(failed); }
};

TEST(LinuxMail, TheEngineReportsTheOutcome)
{
    const fs::path docs = Fresh("engine");
    std::ofstream(docs / "Loop.td6") << "design";
    BrannicEngineLinux engine(QUARNBY_DATA_DIR, docs.string());
    MailResults handler;
    engine.SetExternalSystemHandler(&handler);
    engine.OpenEmail("A design", "Ride it.", (docs / "Loop.td6").c_str(), "td6");
    engine.OpenEmail("A design", "Ride it.", (docs / "Gone.td6").c_str(), "td6");
    // The handler is declared after the engine and so is destroyed first. Clearing it here keeps
    // the engine from holding a pointer to a dead object.
    engine.ClearExternalSystemHandler();
    EXPECT_EQ(handler.results, (std::vector<int>{0, 1}));
    EXPECT_TRUE(fs::exists(docs / "Export" / "Loop.td6"));
}

TEST(LinuxWeb, TheOnlinePageWhenItsHostAnswersElseTheOfflineCopy)
{
    const fs::path data = Fresh("web");
    std::ofstream(data / "AppLinkPortrait.html") << "<html></html>";
    const std::string online = LinuxWebPageOnline("https://pages.example", LinuxWebPage::Portrait, "org.quarnby.game");
    EXPECT_EQ(online, "https://pages.example/applink/portrait.html?app=org.quarnby.game");
    const std::string offline = LinuxWebPageOffline(data.string(), LinuxWebPage::Portrait);
    std::vector<std::string> opened;
    // Stands in for the system's launcher: it records what it was asked to open and returns 0 for
    // success.
    const auto launcher = [&opened](const std::string& target) {
        opened.push_back(target);
        return 0;
    };
    EXPECT_EQ(LinuxOpenWebPage(online, offline, [](const std::string&) { return true; }, launcher), 0);
    EXPECT_EQ(LinuxOpenWebPage(online, offline, [](const std::string&) { return false; }, launcher), 0);
    // No host check is passed at all, so an empty address has to lead to the offline copy without
    // asking whether the host answers.
    EXPECT_EQ(LinuxOpenWebPage("", offline, nullptr, launcher), 0) << "no address: offline";
    EXPECT_EQ(opened, (std::vector<std::string>{online, offline, offline}));
    // The host does not answer and the offline file does not exist, so the result is 1.
    EXPECT_EQ(LinuxOpenWebPage(online, (data / "none.html").string(), [](const std::string&) { return false; },
                               launcher),
              1)
        << "nothing to open";
    // The launcher's own status, 3 here, comes back unchanged.
    EXPECT_EQ(LinuxOpenWebPage(online, offline, [](const std::string&) { return true; },
                               [](const std::string&) { return 3; }),
              3)
        << "a failed launch is reported";
    EXPECT_TRUE(fs::exists(LinuxWebPageOffline(QUARNBY_DATA_DIR, LinuxWebPage::Tablet))) << "the build's copies";
}

TEST(LinuxWeb, TheNewsPanelSlidesInFromItsEdge)
{
    struct Row {
        int anchor;
        LinuxPanelPoint start;
        LinuxPanelPoint shown;
    };
    // A panel of 400 by 300 on a screen of 1024 by 768 is centred at (1024 - 400) / 2 = 312 or
    // (768 - 300) / 2 = 234. Along the other axis it starts just outside: anchor 0 slides down
    // from the top, 1 in from the right to 1024 - 400 = 624, 2 up from the bottom to 768 - 300 =
    // 468, and 3 in from the left.
    const Row rows[] = {
        {0, {312, -300}, {312, 0}},
        {1, {1024, 234}, {624, 234}},
        {2, {312, 768}, {312, 468}},
        {3, {-400, 234}, {0, 234}},
    };
    for (const Row& row : rows) {
        const LinuxPanelPoint start = LinuxNewsPanelPlace(row.anchor, 1024, 768, 400, 300, false);
        const LinuxPanelPoint shown = LinuxNewsPanelPlace(row.anchor, 1024, 768, 400, 300, true);
        EXPECT_EQ(start.x, row.start.x) << row.anchor;
        EXPECT_EQ(start.y, row.start.y) << row.anchor;
        EXPECT_EQ(shown.x, row.shown.x) << row.anchor;
        EXPECT_EQ(shown.y, row.shown.y) << row.anchor;
    }
}

} // namespace
