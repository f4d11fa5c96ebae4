// The ride picker's pictures of the ride objects: every ride object's first
// image is its preview, a picture of the ride in the preview's square with
// many colours and much of the square filled, not a block, and most
// objects unlike the others. The pictures are written to the tests' temporary folder to
// be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "draw/palette.h"
#include "draw/png_writer.h"
#include "draw/sprite.h"
#include "draw/sprite_file.h"
#include "tools/objgen/object_compiler.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kPreviewId = 29357;   // the first id of the images of objects loaded for a preview
constexpr int kSide = kRidePreviewSide;
constexpr size_t kLeastColours = 8;   // more than a box on the grass
constexpr int kLeastFilled = kSide * kSide / 8;
constexpr double kMostOfItsBox = 0.85;   // a block fills its whole box

// The sanitizer build compiles under the sanitizers, minutes for every
// object: it looks at one in eight, the optimised build at every one.
#if defined(QUARNBY_ASAN)
constexpr size_t kObjectStep = 8;
#else
constexpr size_t kObjectStep = 1;
#endif

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// Where the object's image table starts: the last part of its data, a
// count, a data size, the entries and the pixel data that end the data.
size_t ImageTableAt(const std::vector<uint8_t>& data)
{
    for (size_t at = 0; at + 8 <= data.size(); at++) {
        const uint64_t count = Le32(&data[at]), size = Le32(&data[at + 4]);
        if (count > 0 && at + 8 + 16 * count + size == data.size())
            return at;
    }
    return data.size();
}

struct Preview {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// The object's first image drawn into the preview's square.
Preview FirstImage(const CompiledObject& object)
{
    Preview out;
    const size_t at = ImageTableAt(object.data);
    if (at == object.data.size())
        return out;
    const uint8_t* entries = object.data.data() + at + 8;
    const uint8_t* pixels = entries + 16 * Le32(&object.data[at]);
    const SpriteElement image = SpriteTableEntryDecode(entries, pixels, 0);
    out.width = image.width;
    out.height = image.height;
    SpriteTableImagesPlace(entries, pixels, 1, kPreviewId);
    out.pixels.assign(static_cast<size_t>(kSide) * kSide, 0);
    int32_t w = 0, h = 0;
    SpriteRenderToBuffer(kPreviewId, 0, out.pixels.data(), kSide, kSide, true, 0, 0, false, &w, &h, false);
    SpriteTableImagesClear(kPreviewId, kPreviewId + 1);
    return out;
}

void Write(const fs::path& path, const Preview& preview)
{
    PngWriteIndexedBuiltin(path.string().c_str(), preview.pixels.data(), kSide, kSide);
}

} // namespace

TEST(RidePreviewTest, EveryRideObjectShowsItsRideInThePreviewSquare)
{
    const fs::path sources = fs::path(QUARNBY_TEST_FIXTURES) / ".." / "data" / "objects" / "ride";
    const fs::path shown = fs::path(QUARNBY_TEST_TMP) / "ride-previews";
    fs::create_directories(shown);
    std::vector<fs::path> all, files;
    for (const auto& entry : fs::directory_iterator(sources))
        all.push_back(entry.path());
    std::sort(all.begin(), all.end());
    ASSERT_GE(all.size(), 8u);
    for (size_t i = 0; i < all.size(); i += kObjectStep)
        files.push_back(all[i]);
    std::set<std::vector<uint8_t>> pictures;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        CompiledObject object;
        std::string error;
        ASSERT_TRUE(ObjectCompileFile(file.string(), &object, &error)) << error;
        const Preview preview = FirstImage(object);
        EXPECT_EQ(preview.width, kSide);
        EXPECT_EQ(preview.height, kSide);
        if (preview.pixels.empty())
            continue;
        Write(shown / (file.stem().string() + ".png"), preview);
        std::set<uint8_t> colours;
        int filled = 0, left = kSide, right = -1, top = kSide, bottom = -1;
        for (int y = 0; y < kSide; y++)
            for (int x = 0; x < kSide; x++)
                if (const uint8_t c = preview.pixels[static_cast<size_t>(y) * kSide + x]; c != 0) {
                    colours.insert(c);
                    ++filled;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GE(colours.size(), kLeastColours);
        EXPECT_GE(filled, kLeastFilled);
        // Shapes in space, not a block: the picture leaves much of its box clear.
        if (filled > 0) {
            EXPECT_LT(filled, kMostOfItsBox * (right - left + 1) * (bottom - top + 1));
        }
        // No remap colours: the picker shows the ride in the colours of a new ride.
        for (uint8_t c : colours)
            EXPECT_FALSE(c >= kPalettePrimaryRemapFirst && c < kPaletteTertiaryRemapFirst + kRemapShades) << int{c};
        pictures.insert(preview.pixels);
    }
    // Objects of one track and one car may look alike; most do not.
    EXPECT_GE(4 * pictures.size(), 3 * files.size()) << "many ride objects show the same picture";
}

// Rides of one track style show what sets them apart: the variant that
// starts inverted hangs its cars upside down under the track; a ride whose
// pieces differ shows after the level track the piece of its own that the
// fewest ride types draw (a twist, a roll, a loop, a steep climb).
// Each pair looked alike when every track ride showed two level pieces.
TEST(RidePreviewTest, RidesOfOneTrackStyleShowWhatSetsThemApart)
{
    const fs::path sources = fs::path(QUARNBY_TEST_FIXTURES) / ".." / "data" / "objects" / "ride";
    const auto preview = [&](const char* name) {
        CompiledObject object;
        std::string error;
        EXPECT_TRUE(ObjectCompileFile((sources / (std::string(name) + ".json")).string(), &object, &error)) << error;
        return FirstImage(object).pixels;
    };
    const char* pairs[][2] = {
        {"GANNETR1", "PETRELH1"},   // ride types 55 and 56: upright and inverted
        {"SWIFTLN1", "KITEDRF1"},   // 57 and 58
        {"GLIDEWG1", "BATROST1"},   // 62 and 64
        {"HILLFLY1", "CANOPYR1"},   // 2 and 3: hung rides, one with a loop
        {"HOOPLA1", "SHRIKE1"},     // 15 and 44, alike cars: a loop, a climb to the vertical
        {"SHRIKE1", "SKYLARK1"},    // 44 and 90: a roll
        {"GANNETR1", "OSPREY1"},    // 55 and 68
    };
    for (const auto& pair : pairs)
        EXPECT_NE(preview(pair[0]), preview(pair[1])) << pair[0] << " " << pair[1];
}

