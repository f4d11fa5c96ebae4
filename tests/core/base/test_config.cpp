/*
 * Checks the options record by driving ConfigLoad, ConfigSave and the setters against a config.dat
 * in the test's documents folder. The fixture loads once with no file present, which lets later
 * saves through; a test then changes g_ConfigRecord or writes a record by hand, and looks at the
 * global, the log and the bytes on disk. The options live in globals, so tests call ConfigDefaults
 * first where an old value could hide a failed load. The last tests cover neighbouring globals:
 * view and render flags, paint mode, version text, device hash and option switches.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/base/app_records.h"
#include "core/base/config.h"
#include "core/park/park.h"
#include "core/world/map.h"
#include "tests/core/file_test_env.h"
#include "tests/engine/log_capture.h"

namespace fsys = std::filesystem;

// The record's wider fields are Unaligned: compared by value (+field).

class ConfigTest : public FileTest {
protected:
    // The load has to come after the base set-up and before any setter: while the options count as
    // unread, ConfigSave answers kConfigNotWritten and the tests that look for a written file
    // would fail.
    void SetUp() override
    {
        FileTest::SetUp();
        ConfigLoad(); // no file yet: the defaults, and the options count as read
    }

    fsys::path ConfigPath() const { return DocsDir() / "config.dat"; }

    // Writes the raw bytes of the record past ConfigSave, so a test can store versions and values
    // that the setters would refuse. A smaller size cuts the tail off and 0 gives an empty file;
    // size must not exceed the record, since the bytes are read straight from it.
    void WriteRecord(const ConfigRecord& record, size_t size = kConfigRecordSize)
    {
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
        WriteBytes(ConfigPath(), std::vector<uint8_t>(bytes, bytes + size));
    }

    // A record unlike the defaults in every option a player can change.
    static ConfigRecord Customised(uint32_t version)
    {
        ConfigRecord record{};
        record.version = version;
        record.heightLabelUnit = kHeightLabelMetric;
        record.viewFlags = 0x1234;
        record.runTime[5] = 0x77;
        record.soundBits = 0x0A;
        record.optionBits = 0xC2;
        record.gridlines = 1;
        record.distanceUnit = 1;
        record.temperatureUnit = 1;
        record.currency = 4;
        record.constructionMarkers = 1;
        record.loadingBits = 1;
        record.loadingHintIndex = 17;
        record.tutorialBits = 0;
        record.hintsShown[3] = 0x81;
        record.viewScrollSpeed = 5;
        record.tooltipDelay = 9;
        record.touchBits = 1;
        // Fills offsets 2115 to 2617 with a mark that shows which bytes an upgrade clears. It
        // starts behind offset 2114, so the touchBits set above survive.
        std::memset(reinterpret_cast<uint8_t*>(&record) + 2115, 0xAA, 503);
        return record;
    }
};

TEST_F(ConfigTest, Defaults)
{
    // The subject and the run-time byte are made dirty first, so the checks below show that
    // ConfigDefaults resets them and not that they were untouched.
    g_AppSelectedSubject = {3, 12};
    g_ConfigRecord.runTime[100] = 1;
    ConfigDefaults();
    const ConfigRecord& c = g_ConfigRecord;
    EXPECT_EQ(+c.version, 0x20170328u);
    EXPECT_EQ(+c.heightLabelUnit, 0);
    EXPECT_EQ(+c.viewFlags, 0);
    EXPECT_EQ(c.runTime[100], 0);
    EXPECT_EQ(c.soundBits, 15);
    // 0x35 is 0x20 + 0x10 + 0x04 + 0x01: cloud save, upper-case banners and export plug-ins are
    // on. Smoothing (0x02) and guest income (0x40) are stored inverted, so their clear bits mean
    // on as well.
    EXPECT_EQ(c.optionBits, 0x35);
    EXPECT_EQ(c.gridlines, 2);
    EXPECT_EQ(c.constructionMarkers, 0);
    EXPECT_EQ(c.loadingBits, 3);
    EXPECT_EQ(c.loadingHintIndex, 0);
    EXPECT_EQ(c.reserved2071, 7);
    EXPECT_EQ(c.reserved2072, 7);
    EXPECT_EQ(c.tutorialBits, 1);
    EXPECT_EQ(+c.viewScrollSpeed, -1);
    EXPECT_EQ(+c.tooltipDelay, 1);
    EXPECT_EQ(c.touchBits, 0);
    EXPECT_EQ(g_AppSelectedSubject.kind, 255);
    EXPECT_EQ(g_AppSelectedSubject.index, -1);
}

TEST_F(ConfigTest, UnitsByLanguage)
{
    struct Case {
        int language;
        uint8_t distance, temperature, currency;
    };
    // Languages 99 and -1 are outside the known ones and get the same units as language 0.
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 0, 1, 1}, {2, 1, 0, 9}, {3, 1, 0, 9}, {6, 1, 0, 9}, {14, 1, 0, 9},
        {7, 1, 0, 8}, {13, 1, 0, 7}, {8, 0, 0, 0}, {12, 0, 0, 0}, {99, 0, 0, 0}, {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // No case expects 5, so an output the function forgets to write fails the comparison.
        uint8_t distance = 5, temperature = 5, currency = 5;
        ConfigUnitsForLanguage(c.language, &distance, &temperature, &currency);
        EXPECT_EQ(distance, c.distance) << c.language;
        EXPECT_EQ(temperature, c.temperature) << c.language;
        EXPECT_EQ(currency, c.currency) << c.language;
    }
}

TEST_F(ConfigTest, MissingFileLeavesDefaults)
{
    // Takes back the mark that SetUp's load left. A missing file still counts as read afterwards,
    // which is what allows the first save of a new player.
    g_bConfigLoaded = 0;
    EXPECT_EQ(ConfigLoad(), kConfigNoFile);
    EXPECT_EQ(ConfigLoadedGet(), 1);
    EXPECT_EQ(g_ConfigRecord.soundBits, 15);
}

TEST_F(ConfigTest, SaveWritesTheWholeRecordWithoutRunTimeBytes)
{
    g_ConfigRecord.currency = 3;
    g_ConfigRecord.runTime[0] = 0x5A;
    g_ConfigRecord.runTime[2049] = 0x5A;
    ASSERT_EQ(ConfigSave(), kConfigSaved);
    const std::vector<uint8_t> file = ReadBytes(ConfigPath());
    ASSERT_EQ(file.size(), static_cast<size_t>(kConfigRecordSize));
    // The run-time area starts at offset 8, so runTime[0] is byte 8 and runTime[2049] is byte
    // 2057. Both are 0x5A in memory and zero in the file.
    EXPECT_EQ(file[8], 0);
    EXPECT_EQ(file[2057], 0);
    EXPECT_EQ(file[2067], 3);
    EXPECT_EQ(g_ConfigRecord.runTime[0], 0x5A) << "the record in memory keeps its run-time area";
    EXPECT_FALSE(fsys::exists(DocsDir() / "config.dat.tmp"));

    // Wipes the 3 from memory, so it can only come back from the file.
    ConfigDefaults();
    EXPECT_EQ(ConfigLoad(), kConfigLoaded);
    EXPECT_EQ(g_ConfigRecord.currency, 3);
}

// A new start-up runs screens before the options file is read (the loading
// hint moves its index on): what they set is not written over the player's
// file, which is then read whole.
TEST_F(ConfigTest, NothingIsWrittenBeforeTheFileIsRead)
{
    const ConfigRecord saved = Customised(kConfigVersion);
    WriteRecord(saved);
    const std::vector<uint8_t> before = ReadBytes(ConfigPath());
    // The mark goes first because the two setters below try to save at once. Both set values that
    // differ from the file (hint 17, touch screen on), so a write that slipped through would
    // change its bytes.
    ConfigMarkUnread();
    ConfigDefaults();
    ConfigSetLoadingHintIndex(2);
    ConfigSetTouchScreenUI(false);
    EXPECT_EQ(ConfigSave(), kConfigNotWritten) << "a refusal is not reported as a save";
    EXPECT_EQ(ReadBytes(ConfigPath()), before);

    ASSERT_EQ(ConfigLoad(), kConfigLoaded);
    EXPECT_EQ(g_ConfigRecord.loadingHintIndex, saved.loadingHintIndex);
    EXPECT_TRUE(ConfigGetTouchScreenUI());
    ConfigSetLoadingHintIndex(3);
    EXPECT_NE(ReadBytes(ConfigPath()), before) << "once read, a change is written";
}

TEST_F(ConfigTest, ShortOrUnknownFilesAreIgnored)
{
    struct Case {
        const char* what;
        uint32_t version;
        size_t size;
    };
    // The load takes a file only when it has the full size and a version it knows. An empty file
    // is a bad file here, not the missing one that gives kConfigNoFile.
    const Case cases[] = {
        {"one byte short", kConfigVersion, kConfigRecordSize - 1},
        {"empty", kConfigVersion, 0},
        {"unknown version", 0x20990101, kConfigRecordSize},
        {"version of nothing", 0, kConfigRecordSize},
    };
    for (const Case& c : cases) {
        WriteRecord(Customised(c.version), c.size);
        LogCapture log;
        ConfigDefaults();
        EXPECT_EQ(ConfigLoad(), kConfigBadFile) << c.what;
        // The file holds currency 4 and sound bits 0x0A, so 0 and 15 show that no field of a
        // refused file reaches the record.
        EXPECT_EQ(g_ConfigRecord.currency, 0) << c.what;
        EXPECT_EQ(g_ConfigRecord.soundBits, 15) << c.what;
        EXPECT_EQ(+g_ConfigRecord.version, kConfigVersion) << c.what;
        EXPECT_TRUE(log.Contains("Config: ")) << c.what;
    }
    // The next save writes a full record over the short one.
    ConfigSave();
    EXPECT_EQ(fsys::file_size(ConfigPath()), static_cast<uintmax_t>(kConfigRecordSize));
}

// Defaults stand in for a file this version cannot read, and the next save
// writes them: the file is kept aside first, a second one beside it.
TEST_F(ConfigTest, AnUnreadFileIsKeptAsideBeforeTheNextSaveTakesItsPlace)
{
    struct Case {
        const char* what;
        uint32_t version;
        size_t size;
        const char* kept;
    };
    // The order of the rows matters: the first one takes the name config.dat.damaged, so the
    // second has to move on to the .2 name.
    const Case cases[] = {
        {"cut short", kConfigVersion, kConfigRecordSize / 2, "config.dat.damaged"},
        {"of a later version", 0x20990101, kConfigRecordSize, "config.dat.damaged.2"},
    };
    for (const Case& c : cases) {
        WriteRecord(Customised(c.version), c.size);
        // Read before the load, as the bytes the kept copy must match.
        const std::vector<uint8_t> unread = ReadBytes(ConfigPath());
        LogCapture log;
        EXPECT_EQ(ConfigLoad(), kConfigBadFile) << c.what;
        EXPECT_EQ(ReadBytes(DocsDir() / c.kept), unread) << c.what;
        EXPECT_TRUE(log.Contains(std::string("Config: the unread options file is kept as ") + c.kept)) << c.what;
        ASSERT_EQ(ConfigSave(), kConfigSaved) << c.what;
        EXPECT_EQ(fsys::file_size(ConfigPath()), static_cast<uintmax_t>(kConfigRecordSize)) << c.what;
        EXPECT_EQ(ConfigLoad(), kConfigLoaded) << c.what << ": the new file is whole";
    }
    // The first kept file still has its half size, so the second round did not write over it.
    EXPECT_EQ(ReadBytes(DocsDir() / "config.dat.damaged").size(), kConfigRecordSize / 2);
}

TEST_F(ConfigTest, VersionUpgrades)
{
    struct Case {
        uint32_t version;
        int32_t scrollSpeed;
        int32_t tooltipDelay;
        uint8_t touchBits;
        uint8_t byte2121;  // the last of the 8 bytes from 2114 that older files clear
        uint8_t byte2122;  // beyond them: always kept
    };
    // Each step keeps more of the file. Versions before 0x20170315 get the default scroll speed
    // and tooltip delay; 0x20170315 keeps 5 and 9 but has the 8 bytes from 2114 to 2121 cleared,
    // touchBits among them; 0x20170328 is the current version and keeps them all.
    const Case cases[] = {
        {0x20160929, -1, 1, 0, 0, 0xAA},
        {0x20170112, -1, 1, 0, 0, 0xAA},
        {0x20170125, -1, 1, 0, 0, 0xAA},
        {0x20170315, 5, 9, 0, 0, 0xAA},
        {0x20170328, 5, 9, 1, 0xAA, 0xAA},
    };
    for (const Case& c : cases) {
        WriteRecord(Customised(c.version));
        ConfigDefaults();
        ASSERT_EQ(ConfigLoad(), kConfigLoaded) << std::hex << c.version;
        const ConfigRecord& r = g_ConfigRecord;
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&r);
        // An accepted older record is raised to the current version in memory, so the next save
        // writes it as a current one.
        EXPECT_EQ(+r.version, kConfigVersion);
        EXPECT_EQ(+r.viewFlags, 0) << "cleared on every load";
        EXPECT_EQ(r.soundBits, 0x0A);
        EXPECT_EQ(r.currency, 4);
        EXPECT_EQ(r.distanceUnit, 1);
        EXPECT_EQ(r.hintsShown[3], 0x81);
        EXPECT_EQ(r.tutorialBits, 0);
        EXPECT_EQ(+r.viewScrollSpeed, c.scrollSpeed) << std::hex << c.version;
        EXPECT_EQ(+r.tooltipDelay, c.tooltipDelay) << std::hex << c.version;
        EXPECT_EQ(r.touchBits, c.touchBits) << std::hex << c.version;
        EXPECT_EQ(bytes[2121], c.byte2121) << std::hex << c.version;
        EXPECT_EQ(bytes[2122], c.byte2122) << std::hex << c.version;
    }
}

TEST_F(ConfigTest, OutOfRangeValuesFallBackToDefaults)
{
    ConfigRecord record = Customised(kConfigVersion);
    // Bad values are replaced field by field and the load still counts as kConfigLoaded. 300 also
    // shows that the height label is checked at its full width: cut to a byte it would be 44.
    record.currency = 200;
    record.gridlines = 9;
    record.heightLabelUnit = 300;
    record.temperatureUnit = 2;
    WriteRecord(record);
    LogCapture log;
    ConfigDefaults();
    EXPECT_EQ(ConfigLoad(), kConfigLoaded);
    EXPECT_EQ(g_ConfigRecord.currency, 0);
    EXPECT_EQ(g_ConfigRecord.gridlines, 2);
    EXPECT_EQ(+g_ConfigRecord.heightLabelUnit, 0);
    EXPECT_EQ(g_ConfigRecord.temperatureUnit, 0);
    EXPECT_EQ(g_ConfigRecord.distanceUnit, 1) << "values in range are kept";
    EXPECT_TRUE(log.Contains("Config: currency 200 out of range"));
}

TEST_F(ConfigTest, SoundSwitchesNeedSoundEffects)
{
    // Effects go off first, because the other three switches refuse changes while effects are off.
    ConfigSetSoundEffects(false);
    ConfigSetMusic(false);
    ConfigSetMessageSounds(false);
    ConfigSetButtonSounds(false);
    // 0x0F without the effects bit 0x02 is 0x0D. The plain getters then answer false although
    // their bits are still set; the getters ending in Bit show the stored bit.
    EXPECT_EQ(g_ConfigRecord.soundBits, 0x0D) << "with effects off the other bits stay";
    EXPECT_FALSE(ConfigGetMusic());
    EXPECT_TRUE(ConfigGetMusicBit());
    EXPECT_FALSE(ConfigGetMessageSounds());
    EXPECT_TRUE(ConfigGetMessageSoundsBit());
    EXPECT_FALSE(ConfigGetButtonSounds());
    EXPECT_TRUE(ConfigGetButtonSoundsBit());

    ConfigSetSoundEffects(true);
    ConfigSetMusic(false);
    ConfigSetButtonSounds(false);
    // With effects back on the record is 0x0F again; taking out the music and button bits, 0x01
    // and 0x08 between them, leaves effects 0x02 and message sounds 0x04.
    EXPECT_EQ(g_ConfigRecord.soundBits, 0x06);
    EXPECT_FALSE(ConfigGetMusic());
    EXPECT_TRUE(ConfigGetMessageSounds());
    EXPECT_EQ(ReadBytes(ConfigPath())[2062], 0x06) << "each change is written at once";
}

TEST_F(ConfigTest, RangedSettersIgnoreBadValues)
{
    struct Case {
        const char* what;
        std::function<void(int)> set;
        std::function<int()> get;
        int good;
        std::vector<int> ignored;
    };
    // Each list of ignored values starts one past the top of its range, such as currency 10 after
    // the highest accepted 9. The -1 would turn into 255 if it were cut to a byte before the
    // check.
    const Case cases[] = {
        {"currency", ConfigSetCurrency, ConfigGetCurrency, 9, {10, -1, 255}},
        {"distance", ConfigSetDistanceUnit, ConfigGetDistanceUnit, 1, {2, -1}},
        {"temperature", ConfigSetTemperatureUnit, ConfigGetTemperatureUnit, 1, {2, -1}},
        {"gridlines", ConfigSetGridlines, ConfigGetGridlines, 0, {3, -1}},
        {"construction markers", ConfigSetConstructionMarkers, ConfigGetConstructionMarkers, 1, {2, -1}},
        {"height markers", ConfigSetHeightMarkers, ConfigGetHeightMarkers, 0, {2, -1}},
    };
    for (const Case& c : cases) {
        c.set(c.good);
        for (int value : c.ignored) {
            c.set(value);
            EXPECT_EQ(c.get(), c.good) << c.what << " " << value;
        }
    }
}

TEST_F(ConfigTest, HeightLabelsFollowMarkersAndDistance)
{
    // The steps build on each other. With markers 0 the label follows the distance unit, also when
    // that unit changes later; with markers 1 it is in height units whatever the distance unit is.
    ConfigSetHeightMarkers(0);
    EXPECT_EQ(ConfigGetHeightLabelUnit(), kHeightLabelImperial);
    ConfigSetDistanceUnit(1);
    EXPECT_EQ(ConfigGetHeightLabelUnit(), kHeightLabelMetric);
    ConfigSetHeightMarkers(1);
    EXPECT_EQ(ConfigGetHeightLabelUnit(), kHeightLabelUnits);
    ConfigSetDistanceUnit(0);
    EXPECT_EQ(ConfigGetHeightLabelUnit(), kHeightLabelUnits) << "labels in height units stay so";
}

TEST_F(ConfigTest, SingleBitSwitchesChangeOnlyTheirBit)
{
    struct Case {
        const char* what;
        std::function<void(bool)> set;
        std::function<bool()> get;
        // A pointer to the member lets one loop check switches that live in different bytes of the
        // record.
        uint8_t ConfigRecord::*field;
        uint8_t bit;
        // False for switches stored inverted, where a set bit means off.
        bool bitMeansOn;
        // Whether the setter saves at once. The setters for upper-case banners and tutorial hints
        // change only the record in memory.
        bool written;
    };
    const Case cases[] = {
        {"smoothing", ConfigSetSmoothing, ConfigGetSmoothing, &ConfigRecord::optionBits, 0x02, false, true},
        {"export plug-ins", ConfigSetExportPlugIns, ConfigGetExportPlugIns, &ConfigRecord::optionBits, 0x04, true, true},
        {"upper-case banners", ConfigSetUppercaseBanners, ConfigGetUppercaseBanners, &ConfigRecord::optionBits, 0x10, true, false},
        {"cloud save", ConfigSetCloudSave, ConfigGetCloudSave, &ConfigRecord::optionBits, 0x20, true, true},
        {"guest income", ConfigSetGuestIncome, ConfigGetGuestIncome, &ConfigRecord::optionBits, 0x40, false, true},
        {"reverse right mouse", ConfigSetReverseRightMouse, ConfigGetReverseRightMouse, &ConfigRecord::optionBits, 0x80, true, true},
        {"loading tips", ConfigSetLoadingTips, ConfigGetLoadingTips, &ConfigRecord::loadingBits, 0x01, true, true},
        {"loading facts", ConfigSetLoadingFacts, ConfigGetLoadingFacts, &ConfigRecord::loadingBits, 0x02, true, true},
        {"tutorial hints", ConfigSetTutorialHints, ConfigGetTutorialHints, &ConfigRecord::tutorialBits, 0x01, true, false},
        {"touch screen", ConfigSetTouchScreenUI, ConfigGetTouchScreenUI, &ConfigRecord::touchBits, 0x01, true, true},
    };
    for (const Case& c : cases) {
        for (bool on : {true, false}) {
            ConfigDefaults();
            // 0x5A mixes set and clear bits, so a setter that touches a neighbour shows up. For
            // smoothing the start is 0x5A without 0x02, which is 0x58: on leaves 0x58, as the bit
            // is inverted, and off gives 0x5A.
            g_ConfigRecord.*c.field = static_cast<uint8_t>(0x5A & ~c.bit);
            // Removed before the call, so a file found afterwards was written by this very setter.
            fsys::remove(ConfigPath());
            c.set(on);
            const uint8_t expected = static_cast<uint8_t>((0x5A & ~c.bit) | (on == c.bitMeansOn ? c.bit : 0));
            EXPECT_EQ(g_ConfigRecord.*c.field, expected) << c.what << " " << on;
            EXPECT_EQ(c.get(), on) << c.what;
            EXPECT_EQ(fsys::exists(ConfigPath()), c.written) << c.what;
        }
    }
}

TEST_F(ConfigTest, HintsShown)
{
    ConfigMarkHintShown(0);
    ConfigMarkHintShown(255);
    ConfigMarkHintShown(300);
    EXPECT_TRUE(ConfigIsHintShown(0));
    EXPECT_TRUE(ConfigIsHintShown(255));
    EXPECT_FALSE(ConfigIsHintShown(1));
    EXPECT_FALSE(ConfigIsHintShown(300));
    EXPECT_FALSE(ConfigIsHintShown(-1));
    // Hint 255 is bit 7 of byte 31, since 255 / 8 is 31 with 7 left over. Hint 300 has no bit in
    // the record and is dropped when marked.
    EXPECT_EQ(g_ConfigRecord.hintsShown[31], 0x80);
    ConfigClearHintsShown();
    EXPECT_FALSE(ConfigIsHintShown(255));
}

TEST_F(ConfigTest, ValuesAndRealNames)
{
    // Scroll speed and tooltip delay are stored as given, negative values included.
    ConfigSetViewScrollSpeed(-7);
    ConfigSetTooltipDelay(250);
    ConfigSetLoadingHintIndex(12);
    EXPECT_EQ(ConfigGetViewScrollSpeed(), -7);
    EXPECT_EQ(ConfigGetTooltipDelay(), 250);
    EXPECT_EQ(ConfigGetLoadingHintIndex(), 12);
    const std::vector<uint8_t> file = ReadBytes(ConfigPath());
    // Offset 2110 is the lowest byte of the delay, and 250 fits in it.
    EXPECT_EQ(file[2110], 250);

    fsys::remove(ConfigPath());
    // Real names are bit 0x10 of the park flags, so 0x0F becomes 0x1F and goes back with the low
    // bits unharmed. The file is removed above so that a save by this setter would be seen.
    g_uParkFlags = 0x0F;
    ConfigSetRealNames(true);
    EXPECT_TRUE(ConfigGetRealNames());
    EXPECT_EQ(g_uParkFlags, 0x1Fu);
    ConfigSetRealNames(false);
    EXPECT_FALSE(ConfigGetRealNames());
    EXPECT_EQ(g_uParkFlags, 0x0Fu);
    EXPECT_FALSE(fsys::exists(ConfigPath())) << "the park's names are not an option of the file";
}

TEST_F(ConfigTest, RenderFlagsFromViewFlags)
{
    struct Case {
        uint16_t view;
        uint8_t gridlines;
        uint32_t render;
    };
    // View bits map one by one to render bits at other places. 0x0400 has no render bit, and
    // gridlines add 0x0080 only at setting 1. The last row joins them: 0x3800 from the three high
    // bits, 0x007F from the other seven and 0x0080 for gridlines make 0x38FF.
    const Case cases[] = {
        {0x0001, 0, 0x0001}, {0x0002, 0, 0x1000}, {0x0004, 0, 0x2000}, {0x0008, 0, 0x0002},
        {0x0010, 0, 0x0004}, {0x0020, 0, 0x0008}, {0x0040, 0, 0x0800}, {0x0080, 0, 0x0010},
        {0x0100, 0, 0x0020}, {0x0200, 0, 0x0040}, {0x0400, 0, 0x0000}, {0x0000, 1, 0x0080},
        {0x0000, 2, 0x0000}, {0x03FF, 1, 0x38FF},
    };
    for (const Case& c : cases) {
        ViewFlagsSet(c.view);
        g_ConfigRecord.gridlines = c.gridlines;
        EXPECT_EQ(ViewFlagsGet(), c.view);
        EXPECT_EQ(RenderFlagsGet(), c.render) << std::hex << c.view << " gridlines " << int{c.gridlines};
    }
    ViewFlagsClear();
    EXPECT_EQ(ViewFlagsGet(), 0);
}

TEST_F(ConfigTest, ViewSuppressTogglesOnlyItsPaintModeBit)
{
    // Starts with another mode bit set, to show that suppressing adds its own bit and takes only
    // that one away.
    g_bPaintMode = kPaintModeDesignCapture;
    ViewSuppressSet(true);
    EXPECT_EQ(g_bPaintMode, kPaintModeDesignCapture | kPaintModeSuppressed);
    ViewSuppressSet(false);
    EXPECT_EQ(g_bPaintMode, kPaintModeDesignCapture);
    // The paint mode is a global that outlives this test, so it is put back.
    g_bPaintMode = 0;
}

TEST_F(ConfigTest, VersionsAndDeviceHash)
{
    struct Case {
        const char* text;
        uint32_t number;
        const char* back;
    };
    // The number is major * 1000000000 + minor * 1000000 + patch, so 2.12.3 gives 2012000003.
    // Parts that are too large lose their upper digits, 250 to 50 and 1234567 to 234567, and the
    // stored text shows the reduced parts. Text without numbers gives 0.
    const Case cases[] = {
        {"2.12.3", 2012000003u, "2.12.3"},
        {"1.0.0", 1000000000u, "1.0.0"},
        {"0.1.0", 1000000u, "0.1.0"},
        {"3.250.1234567", 3050234567u, "3.50.234567"},
        {"garbage", 0u, "0.0.0"},
    };
    for (const Case& c : cases) {
        AppVersionSet(c.text);
        EXPECT_EQ(g_uAppVersion, c.number) << c.text;
        EXPECT_STREQ(g_szAppVersion, c.back) << c.text;
    }
    DeviceIdHashSet("");
    EXPECT_EQ(g_uDeviceIdHash, 0u);
    DeviceIdHashSet("AB");
    // The hash multiplies by 33 and then takes the next character in by exclusive or: A gives 65,
    // then 65 * 33 is 2145, and with 66 that makes 2083.
    EXPECT_EQ(g_uDeviceIdHash, (65u * 33u) ^ 66u);
    DeviceIdHashSet("TEST-DEVICE");
    // Copied, because the next call overwrites the global.
    uint32_t first = g_uDeviceIdHash;
    DeviceIdHashSet("TEST-DEVICF");
    EXPECT_NE(g_uDeviceIdHash, first);
    EXPECT_EQ(CoreVersionTextGet(), g_szCoreVersion);
}

TEST_F(ConfigTest, NoOptionSwitchesInThisBuild)
{
    // With an empty table index 0 is already out of range: it is named NONE, has the value 0,
    // counts as fixed, and setting it does nothing.
    OptionSwitchesBuild();
    EXPECT_EQ(OptionSwitchCount(), 0);
    EXPECT_EQ(g_uOptionSwitchBits, 0u);
    EXPECT_FALSE(OptionSwitchIsOn(0xFFFFFFFFu));
    EXPECT_STREQ(OptionSwitchName(0), "NONE");
    EXPECT_EQ(OptionSwitchValue(0), 0);
    EXPECT_EQ(OptionSwitchIsFixed(0), 1);
    OptionSwitchSet(0, 1);
    EXPECT_FALSE(OptionSwitchIsOn(2));
}
