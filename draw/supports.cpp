// Support posts with feet and cross-braces, and block supports.
#include "draw/supports.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "draw/paint_recorder.h"
#include "draw/paint_session.h"

// Builds the supports of one tile from per-thread slots that hold the height and slope found under
// each segment. The public routines pass through a recording wrapper to one shared body for posts
// and one for blocks, where the PaintOp selects the variant. Posts change the slots they use, so
// the order of calls within a tile decides what is drawn; blocks only read slot 9. The slots have
// to be reset and slot 9 given its surface flag before anything appears.
constinit thread_local SupportHeightSlot g_aSupportSlots[kSupportSlotCount]{};
constinit thread_local PaintStruct* g_pSupportTopParent;

void SupportSlotsReset()
{
    // Copied whole from a cleared set: every painted tile starts with this.
    static constexpr std::array<SupportHeightSlot, kSupportSlotCount> kCleared = [] {
        std::array<SupportHeightSlot, kSupportSlotCount> slots{};
        // The height has to be 0xFFFF: a slot of zeros would read as open ground at height 0 and
        // posts would rise from there.
        slots.fill(SupportHeightSlot{kSupportHeightNone, 0, 0});
        return slots;
    }();
    std::memcpy(g_aSupportSlots, kCleared.data(), sizeof g_aSupportSlots);
}

