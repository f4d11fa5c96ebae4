// The scenery types of the object compiler: small scenery, walls, large
// scenery and scenery groups. Each has a fixed part of named fields and,
// after its string table, its scenery group's header and its own tables
// (the frame list, the sign block and tile list, the member headers).
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/world/large_scenery.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "tools/objgen/object_compiler.h"

namespace {

using nlohmann::json;

// Turns the JSON description of a scenery object into the bytes of its compiled form, in two calls
// on one buffer. SceneryFixedPart replaces the buffer with the named fields, and
// SceneryAfterStrings later appends the tables, so the calls cannot be swapped. Flags and Price
// check values on the way in, and Fail lets a check store its message and return false in one
// statement. After a false result the buffer may be partly written. JSON of the wrong type, or a
// missing key read with at(), throws from the JSON library instead.
bool Fail(std::string* error, const std::string& message)
{
    *error = message;
    return false;
}

// Pairs the spelling used in the JSON with the bit it sets. Matching is exact, case included, and
// the order of a table's rows has no effect.
struct FlagName {
    const char* name;
    uint32_t bit;
};
constexpr FlagName kSmallFlags[] = {
    {"full_tile", kSmallSceneryFullTile},         {"solid", kSmallScenerySolid},
    {"flat_land", kSmallSceneryNeedsFlatLand},    {"rotatable", kSmallSceneryRotatable},
    {"animated", kSmallSceneryAnimated},          {"withers", kSmallSceneryWithers},
    {"watered", kSmallSceneryWatered},            {"preview_overlay", kSmallSceneryPreviewOverlay},
    {"diagonal", kSmallSceneryDiagonal},          {"glass", kSmallSceneryGlass},
    {"primary_colour", kSmallSceneryPrimaryColour}, {"anim_cycle", kSmallSceneryAnimCycle},
    {"anim_layers", kSmallSceneryAnimLayers},     {"clock", kSmallSceneryClock},
    {"anim_phased", kSmallSceneryAnimPhased},     {"frame_list", kSmallSceneryFrameList},
    {"frame_offset_4", kSmallSceneryFrameOffset4}, {"stackable", kSmallSceneryStackable},
    {"removes_walls", kSmallSceneryRemovesWalls}, {"secondary_colour", kSmallScenerySecondaryColour},
    {"no_supports", kSmallSceneryNoSupports},     {"layers_only", kSmallSceneryLayersOnly},
    {"frame_unphased", kSmallSceneryFrameUnphased}, {"sets_segments", kSmallScenerySetsSegments},
    {"three_quarter", kSmallSceneryThreeQuarter}, {"half_pattern", kSmallSceneryHalfPattern},
    {"supports_coloured", kSmallScenerySupportsColoured}, {"blocks_centre", kSmallSceneryBlocksCentre},
};
// The fixed part narrows the collected wall bits to one byte, so each bit here must lie within the
// low eight. The same holds for kLargeFlags, while small scenery stores all 32.
constexpr FlagName kWallFlags[] = {
    {"primary_colour", kWallFlagPrimary}, {"glass", kWallFlagGlass},   {"no_slope", kWallFlagNoSlope},
    {"second_set", kWallFlagSecondSet},   {"door", kWallFlagDoor},     {"long_door", kWallFlagLongDoor},
    {"secondary_colour", kWallFlagSecondary}, {"tertiary_colour", kWallFlagTertiary},
};
constexpr FlagName kLargeFlags[] = {{"3d_text", kLargeSceneryFlag3dText}, {"animated", kLargeSceneryFlagAnimated}};

// Ors together the bits of the names listed under "flags"; a missing list gives 0 and succeeds.
// Repeating a name is harmless, but one unknown name rejects the object, so a misspelling cannot
// silently drop a flag. N is deduced from the table, so a new row needs no change here.
template <size_t N>
bool Flags(const json& fields, const FlagName (&names)[N], uint32_t* flags, std::string* error)
{
    *flags = 0;
    if (!fields.contains("flags"))
        return true;
    for (const json& name : fields.at("flags")) {
        const std::string text = name.get<std::string>();
        bool known = false;
        for (const FlagName& flag : names)
            if (text == flag.name) {
                *flags |= flag.bit;
                known = true;
            }
        if (!known)
            return Fail(error, "unknown flag \"" + text + "\"");
    }
    return true;
}

// Reads a price as an int and checks its range before narrowing, so 40000 is refused rather than
// wrapped to a negative amount. A missing key reads as 0: accepted when positive is false, but
// refused when it is true, which makes the key mandatory there.
bool Price(const json& fields, const char* key, bool positive, int16_t* price, std::string* error)
{
    const int value = fields.value(key, 0);
    if (value < (positive ? 1 : -32768) || value > 32767)
        return Fail(error, std::string("\"") + key + "\" is out of range");
    *price = static_cast<int16_t>(value);
    return true;
}

// Copies the value's memory over bytes that already exist. It does not grow the vector, so the
// caller must first size it to at least offset plus sizeof value.
template <typename T>
void Put(std::vector<uint8_t>* data, size_t offset, const T& value)
{
    std::memcpy(data->data() + offset, &value, sizeof value);
}

} // namespace

