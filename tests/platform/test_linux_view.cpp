// The GL view's frame step and touches, the launch configuration, languages,
// keys, orientations and the user-data store: all without a GL context.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/GLUtils.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxImport.h"
#include "platform/linux/LinuxSDL.h"
#include "platform/linux/LinuxUserData.h"
#include "platform/linux/LinuxWindowRun.h"
#include "tests/engine/log_capture.h"

namespace fs = std::filesystem;

namespace {
// The folder platform-view keeps these tests apart from others that use the same short names
// elsewhere below QUARNBY_TEST_TMP. The path is cleared but not created.
fs::path FreshFolder(const char* name)
{
    fs::path folder = fs::path(QUARNBY_TEST_TMP) / "platform-view" / name;
    fs::remove_all(folder);
    return folder;
}

// An engine on its own documents folder with the launch configuration.
struct EngineFixture : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so a test may change the engine's
    // configuration without touching the next one. The documents folder takes the name of the
    // running test and starts out absent.
    EngineFixture() : engine(QUARNBY_DATA_DIR, FreshFolder(name()).string()) {}
    // The current test is set before its fixture is constructed, so the constructor may ask for
    // the name. Outside a running test current_test_info returns null.
    static const char* name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    BrannicEngineLinux engine;
};
} // namespace

