// Saving and loading a park keeps every kind of scenery: small scenery with
// its age and colours, walls with their slopes, colours and door frames,
// sign walls and large scenery with their banner records.
#include <gtest/gtest.h>

#include <vector>

#include "core/world/banner.h"
#include "core/world/large_scenery.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "tests/core/park_file_fixture.h"

namespace {

// Builds one tile with a small item, a wall and a sign wall, and a neighbour with a piece of large
// scenery, then saves, resets, loads and compares. The elements are written byte by byte with
// unusual values, so that a field lost on the way shows up. Copies of both tiles and of the banner
// records are taken before saving, because the reset replaces the live ones.
class ScenerySaveTest : public ParkFileTest {
protected:
    // Copies the tile's elements, which lie one after another in memory, up to and including the
    // one flagged as last.
    static std::vector<MapElement> Tile(int32_t x, int32_t y)
    {
        std::vector<MapElement> run;
        for (MapElement* e = MapGetFirstElement(x, y);; ++e) {
            run.push_back(*e);
            if (e->IsLastOfTile())
                break;
        }
        return run;
    }
};

TEST_F(ScenerySaveTest, EveryKindOfSceneryComesBack)
{
    BuildPark();
    constexpr int32_t x = 2112;
    constexpr int32_t y = 2048;
    MapElement* small = Put(x, y, MapElementType::SmallScenery, 14, 18);
    small->typeAndDirection = kSmallSceneryElementType | 2 | 1 << 6;
    // The last-of-tile flag belongs to the element's position, not to its content, so it is kept;
    // without it, Tile would read on into other elements.
    small->flags = static_cast<uint8_t>((small->flags & kMapElementFlagLastOfTile) | 0x02);
    small->data[0] = 3;
    small->data[1] = 77;
    small->data[2] = 9 | kSmallSceneryRaised;
    small->data[3] = 0xE4;
    MapElement* wall = Put(x, y, MapElementType::Wall, 16, 22);
    wall->typeAndDirection = kWallElementType | 1 | 0x80;
    wall->flags = static_cast<uint8_t>((wall->flags & kMapElementFlagLastOfTile) | 0x40);
    wall->data[0] = 2;
    wall->data[2] = 0xA5;
    // The door's frame number starts at bit 3, so frame 5 is stored as 40 beside the track flag.
    wall->data[3] = kWallDoorAcrossTrack | 5 << 3;
    const uint8_t signBanner = BannerAllocate(kCommandFlagApply);
    g_aBanners[signBanner].flags |= 0x08;
    MapElement* sign = Put(x, y, MapElementType::Wall, 16, 18);
    sign->typeAndDirection = kWallElementType | 3;
    sign->data[0] = 4;
    sign->data[1] = signBanner;
    const uint8_t largeBanner = BannerAllocate(kCommandFlagApply);
    MapElement* large = Put(x + 32, y, MapElementType::LargeScenery, 14, 22);
    // Large scenery has no byte to spare for its banner, so the index is split: bits 6-7 go into
    // the type byte, bits 3-5 into the top of data[2] and bits 0-2 into the top of data[3]. Index
    // 1 would make data[3] 12 | 32 = 44.
    large->typeAndDirection = static_cast<uint8_t>(kLargeSceneryElementType | 1 | (largeBanner & 0xC0));
    large->data[0] = 0x23;
    large->data[1] = 0x01 | 3 << 2;
    large->data[2] = static_cast<uint8_t>(7 | (largeBanner & 0x38) << 2);
    large->data[3] = static_cast<uint8_t>(12 | (largeBanner & 0x07) << 5);
    const std::vector<MapElement> tile = Tile(x, y);
    const std::vector<MapElement> next = Tile(x + 32, y);
    const std::vector<BannerRecord> banners(g_aBanners, g_aBanners + 4);

    ASSERT_EQ(SaveGame("Scenery.sv6"), 0);
    // Empties the park first, so the comparison cannot succeed on elements that never left memory.
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Scenery.sv6"), 0);
    const std::vector<MapElement> loaded = Tile(x, y);
    ASSERT_EQ(loaded.size(), tile.size());
    EXPECT_EQ(std::memcmp(loaded.data(), tile.data(), tile.size() * sizeof(MapElement)), 0);
    const std::vector<MapElement> loadedNext = Tile(x + 32, y);
    ASSERT_EQ(loadedNext.size(), next.size());
    EXPECT_EQ(std::memcmp(loadedNext.data(), next.data(), next.size() * sizeof(MapElement)), 0);
    // The slot is spread over two bytes: 0x23 in data[0] and the low bits of data[1], here 1,
    // above it.
    EXPECT_EQ(LargeScenerySlot(loadedNext.back()), 0x123);
    EXPECT_EQ(LargeSceneryBanner(loadedNext.back()), largeBanner);
    EXPECT_EQ(std::memcmp(g_aBanners, banners.data(), banners.size() * sizeof(BannerRecord)), 0);
}

} // namespace
