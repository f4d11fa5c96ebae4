// Frame views: corner cutting, hidden parts, alpha gating, dirty marking
// and the frame's vertices compared with the nine-part numbers.
#include <tinyxml.h>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"

#include "gui_test_env.h"
#include "gui/GUIFrameView.h"

namespace {

// Checks the nine-part geometry of frame views and the conditions under which they draw. Size,
// corners and hidden parts show up in the vertex array after a frame has rebuilt it, so most tests
// set a value, call Frame and then measure. The alpha test works on the recorded draws instead, as
// alpha takes effect at draw time without a rebuild.
class GUIFrameTest : public GUITest {
protected:
    // Called Frame0 because a member named Frame would hide GUITest::Frame, which these tests also
    // call.
    GUIFrameView* Frame0()
    {
        auto* frame = Spawn<GUIFrameView>(kGUITypeFrameView);
        frame->SetPositionXY(100, 100);
        return frame;
    }
    // Width of part i as drawn (its second vertex minus its first).
    static float PartWidth(const GUIFrameView* frame, int part)
    {
        // A part is six x, y vertices, 12 floats.
        const float* v = frame->GetFrameVertices() + part * 12;
        return v[2] - v[0];
    }
};

} // namespace

TEST_F(GUIFrameTest, CornersAreCutToHalfTheFrame)
{
    struct Case {
        float width;
        float corner;
        float middle;
    };
    // Corners are 32 wide unless half the frame is less: 40 gives 20 and no middle, while 100
    // leaves 100 - 2 * 32 = 36.
    const Case cases[] = {{40, 20, 0}, {64, 32, 0}, {100, 32, 36}};
    GUIFrameView* frame = Frame0();
    for (const Case& c : cases) {
        frame->SetFrameSize(c.width, 100);
        Frame();
        EXPECT_FLOAT_EQ(PartWidth(frame, 0), c.corner) << c.width;
        EXPECT_FLOAT_EQ(PartWidth(frame, 1), c.middle) << c.width;
        EXPECT_FLOAT_EQ(PartWidth(frame, 2), c.corner) << c.width;
    }
    // The frame spans the view's quad, centred on its position.
    EXPECT_FLOAT_EQ(frame->GetFrameVertices()[0], 50.0f);
    // The last case left the frame 100 x 100, so its edges start at 100 - 50 = 50.
    EXPECT_FLOAT_EQ(frame->GetFrameVertices()[1], 50.0f);
}

TEST_F(GUIFrameTest, HideParts)
{
    struct Case {
        const char* value;
        int hidden;
    };
    // The values apply to the parts in order, so the fifth hides part 4, the centre. A shorter
    // list leaves the remaining parts visible.
    const Case cases[] = {{"false,false,false,false,true", 4}, {"true", 0}};
    for (const Case& c : cases) {
        GUIFrameView* frame = Frame0();
        // At 90 the middle parts are 90 - 64 = 26 wide, so a width of 0 can mean nothing but a
        // hidden part.
        frame->SetFrameSize(90, 90);
        TiXmlDocument document;
        const std::string text = std::string("<o><hideParts>") + c.value + "</hideParts></o>";
        document.Parse(text.c_str());
        frame->LoadFromXML(document.RootElement());
        Frame();
        for (int part = 0; part < 9; ++part)
            EXPECT_EQ(PartWidth(frame, part) == 0.0f, part == c.hidden) << c.value << " part " << part;
    }
}

TEST_F(GUIFrameTest, AlphaGatesTheWholeDraw)
{
    DataTexture texture;
    GUIFrameView* frame = Frame0();
    frame->SetFrameSize(90, 90);
    frame->SetFrameTexture(&texture, 0);
    frame->SetColourRGBA(1, 1, 1, 1);
    Frame();
    gui().DrawAll();
    // The frame is drawn first, then the view's own image.
    ASSERT_EQ(engine->draws.size(), 2u);
    EXPECT_EQ(engine->draws[0].primitive, kPrimTriangles);
    // Nine parts of six vertices go out in a single draw.
    EXPECT_EQ(engine->draws[0].vertexCount, 54);
    EXPECT_EQ(engine->draws[0].texture, &texture);
    engine->draws.clear();
    // Zero alpha on the frame colour also stops the view's own image, unlike a missing frame
    // texture, which drops just the frame.
    frame->SetFrameColor(1, 1, 1, 0);
    gui().DrawAll();
    EXPECT_TRUE(engine->draws.empty());
    frame->SetFrameColor(1, 1, 1, 1);
    frame->SetMasterAlpha(0.0f);
    gui().DrawAll();
    EXPECT_TRUE(engine->draws.empty());
    frame->SetMasterAlpha(1.0f);
    frame->SetFrameTexture(nullptr, 0);
    gui().DrawAll();
    EXPECT_EQ(engine->draws.size(), 1u);   // only the view's own image
}

TEST_F(GUIFrameTest, SameSizeTwiceMarksNothingAndCornersWaitForARebuild)
{
    GUIFrameView* frame = Frame0();
    frame->SetFrameSize(100, 100);
    Frame();
    frame->SetFrameSize(100, 100);
    EXPECT_FALSE(frame->HasFlag(kGUIFlagGeometryDirty));
    // A new corner size alone doesn't mark the geometry dirty, so the corners stay at 32 through
    // the next frame.
    frame->SetFrameCornerSize(10, 10);
    Frame();
    EXPECT_FLOAT_EQ(PartWidth(frame, 0), 32.0f);
    // Moving by one unit forces the rebuild that picks up the corner size of 10.
    frame->SetPositionXY(101, 100);
    Frame();
    EXPECT_FLOAT_EQ(PartWidth(frame, 0), 10.0f);
    EXPECT_EQ(GUIFrameView::Cast(Spawn<GUIObject>(kGUITypeView)), nullptr);
    EXPECT_TRUE(log.Contains("GUIFrameView: Can't convert from GUIObject!"));
}
