// The object compiler: header, per-type fixed part, string tables, image
// table, checksum and chunk.
#include "tools/objgen/object_compiler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "core/base/park_chunks.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/rides/items.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/track_tables.h"
#include "core/text/text.h"
#include "core/world/banner.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/water.h"
#include "draw/element_paint.h"
#include "tools/spritegen/spritegen.h"
#include "tools/tool_files.h"

namespace {

using nlohmann::json;

struct TypeName {
    const char* name;
    int type;
};
constexpr TypeName kTypeNames[] = {
    {"ride", 0},          {"small_scenery", 1}, {"large_scenery", 2}, {"wall", 3},
    {"banner", 4},        {"footpath", 5},      {"path_addition", 6}, {"scenery_group", 7},
    {"park_entrance", 8}, {"water", 9},         {"scenario_text", 10},
};

// The text module's number of a language key; -1 when there is none.
int LanguageNumber(const std::string& key)
{
    for (const LanguageName& language : kLanguageNames)
        if (key == language.key)
            return language.number;
    return -1;
}

bool Fail(std::string* error, const std::string& message)
{
    *error = message;
    return false;
}

bool ParseName(const json& source, ObjectHeader* header, std::string* error)
{
    const std::string name = source.at("name").get<std::string>();
    const int group = ObjectHeaderSourceGroup(*header);
    if (name.empty() || name.size() > kObjectNameLength)
        return Fail(error, "\"name\" must have 1 to 8 characters");
    for (char c : name) {
        const bool ours = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (group >= 8 && !ours)
            return Fail(error, "the names of our own objects use upper-case letters and digits only");
        if (c <= ' ' || c > '~')
            return Fail(error, "\"name\" holds a blank or a character outside printable ASCII");
    }
    std::memset(header->name, ' ', kObjectNameLength);
    std::memcpy(header->name, name.data(), name.size());
    return true;
}

// A byte field: 0-255, or the default when absent.
bool ByteField(const json& fields, const char* key, int fallback, uint8_t* value, std::string* error)
{
    const int v = fields.contains(key) ? fields.at(key).get<int>() : fallback;
    if (v < 0 || v > 255)
        return Fail(error, std::string("\"") + key + "\" is not 0-255");
    *value = static_cast<uint8_t>(v);
    return true;
}

// A ride object: its ride types, flags, track features, cars, sold items,
// categories and rating modifiers.
bool RideFixedPart(const json& fields, std::vector<uint8_t>* data, std::string* error)
{
    data->assign(sizeof(RideObjectData), 0);
    uint8_t* bytes = data->data();
    const std::vector<int> types = fields.value("ride_types", std::vector<int>{});
    if (types.empty() || types.size() > 3)
        return Fail(error, "a ride object needs \"ride_types\": 1 to 3 ride types");
    for (size_t i = 0; i < 3; ++i) {
        const int type = i < types.size() ? types[i] : 255;
        if (type < 0 || (type > 90 && type != 255))
            return Fail(error, "a ride type must be 0-90");
        bytes[offsetof(RideObjectData, rideTypes) + i] = static_cast<uint8_t>(type);
    }
    uint32_t flags = 0;
    if (fields.value("covered", false))
        flags |= kRideObjectFlagCovered;
    if (fields.value("limited_airtime", false))
        flags |= kRideObjectFlagLimitedAirtime;
    if (fields.value("own_name", false))
        flags |= kRideObjectFlagOwnName;
    if (fields.value("separate", false))
        flags |= kRideObjectFlagSeparate;
    StoreLe32(bytes + offsetof(RideObjectData, flags), flags);
    StoreLe16(bytes + offsetof(RideObjectData, vehicleFlags),
              fields.value("vehicle_images", true) ? kRideVehicleFlagHasImages : 0);
    // Unless the definition names its own, an object's feature words are
    // those of its ride types (and of the types their inverted variants build
    // with): what the types' painters draw.
    std::vector<uint32_t> derived(2, 0);
    for (const int type : types) {
        if (type == 255)
            continue;
        const RideTypeInfo& info = RideTypeInfoOf(type);
        const bool inverts = (info.flags & kRideTypeInfoInverted) != 0 && info.alternativeType != 255;
        for (size_t w = 0; w < 2; ++w)
            derived[w] |= RideTypeDefaultFeatures(type, static_cast<int>(w))
                        | (inverts ? RideTypeDefaultFeatures(info.alternativeType, static_cast<int>(w)) : 0);
    }
    const std::vector<uint32_t> features = fields.value("track_features", derived);
    if (features.size() != 2)
        return Fail(error, "\"track_features\" needs 2 words");
    for (size_t i = 0; i < 2; ++i)
        StoreLe32(bytes + offsetof(RideObjectData, trackFeatures) + 4 * i, features[i]);
    const std::vector<int> categories = fields.value("categories", std::vector<int>{255, 255});
    if (categories.size() != 2)
        return Fail(error, "\"categories\" needs 2 values (255 none)");
    for (size_t i = 0; i < 2; ++i)
        bytes[offsetof(RideObjectData, categories) + i] = static_cast<uint8_t>(categories[i]);
    return ByteField(fields, "min_cars", 1, bytes + offsetof(RideObjectData, minCarsPerTrain), error) &&
           ByteField(fields, "max_cars", 1, bytes + offsetof(RideObjectData, maxCarsPerTrain), error) &&
           ByteField(fields, "default_cars", 1, bytes + offsetof(RideObjectData, defaultCarsPerTrain), error) &&
           ByteField(fields, "height_limit", 0, bytes + offsetof(RideObjectData, heightLimit), error) &&
           ByteField(fields, "car_spacing", 0, bytes + offsetof(RideObjectData, carSpacing), error) &&
           ByteField(fields, "car_seats", 0, bytes + offsetof(RideObjectData, carSeats), error) &&
           ByteField(fields, "sold_item", 255, bytes + offsetof(RideObjectData, soldItem), error) &&
           ByteField(fields, "secondary_item", 255, bytes + offsetof(RideObjectData, secondaryItem), error) &&
           ByteField(fields, "excitement_modifier", 0, bytes + offsetof(RideObjectData, excitementModifier), error) &&
           ByteField(fields, "intensity_modifier", 0, bytes + offsetof(RideObjectData, intensityModifier), error) &&
           ByteField(fields, "nausea_modifier", 0, bytes + offsetof(RideObjectData, nauseaModifier), error);
}

// Whether a ride object's English name ends in the word for its cars (see
// RideAgrees); the error says what it should end in.
bool NamesItsCars(const json& source, std::string* error)
{
    const std::string name = source.at("strings").at(0).value("english", "");
    const std::string capacity = source.at("strings").at(2).value("english", "");
    const size_t per = capacity.find(" per ");
    if (per == std::string::npos)
        return true;   // a capacity of the whole ride names no car
    auto lower = [](std::string word) {
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return word;
    };
    std::string car = capacity.substr(per + 5);
    car = lower(car.substr(0, car.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    const size_t space = name.find_last_of(' ');
    const std::string last = lower(space == std::string::npos ? name : name.substr(space + 1));
    const std::string plural =
        car.size() > 1 && car.back() == 'y' ? car.substr(0, car.size() - 1) + "ies" : car + "s";
    if (car.empty() || last == car || last == plural || last == "train" || last == "trains")
        return true;
    return Fail(error, "the ride is named after its type and its vehicle page lists \"" + name +
                           "\" as its cars: the name ends in \"" + car + "\" or \"" + plural +
                           "\" (as its capacity text counts riders), or the object needs \"own_name\"");
}

// What a ride object's texts and images say must agree with its data:
// - a car seats at most as many riders as its record has seats for;
// - the capacity text names the riders with the first number in it: "N
//   riders per car" (any words) the seats of one car, any other ("16
//   riders", "Seats 8 in one cabin") those of the whole ride as it is built,
//   its cars' seats together;
// - a car's art ({"vehicle": ...}) has a seat row for every two seats, as
//   the painter draws the riders two to a row (four rows at most);
// - an object for a ride (not a shop or facility) without a car of its own
//   is the whole ride, so it gives the ride its name ("own_name"): the ride,
//   the ride picker, research and the vehicle page then all name it alike;
// - an object for a ride with a car of its own and no name of its own names
//   its cars: the ride picker and the ride take the ride type's name, and
//   the vehicle page lists the object's as the ride's car type, so its last
//   word is the car its capacity text counts riders by ("N riders per car":
//   "... Car" or "... Cars"), or "Train";
// - a sold item is one a shop may sell (no litter), of the kind its stall's
//   trade shows.
bool RideAgrees(const json& source, const std::vector<uint8_t>& data, std::string* error)
{
    const auto& object = *reinterpret_cast<const RideObjectData*>(data.data());
    const int seats = RideObjectCarSeats(object);
    bool hasCar = false;
    std::string trade;
    for (const json& image : source.at("images")) {
        if (image.contains("vehicle")) {
            hasCar = true;
            const int rows = image.at("vehicle").value("rows", 1);
            const int needed = (seats + kRideCarSeatsPerRow - 1) / kRideCarSeatsPerRow;
            if (rows != needed || rows > kRideCarRowsMost)
                return Fail(error, "a car of " + std::to_string(seats) + " seats needs its art in " +
                                       std::to_string(needed) + " seat rows (two riders a row, at most " +
                                       std::to_string(kRideCarRowsMost) + "), not " + std::to_string(rows));
        }
        if (image.contains("stall"))
            trade = image.at("stall").value("trade", "");
    }
    if (seats > kRideCarSeatsMost)
        return Fail(error, "a car seats at most " + std::to_string(kRideCarSeatsMost) + " riders, not " +
                               std::to_string(seats));
    const int cars = std::max<int>({object.defaultCarsPerTrain, object.minCarsPerTrain, 1});
    const json& capacity = source.at("strings").at(2);
    for (const auto& [language, value] : capacity.items()) {
        const std::string text = value.get<std::string>();
        const size_t digit = text.find_first_of("0123456789");
        if (digit == std::string::npos)
            continue;
        const int count = std::atoi(text.c_str() + digit);
        const bool perCar = text.find(" per ") != std::string::npos;
        const int expected = perCar ? seats : seats * cars;
        if (count != expected)
            return Fail(error, "the capacity text \"" + text + "\" (" + language + ") says " + std::to_string(count) +
                                   (perCar ? " a car" : " in all") + ", but \"car_seats\" gives " +
                                   std::to_string(seats) + (perCar ? "" : " a car in " + std::to_string(cars)));
    }
    const uint32_t flags = LoadLe32(object.flags);
    if (!hasCar && RideTypeRowGet(object.rideTypes[0]).rideClass == kRideClassRide && (flags & kRideObjectFlagOwnName) == 0)
        return Fail(error, "an object without a car of its own is the whole ride: it needs \"own_name\", so that "
                           "the ride and its vehicle page give the same name");
    if (hasCar && RideTypeRowGet(object.rideTypes[0]).rideClass == kRideClassRide &&
        (flags & kRideObjectFlagOwnName) == 0 && !NamesItsCars(source, error))
        return false;
    static const std::pair<const char*, ItemKind> kTrades[] = {
        {"food", ItemKind::Food},
        {"drinks", ItemKind::Drink},
        {"souvenirs", ItemKind::Souvenir},
        {"information", ItemKind::Service},
    };
    for (const uint8_t item : {object.soldItem, object.secondaryItem}) {
        if (item == kItemNone)
            continue;
        if (!ItemIsSold(item))
            return Fail(error, "item " + std::to_string(item) + " is not one a shop sells (a food, a drink, a "
                                                                 "souvenir or a service)");
        for (const auto& [name, kind] : kTrades)
            if (trade == name && ItemKindOf(item) != kind)
                return Fail(error, "the stall's trade \"" + trade + "\" does not show item " + std::to_string(item));
    }
    return true;
}

// The type's fixed part, then what follows it before the string tables.
bool FixedPart(int type, const json& fields, std::vector<uint8_t>* data, std::string* error)
{
    switch (type) {
    case kObjectTypeBanner: {
        data->assign(sizeof(BannerObjectData), 0);
        const int price = fields.value("price", 0);
        if (price <= 0 || price > 32767)
            return Fail(error, "a banner's \"price\" must be 1-32767 (tenths of the currency unit)");
        if (!fields.contains("scroll_mode"))
            return Fail(error, "a banner needs \"scroll_mode\"");
        if (!ByteField(fields, "scroll_mode", 0, &(*data)[offsetof(BannerObjectData, scrollModeBase)], error))
            return false;
        (*data)[offsetof(BannerObjectData, flags)] = fields.value("main_colour", false) ? kBannerObjectFlagColour : 0;
        StoreLe16(data->data() + offsetof(BannerObjectData, price), static_cast<uint16_t>(price));
        return true;
    }
    case kObjectTypeFootpath: {
        data->assign(sizeof(PathObjectData), 0);
        const std::string support = fields.value("support", std::string("boxes"));
        if (support != "boxes" && support != "poles")
            return Fail(error, "a footpath's \"support\" must be \"boxes\" or \"poles\"");
        (*data)[offsetof(PathObjectData, supportType)] =
            support == "poles" ? kPathObjectSupportPoles : kPathObjectSupportBoxes;
        uint8_t flags = 0;
        if (fields.value("pole_feet", false))
            flags |= kPathObjectFlagPoleFeet;
        if (fields.value("corner_posts", false))
            flags |= kPathObjectFlagCornerPosts;
        if (fields.value("editor_only", false))
            flags |= kPathObjectFlagEditorOnly;
        (*data)[offsetof(PathObjectData, flags)] = flags;
        return ByteField(fields, "scroll_mode", 0, &(*data)[offsetof(PathObjectData, scrollingMode)], error);
    }
    case kObjectTypePathAddition: {
        data->assign(sizeof(PathAdditionObjectData), 0);
        const int price = fields.value("price", 0);
        if (price <= 0 || price > 65535)
            return Fail(error, "a path addition's \"price\" must be 1-65535 (tenths of the currency unit)");
        static const std::pair<const char*, uint16_t> kFlags[] = {
            {"status", kPathAdditionFlagStatus},     {"jets", kPathAdditionFlagJets},
            {"snow_jets", kPathAdditionFlagSnowJets}, {"no_queue", kPathAdditionFlagNoQueue},
            {"no_slope", kPathAdditionFlagNoSlope},   {"queue_only", kPathAdditionFlagQueueOnly},
        };
        uint16_t flags = 0;
        for (const auto& [key, bit] : kFlags)
            if (fields.value(key, false))
                flags |= bit;
        StoreLe16(data->data() + offsetof(PathAdditionObjectData, flags), flags);
        StoreLe16(data->data() + offsetof(PathAdditionObjectData, price), static_cast<uint16_t>(price));
        return ByteField(fields, "draw_type", 0, &(*data)[offsetof(PathAdditionObjectData, drawType)], error);
    }
    case kObjectTypeParkEntrance:
        data->assign(sizeof(ParkEntranceObjectData), 0);
        return ByteField(fields, "scroll_mode", 255, &(*data)[offsetof(ParkEntranceObjectData, scrollMode)], error) &&
               ByteField(fields, "sign_height", 0, &(*data)[offsetof(ParkEntranceObjectData, signHeight)], error);
    case kObjectTypeWater:
        data->assign(sizeof(WaterObjectData), 0);
        StoreLe16(data->data() + offsetof(WaterObjectData, flags),
                  fields.value("birds", false) ? kWaterObjectFlagBirds : 0);
        return true;
    case kObjectTypeScenarioText:
        data->assign(sizeof(ScenarioTextObjectData), 0);
        return true;
    case kObjectTypeRide:
        return RideFixedPart(fields, data, error);
    case kObjectTypeSmallScenery:
    case kObjectTypeLargeScenery:
    case kObjectTypeWall:
    case kObjectTypeSceneryGroup:
        return SceneryFixedPart(type, fields, data, error);
    default:
        return Fail(error, "objgen cannot write objects of this type yet");
    }
}

bool IsSceneryType(int type)
{
    return type == kObjectTypeSmallScenery || type == kObjectTypeLargeScenery || type == kObjectTypeWall ||
           type == kObjectTypeSceneryGroup;
}

int StringTableCount(int type) { return type == kObjectTypeScenarioText || type == kObjectTypeRide ? 3 : 1; }

} // namespace

bool ObjectHeaderOfMember(const json& member, ObjectHeader* header, std::string* error)
{
    const std::string typeName = member.at("type").get<std::string>();
    int type = -1;
    for (const TypeName& t : kTypeNames)
        if (typeName == t.name)
            type = t.type;
    if (type < 0)
        return Fail(error, "unknown member type \"" + typeName + "\"");
    *header = {};
    header->flags = static_cast<uint8_t>(0x80 | type);
    json named = {{"name", member.at("name")}};
    return ParseName(named, header, error);
}

bool ObjectGroupHeaderAppend(const json& fields, std::vector<uint8_t>* data, std::string* error)
{
    // The scenery group the object belongs to, matched by type and name.
    ObjectHeader groupHeader;
    std::memset(&groupHeader, 0xFF, sizeof groupHeader);
    if (fields.contains("scenery_group") && !fields.at("scenery_group").is_null()
        && !ObjectHeaderOfMember({{"type", "scenery_group"}, {"name", fields.at("scenery_group")}}, &groupHeader, error))
        return false;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&groupHeader);
    data->insert(data->end(), bytes, bytes + sizeof groupHeader);
    return true;
}

std::vector<uint8_t> ObjectStringTableBytes(const json& table, std::string* error)
{
    // By language number, so the bytes never depend on the JSON's key order.
    std::map<int, std::string> texts;
    for (const auto& [language, text] : table.items()) {
        const int number = LanguageNumber(language);
        if (number < 0) {
            *error = "unknown language \"" + language + "\"";
            return {};
        }
        texts[number] = text.get<std::string>();
    }
    std::vector<uint8_t> out;
    for (const auto& [language, text] : texts) {
        std::vector<char> encoded(text.size() + 1);
        TextFromUtf8(text.c_str(), encoded.data(), encoded.size());
        out.push_back(static_cast<uint8_t>(language));
        out.insert(out.end(), encoded.data(), encoded.data() + std::strlen(encoded.data()) + 1);
    }
    out.push_back(0xFF);
    return out;
}

namespace {

uint32_t SmallSceneryFlagsOf(const std::vector<uint8_t>& data)
{
    return data.size() >= sizeof(SmallSceneryObjectData) ? LoadLe32(data.data() + offsetof(SmallSceneryObjectData, flags))
                                                          : 0;
}

// Small scenery is drawn about its anchor as the painter places it: a
// full-tile item's middle is the tile's, a quarter item stands on its anchor.
ItemAnchors AnchorsOf(int type, const std::vector<uint8_t>& data)
{
    ItemAnchors anchors;
    if (type != kObjectTypeSmallScenery)
        return anchors;
    const uint32_t flags = SmallSceneryFlagsOf(data);
    for (int view = 0; view < 4; view++) {
        int16_t x, y;
        SmallSceneryImageAnchor(flags, view, 0, &x, &y);
        const bool fullTile = (flags & kSmallSceneryFullTile) != 0;
        anchors.x[view] = fullTile ? 16 - x : 0;
        anchors.y[view] = fullTile ? 16 - y : 0;
    }
    return anchors;
}

// How far a ride object's hanging cars reach up to their rail: the track of
// its first ride type over the cars' path, where that track hangs over them.
double CarArmOf(int type, const std::vector<uint8_t>& data)
{
    if (type != kObjectTypeRide || data.size() < sizeof(RideObjectData))
        return kCarArmDefault;
    RideObjectData ride;
    std::memcpy(&ride, data.data(), sizeof ride);
    const double rail = ride.rideTypes[0] == 255 ? 0 : TrackRailHeight(ride.rideTypes[0]);
    return rail > 0 ? rail : kCarArmDefault;
}

// A car of the hanging kind whose ride type hangs its rail over the cars:
// its arm reaches up to the rail, and the painter hangs it from there.
bool CarHangsFromItsRail(const json& source, const std::vector<uint8_t>& data)
{
    const json& car = source.at("images")[kRideObjectPreviewImages].at("vehicle");
    return car.value("kind", std::string()) == "hanging" && data[offsetof(RideObjectData, rideTypes)] != 255
           && TrackRailHeight(data[offsetof(RideObjectData, rideTypes)]) > 0;
}

// A ride object whose first image is its preview, drawn from its other art.
// The car's art (its images from image 3 on) draws it on end too.
bool RideHasCarArt(const json& source)
{
    const json& images = source.at("images");
    return images.is_array() && images.size() > kRideObjectPreviewImages &&
           images[kRideObjectPreviewImages].is_object() && images[kRideObjectPreviewImages].contains("vehicle");
}

bool RideHasPreview(const json& source)
{
    const json& images = source.at("images");
    return images.is_array() && !images.empty() && images[0].is_object() && images[0].value("preview", false);
}

// A footpath's paving and colours, the members' own values where the source names none.
FootpathArt FootpathArtOf(const json& style)
{
    FootpathArt art;
    art.paving = style.value("paving", art.paving);
    art.surface = style.value("surface", art.surface);
    art.kerb = style.value("kerb", art.kerb);
    art.queue = style.value("queue", art.queue);
    art.rail = style.value("rail", art.rail);
    art.support = style.value("support", art.support);
    return art;
}

} // namespace

bool ObjectCompile(const json& source, CompiledObject* out, std::string* error)
{
    try {
        const std::string typeName = source.at("type").get<std::string>();
        int type = -1;
        for (const TypeName& t : kTypeNames)
            if (typeName == t.name)
                type = t.type;
        if (type < 0)
            return Fail(error, "unknown type \"" + typeName + "\"");
        const int group = source.value("source_group", 8);
        if (group < 0 || group > 15)
            return Fail(error, "\"source_group\" is not 0-15");

        ObjectHeader header = {};
        header.flags = static_cast<uint8_t>(type | group << 4);
        if (source.contains("flags")) {
            const std::vector<int> flags = source.at("flags").get<std::vector<int>>();
            if (flags.size() != 3)
                return Fail(error, "\"flags\" needs 3 bytes");
            for (int i = 0; i < 3; i++)
                header.moreFlags[i] = static_cast<uint8_t>(flags[i]);
        }
        if (!ParseName(source, &header, error))
            return false;

        const int encoding = source.value("encoding", static_cast<int>(kObjectPackEncodings[type]));
        if (encoding < 0 || encoding > 5 || encoding == ParkChunkRunLengthBackRef)
            return Fail(error, "\"encoding\" must be 0, 1, 3, 4 or 5");

        std::vector<uint8_t> data;
        const json fields = source.value("fields", json::object());
        if (!FixedPart(type, fields, &data, error))
            return false;

        const json& strings = source.at("strings");
        if (!strings.is_array() || static_cast<int>(strings.size()) != StringTableCount(type))
            return Fail(error, "\"strings\" needs " + std::to_string(StringTableCount(type)) + " table(s)");
        for (const json& table : strings) {
            std::vector<uint8_t> bytes = ObjectStringTableBytes(table, error);
            if (bytes.empty())
                return false;
            data.insert(data.end(), bytes.begin(), bytes.end());
        }

        if (type == kObjectTypeRide && !RideAgrees(source, data, error))
            return false;
        if (type == kObjectTypeRide && RideHasCarArt(source)) {
            uint8_t* flags = data.data() + offsetof(RideObjectData, vehicleFlags);
            StoreLe16(flags, static_cast<uint16_t>(LoadLe16(flags) | kRideVehicleFlagVerticalImages));
            data[offsetof(RideObjectData, carArm)] = CarHangsFromItsRail(source, data)
                                                         ? static_cast<uint8_t>(std::lround(CarArmOf(type, data)))
                                                         : 0;
        }
        if ((type == kObjectTypeBanner || type == kObjectTypePathAddition) && !ObjectGroupHeaderAppend(fields, &data, error))
            return false;
        if (IsSceneryType(type) && !SceneryAfterStrings(type, fields, &data, error))
            return false;

        if (type != kObjectTypeScenarioText) {
            std::vector<SpriteImage> images;
            if (type == kObjectTypeFootpath) {
                // A footpath's images are drawn whole from its colours.
                if (!FootpathImagesDraw(FootpathArtOf(source.at("images")),
                                        fields.value("support", std::string()) == "poles", &images, error))
                    return false;
            } else if (type == kObjectTypeParkEntrance && source.at("images").is_object()) {
                if (!GateImagesDraw(source.at("images").value("gate", std::string()), fields.value("sign_height", 0),
                                    &images, error))
                    return false;
            } else if (type == kObjectTypeRide && RideHasPreview(source)) {
                // The preview is drawn from the rest of the object's art.
                json list = source.at("images");
                list[0] = json{{"empty", true}};
                const double arm = CarArmOf(type, data);
                if (!ObjectImagesDraw(list, &images, error, AnchorsOf(type, data), arm) ||
                    !RidePreviewDraw(source, images, arm, &images[0], error))
                    return false;
            } else if (!ObjectImagesDraw(source.at("images"), &images, error, AnchorsOf(type, data),
                                         CarArmOf(type, data))) {
                return false;
            }
            if (type == kObjectTypeSmallScenery && (SmallSceneryFlagsOf(data) & kSmallSceneryWithers) != 0 &&
                images.size() < 3 * kSmallSceneryObjectMinImages)
                return Fail(error, "a withering item needs its images withered and dead too (12)");
            const size_t needed = type == kObjectTypeBanner           ? kBannerObjectImageCount
                                  : type == kObjectTypeParkEntrance   ? kParkEntranceObjectImageCount
                                  : type == kObjectTypeFootpath       ? kPathObjectImageCount
                                  : type == kObjectTypePathAddition   ? kPathAdditionObjectImageCount
                                  : type == kObjectTypeRide           ? kRideObjectPreviewImages
                                  : type == kObjectTypeWater          ? kWaterObjectImageCount
                                                                      : 1;
            if (images.size() < needed)
                return Fail(error, "the type's painters need " + std::to_string(needed) + " images");
            const std::vector<uint8_t> table = SpriteImageTableBuild(images);
            data.insert(data.end(), table.begin(), table.end());
        }
        // The scenery types' own checks: their tables and the images their painters reach.
        if (IsSceneryType(type) && !ObjectTypeValidate(data.data(), static_cast<uint32_t>(data.size()), type))
            return Fail(error, "the game refuses the object (its tables or image count; see the log)");

        header.checksum = ObjectChecksumCompute(header, data.data(), data.size());
        out->header = header;
        out->encoding = static_cast<uint8_t>(encoding);
        out->data = std::move(data);
        return true;
    } catch (const json::exception& e) {
        return Fail(error, e.what());
    }
}

bool ObjectCompileText(const std::string& jsonText, CompiledObject* out, std::string* error)
{
    const json source = json::parse(jsonText, nullptr, false);
    if (source.is_discarded())
        return Fail(error, "not valid JSON");
    return ObjectCompile(source, out, error);
}

bool ObjectCompileFile(const std::string& path, CompiledObject* out, std::string* error)
{
    std::string text;
    if (!ToolFileRead(path, text))
        return Fail(error, "cannot read " + path);
    return ObjectCompileText(text, out, error);
}

std::vector<uint8_t> ObjectFileBytes(const CompiledObject& object)
{
    std::vector<uint8_t> stored;
    if (object.encoding == ParkChunkRunLength) {
        stored.resize(2 * object.data.size() + 1);
        stored.resize(RunLengthEncode(object.data.data(), object.data.size(), stored.data(), 127));
    } else {
        stored = object.data;
        // The data starts at byte 21 of the file, which encoding 5 keys from.
        ParkChunkTransform(object.encoding, stored.data(), stored.size(), kObjectFileHeaderSize + 5, true);
    }
    std::vector<uint8_t> out(kObjectFileHeaderSize + 5);
    std::memcpy(out.data(), &object.header, kObjectFileHeaderSize);
    out[16] = object.encoding;
    StoreLe32(out.data() + 17, static_cast<uint32_t>(stored.size()));
    out.insert(out.end(), stored.begin(), stored.end());
    return out;
}

std::string ObjectFileName(const ObjectHeader& header)
{
    std::string name;
    for (char c : header.name) {
        if (c == ' ')
            break;
        name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    return name + ".pob";
}