// Fills a zeroed structure per type, so fields without a JSON key stay 0, then copies it whole
// into the buffer. Assign discards whatever data held, so this must run before anything is
// appended.
bool SceneryFixedPart(int type, const json& fields, std::vector<uint8_t>* data, std::string* error)
{
    switch (type) {
    case kObjectTypeSmallScenery: {
        SmallSceneryObjectData object = {};
        uint32_t flags = 0;
        if (!Flags(fields, kSmallFlags, &flags, error) || !Price(fields, "price", false, &object.price, error)
            || !Price(fields, "removal_price", false, &object.removalPrice, error))
            return false;
        StoreLe32(object.flags, flags);
        object.height = static_cast<uint8_t>(fields.value("height", 16));
        object.frameShift = static_cast<uint8_t>(fields.value("frame_shift", 0));
        object.frameMask = static_cast<uint16_t>(fields.value("frame_mask", 0));
        // Counts the same "frames" array that SceneryAfterStrings writes out, without the closing
        // 0xFF: [0, 1, 2, 1] gives 4 here and five bytes there.
        object.frameCount = static_cast<uint16_t>(fields.value("frames", json::array()).size());
        data->assign(sizeof object, 0);
        Put(data, 0, object);
        return true;
    }
    case kObjectTypeWall: {
        WallObjectData object = {};
        uint32_t flags = 0;
        // A wall must have a price of at least 1, and no removal price is read for it.
        if (!Flags(fields, kWallFlags, &flags, error) || !Price(fields, "price", true, &object.price, error))
            return false;
        object.flags = static_cast<uint8_t>(flags);
        object.height = static_cast<uint8_t>(fields.value("height", 4));
        // Animation sits in the second flag byte and has its own boolean key, so "animated" inside
        // a wall's "flags" list is refused as unknown.
        object.flags2 = fields.value("animated", false) ? kWallFlag2Animated : 0;
        object.scrollMode = static_cast<uint8_t>(fields.value("scroll_mode", 255));
        data->assign(sizeof object, 0);
        Put(data, 0, object);
        return true;
    }
    case kObjectTypeLargeScenery: {
        LargeSceneryObjectData object = {};
        uint32_t flags = 0;
        if (!Flags(fields, kLargeFlags, &flags, error) || !Price(fields, "price", true, &object.price, error)
            || !Price(fields, "removal_price", false, &object.removalPrice, error))
            return false;
        object.flags = static_cast<uint8_t>(flags);
        object.scrollMode = static_cast<uint8_t>(fields.value("scroll_mode", 255));
        data->assign(sizeof object, 0);
        Put(data, 0, object);
        return true;
    }
    case kObjectTypeSceneryGroup: {
        // The group's part is built directly as bytes: all zero except the priority, which is
        // range-checked before it is narrowed.
        data->assign(kSceneryGroupFixedSize, 0);
        const int priority = fields.value("priority", 0);
        if (priority < 0 || priority > 255)
            return Fail(error, "a scenery group's \"priority\" must be 0-255");
        (*data)[kSceneryGroupPriorityOffset] = static_cast<uint8_t>(priority);
        return true;
    }
    default:
        return Fail(error, "not a scenery type");
    }
}