TEST(LinuxFrameStep, ClampsToTheLaunchLimits)
{
    // The limits come from the launch configuration, 1 second and 1/256 second, so changing them
    // there changes what the cases below must expect. A step of -2 seconds, from a clock that went
    // back, becomes 1/256 and never runs time backwards.
    const BEConfig config = LinuxLaunchConfig();
    struct Case {
        float seconds;
        float expected;
    } cases[] = {{3.0f, 1.0f}, {0.001f, 1.0f / 256.0f}, {0.5f, 0.5f}, {-2.0f, 1.0f / 256.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FrameStepClamp(c.seconds, config.fMaxFrameStep, config.fMinFrameStep), c.expected) << c.seconds;
}

TEST(LinuxFrameStep, DriverIntervalsByRate)
{
    // 60 frames take every refresh and 30 every second one, as 60/1 and 60/2. A rate of 45 lies
    // between the two and gives 0, meaning no whole interval fits; the view then still keeps its
    // frame time of 1/45 second.
    EXPECT_EQ(FrameDriverInterval(60.0f), 1);
    EXPECT_EQ(FrameDriverInterval(30.0f), 2);
    EXPECT_EQ(FrameDriverInterval(45.0f), 0);
}

TEST(LinuxLaunchConfig, HoldsTheLaunchValues)
{
    // Each table row carries the field's name, so a failure says which value is off and the loop
    // goes on to the others. The smallest frame step, 0.00390625, is 1/256 and exact in a float.
    const BEConfig c = LinuxLaunchConfig();
    struct Int {
        const char* field;
        int value;
        int expected;
    } ints[] = {{"iDeviceType", c.iDeviceType, 0},         {"iRenderer", c.iRenderer, 1},
                {"iOrientations", c.iOrientations, 12},     {"iGraphicsLevel", c.iGraphicsLevel, 6},
                {"iScreenWidth", c.iScreenWidth, 0},        {"iWindowWidth", c.iWindowWidth, 640},
                {"iWindowHeight", c.iWindowHeight, 480},    {"iConfigValue48", c.iConfigValue48, 2},
                {"iDepthBufferWidth", c.iDepthBufferWidth, 0}, {"iOffScreenWidth", c.iOffScreenWidth, 0},
                {"iPostProcessLayer", c.iPostProcessLayer, -1}, {"iBackgroundListCount", c.iBackgroundListCount, -1},
                {"iWorldLayerCount", c.iWorldLayerCount, -1}, {"iGUILayerCount", c.iGUILayerCount, 20},
                {"iGUISlotsPerLayer", c.iGUISlotsPerLayer, 2304}, {"bWindowed", c.bWindowed, 1},
                {"bClearEachFrame", c.bClearEachFrame, 0},    {"bSocialAutoLogin", c.bSocialAutoLogin, 1}};
    for (const Int& i : ints)
        EXPECT_EQ(i.value, i.expected) << i.field;
    struct Float {
        const char* field;
        float value;
        float expected;
    } floats[] = {{"fContentScale", c.fContentScale, 0.0f}, {"fUIScale", c.fUIScale, 1.0f},
                  {"fFrameRate", c.fFrameRate, 60.0f},       {"fMaxFrameStep", c.fMaxFrameStep, 1.0f},
                  {"fMinFrameStep", c.fMinFrameStep, 0.00390625f}, {"fHoverDelay", c.fHoverDelay, 0.5f}};
    for (const Float& f : floats)
        EXPECT_FLOAT_EQ(f.value, f.expected) << f.field;
    EXPECT_STREQ(c.szAppName, "Quarnby");
}

TEST(LinuxLanguage, FromTheLocale)
{
    // Index 2 is the answer for whatever is not recognised: the C locale, an empty or null one,
    // and Portuguese. English gives 3 only with the region GB, in either letter case; for the
    // others the language decides, so fr_CA gives 4.
    struct Case {
        const char* locale;
        int index;
    } cases[] = {{"en_GB.UTF-8", 3}, {"en_IE.UTF-8", 2}, {"en_US", 2}, {"EN_gb", 3}, {"de_DE.UTF-8", 6},
                 {"fr_CA", 4},       {"it_IT", 5},       {"es_ES", 7}, {"nl_BE", 8}, {"pt_PT.UTF-8", 2},
                 {"C", 2},           {"", 2},            {"eng", 2},   {nullptr, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(LinuxLanguageFromLocale(c.locale), c.index) << (c.locale != nullptr ? c.locale : "(null)");
}

TEST(LinuxDevice, GraphicsLevelOfTheMachine)
{
    // A known machine name and an empty one must stay apart: -1 is no level but the sign that none
    // was found.
    EXPECT_EQ(LinuxGfxLevelFromDeviceName("x86_64"), 5);
    EXPECT_EQ(LinuxGfxLevelFromDeviceName(""), -1);
}

// A shader file the GL would compile other than it reads is refused with
// its reason; the shipped sources are read as they are.
TEST(LinuxShaderSource, RefusesWhatTheGLWouldNotCompileWhole)
{
    const fs::path folder = FreshFolder("ShaderSource");
    fs::create_directories(folder);
    struct Case {
        const char* what;
        std::string bytes;
        const char* why; // null: read
    };
    // The zero byte case passes its length because a string made from the bare literal would stop
    // at the zero: 14 characters, the zero, 5 more and the literal's own end make 21. The two long
    // cases sit on either side of the limit, so kShaderSourceMax itself is still allowed.
    const Case cases[] = {
        {"a shader", "void main() { gl_FragColor = vec4(1.0); }\n", nullptr},
        {"empty", "", "is empty"},
        {"a zero byte", std::string("void main() {}\0 junk", 21), "holds a zero byte"},
        {"the longest", std::string(kShaderSourceMax, ' '), nullptr},
        {"longer", std::string(kShaderSourceMax + 1, ' '), "is too long for a shader"},
    };
    for (const Case& c : cases) {
        const fs::path path = folder / "Test.fshader";
        std::ofstream(path, std::ios::binary) << c.bytes;
        // Filled beforehand, so that a read that appends to the text instead of replacing it is
        // noticed, also where the file is read whole.
        std::string text = "left over";
        const char* why = "";
        EXPECT_EQ(LinuxShaderSourceRead(path.string(), &text, &why), c.why == nullptr) << c.what;
        if (c.why == nullptr)
            EXPECT_EQ(text, c.bytes) << c.what;
        else
            EXPECT_STREQ(why, c.why) << c.what;
    }
    // A file that is not there gets a reason of its own, so it can be told from an empty one.
    std::string text;
    const char* why = "";
    EXPECT_FALSE(LinuxShaderSourceRead((folder / "Missing.vshader").string(), &text, &why));
    EXPECT_STREQ(why, "cannot be read");
    EXPECT_TRUE(LinuxShaderSourceRead(std::string(QUARNBY_DATA_DIR) + "/8Bit_v2.fshader", &text, &why));
}

TEST(LinuxKeys, VirtualKeysOfTheKeyMap)
{
    // Both shift keys share one code, and letters give the code of the capital although SDL names
    // them by the small letter. A key outside the map, here F13, gives 0.
    struct Case {
        int sdl;
        int key;
    } cases[] = {{SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17}, {SDLK_LEFT, 37}, {SDLK_UP, 38},
                 {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},   {SDLK_a, 'A'},    {SDLK_z, 'Z'},   {SDLK_7, '7'},
                 {SDLK_F13, 0},     {SDLK_PERIOD, 190}, {SDLK_COMMA, 188}, {SDLK_SLASH, 191}, {SDLK_QUOTE, 192},
                 {SDLK_SEMICOLON, 186}};
    for (const Case& c : cases)
        EXPECT_EQ(LinuxVirtualKey(c.sdl), c.key) << c.sdl;
}

TEST(LinuxOrientations, LandscapeOnlyAtLaunch)
{
    // The mask has one bit for each orientation, with orientation n at bit n - 1: 3 and 4 stand
    // for 4 and 8, together the 12 of the launch configuration. Orientation 1 is allowed by a mask
    // of 1, as the last check shows.
    struct Case {
        int orientation;
        bool allowed;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}, {5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GLUtilsOrientationAllowed(12, c.orientation), c.allowed) << c.orientation;
    EXPECT_TRUE(GLUtilsOrientationAllowed(1, 1));
}

TEST_F(EngineFixture, TouchesOwnSlotsAndTheNinthIsDropped)
{
    // Touches arrive in points from the top left and are kept in pixels from the bottom left. At
    // scale 2 the view is 640 pixels high, so (10, 10) becomes (20, 640 - 20) = (20, 620).
    LinuxEAGLView view(&engine, 480, 320, 2.0f, true, nullptr);
    ASSERT_TRUE(view.IsValid());
    const Vector2 position = view.TouchPosition(10.0f, 10.0f);
    EXPECT_FLOAT_EQ(position.x, 20.0f);
    EXPECT_FLOAT_EQ(position.y, 620.0f);
    // Takes every slot with ids of its own, so the next touch finds none free.
    for (int id = 0; id < kTouchSlotCount; ++id)
        view.TouchesBegan(id, static_cast<float>(id), 5.0f);
    EXPECT_EQ(engine.TouchGetCount(), kTouchSlotCount);
    view.TouchesBegan(100, 50.0f, 50.0f);
    EXPECT_EQ(view.GetTouchSlot(100), -1);
    // The dropped touch still sends its moves and its end. They must find no slot, or they would
    // move or free one that belongs to another finger; the count below would then fall.
    view.TouchesMoved(100, 60.0f, 60.0f);
    view.TouchesEnded(100);
    EXPECT_EQ(engine.TouchGetCount(), kTouchSlotCount);
    // A known touch moves its slot and frees it at its end.
    const int slot = view.GetTouchSlot(3);
    view.TouchesMoved(3, 40.0f, 30.0f);
    EXPECT_FLOAT_EQ(engine.TouchGetPosition(slot).x, 80.0f);
    view.TouchesEnded(3);
    EXPECT_EQ(view.GetTouchSlot(3), -1);
    EXPECT_EQ(engine.TouchGetCount(), kTouchSlotCount - 1);
}

TEST_F(EngineFixture, FrameRateOfZeroOrLessIsIgnored)
{
    LinuxEAGLView view(&engine, 64, 48, 1.0f, true, nullptr);
    // A rate other than the launch value of 60 is set first, so that a refused call can be told
    // from one that falls back to the default.
    view.SetTargetFramerate(45.0f);
    EXPECT_EQ(view.GetFrameInterval(), 0);
    EXPECT_DOUBLE_EQ(view.GetFrameSeconds(), 1.0 / 45.0);
    LogCapture log;
    view.SetTargetFramerate(0.0f);
    view.SetTargetFramerate(-30.0f);
    EXPECT_DOUBLE_EQ(view.GetFrameSeconds(), 1.0 / 45.0);
    // The engine refuses the rate as well. Its configuration still says 60, since the 45 above was
    // given to the view alone.
    engine.SetTargetFramerate(0.0f);
    EXPECT_FLOAT_EQ(engine.GetConfig()->fFrameRate, 60.0f);
    EXPECT_TRUE(log.Contains("ignored"));
}

// A reset of the frame clock (after a load, on focus) counts the next step
// from the real clock; in a scripted run it leaves the script's clock alone,
// so that the same script takes the same steps however fast the machine is.
TEST_F(EngineFixture, AFrameClockResetKeepsAScriptsStep)
{
    LinuxEAGLView view(&engine, 64, 48, 1.0f, true, nullptr);
    view.SetScriptedClock(true);
    // Starts the script's clock at 100, so the first step is 100.25 - 100 = 0.25. The reset after
    // it must change nothing: the next step is again counted from 100.25, not from the machine's
    // clock.
    view.ResetTElapse(100.0);
    EXPECT_FLOAT_EQ(view.TakeFrameStep(100.25), 0.25f);
    view.ResetFrameClock();
    EXPECT_FLOAT_EQ(view.TakeFrameStep(100.5), 0.25f);

    view.SetScriptedClock(false);
    view.ResetFrameClock();
    // Here the reset took the real time, and a little more passes before the clock is read again,
    // so the step comes out slightly above 0.25. The tolerance of 0.05 second allows for that.
    EXPECT_NEAR(view.TakeFrameStep(LinuxClockSeconds() + 0.25), 0.25f, 0.05f);
}

TEST_F(EngineFixture, RendererOtherThanShadersMakesNoView)
{
    // Has to be set before the view is made, as the constructor decides whether the view is valid.
    engine.GetConfig()->iRenderer = 0;
    LinuxEAGLView view(&engine, 64, 48, 1.0f, true, nullptr);
    EXPECT_FALSE(view.IsValid());
}

TEST_F(EngineFixture, UserDataSavedLoadedAndDeleted)
{
    // The length of 7 leaves out the literal's closing zero. The value saved next holds a zero and
    // an 0xff, so the store must go by the length and not treat values as text.
    const char value[] = "park-42";
    ASSERT_TRUE(engine.UserDataSave(value, 7, "LastPark"));
    ASSERT_TRUE(engine.UserDataSave("\x00\xff", 2, "Bytes"));
    char buffer[16] = {};
    // The length goes both ways: in, the room in the buffer; out, the number of bytes copied. It
    // has to be set again before each load, since the call overwrites it.
    int length = sizeof buffer;
    EXPECT_TRUE(engine.UserDataLoad(buffer, &length, "LastPark"));
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(length)), "park-42");
    length = 4;   // a smaller buffer takes what fits
    EXPECT_TRUE(engine.UserDataLoad(buffer, &length, "LastPark"));
    EXPECT_EQ(length, 4);
    length = 0;   // a length of 0 reads nothing, though the key exists
    EXPECT_FALSE(engine.UserDataLoad(buffer, &length, "LastPark"));
    EXPECT_EQ(length, 0);
    engine.UserDataDelete("LastPark");
    length = sizeof buffer;
    // A key that is gone returns false and sets the length to 0, so a caller that looks only at
    // the length sees no old data.
    EXPECT_FALSE(engine.UserDataLoad(buffer, &length, "LastPark"));
    EXPECT_EQ(length, 0);
    length = sizeof buffer;
    EXPECT_TRUE(engine.UserDataLoad(buffer, &length, "Bytes"));
    EXPECT_EQ(length, 2);
    EXPECT_EQ(static_cast<uint8_t>(buffer[1]), 0xff);
    // A tab parts key and value in the stored lines, so a key that holds one could not be read
    // back and is refused.
    EXPECT_FALSE(engine.UserDataSave("x", 1, "two\tparts"));
}

TEST(LinuxUserData, DamagedLinesAreSkipped)
{
    LogCapture log;
    // Two lines are good: 6869 is hex for h and i, and Last has an empty value, with its carriage
    // return not counted. The other four are damaged: no tab, an odd number of digits, letters
    // that are no hex digits, and an empty key.
    const UserDataMap values = UserDataParse("Good\t6869\nno tab here\nOdd\t123\nBad\tzz\n\tempty key\nLast\t\r\n");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values.at("Good"), (std::vector<uint8_t>{'h', 'i'}));
    EXPECT_TRUE(values.at("Last").empty());
    EXPECT_EQ(log.Count("damaged"), 4);
    // Writing and parsing again must give the same map, the empty value included.
    EXPECT_EQ(UserDataParse(UserDataFormat(values)), values);
}

