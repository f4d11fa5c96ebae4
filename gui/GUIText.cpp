// GUIText: the glyph table, character decoding, line breaking, the layout
// of glyph quads, drawing and loading.
//
// Sections: glyph table; construction and setters; measuring and line
// breaking; layout; drawing; loading.
#include "gui/GUIText.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataMLT.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "gui/GUIReaders.h"

// Glyph table ----------------------------------------------------------------------------
// Code points in ascending order to the font's region numbers; the numbers
// are fixed by the region layout of the font textures.

namespace {

// Turns a UTF-8 string into textured triangles, doing the costly work only when something changed.
// Setters for the string, character size, justification and limits raise the text dirty flag;
// RebuildTextIfDirty, reached from UpdateTransform or an immediate Invalidate, then has
// BuildTextGeometry fit the scale, break the lines and write quads in local space. UpdateGeometry
// maps those quads through the world transform, and Draw submits the result. Measuring, breaking
// and quad writing all decode through GetGlyphIndex, so they agree on glyphs and byte lengths.
struct GlyphPair {
    uint32_t code;
    int16_t glyph;
};

// Several codes may share a region: 0x27 and 0x2019 both give 71. The newline is listed with
// kGlyphNone so that measuring passes over it without a log line, while a tab or carriage return
// is not listed and comes out as kGlyphMissing.
constexpr GlyphPair kGUITextGlyphMap[] = {
    {0x0A, kGlyphNone},
    {0x20, 68}, {0x21, 70}, {0x22, 69}, {0x24, 10}, {0x25, 79}, {0x26, 72}, {0x27, 71}, {0x28, 75}, {0x29, 76},
    {0x2A, 77}, {0x2B, 73}, {0x2C, 12}, {0x2D, 74}, {0x2E, 11}, {0x2F, 14},
    {0x30, 0}, {0x31, 1}, {0x32, 2}, {0x33, 3}, {0x34, 4}, {0x35, 5}, {0x36, 6}, {0x37, 7}, {0x38, 8}, {0x39, 9},
    {0x3A, 13}, {0x3B, 175}, {0x3C, 260}, {0x3E, 261}, {0x3F, 15}, {0x40, 129},
    {0x41, 16}, {0x42, 17}, {0x43, 18}, {0x44, 19}, {0x45, 20}, {0x46, 21}, {0x47, 22}, {0x48, 23}, {0x49, 24},
    {0x4A, 25}, {0x4B, 26}, {0x4C, 27}, {0x4D, 28}, {0x4E, 29}, {0x4F, 30}, {0x50, 31}, {0x51, 32}, {0x52, 33},
    {0x53, 34}, {0x54, 35}, {0x55, 36}, {0x56, 37}, {0x57, 38}, {0x58, 39}, {0x59, 40}, {0x5A, 41},
    {0x5C, 150}, {0x5E, 185}, {0x5F, 95}, {0x60, 180},
    {0x61, 42}, {0x62, 43}, {0x63, 44}, {0x64, 45}, {0x65, 46}, {0x66, 47}, {0x67, 48}, {0x68, 49}, {0x69, 50},
    {0x6A, 51}, {0x6B, 52}, {0x6C, 53}, {0x6D, 54}, {0x6E, 55}, {0x6F, 56}, {0x70, 57}, {0x71, 58}, {0x72, 59},
    {0x73, 60}, {0x74, 61}, {0x75, 62}, {0x76, 63}, {0x77, 64}, {0x78, 65}, {0x79, 66}, {0x7A, 67},
    {0x7B, 170}, {0x7C, 182}, {0x7D, 179},
    {0xA0, 185}, {0xA1, 92}, {0xA3, 163}, {0xA9, 87}, {0xAB, 183}, {0xAE, 173}, {0xB0, 176}, {0xB2, 177},
    {0xB3, 178}, {0xBB, 184},
    {0xC0, 192}, {0xC1, 193}, {0xC2, 190}, {0xC3, 195}, {0xC4, 196}, {0xC5, 197}, {0xC6, 198}, {0xC7, 199},
    {0xC8, 200}, {0xC9, 201}, {0xCA, 202}, {0xCB, 203}, {0xCC, 204}, {0xCD, 205}, {0xCE, 206}, {0xCF, 207},
    {0xD1, 218}, {0xD2, 211}, {0xD3, 215}, {0xD4, 216}, {0xD5, 213}, {0xD6, 214}, {0xD9, 217}, {0xDA, 220},
    {0xDB, 221}, {0xDC, 222}, {0xDF, 223},
    {0xE0, 224}, {0xE1, 225}, {0xE2, 226}, {0xE3, 227}, {0xE4, 228}, {0xE5, 229}, {0xE6, 230}, {0xE7, 231},
    {0xE8, 233}, {0xE9, 232}, {0xEA, 234}, {0xEB, 235}, {0xEC, 237}, {0xED, 236}, {0xEE, 238}, {0xEF, 239},
    {0xF1, 241}, {0xF2, 243}, {0xF3, 242}, {0xF4, 244}, {0xF5, 245}, {0xF6, 246}, {0xF9, 249}, {0xFA, 250},
    {0xFB, 251}, {0xFC, 252},
    {0x2018, 181}, {0x2019, 71}, {0x201A, 180}, {0x201C, 123}, {0x201D, 69}, {0x20AC, 128}, {0x2122, 124},
};
// Catches an entry lost or added by accident. It does not check the ascending order, which the
// search in GetGlyphIndex depends on.
static_assert(std::size(kGUITextGlyphMap) == 161);

} // namespace

