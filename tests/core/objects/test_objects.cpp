/*
 * Exercises the object code along the path an object takes: header matching and checksum, string
 * tables, the index and its cache, refusal of damaged files, packing into a park file, and loading
 * into slots. Objects are compiled from JSON or copied from a starter set, written to the data or
 * documents folder and then indexed. ObjectLoad finds its file through that index, so RebuildIndex
 * comes before a load. Calls also communicate through globals such as g_ObjectLoad, g_ParkChunk,
 * the sprite table and the current language, so tests set these before a call and read results
 * from them afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>

#include "core/byte_order.h"
#include "core/constants.h"
#include "core/park_state.h"
#include "core/world/banner.h"
#include "core/world/water.h"
#include "draw/draw_target.h"
#include "draw/sprite.h"
#include "tests/core/object_test_env.h"
#include "tests/engine/log_capture.h"

namespace {

// ---- Header, checksum, identity -----------------------------------------------------

TEST(ObjectHeaderTest, MatchingComparesAllBytesForUserObjectsElseTypeAndName)
{
    // The stored group goes into the high half of the flags byte and decides which comparison
    // applies; the change is made to the wanted header only, so each row isolates one difference.
    struct Case {
        const char* what;
        int storedGroup;
        std::function<void(ObjectHeader&)> change;
        bool matches;
    };
    // With group 0 one differing byte anywhere breaks the match. With group 8 only the low half of
    // the flags and the name count: 0x84 changed to 0x94 still matches because the type stays 4,
    // while 0x89 does not because the type becomes 9.
    const Case cases[] = {
        {"same, user-made", 0, [](ObjectHeader&) {}, true},
        {"checksum differs, user-made", 0, [](ObjectHeader& h) { h.checksum ^= 1; }, false},
        {"flag byte 2 differs, user-made", 0, [](ObjectHeader& h) { h.moreFlags[1] = 7; }, false},
        {"name differs, user-made", 0, [](ObjectHeader& h) { h.name[7] = 'X'; }, false},
        {"checksum differs, our own", 8, [](ObjectHeader& h) { h.checksum ^= 1; }, true},
        {"flag bytes differ, our own", 8, [](ObjectHeader& h) { h.moreFlags[0] = 3; }, true},
        {"source group differs, our own", 8, [](ObjectHeader& h) { h.flags = (h.flags & 0x0F) | 0x90; }, true},
        {"type differs, our own", 8, [](ObjectHeader& h) { h.flags = (h.flags & 0xF0) | 9; }, false},
        {"name differs, our own", 8, [](ObjectHeader& h) { h.name[0] = 'Z'; }, false},
    };
    for (const Case& c : cases) {
        ObjectHeader stored = {};
        // The shift binds tighter than the OR, so type 4 with group 8 gives 0x84 and with group 0
        // gives 0x04.
        stored.flags = static_cast<uint8_t>(4 | c.storedGroup << 4);
        // Names are eight bytes padded with blanks and have no terminating zero, hence the memory
        // copy.
        std::memcpy(stored.name, "FLAG1   ", 8);
        stored.checksum = 0x12345678;
        ObjectHeader wanted = stored;
        c.change(wanted);
        EXPECT_EQ(ObjectHeaderMatches(stored, wanted), c.matches) << c.what;
    }
}

TEST(ObjectHeaderTest, ChecksumRotatesOverFlagsNameAndData)
{
    ObjectHeader header = {};
    header.flags = 0x84;
    std::memcpy(header.name, "AB      ", 8);
    const uint8_t data[] = {1, 2, 3};
    uint32_t x = kObjectChecksumStart;
    // Works out the expected value separately from the tested function. The order is the flags
    // byte, the eight name bytes, then the data; after each XOR the 32-bit value is rotated left
    // by 11, which is why the other shift is 21 (32 - 11).
    for (uint8_t b : std::vector<uint8_t>{0x84, 'A', 'B', ' ', ' ', ' ', ' ', ' ', ' ', 1, 2, 3})
        x = (x ^ b) << 11 | (x ^ b) >> 21;
    EXPECT_EQ(ObjectChecksumCompute(header, data, sizeof data), x);
    header.checksum = x;
    EXPECT_TRUE(ObjectChecksumIsValid(header, data, sizeof data));
    const uint8_t changed[] = {1, 2, 4};
    EXPECT_FALSE(ObjectChecksumIsValid(header, changed, sizeof changed));
    header.moreFlags[2] = 9; // not covered
    EXPECT_TRUE(ObjectChecksumIsValid(header, data, sizeof data));
}

TEST(ObjectHeaderTest, IdentityTextIsNameFlagsAndChecksum)
{
    // The blank inside the name and the one at its end both vanish from the text. The four flag
    // bytes follow as 84 00 00 0A, then the checksum as eight digits with its leading zeros kept.
    ObjectHeader header = {};
    header.flags = 0x84;
    header.moreFlags[2] = 0x0A;
    std::memcpy(header.name, "MY FLAG ", 8);
    header.checksum = 0x00ABCDEF;
    char text[kObjectIdentityTextSize];
    ObjectIdentityText(header, text);
    EXPECT_STREQ(text, "MYFLAG/8400000A00ABCDEF");
}

// ---- String tables -----------------------------------------------------------------------

TEST(ObjectStringTest, PicksTheLanguagesEntryAtTheIndexThenItsFirstThenTheTablesFirst)
{
    LanguageSet(0);
    // An entry is a language byte, the text and a zero; 0xFF ends the table. This one holds
    // language 2 "un", language 0 "one" and language 2 "deux", so the table's first entry belongs
    // to a language other than 0 and the two fallbacks give different answers.
    std::vector<uint8_t> table = {2, 'u', 'n', 0, 0, 'o', 'n', 'e', 0, 2, 'd', 'e', 'u', 'x', 0, 0xFF};
    ObjectCursor cursor = ObjectCursorAt(table.data(), static_cast<uint32_t>(table.size()), 0);
    struct Case {
        int language;
        int stringIndex;
        const char* text;
    };
    // Scenario text (3 strings per object) lets string index 1 be asked for.
    for (const Case& c : {Case{0, 0, "one"}, Case{0, 1, "one"}, Case{2, 1, "deux"}, Case{2, 2, "un"}}) {
        // Language 0 has a single entry, so index 1 falls back to "one". Language 2 has two, so
        // index 1 gives "deux" and index 2 falls back to its first, "un". The one cursor serves
        // all these loads, which works only if loading leaves its position alone.
        LanguageSet(c.language);
        const uint16_t id = ObjectStringLoad(cursor, kObjectTypeScenarioText, 0, c.stringIndex);
        EXPECT_EQ(id, ObjectStringId(kObjectTypeScenarioText, 0, c.stringIndex));
        EXPECT_STREQ(TextGetString(id, nullptr), c.text) << c.language << "/" << c.stringIndex;
    }
    LanguageSet(3); // German: none in the table
    EXPECT_STREQ(TextGetString(ObjectStringLoad(cursor, kObjectTypeBanner, 4, 0), nullptr), "un");
    // A table with nothing but the end mark has no entry to fall back to, so the placeholder text
    // is expected instead of a failure.
    std::vector<uint8_t> empty = {0xFF};
    cursor = ObjectCursorAt(empty.data(), 1, 0);
    EXPECT_STREQ(TextGetString(ObjectStringLoad(cursor, kObjectTypeBanner, 4, 0), nullptr), kObjectTextNoString);
    // The language is global and would carry over into later tests in the same process.
    LanguageSet(0);
}

TEST(ObjectStringTest, IdsRunFrom3509To4487)
{
    // A slot takes three consecutive ids, so ride slot 127 with string 2 is 127 * 3 + 2 = 383 past
    // the start, and the next type begins at 128 * 3 = 384.
    EXPECT_EQ(ObjectStringId(kObjectTypeRide, 0, 0), 3509);
    EXPECT_EQ(ObjectStringId(kObjectTypeRide, 127, 2), 3509 + 383);
    EXPECT_EQ(ObjectStringId(kObjectTypeSmallScenery, 0, 0), 3509 + 384);
    EXPECT_EQ(ObjectStringId(kObjectTypeScenarioText, 0, 2), 4487);
}

TEST(ObjectStringTest, TableSkipStopsAtTheDatasEnd)
{
    // The end mark sits at offset 6, so a successful skip leaves the cursor at 7, on the 42 that
    // stands for whatever data follows the table.
    std::vector<uint8_t> good = {0, 'a', 0, 1, 'b', 0, 0xFF, 42};
    ObjectCursor cursor = ObjectCursorAt(good.data(), static_cast<uint32_t>(good.size()), 0);
    EXPECT_TRUE(ObjectStringTableSkip(&cursor));
    EXPECT_EQ(cursor.position, 7u);
    // Three ways to run out of data: a complete entry with no end mark after it, a text with no
    // closing zero, and no bytes at all. Besides returning false, the skip must set the failed
    // flag on the cursor.
    for (std::vector<uint8_t> bad : {std::vector<uint8_t>{0, 'a', 0}, std::vector<uint8_t>{0, 'a', 'b'},
                                     std::vector<uint8_t>{}}) {
        cursor = ObjectCursorAt(bad.data(), static_cast<uint32_t>(bad.size()), 0);
        EXPECT_FALSE(ObjectStringTableSkip(&cursor));
        EXPECT_TRUE(cursor.failed);
    }
}

// ---- Index -------------------------------------------------------------------------------

class ObjectIndexTest : public ObjectTest {};

TEST_F(ObjectIndexTest, RebuildIndexesTheStarterSetAndWritesTheCache)
{
    CopyStarters();
    EXPECT_FALSE(ObjectIndexIsCurrent()); // no cache yet
    RebuildIndex();
    ASSERT_EQ(ObjectIndexCount(), 4);
    ASSERT_TRUE(std::filesystem::exists(DocsDir() / "plugin.idx"));

    ObjectIndexEntryView view;
    // An assertion, not an expectation, because the checks below read a view that is filled only
    // when the entry was found.
    ASSERT_TRUE(ObjectIndexEntryRead(ObjectIndexFind(Header(kObjectTypeParkEntrance, "PKENT1")), &view));
    EXPECT_STREQ(view.fileName, "pkent1.pob");
    EXPECT_STREQ(view.displayName, "Timber Gate");
    EXPECT_EQ(view.folder, 0);
    EXPECT_EQ(view.imageCount, 12);
    EXPECT_GT(view.dataSize, 0u);
    EXPECT_EQ(view.requiredCount, 0);
    EXPECT_EQ(view.memberCount, 0);
    EXPECT_EQ(view.rideSummary, 0u);
    ASSERT_TRUE(ObjectIndexEntryRead(ObjectIndexFind(Header(kObjectTypeScenarioText, "SCTXT1")), &view));
    EXPECT_STREQ(view.displayName, "Quarnby Meadows");
    EXPECT_EQ(view.imageCount, 0);
    // The index leaves no object loaded.
    for (int type = 0; type < kObjectTypeCount; type++)
        EXPECT_EQ(ObjectFirstFreeSlot(type), 0);

    // A fresh start reads the cache instead of rebuilding.
    ObjectIndexFree();
    // This check also reads the entries back in: after the free, count and find work again
    // although no rebuild has run.
    EXPECT_TRUE(ObjectIndexIsCurrent());
    EXPECT_EQ(ObjectIndexCount(), 4);
    EXPECT_NE(ObjectIndexFind(Header(kObjectTypeWater, "WATER1")), nullptr);
}

TEST_F(ObjectIndexTest, DisplayNamesGoToUtf8ThroughTheConversionTable)
{
    // "€" and "å" are the letters whose 8-bit codes (181, 197) are not their Latin-1 ones.
    std::string json = BannerJson("EURO");
    // Only the display name changes. The object name in the header stays "EURO", so the lookup
    // below still finds it. The search text must occur in the JSON, since replacing at a failed
    // find position throws.
    json.replace(json.find("Banner EURO"), std::strlen("Banner EURO"), "Café € på");
    PutObject(DataDir(), Compile(json));
    RebuildIndex();
    ObjectIndexEntryView view;
    ASSERT_TRUE(ObjectIndexEntryRead(ObjectIndexFind(Header(kObjectTypeBanner, "EURO")), &view));
    EXPECT_STREQ(view.displayName, "Café € på");
}

TEST_F(ObjectIndexTest, CacheGoesStaleOnLanguageFileCountSizeAndDate)
{
    using std::filesystem::path;
    // The change receives both folders, so a row can touch data files, the documents folder or
    // just the language.
    struct Case {
        const char* what;
        std::function<void(const path& data, const path& docs)> change;
    };
    // Language is on the list because the index holds display names, and those are picked by
    // language. The touched file keeps its size and the added and removed files change the number
    // of files, so the check has to compare more than one property.
    const Case cases[] = {
        {"language", [](const path&, const path&) { LanguageSet(2); }},
        {"file added", [](const path&, const path& docs) { PutObject(docs, Compile(BannerJson("EXTRA"))); }},
        {"file removed", [](const path& data, const path&) { std::filesystem::remove(data / "water1.pob"); }},
        {"file resized",
         [](const path& data, const path&) {
             std::vector<uint8_t> bytes = ReadBytes(data / "water1.pob");
             bytes.push_back(0);
             WriteBytes(data / "water1.pob", bytes);
         }},
        {"file touched",
         [](const path& data, const path&) {
             // Shifts the file's own time instead of setting the current one, so the date differs
             // even though the file was copied only a moment earlier.
             const path file = data / "water1.pob";
             std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(7));
         }},
    };
    for (const Case& c : cases) {
        // Undoes whatever the previous row did: the data folder is recreated from nothing, and the
        // cache and the added object are removed from the documents folder. Removing a file that
        // isn't there is not an error here.
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
        std::filesystem::remove(DocsDir() / "plugin.idx");
        std::filesystem::remove(DocsDir() / "extra.pob");
        CopyStarters();
        RebuildIndex();
        ObjectIndexFree();
        // Shows that the cache was current just before the change, so the false below can only
        // come from that change.
        ASSERT_TRUE(ObjectIndexIsCurrent()) << c.what;
        c.change(DataDir(), DocsDir());
        EXPECT_FALSE(ObjectIndexIsCurrent()) << c.what;
        // The next row builds its index in language 0 again; left at 2, the language row would
        // also alter the rows after it.
        LanguageSet(0);
    }
}

TEST_F(ObjectIndexTest, RebuildRunsTwentyFilesPerStepOverBothFolders)
{
    // 23 files here and one in the documents folder make 24. The first step handles 20 and returns
    // false for "more to do"; the second handles the remaining four and returns true.
    for (int i = 0; i < 23; i++)
        PutObject(DataDir(), Compile(BannerJson("BAN" + std::to_string(i))));
    PutObject(DocsDir(), Compile(BannerJson("MINE", 0)));
    ObjectIndexRebuildBegin();
    EXPECT_FALSE(ObjectIndexRebuildStep());
    EXPECT_EQ(ObjectIndexCount(), 20);
    EXPECT_TRUE(ObjectIndexRebuildStep());
    EXPECT_EQ(ObjectIndexCount(), 24);
    ObjectIndexEntryView view;
    EXPECT_EQ(ObjectIndexFind(Header(kObjectTypeBanner, "MINE", 0)), nullptr); // user-made: the checksum must match too
    // The compiled header carries the real checksum, which a user-made object needs to be found.
    ASSERT_TRUE(ObjectIndexEntryRead(ObjectIndexFind(Compile(BannerJson("MINE", 0)).header), &view));
    // Folder 2 is the documents folder; objects from the data folder have 0.
    EXPECT_EQ(view.folder, 2);
    // The entries walk back to back.
    int walked = 0;
    // Next returns null after the last entry, so the walk needs no count and must agree with the
    // stored one.
    for (const uint8_t* e = ObjectIndexFirst(); e != nullptr; e = ObjectIndexNext(e))
        walked++;
    EXPECT_EQ(walked, 24);
}

TEST_F(ObjectIndexTest, RebuildEndsWhenListedFilesVanishAndSkipsUnloadableOnes)
{
    CopyStarters();
    // Three bytes cannot hold even the 16-byte header, so the file is listed but cannot be loaded.
    WriteBytes(DataDir() / "broken.pob", {1, 2, 3});
    ObjectIndexRebuildBegin();
    // Must come after the begin call, which lists the files, and before the step, which reads
    // them. Of five listed files one is gone and one is unloadable, leaving three; five files fit
    // in one step, so it reports the end at once.
    std::filesystem::remove(DataDir() / "water1.pob");
    LogCapture log;
    EXPECT_TRUE(ObjectIndexRebuildStep());
    EXPECT_EQ(ObjectIndexCount(), 3);
    EXPECT_EQ(ObjectIndexFind(Header(kObjectTypeWater, "WATER1")), nullptr);
    EXPECT_TRUE(log.Contains("broken.pob"));
}

TEST_F(ObjectIndexTest, DamagedCacheEntriesEndTheReadAndForceARebuild)
{
    CopyStarters();
    RebuildIndex();
    ObjectIndexFree();
    // The rows below rely on this layout: the used size at byte 12, the entry count at byte 16,
    // and the first entry at byte 20. Within an entry the length is at offset 20, low byte first,
    // the folder at 24 and the file name from 25.
    const std::vector<uint8_t> good = ReadBytes(DocsDir() / "plugin.idx");
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // A length of 0 would keep a walk on the same entry for ever, and 0xFFF0 (65,520) would carry
    // it out of the block. The last row overwrites everything from the name to the end of the
    // entry, so no zero is left there to stop a string read.
    const Case cases[] = {
        {"entry length 0", [](std::vector<uint8_t>& b) { b[20 + 20] = 0, b[20 + 21] = 0; }},
        {"entry length past the block", [](std::vector<uint8_t>& b) { b[20 + 20] = 0xF0, b[20 + 21] = 0xFF; }},
        {"entry length not a multiple of 4", [](std::vector<uint8_t>& b) { b[20 + 20] += 1; }},
        {"more entries than stored", [](std::vector<uint8_t>& b) { b[16] += 1; }},
        {"used size past the file", [](std::vector<uint8_t>& b) { b[12] += 4; }},
        {"folder byte", [](std::vector<uint8_t>& b) { b[20 + 24] = 5; }},
        {"file name without end",
         [](std::vector<uint8_t>& b) {
             const size_t length = b[40] | b[41] << 8;
             std::memset(b.data() + 20 + 25, 'x', length - 25);
         }},
    };
    for (const Case& c : cases) {
        // Starts from the good bytes again, so damage does not pile up from row to row.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        WriteBytes(DocsDir() / "plugin.idx", bytes);
        LogCapture log;
        EXPECT_FALSE(ObjectIndexIsCurrent()) << c.what;
        // A refused cache must leave nothing behind. In the row with one entry too many, the
        // stored entries are themselves undamaged and still must not remain.
        EXPECT_EQ(ObjectIndexCount(), 0) << c.what;
        EXPECT_EQ(ObjectIndexFind(Header(kObjectTypeWater, "WATER1")), nullptr) << c.what;
    }
    // With the good bytes back the cache is accepted again, so a refusal leaves no lasting state,
    // and rewriting the cache file does not itself make it stale.
    WriteBytes(DocsDir() / "plugin.idx", good);
    EXPECT_TRUE(ObjectIndexIsCurrent());
}

// ---- Damaged object files ----------------------------------------------------------------------

class ObjectFileDamageTest : public ObjectTest {};

TEST_F(ObjectFileDamageTest, DamagedFilesAreRefusedWithAnError)
{
    // Data-level damage keeps the checksum right, so only the table checks catch it.
    auto rechecked = [](CompiledObject object, const std::function<void(std::vector<uint8_t>&)>& change) {
        change(object.data);
        // Computed after the change, from the changed data; with the old value the file would be
        // turned down for its checksum and the table checks would not be reached.
        object.header.checksum = ObjectChecksumCompute(object.header, object.data.data(), object.data.size());
        object.encoding = 0;
        return ObjectFileBytes(object);
    };
    const CompiledObject banner = Compile(BannerJson("DAMAGED"));
    // Where the banner's image table starts: fixed part, string table, group header.
    size_t table = sizeof(BannerObjectData);
    // Steps over one string entry at a time: the language byte, the text and its zero. A
    // three-letter text moves the position by 1 + 3 + 1 = 5.
    while (banner.data[table] != 0xFF)
        table += 1 + std::strlen(reinterpret_cast<const char*>(banner.data.data() + table + 1)) + 1;
    // One byte for the end mark and 16 for the group header.
    table += 1 + 16;
    // The image table opens with a four-byte count and a four-byte data size, then has 16 bytes
    // per image. In an image entry the data offset comes first and the row count is at 6. Setting
    // byte 2 of the count to 0x10 turns 8 images into 1,048,584; bytes 6 and 7 set to 0x00 and
    // 0x04 claim 1,024 rows.
    const size_t firstEntry = table + 8;

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // In a file the header takes 16 bytes, the encoding is byte 16, the stored length is bytes 17
    // to 20 with the low byte first, and the stored data starts at 21.
    std::vector<uint8_t> good = ObjectFileBytes(banner);
    std::vector<uint8_t> badChecksum = good;
    badChecksum.back() ^= 0x55;
    std::vector<uint8_t> storedTooLong = ObjectFileBytes(CompiledObject{banner.header, 0, banner.data});
    storedTooLong[17] = 0xFF; // a stored length far past the file
    storedTooLong[18] = 0xFF;
    std::vector<uint8_t> badRuns = good;
    badRuns.resize(good.size() - 3);
    // Rewrites only the low length byte, which counts on the loss of three bytes not reaching the
    // next one: 300 to 297 changes just the low byte, whereas 257 to 254 would change both.
    badRuns[17] = static_cast<uint8_t>(badRuns.size() - 21); // stored length fits, last run cut

    // The rows up to the unknown encoding damage the file around the data or its stored form.
    // Those built with rechecked unpack properly and carry a matching checksum, so each has to be
    // caught by a check on the contents.
    const Case cases[] = {
        {"short file", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 16)},
        {"empty data", [&] { auto b = std::vector<uint8_t>(good.begin(), good.begin() + 21);
                             std::fill(b.begin() + 16, b.end(), 0); return b; }()},
        {"bad checksum", badChecksum},
        {"stored length past the file", storedTooLong},
        {"run-length records cut", badRuns},
        {"unknown encoding", [&] { auto b = good; b[16] = 9; return b; }()},
        {"fixed part cut", rechecked(banner, [](std::vector<uint8_t>& d) { d.resize(6); })},
        {"string table without end", rechecked(banner, [](std::vector<uint8_t>& d) {
             // Cuts the data three bytes into the string table and makes the last byte neither a
             // zero nor an end mark, so a reader looking for either reaches the end of the data.
             d.resize(sizeof(BannerObjectData) + 3);
             d.back() = 'x'; })},
        {"image count past the data",
         rechecked(banner, [&](std::vector<uint8_t>& d) { d[table + 2] = 0x10; })},
        {"image data size past the data",
         rechecked(banner, [&](std::vector<uint8_t>& d) { d[table + 4 + 3] = 0x01; })},
        {"too few images", rechecked(banner, [&](std::vector<uint8_t>& d) {
             // Lowers the count to 3 and also removes the five entries no longer counted (80
             // bytes), so the pixel data still follows the entries directly. The table agrees with
             // itself and only the banner's need for more images is broken.
             d[table] = 3;
             d.erase(d.begin() + static_cast<long>(table + 8 + 3 * 16), d.begin() + static_cast<long>(table + 8 + 8 * 16)); })},
        {"image offset past the data",
         rechecked(banner, [&](std::vector<uint8_t>& d) { d[firstEntry + 16 + 2] = 0x40; })},
        {"image rows past the data",
         rechecked(banner, [&](std::vector<uint8_t>& d) { d[firstEntry + 6] = 0x00; d[firstEntry + 7] = 0x04; })},
        {"price not above 0",
         rechecked(banner, [](std::vector<uint8_t>& d) { d[offsetof(BannerObjectData, price)] = 0;
                                                         d[offsetof(BannerObjectData, price) + 1] = 0; })},
        {"unsupported type", [&] {
             CompiledObject ride = banner;
             ride.header.flags = 0x80;
             // The flags byte is covered by the checksum, so a new type needs a new checksum;
             // otherwise this row would merely repeat the bad checksum one.
             ride.header.checksum = ObjectChecksumCompute(ride.header, ride.data.data(), ride.data.size());
             return ObjectFileBytes(ride); }()},
    };
    for (const Case& c : cases) {
        // The same file name serves each row, so the earlier file and the cache made from it are
        // cleared first.
        std::filesystem::remove(DataDir() / "damaged.pob");
        std::filesystem::remove(DocsDir() / "plugin.idx");
        WriteBytes(DataDir() / "damaged.pob", c.bytes);
        LogCapture log;
        RebuildIndex();
        EXPECT_EQ(ObjectIndexCount(), 0) << c.what;
        EXPECT_TRUE(log.Contains("Objects: ")) << c.what;
    }

    // A file that was sound when indexed and damaged since is refused by the load.
    WriteBytes(DataDir() / "damaged.pob", good);
    RebuildIndex();
    ASSERT_EQ(ObjectIndexCount(), 1);
    // The index in memory still lists the object, so the load gets as far as the file and must
    // check it again. That gives -2, unlike the -1 for an object that isn't indexed.
    WriteBytes(DataDir() / "damaged.pob", badChecksum);
    EXPECT_FALSE(ObjectLoad(banner.header));
    EXPECT_EQ(g_ObjectLoad.errorCode, -2);
    // The reported name keeps its blank padding: seven letters and one blank.
    EXPECT_STREQ(g_ObjectLoad.errorName, "DAMAGED ");
    EXPECT_EQ(ObjectSlotData(kObjectTypeBanner, 0), nullptr);
}

TEST_F(ObjectFileDamageTest, ImportCheck)
{
    // The check answers 0 for a sound file not yet known, -2 for an object already in the index,
    // and -1 for a file that is damaged, missing or named by a path leading out of the folder.
    const CompiledObject mine = Compile(BannerJson("MINE", 0));
    PutObject(DocsDir(), mine, "offered.pob");
    EXPECT_EQ(ObjectFileCheck("offered.pob"), 0);
    RebuildIndex(); // the documents folder is also folder 2: now indexed
    EXPECT_EQ(ObjectFileCheck("offered.pob"), -2);
    std::vector<uint8_t> bytes = ObjectFileBytes(mine);
    bytes[30] ^= 1;
    WriteBytes(DocsDir() / "bad.pob", bytes);
    EXPECT_EQ(ObjectFileCheck("bad.pob"), -1);
    EXPECT_EQ(ObjectFileCheck("missing.pob"), -1);
    EXPECT_EQ(ObjectFileCheck("../escape.pob"), -1);
}

// ---- Image and chunk bounds ----------------------------------------------------------------------

TEST_F(ObjectFileDamageTest, ImagesThatWouldLeaveTheSpriteTableAreNotAdded)
{
    std::vector<SpriteImage> images(8, SpriteImageEmpty());
    std::vector<uint8_t> table = SpriteImageTableBuild(images);
    ObjectCursor cursor = ObjectCursorAt(table.data(), static_cast<uint32_t>(table.size()), 0);
    // Leaves room for four images while the table brings eight. The expected result is all or
    // nothing: the counter does not move and no partial set is added.
    g_ObjectLoad.imageCounter = kSpriteTableSize - 4;
    LogCapture log;
    EXPECT_EQ(ObjectImagesLoad(&cursor), kSpriteTableSize - 4);
    EXPECT_EQ(g_ObjectLoad.imageCounter, kSpriteTableSize - 4);
    // The cursor still passes the whole table, so a caller can go on with whatever follows it.
    EXPECT_EQ(cursor.position, table.size());
    EXPECT_TRUE(log.Contains("image list is full"));
    // The counter is global; left near the end it would make later loads run out of room.
    g_ObjectLoad.imageCounter = kSpriteObjectImageBase;
}

TEST_F(ObjectFileDamageTest, ChunkLongerThanItsBlockIsRefusedAndSkipped)
{
    const CompiledObject banner = Compile(BannerJson("LONG"));
    // The same data is stored in three encodings, since each is unpacked differently and each has
    // to respect the limit. The messages print the encoding as an int because a uint8_t would
    // appear as a character.
    for (uint8_t encoding : {0, 1, 3}) {
        CompiledObject object = banner;
        object.encoding = encoding;
        std::vector<uint8_t> bytes = ObjectFileBytes(object);
        bytes.push_back(0xAB); // a marker after the chunk
        WriteBytes(DocsDir() / "chunk.bin", bytes);
        CoreFileStream* stream = FileOpenRead(fs, "chunk.bin", CoreFolderDocuments, 1);
        ASSERT_NE(stream, nullptr);
        // Skips the object header, so the stream stands at the start of the chunk.
        FileSeek(fs, stream, 16);
        // The call is told the block is one byte shorter than the unpacked data. Eight more bytes
        // of 0xEE lie behind that limit and reveal a write past it.
        std::vector<uint8_t> block(banner.data.size() - 1 + 8, 0xEE);
        EXPECT_EQ(ParkChunkReadWhole(stream, block.data(), static_cast<uint32_t>(banner.data.size() - 1)), 0u)
            << int(encoding);
        for (size_t i = banner.data.size() - 1; i < block.size(); i++)
            EXPECT_EQ(block[i], 0xEE); // nothing written past the block
        uint8_t marker = 0;
        // Reading the marker next shows that the refused chunk was still consumed in full;
        // otherwise whatever follows it in a park file would be read from the wrong position.
        EXPECT_EQ(FileRead(fs, stream, 1, &marker), 1);
        EXPECT_EQ(marker, 0xAB) << int(encoding);
        FileClose(fs, stream);
    }
}

// ---- Packed objects ----------------------------------------------------------------------------------

class ObjectPackedTest : public ObjectTest {
protected:
    // Writes the loaded user-made objects into a "park file" and opens it for reading.
    CoreFileStream* PackLoaded()
    {
        CoreFileStream* out = FileOpenWrite(fs, "park.bin", CoreFolderDocuments, 1);
        // The chunk code works on this global state, so the stream and encoding are set before
        // writing. Packing may use another encoding for the objects but has to put this one back.
        g_ParkChunk.stream = out;
        g_ParkChunk.encoding = ParkChunkRotated;
        ObjectsWritePacked(out);
        EXPECT_EQ(g_ParkChunk.encoding, ParkChunkRotated); // the writer's encoding is kept
        FileClose(fs, out);
        ObjectsReloadAll();
        CoreFileStream* in = FileOpenRead(fs, "park.bin", CoreFolderDocuments, 1);
        // ObjectInstallFromPark takes no argument and reads from this stream. The caller receives
        // it open and has to close it.
        g_ParkChunk.stream = in;
        return in;
    }
};

TEST_F(ObjectPackedTest, UserObjectsArePackedAndInstalledUnderFreeNames)
{
    const CompiledObject mine = Compile(BannerJson("MYBANNER", 0));
    PutObject(DataDir(), mine, "source.pob");
    CopyStarters();
    RebuildIndex();
    ASSERT_TRUE(ObjectLoad(mine.header));
    // A load writes the slot it used back into this field, so without the reset the next load
    // would ask for that slot number instead of any free one.
    g_ObjectLoad.requestedSlot = -1;
    ASSERT_TRUE(ObjectLoad(Header(kObjectTypeWater, "WATER1")));
    ObjectsReloadAll();
    // Two objects are loaded, but the water is not user-made and is therefore not packed.
    EXPECT_EQ(ObjectsCountPacked(), 1);

    CoreFileStream* in = PackLoaded();
    // The index holds it: nothing is written.
    EXPECT_FALSE(ObjectInstallFromPark());
    FileClose(fs, in);

    // Without it in the index, the file is written, then under numbered names.
    std::filesystem::remove(DataDir() / "source.pob");
    // Brings the index in line with the deleted file; while the object was still listed, the
    // install would write nothing.
    RebuildIndex();
    for (const char* expected : {"mybanner.pob", "myba0000.pob", "myba0001.pob"}) {
        in = FileOpenRead(fs, "park.bin", CoreFolderDocuments, 1);
        // Each pass reads the park file from its start. The index is not rebuilt in between, so
        // the object stays unknown while its file names fill up: first the full name, then its
        // first four characters with 0000, then with 0001.
        g_ParkChunk.stream = in;
        EXPECT_TRUE(ObjectInstallFromPark()) << expected;
        FileClose(fs, in);
        EXPECT_TRUE(std::filesystem::exists(DocsDir() / expected)) << expected;
        // Byte for byte the same as the compiled object, so the header, encoding and stored data
        // all survive the trip through the park file.
        EXPECT_EQ(ReadBytes(DocsDir() / expected), ObjectFileBytes(mine)) << expected;
    }
    // Every slot is empty again afterwards.
    EXPECT_EQ(ObjectFirstFreeSlot(kObjectTypeBanner), 0);
    EXPECT_EQ(ObjectFirstFreeSlot(kObjectTypeWater), 0);
}

TEST_F(ObjectPackedTest, InstalledFileNamesStayInsideTheDocumentsFolder)
{
    struct Case {
        const char* name;
        const char* file;
    };
    // Letters become lower case, and dots, slashes, backslashes and tildes each become an
    // underscore: "../../ab" has six such characters before "ab". The blanks that pad a short name
    // do not appear in the result.
    for (const Case& c : {Case{"../../ab", "______ab.pob"}, Case{"/etc/pw", "_etc_pw.pob"}, Case{"A.B\\C~", "a_b_c_.pob"}}) {
        ObjectHeader header = Header(kObjectTypeBanner, c.name, 0);
        char name[32];
        ASSERT_TRUE(ObjectPackedFileName(header, name, sizeof name));
        EXPECT_STREQ(name, c.file);
        EXPECT_THAT(name, testing::MatchesRegex("[a-z0-9_]+\\.pob"));
    }
    // A name that starts with a blank goes straight to the numbered form.
    char name[32];
    // The numbered form takes the first four characters, blank, x, blank, blank, giving "_x__",
    // and then adds 0000.
    ASSERT_TRUE(ObjectPackedFileName(Header(kObjectTypeBanner, " x", 0), name, sizeof name));
    EXPECT_STREQ(name, "_x__0000.pob");

    // Installed for real from a packed object with such a name.
    const CompiledObject evil = Compile(BannerJson("../../ev", 0));
    WriteBytes(DocsDir() / "evil.pob", ObjectFileBytes(evil));
    RebuildIndex();
    ASSERT_TRUE(ObjectLoad(evil.header));
    ObjectsReloadAll();
    CoreFileStream* in = PackLoaded();
    // The file is deleted only after packing, because the object had to be loaded from it first.
    // The rebuild then makes the object unknown, which forces the install to write a file.
    std::filesystem::remove(DocsDir() / "evil.pob");
    RebuildIndex();
    g_ParkChunk.stream = in;
    EXPECT_TRUE(ObjectInstallFromPark());
    FileClose(fs, in);
    EXPECT_TRUE(std::filesystem::exists(DocsDir() / "______ev.pob"));
    // This is where "../../ev" would lead from the documents folder if the name were used as it
    // stands.
    EXPECT_FALSE(std::filesystem::exists(DocsDir().parent_path().parent_path() / "ev.pob"));
}

TEST_F(ObjectPackedTest, DamagedPackedObjectIsNotInstalledAndTheStreamStaysInStep)
{
    const CompiledObject mine = Compile(BannerJson("MINE", 0));
    std::vector<uint8_t> bytes = ObjectFileBytes(mine);
    bytes[bytes.size() - 1] ^= 0x33; // checksum no longer matches
    bytes.push_back(0x5A);
    // An object file has the layout a packed object is read in, header then chunk, so its bytes
    // can stand in for a park file here.
    WriteBytes(DocsDir() / "park.bin", bytes);
    CoreFileStream* in = FileOpenRead(fs, "park.bin", CoreFolderDocuments, 1);
    g_ParkChunk.stream = in;
    LogCapture log;
    EXPECT_FALSE(ObjectInstallFromPark());
    uint8_t marker = 0;
    // The byte after the damaged object is the next one read, so the rest of a park file could
    // still be loaded after the refusal.
    EXPECT_EQ(FileRead(fs, in, 1, &marker), 1);
    EXPECT_EQ(marker, 0x5A);
    FileClose(fs, in);
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "mine.pob"));
    EXPECT_TRUE(log.Contains("damaged"));
}

// ---- Loading ----------------------------------------------------------------------------------------

class ObjectLoadTest : public ObjectTest {};

TEST_F(ObjectLoadTest, EveryStarterObjectLoadsThroughTheCore)
{
    CopyStarters();
    RebuildIndex();
    // The working palette is put into a known state before the loads, because the water object's
    // colours are compared with it further down.
    PaletteRemapsBuild();
    PaletteResetWorking();
    const ObjectHeader headers[] = {Header(kObjectTypeBanner, "BANNER1"), Header(kObjectTypeParkEntrance, "PKENT1"),
                                    Header(kObjectTypeWater, "WATER1"), Header(kObjectTypeScenarioText, "SCTXT1")};
    for (const ObjectHeader& header : headers) {
        g_ObjectLoad.requestedSlot = -1;
        EXPECT_TRUE(ObjectLoad(header)) << std::string(header.name, 8);
        EXPECT_EQ(g_ObjectLoad.errorCode, 0);
    }
    // Renumbers the images in slot order, which the image base checks below depend on.
    ObjectsReloadAll();

    EXPECT_STREQ(ObjectText(ObjectGetNameStringId(kObjectTypeBanner, 0)), "Pennant Banner");
    EXPECT_STREQ(ObjectText(ObjectGetNameStringId(kObjectTypeParkEntrance, 0)), "Timber Gate");
    EXPECT_STREQ(ObjectText(ObjectGetNameStringId(kObjectTypeWater, 0)), "Natural Water");
    const auto* texts = reinterpret_cast<const ScenarioTextObjectData*>(ObjectSlotData(kObjectTypeScenarioText, 0));
    EXPECT_STREQ(ObjectText(texts->stringIds[0]), "Quarnby Meadows");
    EXPECT_STREQ(ObjectText(texts->stringIds[1]), "Meadow Park");
    char details[256];
    // With the text flag set and no draw target, the preview writes the scenario's details into
    // the buffer. The check after it compares only the beginning of that text.
    ObjectTypePaintPreview(ObjectSlotData(kObjectTypeScenarioText, 0), ObjectSlotLength(kObjectTypeScenarioText, 0),
                           kObjectTypeScenarioText, 0, 0, nullptr, true, details, sizeof details);
    EXPECT_EQ(std::string(details).rfind("Build a small park", 0), 0u);

    // Images follow each other in slot order from 62,125.
    const auto* banner = reinterpret_cast<const BannerObjectData*>(ObjectSlotData(kObjectTypeBanner, 0));
    const auto* entrance = reinterpret_cast<const ParkEntranceObjectData*>(ObjectSlotData(kObjectTypeParkEntrance, 0));
    const auto* water = reinterpret_cast<const WaterObjectData*>(ObjectSlotData(kObjectTypeWater, 0));
    // Eight banner images, twelve for the entrance and five for the water give bases 0, 8 and 20
    // and a counter of 25. The water's second base points at the fifth of its images, 20 + 4.
    EXPECT_EQ(LoadLe32(banner->imageBase), kSpriteObjectImageBase);
    EXPECT_EQ(banner->sceneryGroup, 255);
    EXPECT_EQ(LoadLe32(entrance->imageBase), kSpriteObjectImageBase + 8);
    EXPECT_EQ(LoadLe32(water->imageBase), kSpriteObjectImageBase + 20);
    EXPECT_EQ(LoadLe32(water->imageBase4), kSpriteObjectImageBase + 24);
    EXPECT_EQ(g_ObjectLoad.imageCounter, kSpriteObjectImageBase + 25);
    for (uint32_t id = kSpriteObjectImageBase; id < g_ObjectLoad.imageCounter; id++)
        EXPECT_NE(g_aSpriteElements[id].pData, nullptr) << id;

    // The records the world's painters and commands read.
    EXPECT_EQ(g_aBannerObjects[0].imageBase, kSpriteObjectImageBase);
    EXPECT_EQ(g_aBannerObjects[0].price, 200);
    EXPECT_EQ(g_aBannerObjects[0].flags, kBannerObjectFlagColour);
    EXPECT_EQ(g_aBannerObjects[0].sceneryGroupSlot, 255);
    EXPECT_EQ(g_WaterObject.imageBase, kSpriteObjectImageBase + 20);
    EXPECT_TRUE(WaterObjectBirdsVisit());

    // The water object's palette reaches the working palette (blue, green, red).
    EXPECT_EQ(g_uWaterObjectImageBase, kSpriteObjectImageBase + 20);
    // The working palette has the channels in the opposite order to the built-in one: its byte 0
    // is compared with built-in byte 2, and the middle byte is the same in both.
    for (int i = 238; i <= 242; i++)
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(g_aWorkingPalette[i][k], g_aBuiltinPalette[i][2 - k]) << i;

    // The banner's preview draws its two images.
    std::vector<uint8_t> pixels(128 * 128, 0);
    DrawTarget target = {pixels.data(), 0, 0, 128, 128, 0, 0};
    ObjectTypePaintPreview(ObjectSlotData(kObjectTypeBanner, 0), ObjectSlotLength(kObjectTypeBanner, 0), kObjectTypeBanner,
                           64, 80, &target, false, nullptr, 0);
    // The buffer starts as zeros, so a pixel that isn't zero was drawn. The bound is loose: it
    // proves that something visible appeared, not its exact shape.
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != 0; }), 20);

    // Unloading must undo what loading set up: the painters' records, the water's image base, the
    // name ids and the sprite entries.
    ObjectsUnloadAll();
    EXPECT_EQ(g_uWaterObjectImageBase, 0xFFFFFFFFu);
    EXPECT_FALSE(WaterObjectBirdsVisit());
    EXPECT_EQ(g_aBannerObjects[0].price, 0);
    EXPECT_EQ(ObjectGetNameStringId(kObjectTypeBanner, 0), 0);
    EXPECT_EQ(g_aSpriteElements[kSpriteObjectImageBase].pData, nullptr);
}

TEST_F(ObjectLoadTest, LoadsIntoRequestedSlotsAndRenumbersImagesOnFixUp)
{
    for (const char* name : {"BANA", "BANB", "BANC"})
        PutObject(DataDir(), Compile(BannerJson(name)));
    RebuildIndex();
    // Slots are filled as 5, then 2, then the first free one, so load order and slot order differ
    // and the image numbering below shows which of them counts.
    g_ObjectLoad.requestedSlot = 5;
    ASSERT_TRUE(ObjectLoad(Header(kObjectTypeBanner, "BANA")));
    EXPECT_EQ(g_ObjectLoad.requestedSlot, 5);
    g_ObjectLoad.requestedSlot = 2;
    ASSERT_TRUE(ObjectLoad(Header(kObjectTypeBanner, "BANB")));
    g_ObjectLoad.requestedSlot = -1;
    ASSERT_TRUE(ObjectLoad(Header(kObjectTypeBanner, "BANC")));
    // A request of -1 is replaced by the slot that was chosen, here 0.
    EXPECT_EQ(g_ObjectLoad.requestedSlot, 0);

    int type = -1, slot = -1;
    const ObjectHeader wanted = Header(kObjectTypeBanner, "BANA");
    ASSERT_TRUE(ObjectFindLoaded(&wanted, &type, &slot));
    EXPECT_EQ(type, kObjectTypeBanner);
    EXPECT_EQ(slot, 5);
    EXPECT_EQ(std::memcmp(g_aObjectSlots[ObjectSlotBase(kObjectTypeBanner) + 5].header.name, "BANA    ", 8), 0);
    // The slot took the object: its invented-scenery bit (1,024 + slot) is cleared.
    g_ParkState.inventedScenery[(1024 + 1) / 32] = 0xFFFFFFFF;
    g_ObjectLoad.requestedSlot = 1;
    ASSERT_TRUE(ObjectLoad(Header(kObjectTypeBanner, "BANA"))); // the same object twice is allowed
    EXPECT_EQ(g_ParkState.inventedScenery[(1024 + 1) / 32] & (1u << ((1024 + 1) % 32)), 0u);
    // Removes the second copy again, so the numbering below involves only slots 0, 2 and 5.
    ObjectSlotUnload(kObjectTypeBanner, 1);

    ObjectsReloadAll();
    auto base = [](int s) {
        // Fetches the slot's data at each call, so the value is the current one after another
        // reload.
        return LoadLe32(reinterpret_cast<const BannerObjectData*>(ObjectSlotData(kObjectTypeBanner, s))->imageBase);
    };
    // Eight images per banner, handed out by slot and not by load order: slot 5 was loaded first
    // yet has the last range. When slot 2 is unloaded, slot 5 moves down from 16 to 8 at the next
    // reload, not before.
    EXPECT_EQ(base(0), kSpriteObjectImageBase);
    EXPECT_EQ(base(2), kSpriteObjectImageBase + 8);
    EXPECT_EQ(base(5), kSpriteObjectImageBase + 16);
    ObjectUnload(Header(kObjectTypeBanner, "BANB"));
    EXPECT_EQ(ObjectSlotData(kObjectTypeBanner, 2), nullptr);
    ObjectsReloadAll();
    EXPECT_EQ(base(5), kSpriteObjectImageBase + 8);
    EXPECT_EQ(g_aSpriteElements[kSpriteObjectImageBase + 16].pData, nullptr); // no stale image left behind

    struct Case {
        const char* what;
        int requested;
        const char* name;
    };
    // Banner BANB is still indexed and no longer loaded, so the first two rows fail on the slot
    // alone; 32 is just past the last banner slot. The third has a valid request but no such
    // object.
    for (const Case& c : {Case{"slot taken", 5, "BANB"}, Case{"no such slot", 32, "BANB"},
                          Case{"not indexed", -1, "NOSUCH"}}) {
        g_ObjectLoad.requestedSlot = c.requested;
        LogCapture log;
        EXPECT_FALSE(ObjectLoad(Header(kObjectTypeBanner, c.name))) << c.what;
        EXPECT_EQ(g_ObjectLoad.errorCode, -1) << c.what;
        EXPECT_FALSE(log.Lines().empty()) << c.what;
    }
}

TEST_F(ObjectLoadTest, TemporaryLoadUsesThePreviewImages)
{
    CopyStarters();
    RebuildIndex();
    ASSERT_TRUE(ObjectLoadTemporary(Header(kObjectTypeParkEntrance, "PKENT1")));
    EXPECT_EQ(g_ObjectTemporary.imageCount, 12u);
    EXPECT_EQ(LoadLe32(reinterpret_cast<const ParkEntranceObjectData*>(g_ObjectTemporary.pData)->imageBase),
              kSpritePreviewImageBase);
    // Image 11 is the last of the twelve, so the whole set has been added.
    EXPECT_NE(g_aSpriteElements[kSpritePreviewImageBase + 11].pData, nullptr);
    // A temporary load uses its own image range, so neither the counter for loaded objects nor a
    // slot is affected.
    EXPECT_EQ(g_ObjectLoad.imageCounter, kSpriteObjectImageBase);
    EXPECT_EQ(ObjectFirstFreeSlot(kObjectTypeParkEntrance), 0);
    ObjectTemporaryFree();
    EXPECT_EQ(g_aSpriteElements[kSpritePreviewImageBase].pData, nullptr);
    EXPECT_FALSE(ObjectLoadTemporary(Header(kObjectTypeParkEntrance, "NOSUCH")));

    // A preview borrows slot 0's texts, never the slot's records or the palette.
    ASSERT_TRUE(ObjectLoadTemporary(Header(kObjectTypeBanner, "BANNER1")));
    // Follows the banner preview without a free in between, so a temporary load must cope with an
    // earlier one still being held.
    ASSERT_TRUE(ObjectLoadTemporary(Header(kObjectTypeWater, "WATER1")));
    EXPECT_EQ(g_aBannerObjects[0].price, 0);
    EXPECT_EQ(g_uWaterObjectImageBase, 0xFFFFFFFFu);
    ObjectTemporaryFree();

    // A preview of another scenario's text leaves the loaded one's texts as they were.
    PutObject(DataDir(), Compile(R"({"type": "scenario_text", "name": "OTHER", "strings": [
        {"english": "Other Scenario"}, {"english": "Other Park"}, {"english": "Other details"}]})"));
    RebuildIndex();
    g_ObjectLoad.requestedSlot = -1;
    ASSERT_TRUE(ObjectLoad(Header(kObjectTypeScenarioText, "SCTXT1")));
    ObjectsReloadAll();
    // The id is fetched once and used again below: it belongs to slot 0 and stays the same while
    // the text behind it changes.
    const uint16_t nameId = ObjectGetNameStringId(kObjectTypeScenarioText, 0);
    ASSERT_TRUE(ObjectLoadTemporary(Header(kObjectTypeScenarioText, "OTHER")));
    char details[64];
    ObjectTypePaintPreview(g_ObjectTemporary.pData, g_ObjectTemporary.length, kObjectTypeScenarioText, 0, 0, nullptr,
                           true, details, sizeof details);
    EXPECT_STREQ(details, "Other details");
    // While the preview is held, the loaded scenario's own id yields the preview's text. The
    // original returns only with ObjectTemporaryFree, so code that shows the loaded texts has to
    // free the preview first.
    EXPECT_STREQ(ObjectText(nameId), "Other Scenario");
    ObjectTemporaryFree();
    EXPECT_STREQ(ObjectText(nameId), "Quarnby Meadows");
}

} // namespace