// Appends the tables that follow the string table and never clears data. The order of the appends
// is the layout: group header first, then for large scenery the optional sign block and the tiles.
bool SceneryAfterStrings(int type, const json& fields, std::vector<uint8_t>* data, std::string* error)
{
    // Handled before the group header is appended, because a group lists its members and carries
    // no header of a group it belongs to.
    if (type == kObjectTypeSceneryGroup) {
        // The members, by type and name, ended by a header whose first byte is 0xFF.
        for (const json& member : fields.value("members", json::array())) {
            ObjectHeader header = {};
            if (!ObjectHeaderOfMember(member, &header, error))
                return false;
            // The header goes out byte for byte, so the layout of ObjectHeader in memory is also
            // the layout in the object.
            const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&header);
            data->insert(data->end(), bytes, bytes + sizeof header);
        }
        data->push_back(0xFF);
        return true;
    }
    if (!ObjectGroupHeaderAppend(fields, data, error))
        return false;
    if (type == kObjectTypeSmallScenery) {
        const json frames = fields.value("frames", json::array());
        // Without frames nothing is written, not even the end mark, which matches a frame count of
        // 0 in the fixed part.
        if (!frames.empty()) {
            for (const json& frame : frames) {
                const int f = frame.get<int>();
                // 255 is excluded because that byte ends the list; a frame with that number would
                // cut it short.
                if (f < 0 || f > 254)
                    return Fail(error, "a frame is not 0-254");
                data->push_back(static_cast<uint8_t>(f));
            }
            data->push_back(0xFF);
        }
        return true;
    }
    // Walls are finished once their group header is in place.
    if (type != kObjectTypeLargeScenery)
        return true;
    if (fields.contains("sign")) {
        // The sign block: offsets, width, slope, flags, glyph count, then a glyph per character code.
        const json& sign = fields.at("sign");
        // Starts zeroed, which the small-letter step below relies on. The block must hold 14
        // leading bytes and four for each of 256 character codes, since code 255 writes from byte
        // 1034.
        std::vector<uint8_t> block(kLargeScenerySignBlockSize, 0);
        const std::vector<int> offsets = sign.at("offsets").get<std::vector<int>>();
        if (offsets.size() != 4)
            return Fail(error, "a sign's \"offsets\" needs x, y of view 0 and x, y of view 3");
        // Offsets may be negative: the cast keeps the two's complement bits, so -3 is stored as
        // the bytes FD FF.
        for (int i = 0; i < 4; ++i)
            StoreLe16(block.data() + 2 * i, static_cast<uint16_t>(offsets[i]));
        StoreLe16(block.data() + 8, static_cast<uint16_t>(sign.value("max_width", 64)));
        StoreLe16(block.data() + 10, static_cast<uint16_t>(sign.value("slope", 128)));
        block[12] = static_cast<uint8_t>((sign.value("vertical", false) ? kLargeScenerySignVertical : 0)
                                         | (sign.value("two_lines", false) ? kLargeScenerySignTwoLines : 0));
        const std::string glyphs = sign.at("glyphs").get<std::string>();
        block[13] = static_cast<uint8_t>(glyphs.size());
        const int width = sign.value("glyph_width", 6);
        const int height = sign.value("glyph_height", 8);
        for (size_t i = 0; i < glyphs.size(); ++i) {
            // The table is indexed by character code, while the first byte of an entry is the
            // glyph's position in the string. With "AB", 'B' (66) lands at 14 + 264 = 278 and
            // holds 1, 6, 8 with the default sizes. The cast to uint8_t keeps codes above 127 from
            // becoming negative offsets where char is signed. If a character is repeated, its
            // later position wins.
            uint8_t* glyph = block.data() + 14 + 4 * static_cast<uint8_t>(glyphs[i]);
            glyph[0] = static_cast<uint8_t>(i);
            // A space is two units narrower than the letters, 4 by default.
            glyph[1] = static_cast<uint8_t>(glyphs[i] == ' ' ? width - 2 : width);
            glyph[2] = static_cast<uint8_t>(height);
        }
        // Block letters are capitals: a small letter the sign has no glyph
        // of is drawn as its capital, so that a sign's text shows whole.
        for (int c = 'a'; c <= 'z'; ++c) {
            uint8_t* small = block.data() + 14 + 4 * c;
            const uint8_t* capital = block.data() + 14 + 4 * (c - 'a' + 'A');
            // Width, not the glyph number, tells whether an entry is filled, because number 0 is
            // the valid first glyph. This has to follow the loop above: with 'A' given and 'a'
            // not, the four bytes at 274 are copied to 402, so both letters share one glyph.
            if (small[1] == 0 && capital[1] != 0)
                std::copy(capital, capital + 4, small);
        }
        data->insert(data->end(), block.begin(), block.end());
    }
    const json tiles = fields.value("tiles", json::array());
    // At least one tile is required, so a missing "tiles" key fails here too.
    if (tiles.empty() || tiles.size() > kLargeSceneryMaxPieces)
        return Fail(error, "large scenery needs 1 to 64 \"tiles\"");
    for (const json& tile : tiles) {
        uint8_t entry[kLargeSceneryTileEntrySize] = {};
        StoreLe16(entry, static_cast<uint16_t>(tile.value("x", 0)));
        StoreLe16(entry + 2, static_cast<uint16_t>(tile.value("y", 0)));
        StoreLe16(entry + 4, static_cast<uint16_t>(tile.value("z", 0)));
        entry[6] = static_cast<uint8_t>(tile.value("height", 32));
        // The top four bits hold the quarters and the next four the walls, each masked so that a
        // larger value cannot spill into its neighbour. Both default to 15, giving 0xFF00;
        // quarters 3 with walls 5 gives 0x3500.
        uint16_t flags = static_cast<uint16_t>((tile.value("quarters", 15) & 15) << 12 | (tile.value("walls", 15) & 15) << 8);
        if (tile.value("no_supports", false))
            flags |= kLargeSceneryTileNoSupports;
        if (tile.value("flat_top", false))
            flags |= kLargeSceneryTileFlatTop;
        // The flags follow the single height byte and so start at an odd offset; the low byte goes
        // to entry[7], and quarters and walls to entry[8].
        StoreLe16(entry + 7, flags);
        data->insert(data->end(), entry, entry + sizeof entry);
    }
    // The tile list ends with two bytes, the width of the x field that opens each entry, where the
    // frame and member lists end with one.
    data->push_back(0xFF);
    data->push_back(0xFF);
    return true;
}