// Three outcomes: a region number, kGlyphNone for an ending or a character without room, or
// kGlyphMissing for a code that is not in the table. Callers step forward by length, so it is at
// least 1 on every path; a zero would leave their loops standing still.
int GUIText::GetGlyphIndex(const char* text, int& length)
{
    length = 1;
    if (text == nullptr || text[0] == '\0')
        return kGlyphNone;
    const uint32_t code = Utf8DecodeChar(text, length);
    if (length < 1)
        length = 1;
    if (code == 0)
        return kGlyphNone;
    for (const GlyphPair& pair : kGUITextGlyphMap) {
        if (pair.code == code)
            return pair.glyph;
        // The ascending order allows an early end: 0x23 passes 0x0A, 0x20, 0x21 and 0x22, meets
        // 0x24 and is reported missing. An entry placed out of order could be hidden by this
        // break.
        if (pair.code > code)
            break;
    }
    DebugLog("GUIText MISSING CHAR for character code: 0x%X", code);
    return kGlyphMissing;
}

// Construction and setters ---------------------------------------------------------------

GUIText::GUIText()
{
    CreateTextShader();
}

GUIText::~GUIText()
{
    // The three arrays belong to the text; the font texture and the text table do not and are left
    // alone.
    delete[] m_pLocalVertices;
    delete[] m_pWorldVertices;
    delete[] m_pTexCoords;
}

