// Support posts and block supports: from the slots before a call to the images
// it adds and the slots it leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "draw/paint_recorder.h"
#include "tests/draw/paint_fixture.h"

namespace {

using SupportsTest = PaintFixture;

using SlotSetting = std::pair<int, SupportHeightSlot>;

// "I" PaintAddImage, "B" with box, "C" as child; colour bits shown apart.
std::string ImageText(const PaintCall& call)
{
    // Any op other than these two prints as C, so ImageTexts passes in only what Images() returns.
    const char op = call.op == PaintOp::AddImage ? 'I' : call.op == PaintOp::AddImageWithBox ? 'B' : 'C';
    char id[32];
    if (call.imageId & kImageColourBitsMask)
        std::snprintf(id, sizeof id, "0x%08X|%u", call.imageId & kImageColourBitsMask, ImageIdIndex(call.imageId));
    else
        std::snprintf(id, sizeof id, "%u", call.imageId);
    char text[128];
    // In the expected lines a plain image repeats its offset and z as its box (off16,16 z48 gives
    // box16,16,48), while a boxed image shows the box it was given.
    std::snprintf(text, sizeof text, "%c %s z%d off%d,%d len%d,%d,%d box%d,%d,%d", op, id, call.z, call.xOffset,
                  call.yOffset, call.xLength, call.yLength, call.zLength, call.boxX, call.boxY, call.boxZ);
    return text;
}

// The texts keep the order of the calls, so comparing two whole vectors also checks the drawing
// order and catches an image too many or too few.
std::vector<std::string> ImageTexts(const PaintRecorder& recorder)
{
    std::vector<std::string> texts;
    for (const PaintCall& call : recorder.Images())
        texts.push_back(ImageText(call));
    return texts;
}

// Slot 9 carries the surface flag unless a case sets it otherwise.
void PrepareSlots(const std::vector<SlotSetting>& settings)
{
    // The order matters: the reset clears what an earlier case left, slot 9 then gets its default,
    // and the case's own settings come last so that an entry for slot 9 replaces that default. A
    // slot value reads height, slope, flags.
    SupportSlotsReset();
    g_aSupportSlots[kSupportSlotGeneral] = {0, 0, kSupportFlagSurface};
    for (const auto& [slot, value] : settings)
        g_aSupportSlots[slot] = value;
}

// Each kind selects one of the four post functions in the switch of the Posts test; all four take
// the same arguments.
enum class PostKind { Plain, Checkered, LimitedBrace, FromBase };

// One call with its starting slots and everything expected of it. The fields up to extra are
// input, result to after are expectations, and the defaulted ones at the end are input again, so
// that a case names them only when it needs a turned view, another tile or view flags. Slots not
// listed in after are not compared.
struct PostCase {
    const char* what;
    std::vector<SlotSetting> before;
    PostKind kind;
    uint16_t height;
    int segment;
    uint32_t supportType;
    uint32_t colour;
    uint16_t extra;
    int result;
    std::vector<std::string> images;
    std::vector<SlotSetting> after;   // slots checked afterwards
    int rotation = 0;
    int16_t mapX = 0;
    int16_t mapY = 0;
    uint16_t viewFlags = 0;
};

// A post that stands on its own segment leaves this height in the slot and adds 0x20 to the slope
// code, keeping the lower bits: 0 becomes 0x20 and 3 becomes 0x23.
constexpr uint16_t kNone = kSupportHeightNone;

// The pieces must close the column without a gap. From 48 to 112 the foot takes 48 to 54, a piece
// of 10 reaches 64, and three pieces of 16 start at 64, 80 and 96. In the expected lines a piece
// of the first set has image 3240 plus its length: 3244 for 4, 3250 for 10, 3253 for 13 and 3256
// for 16. The foot is 3275 plus the slope code, so code 3 gives 3278.
TEST_F(SupportsTest, Posts)
{
    // In the braced cases the brace lies at height 96 - 6 = 90 and the post under the neighbouring
    // segment ends there, 80 + 10. Support type 11 drops 3 instead, so the brace is at 93 and the
    // last piece is 13 long. A neighbour at exactly 90 is not low enough. The neighbour's slot
    // ends at 96, the height of the call, not at the brace. A brace towards -x or -y is placed at
    // its lower end, which is why kind 0 from x 28 has offset 16. The extra 0xFFF7 is -9 as a
    // signed 16-bit number, hence nine units.
    const PostCase cases[] = {
        {"plain post on flat land: foot, a piece up to 64, then 16-unit pieces",
         {{4, {48, 0, 0}}}, PostKind::Plain, 112, 4, 0, 0, 0, 1,
         {"I 3275 z48 off16,16 len0,0,6 box16,16,48", "I 3250 z54 off16,16 len0,0,10 box16,16,54",
          "I 3256 z64 off16,16 len0,0,16 box16,16,64", "I 3256 z80 off16,16 len0,0,16 box16,16,80",
          "I 3256 z96 off16,16 len0,0,16 box16,16,96"},
         {{4, {kNone, 0x20, 0}}}},
        {"the slot's slope code picks the foot",
         {{2, {32, 3, 0}}}, PostKind::Plain, 64, 2, 0, 0, 0, 1,
         {"I 3278 z32 off4,28 len0,0,6 box4,28,32", "I 3250 z38 off4,28 len0,0,10 box4,28,38",
          "I 3256 z48 off4,28 len0,0,16 box4,28,48"},
         {{2, {kNone, 0x23, 0}}}},
        {"flat top: no foot, every fourth full piece is the alternate one",
         {{6, {0, 0x20, 0}}}, PostKind::Plain, 80, 6, 0, 0, 0, 1,
         {"I 3256 z0 off4,16 len0,0,16 box4,16,0", "I 3256 z16 off4,16 len0,0,16 box4,16,16",
          "I 3256 z32 off4,16 len0,0,16 box4,16,32", "I 3257 z48 off4,16 len0,0,16 box4,16,48",
          "I 3256 z64 off4,16 len0,0,16 box4,16,64"},
         {{6, {kNone, 0x20, 0}}}},
        {"a column under 6 units gets no foot; the colour word is kept",
         {{4, {48, 0, 0}}}, PostKind::Plain, 52, 4, 0, 0x20380000, 0, 1,
         {"I 0x20380000|3244 z48 off16,16 len0,0,4 box16,16,48"},
         {{4, {kNone, 0x20, 0}}}},
        {"extra above height: 16-unit and short pieces with the sticky box",
         {{4, {64, 0x20, 0}}}, PostKind::Plain, 80, 4, 0, 0, 20, 1,
         {"I 3256 z64 off16,16 len0,0,16 box16,16,64", "B 3256 z80 off16,16 len0,0,1 box0,0,0",
          "B 3244 z96 off16,16 len0,0,1 box0,0,0"},
         {{4, {kNone, 0x20, 0}}}},
        {"extra with bit 15: nine units of the second set from height - 1",
         {{4, {64, 0x20, 0}}}, PostKind::Plain, 80, 4, 0, 0, 0xFFF7, 1,
         {"I 3256 z64 off16,16 len0,0,16 box16,16,64", "B 3266 z79 off16,16 len0,0,1 box0,0,0"},
         {{4, {kNone, 0x20, 0}}}},
        {"occupied corner braces to the first low edge segment (kind 2, +x)",
         {{5, {32, 0x20, 0}}}, PostKind::Plain, 96, 0, 0, 0, 0, 1,
         {"I 3402 z90 off4,4 len12,1,2 box4,4,90", "I 3256 z32 off16,4 len0,0,16 box16,4,32",
          "I 3256 z48 off16,4 len0,0,16 box16,4,48", "I 3256 z64 off16,4 len0,0,16 box16,4,64",
          "I 3250 z80 off16,4 len0,0,10 box16,4,80"},
         {{0, {kNone, 0, 0}}, {5, {96, 0x20, 0}}}},
        {"both edges taken: the long brace to the next corner (kind 6)",
         {{1, {16, 0x20, 0}}}, PostKind::Plain, 96, 0, 0, 0, 0, 1,
         {"I 3404 z90 off4,4 len24,1,2 box4,4,90", "I 3256 z16 off28,4 len0,0,16 box28,4,16",
          "I 3256 z32 off28,4 len0,0,16 box28,4,32", "I 3256 z48 off28,4 len0,0,16 box28,4,48",
          "I 3257 z64 off28,4 len0,0,16 box28,4,64", "I 3250 z80 off28,4 len0,0,10 box28,4,80"},
         {{1, {96, 0x20, 0}}}},
        {"limited brace refuses the long brace",
         {{1, {16, 0x20, 0}}}, PostKind::LimitedBrace, 96, 0, 0, 0, 0, 0, {}, {{1, {16, 0x20, 0}}}},
        {"limited brace takes a short one",
         {{6, {80, 0x20, 0}}}, PostKind::LimitedBrace, 96, 0, 0, 0, 0, 1,
         {"I 3403 z90 off4,4 len1,12,2 box4,4,90", "I 3250 z80 off4,16 len0,0,10 box4,16,80"},
         {{6, {96, 0x20, 0}}}},
        {"no neighbour below the braced top", {{5, {90, 0x20, 0}}}, PostKind::Plain, 96, 0, 0, 0, 0, 0, {},
         {{5, {90, 0x20, 0}}}},
        {"braced top below zero draws nothing and returns 1", {{5, {0, 0x20, 0}}}, PostKind::Plain, 4, 0, 0, 0, 0, 1,
         {}, {{5, {0, 0x20, 0}}}},
        {"support type 11 drops 3; a brace of kind 0 runs towards -x",
         {{5, {32, 0x20, 0}}}, PostKind::Plain, 96, 1, 11, 0, 0, 1,
         {"I 3418 z93 off16,4 len12,1,2 box16,4,93", "I 3256 z32 off16,4 len0,0,16 box16,4,32",
          "I 3256 z48 off16,4 len0,0,16 box16,4,48", "I 3256 z64 off16,4 len0,0,16 box16,4,64",
          "I 3253 z80 off16,4 len0,0,13 box16,4,80"},
         {{5, {96, 0x20, 0}}}},
        {"centre in rotation 0 tries segment 5 first (kind 3, -y)",
         {{5, {64, 0x20, 0}}, {8, {64, 0x20, 0}}}, PostKind::Plain, 96, 4, 0, 0, 0, 1,
         {"I 3403 z90 off16,4 len1,12,2 box16,4,90", "I 3256 z64 off16,4 len0,0,16 box16,4,64",
          "I 3250 z80 off16,4 len0,0,10 box16,4,80"},
         {{5, {96, 0x20, 0}}, {8, {64, 0x20, 0}}}},
        {"centre in rotation 1 tries segment 6 then 8 (kind 1, +y)",
         {{5, {64, 0x20, 0}}, {8, {64, 0x20, 0}}}, PostKind::Plain, 96, 4, 0, 0, 0, 1,
         {"I 3403 z90 off16,16 len1,12,2 box16,16,90", "I 3256 z64 off16,28 len0,0,16 box16,28,64",
          "I 3250 z80 off16,28 len0,0,10 box16,28,80"},
         {{5, {64, 0x20, 0}}, {8, {96, 0x20, 0}}}, 1},
        {"hidden supports", {{4, {48, 0, 0}}}, PostKind::Plain, 112, 4, 0, 0, 0, 1, {}, {{4, {48, 0, 0}}}, 0, 0, 0,
         kViewFlagHideSupports},
        {"no surface painted on the tile", {{4, {48, 0, 0}}, {kSupportSlotGeneral, {0, 0, kSupportFlagPreview}}},
         PostKind::Plain, 112, 4, 0, 0, 0, 1, {}, {{4, {48, 0, 0}}}},
        {"checkered: a tile of odd parity draws nothing", {{4, {64, 0x20, 0}}}, PostKind::Checkered, 80, 4, 0, 0, 0,
         1, {}, {{4, {64, 0x20, 0}}}, 0, 32, 0},
        {"checkered: a tile of even parity draws", {{4, {64, 0x20, 0}}}, PostKind::Checkered, 80, 4, 0, 0, 0, 1,
         {"I 3256 z64 off16,16 len0,0,16 box16,16,64"}, {{4, {kNone, 0x20, 0}}}, 0, 32, 32},
        {"from base: the post starts on slot 9 although the segment is taken",
         {{kSupportSlotGeneral, {64, 0x20, kSupportFlagSurface}}}, PostKind::FromBase, 96, 2, 0, 0, 0, 1,
         {"I 3256 z64 off4,28 len0,0,16 box4,28,64", "I 3256 z80 off4,28 len0,0,16 box4,28,80"},
         {{2, {kNone, 0x20, 0}}, {kSupportSlotGeneral, {64, 0x20, kSupportFlagSurface}}}},
    };
    // Each case writes the rotation, the tile, the view flags and the slots anew, so no case
    // depends on the one before it and they can be reordered.
    for (const PostCase& c : cases) {
        g_uViewRotation = static_cast<uint8_t>(c.rotation);
        PaintSessionReset();
        // The position matters to the checkered kind, where a tile is 32 units wide: (32, 0) is
        // tile 1, 0 with the odd sum 1, and (32, 32) is tile 1, 1 with the even sum 2.
        PaintSessionBeginTile(c.mapX, c.mapY);
        g_PaintSession.viewFlags = c.viewFlags;
        // The slots are filled last, straight before the call, so that the post starts from
        // exactly the values in the case.
        PrepareSlots(c.before);
        PaintRecorder recorder;
        // The expected results are 0 or 1, so -1 fails the comparison if a new kind is added
        // without a branch in the switch.
        int result = -1;
        switch (c.kind) {
        case PostKind::Plain: result = PaintSupportPost(c.height, c.segment, c.supportType, c.colour, c.extra); break;
        case PostKind::Checkered:
            result = PaintSupportPostCheckered(c.height, c.segment, c.supportType, c.colour, c.extra);
            break;
        case PostKind::LimitedBrace:
            result = PaintSupportPostLimitedBrace(c.height, c.segment, c.supportType, c.colour, c.extra);
            break;
        case PostKind::FromBase:
            result = PaintSupportPostFromBase(c.height, c.segment, c.supportType, c.colour, c.extra);
            break;
        }
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(ImageTexts(recorder), c.images) << c.what;
        // Height, slope and flags are checked apart, so a failure names the field. Cases that draw
        // nothing list their starting slot again here, which proves that the call left it alone.
        for (const auto& [slot, value] : c.after) {
            EXPECT_EQ(g_aSupportSlots[slot].height, value.height) << c.what << ", slot " << slot;
            EXPECT_EQ(g_aSupportSlots[slot].slope, value.slope) << c.what << ", slot " << slot;
            EXPECT_EQ(g_aSupportSlots[slot].flags, value.flags) << c.what << ", slot " << slot;
        }
    }
}

// Checks the tables themselves, without painting. A wrong entry would draw a brace that ends
// beside its post, and the image lists above cover only a few of the pairs.
TEST_F(SupportsTest, EveryBraceKindPointsFromTheSegmentToItsNeighbour)
{
    // Kind k runs along -x, +y, +x, -y for k & 3, over 12 units (24 from kind 4).
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    // Kind 2 from segment 0 at (4, 4) must lead to segment 5 at (16, 4), a step of 12 in x and 0
    // in y. Kind 6 has the same direction, 6 & 3 = 2, but twice the length, and so ends at segment
    // 1 at (28, 4).
    auto check = [&](int segment, const SupportBraceOrder& order) {
        for (const SupportBraceCandidate& candidate : order) {
            const int length = candidate.braceKind >= 4 ? 24 : 12;
            const SupportSegmentPoint& from = kSupportSegmentPoints[static_cast<size_t>(segment)];
            const SupportSegmentPoint& to = kSupportSegmentPoints[candidate.segment];
            // The unary plus promotes a small integer type to int, so that the segment prints as a
            // number and not as a character.
            EXPECT_EQ(to.x - from.x, dx[candidate.braceKind & 3] * length) << segment << " to " << +candidate.segment;
            EXPECT_EQ(to.y - from.y, dy[candidate.braceKind & 3] * length) << segment << " to " << +candidate.segment;
        }
    };
    for (int segment = 0; segment < kSupportSegmentCount; segment++)
        check(segment, kSupportBraceOrder[static_cast<size_t>(segment)]);
    // The neighbours tried from the centre depend on the view rotation, as the two centre cases in
    // Posts show, so there are several orders and each is measured from segment 4.
    for (const SupportBraceOrder& order : kSupportCentreBraceOrder)
        check(4, order);
}

// The input is the value of slot 9, the choice between the two block functions, and the call's
// arguments; the colour is 0 throughout. The images and the returned bool are both checked,
// because a refused call must also draw nothing.
struct BlockCase {
    const char* what;
    SupportHeightSlot general;
    bool aboveBase;
    uint16_t height;
    uint32_t style;
    // 0 asks for no top piece. In the expected lines the image is 3496 plus this number for styles
    // 0 and 1 (3 gives 3499, 49 gives 3545) and 3712 plus it for style 7 (2 gives 3714).
    int topPiece;
    bool result;
    std::vector<std::string> images;
    uint16_t viewFlags = 0;
};

// Blocks start at the general height rounded up to a multiple of 16. From 40 that is 48; up to 104
// there are 56 units, filled by a block of 32 at 48 and one of 16 at 80. The last 8 units stay
// empty, as no block is shorter than 16. Height 44 is below the rounded base and is refused,
// although it is above 40. At height 48 over flat land the column is empty, yet the plain function
// still draws the plate and returns true.
TEST_F(SupportsTest, Blocks)
{
    const uint8_t surface = kSupportFlagSurface;
    // Sloped land replaces the first block with one fitted to the slope, and regular blocks go on
    // from its top: slope 1 uses 32 to 48, the steep slope 23 uses 32 to 64. The quarter style
    // keeps offset 0,0 and moves only its box, to 0,16.
    const BlockCase cases[] = {
        {"flat top from the general height rounded up to 48: plate, 32- and 16-unit blocks",
         {40, 0x20, surface}, false, 104, 0, 0, true,
         {"B 3427 z48 off0,0 len32,32,1 box0,0,48", "B 3294 z48 off0,0 len32,32,32 box0,0,48",
          "B 3295 z80 off0,0 len32,32,16 box0,0,80"}},
        {"sloped land: a fitted first block of 16",
         {32, 1, surface}, false, 80, 0, 0, true,
         {"B 3308 z32 off0,0 len32,32,16 box0,0,32", "B 3294 z48 off0,0 len32,32,32 box0,0,48"}},
        {"steep land: a fitted first block of 32",
         {32, 23, surface}, false, 96, 1, 0, true,
         {"B 3323 z32 off0,0 len32,32,32 box0,0,32", "B 3296 z64 off0,0 len32,32,32 box0,0,64"}},
        {"flat land takes the plate", {48, 0, surface}, false, 48, 0, 0, true,
         {"B 3427 z48 off0,0 len32,32,1 box0,0,48"}},
        {"above base: no plate under a column shorter than 16", {48, 0x20, surface}, true, 56, 0, 0, false, {}},
        {"above base: the plate under a full step", {48, 0x20, surface}, true, 64, 0, 0, true,
         {"B 3427 z48 off0,0 len32,32,1 box0,0,48", "B 3295 z48 off0,0 len32,32,16 box0,0,48"}},
        {"height below the rounded base", {40, 0x20, surface}, false, 44, 0, 0, false, {}},
        {"no general height", {kSupportHeightNone, 0, surface}, false, 96, 0, 0, false, {}},
        {"no surface painted", {32, 0x20, 0}, false, 96, 0, 0, false, {}},
        {"hidden supports", {32, 0x20, surface}, false, 96, 0, 0, false, {}, kViewFlagHideSupports},
        {"a quarter style boxes its quarter", {32, 0x20, surface}, false, 48, 3, 0, true,
         {"B 3434 z32 off0,0 len16,16,1 box0,16,32", "B 3301 z32 off0,0 len16,16,16 box0,16,32"}},
        {"a style beyond the table", {32, 0x20, surface}, false, 48, 12, 0, false, {}},
        {"style bits 30 and 31 are not part of the row", {32, 0x20, surface}, false, 48, 0xC0000001u, 0, true,
         {"B 3428 z32 off0,0 len32,32,1 box0,0,32", "B 3297 z32 off0,0 len32,32,16 box0,0,32"}},
        {"a top piece on the column's top", {32, 0x20, surface}, false, 64, 0, 3, true,
         {"B 3427 z32 off0,0 len32,32,1 box0,0,32", "B 3294 z32 off0,0 len32,32,32 box0,0,32",
          "B 3499 z64 off0,0 len1,1,9 box0,0,64"}},
        {"the half-height top piece 49", {32, 0x20, surface}, true, 48, 1, 49, true,
         {"B 3428 z32 off0,0 len32,32,1 box0,0,32", "B 3297 z32 off0,0 len32,32,16 box0,0,32",
          "B 3545 z48 off0,0 len32,32,8 box0,0,48"}},
        {"the second family's top pieces", {32, 0x20, surface}, false, 48, 7, 2, true,
         {"B 3430 z32 off0,0 len32,32,1 box0,0,32", "B 3440 z32 off0,0 len32,32,16 box0,0,32",
          "B 3714 z48 off0,0 len1,1,9 box0,0,48"}},
        {"a style without top pieces ignores one", {32, 0x20, surface}, false, 48, 2, 3, true,
         {"B 3433 z32 off0,0 len16,16,1 box0,0,32", "B 3299 z32 off0,0 len16,16,16 box0,0,32"}},
    };
    for (const BlockCase& c : cases) {
        PaintSessionReset();
        PaintSessionBeginTile(0, 0);
        g_PaintSession.viewFlags = c.viewFlags;
        // Slot 9 is the one slot set here, and the value of the case replaces the default with the
        // surface flag; this is how the case without a painted surface removes it.
        PrepareSlots({{kSupportSlotGeneral, c.general}});
        PaintRecorder recorder;
        const bool result = c.aboveBase ? PaintSupportBlocksAboveBase(c.height, c.style, 0, c.topPiece)
                                        : PaintSupportBlocks(c.height, c.style, 0, c.topPiece);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(ImageTexts(recorder), c.images) << c.what;
        // Block supports leave the slots to the painter.
        EXPECT_EQ(g_aSupportSlots[kSupportSlotGeneral].height, c.general.height) << c.what;
    }
}

// Style 0 from 32 to 64 draws its plate and block first, so the top piece is the last recorded
// call. Its image follows the rule of the Blocks cases, 3496 + 14 = 3510 and 3496 + 23 = 3519.
TEST_F(SupportsTest, ChainedTopPieceHangsFromTheAnchorOrStandsAlone)
{
    PrepareSlots({{kSupportSlotGeneral, {32, 0x20, kSupportFlagSurface}}});
    PaintRecorder recorder;
    PaintAddImageWithBox(0xA0000000 | 9000, 64, 0, 0, 32, 20, 2, 0, 6, 0);
    // The anchor has to be taken right here, because the next image added becomes the last struct.
    g_pSupportTopParent = g_pLastPaintStruct;
    PaintAddImage(9001, 64, 0, 0, 1, 1, 1);     // another image after the anchor was taken
    EXPECT_TRUE(PaintSupportBlocks(64, 0, 0x20000000, 14));
    // This refers to an element inside recorder.calls, so it must not be read after the Clear
    // below.
    const PaintCall& top = recorder.calls.back();
    EXPECT_EQ(ImageText(top), "C 0x20000000|3510 z64 off0,0 len10,32,45 box10,0,64");
    // The parent is an index into the recorded calls. The anchor was the first call, so 0 is
    // right; 1 would mean that the piece hangs from the image added after it.
    EXPECT_EQ(top.parent, 0);

    // The anchor does not outlive its tile: on the next tile the same call adds
    // the top piece on its own instead of chaining it to a stale struct.
    PaintSessionBeginTile(32, 0);
    PrepareSlots({{kSupportSlotGeneral, {32, 0x20, kSupportFlagSurface}}});
    // Clearing makes back() refer to the second tile's call alone; a parent of -1 then means that
    // the piece hangs from nothing.
    recorder.Clear();
    EXPECT_TRUE(PaintSupportBlocks(64, 1, 0x20000000, 23));
    EXPECT_EQ(ImageText(recorder.calls.back()), "B 0x20000000|3519 z64 off0,0 len32,10,77 box0,10,66");
    EXPECT_EQ(recorder.calls.back().parent, -1);
}

} // namespace
