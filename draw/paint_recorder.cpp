// The recording paint session used by painter tests.
#include "draw/paint_recorder.h"

#include <cstdio>

#include "draw/paint_session.h"

// Keeps one flat log of paint calls, in the order they start, and turns it into text for tests.
// Each call is written in two steps: a Begin method appends an entry and returns its index, and
// the matching End method uses that index to fill in the outcome. Calls made between the two land
// behind the entry, and m_depth tells how many routines were open at the time.
PaintRecorder* g_pPaintRecorder;

PaintRecorder::PaintRecorder() : m_pPrevious(g_pPaintRecorder) { g_pPaintRecorder = this; }

// Recorders nest like a stack: with A and then B alive, calls go to B alone until B is gone.
// Destroy them in reverse order of construction, or the global ends up pointing at a destroyed
// one.
PaintRecorder::~PaintRecorder() { g_pPaintRecorder = m_pPrevious; }

void PaintRecorder::Clear()
{
    calls.clear();
    // The map holds indices into calls, so the two must be emptied together. An index handed out
    // earlier must not be ended after this, since a new call may have taken its place.
    m_structCall.clear();
    m_depth = 0;
}

std::vector<PaintCall> PaintRecorder::PainterCalls() const
{
    std::vector<PaintCall> result;
    for (const PaintCall& call : calls)
        if (call.depth == 0)
            result.push_back(call);
    return result;
}

// AddImageOnSupports is left out because it is recorded as a routine; the images it adds have
// entries of their own.
static bool IsImageOp(PaintOp op)
{
    return op == PaintOp::AddImage || op == PaintOp::AddImageWithBox || op == PaintOp::AddImageAsChild ||
           op == PaintOp::AttachImage || op == PaintOp::AttachImageAfter;
}

// The copies keep their parent values, which are indices into calls and not into the returned
// list.
std::vector<PaintCall> PaintRecorder::Images() const
{
    std::vector<PaintCall> result;
    for (const PaintCall& call : calls)
        if (IsImageOp(call.op))
            result.push_back(call);
    return result;
}

std::vector<std::string> PaintRecorder::Lines(bool painterCallsOnly) const
{
    std::vector<std::string> lines;
    for (const PaintCall& call : calls)
        if (!painterCallsOnly || call.depth == 0)
            lines.push_back(PaintCallText(call));
    return lines;
}

int PaintRecorder::BeginImage(PaintOp op, uint32_t imageId, int32_t z, int16_t xOffset, int16_t yOffset,
                              int16_t xLength, int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY,
                              int32_t boxZ)
{
    PaintCall call{};
    call.op = op;
    call.depth = static_cast<uint8_t>(m_depth);
    call.kind = g_PaintSession.interaction.kind;
    call.imageId = imageId;
    call.z = z;
    call.xOffset = xOffset;
    call.yOffset = yOffset;
    call.xLength = xLength;
    call.yLength = yLength;
    call.zLength = zLength;
    call.boxX = boxX;
    call.boxY = boxY;
    call.boxZ = boxZ;
    // 0 is a valid index, so "no parent" needs -1.
    call.parent = -1;
    calls.push_back(call);
    // An index stays good while calls grows; a pointer to the entry would not survive a
    // reallocation.
    return static_cast<int>(calls.size()) - 1;
}

void PaintRecorder::EndImage(int index, const void* pMade, const PaintStruct* pParent)
{
    if (index < 0 || index >= static_cast<int>(calls.size()))
        return;
    PaintCall& call = calls[static_cast<size_t>(index)];
    call.added = pMade != nullptr;
    // Attachments are kept out because only a PaintStruct can be a parent. Arena addresses are
    // reused from paint to paint, so a later struct at the same address replaces the older index.
    if (pMade && call.op != PaintOp::AttachImage && call.op != PaintOp::AttachImageAfter)
        m_structCall[static_cast<const PaintStruct*>(pMade)] = index;
    if (pParent) {
        auto found = m_structCall.find(pParent);
        // A parent that was made while this recorder was not listening, or before Clear, is
        // unknown here and gives -1.
        call.parent = found == m_structCall.end() ? -1 : found->second;
    }
}

int PaintRecorder::BeginRoutine(PaintOp op, std::initializer_list<int32_t> args)
{
    PaintCall call{};
    call.op = op;
    call.depth = static_cast<uint8_t>(m_depth);
    call.kind = g_PaintSession.interaction.kind;
    call.parent = -1;
    int i = 0;
    // Arguments past the fifth are dropped, and missing ones stay 0.
    for (int32_t arg : args)
        if (i < 5)
            call.args[i++] = arg;
    calls.push_back(call);
    // Raised only after the entry has stored its depth. PaintAddImageOnSupports with a base,
    // called by a painter on an empty log, gives entry 0 at depth 0, then the base image as 1 and
    // its child as 2, both at depth 1, the child with parent 1 if both were made.
    m_depth++;
    return static_cast<int>(calls.size()) - 1;
}