namespace {

bool SupportsShown()
{
    // A reset clears the flags, so a tile shows no supports until its surface flag is set again.
    return !(g_PaintSession.viewFlags & kViewFlagHideSupports) &&
           (g_aSupportSlots[kSupportSlotGeneral].flags & kSupportFlagSurface);
}

constexpr bool IsSteepSlopeCode(int code) { return code == 23 || code == 27 || code == 29 || code == 30; }

// --- posts -----------------------------------------------------------------------

void AddPiece(uint32_t colour, uint32_t image, int z, int x, int y, int length)
{
    PaintAddImage(colour | image, static_cast<uint16_t>(z), static_cast<int16_t>(x), static_cast<int16_t>(y), 0, 0,
                  static_cast<int16_t>(length));
}

// The column of one post from base up to top at the painter-frame point (x, y).
void AddPostColumn(uint32_t colour, int x, int y, int base, int top, uint8_t slope)
{
    int z = base;
    // A column under 6 units gets no foot, since the foot would stick out above the top.
    if (!(slope & kSupportSlopeFlat) && top - z >= kSupportFootHeight) {
        AddPiece(colour, kSupportFootBase + kSupportSlopeIndex[slope & 0x1F], z, x, y, kSupportFootHeight);
        z += kSupportFootHeight;
    }
    // Brings z to a multiple of 16 so that full pieces line up between posts. From base 20 to top
    // 60 on a slope: foot to 26, 6 units (image 3246) to 32, a full piece to 48, then 12 units
    // (image 3252).
    if (z % kSupportPostPieceMax != 0 && z < top) {
        // The minimum cuts the piece short when the post ends before the next multiple of 16.
        const int length = std::min(kSupportPostPieceMax - z % kSupportPostPieceMax, top - z);
        AddPiece(colour, kSupportPostBase + static_cast<uint32_t>(length) - 1, z, x, y, length);
        z += length;
    }
    for (int full = 1; top - z >= kSupportPostPieceMax; full++) {
        // The count starts anew with each column, so the alternate image depends on the pieces
        // drawn, not on absolute height.
        const uint32_t image = full % 4 == 0 ? kSupportPostAlternate16 : kSupportPostBase + kSupportPostPieceMax - 1;
        AddPiece(colour, image, z, x, y, kSupportPostPieceMax);
        z += kSupportPostPieceMax;
    }
    if (top > z)
        AddPiece(colour, kSupportPostBase + static_cast<uint32_t>(top - z) - 1, z, x, y, top - z);
}

void AddExtra(uint32_t colour, int x, int y, uint16_t height, uint16_t extra)
{
    if (extra == 0)
        return;
    const bool below = (extra & 0x8000) != 0;
    const uint32_t base = below ? kSupportPostSecondBase : kSupportPostBase;
    int z = below ? height - 1 : height;
    // 0xFFF0 means 16 units of the second set. They too are stacked upward, starting one unit
    // below height.
    int units = below ? 0x10000 - extra : extra;
    // An extra of 20 becomes 16 units at height and 4 units (image 3244) at height + 16.
    while (units > 0) {
        const int length = std::min(units, kSupportPostPieceMax);
        PaintAddImageWithBox(colour | (base + static_cast<uint32_t>(length) - 1), static_cast<uint16_t>(z),
                             static_cast<int16_t>(x), static_cast<int16_t>(y), 0, 0, 1, kPaintKeepBox, kPaintKeepBox,
                             kPaintKeepBox);
        z += length;
        units -= length;
    }
}

void AddBrace(uint32_t supportType, uint32_t colour, const SupportSegmentPoint& from, int kind, int z)
{
    const int direction = kind & 3;             // -x, +y, +x, -y
    const int length = kind >= 4 ? 24 : 12;
    const bool alongX = direction == 0 || direction == 2;
    // Beams toward -x or -y are moved back by their length because the image is anchored at the
    // low end: from segment 5 at x 16, kind 0 starts at x 4, which is segment 0.
    const int x = from.x - (direction == 0 ? length : 0);
    const int y = from.y - (direction == 3 ? length : 0);
    PaintAddImage(colour | SupportBraceImage(static_cast<int>(supportType), kind), static_cast<uint16_t>(z),
                  static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(alongX ? length : 1),
                  static_cast<int16_t>(alongX ? 1 : length), 2);
}

// The post routines differ only by their op: the checkered one skips every
// other tile, the limited one refuses long braces, the last stands on slot 9.
int SupportPost(PaintOp op, uint16_t height, int segment, uint32_t supportType, uint32_t colour, uint16_t extra)
{
    const bool limitedBrace = op == PaintOp::SupportPostLimitedBrace;
    const bool fromBase = op == PaintOp::SupportPostFromBase;
    // Map coordinates step by 32 per tile, so bit 5 of the XOR alternates like a chessboard. The
    // skipped tile returns 1, as if supported, and its slots stay as they were.
    if (op == PaintOp::SupportPostCheckered && ((g_PaintSession.mapX ^ g_PaintSession.mapY) & 0x20))
        return 1;
    // Checked before segment and supportType are used as array indices.
    if (segment < 0 || segment >= kSupportSegmentCount || supportType >= kSupportTypeCount)
        return 1;
    if (!SupportsShown())
        return 1;
    SupportHeightSlot& own = g_aSupportSlots[segment];
    const SupportHeightSlot& start = fromBase ? g_aSupportSlots[kSupportSlotGeneral] : own;
    // A closed slot holds 0xFFFF and fails this test for any lower height, which sends the post on
    // to the brace search.
    if (start.height <= height) {
        const SupportSegmentPoint& point = kSupportSegmentPoints[static_cast<size_t>(segment)];
        // The column must be drawn before the slope byte changes below: start may be the same slot
        // as own, and the flat bit would cost the post its foot.
        AddPostColumn(colour, point.x, point.y, start.height, height, start.slope);
        // Closes the segment, so a second ordinary post here has to brace to a neighbour.
        own.height = kSupportHeightNone;
        own.slope |= kSupportSlopeFlat;
        AddExtra(colour, point.x, point.y, height, extra);
        return 1;
    }
    // Type 0 asked for height 48 puts the brace at 42.
    const int top = height - kSupportTypes[supportType].braceHeight;
    if (top < 0)
        return 1;
    const SupportBraceOrder& order = segment == 4 ? kSupportCentreBraceOrder[g_uViewRotation & 3]
                                                  : kSupportBraceOrder[static_cast<size_t>(segment)];
    for (const SupportBraceCandidate& candidate : order) {
        SupportHeightSlot& neighbour = g_aSupportSlots[candidate.segment];
        // The neighbour must lie strictly below the brace; closed slots at 0xFFFF never pass.
        if (neighbour.height >= top)
            continue;
        // Each row lists its short braces first, so reaching a long one means that every neighbour
        // 12 units away was refused. The centre has only short ones and is not affected.
        if (limitedBrace && candidate.braceKind > 3)
            return 0;
        const SupportSegmentPoint& point = kSupportSegmentPoints[candidate.segment];
        AddBrace(supportType, colour, kSupportSegmentPoints[static_cast<size_t>(segment)], candidate.braceKind, top);
        AddPostColumn(colour, point.x, point.y, neighbour.height, top, neighbour.slope);
        // The neighbour now counts as built up to the asked height, not just to the brace. The
        // post's own slot is left unchanged on this path.
        neighbour.height = height;
        neighbour.slope |= kSupportSlopeFlat;
        AddExtra(colour, point.x, point.y, height, extra);
        return 1;
    }
    return 0;
}

// --- blocks ----------------------------------------------------------------------

bool SupportBlocks(PaintOp op, uint16_t height, uint32_t style, uint32_t colour, int topPiece)
{
    const bool aboveBase = op == PaintOp::SupportBlocksAboveBase;
    if (!SupportsShown())
        return false;
    const SupportHeightSlot& general = g_aSupportSlots[kSupportSlotGeneral];
    const uint32_t row = style & 0x3FFFFFFF;
    if (general.height == kSupportHeightNone || row >= kSupportBlockStyleCount)
        return false;
    // Rounds the base up, so 40 becomes 48.
    int z = (general.height + 15) & ~15;
    if (height < z)
        return false;
    const SupportBlockStyle& blocks = kSupportBlockStyles[row];
    const SupportBlockFootprint& footprint = kSupportBlockFootprints[row % 6];
    bool drew = false;
    // Captures z by reference, so each piece lands at the column's current top.
    auto add = [&](uint32_t image, int zLength) {
        PaintAddImageWithBox(colour | image, static_cast<uint16_t>(z), 0, 0, footprint.xLength, footprint.yLength,
                             static_cast<int16_t>(zLength), footprint.x, footprint.y, 0);
        drew = true;
    };
    // Flat land (code 0) takes the plate too: a fitted block on it would stand
    // 16 units above a piece that rests on the ground.
    const int code = general.slope & 0x1F;
    if ((general.slope & kSupportSlopeFlat) || code == 0) {
        // The plate does not raise z; blocks start at the same height as the plate.
        if (!aboveBase || height - z >= 16)
            add(blocks.basePlate, 1);
    } else {
        const int rise = IsSteepSlopeCode(code) ? 32 : 16;
        // The fitted block is added even when less than its rise remains. z may then pass height,
        // and the signed differences below turn negative and add no more blocks.
        add(blocks.fittedBase + kSupportSlopeIndex[static_cast<size_t>(code)], rise);
        z += rise;
    }
    // With z 48 and height 100, one 32-unit block reaches 80 and one 16-unit block reaches 96; the
    // last 4 units stay without a block.
    while (height - z >= 32) {
        add(blocks.block32, 32);
        z += 32;
    }
    if (height - z >= 16) {
        add(blocks.block16, 16);
        z += 16;
    }
    if (topPiece <= 0 || topPiece > kSupportTopPieceCount || blocks.topPieceBase == 0)
        return drew;
    const SupportTopPiece& piece = kSupportTopPieces[static_cast<size_t>(topPiece)];
    if (!piece.present)
        return drew;
    const uint32_t image = colour | (blocks.topPieceBase + static_cast<uint32_t>(topPiece) - 1);
    const int16_t zLength = static_cast<int16_t>(piece.zLengthMinus1 + 1);
    if (piece.chained && g_pSupportTopParent) {
        PaintStruct* pLast = g_pLastPaintStruct;
        // A child attaches to the last struct, so the anchor takes that place for the call. If no
        // child is added the former struct is put back, or later children would hang on the
        // anchor.
        g_pLastPaintStruct = g_pSupportTopParent;
        if (!PaintAddImageAsChild(image, static_cast<uint16_t>(z), 0, 0, piece.xLength, piece.yLength, zLength,
                                  piece.boxX, piece.boxY, piece.zOffset))
            g_pLastPaintStruct = pLast;
    } else {
        PaintAddImageWithBox(image, static_cast<uint16_t>(z), 0, 0, piece.xLength, piece.yLength, zLength, piece.boxX,
                             piece.boxY, piece.zOffset);
    }
    return true;
}

// Each public routine records its call around the shared body.
bool RecordedBlocks(PaintOp op, uint16_t height, uint32_t style, uint32_t colour, int topPiece)
{
    PaintRoutineRecord record(op, {height, static_cast<int32_t>(style), static_cast<int32_t>(colour), topPiece});
    // The body runs while the record is alive, and its result passes through the record to the
    // caller.
    return record.Result(SupportBlocks(op, height, style, colour, topPiece)) != 0;
}

int RecordedPost(PaintOp op, uint16_t height, int segment, uint32_t supportType, uint32_t colour, uint16_t extra)
{
    PaintRoutineRecord record(op, {height, segment, static_cast<int32_t>(supportType), static_cast<int32_t>(colour),
                                   extra});
    return record.Result(SupportPost(op, height, segment, supportType, colour, extra));
}

} // namespace

