// Layout value readers and the nine-part frame geometry.
#include "gui/GUIReaders.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"

namespace {

// The text of the first child element of that name; null when absent or empty.
const char* ValueText(TiXmlElement* element, const char* name)
{
    if (element == nullptr || name == nullptr)
        return nullptr;
    TiXmlElement* child = element->FirstChildElement(name);
    if (child == nullptr)
        return nullptr;
    // GetText also answers null when the first thing inside the element is another element rather
    // than text.
    return child->GetText();
}

} // namespace

// A null buffer or zero capacity turns this into a test for presence. Text that is too long is cut
// and still answers true: capacity 4 turns "abcdef" into "abc".
bool GUIReadText(TiXmlElement* element, const char* name, char* out, size_t capacity)
{
    if (out != nullptr && capacity > 0)
        out[0] = '\0';
    const char* text = ValueText(element, name);
    if (text == nullptr)
        return false;
    if (out != nullptr && capacity > 0) {
        std::strncpy(out, text, capacity - 1);
        // strncpy writes no terminator when the text fills the space, so it is set here.
        out[capacity - 1] = '\0';
    }
    return true;
}

bool GUIReadString(TiXmlElement* element, const char* name, std::string& out)
{
    out.clear();
    const char* text = ValueText(element, name);
    if (text == nullptr)
        return false;
    out = text;
    return true;
}

// The result tells whether text was present, not whether it was a number: unreadable text gives 0
// and true. A missing value gives 0 and false, so a caller with another default must apply it
// after the call.
bool GUIReadFloat(TiXmlElement* element, const char* name, float& out)
{
    out = 0.0f;
    const char* text = ValueText(element, name);
    if (text == nullptr)
        return false;
    out = std::strtof(text, nullptr);
    return true;
}

bool GUIReadInt(TiXmlElement* element, const char* name, int& out)
{
    out = 0;
    const char* text = ValueText(element, name);
    if (text == nullptr)
        return false;
    // Parsing is decimal and stops at the first character that doesn't fit, so "12px" gives 12.
    out = static_cast<int>(std::strtol(text, nullptr, 10));
    return true;
}

bool GUIReadBool(TiXmlElement* element, const char* name, bool& out)
{
    out = false;
    const char* text = ValueText(element, name);
    if (text == nullptr)
        return false;
    // Only the exact word counts: "True" and "1" both read as false, though the function still
    // answers true because a value was present.
    out = std::strcmp(text, "true") == 0;
    return true;
}

bool GUIReadVector2(TiXmlElement* element, const char* name, Vector2& out)
{
    GUIManager* manager = GUIManager::FromEngine();
    // This exit comes before out is reset, so without a manager the caller's old value stays. The
    // later failures leave a default vector instead.
    if (manager == nullptr)
        return false;
    out = Vector2{};
    const char* text = ValueText(element, name);
    if (text == nullptr)
        return false;
    StringList values;
    StringSplit(values, text, ',');
    if (values.size() < 2) {
        DebugLog("Not enough values for vector2!");
        return false;
    }
    // Each part goes through the manager's expression evaluator rather than strtof, which is why
    // this reader needs a manager and the colour reader does not. Parts beyond the second are
    // ignored.
    out.x = manager->EvaluateExpression(values[0].c_str());
    out.y = manager->EvaluateExpression(values[1].c_str());
    return true;
}

bool GUIReadColor(TiXmlElement* element, const char* name, float out[4])
{
    for (int i = 0; i < 4; ++i)
        out[i] = 0.0f;
    const char* text = ValueText(element, name);
    if (text == nullptr)
        return false;
    StringList values;
    StringSplit(values, text, ',');
    // The count is checked before anything is stored, so a colour with too few parts stays at four
    // zeros and is never half filled.
    if (values.size() < 4) {
        DebugLog("Not enough values for color!");
        return false;
    }
    for (int i = 0; i < 4; ++i)
        out[i] = std::strtof(values[static_cast<size_t>(i)].c_str(), nullptr);
    return true;
}

bool GUIReadScaleAttribute(TiXmlElement* element, const char* attribute)
{
    // Scaling is the default: a missing element or attribute answers true, and only an attribute
    // with some other text than "true" turns it off.
    if (element == nullptr)
        return true;
    const char* value = element->Attribute(attribute);
    return value == nullptr || std::strcmp(value, "true") == 0;
}

