// The window's input script: steps by frame, keys and clicks in two steps,
// pictures, and clear refusals of what it cannot read.
#include <gtest/gtest.h>

#include "platform/linux/LinuxInputScript.h"

namespace {
// Parses a script that must be accepted and shows the parser's message if it is not. The check
// does not stop the test, so the longer tests assert the number of steps before they index them.
std::vector<LinuxInputStep> Parse(const std::string& text)
{
    std::vector<LinuxInputStep> steps;
    std::string error;
    EXPECT_TRUE(LinuxInputScriptParse(text, steps, error)) << error;
    return steps;
}

// The counterpart of Parse: the script must be refused, and the parser's message is returned for
// an exact comparison.
std::string Refusal(const std::string& text)
{
    std::vector<LinuxInputStep> steps;
    std::string error;
    EXPECT_FALSE(LinuxInputScriptParse(text, steps, error)) << text;
    return error;
}
} // namespace

TEST(InputScript, StepsInFrameOrder)
{
    // Six commands give eight steps, since click and key each become a down and an up one frame
    // later. Sorted by frame they are 5 and 6 for F12, 7 for Left Shift, 20 and 21 for the click,
    // then 30, 40 and 41. The carriage return after F12 must not end up in the key's name.
    const auto steps = Parse("# a comment\n\n20 click 10 20.5\n5 key F12\r\n30 shot pictures/one.png\n"
                             "7 keydown Left Shift\n40 wheel -2\n41 move 3 4\n");
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].frame, 5);
    EXPECT_EQ(steps[0].kind, LinuxInputKind::KeyDown);
    EXPECT_EQ(steps[0].text, "F12");
    EXPECT_EQ(steps[1].frame, 6);
    EXPECT_EQ(steps[1].kind, LinuxInputKind::KeyUp);
    EXPECT_EQ(steps[2].text, "Left Shift");
    EXPECT_EQ(steps[3].kind, LinuxInputKind::ButtonDown);
    EXPECT_FLOAT_EQ(steps[3].y, 20.5f);
    EXPECT_EQ(steps[4].kind, LinuxInputKind::ButtonUp);
    EXPECT_EQ(steps[4].frame, 21);
    EXPECT_EQ(steps[5].kind, LinuxInputKind::Shot);
    EXPECT_EQ(steps[5].text, "pictures/one.png");
    EXPECT_EQ(steps[6].steps, -2);
    EXPECT_EQ(steps[7].kind, LinuxInputKind::Move);
    EXPECT_EQ(Parse("1 rightclick 0 0")[0].button, 3);
}

TEST(InputScript, ARightDragAndAPressOfANamedObject)
{
    // Unlike a click, rightdown and rightup are single steps, so a move can come between them and
    // the button stays down from frame 10 to 14.
    const auto steps = Parse("10 rightdown 500 300\n12 move 600 340\n14 rightup 600 340\n20 press HardwareQuitGameDialogYes\n");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, LinuxInputKind::ButtonDown);
    EXPECT_EQ(steps[0].button, 3);
    EXPECT_EQ(steps[0].frame, 10);
    EXPECT_EQ(steps[2].kind, LinuxInputKind::ButtonUp);
    EXPECT_EQ(steps[2].button, 3);
    EXPECT_EQ(steps[2].frame, 14);   // no up of its own the frame after the down
    EXPECT_FLOAT_EQ(steps[2].x, 600.0f);
    EXPECT_EQ(steps[3].kind, LinuxInputKind::Press);
    EXPECT_EQ(steps[3].text, "HardwareQuitGameDialogYes");
    EXPECT_EQ(Refusal("3 press"), "line 1: expected a GUI object's name");
    // The left button's drag, as the land is raised with the pointer.
    const auto left = Parse("5 leftdown 10 20\n9 leftup 10 8\n");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].kind, LinuxInputKind::ButtonDown);
    EXPECT_EQ(left[0].button, 1);
    EXPECT_EQ(left[1].kind, LinuxInputKind::ButtonUp);
    EXPECT_EQ(left[1].frame, 9);
    EXPECT_EQ(Refusal("3 leftdown 1"), "line 1: expected a position X Y");
    // The speed keys.
    EXPECT_EQ(Parse("4 key -\n6 key =\n")[0].text, "-");
    EXPECT_EQ(Refusal("3 rightdown 1"), "line 1: expected a position X Y");
}

TEST(InputScript, AScreenOpenedByItsTypeAndIntegersAndClosed)
{
    // The first integer, the layout type, goes into steps and those after it into values. For
    // "open 24 -1 -1 9" that gives 24 and {-1, -1}, and the 9 is dropped without an error.
    const auto steps = Parse("5 open 55\n6 open 20 1\n7 open 24 -1 -1 9\n8 close 24\n");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, LinuxInputKind::Open);
    EXPECT_EQ(steps[0].steps, 55);
    EXPECT_TRUE(steps[0].values.empty());
    EXPECT_EQ(steps[1].values, (std::vector<float>{1.0f}));
    EXPECT_EQ(steps[2].values, (std::vector<float>{-1.0f, -1.0f}));   // at most two integers
    EXPECT_EQ(steps[3].kind, LinuxInputKind::Close);
    EXPECT_EQ(steps[3].steps, 24);
    // No type, one past the upper limit, one below zero and a word: open and close answer all of
    // them with the same message.
    for (const char* bad : {"3 open", "3 open 64", "3 close -1", "3 open x"})
        EXPECT_EQ(Refusal(bad), "line 1: expected a layout type from 0 to 63") << bad;
}

TEST(InputScript, AWindowResizedToAGivenSize)
{
    // A resize has no fields of its own: the width travels in x and the height in y.
    const auto steps = Parse("9 resize 800 600\n");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].kind, LinuxInputKind::Resize);
    EXPECT_FLOAT_EQ(steps[0].x, 800.0f);
    EXPECT_FLOAT_EQ(steps[0].y, 600.0f);
    // The nan row needs care in the parser: comparisons such as nan < 64 and nan > 16384 are both
    // false, so a test written only that way would let it through.
    for (const char* bad : {"3 resize 800", "3 resize 10 600", "3 resize 800 nan", "3 resize 99999 600"})
        EXPECT_EQ(Refusal(bad), "line 1: expected a window size W H of 64 to 16384 points") << bad;
}

TEST(InputScript, RefusalsNameTheLine)
{
    // Lines are counted from 1 and a bad line refuses the script even when the lines before it are
    // good. Frame 0 is out of range because frames start at 1.
    EXPECT_EQ(Refusal("1 key A\n0 key A"), "line 2: expected \"FRAME COMMAND\" with a frame from 1");
    EXPECT_EQ(Refusal("3 jump 1 2"), "line 1: unknown command \"jump\"");
    EXPECT_EQ(Refusal("3 key F13"), "line 1: unknown key \"F13\"");
    EXPECT_EQ(Refusal("3 key"), "line 1: unknown key \"\"");
    EXPECT_EQ(Refusal("3 click 1"), "line 1: expected a position X Y");
    EXPECT_EQ(Refusal("3 click nan 1"), "line 1: expected a position X Y");
    EXPECT_EQ(Refusal("3 wheel 0"), "line 1: expected wheel steps from -100 to 100, not 0");
    EXPECT_EQ(Refusal("3 shot"), "line 1: expected a picture's file name");
    EXPECT_EQ(Refusal("x key A"), "line 1: expected \"FRAME COMMAND\" with a frame from 1");
}
