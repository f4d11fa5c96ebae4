// GUI text: glyph mapping, line breaking, justification, limits, auto
// scale and the quads handed to the draw. The fixture font has 272 glyphs
// of 10 x 10 on a 17 x 16 grid.
#include <algorithm>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "gui_test_env.h"
#include "gui/GUIText.h"

namespace {

// Lays out short texts in a font of 10 x 10 glyphs, so expected positions can be worked out by
// counting letters. Label sets the font, the justification and the text, and the next Frame does
// the layout, which is why vertices, widths and scales are read after a frame. A drawn glyph takes
// six vertices, so the vertex count tells how many glyphs were kept. Local y runs upwards, and
// lines below a top-justified start have negative values. Labels are given the address of the
// fixture's font, which therefore has to outlive their use of it.
class GUITextTest : public GUITest {
protected:
    void SetUp() override
    {
        GUITest::SetUp();
        MakeGridTexture(font, 170, 160, 17, 16);
    }
    GUIText* Label(const char* text, int horz = kTextLeft, int vert = kTextTop)
    {
        auto* label = Spawn<GUIText>(kGUITypeText);
        label->SetFontTexture(&font);
        label->SetHorzJustify(horz);
        label->SetVertJustify(vert);
        label->SetText(text);
        return label;
    }
    // Local x / y range of the quads of glyphs [first, last).
    static std::pair<float, float> Range(const GUIText* label, int first, int last, int axis)
    {
        // The start values lie outside any layout, so an empty range returns them unchanged and
        // fails the comparison.
        float low = 1e9f;
        float high = -1e9f;
        // A vertex is two floats, so 2 * v + axis picks x for axis 0 and y for axis 1. The glyphs
        // asked for must exist, so callers assert the vertex count first.
        for (int v = first * 6; v < last * 6; ++v) {
            low = std::min(low, label->GetLocalVertices()[2 * v + axis]);
            high = std::max(high, label->GetLocalVertices()[2 * v + axis]);
        }
        return {low, high};
    }

    DataTexture font;
};

} // namespace

TEST_F(GUITextTest, GlyphMapping)
{
    struct Case {
        const char* text;
        int glyph;
        int length;
    };
    // The length is the number of bytes read, so a caller can step through UTF-8: three for the
    // euro sign, two for an accented letter. A newline has no glyph but still takes its byte. The
    // bytes C3 98 form the code 0xD8, which the font lacks: it gets glyph 38, is logged, and still
    // counts two bytes.
    const Case cases[] = {
        {"A", 16, 1},          {"z", 67, 1},     {"0", 0, 1},        {" ", 68, 1},         {"\n", kGlyphNone, 1},
        {"\xE2\x82\xAC", 128, 3}, {"\xC3\xA9", 232, 2}, {"\xC3\xA8", 233, 2}, {"\xE2\x80\x9D", 69, 3},
        {"\xC3\x98", 38, 2},   {"~", 38, 1},
    };
    for (const Case& c : cases) {
        int length = 0;
        EXPECT_EQ(GUIText::GetGlyphIndex(c.text, length), c.glyph) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
    }
    EXPECT_TRUE(log.Contains("GUIText MISSING CHAR for character code: 0xD8"));
}

TEST_F(GUITextTest, NewlinesBreakLines)
{
    // The second text holds a backslash and the letter n as two characters. It must break the line
    // just as a real newline does, with neither character drawn.
    for (const char* text : {"A\nB", "A\\nB"}) {
        GUIText* label = Label(text);
        Frame();
        ASSERT_EQ(label->GetVertexCount(), 12) << text;
        EXPECT_EQ(Range(label, 0, 1, 1), std::make_pair(-10.0f, 0.0f)) << text;
        EXPECT_EQ(Range(label, 1, 2, 1), std::make_pair(-20.0f, -10.0f)) << text;
        EXPECT_EQ(Range(label, 1, 2, 0), std::make_pair(0.0f, 10.0f)) << text;
    }
}

TEST_F(GUITextTest, SpacesAtLineEndsAreNotDrawnOrCounted)
{
    GUIText* label = Label(" AB ", kTextHorzCenter, kTextVertCenter);
    Frame();
    ASSERT_EQ(label->GetVertexCount(), 12);
    // Only A and B count, so the line is 20 wide and 10 high and is centred as -10 to 10 and -5 to
    // 5. Counting the spaces would double the width.
    EXPECT_EQ(Range(label, 0, 2, 0), std::make_pair(-10.0f, 10.0f));
    EXPECT_EQ(Range(label, 0, 2, 1), std::make_pair(-5.0f, 5.0f));
    EXPECT_FLOAT_EQ(label->GetWidth(), 20.0f);
}

TEST_F(GUITextTest, WordsWrapAtTheMaximumWidth)
{
    GUIText* label = Label("HELLO WORLD");
    label->SetMaxWidth(60, false);
    Frame();
    // Six glyphs fit in 60 but the text has eleven, so it breaks at the space. That space is
    // dropped, which leaves 10 glyphs of 6 vertices.
    ASSERT_EQ(label->GetVertexCount(), 60);
    EXPECT_EQ(Range(label, 0, 5, 1), std::make_pair(-10.0f, 0.0f));
    EXPECT_EQ(Range(label, 5, 10, 1), std::make_pair(-20.0f, -10.0f));
    EXPECT_EQ(Range(label, 5, 10, 0), std::make_pair(0.0f, 50.0f));
    // The width reported is the limit, not the 50 units of the longer line.
    EXPECT_FLOAT_EQ(label->GetWidth(), 60.0f);
}