// Null gives null silently, while an object of another type is logged first. The type number must
// match exactly.
GUIText* GUIText::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeText) {
        DebugLog("GUIText: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIText*>(object);
}

void GUIText::CreateTextShader()
{
    // The vertex arrays grow with the text: positions and coordinates are bound at each draw.
    m_TextShader.Create(nullptr, nullptr, &m_Transform, m_aTextDrawColour);
}

void GUIText::OnSpawned()
{
    // The defaults of 1.0 become the owner's text scale here: with a scale of 1.5 all four sizes
    // end at 1.5. Without an owner they stay as they are.
    const float textScale = m_pOwner != nullptr ? m_pOwner->GetTextScale() : 1.0f;
    m_fCharWidthScale *= textScale;
    m_fCharHeightScale *= textScale;
    m_fBaseCharWidth *= textScale;
    m_fBaseCharHeight *= textScale;
    SetCanCollide(false);
    SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
}

void GUIText::SetText(const char* text)
{
    const char* shown = text != nullptr ? text : "";
    // The string is treated as a key only at this point, and m_sText keeps the looked-up result.
    // Setting another text table later therefore leaves the shown text alone until the next
    // SetText.
    if (m_pTextResource != nullptr)
        shown = m_pTextResource->GetText(shown);
    if (m_sText == shown)
        return;
    m_sText = shown;
    MarkTextDirty();
}

void GUIText::SetTextColor(const float* colour)
{
    if (colour != nullptr)
        for (int i = 0; i < 4; ++i)
            m_aTextColour[i] = colour[i];
}

void GUIText::SetTextColorRGBA(float r, float g, float b, float a)
{
    const float colour[4] = {r, g, b, a};
    SetTextColor(colour);
}

void GUIText::SetFontTexture(DataTexture* texture)
{
    m_pFontTexture = texture;
    CreateTextShader();
}

void GUIText::SetCharSize(float width, float height)
{
    if (m_pOwner != nullptr) {
        width *= m_pOwner->GetTextScale();
        height *= m_pOwner->GetTextScale();
    }
    if (width == m_fCharWidthScale && height == m_fCharHeightScale)
        return;
    m_fBaseCharWidth = m_fCharWidthScale = width;
    m_fBaseCharHeight = m_fCharHeightScale = height;
    MarkTextDirty();
}

void GUIText::SetHorzJustify(int justify)
{
    if (justify != m_iHorzJustify) {
        m_iHorzJustify = justify;
        MarkTextDirty();
    }
}

void GUIText::SetVertJustify(int justify)
{
    if (justify != m_iVertJustify) {
        m_iVertJustify = justify;
        MarkTextDirty();
    }
}

void GUIText::SetMaxWidth(float width, bool canScale)
{
    // The unscaled request is kept because BuildTextGeometry multiplies it by the current GUI
    // scale at each rebuild: a request of 200 gives a limit of 300 at scale 1.5 and 400 at scale
    // 2. A negative width means no limit.
    m_fRequestedMaxWidth = width;
    m_bMaxWidthCanScale = canScale;
    if (width == m_fMaxWidth)
        return;
    m_fMaxWidth = canScale ? width * GetGUIScale() : width;
    MarkTextDirty();
}

void GUIText::SetMaxHeight(float height, bool canScale)
{
    m_fRequestedMaxHeight = height;
    m_bMaxHeightCanScale = canScale;
    if (height == m_fMaxHeight)
        return;
    m_fMaxHeight = canScale ? height * GetGUIScale() : height;
    MarkTextDirty();
}

void GUIText::SetAutoScale(bool on, float minimum)
{
    m_bAutoScale = on;
    // A negative minimum keeps the earlier floor. The text scale is applied because the floor is
    // compared with character scales that already contain it.
    if (minimum >= 0.0f)
        m_fAutoScaleMin = minimum * (m_pOwner != nullptr ? m_pOwner->GetTextScale() : 1.0f);
    MarkTextDirty();
}

void GUIText::SetSize(float width, float height)
{
    SetSizeEx(width, height, true, true);
}

void GUIText::SetSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight)
{
    // Here a size is also the wrapping box: each dimension that is not negative becomes a limit
    // for the text. A negative one leaves its limit as it was, but is still passed on to the base
    // view.
    if (width >= 0.0f)
        SetMaxWidth(width, canScaleWidth);
    if (height >= 0.0f)
        SetMaxHeight(height, canScaleHeight);
    GUIView::SetSizeEx(width, height, canScaleWidth, canScaleHeight);
}

void GUIText::Invalidate(bool immediate)
{
    MarkDirty(kGUIFlagTextDirty | kGUIFlagGeometryDirty | kGUIFlagTransformDirty, true);
    if (!immediate)
        return;
    // UpdateGeometry has to come last, since it reads both the world transform and the local
    // vertices that the rebuild writes.
    OnTransformChanged();
    RebuildTextIfDirty();
    UpdateGeometry();
}

void GUIText::RebuildTextIfDirty()
{
    if (!HasFlag(kGUIFlagTextDirty))
        return;
    // Cleared before the build, so that a text mark raised while building would survive for the
    // next pass.
    SetFlag(kGUIFlagTextDirty, false);
    BuildTextGeometry();
    // The world vertices still hold the old layout until UpdateGeometry maps the new local ones.
    MarkDirty(kGUIFlagGeometryDirty, false);
}

void GUIText::UpdateTransform()
{
    // The rebuild sets the view's size and centre, so it runs before the base class works out the
    // transform.
    RebuildTextIfDirty();
    GUIView::UpdateTransform();
}

void GUIText::UpdateGeometry()
{
    GUIView::UpdateGeometry();
    if (m_pLocalVertices == nullptr || m_pWorldVertices == nullptr)
        return;
    // Covers the whole capacity of the arrays, not just m_iVertexCount. Vertices past the count
    // are zeros or remains of a longer text, and Draw does not submit them.
    for (int i = 0; i < m_textVecCount; ++i) {
        Vector2 p{m_pLocalVertices[2 * i], m_pLocalVertices[2 * i + 1]};
        MthMatrix34_TransformPoint2(m_WorldTransform, p);
        m_pWorldVertices[2 * i] = p.x;
        m_pWorldVertices[2 * i + 1] = p.y;
    }
}

