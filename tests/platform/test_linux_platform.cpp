/*
 * Exercises the Linux layer from command line and folders to device ids, PNG files, logging and
 * engine defaults. Tests that need files work on real ones below QUARNBY_TEST_TMP, in folders
 * wiped before use, and read back what the calls left there. Log lines are checked through a
 * LogCapture made just before the calls it watches. Some tests change state of the whole process
 * (an environment variable, the file size limit, a signal action, stderr) and put it back, so they
 * must not share a process with tests running at the same time.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <zlib.h>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxLog.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxPaths.h"
#include "tests/engine/log_capture.h"

namespace fs = std::filesystem;

namespace {
// Clears the folder but does not create it: a test that writes its own files has to call
// create_directories first, while others leave that to the engine. Two tests using the same name
// would delete each other's files.
fs::path FreshFolder(const char* name)
{
    fs::path folder = fs::path(QUARNBY_TEST_TMP) / "platform" / name;
    fs::remove_all(folder);
    return folder;
}
} // namespace

TEST(LinuxOptions, ParsesTheDocumentedOptions)
{
    // The array has 11 entries, the program name included, and that number is passed below as the
    // count; adding an option here means raising it too.
    const char* argv[] = {"quarnby", "--headless", "--data", "/d", "--docs", "/u", "--frames", "40",
                          "--screenshot", "out.png", "park.sv6"};
    LinuxOptions options;
    ASSERT_TRUE(LinuxOptionsParse(11, argv, options)) << options.error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.dataFolder, "/d");
    EXPECT_EQ(options.docsFolder, "/u");
    EXPECT_EQ(options.frames, 40);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_EQ(options.openFile, "park.sv6");
}

TEST(LinuxOptions, RefusesBadCommandLines)
{
    struct Case { std::vector<const char*> argv; };
    // One case for each way to fail: a value missing at the end, a negative count, digits followed
    // by a letter, an unknown option and a second file to open.
    const Case cases[] = {
        {{"quarnby", "--frames"}},
        {{"quarnby", "--frames", "-3"}},
        {{"quarnby", "--frames", "12x"}},
        {{"quarnby", "--bogus"}},
        {{"quarnby", "a.sv6", "b.sv6"}},
    };
    for (const Case& c : cases) {
        LinuxOptions options;
        // These vectors have no null entry after the last argument, unlike the argv of main, so
        // the count is the only mark of the end. The message uses argv[1], which each case has.
        EXPECT_FALSE(LinuxOptionsParse(static_cast<int>(c.argv.size()), c.argv.data(), options)) << c.argv[1];
        EXPECT_FALSE(options.error.empty());
    }
}

TEST(LinuxPaths, DocumentsFollowEnvironment)
{
    // Set here, so that the test holds whether or not the runner set it; the
    // runner's value comes back afterwards.
    const char* before = std::getenv("QUARNBY_DOCS");
    // The text is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the same variable.
    const std::string saved = before != nullptr ? before : "";
    const std::string docs = (fs::path(QUARNBY_TEST_TMP) / "platform" / "env-docs").string();
    setenv("QUARNBY_DOCS", docs.c_str(), 1);
    // EXPECT, not ASSERT: a failed ASSERT would return at once and leave the changed variable to
    // the tests that follow.
    EXPECT_EQ(LinuxDefaultDocumentsFolder(), docs);
    if (before != nullptr)
        setenv("QUARNBY_DOCS", saved.c_str(), 1);
    else
        unsetenv("QUARNBY_DOCS");
}

TEST(BrannicEngineLinux, FoldersAndResourcePaths)
{
    fs::path docs = FreshFolder("docs");
    // FreshFolder has left no documents folder, so the check below proves that the constructor
    // makes it. The data folder need not exist, as its path is only joined with names here.
    BrannicEngineLinux engine("/game/data", docs.string());
    EXPECT_TRUE(fs::is_directory(docs));
    EXPECT_EQ(engine.GetResourcePath("g1", "dat"), "/game/data/g1.dat");
    EXPECT_EQ(engine.GetDocumentPath(), docs.string() + "/");
    EXPECT_EQ(engine.GetSavePath(), engine.GetDocumentPath());
    EXPECT_EQ(engine.GetAppVersion().find('.') != std::string::npos, true);
}

TEST(BrannicEngineLinux, DeviceIdIsStableBetweenRuns)
{
    fs::path docs = FreshFolder("device");
    // Each engine is a temporary destroyed at the end of its statement, so the second one stands
    // for a later start on the same documents folder.
    std::string first = BrannicEngineLinux("/data", docs.string()).GetDeviceID();
    std::string second = BrannicEngineLinux("/data", docs.string()).GetDeviceID();
    // 36 characters are 32 hex digits and 4 hyphens, grouped 8-4-4-4-12.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first, second);
}

TEST(BrannicEngineLinux, DamagedDeviceIdIsReportedAndKeptAside)
{
    struct Case {
        const char* what;
        std::string content;
        bool kept;   // the id read back as it stands
    };
    const std::string id = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
    // The last case has the right length of 36 but no valid digits, so a check of the length alone
    // would let it through. A line end of either kind is not damage.
    const Case cases[] = {
        {"as written", id + "\n", true},
        {"edited with a carriage return", id + "\r\n", true},
        {"empty", "", false},
        {"cut short", id.substr(0, 20) + "\n", false},
        {"not an id", std::string(36, 'x') + "\n", false},
    };
    for (const Case& c : cases) {
        // Wiped on each pass, or the damaged copy of one case would still be there for the next.
        const fs::path docs = FreshFolder("device-damaged");
        fs::create_directories(docs);
        // The stream is a temporary, closed at the end of the statement, so the bytes are on file
        // before the engine reads them. Binary mode keeps the line ends as written.
        std::ofstream(docs / "device.id", std::ios::binary) << c.content;
        LogCapture log;
        const std::string read = BrannicEngineLinux("/data", docs.string()).GetDeviceID();
        if (c.kept) {
            EXPECT_EQ(read, id) << c.what;
            EXPECT_TRUE(log.Lines().empty()) << c.what;
            EXPECT_FALSE(fs::exists(docs / "device.id.damaged")) << c.what;
            continue;
        }
        EXPECT_EQ(read.size(), 36u) << c.what;
        EXPECT_TRUE(log.Contains("device.id is damaged")) << c.what;
        std::ifstream aside(docs / "device.id.damaged", std::ios::binary);
        // The copy must match byte for byte, line end included, so that whatever was in the file
        // can still be recovered.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.content) << c.what;
        EXPECT_EQ(BrannicEngineLinux("/data", docs.string()).GetDeviceID(), read) << c.what << ": the new id stays";
    }
}

// Each damaged file is kept under a name of its own: a second one does not
// replace the first copy.
TEST(BrannicEngineLinux, DamagedDeviceIdsAreKeptNumbered)
{
    const fs::path docs = FreshFolder("device-numbered");
    fs::create_directories(docs);
    const std::string contents[] = {"first damage\n", "second damage\n", "third damage\n"};
    // Opening the stream truncates device.id, so each pass replaces the good id made by the pass
    // before with new damage.
    for (const std::string& content : contents) {
        std::ofstream(docs / "device.id", std::ios::binary) << content;
        LogCapture log;
        EXPECT_EQ(LinuxDeviceIdFromFile((docs / "device.id").string()).size(), 36u);
    }
    // The first copy has no number and the count goes on from 2, in the order in which the damage
    // was found.
    const struct {
        const char* name;
        const std::string& content;
    } kept[] = {{"device.id.damaged", contents[0]}, {"device.id.damaged.2", contents[1]}, {"device.id.damaged.3", contents[2]}};
    for (const auto& k : kept) {
        std::ifstream aside(docs / k.name, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), k.content) << k.name;
    }
}

// A documents folder that cannot take the file (a full disk, here a file
// size limit) keeps what it has, and every start uses the same id, so that
// the quick saves of one start load at the next.
TEST(BrannicEngineLinux, ADeviceIdThatCannotBeWrittenIsTheSameAtEveryStart)
{
    const fs::path docs = FreshFolder("device-full");
    fs::create_directories(docs);
    const std::string path = (docs / "device.id").string();
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write beyond the limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored the write fails with an error instead, which is the case wanted here.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Lowers only the soft limit and works on a copy: the hard limit stays, so the process may
    // raise the soft one again from the untouched saved values.
    const auto full = [&saved] {
        struct rlimit none = saved;
        none.rlim_cur = 0;
        return setrlimit(RLIMIT_FSIZE, &none) == 0;
    };
    struct Case {
        const char* what;
        const char* content;   // null: no file
    };
    const Case cases[] = {{"no file yet", nullptr}, {"a damaged file", "damaged\n"}};
    for (const Case& c : cases) {
        // Clears what the pass before left: its last calls write a good id, and a damaged file
        // goes aside. Removing a file that is not there is no error.
        fs::remove(path);
        fs::remove(path + ".damaged");
        if (c.content != nullptr)
            std::ofstream(path, std::ios::binary) << c.content;
        // The damaged file has to be written before this, since from here on no regular file can
        // grow.
        ASSERT_TRUE(full());
        std::string first;
        std::string second;
        {
            LogCapture log;
            first = LinuxDeviceIdFromFile(path);
            // No id could be stored by the first call, so an equal result cannot come from a file
            // that call wrote.
            second = LinuxDeviceIdFromFile(path);
            EXPECT_TRUE(log.Contains("device.id cannot be written")) << c.what;
        }
        // Raised before the checks below, because the limit holds for the whole process and the
        // later calls need to write.
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(first.size(), 36u) << c.what;
        EXPECT_EQ(first, second) << c.what;
        // The damaged file is still in place and, where there was none, no empty file has been
        // made.
        EXPECT_EQ(fs::exists(path), c.content != nullptr) << c.what;
        EXPECT_FALSE(fs::exists(path + ".damaged")) << c.what << ": nothing goes aside before the new file is written";
        EXPECT_FALSE(fs::exists(path + ".tmp")) << c.what;
        // With room again the same id is written.
        LogCapture log;
        // This call can write, and the next one reads the stored id back. Only now does the
        // damaged file go aside, as the check after them shows.
        EXPECT_EQ(LinuxDeviceIdFromFile(path), first) << c.what;
        EXPECT_EQ(LinuxDeviceIdFromFile(path), first) << c.what;
        EXPECT_EQ(fs::exists(path + ".damaged"), c.content != nullptr) << c.what;
    }
    std::signal(SIGXFSZ, previous);

    // A file that cannot be read (here a folder of that name) is left as it is.
    fs::remove(path);
    // A folder under the name of the file makes reading fail whatever rights the user has, which
    // permission bits would not do for root.
    fs::create_directories(path);
    LogCapture log;
    EXPECT_EQ(LinuxDeviceIdFromFile(path).size(), 36u);
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_TRUE(fs::is_directory(path));
}

namespace {
// The system handler's side of a picture save: the failure flags it heard.
struct ImageSavedRecorder : IExternalObject {
    void OnImageSaved(int failed) override { flags.push_back(failed); }
    std::vector<int> flags;
};
} // namespace

TEST(BrannicEngineLinux, SavesPictureAsPng)
{
    fs::path docs = FreshFolder("photos");
    BrannicEngineLinux engine("/data", docs.string());
    ImageSavedRecorder handler;
    engine.SetExternalSystemHandler(&handler);
    // Four bytes a pixel: 4 x 3 x 4 = 48. The second call below says it has only 10 and must be
    // refused.
    std::vector<uint8_t> pixels(4 * 3 * 4, 0x80);
    EXPECT_TRUE(engine.SaveImageToPhotos(pixels.data(), static_cast<int>(pixels.size()), 4, 3));
    EXPECT_FALSE(engine.SaveImageToPhotos(pixels.data(), 10, 4, 3));
    EXPECT_EQ(handler.flags, (std::vector<int>{0, 1}));   // saved, then refused
    // The handler is declared after the engine and so destroyed before it; clearing it leaves the
    // engine no dangling pointer. In the next call 65536 x 65536 x 4 is 2^34, whose low 32 bits
    // are 0, so a product cut to 32 bits would seem to fit into 48 bytes.
    engine.ClearExternalSystemHandler();
    // A size whose byte count passes the int range is refused, not read past the pixels.
    EXPECT_FALSE(engine.SaveImageToPhotos(pixels.data(), static_cast<int>(pixels.size()), 65536, 65536));
    // Three saves were asked for and two refused, so a second file would mean that a refused save
    // still wrote something.
    int pngs = 0;
    for (const auto& entry : fs::directory_iterator(docs / "Pictures")) {
        EXPECT_EQ(entry.path().extension(), ".png");
        ++pngs;
    }
    EXPECT_EQ(pngs, 1);
}

namespace {
// A PNG file of one chunk list whose header claims the size given; its
// pixels (one row of zeros) are far fewer.
std::string PngClaiming(uint32_t width, uint32_t height)
{
    // PNG stores its numbers with the highest byte first, so the bytes are taken by shifts and do
    // not depend on the machine's order.
    const auto be32 = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    // The length counts the data alone, while the checksum covers the type and the data; a reader
    // rejects the chunk if the two are mixed up.
    const auto chunk = [&be32](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return be32(static_cast<uint32_t>(data.size())) + body + be32(static_cast<uint32_t>(crc));
    };
    std::string header = be32(width) + be32(height);
    header += std::string{8, 6, 0, 0, 0}; // 8 bits, RGBA
    // One filter byte and four bytes of RGBA, which is a whole image for 1 x 1 and too little for
    // any larger size.
    std::string row(5, '\0');
    // compressBound gives the most that compress can need. The call then sets packedSize to the
    // bytes really used, and only those go into the IDAT chunk.
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(row.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(row.data()), static_cast<uLong>(row.size()));
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header)
           + chunk("IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize)) + chunk("IEND", "");
}
} // namespace

// The platform's decoder takes any PNG the engine's own reader leaves, but
// not one that claims more pixels than any texture holds: those are never
// allocated (a header may claim a million pixels a side).
TEST(BrannicEngineLinux, PlatformImagesLargerThanAnyTextureAreRefused)
{
    const fs::path folder = FreshFolder("images");
    fs::create_directories(folder);
    BrannicEngineLinux engine(folder.string(), folder.string());
    struct Case {
        uint32_t width;
        uint32_t height;
        bool loads;
    };
    // Each side passes the limit alone by one, so a check of only the width or only the height
    // fails a case. The last claims 10^12 pixels.
    const Case cases[] = {{1, 1, true}, {kPlatformImageSideMax + 1, 1, false}, {1, kPlatformImageSideMax + 1, false},
                          {1000000, 1000000, false}};
    for (const Case& c : cases) {
        const fs::path path = folder / "claim.png";
        std::ofstream(path, std::ios::binary) << PngClaiming(c.width, c.height);
        BEPlatformImage image;
        LogCapture log;
        EXPECT_EQ(engine.LoadPlatformImage(path.c_str(), image), c.loads) << c.width << " x " << c.height;
        if (c.loads) {
            EXPECT_EQ(image.width, 1);
        } else if (c.width > kPlatformImageSideMax || c.height > kPlatformImageSideMax) {
            EXPECT_TRUE(log.Contains("larger than any texture")) << c.width << " x " << c.height;
        }
    }
}

TEST(LinuxLog, DeveloperLinesGoToTheLogFileAndWarningsToStderrToo)
{
    struct Case {
        bool verbose;
        const char* stderrText;
    };
    // The quiet run sends only the warning to stderr, the verbose run every line.
    const Case cases[] = {
        {false, "Objects: cannot read fuzz.pob\n"},
        {true, "Config: read\nSpriteFile: no g1.dat\n(the line above came 2 more times)\n"
               "Objects: cannot read fuzz.pob\n"},
    };
    for (const Case& c : cases) {
        const fs::path docs = FreshFolder("log");
        fs::create_directories(docs);
        testing::internal::CaptureStderr();
        const std::string path = LinuxLogOpen(docs.string(), c.verbose);
        DebugLog("Config: %s", "read");
        // The same line three times is written once; the other two are counted and reported when a
        // different line, here the warning, arrives.
        for (int i = 0; i < 3; ++i)
            DebugLog("SpriteFile: no g1.dat");
        DebugLogWarning("Objects: cannot read %s", "fuzz.pob");
        // The log is closed before its file is read back, and the file must hold the same text in
        // both runs.
        LinuxLogClose();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderrText);
        EXPECT_EQ(path, (docs / kLinuxLogFileName).string());
        std::ifstream file(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
                  "Config: read\nSpriteFile: no g1.dat\n(the line above came 2 more times)\n"
                  "Objects: cannot read fuzz.pob\n");
    }
}

TEST(LinuxEngine, MadeWithoutAConfigurationKeepsTheRealCounts)
{
    const fs::path root = FreshFolder("launch-config");
    BrannicEngineLinux engine((root / "data").string(), (root / "docs").string());
    const BEConfig* config = engine.GetConfig();
    // The launch configuration holds -1 for the first two counts; an engine made without one must
    // show real numbers there.
    EXPECT_EQ(config->iBackgroundListCount, 4);
    EXPECT_EQ(config->iWorldLayerCount, 48);
    EXPECT_EQ(config->iGUILayerCount, 20);
    EXPECT_EQ(config->iGUISlotsPerLayer, 2304);
    EXPECT_STREQ(config->szAppName, "Quarnby");
    EXPECT_EQ(config->iRenderer, 1);
}