TEST_F(GUITextTest, LimitsEndTheLayout)
{
    GUIText* tooWide = Label("ABCDEFGH NEXT");
    tooWide->SetMaxWidth(50, false);
    GUIText* tall = Label("A\nB\nC");
    tall->SetMaxHeight(10, false);
    Frame();
    // The first word needs 80 units and has no space to break at, so the layout stops there. NEXT
    // would fit in 50 but is not drawn either.
    EXPECT_EQ(tooWide->GetVertexCount(), 0);
    EXPECT_TRUE(log.Contains("GUIText: The text is too big for the maximum width (Max:50 - Len:5"));
    // A height of 10 holds one line: A is kept, and the lines after it are left out.
    EXPECT_EQ(tall->GetVertexCount(), 6);
}

TEST_F(GUITextTest, AutoScaleShrinksToFit)
{
    struct Case {
        const char* text;
        float scale;
    };
    // ABCD fills the 40 units exactly and ABCDEFGH needs half scale. A margin of 0.015 is taken
    // off in both cases, so even a text that just fits is shrunk a little.
    const Case cases[] = {{"ABCD", 1.0f - 0.015f}, {"ABCDEFGH", 0.5f - 0.015f}};
    for (const Case& c : cases) {
        GUIText* label = Label(c.text);
        label->SetMaxWidth(40, false);
        label->SetAutoScale(true, 0.1f);
        Frame();
        EXPECT_FLOAT_EQ(label->GetCharWidthScale(), c.scale) << c.text;
        EXPECT_FLOAT_EQ(label->GetCharHeightScale(), c.scale) << c.text;
    }
    GUIText* tiny = Label("ABCDEFGHABCDEFGHABCDEFGH");
    tiny->SetMaxWidth(10, false);
    tiny->SetAutoScale(true, 0.2f);
    Frame();
    // 24 glyphs in 10 units would need a scale of about 0.04, so the given minimum of 0.2 holds
    // and the text stays too wide.
    EXPECT_FLOAT_EQ(tiny->GetCharWidthScale(), 0.2f);
}

TEST_F(GUITextTest, SameTextMarksNothingAndMeasureSkipsNewlines)
{
    GUIText* label = Label("AB");
    Frame();
    label->SetText("AB");
    // Setting an equal text must not ask for a new layout.
    EXPECT_FALSE(label->HasFlag(kGUIFlagTextDirty));
    label->SetText("ABC");
    EXPECT_TRUE(label->HasFlag(kGUIFlagTextDirty));
    float width = 0;
    float height = 0;
    // The string passed in is measured, not the label's own text. The newline adds neither width
    // nor a line: 3 glyphs * 10 * 1.5 = 45 wide, and 10 * 2 = 20 high.
    label->MeasureString("A\nBC", &width, &height, 1.5f, 2.0f);
    EXPECT_FLOAT_EQ(width, 45.0f);
    EXPECT_FLOAT_EQ(height, 20.0f);
    // The height may be null when just the width is wanted.
    label->MeasureString("", &width, nullptr, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(width, 0.0f);
}

TEST_F(GUITextTest, DrawsOneTriangleListInTheTextColour)
{
    GUIText* label = Label("Hi");
    label->SetPositionXY(100, 50);
    label->SetTextColorRGBA(1, 1, 0, 0.5f);
    Frame();
    label->SetMasterAlpha(0.5f);
    gui().DrawAll();
    ASSERT_EQ(engine->draws.size(), 1u);   // the view's own quad is clear after spawning
    const GUIDrawRecord& draw = engine->draws[0];
    EXPECT_EQ(draw.primitive, kPrimTriangles);
    EXPECT_EQ(draw.vertexCount, 12);
    EXPECT_EQ(draw.texture, &font);
    // The text's alpha is multiplied by the master alpha: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(draw.colour, (std::vector<float>{1, 1, 0, 0.25f}));
    // The first vertex is the lower left of the first glyph: the label's x, and its y less one
    // glyph height, 50 - 10 = 40.
    EXPECT_FLOAT_EQ(draw.positions[0], 100.0f);
    EXPECT_FLOAT_EQ(draw.positions[1], 40.0f);
    engine->draws.clear();
    label->SetColourRGBA(1, 1, 1, 1);
    label->SetTextColorRGBA(1, 1, 1, 0);
    gui().DrawAll();
    // A clear text colour leaves nothing to draw, even though the view's own colour is now opaque.
    EXPECT_TRUE(engine->draws.empty());
    EXPECT_FALSE(label->HasFlag(kGUIFlagCanCollide));
}

// A limit given in layout units follows the GUI scale: when the window's
// scale changes, the text wraps anew at the new width on its next layout.
TEST_F(GUITextTest, AScaledLimitFollowsTheGUIScale)
{
    MakeEngine(GUITestConfig(1, 2.0f));
    GUIText* label = Label("HELLO WORLD");
    label->SetMaxWidth(60, true);   // 120 pixels: one line
    Frame();
    // All eleven glyphs are on one line of 110 units, and the space inside it has its quad too: 11
    // * 6 = 66. After the wrap the space is dropped and 60 remain.
    EXPECT_EQ(label->GetVertexCount(), 66);
    engine->GetConfig()->fContentScale = 1.0f;   // 60 pixels: two lines
    // The scale was written straight into the config, so the views have to be told to work out
    // their layout again.
    gui().InvalidateAll(true);
    Frame();
    ASSERT_EQ(label->GetVertexCount(), 60);
    EXPECT_EQ(Range(label, 5, 10, 1), std::make_pair(-20.0f, -10.0f));
    EXPECT_FLOAT_EQ(label->GetWidth(), 60.0f);
}
