#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/rides/ride_object.h"
#include "tools/objgen/object_compiler.h"

namespace {

const std::filesystem::path kSources = std::filesystem::path(QUARNBY_TEST_FIXTURES) / ".." / "data" / "objects";

std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> Sources()
{
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources))
        if (entry.path().extension() == ".json")
            sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    return sources;
}

// The sanitizer build compiled every definition under the sanitizers to make
// its data folder, which takes minutes there: it compares one in eight again,
// the optimised build every one.
#if defined(QUARNBY_ASAN)
constexpr size_t kCompareStep = 8;
#else
constexpr size_t kCompareStep = 1;
#endif

// The built files were compiled by objgen in a process of its own: the same
// bytes here show that the same definitions always give the same bytes.
TEST(ObjgenTest, OutputIsDeterministicAndMatchesTheBuiltFiles)
{
    const auto sources = Sources();
    ASSERT_GE(sources.size(), 4u);
    for (size_t i = 0; i < sources.size(); i += kCompareStep) {
        const std::filesystem::path& source = sources[i];
        CompiledObject first;
        std::string error;
        ASSERT_TRUE(ObjectCompileFile(source.string(), &first, &error)) << source << ": " << error;
        const std::vector<uint8_t> bytes = ObjectFileBytes(first);
        EXPECT_EQ(bytes, ReadFile(std::filesystem::path(QUARNBY_DATA_DIR) / ObjectFileName(first.header))) << source;
        // Our own set: source group 8, an upper-case name, a valid checksum, the folder's type.
        EXPECT_EQ(ObjectHeaderSourceGroup(first.header), 8);
        EXPECT_TRUE(ObjectChecksumIsValid(first.header, first.data.data(), first.data.size()));
        EXPECT_EQ(source.parent_path().filename().string() == "banner", ObjectHeaderType(first.header) == kObjectTypeBanner);
    }
}

TEST(ObjgenTest, StringTablesAreOrderedByLanguageAndEncoded)
{
    std::string error;
    const std::vector<uint8_t> table =
        ObjectStringTableBytes(nlohmann::json::parse(R"({"german": "Tor", "english": "Gate"})"), &error);
    const std::vector<uint8_t> expected = {0, 'G', 'a', 't', 'e', 0, 3, 'T', 'o', 'r', 0, 0xFF};
    EXPECT_EQ(table, expected);
    EXPECT_TRUE(ObjectStringTableBytes(nlohmann::json::parse(R"({"klingon": "x"})"), &error).empty());
    EXPECT_NE(error.find("klingon"), std::string::npos);
}

TEST(ObjgenTest, BadDefinitionsAreRefusedWithAMessage)
{
    const char* good = R"({"type": "water", "name": "W1", "strings": [{"english": "W"}],
                            "images": [{"empty": true}, {"empty": true}, {"empty": true}, {"empty": true}, {"empty": true}]})";
    CompiledObject object;
    std::string error;
    ASSERT_TRUE(ObjectCompileText(good, &object, &error)) << error;
    EXPECT_EQ(object.header.flags, 0x89);
    EXPECT_EQ(std::string(object.header.name, 8), "W1      ");

    struct Case {
        const char* what;
        const char* json;
    };
    const Case cases[] = {
        {"not JSON", "{"},
        {"unknown type", R"({"type": "rollercoaster", "name": "X", "strings": [{}]})"},
        {"lower-case name of our own set", R"({"type": "water", "name": "w1", "strings": [{"english": "W"}], "images": []})"},
        {"name too long", R"({"type": "water", "name": "WATERLONG", "strings": [{"english": "W"}], "images": []})"},
        {"wrong number of string tables", R"({"type": "scenario_text", "name": "S", "strings": [{"english": "S"}]})"},
        {"unwritable encoding", R"({"type": "water", "name": "W", "encoding": 2, "strings": [{"english": "W"}], "images": []})"},
        {"banner without price", R"({"type": "banner", "name": "B", "fields": {"scroll_mode": 1}, "strings": [{}], "images": []})"},
        {"bad colour", R"({"type": "water", "name": "W", "strings": [{"english": "W"}],
                           "images": [{"shapes": [{"box": [0, 0, 0, 1, 1, 1], "colour": 40}]}]})"},
        {"type without a writer", R"({"type": "ride", "name": "R", "strings": [{}, {}, {}]})"},
        {"too few images", R"({"type": "water", "name": "W", "strings": [{"english": "W"}], "images": [{"empty": true}]})"},
        {"palette before index 0", R"({"type": "water", "name": "W", "strings": [{"english": "W"}],
                                       "images": [{"palette": {"first": -4, "count": 4}}]})"},
        {"byte field out of range", R"({"type": "park_entrance", "name": "P", "fields": {"sign_height": 300},
                                        "strings": [{"english": "P"}], "images": []})"},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(ObjectCompileText(c.json, &object, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// A ride object's texts and images agree with its data, or the compiler