// Measuring and line breaking ----------------------------------------------------------------

float GUIText::GlyphWidth(int glyph) const
{
    // A character without room, or a text without a font, measures zero. Negative glyph numbers
    // must not reach the texture's region lookup.
    return m_pFontTexture != nullptr && glyph >= 0 ? m_pFontTexture->GetRegSourceWidth(glyph) * m_fCharWidthScale
                                                   : 0.0f;
}

float GUIText::GlyphHeight(int glyph) const
{
    return m_pFontTexture != nullptr && glyph >= 0 ? m_pFontTexture->GetRegSourceHeight(glyph) * m_fCharHeightScale
                                                   : 0.0f;
}

// Measures the string as one unbroken line: widths add up and the tallest glyph gives the height.
// The scales are parameters, so a caller can try a size without storing it. Results lose their
// fraction, so 120.7 becomes 120, and either output pointer may be null.
void GUIText::MeasureString(const char* text, float* width, float* height, float widthScale, float heightScale) const
{
    float w = 0.0f;
    float h = 0.0f;
    if (text != nullptr && m_pFontTexture != nullptr) {
        for (const char* p = text; *p != '\0';) {
            int length = 1;
            const int glyph = GetGlyphIndex(p, length);
            if (glyph >= 0) {
                w += m_pFontTexture->GetRegSourceWidth(glyph) * widthScale;
                h = std::max(h, m_pFontTexture->GetRegSourceHeight(glyph) * heightScale);
            }
            p += length;
        }
    }
    if (width != nullptr)
        *width = static_cast<float>(static_cast<int>(w));
    if (height != nullptr)
        *height = static_cast<float>(static_cast<int>(h));
}

bool GUITextLine::IsCounted(size_t word) const
{
    // Spaces where a line was wrapped would push centred and right-aligned text off its place. The
    // quad loop in BuildTextGeometry asks the same question, so the glyphs written match the
    // widths measured. A line holding a single space run counts nothing.
    return !(words[word].isSpace && (word == 0 || word + 1 == words.size()));
}

int32_t GUITextLine::Length() const
{
    // Counts bytes, not characters. That makes it an upper bound for the number of glyphs, which
    // is what the array sizes need.
    int32_t length = 0;
    for (size_t i = 0; i < words.size(); ++i)
        if (IsCounted(i))
            length += words[i].length;
    return length;
}

float GUITextLine::Width() const
{
    float width = 0.0f;
    for (size_t i = 0; i < words.size(); ++i)
        if (IsCounted(i))
            width += words[i].width;
    return width;
}

float GUITextLine::Height() const
{
    // The -1 marks a line without any counted word, such as an empty line between two newlines; it
    // then takes defaultHeight instead of collapsing to zero.
    float height = -1.0f;
    for (size_t i = 0; i < words.size(); ++i)
        if (IsCounted(i))
            height = std::max(height, words[i].height);
    return height < 0.0f ? defaultHeight : std::max(height, 0.0f);
}

