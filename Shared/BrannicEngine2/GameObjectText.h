// A line of text drawn from a font texture whose regions are glyphs, growing
// to the right from the object's origin and centred on it vertically.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/GameObject.h"

constexpr int kGameObjectTextLength = 258;

// The glyph region of a byte of the game's 8-bit set, -1 for none.
int GameObjectTextGlyph(uint8_t character);

class GameObjectText : public GameObject {
public:
    GameObjectText();

    void Draw() override;
    void SetFont(DataTexture* font) { m_pTexture = font; }
    void SetText(const char* text);
    const char* GetText() const { return m_szText; }

    char m_szText[kGameObjectTextLength] = {};
    float m_fGlyphScaleX = 1.0f;
    float m_fGlyphScaleY = 1.0f;
    float m_fTextOffset = 0.0f;        // the first glyph starts at minus this, rounded
    bool m_bAdditive = false;
    bool m_bHalfTexelInset = false;
};