// refuses it with the reason.
TEST(ObjgenTest, RideTextsAndArtMustAgreeWithTheData)
{
    const auto ride = [](const std::string& fields, const std::string& capacity, const std::string& art,
                         const std::string& name = "Ride Cars") {
        std::string images;
        for (int i = 0; i < 3; i++)
            images += std::string(i ? "," : "") + R"({"shapes": [{"box": [0, 0, 0, 2, 2, 4], "colour": 1}]})";
        return R"({"type": "ride", "name": "R", "strings": [{"english": ")" + name + R"("}, {"english": "About"},
                   {"english": ")" + capacity + R"("}], "fields": {)" + fields + R"(}, "images": [)" + images + art +
               "]}";
    };
    const std::string car = R"(, {"vehicle": {"length": 16, "width": 12, "rows": 2}})";
    struct Case {
        const char* what;
        std::string json;
        const char* reason; // a part of the message; "" when it compiles
    };
    const Case cases[] = {
        {"a car of 4 in two rows", ride(R"("ride_types": [17], "car_seats": 4)", "4 riders per car", car), ""},
        {"seats the text does not name", ride(R"("ride_types": [17], "car_seats": 4)", "2 riders per car", car),
         "says 2 a car"},
        {"seats the art has no rows for", ride(R"("ride_types": [17], "car_seats": 6)", "6 riders per car", car),
         "3 seat rows"},
        // A ride named after its type: the object names its cars.
        {"cars named as a ride", ride(R"("ride_types": [17], "car_seats": 4)", "4 riders per car", car, "Hill Racer"),
         "ends in \"car\" or \"cars\""},
        {"one car", ride(R"("ride_types": [17], "car_seats": 4)", "4 riders per car", car, "Hill Car"), ""},
        {"dinghies", ride(R"("ride_types": [17], "car_seats": 4)", "4 riders per dinghy", car, "Brook Dinghies"), ""},
        {"a train of carriages",
         ride(R"("ride_types": [17], "car_seats": 4)", "4 riders per carriage", car, "Valley Train"), ""},
        {"cars named as a ride with its own name",
         ride(R"("ride_types": [17], "own_name": true, "car_seats": 4)", "4 riders per car", car, "Hill Racer"), ""},
        {"a flat ride without its own name", ride(R"("ride_types": [40], "car_seats": 16)", "16 riders", ""), "own_name"},
        {"a flat ride with its own name",
         ride(R"("ride_types": [40], "own_name": true, "car_seats": 16)", "16 riders", ""), ""},
        {"a flat ride seating fewer than its text",
         ride(R"("ride_types": [40], "own_name": true)", "16 riders", ""), "says 16 in all"},
        {"a flat ride seated in words", ride(R"("ride_types": [38], "own_name": true, "car_seats": 8)",
                                             "Seats 8 in one cabin", ""), ""},
        {"a flat ride of four cars of one",
         ride(R"("ride_types": [41], "own_name": true, "car_seats": 1, "max_cars": 4, "default_cars": 4)",
              "1 rider per tub", ""), ""},
        {"four cars of one counted as the whole ride",
         ride(R"("ride_types": [41], "own_name": true, "car_seats": 1, "max_cars": 4, "default_cars": 4)",
              "1 rider", ""), "says 1 in all"},
        {"more seats than a car has", ride(R"("ride_types": [49], "own_name": true, "car_seats": 30)",
                                           "Seats 30 in the round", ""), "at most 16"},
        {"a text without a number", ride(R"("ride_types": [21], "own_name": true)", "One climber at a time", ""), ""},
        {"a stall that sells litter", ride(R"("ride_types": [28], "sold_item": 10)", "", ""), "not one a shop sells"},
        {"a food stall's art selling a drink",
         ride(R"("ride_types": [28], "sold_item": 5)", "", R"(, {"stall": {"trade": "food"}})"), "does not show"},
        {"a drinks stall selling a drink",
         ride(R"("ride_types": [30], "sold_item": 5)", "", R"(, {"stall": {"trade": "drinks"}})"), ""},
    };
    for (const Case& c : cases) {
        CompiledObject object;
        std::string error;
        const bool compiled = ObjectCompileText(c.json, &object, &error);
        EXPECT_EQ(compiled, *c.reason == '\0') << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// A ride object whose car is drawn from its art says that its images go on
// with the car on end; one without a car of its own does not.
TEST(ObjgenTest, ARideObjectWithCarArtHasItsCarOnEnd)
{
    const auto flags = [](const std::string& art) {
        const std::string json = R"({"type": "ride", "name": "R", "strings": [{"english": "Ride"},
            {"english": "About"}, {"english": "2 riders per car"}], "fields": {"ride_types": [52], "own_name": true},
            "images": [{"empty": true}, {"empty": true}, {"empty": true})" + art + "]}";
        CompiledObject object;
        std::string error;
        EXPECT_TRUE(ObjectCompileText(json, &object, &error)) << error;
        return object.data.size() < sizeof(RideObjectData)
                   ? 0
                   : LoadLe16(reinterpret_cast<const RideObjectData*>(object.data.data())->vehicleFlags);
    };
    EXPECT_EQ(flags(R"(, {"vehicle": {"length": 16, "width": 12, "rows": 1}})"),
              kRideVehicleFlagHasImages | kRideVehicleFlagVerticalImages);
    EXPECT_EQ(flags(R"(, {"shapes": [{"box": [0, 0, 0, 2, 2, 4], "colour": 1}]})"), kRideVehicleFlagHasImages);
}

} // namespace