// Reads the text glyph by glyph, collecting runs of spaces and runs of other characters as
// separate words. A word that does not fit closes the line and is read again on the next one. For
// example, with glyphs and spaces 10 wide and a limit of 40, "ab cd" reaches 50 at the "d": the
// line closes with "ab" and the space, and reading resumes at the "c". The closed line measures
// 20, because its trailing space is not counted.
void GUIText::BreakIntoLines(std::vector<GUITextLine>& lines) const
{
    lines.clear();
    std::string text = m_sText;
    // Text may carry a newline as a backslash followed by an n. Only this working copy is
    // converted; m_sText keeps the two characters.
    StringReplaceAll(text, "\\n", "\n");
    // Region 16 is the capital A in the glyph table; its height stands in for lines that have no
    // glyphs of their own.
    const float defaultHeight = GlyphHeight(16);
    const size_t n = text.size();
    GUITextLine line;
    line.defaultHeight = defaultHeight;
    GUITextWord word;
    float lineWidth = 0.0f;
    float lineGlyphHeight = 0.0f;
    float glyphHeight = 0.0f;
    float total = 0.0f;
    size_t wordStart = 0;
    bool stop = false;
    // Appends the line; false when the maximum height is reached.
    auto endLine = [&](bool byNewline) {
        if (byNewline && line.defaultHeight < defaultHeight)
            line.defaultHeight = defaultHeight;
        total += byNewline ? std::max(line.Height(), defaultHeight) : line.Height();
        lines.push_back(std::move(line));
        // The old line was moved from, so it is built afresh before more words go into it.
        line = GUITextLine{};
        line.defaultHeight = defaultHeight;
        lineWidth = 0.0f;
        lineGlyphHeight = 0.0f;
        return !(m_fMaxHeight >= 0.0f && static_cast<int>(total) >= static_cast<int>(m_fMaxHeight));
    };
    size_t i = 0;
    while (i < n && !stop) {
        if (text[i] == '\n') {
            word = GUITextWord{};
            stop = !endLine(true);
            ++i;
            continue;
        }
        int length = 1;
        const int glyph = GetGlyphIndex(text.c_str() + i, length);
        // Remembers where the word began, as wrapping returns to this byte.
        if (word.bytes.empty())
            wordStart = i;
        word.bytes.append(text, i, static_cast<size_t>(length));
        if (glyph >= 0) {
            const float w = GlyphWidth(glyph);
            lineWidth += w;
            word.width += w;
            glyphHeight = GlyphHeight(glyph);
        }
        // Whole units are compared, so a line of 100.9 still fits a limit of 100.2.
        if (m_fMaxWidth >= 0.0f && static_cast<int>(lineWidth) > static_cast<int>(m_fMaxWidth)) {
            // A word wider than the limit would not fit on a fresh line either, and rewinding to
            // it would repeat forever. Breaking ends here instead: earlier lines and the finished
            // words of this line are kept, the wide word and everything after it are dropped.
            if (static_cast<int>(word.width) > static_cast<int>(m_fMaxWidth)) {
                DebugLog("GUIText: The text is too big for the maximum width (Max:%d - Len:%d - Char:%c Reg:%d)!",
                         static_cast<int>(m_fMaxWidth), static_cast<int>(i), text[i], glyph);
                if (!line.words.empty())
                    endLine(false);
                return;
            }
            word = GUITextWord{};
            stop = !endLine(false);
            // The word's glyphs were already added to the closed line's running width, so they are
            // read again with the sums at zero.
            i = wordStart;
            continue;
        }
        const size_t next = i + static_cast<size_t>(length);
        word.isSpace = word.bytes[0] == ' ';
        // A word ends at the end of the text, or where spaces and other characters meet, so "a  b"
        // gives three words: "a", two spaces and "b". A newline ends either kind and is handled by
        // the next pass of the loop.
        const bool ends = next >= n || (!word.isSpace && (text[next] == ' ' || text[next] == '\n'))
                          || (word.isSpace && text[next] != ' ');
        if (ends) {
            lineGlyphHeight = std::max(lineGlyphHeight, glyphHeight);
            word.height = lineGlyphHeight;
            word.length = static_cast<int32_t>(word.bytes.size());
            line.words.push_back(std::move(word));
            word = GUITextWord{};
        }
        i = next;
    }
    // Closes the last line. After a final newline no words are left, so the text does not gain an
    // empty line at its end.
    if (!stop && !line.words.empty())
        endLine(false);
}

// Layout ----------------------------------------------------------------------------------------