void PaintRecorder::EndRoutine(int index, int result)
{
    // Clear may have run inside the routine, so the depth must not fall below 0.
    if (m_depth > 0)
        m_depth--;
    if (index >= 0 && index < static_cast<int>(calls.size()))
        calls[static_cast<size_t>(index)].result = result;
}

// Copies the calling tile's state, so call it before PaintSessionBeginTile resets the slots and
// tunnel lists for the next tile.
PaintTileState PaintTileStateRead()
{
    PaintTileState state{};
    for (int i = 0; i < kSupportSlotCount; i++)
        state.slots[i] = g_aSupportSlots[i];
    for (int side = 0; side < 2; side++)
        for (int i = 0; i < g_TunnelList.aCount[side] && g_TunnelList.aSides[side][i].height != kTunnelNone; i++)
            state.sides[side].push_back(g_TunnelList.aSides[side][i]);
    state.vertical = g_TunnelList.vertical;
    return state;
}

std::string PaintCallText(const PaintCall& call)
{
    // Indexed by the value of PaintOp: a new operation needs its name at the same position here.
    static const char* const kNames[] = {
        "AddImage",     "AddImageWithBox",   "AddImageAsChild", "AddImageOnSupports",  "AttachImage",
        "AttachImageAfter", "PushParent",    "PopParent",       "SupportBlocks",       "SupportBlocksAboveBase",
        "SupportPost",  "SupportPostCheckered", "SupportPostLimitedBrace", "SupportPostFromBase", "PushTunnel",
        "StationSetStyle", "StationNextImage", "StationFence",  "StationPlatform",
    };
    // snprintf cuts a longer line short instead of writing past the end.
    char text[256];
    const char* name = kNames[static_cast<int>(call.op)];
    const std::string indent(call.depth * 2u, ' ');
    switch (call.op) {
    case PaintOp::AddImage:
    case PaintOp::AddImageWithBox:
    case PaintOp::AddImageAsChild:
        std::snprintf(text, sizeof text, "%s%s 0x%08X z%d off(%d,%d) len(%d,%d,%d) box(%d,%d,%d) kind%d parent%d%s",
                      indent.c_str(), name, call.imageId, call.z, call.xOffset, call.yOffset, call.xLength,
                      call.yLength, call.zLength, call.boxX, call.boxY, call.boxZ, call.kind, call.parent,
                      call.added ? "" : " (not added)");
        break;
    case PaintOp::AttachImage:
    case PaintOp::AttachImageAfter:
        std::snprintf(text, sizeof text, "%s%s 0x%08X at(%d,%d) parent%d%s", indent.c_str(), name, call.imageId,
                      call.xOffset, call.yOffset, call.parent, call.added ? "" : " (not added)");
        break;
    case PaintOp::PushParent:
    case PaintOp::PopParent:
    case PaintOp::StationNextImage:
        std::snprintf(text, sizeof text, "%s%s", indent.c_str(), name);
        break;
    case PaintOp::SupportBlocks:
    case PaintOp::SupportBlocksAboveBase:
        // Colour words are stored as signed arguments and cast back for the hexadecimal format.
        std::snprintf(text, sizeof text, "%s%s(h%d, style%d, 0x%08X, top%d) -> %d", indent.c_str(), name,
                      call.args[0], call.args[1], static_cast<unsigned>(call.args[2]), call.args[3], call.result);
        break;
    case PaintOp::SupportPost:
    case PaintOp::SupportPostCheckered:
    case PaintOp::SupportPostLimitedBrace:
    case PaintOp::SupportPostFromBase:
        std::snprintf(text, sizeof text, "%s%s(h%d, seg%d, type%d, 0x%08X, extra%d) -> %d", indent.c_str(), name,
                      call.args[0], call.args[1], call.args[2], static_cast<unsigned>(call.args[3]), call.args[4],
                      call.result);
        break;
    case PaintOp::PushTunnel:
        std::snprintf(text, sizeof text, "%s%s(side%d, h%d, type%d, %+d)", indent.c_str(), name, call.args[0],
                      call.args[1], call.args[2], call.args[3]);
        break;
    case PaintOp::AddImageOnSupports:
        std::snprintf(text, sizeof text, "%s%s(base%d, 0x%08X, z%d, base 0x%08X, 0x%08X) -> %d", indent.c_str(),
                      name, call.args[0], static_cast<unsigned>(call.args[1]), call.args[2],
                      static_cast<unsigned>(call.args[3]), static_cast<unsigned>(call.args[4]), call.result);
        break;
    default: // the station routines: two or three small arguments
        std::snprintf(text, sizeof text, "%s%s(%d, %d, %d)", indent.c_str(), name, call.args[0], call.args[1],
                      call.args[2]);
        break;
    }
    return text;
}
