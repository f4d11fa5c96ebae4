// A view showing a string in a bitmap font (a texture whose regions are the
// glyphs): broken into lines inside an optional maximum box, justified,
// optionally shrunk to fit, drawn as one textured triangle list. The text
// may be a key of a language text table.
#pragma once

#include <string>
#include <vector>

#include "gui/GUIOwnedShader.h"
#include "gui/GUIView.h"

class BEShader;
class DataMLT;

enum GUITextHorzJustify : int32_t { kTextLeft = 0, kTextHorzCenter = 1, kTextRight = 2 };
enum GUITextVertJustify : int32_t { kTextBottom = 0, kTextVertCenter = 1, kTextTop = 2 };

constexpr int kGlyphNone = -2;        // a character that takes no room
constexpr int kGlyphMissing = 38;     // shown for characters the font lacks

struct GUITextWord {
    std::string bytes;
    int32_t length = 0;
    float width = 0.0f;
    float height = 0.0f;
    bool isSpace = false;
};

struct GUITextLine {
    std::vector<GUITextWord> words;
    float defaultHeight = 0.0f;
    // Metrics over the counted words (a space run at either end is not counted).
    int32_t Length() const;
    float Width() const;
    float Height() const;
    bool IsCounted(size_t word) const;
};

class GUIText : public GUIView {
public:
    GUIText();
    ~GUIText() override;

    static GUIText* Cast(GUIObject* object);
    // The glyph of the character at text (its byte length in length); -2 none.
    static int GetGlyphIndex(const char* text, int& length);

    void UpdateGeometry() override;
    void SetSize(float width, float height) override;
    void SetSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight) override;
    void Invalidate(bool immediate) override;
    const char* GetTypeName() const override { return "GUIText"; }
    int GetType() const override { return kGUITypeText; }
    void OnSpawned() override;
    void UpdateTransform() override;
    void Draw() override;
    void LoadFromXML(TiXmlElement* element) override;

    virtual void SetTextShader(BEShader* shader, bool owns) { m_TextShader.Set(shader, owns); }
    virtual void CreateTextShader();
    virtual void RebuildTextIfDirty();

    void SetTextResource(DataMLT* resource) { m_pTextResource = resource; }
    void SetText(const char* text);
    const char* GetText() const { return m_sText.c_str(); }
    void SetTextColor(const float* colour);
    void SetTextColorRGBA(float r, float g, float b, float a);
    const float* GetTextColor() const { return m_aTextColour; }
    DataTexture* GetFontTexture() const { return m_pFontTexture; }
    void SetFontTexture(DataTexture* texture);
    void SetCharSize(float width, float height);
    void SetHorzJustify(int justify);
    int GetHorzJustify() const { return m_iHorzJustify; }
    void SetVertJustify(int justify);
    void SetMaxWidth(float width, bool canScale);
    void SetMaxHeight(float height, bool canScale);
    void SetAutoScale(bool on, float minimum);
    void MeasureString(const char* text, float* width, float* height, float widthScale, float heightScale) const;
    void BreakIntoLines(std::vector<GUITextLine>& lines) const;

    int GetVertexCount() const { return m_iVertexCount; }
    const float* GetLocalVertices() const { return m_pLocalVertices; }
    const float* GetWorldVertices() const { return m_pWorldVertices; }
    const float* GetTexCoords() const { return m_pTexCoords; }
    float GetCharWidthScale() const { return m_fCharWidthScale; }
    float GetCharHeightScale() const { return m_fCharHeightScale; }

private:
    void MarkTextDirty() { MarkDirty(kGUIFlagTextDirty, false); }
    void BuildTextGeometry();
    float GlyphWidth(int glyph) const;
    float GlyphHeight(int glyph) const;

    DataMLT* m_pTextResource = nullptr;    // not owned
    std::string m_sText;
    float m_fCharWidthScale = 1.0f;
    float m_fCharHeightScale = 1.0f;
    float m_fBaseCharWidth = 1.0f;
    float m_fBaseCharHeight = 1.0f;
    int32_t m_iHorzJustify = kTextHorzCenter;
    int32_t m_iVertJustify = kTextVertCenter;
    float m_aTextColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_pFontTexture = nullptr; // not owned
    GUIOwnedShader m_TextShader;
    float* m_pLocalVertices = nullptr;
    float* m_pWorldVertices = nullptr;
    int32_t m_textVecCount = 0;
    int32_t m_iVertexCount = 0;
    float* m_pTexCoords = nullptr;
    int32_t m_textTexCoordCount = 0;
    float m_fMaxWidth = -1.0f;
    float m_fMaxHeight = -1.0f;
    float m_fRequestedMaxWidth = -1.0f;
    float m_fRequestedMaxHeight = -1.0f;
    bool m_bMaxWidthCanScale = false;
    bool m_bMaxHeightCanScale = false;
    bool m_bAutoScale = false;
    float m_fAutoScaleMin = 0.0f;
    float m_aTextDrawColour[4] = {};
};
