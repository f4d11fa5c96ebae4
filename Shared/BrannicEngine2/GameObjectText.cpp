// GameObjectText: the glyph table and drawing glyph quads edge to edge.
#include "Shared/BrannicEngine2/GameObjectText.h"

#include <array>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"

namespace {

// Maps text bytes to glyph regions and draws one quad per available glyph, edge to edge. A
// 256-entry table is filled at compile time, with -1 for bytes that have no glyph; digits start at
// 0, capitals at 16 and small letters at 42, so 'C' gives 18. SetText keeps a bounded copy of the
// string, and Draw walks that copy, looks up each byte and advances a pen by the width drawn.
constexpr std::array<int16_t, 256> MakeGlyphTable()
{
    std::array<int16_t, 256> t{};
    for (int16_t& g : t)
        g = -1;
    for (int c = '0'; c <= '9'; ++c)
        t[c] = static_cast<int16_t>(c - '0');
    for (int c = 'A'; c <= 'Z'; ++c)
        t[c] = static_cast<int16_t>(16 + c - 'A');
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = static_cast<int16_t>(42 + c - 'a');
    constexpr struct { uint8_t c; int16_t g; } kSingles[] = {
        {'$', 10}, {'.', 11}, {',', 12}, {':', 13}, {'/', 14}, {'?', 15}, {' ', 68}, {'"', 69}, {'!', 70},
        {'\'', 71}, {'&', 72}, {'+', 73}, {'-', 74}, {'(', 75}, {')', 76}, {'*', 77}, {0x82, 77}, {'%', 79},
        {'@', 107}, {'_', 195},
        {0xa3, 78}, {0x96, 80}, {0x9c, 81}, {0xbc, 82}, {0xa4, 83}, {0x9f, 84}, {0xa0, 85}, {0xa2, 86},
        {0xa9, 87}, {0xa8, 88}, {0xaa, 89}, {0xb4, 90},
        {0xa1, 91}, {0xa5, 92}, {0xa6, 93}, {0xa7, 95}, {0xb1, 96}, {0xab, 97}, {0xac, 98}, {0xad, 99},
        {0xae, 100}, {0xaf, 101}, {0xb2, 102}, {0xb3, 103},
        {0xb5, 104}, {0xb6, 105}, {0xc2, 106},
    };
    for (const auto& s : kSingles)
        t[s.c] = s.g;
    return t;
}

constexpr std::array<int16_t, 256> kGlyphTable = MakeGlyphTable();

} // namespace

// Taking the character as uint8_t keeps the index within 0 to 255, even for bytes that a signed
// char holds as negative.
int GameObjectTextGlyph(uint8_t character)
{
    return kGlyphTable[character];
}

GameObjectText::GameObjectText()
{
    m_iDrawableKind = kDrawableText;
}

void GameObjectText::SetText(const char* text)
{
    if (text == nullptr)
        text = "";
    std::strncpy(m_szText, text, kGameObjectTextLength - 1);
    // strncpy writes no terminator when the text fills the whole count, so the last byte is set
    // here and longer text is cut off.
    m_szText[kGameObjectTextLength - 1] = '\0';
}

void GameObjectText::Draw()
{
    if (!m_bVisible || m_pTexture == nullptr || GetAlpha() <= 0.0f || m_szText[0] == '\0' || g_pEngine == nullptr)
        return;
    g_pEngine->SetBlendFunc(BEBlendFactor::SrcAlpha, m_bAdditive ? BEBlendFactor::One : BEBlendFactor::OneMinusSrcAlpha);
    // Starting left of the origin by the rounded offset shifts the whole line.
    float pen = -MthRound(m_fTextOffset);
    float insetU = 0.0f;
    float insetV = 0.0f;
    if (m_bHalfTexelInset && m_pTexture->GetImageWidth() > 0.0f && m_pTexture->GetImageHeight() > 0.0f) {
        insetU = 0.5f * m_pTexture->GetMaxU() / m_pTexture->GetImageWidth();
        insetV = 0.5f * m_pTexture->GetMaxV() / m_pTexture->GetImageHeight();
    }
    for (const char* p = m_szText; *p != '\0'; ++p) {
        const int glyph = GameObjectTextGlyph(static_cast<uint8_t>(*p));
        // Characters without a usable glyph draw nothing and do not move the pen, so they leave no
        // gap.
        if (glyph < 0 || glyph >= m_pTexture->GetRegionCount())
            continue;
        float c[8];
        m_pTexture->GetTexCoordsForReg(c, glyph);
        const float texCoords[8] = {c[0] + insetU, c[1] - insetV, c[2] - insetU, c[3] - insetV,
                                    c[4] + insetU, c[5] + insetV, c[6] - insetU, c[7] + insetV};
        const float w = m_pTexture->GetRegWidth(glyph) * m_fGlyphScaleX;
        const float h = m_pTexture->GetRegHeight(glyph) * m_fGlyphScaleY;
        // Each quad starts at the pen and is centred vertically on the origin: a height of 20 runs
        // from -10 to 10.
        const float positions[12] = {pen, -h / 2, 0.0f, pen + w, -h / 2, 0.0f, pen, h / 2, 0.0f, pen + w, h / 2, 0.0f};
        g_pEngine->DrawVertList(kPrimTriangleStrip, 4, positions, 3, texCoords, m_Colour, &m_Transform,
                                m_pTexture->GetTextureID());
        // The scaled width is the whole advance, so a region 8 wide at scale 1.5 moves the pen by
        // 12.
        pen += w;
    }
}