// A write of the store would drop its damaged lines: the file is kept
// aside first, and the new one holds the good values whole.
TEST(LinuxUserData, AFileWithDamagedLinesIsKeptAsideBeforeTheNextWrite)
{
    const fs::path folder = FreshFolder("user-data");
    fs::create_directories(folder);
    const fs::path file = folder / "userdata.txt";
    const std::string text = "Good\t6869\nBad\tzz\n";
    std::ofstream(file, std::ios::binary) << text;
    LogCapture log;
    // The copy is made by this read already, before any write is asked for.
    UserDataMap values = UserDataRead(file.string());
    EXPECT_EQ(values.size(), 1u);
    std::ifstream kept(folder / "userdata.txt.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), text);
    EXPECT_TRUE(log.Contains("UserData: the unread user data file is kept as userdata.txt.damaged"));
    EXPECT_EQ(UserDataRead(file.string()), values) << "the good values are there for the next read";
    // After the write the file has no damaged line, so reading it once more must not set another
    // copy aside.
    values["More"] = {1};
    ASSERT_TRUE(UserDataWrite(file.string(), values));
    EXPECT_EQ(UserDataRead(file.string()), values);
    EXPECT_FALSE(fs::exists(folder / "userdata.txt.damaged.2")) << "the new file is whole";
}

TEST_F(EngineFixture, PicturesAreSavedTopRowFirst)
{
    // Rows come bottom first: red below, blue on top.
    const uint8_t pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    const fs::path folder = FreshFolder("pictures");
    engine.SetPicturesFolder(folder.string());
    ASSERT_TRUE(engine.SaveImageToPhotos(pixels, sizeof pixels, 2, 2));
    // ASSERT, because the code below takes the first entry of the folder and would dereference an
    // end iterator if it were empty.
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_FALSE(engine.SaveImageToPhotos(pixels, 4, 2, 2));
    // A later run counts from 1 again: the pictures of an earlier run in the
    // same second keep their names and bytes.
    const fs::path first = fs::directory_iterator(folder)->path();
    const uintmax_t size = fs::file_size(first);
    std::string name = first.filename().string();
    // Keeps the name up to its last hyphen and puts 2 for the number, which gives a name that the
    // second engine would choose by itself if it saves within the same second.
    name.replace(name.rfind('-') + 1, std::string::npos, "2.png");
    std::ofstream(folder / name) << "an earlier run's";
    // The new engine has its own documents folder but shares the pictures folder. Its three saves
    // start at a number already in use, and must pass over both taken names.
    BrannicEngineLinux another(QUARNBY_DATA_DIR, FreshFolder("pictures-again").string());
    another.SetPicturesFolder(folder.string());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(another.SaveImageToPhotos(pixels, sizeof pixels, 2, 2));
    EXPECT_EQ(fs::file_size(first), size);
    std::ifstream earlier(folder / name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), std::istreambuf_iterator<char>()), "an earlier run's");
}