// The flat-ride painters read their objects' images at fixed places: each
// kind draws exactly as many as its painter reads; a car has 8 attitudes of
// 32 headings for itself and for each seat row.
TEST(ObjgenTest, RideImageRunsHaveTheCountsThePaintersRead)
{
    struct Case {
        const char* json;
        size_t images;
    } cases[] = {
        {R"([{"flat_ride": "tumbler"}])", 576},
        {R"([{"flat_ride": "carpet"}])", 24},
        {R"([{"flat_ride": "pinwheel"}])", 244},
        {R"([{"flat_ride": "barge"}])", 324},
        {R"([{"flat_ride": "looper"}])", 174},
        {R"([{"flat_ride": "pod"}])", 16},
        {R"([{"vehicle": {"length": 20, "width": 12, "rows": 2}}])", 3 * 8 * 32 + 3 * 2 * 32},
    };
    for (const Case& c : cases) {
        std::vector<SpriteImage> images;
        std::string error;
        ASSERT_TRUE(ObjectImagesDraw(nlohmann::json::parse(c.json), &images, &error)) << c.json << error;
        EXPECT_EQ(images.size(), c.images) << c.json;
    }
    std::vector<SpriteImage> images;
    std::string error;
    EXPECT_FALSE(ObjectImagesDraw(nlohmann::json::parse(R"([{"flat_ride": "roundabout"}])"), &images, &error));
    EXPECT_FALSE(error.empty());
}

// The looper's boat is drawn at rest and at every place round the circle
// its painter reads (30 + 2 p, + 1 along y, for p from 1 to 71); half way
// round it is upside down over its pivot, higher on the screen than at rest.
TEST(ObjgenTest, TheLooperDrawsItsBoatRightRoundItsPivot)
{
    std::vector<SpriteImage> images;
    std::string error;
    ASSERT_TRUE(ObjectImagesDraw(nlohmann::json::parse(R"([{"flat_ride": "looper"}])"), &images, &error)) << error;
    ASSERT_EQ(images.size(), 174u);
    const auto drawn = [&](size_t i) { return images[i].width > 1 && images[i].height > 1; };
    EXPECT_TRUE(drawn(0));
    EXPECT_TRUE(drawn(16));
    for (size_t p = 1; p < 72; ++p)
        for (size_t axis = 0; axis < 2; ++axis)
            EXPECT_TRUE(drawn(30 + 2 * p + axis)) << "position " << p << " axis " << axis;
    EXPECT_FALSE(drawn(1));
    for (size_t axis = 0; axis < 2; ++axis)
        EXPECT_LT(images[30 + 2 * 36 + axis].yOffset, images[axis * 16].yOffset - 40) << "axis " << axis;
}

