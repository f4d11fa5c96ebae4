// DataTexture: reading region files. Two formats: the old "regionInfo" XML
// and the property-list format of sprite sheets ("frames" and "metadata").
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"

namespace {

// Turns a region file into a table of texture corners, source sizes and offsets. LoadRegionFile
// parses the XML and passes it to LoadRegions, which clears the current table and picks a parser
// by the root element's name. Each parser allocates its table, fills it and hands it over through
// SetRegions; nothing here frees it afterwards. Both parsers store the corners in one order:
// lower-left, lower-right, upper-left, upper-right.
constexpr size_t kBraceValueMaxLength = 128;

// "{{2,4},{8,16}}": drops the braces, keeps at most 128 characters, and reads
// up to wanted comma-separated integers as atoi does.
void ReadBraceValues(const char* text, int* out, int wanted)
{
    // The limit counts kept characters, not braces. "{{2,4},{8,16}}" becomes "2,4,8,16"; with
    // wanted 2 only 2 and 4 are stored.
    std::string kept;
    for (const char* p = text != nullptr ? text : ""; *p != '\0' && kept.size() < kBraceValueMaxLength; ++p)
        if (*p != '{' && *p != '}')
            kept.push_back(*p);
    size_t start = 0;
    for (int i = 0; i < wanted; ++i) {
        out[i] = 0;
        // After the last piece start is one past the end, so the remaining outputs stay 0; without
        // this check substr would throw out_of_range.
        if (start > kept.size())
            continue;
        const size_t comma = kept.find(',', start);
        const std::string piece = kept.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        out[i] = std::atoi(piece.c_str());
        start = comma == std::string::npos ? kept.size() + 1 : comma + 1;
    }
}

// A dictionary whose first child node is not an element counts as empty.
TiXmlElement* FirstDictEntry(TiXmlElement* dict)
{
    TiXmlNode* first = dict->FirstChild();
    return first != nullptr ? first->ToElement() : nullptr;
}

const char* TextOf(const TiXmlElement* element)
{
    const char* text = element->GetText();
    return text != nullptr ? text : "";
}

// The region index of a frame key: the last "_"-separated piece, as atoi reads it.
int FrameIndex(const std::string& key)
{
    // "hero_12.png" gives 12 and "7.png" gives 7, since atoi stops at the dot. A piece with no
    // leading number gives 0, and "hero_-3" gives -3, which the caller's range check rejects.
    const size_t underscore = key.rfind('_');
    return std::atoi(key.c_str() + (underscore == std::string::npos ? 0 : underscore + 1));
}

struct PlistFrame {
    // Set once a "frame" value is met, whatever its numbers; without it the region falls back to
    // the whole sheet.
    bool hasFrame = false;
    int frame[4] = {};    // x, y, w, h
    int offset[2] = {};
    int sourceSize[2] = {};
};

// Keys and values are siblings, so each value belongs to the key before it. Fields the dictionary
// lacks keep what the frame already held.
void ReadFrameDict(TiXmlElement* dict, PlistFrame& frame)
{
    std::string key;
    for (TiXmlElement* e = FirstDictEntry(dict); e != nullptr; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Value(), "key") == 0) {
            key = TextOf(e);
            continue;
        }
        if (key == "frame") {
            ReadBraceValues(TextOf(e), frame.frame, 4);
            frame.hasFrame = true;
        } else if (key == "offset") {
            ReadBraceValues(TextOf(e), frame.offset, 2);
        } else if (key == "sourceSize") {
            ReadBraceValues(TextOf(e), frame.sourceSize, 2);
        }
        // A key serves one value only; a second value without its own key is ignored.
        key.clear();
    }
}

} // namespace

void DataTexture::LoadRegionFile(const char* path)
{
    if (path == nullptr)
        return;
    TiXmlDocument document;
    if (!document.LoadFile(path)) {
        // The texture stays whole; its pictures are the regions it lacks.
        DebugLog("DataTexture: the region file %s cannot be read, the texture has no regions: %s Line %d and column %d.",
                 path, document.ErrorDesc(), document.ErrorRow(), document.ErrorCol());
        return;
    }
    LoadRegions(document);
}