TEST(LinuxImport, NamesOfHandedOverFiles)
{
    // The last character becomes an underscore, whatever it is, so a name of one character is left
    // as the underscore alone and an empty name stays empty.
    EXPECT_EQ(LinuxImportName("park.sv6"), "park.sv_");
    EXPECT_EQ(LinuxImportName("x"), "_");
    EXPECT_EQ(LinuxImportName(""), "");
}

TEST(LinuxImport, AWaitingFileIsNeverReplaced)
{
    const fs::path docs = FreshFolder("import-docs");
    const fs::path source = FreshFolder("import-source");
    fs::create_directories(docs);
    fs::create_directories(source);
    const fs::path park = source / "Harbour.td6";
    std::ofstream(park) << "first";
    LogCapture log;
    EXPECT_EQ(LinuxImportFile(park.string(), docs.string()), (docs / "Harbour.td_").string());
    EXPECT_TRUE(log.Contains("Imported file"));
    // The source gets new content under the same name, so the second import meets a file already
    // waiting. It takes -2 before the extension, and the first file must still read "first".
    std::ofstream(park) << "second";
    EXPECT_EQ(LinuxImportFile(park.string(), docs.string()), (docs / "Harbour-2.td_").string());
    std::ifstream first(docs / "Harbour.td_");
    std::string text;
    first >> text;
    EXPECT_EQ(text, "first");
    // An empty path is the sign of failure, and the log gives the reason.
    EXPECT_EQ(LinuxImportFile((source / "missing.td6").string(), docs.string()), "");
    EXPECT_TRUE(log.Contains("cannot be read"));
}

