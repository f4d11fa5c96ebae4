// Layout readers, layout elements with templates, nine-part geometry and
// the polygon tests.
#include <tinyxml.h>

#include "gui_test_env.h"
#include "gui/GUIReaders.h"
#include "gui/GUIView.h"

namespace {

// The element returned belongs to the document, which the caller passes in and must keep alive for
// as long as the element is used.
TiXmlElement* Parse(TiXmlDocument& document, const char* text)
{
    document.Parse(text);
    return document.RootElement();
}

} // namespace

TEST_F(GUITest, ReadersTakeTheFirstChildText)
{
    TiXmlDocument document;
    TiXmlElement* element = Parse(document,
                                  "<o><b>TRUE</b><c>1</c><v>SCREEN:W/2,10</v><w>5</w><k>1,2,3</k><n>12</n>"
                                  "<f>2.5</f><t>hello</t></o>");
    // The flag starts as true so that the false read from TRUE is seen to be written. The return
    // value only says that the child was found; neither TRUE nor 1 is read as true.
    bool flag = true;
    EXPECT_TRUE(GUIReadBool(element, "b", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(GUIReadBool(element, "c", flag));
    EXPECT_FALSE(flag);
    Vector2 v;
    EXPECT_TRUE(GUIReadVector2(element, "v", v));
    // The screen is 480 wide, so SCREEN:W/2 gives 240.
    EXPECT_FLOAT_EQ(v.x, 240.0f);
    EXPECT_FLOAT_EQ(v.y, 10.0f);
    EXPECT_FALSE(GUIReadVector2(element, "w", v));
    EXPECT_TRUE(log.Contains("Not enough values for vector2!"));
    float colour[4] = {9, 9, 9, 9};
    EXPECT_FALSE(GUIReadColor(element, "k", colour));
    EXPECT_TRUE(log.Contains("Not enough values for color!"));
    // Three values are too few for a colour. The read fails, yet it has already overwritten the
    // caller's array, so the old 9 is gone.
    EXPECT_EQ(colour[0], 0.0f);
    int n = 0;
    EXPECT_TRUE(GUIReadInt(element, "n", n));
    EXPECT_EQ(n, 12);
    float f = 0;
    EXPECT_TRUE(GUIReadFloat(element, "f", f));
    EXPECT_FLOAT_EQ(f, 2.5f);
    char text[4];
    EXPECT_TRUE(GUIReadText(element, "t", text, sizeof text));
    // Four bytes hold three letters and the terminator. Cutting the text short still counts as
    // success.
    EXPECT_STREQ(text, "hel");
    EXPECT_FALSE(GUIReadText(element, "missing", text, sizeof text));
    // A missing child also empties the buffer, so the earlier text can't be mistaken for a result.
    EXPECT_STREQ(text, "");
}

TEST_F(GUITest, LayoutElementsBuildTreesWithTemplates)
{
    TiXmlDocument document;
    TiXmlElement* root = Parse(document, R"(
<GUIObject GUIType="GUIView" layer="1">
  <ID>window</ID>
  <size canScaleWidth="false">200,100</size>
  <position>SCREEN:W/2,SCREEN:H/2</position>
  <anchorType>Middle,Top</anchorType>
  <addFlag>CanCollide|CanScissor|Bogus</addFlag>
  <children>
    <GUIObject templateName="row" canSpawn="false"><size>PARENT:W-20,30</size><tag>7</tag></GUIObject>
    <GUIObject GUIType="GUIView" copyTemplate="row"><ID>first</ID><position>10,LAST:H</position></GUIObject>
    <GUIObject GUIType="GUIView" copyTemplate="row"><ID>second</ID><position>PREV:X+5,PREV:TAG</position></GUIObject>
    <GUIObject GUIType="GUIView" copyTemplate="nothing"><ID>third</ID></GUIObject>
  </children>
  <masterAlpha>0.5</masterAlpha>
</GUIObject>)");
    GUIObject* window = gui().SpawnFromXML(root, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gui().GetObjectLayer(window), 1);
    EXPECT_STREQ(window->GetID(), "window");
    EXPECT_FLOAT_EQ(window->GetWidth(), 200.0f);
    EXPECT_FALSE(static_cast<GUIView*>(window)->GetCanScaleWidth());
    // Middle isn't a horizontal anchor: it is reported and the anchor is left, while the vertical
    // half of the same element still takes effect.
    EXPECT_EQ(window->GetHorzAnchor(), kAnchorLeft);
    EXPECT_EQ(window->GetVertAnchor(), kAnchorTop);
    EXPECT_TRUE(log.Contains("Horz anchor type not specified! Middle"));
    EXPECT_TRUE(log.Contains("GUI flag not specified! Bogus"));
    // An unknown name in the flag list is reported without costing the valid ones beside it.
    EXPECT_TRUE(window->HasFlag(kGUIFlagCanScissor));
    GUIObject* first = window->FindChild("first", false);
    GUIObject* second = window->FindChild("second", false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The element itself gives no size. It comes from the row template and is worked out against
    // the parent of the copy, 200 - 20.
    EXPECT_FLOAT_EQ(first->GetWidth(), 180.0f);
    EXPECT_EQ(first->GetTagValue(), 7);
    Vector2 position;
    first->GetPosition(position);
    EXPECT_FLOAT_EQ(position.y, 100.0f);   // the window's size; the template's size was not recorded
    second->GetPosition(position);
    // PREV refers to the sibling before it: its x of 10 plus 5 gives 15, and its tag of 7, which
    // came from the template, becomes the y.
    EXPECT_FLOAT_EQ(position.x, 15.0f);
    EXPECT_FLOAT_EQ(position.y, 7.0f);
    EXPECT_TRUE(log.Contains("GUIManager: Can't find templatName to copy!"));
    // The window's masterAlpha stands after its children in the layout and still reaches them.
    EXPECT_EQ(second->GetMasterAlpha(), 0.5f);
}

TEST_F(GUITest, LayoutElementsReportBadValues)
{
    TiXmlDocument document;
    TiXmlElement* root = Parse(document, R"(
<GUIObject GUIType="GUIView"><size>1,2,3</size><position>10,20,30</position><anchorType>Left</anchorType>
<dragArea>1,2</dragArea><texture>nothing,2</texture></GUIObject>)");
    GUIObject* view = gui().SpawnFromXML(root, nullptr);
    // Bad values are reported one by one, and the object is created all the same.
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(log.Contains("Not enough values for size!"));
    EXPECT_TRUE(log.Contains("Not enough anchor types!"));
    EXPECT_TRUE(log.Contains("Not enough values for min max!"));
    EXPECT_TRUE(log.Contains("Can't find texture while loading GUI! nothing"));
    Vector2 position;
    view->GetPosition(position);
    // A position with three values isn't refused: the first two are used.
    EXPECT_FLOAT_EQ(position.x, 10.0f);
    EXPECT_FLOAT_EQ(position.y, 20.0f);
    TiXmlDocument other;
    // A type name without a definition is looked up as -1, so the spawn gives null.
    EXPECT_EQ(gui().SpawnFromXML(Parse(other, "<GUIObject GUIType=\"Unknown\"/>"), nullptr), nullptr);
    EXPECT_TRUE(log.Contains("GUIManager: Cannot find GUIObjectDefinition for -1 !"));
}

TEST(GUINineSlice, PartsCoverTheFrame)
{
    // Nine parts of two triangles take 54 vertices, or 108 floats, and part n starts at 12 n.
    float v[108];
    bool hidden[9] = {};
    // The last two arguments, half the width and half the height, centre the frame on the origin.
    GUIBuildNineSliceQuads(v, hidden, 100, 60, 10, 10, 50, 30);
    Vector2 min;
    Vector2 max;
    GUIBoundsOfPoints(v, 54, &min, &max, true);
    EXPECT_FLOAT_EQ(min.x, -50.0f);
    EXPECT_FLOAT_EQ(min.y, -30.0f);
    EXPECT_FLOAT_EQ(max.x, 50.0f);
    EXPECT_FLOAT_EQ(max.y, 30.0f);
    // The middle part: 80 x 40 about the origin, in the part's vertex order.
    const float middle[12] = {-40, -20, 40, -20, -40, 20, 40, 20, -40, 20, 40, -20};
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(v[4 * 12 + i], middle[i]) << i;
    // Narrower than two corners: a negative middle, parts overlap.
    GUIBuildNineSliceQuads(v, hidden, 15, 60, 10, 10, 0, 0);
    // Two corners of 10 in a width of 15 leave 15 - 20 = -5 for the part between them.
    EXPECT_FLOAT_EQ(v[1 * 12 + 2] - v[1 * 12 + 0], -5.0f);
    hidden[8] = true;
    GUIBuildNineSliceQuads(v, hidden, 100, 60, 10, 10, 0, 0);
    // A hidden part keeps its place in the array with all its corners at the origin, so it covers
    // no area and the offsets of the others don't move.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(v[8 * 12 + i], 0.0f);
    GUIBuildNineSliceUVs(nullptr, v, 0);
    EXPECT_EQ(v[107], 0.0f);
}

TEST(GUIPolygon, PointTests)
{
    const float square[8] = {0, 0, 10, 0, 10, 10, 0, 10};
    EXPECT_TRUE(GUIManager::PointInPolygon(Vector2{5, 5}, square, 8));
    EXPECT_FALSE(GUIManager::PointInPolygon(Vector2{15, 5}, square, 8));
    // The count is in floats, not points. Seven is odd and can't be made of whole points, so the
    // test fails even for a point inside.
    EXPECT_FALSE(GUIManager::PointInPolygon(Vector2{5, 5}, square, 7));
    const float strip[8] = {0, 0, 10, 0, 0, 10, 10, 10};
    // The point 9, 9 lies in the strip's second triangle. With a count of 4 there are only two
    // points and so no triangle to hit.
    EXPECT_TRUE(GUIManager::PointInTriangleStrip(Vector2{9, 9}, strip, 8));
    EXPECT_FALSE(GUIManager::PointInTriangleStrip(Vector2{9, 9}, strip, 4));
    float x = 0;
    float y = 0;
    EXPECT_TRUE(GUIManager::SegmentsIntersect(Vector2{0, 0}, Vector2{10, 10}, Vector2{0, 10}, Vector2{10, 0}, &x, &y));
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
}

TEST_F(GUITest, TemplatesOutliveTheirDocumentAndCannotRecurseForever)
{
    {
        TiXmlDocument document;
        // The document ends with this block, so a template that merely pointed into it would
        // dangle when the box is copied below.
        gui().SpawnFromXML(Parse(document, R"(<GUIObject templateName="box" canSpawn="false"><size>7,8</size></GUIObject>)"),
                           nullptr);
    }
    TiXmlDocument later;
    GUIObject* box = gui().SpawnFromXML(Parse(later, R"(<GUIObject GUIType="GUIView" copyTemplate="box"/>)"), nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->GetWidth(), 7.0f);
    // The layout below nests copies of itself. With 200 slots the layer has room for the chain, so
    // the depth limit stops it and not a full layer.
    MakeEngine([] {
        BEConfig config = GUITestConfig();
        config.iGUISlotsPerLayer = 200;
        return config;
    }());
    TiXmlDocument loop;
    GUIObject* root = gui().SpawnFromXML(Parse(loop, R"(
<GUIObject GUIType="GUIView" templateName="self">
  <children><GUIObject GUIType="GUIView" copyTemplate="self"/></children>
</GUIObject>)"),
                                         nullptr);
    // Reaching the limit ends the nesting but doesn't undo what was built: the outermost object is
    // still returned.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Contains("GUIManager: Layout elements nested too deeply! GUIView"));
}
