// Layout expressions: operator order, splitting rules, atoms and division guards.
#include "gui_test_env.h"
#include "gui/GUIView.h"

// Evaluates layout strings through the GUI manager and compares the resulting numbers. Plain
// arithmetic needs no setup, while names such as PARENT and PREV depend on the object pushed as
// loading, and LAST on the position recorded before. The tests change that state step by step, so
// the order of their lines matters.
TEST_F(GUITest, ExpressionsFollowTheGrammar)
{
    struct Case {
        const char* text;
        float value;
    };
    // Sums are split before products, and equal operators group from the left: 8/2/2 is 2. In
    // 10/-2 the minus splits first, so 10/ gives 10 and 10 - 2 = 8. A zero or absent divisor
    // leaves the left side as it is.
    const Case cases[] = {
        {"", 0.0f},         {"+", 0.0f},       {"-", 0.0f},      {"--3", -3.0f},     {"-5", -5.0f},
        {"10/0", 10.0f},    {"10/-2", 8.0f},   {"2*3+4*5", 26.0f}, {"8/2/2", 2.0f},  {"8-2-2", 4.0f},
        {"4/", 4.0f},       {"3px", 3.0f},     {"12.5", 12.5f},  {"SCREEN:W/2-10", 230.0f},
        {"SCREEN:H", 320.0f}, {"SCALEF*3", 3.0f}, {".5", 0.0f},   {" 1", 0.0f},      {"PARENT:W/2", 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(gui().EvaluateExpression(c.text), c.value) << c.text;
    EXPECT_TRUE(log.Contains("GUIManager: Dividing by zero!"));
    // A piece that doesn't start with a digit is looked up as a name; an unknown name is logged
    // and counts as 0.
    EXPECT_TRUE(log.Contains("GUIManager: Variable expression doesn't exist! .5"));
}

TEST_F(GUITest, ExpressionsSeeTheLoadingObjects)
{
    auto* parent = static_cast<GUIView*>(gui().SpawnObject(kGUITypeView, 0));
    auto* first = static_cast<GUIView*>(gui().SpawnObject(kGUITypeView, 0));
    auto* second = static_cast<GUIView*>(gui().SpawnObject(kGUITypeView, 0));
    parent->SetSize(200, 100);
    // The order of parenting matters: first joins before second, which makes it PREV while second
    // is loading.
    first->SetParent(parent);
    second->SetParent(parent);
    first->SetPositionXY(5, 7);
    first->SetSize(30, 40);
    first->SetTagValue(9);
    gui().PushLoadingObject(second);
    EXPECT_FLOAT_EQ(gui().EvaluateExpression("PARENT:W/2"), 100.0f);
    // 5 + 7 + 30 + 40 + 9 = 91.
    EXPECT_FLOAT_EQ(gui().EvaluateExpression("PREV:X+PREV:Y+PREV:W+PREV:H+PREV:TAG"), 91.0f);
    gui().PopLoadingObject();
    EXPECT_FLOAT_EQ(gui().EvaluateExpression("OBJ:W"), 0.0f);
    gui().RecordLastPosition(Vector2{30, 40});
    EXPECT_FLOAT_EQ(gui().EvaluateExpression("LAST:X+10"), 40.0f);
    // With recording off, the next position is dropped and LAST keeps 30, 40.
    gui().SetRecordLast(false);
    gui().RecordLastPosition(Vector2{99, 99});
    EXPECT_FLOAT_EQ(gui().EvaluateExpression("LAST:Y"), 40.0f);
}

TEST_F(GUITest, LongExpressionPiecesAreCut)
{
    const std::string longNumber = "1" + std::string(300, '0');
    // The check asks for a very large result and doesn't fix the length at which the piece is cut.
    EXPECT_GT(gui().EvaluateExpression(longNumber.c_str()), 1e30f);
}