TEST_F(EngineFixture, TextureVariantsByScaleAndDevice)
{
    const fs::path folder = FreshFolder("variants");
    fs::create_directories(folder);
    // The content is no image, as only the names matter to the choice. There is no plain pad.png
    // and no ui~ipad.png, so some cases have to settle for the file that exists.
    for (const char* name : {"ui.png", "ui@2x.png", "ui@2x~ipad.png", "pad~ipad.png"})
        std::ofstream(folder / name) << "x";
    struct Case {
        int device;
        float scale;
        const char* file;
        int variant;
    } cases[] = {{1, 1.0f, "ui.png", 0},   {1, 2.0f, "ui.png", 1},  {1, 3.0f, "ui.png", 3},
                 {2, 2.0f, "ui.png", 3},   {2, 1.0f, "pad.png", 2}, {2, 1.0f, "ui.png", 1},
                 {1, 2.0f, "none.png", 0}, {1, 2.0f, "noext", 0}};
    for (const Case& c : cases) {
        engine.GetConfig()->iDeviceType = c.device;
        engine.GetConfig()->fContentScale = c.scale;
        EXPECT_EQ(engine.GetLoader().ChooseFileVariant((folder / c.file).c_str()), c.variant)
            << c.device << " " << c.scale << " " << c.file;
    }
}