void DataTexture::LoadRegions(TiXmlDocument& document)
{
    TiXmlElement* root = document.FirstChildElement();
    if (root == nullptr) {
        DebugLog("XML error: no root found");
        return;
    }
    // Runs before either parser, so a parser that gives up early leaves the empty table in place.
    // A document without a root returns above and never gets here.
    SetRegions(nullptr, 0);
    if (std::strcmp(root->Value(), "regionInfo") == 0) {
        DebugLog("OLD XML FORMAT DETECTED IN %s! PLEASE UPDATE THIS REGION XML!!!!", GetFileName());
        ParseXMLRegion(root);
    } else {
        ParsePlistRegion(root);
    }
}

void DataTexture::ParseXMLRegion(TiXmlElement* root)
{
    int count = 0;
    if (root->QueryIntAttribute("count", &count) != TIXML_SUCCESS || count <= 0) {
        DebugLog("XML error: Region count is zero");
        return;
    }
    if (count > kMaxPlistRegions) {
        // The header's count sizes the table: a damaged one must not ask for gigabytes.
        DebugLog("Region XML count %d in %s is above %d: only the first %d are read", count, GetFileName(),
                 kMaxPlistRegions, kMaxPlistRegions);
        count = kMaxPlistRegions;
    }
    // The parentheses value-initialise the entries. The loop sets only corners and source sizes,
    // so the offsets, and entries the data does not reach, keep that initial state.
    auto* regions = new sTextureRegion[static_cast<size_t>(count)]();
    // Recovers the full texture side from the image's share of it: an image 300 wide with a
    // maximum u of 0.5859375 gives 512. A zero maximum gives 0 instead of a division by zero.
    const float textureWidth = m_fMaxU != 0.0f ? m_fImageWidth / m_fMaxU : 0.0f;
    const float textureHeight = m_fMaxV != 0.0f ? m_fImageHeight / m_fMaxV : 0.0f;
    int read = 0;
    // Region elements beyond the header's count are ignored: the table holds
    // exactly count entries.
    for (TiXmlElement* region = root->FirstChildElement("region"); region != nullptr && read < count;
         region = region->NextSiblingElement(), ++read) {
        float values[8] = {};
        int n = 0;
        for (TiXmlElement* coord = region->FirstChildElement("coord"); coord != nullptr && n < 8;
             coord = coord->NextSiblingElement(), ++n) {
            double value = 0.0;
            coord->QueryDoubleAttribute("value", &value); // a missing value reads as 0
            // Even positions are u and odd ones v. The file's fractions refer to the image, so
            // they are scaled down to the part of the texture the image fills.
            values[n] = static_cast<float>(value) * ((n % 2) == 0 ? m_fMaxU : m_fMaxV);
        }
        // The file lists lower-left, upper-left, lower-right, upper-right.
        sTextureRegion& r = regions[read];
        // Swaps the middle two points to reach the table's order.
        const float corners[8] = {values[0], values[1], values[4], values[5], values[2], values[3], values[6], values[7]};
        std::memcpy(r.corners, corners, sizeof corners);
        // Width is lower-right u minus lower-left u, height lower-right v minus upper-left v. On a
        // texture 128 wide, u from 0.25 to 0.5 gives 32.
        r.sourceWidth = textureWidth * (values[4] - values[0]);
        r.sourceHeight = textureHeight * (values[5] - values[3]);
    }
    // Passes the header's count, not the number read, because the table was allocated with that
    // many entries.
    SetRegions(regions, count);
    if (read < count)
        DebugLog("Region XML count mismatch in %s (%d in header, %d in data)", GetFileName(), count, read);
}

