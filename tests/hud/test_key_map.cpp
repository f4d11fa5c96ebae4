// The key map in "keymap.cfg": reading, writing through a temporary file,
// the slots it refuses and the default bindings.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

#include "hud/facade/GameManager.h"
#include "tests/core/file_test_env.h"

namespace {
std::vector<uint8_t> Records(const std::vector<std::pair<int32_t, int32_t>>& pairs)
{
    std::vector<uint8_t> bytes;
    for (const auto& [slot, key] : pairs)
        for (int32_t value : {slot, key})
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
    return bytes;
}
} // namespace

class KeyMap : public FileTest {
protected:
    std::filesystem::path MapFile() const { return DocsDir() / kKeyMapFileName; }
    GameManager keys; // a game manager without its interface object: the key map alone
};

TEST_F(KeyMap, AnEmptyFileLeavesEverySlotEmptyAndTheDefaultsFillThem)
{
    WriteBytes(MapFile(), {});
    keys.LoadKeyMap();
    EXPECT_EQ(keys.CountKeyBindings(), 0);
    EXPECT_FALSE(keys.IsKeyMapDirty());
    // What the HUD manager does then: clear, set the defaults, save.
    keys.ClearKeyMap();
    keys.SetKeyBindings(kDefaultKeyBindings);
    ASSERT_TRUE(keys.SaveKeyMap());
    keys.LoadKeyMap();
    EXPECT_EQ(keys.GetKeyBinding(1), 0x8008);
    EXPECT_EQ(keys.GetKeyBinding(37), 0x4055);
    EXPECT_EQ(keys.GetKeyBinding(38), 0x8055);
    for (int slot = 39; slot < kKeyMapSlots; ++slot)
        EXPECT_EQ(keys.GetKeyBinding(slot), kKeyNone) << slot;
    EXPECT_EQ(keys.CountKeyBindings(), kDefaultKeyBindingCount);
}

TEST_F(KeyMap, AClearedMapIsOneEndRecord)
{
    keys.ClearKeyMap();
    ASSERT_TRUE(keys.SaveKeyMap());
    EXPECT_EQ(ReadBytes(MapFile()), std::vector<uint8_t>(8, 0xFF));
    EXPECT_FALSE(keys.IsKeyMapDirty());
}

TEST_F(KeyMap, AnUnchangedMapWritesNothing)
{
    keys.LoadKeyMap();
    EXPECT_TRUE(keys.SaveKeyMap());
    EXPECT_FALSE(std::filesystem::exists(MapFile()));
}