void GUIText::BuildTextGeometry()
{
    if (m_pFontTexture == nullptr)
        return;
    // The limits follow the GUI scale as the glyphs do: after a resize that
    // changed the scale a text wraps anew inside the window that holds it.
    if (m_bMaxWidthCanScale && m_fRequestedMaxWidth >= 0.0f)
        m_fMaxWidth = m_fRequestedMaxWidth * GetGUIScale();
    if (m_bMaxHeightCanScale && m_fRequestedMaxHeight >= 0.0f)
        m_fMaxHeight = m_fRequestedMaxHeight * GetGUIScale();
    const float textureScale = GetTextureScale(m_pFontTexture);
    // Starts from the base sizes at every rebuild. Scaling the current values instead would make
    // the shrinking below add up from one rebuild to the next.
    m_fCharWidthScale = m_fBaseCharWidth * textureScale;
    m_fCharHeightScale = m_fBaseCharHeight * textureScale;
    if (m_bAutoScale && !m_sText.empty()) {
        float w = 0.0f;
        float h = 0.0f;
        // The fit is judged on the unwrapped text. Width is tested first, and height matters only
        // when the width already fits. A character scale of 1.0 with a text 400 wide and a limit
        // of 200 gives 0.5, less the margin 0.485, unless the floor is higher. Both axes take the
        // result, even when nothing had to shrink.
        MeasureString(m_sText.c_str(), &w, &h, m_fCharWidthScale, m_fCharHeightScale);
        float s = m_fCharWidthScale;
        if (w > 0.0f && m_fMaxWidth >= 0.0f && w > m_fMaxWidth)
            s = m_fCharWidthScale * m_fMaxWidth / w;
        else if (h > 0.0f && m_fMaxHeight >= 0.0f && h > m_fMaxHeight)
            s = m_fCharHeightScale * m_fMaxHeight / h;
        m_fCharWidthScale = m_fCharHeightScale = std::max(s - 0.015f, m_fAutoScaleMin);
    }
    std::vector<GUITextLine> lines;
    BreakIntoLines(lines);
    int32_t bytes = 0;
    float widest = 0.0f;
    float heightSum = 0.0f;
    for (const GUITextLine& line : lines) {
        bytes += line.Length();
        widest = std::max(widest, line.Width());
        heightSum += line.Height();
    }
    m_iVertexCount = 0;
    int written = 0;
    if (bytes > 0) {
        // The arrays only grow, so a shorter text reuses them. The counts have different units:
        // m_textVecCount is in vertices of two floats each, m_textTexCoordCount in single floats.
        // Two bytes of text ask for 12 vertices, thus 24 position floats, and 24 coordinate
        // floats. A two-byte character fills only half of that, which is why m_iVertexCount is
        // tracked separately.
        if (m_textVecCount < 6 * bytes) {
            m_textVecCount = 6 * bytes;
            delete[] m_pLocalVertices;
            delete[] m_pWorldVertices;
            m_pLocalVertices = nullptr;
            m_pWorldVertices = nullptr;
        }
        if (m_pLocalVertices == nullptr)
            m_pLocalVertices = new float[static_cast<size_t>(m_textVecCount) * 2]();
        if (m_pWorldVertices == nullptr)
            m_pWorldVertices = new float[static_cast<size_t>(m_textVecCount) * 2]();
        if (m_textTexCoordCount < 12 * bytes) {
            m_textTexCoordCount = 12 * bytes;
            delete[] m_pTexCoords;
            m_pTexCoords = nullptr;
        }
        if (m_pTexCoords == nullptr)
            m_pTexCoords = new float[static_cast<size_t>(m_textTexCoordCount)]();

        const float blockWidth = m_fMaxWidth >= 0.0f ? m_fMaxWidth : widest;
        const float blockHeight = (m_fMaxHeight >= 0.0f && heightSum > m_fMaxHeight) ? m_fMaxHeight : heightSum;
        // The local origin is the anchor: left-aligned text runs to the right of it, right-aligned
        // text ends at it, and centred text lies around it. In a block 200 wide, a centred line of
        // 120 starts at -100 + 40 = -60 and ends at 60.
        const float x0 = m_iHorzJustify == kTextRight ? -blockWidth
                                                      : (m_iHorzJustify == kTextHorzCenter ? -blockWidth / 2.0f : 0.0f);
        // Y grows upwards and the pen starts at the block's top edge. A block 40 high reaches from
        // 0 to 40 for Bottom, from -20 to 20 for Center and from -40 to 0 for Top.
        float penY = m_iVertJustify == kTextBottom ? blockHeight
                                                   : (m_iVertJustify == kTextVertCenter ? blockHeight / 2.0f : 0.0f);
        int placed = 0;
        for (const GUITextLine& line : lines) {
            const float lineWidth = line.Width();
            float penX = m_iHorzJustify == kTextRight
                             ? x0 + blockWidth - lineWidth
                             : (m_iHorzJustify == kTextHorzCenter ? x0 + (blockWidth - lineWidth) / 2.0f : x0);
            // Moved down before the words are placed, because each quad is built upwards from the
            // pen as its lower edge.
            penY -= line.Height();
            for (size_t k = 0; k < line.words.size(); ++k) {
                if (!line.IsCounted(k))
                    continue;
                const std::string& wordBytes = line.words[k].bytes;
                for (size_t b = 0; b < wordBytes.size();) {
                    int length = 1;
                    const int glyph = GetGlyphIndex(wordBytes.c_str() + b, length);
                    b += static_cast<size_t>(length);
                    if (glyph < 0)
                        continue;
                    // Checked before writing: a quad never goes past the arrays.
                    if (placed + 6 > m_textVecCount) {
                        DebugLog("GUIText: iv > m_textVecCount! %d > %d", placed + 6, m_textVecCount);
                        break;
                    }
                    if (written + 12 > m_textTexCoordCount) {
                        DebugLog("GUIText: it > m_textTexCoordCount! %d > %d", written + 12, m_textTexCoordCount);
                        break;
                    }
                    const float w = GlyphWidth(glyph);
                    const float h = GlyphHeight(glyph);
                    // Two triangles: lower left, lower right, upper left, then upper right, upper
                    // left, lower right. The coordinates below repeat corners in the same order,
                    // so a change to one list has to be made in the other.
                    const float quad[12] = {penX,     penY,     penX + w, penY,     penX,     penY + h,
                                            penX + w, penY + h, penX,     penY + h, penX + w, penY};
                    std::copy(quad, quad + 12, m_pLocalVertices + placed * 2);
                    float c[8];
                    if (m_pFontTexture->GetTexCoordsForReg(c, glyph)) {
                        const float uv[12] = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[4], c[5], c[2], c[3]};
                        std::copy(uv, uv + 12, m_pTexCoords + written);
                    }
                    written += 12;
                    placed += 6;
                    penX += w;
                }
            }
        }
        m_iVertexCount = placed;
    }
    float width = 0.0f;
    float height = 0.0f;
    if (m_iVertexCount > 0) {
        Vector2 min;
        Vector2 max;
        GUIBoundsOfPoints(m_pLocalVertices, m_iVertexCount, &min, &max, true);
        width = max.x - min.x;
        height = max.y - min.y;
    }
    // A set limit replaces the measured extent, so the view keeps the size of its box however
    // short the text is.
    if (m_fMaxWidth >= 0.0f)
        width = m_fMaxWidth;
    if (m_fMaxHeight >= 0.0f)
        height = m_fMaxHeight;
    const float scale = GetGUIScale();
    // The layout is in scaled units, while the size is handed over with both scale flags on, so
    // the GUI scale is taken out first. A box requested as 200 is laid out as 300 at scale 1.5 and
    // passed on as 200.
    if (scale > 0.0f) {
        width /= scale;
        height /= scale;
    }
    // Gives the anchor's place measured from the lower left corner of the box, matching the pen
    // positions above: 0 for Left and Bottom, the full extent for Right and Top.
    const Vector2 center{m_iHorzJustify == kTextLeft ? 0.0f : (m_iHorzJustify == kTextHorzCenter ? width / 2.0f : width),
                         m_iVertJustify == kTextBottom ? 0.0f
                                                       : (m_iVertJustify == kTextVertCenter ? height / 2.0f : height)};
    GUIView::SetSizeAndCenter(&center, width, height, true, true);
}