// The pod's cabin, 4 f + d for frame f and direction d: turned a little each
// frame, its windows with it, and rocked out to one side and then the other.
TEST(ObjgenTest, ThePodsCabinTurnsAndRocks)
{
    std::vector<SpriteImage> images;
    std::string error;
    ASSERT_TRUE(ObjectImagesDraw(nlohmann::json::parse(R"([{"flat_ride": "pod"}])"), &images, &error)) << error;
    ASSERT_EQ(images.size(), 16u);
    for (size_t d = 0; d < 4; ++d)
        for (size_t f = 1; f < 4; ++f)
            for (size_t g = 0; g < f; ++g)
                EXPECT_NE(images[4 * f + d].data, images[4 * g + d].data) << "direction " << d << ": " << f << g;
    for (size_t d = 0; d < 4; ++d) {
        const int out = images[4 + d].xOffset, back = images[12 + d].xOffset, rest = images[d].xOffset;
        EXPECT_TRUE((out < rest && back > rest) || (out > rest && back < rest)) << "direction " << d;
    }
}

// A car is drawn as a model of its kind: every kind draws a picture at every
// heading and attitude, on end too (after the first set's riders), standing
// taller than it lies level; a car that hangs has its arm up to the rail
// over it, taller than the open car of the same size (upside down too, its
// arm then reaching down to the rail under it, as over a loop's top), and as
// tall as its rail hangs; a kind the compiler does not know is refused.
TEST(ObjgenTest, CarsAreDrawnAsModelsOfTheirKind)
{
    const auto draw = [](const std::string& kind, std::vector<SpriteImage>* images, std::string* error) {
        const std::string json =
            R"([{"vehicle": {"kind": ")" + kind + R"(", "length": 16, "width": 12, "rows": 1}}])";
        return ObjectImagesDraw(nlohmann::json::parse(json), images, error);
    };
    for (const char* kind : {"open", "hanging", "mine", "train", "boat", "log", "raft", "kart", "monorail", "bobsleigh"}) {
        std::vector<SpriteImage> images;
        std::string error;
        ASSERT_TRUE(draw(kind, &images, &error)) << kind << error;
        ASSERT_EQ(images.size(), 2u * 8 * 32 + 2u * 2 * 32) << kind;
        for (size_t i = 0; i < 8 * 32; ++i)
            EXPECT_GT(images[i].width, 4) << kind << " image " << i;
        // On end, climbing then falling: other pictures than the steep climb and fall.
        constexpr size_t kOnEnd = 2 * 8 * 32, kSteepClimb = 2 * 32, kSteepFall = 4 * 32;
        for (size_t h = 0; h < 32; ++h) {
            EXPECT_GT(images[kOnEnd + h].width, 4) << kind << " heading " << h;
            EXPECT_NE(images[kOnEnd + h].data, images[kSteepClimb + h].data) << kind << " heading " << h;
            EXPECT_NE(images[kOnEnd + 32 + h].data, images[kSteepFall + h].data) << kind << " heading " << h;
            EXPECT_NE(images[kOnEnd + h].data, images[kOnEnd + 32 + h].data) << kind << " heading " << h;
        }
    }
    std::vector<SpriteImage> open, hanging;
    std::string error;
    ASSERT_TRUE(draw("open", &open, &error));
    ASSERT_TRUE(draw("hanging", &hanging, &error));
    constexpr size_t kUpsideDown = 7 * 32;
    EXPECT_GT(hanging[0].height, open[0].height + 10);
    EXPECT_GE(hanging[kUpsideDown].height, open[kUpsideDown].height + 10);
    // The arm reaches the rail of its ride type, however high that hangs.
    std::vector<SpriteImage> higher;
    ASSERT_TRUE(ObjectImagesDraw(nlohmann::json::parse(
                                     R"([{"vehicle": {"kind": "hanging", "length": 16, "width": 12, "rows": 1}}])"),
                                 &higher, &error, {}, kCarArmDefault + 4));
    EXPECT_EQ(higher[0].height, hanging[0].height + 4);
    std::vector<SpriteImage> images;
    EXPECT_FALSE(draw("balloon", &images, &error));
    EXPECT_NE(error.find("kind"), std::string::npos);
}