// Splits a value such as "name,3" into the resource name and an optional second part, which is
// handed back even when the lookup fails. The message is a format string and receives the name as
// its one argument.
DataBase* GUIFindResource(const std::string& value, int kind, const char* message, std::string* second)
{
    StringList parts;
    StringSplit(parts, value.c_str(), ',');
    const std::string name = parts.empty() ? std::string() : parts[0];
    if (second != nullptr)
        *second = parts.size() > 1 ? parts[1] : std::string();
    DataBase* data = g_pEngine != nullptr ? g_pEngine->DataFind(name.c_str()) : nullptr;
    // The kind is checked here so that callers can cast the result straight to the matching type.
    if (data == nullptr || data->GetKind() != kind) {
        DebugLog(message, name.c_str());
        return nullptr;
    }
    return data;
}

bool GUIReadTextureRegion(TiXmlElement* element, const char* name, DataTexture*& texture, int& region)
{
    texture = nullptr;
    region = 0;
    std::string value;
    if (!GUIReadString(element, name, value))
        return false;
    std::string second;
    texture = static_cast<DataTexture*>(
        GUIFindResource(value, kDataKindTexture, "Can't find texture while loading GUI! %s", &second));
    // A missing or non-numeric region gives 0. The region is set even if the texture was not
    // found, so callers should go by the result.
    region = second.empty() ? 0 : std::atoi(second.c_str());
    return texture != nullptr;
}

// Maps two words to their positions, 0 to 2, in the pair's lists. An unknown word is logged and
// replaced by its default, and the call still succeeds; it fails only when the value is absent or
// has fewer than two words, and then first and second are left untouched.
bool GUIReadWordPair(TiXmlElement* element, const char* name, const GUIWordPair& pair, int& first, int& second)
{
    std::string text;
    if (!GUIReadString(element, name, text))
        return false;
    StringList words;
    StringSplit(words, text.c_str(), ',');
    if (words.size() < 2) {
        DebugLog("%s", pair.notEnough);
        return false;
    }
    auto find = [](const char* const* list, const std::string& word) {
        for (int i = 0; i < 3; ++i)
            if (word == list[i])
                return i;
        return -1;
    };
    first = find(pair.firstWords, words[0]);
    second = find(pair.secondWords, words[1]);
    if (first < 0) {
        DebugLog(pair.firstMessage, words[0].c_str());
        first = pair.firstDefault;
    }
    if (second < 0) {
        DebugLog(pair.secondMessage, words[1].c_str());
        second = pair.secondDefault;
    }
    return true;
}

bool GUIReadSizeValue(TiXmlElement* element, const char* sizeKey, const char* centerKey, GUISizeValue& out)
{
    out = GUISizeValue{};
    // The size is required and the centre optional, with its presence reported in hasCenter. A
    // successful read also proves that the size element exists for the attribute lookups below.
    if (!GUIReadVector2(element, sizeKey, out.size))
        return false;
    TiXmlElement* sizeElement = element->FirstChildElement(sizeKey);
    out.canScaleWidth = GUIReadScaleAttribute(sizeElement, "canScaleWidth");
    out.canScaleHeight = GUIReadScaleAttribute(sizeElement, "canScaleHeight");
    out.hasCenter = GUIReadVector2(element, centerKey, out.center);
    return true;
}

// With reset off, the points extend the box already in min and max, so several sets can be joined
// by resetting on the first call only. Either output may be null.
void GUIBoundsOfPoints(const float* points, int count, Vector2* min, Vector2* max, bool reset)
{
    if (reset) {
        // The box starts inside out, so the first ordinary point replaces both corners. With a
        // count of 0 it stays that way, and GUIPointInBox finds no point in it.
        if (min != nullptr)
            *min = Vector2{kGUIBoundsFar, kGUIBoundsFar};
        if (max != nullptr)
            *max = Vector2{-kGUIBoundsFar, -kGUIBoundsFar};
    }
    for (int i = 0; i < count; ++i) {
        const float x = points[2 * i];
        const float y = points[2 * i + 1];
        if (min != nullptr) {
            if (x < min->x)
                min->x = x;
            if (y < min->y)
                min->y = y;
        }
        if (max != nullptr) {
            if (x > max->x)
                max->x = x;
            if (y > max->y)
                max->y = y;
        }
    }
}