// Drawing --------------------------------------------------------------------------------------

void GUIText::Draw()
{
    // Fully transparent text leaves before the base call, so the view's own drawing is skipped
    // along with the glyphs.
    if (m_fMasterAlpha == 0.0f || m_aTextColour[3] == 0.0f || g_pEngine == nullptr)
        return;
    GUIView::Draw();
    if (m_Colour[3] == 0.0f) {
        // Premultiplied colours already contain their alpha, so the source factor is One; SrcAlpha
        // would apply it a second time.
        if (m_bPremultiplied)
            g_pEngine->SetBlendFunc(BEBlendFactor::One, BEBlendFactor::OneMinusSrcAlpha);
        else
            g_pEngine->SetBlendFunc(BEBlendFactor::SrcAlpha, BEBlendFactor::OneMinusSrcAlpha);
    }
    if (m_pFontTexture == nullptr || m_pWorldVertices == nullptr || m_pTexCoords == nullptr
        || m_TextShader.Get() == nullptr || m_iVertexCount == 0)
        return;
    // Fading goes into the separate array that CreateTextShader handed over, so m_aTextColour
    // stays intact between frames. With colour (1, 0.5, 0, 1) and master alpha 0.5, premultiplied
    // text gets (0.5, 0.25, 0, 0.5), other text (1, 0.5, 0, 0.5).
    for (int i = 0; i < 4; ++i)
        m_aTextDrawColour[i] = m_aTextColour[i] * (m_bPremultiplied || i == 3 ? m_fMasterAlpha : 1.0f);
    BEShader* shader = m_TextShader.Get();
    shader->m_pPositions = m_pWorldVertices;
    shader->m_pTexCoords = m_pTexCoords;
    g_pEngine->DrawWithShader(kPrimTriangles, m_iVertexCount, shader, m_pFontTexture);
}