bool PaintSupportBlocks(uint16_t height, uint32_t style, uint32_t colour, int topPiece)
{
    return RecordedBlocks(PaintOp::SupportBlocks, height, style, colour, topPiece);
}

bool PaintSupportBlocksAboveBase(uint16_t height, uint32_t style, uint32_t colour, int topPiece)
{
    return RecordedBlocks(PaintOp::SupportBlocksAboveBase, height, style, colour, topPiece);
}

int PaintSupportPost(uint16_t height, int segment, uint32_t supportType, uint32_t colour, uint16_t extra)
{
    return RecordedPost(PaintOp::SupportPost, height, segment, supportType, colour, extra);
}

int PaintSupportPostCheckered(uint16_t height, int segment, uint32_t supportType, uint32_t colour, uint16_t extra)
{
    return RecordedPost(PaintOp::SupportPostCheckered, height, segment, supportType, colour, extra);
}

int PaintSupportPostLimitedBrace(uint16_t height, int segment, uint32_t supportType, uint32_t colour, uint16_t extra)
{
    // A result of 0 leaves the slots untouched, so the caller can still try another segment.
    return RecordedPost(PaintOp::SupportPostLimitedBrace, height, segment, supportType, colour, extra);
}

int PaintSupportPostFromBase(uint16_t height, int segment, uint32_t supportType, uint32_t colour, uint16_t extra)
{
    // Slot 9 is only read, so several segments of a tile can stand on the same base one after
    // another.
    return RecordedPost(PaintOp::SupportPostFromBase, height, segment, supportType, colour, extra);
}