void DataTexture::ParsePlistRegion(TiXmlElement* root)
{
    TiXmlElement* top = root->FirstChildElement("dict");
    if (top == nullptr || FirstDictEntry(top) == nullptr) {
        DebugLog("XML error: Region count is zero: %s", "");
        return;
    }
    // Keyed by region index, so frames may come in any order and with gaps. The corners wait until
    // the whole file is read, as "metadata" may follow "frames".
    std::map<int, PlistFrame> frames;
    std::string lastFrameKey;
    int largest = -1;
    int sheet[2] = {};
    std::string key;
    for (TiXmlElement* e = FirstDictEntry(top); e != nullptr; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Value(), "key") == 0) {
            key = TextOf(e);
            continue;
        }
        if (std::strcmp(e->Value(), "dict") != 0)
            continue;
        if (key == "frames") {
            // Stays -1 until a key is read, so a dictionary ahead of the first key is skipped.
            int index = -1;
            for (TiXmlElement* f = FirstDictEntry(e); f != nullptr; f = f->NextSiblingElement()) {
                if (std::strcmp(f->Value(), "key") == 0) {
                    lastFrameKey = TextOf(f);
                    index = FrameIndex(lastFrameKey);
                    // The largest index sets the table's size, so an index out of range must not
                    // count. A key counts even when no dictionary follows it.
                    if (index >= 0 && index < kMaxPlistRegions && index > largest)
                        largest = index;
                } else if (std::strcmp(f->Value(), "dict") == 0 && index >= 0 && index < kMaxPlistRegions) {
                    // Keys ending in the same number share one entry: "a_3" and "b_3" both fill
                    // region 3, the later one overwriting the fields it has.
                    ReadFrameDict(f, frames[index]);
                }
            }
        } else if (key == "metadata") {
            std::string metaKey;
            for (TiXmlElement* m = FirstDictEntry(e); m != nullptr; m = m->NextSiblingElement()) {
                if (std::strcmp(m->Value(), "key") == 0)
                    metaKey = TextOf(m);
                else if (metaKey == "size")
                    ReadBraceValues(TextOf(m), sheet, 2);
            }
        }
    }
    if (largest < 0) {
        DebugLog("XML error: Region count is zero: %s", lastFrameKey.c_str());
        return;
    }
    // Without the sheet's size no corner can be computed.
    if (sheet[0] <= 0 || sheet[1] <= 0) {
        DebugLog("XML error: Region sheet size missing: %s", GetFileName());
        return;
    }
    const float w = static_cast<float>(sheet[0]);
    const float h = static_cast<float>(sheet[1]);
    const int count = largest + 1;
    auto* regions = new sTextureRegion[static_cast<size_t>(count)]();
    for (int i = 0; i < count; ++i) {
        sTextureRegion& r = regions[i];
        const auto found = frames.find(i);
        // Indices nobody described still need an entry: with only "a_0" and "a_2" the table has
        // three regions, and region 1 shows the whole sheet.
        if (found == frames.end() || !found->second.hasFrame) {
            const float whole[8] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
            std::memcpy(r.corners, whole, sizeof whole);
            r.sourceWidth = w;
            r.sourceHeight = h;
            continue;
        }
        const PlistFrame& f = found->second;
        // Pixels become fractions of the sheet, with v growing downwards. Frame {{64,32},{32,16}}
        // on a 256 by 128 sheet gives left 0.25, right 0.375, upper 0.25 and lower 0.375.
        const float left = static_cast<float>(f.frame[0]) / w;
        const float right = static_cast<float>(f.frame[0] + f.frame[2]) / w;
        const float upper = static_cast<float>(f.frame[1]) / h;
        const float lower = static_cast<float>(f.frame[1] + f.frame[3]) / h;
        const float corners[8] = {left, lower, right, lower, left, upper, right, upper};
        std::memcpy(r.corners, corners, sizeof corners);
        // Taken as the file states it, not from the frame's size; a frame without "sourceSize"
        // gets 0 by 0.
        r.sourceWidth = static_cast<float>(f.sourceSize[0]);
        r.sourceHeight = static_cast<float>(f.sourceSize[1]);
        r.offsetX = static_cast<float>(f.offset[0]);
        r.offsetY = static_cast<float>(f.offset[1]);
    }
    SetRegions(regions, count);
}
