// Shared routines of the GUI toolkit: readers of one typed value from a
// layout element (the text of its first child element of that name),
// bounds of point sets, and the nine-part frame geometry.
#pragma once

#include <cstddef>
#include <string>

#include "Shared/BrannicEngine2/MthUtil.h"

class DataBase;
class DataTexture;
class TiXmlElement;

// Each reader first sets out to its empty value and returns true only when
// the value was found.
bool GUIReadText(TiXmlElement* element, const char* name, char* out, size_t capacity);
bool GUIReadString(TiXmlElement* element, const char* name, std::string& out);
bool GUIReadFloat(TiXmlElement* element, const char* name, float& out);
bool GUIReadInt(TiXmlElement* element, const char* name, int& out);
bool GUIReadBool(TiXmlElement* element, const char* name, bool& out);      // true only for exactly "true"
// Two layout expressions; needs the engine's GUI manager (false without one).
bool GUIReadVector2(TiXmlElement* element, const char* name, Vector2& out);
bool GUIReadColor(TiXmlElement* element, const char* name, float out[4]);  // four decimals r,g,b,a
// The element's attribute: absent or exactly "true" is on (the scale flags).
bool GUIReadScaleAttribute(TiXmlElement* element, const char* attribute);

// The engine's resource named by "name" or "name,second" when it is of that
// kind; else null, with message logged (it takes the name as %s). The
// second value, when asked for, is the text after the comma (or empty).
DataBase* GUIFindResource(const std::string& value, int kind, const char* message, std::string* second);
// A "name,region" texture key: true when it was present and names a texture.
bool GUIReadTextureRegion(TiXmlElement* element, const char* name, DataTexture*& texture, int& region);

// A stretched image's size key (two expressions, with the attributes
// "canScaleWidth" and "canScaleHeight") and its optional center key.
struct GUISizeValue {
    Vector2 size;
    Vector2 center;
    bool hasCenter = false;
    bool canScaleWidth = true;
    bool canScaleHeight = true;
};
bool GUIReadSizeValue(TiXmlElement* element, const char* sizeKey, const char* centerKey, GUISizeValue& out);

// Two words separated by ',' each looked up in its list of three (the
// index is the value). Fewer than two words log notEnough and give false;
// an unknown word logs its message (with the word) and takes its default.
struct GUIWordPair {
    const char* const* firstWords;
    const char* firstMessage;
    int firstDefault;
    const char* const* secondWords;
    const char* secondMessage;
    int secondDefault;
    const char* notEnough;
};
bool GUIReadWordPair(TiXmlElement* element, const char* name, const GUIWordPair& pair, int& first, int& second);

// Bounds: with reset, min and max start far apart; either may be null.
void GUIBoundsOfPoints(const float* points, int count, Vector2* min, Vector2* max, bool reset);
bool GUIPointInBox(const Vector2& point, const Vector2& min, const Vector2& max);

constexpr int kNineSliceParts = 9;
constexpr int kNineSliceVertices = 54;     // 9 parts x 2 triangles x 3 vertices

// Nine parts of six (x, y) vertices, row by row from the lower left; a
// hidden part gets six zero vertices. out holds 108 floats.
void GUIBuildNineSliceQuads(float* out, const bool hidden[kNineSliceParts], float width, float height,
                            float cornerWidth, float cornerHeight, float originX, float originY);
// The matching texture coordinates: the region cut into thirds (0.333 each).
// Without a texture all are 0. out holds 108 floats.
void GUIBuildNineSliceUVs(const DataTexture* texture, float* out, int region);
// Moves the four strip-ordered corners (8 floats) half a texel inwards.
void GUIApplyHalfTexelInset(const DataTexture* texture, float* uv);