// Loading ---------------------------------------------------------------------------------------

void GUIText::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    std::string text;
    // Read before "text", because SetText looks its string up in the table that is set at that
    // moment. A name that is not found clears the table, and the string is then shown as written.
    if (GUIReadString(element, "mlt", text)) {
        DataBase* data = g_pEngine != nullptr ? g_pEngine->DataFind(text.c_str()) : nullptr;
        if (data == nullptr || data->GetKind() != kDataKindMLT) {
            DebugLog("Can't find MLT while loading GUI! %s", text.c_str());
            m_pTextResource = nullptr;
        } else {
            m_pTextResource = static_cast<DataMLT*>(data);
        }
    }
    if (GUIReadString(element, "fontTexture", text)) {
        StringList parts;
        StringSplit(parts, text.c_str(), ',');
        // Only the part before the first comma names the texture. If it is not found, the current
        // font stays in place.
        const std::string name = parts.empty() ? std::string() : parts[0];
        DataBase* data = g_pEngine != nullptr ? g_pEngine->DataFind(name.c_str()) : nullptr;
        if (data == nullptr || data->GetKind() != kDataKindTexture)
            DebugLog("Can't find texture while loading GUI! %s", name.c_str());
        else
            SetFontTexture(static_cast<DataTexture*>(data));
    }
    if (GUIReadString(element, "text", text))
        SetText(text.c_str());
    float colour[4];
    if (GUIReadColor(element, "textColor", colour))
        SetTextColor(colour);
    Vector2 size;
    if (GUIReadVector2(element, "textCharSize", size))
        SetCharSize(size.x, size.y);
    // The word order has to follow GUITextHorzJustify and GUITextVertJustify, since the resulting
    // numbers go straight to the setters.
    static const char* const kHorz[] = {"Left", "Center", "Right"};
    static const char* const kVert[] = {"Bottom", "Center", "Top"};
    static const GUIWordPair kJustify = {kHorz, "Text horz Justify type not specified! %s", kTextHorzCenter,
                                         kVert, "Text vert justify type not specified! %s", kTextVertCenter,
                                         "Not enough text justify types!"};
    int horz = 0;
    int vert = 0;
    if (GUIReadWordPair(element, "textJustify", kJustify, horz, vert)) {
        SetHorzJustify(horz);
        SetVertJustify(vert);
    }
    // Both values are expressions that the owner evaluates, so without an owner the element is
    // ignored. The result sets the wrapping limits as well as the view's size.
    if (GUIReadString(element, "textMaxSize", text) && m_pOwner != nullptr) {
        StringList values;
        StringSplit(values, text.c_str(), ',');
        if (values.size() != 2) {
            DebugLog("Not enough values for size!");
        } else {
            TiXmlElement* sizeElement = element->FirstChildElement("textMaxSize");
            SetSizeEx(m_pOwner->EvaluateExpression(values[0].c_str()), m_pOwner->EvaluateExpression(values[1].c_str()),
                      GUIReadScaleAttribute(sizeElement, "canScaleWidth"),
                      GUIReadScaleAttribute(sizeElement, "canScaleHeight"));
        }
    }
    if (GUIReadString(element, "textAutoScale", text)) {
        StringList values;
        StringSplit(values, text.c_str(), ',');
        // Takes "true" with an optional floor: "true,0.5" turns shrinking on with a minimum of 0.5
        // times the text scale. Any other first word turns it off, and a missing second value sets
        // the floor to 0.
        const bool on = !values.empty() && values[0] == "true";
        SetAutoScale(on, values.size() > 1 ? std::strtof(values[1].c_str(), nullptr) : 0.0f);
    }
}