TEST_F(KeyMap, SlotsOutsideTheMapAreRefused)
{
    struct Case {
        int slot;
        bool stored;
    };
    const Case cases[] = {{0, true}, {63, true}, {64, false}, {-1, false}, {1000, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(keys.SetKeyBinding(c.slot, 65), c.stored) << c.slot;
        EXPECT_EQ(keys.GetKeyBinding(c.slot), c.stored ? 65 : kKeyNone) << c.slot;
    }
    const KeyBinding table[] = {{2, 66}, {64, 67}, {-7, 68}, {5, 69}, {-1, kKeyNone}};
    EXPECT_EQ(keys.SetKeyBindings(table), 2);
    EXPECT_EQ(keys.GetKeyBinding(5), 69);
}

// A record whose slot has no place in the map used to be written past it.
TEST_F(KeyMap, ReadingSkipsRecordsOfOtherSlotsAndStopsAtTheEnd)
{
    std::vector<uint8_t> bytes = Records({{3, 70}, {64, 71}, {-5, 72}, {1 << 20, 73}, {4, 74}, {-1, -1}, {6, 75}});
    bytes.insert(bytes.end(), {0x01, 0x02, 0x03}); // a short record past the end
    WriteBytes(MapFile(), bytes);
    keys.LoadKeyMap();
    EXPECT_EQ(keys.GetKeyBinding(3), 70);
    EXPECT_EQ(keys.GetKeyBinding(4), 74);
    EXPECT_EQ(keys.GetKeyBinding(6), kKeyNone) << "after the end record";
    EXPECT_EQ(keys.CountKeyBindings(), 2);
}

TEST_F(KeyMap, AShortFileEndsAtItsLastWholeRecord)
{
    std::vector<uint8_t> bytes = Records({{7, 80}, {8, 81}});
    bytes.resize(bytes.size() - 3);
    WriteBytes(MapFile(), bytes);
    keys.LoadKeyMap();
    EXPECT_EQ(keys.GetKeyBinding(7), 80);
    EXPECT_EQ(keys.GetKeyBinding(8), kKeyNone);
}

// The flag used to be cleared first and the file truncated in place: a
// failed write lost the old map and the change alike.
TEST_F(KeyMap, AFailedWriteKeepsTheOldFileAndTheChange)
{
    const std::vector<uint8_t> old = Records({{9, 90}, {-1, -1}});
    WriteBytes(MapFile(), old);
    keys.LoadKeyMap();
    keys.SetKeyBinding(10, 91);
    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directories(DocsDir() / "keymap.cfg.tmp" / "in-the-way");
    EXPECT_FALSE(keys.SaveKeyMap());
    EXPECT_TRUE(keys.IsKeyMapDirty());
    EXPECT_EQ(ReadBytes(MapFile()), old);
    std::filesystem::remove_all(DocsDir() / "keymap.cfg.tmp");
    EXPECT_TRUE(keys.SaveKeyMap());
    EXPECT_FALSE(keys.IsKeyMapDirty());
    keys.LoadKeyMap();
    EXPECT_EQ(keys.GetKeyBinding(10), 91);
}

// A full disk fails no buffered write, only the flush and the close: the old
// map stays, and so does the change. A file size limit of nothing stands in
// for the full disk.
TEST_F(KeyMap, AFullDiskKeepsTheOldFileAndTheChange)
{
    const std::vector<uint8_t> old = Records({{9, 90}, {-1, -1}});
    WriteBytes(MapFile(), old);
    keys.LoadKeyMap();
    keys.SetKeyBinding(10, 91);
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    const bool written = keys.SaveKeyMap();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_TRUE(keys.IsKeyMapDirty());
    EXPECT_EQ(ReadBytes(MapFile()), old);
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "keymap.cfg.tmp"));
}

// A map the writer could not have written (cut short, a slot past the map,
// bytes after its end) gives the keys it holds, and is kept aside whole
// before a whole file of those keys takes its place.
TEST_F(KeyMap, ADamagedFileIsKeptAsideAndAWholeOneWritten)
{
    std::vector<uint8_t> trailing = Records({{12, 120}, {-1, -1}});
    trailing.push_back(0x07);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* kept;
    };
    const Case cases[] = {
        {"cut short", Records({{12, 120}, {13, 130}}), "keymap.cfg.damaged"},
        {"a slot past the map", Records({{12, 120}, {99, 131}, {-1, -1}}), "keymap.cfg.damaged.2"},
        {"bytes after its end", trailing, "keymap.cfg.damaged.3"},
    };
    for (const Case& c : cases) {
        WriteBytes(MapFile(), c.bytes);
        keys.LoadKeyMap();
        EXPECT_EQ(keys.GetKeyBinding(12), 120) << c.what;
        EXPECT_EQ(ReadBytes(DocsDir() / c.kept), c.bytes) << c.what;
        EXPECT_FALSE(keys.IsKeyMapDirty()) << c.what;
        const std::vector<uint8_t> whole = ReadBytes(MapFile());
        ASSERT_GE(whole.size(), 16u) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(whole.end() - 8, whole.end()), std::vector<uint8_t>(8, 0xFF)) << c.what;
        keys.LoadKeyMap();
        EXPECT_EQ(keys.GetKeyBinding(12), 120) << c.what;
        EXPECT_FALSE(std::filesystem::exists(DocsDir() / (std::string(c.kept) + ".2"))) << c.what << ": read again, it is whole";
    }
}