bool GUIPointInBox(const Vector2& point, const Vector2& min, const Vector2& max)
{
    // Edges count as inside, so a point on the border shared by two boxes is in both.
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

void GUIBuildNineSliceQuads(float* out, const bool hidden[kNineSliceParts], float width, float height,
                            float cornerWidth, float cornerHeight, float originX, float originY)
{
    // The corners keep their size and the middle takes the rest. Width 100 with corners of 20
    // leaves 60, so with origin 0 the columns are centred at 10, 50 and 90 and span 0 to 20, 20 to
    // 80 and 80 to 100.
    const float mw = width - 2.0f * cornerWidth;
    const float mh = height - 2.0f * cornerHeight;
    const float columnWidth[3] = {cornerWidth, mw, cornerWidth};
    const float rowHeight[3] = {cornerHeight, mh, cornerHeight};
    const float columnCentre[3] = {cornerWidth / 2.0f - originX, cornerWidth - originX + mw / 2.0f,
                                   cornerWidth - originX + mw + cornerWidth / 2.0f};
    const float rowCentre[3] = {cornerHeight / 2.0f - originY, cornerHeight - originY + mh / 2.0f,
                                cornerHeight - originY + mh + cornerHeight / 2.0f};
    for (int part = 0; part < kNineSliceParts; ++part) {
        float* v = out + part * 12;
        if (hidden != nullptr && hidden[part]) {
            // A hidden part collapses to a single point instead of being left out, so every part
            // keeps its fixed place of 12 floats in the buffer.
            for (int i = 0; i < 12; ++i)
                v[i] = 0.0f;
            continue;
        }
        // Parts run along each row from the bottom up: part 5 is column 2, row 1, the right edge.
        const int column = part % 3;
        const int row = part / 3;
        const float left = columnCentre[column] - columnWidth[column] / 2.0f;
        const float right = columnCentre[column] + columnWidth[column] / 2.0f;
        const float bottom = rowCentre[row] - rowHeight[row] / 2.0f;
        const float top = rowCentre[row] + rowHeight[row] / 2.0f;
        // Six vertices of two floats form two triangles that share the diagonal from top left to
        // bottom right.
        const float quad[12] = {left, bottom, right, bottom, left, top, right, top, left, top, right, bottom};
        for (int i = 0; i < 12; ++i)
            v[i] = quad[i];
    }
}

void GUIBuildNineSliceUVs(const DataTexture* texture, float* out, int region)
{
    float c[8] = {};
    // Without a texture or a known region the whole output is zeroed, so the caller never draws
    // with leftover coordinates.
    if (texture == nullptr || !texture->GetTexCoordsForReg(c, region)) {
        for (int i = 0; i < kNineSliceVertices * 2; ++i)
            out[i] = 0.0f;
        return;
    }
    const float ua = c[0];
    const float va = c[1];
    // The region is cut into near thirds between two opposite corners. For a span of 0.9 each step
    // is 0.2997, so the last part ends at 0.8991, just inside the region.
    const float du = (c[6] - ua) * 0.333f;
    const float dv = (c[7] - va) * 0.333f;
    for (int part = 0; part < kNineSliceParts; ++part) {
        const int column = part % 3;
        const int row = part / 3;
        const float u0 = ua + static_cast<float>(column) * du;
        const float u1 = ua + static_cast<float>(column + 1) * du;
        const float v0 = va + static_cast<float>(row) * dv;
        const float v1 = va + static_cast<float>(row + 1) * dv;
        // The vertex order has to match the quads of GUIBuildNineSliceQuads, or the picture would
        // be twisted within each part.
        const float quad[12] = {u0, v0, u1, v0, u0, v1, u1, v1, u0, v1, u1, v0};
        float* v = out + part * 12;
        for (int i = 0; i < 12; ++i)
            v[i] = quad[i];
    }
}

void GUIApplyHalfTexelInset(const DataTexture* texture, float* uv)
{
    // Sizes of zero or less are turned away here because both are divisors below.
    if (texture == nullptr || texture->GetImageWidth() <= 0.0f || texture->GetImageHeight() <= 0.0f)
        return;
    // Half a pixel is converted to texture coordinates: an image 256 wide with a maximum U of 1
    // gives about 0.00195.
    const float hu = (0.5f / texture->GetImageWidth()) * texture->GetMaxU();
    const float hv = (0.5f / texture->GetImageHeight()) * texture->GetMaxV();
    const float shift[8] = {hu, -hv, -hu, -hv, hu, hv, -hu, hv};
    // The four corners are changed in place, so a second call on the same array would move them
    // again.
    for (int i = 0; i < 8; ++i)
        uv[i] += shift[i];
}
