// A recording of what painters ask of the paint session. While a recorder is
// installed (g_pPaintRecorder), every paint primitive, support, tunnel and
// station routine appends its call, in the painter's frame, before doing its
// usual work; painter tests compare these calls, then the support slots and
// tunnel lists the painter left behind.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw/supports.h"
#include "draw/tunnels.h"

struct PaintStruct;

enum class PaintOp : uint8_t {
    AddImage,
    AddImageWithBox,
    AddImageAsChild,
    AddImageOnSupports,
    AttachImage,
    AttachImageAfter,
    PushParent,
    PopParent,
    SupportBlocks,
    SupportBlocksAboveBase,
    SupportPost,
    SupportPostCheckered,
    SupportPostLimitedBrace,
    SupportPostFromBase,
    PushTunnel,
    StationSetStyle,
    StationNextImage,
    StationFence,
    StationPlatform,
};

// One recorded call. Image calls fill the image fields; routine calls (the
// support, tunnel and station routines, PaintAddImageOnSupports) fill args
// and result, and the images they add follow them one level deeper.
struct PaintCall {
    PaintOp op;
    uint8_t depth;          // 0: called by the painter; 1 or more: made inside a routine
    uint8_t kind;           // interaction kind when called
    bool added;             // image calls: a struct or attachment was made
    uint32_t imageId;
    int32_t z;
    int16_t xOffset;        // attachments: screen x and y
    int16_t yOffset;
    int16_t xLength;
    int16_t yLength;
    int16_t zLength;
    int32_t boxX;           // the box used, in the painter's frame: sticky values
    int32_t boxY;           // resolved, boxZ absolute (z + box z)
    int32_t boxZ;
    int parent;             // the image call this one is chained or attached to; -1 none
    int32_t args[5];        // routine arguments in order (colour words as given)
    int result;             // what the routine returned
};

// Support slots and tunnel lists of the tile, read after a painter ran.
struct PaintTileState {
    SupportHeightSlot slots[kSupportSlotCount];
    std::vector<TunnelEntry> sides[2];  // entries before the 255 end
    TunnelEntry vertical;
};
PaintTileState PaintTileStateRead();

// Installs itself on construction and removes itself on destruction.
class PaintRecorder {
public:
    PaintRecorder();
    ~PaintRecorder();
    PaintRecorder(const PaintRecorder&) = delete;
    PaintRecorder& operator=(const PaintRecorder&) = delete;

    std::vector<PaintCall> calls;

    void Clear();
    // The calls a painter made itself (depth 0).
    std::vector<PaintCall> PainterCalls() const;
    // Every image call, at any depth.
    std::vector<PaintCall> Images() const;
    // One line per call, for readable test failures.
    std::vector<std::string> Lines(bool painterCallsOnly = false) const;

    // Used by the paint session and its routines.
    int BeginImage(PaintOp op, uint32_t imageId, int32_t z, int16_t xOffset, int16_t yOffset, int16_t xLength,
                   int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY, int32_t boxZ);
    void EndImage(int index, const void* pMade, const PaintStruct* pParent);
    int BeginRoutine(PaintOp op, std::initializer_list<int32_t> args);
    void EndRoutine(int index, int result);

private:
    std::unordered_map<const PaintStruct*, int> m_structCall;
    int m_depth = 0;
    PaintRecorder* m_pPrevious;
};
extern PaintRecorder* g_pPaintRecorder;

std::string PaintCallText(const PaintCall& call);

// A routine's entry in the recording for the length of its body.
class PaintRoutineRecord {
public:
    PaintRoutineRecord(PaintOp op, std::initializer_list<int32_t> args)
        : m_index(g_pPaintRecorder ? g_pPaintRecorder->BeginRoutine(op, args) : -1)
    {
    }
    ~PaintRoutineRecord()
    {
        if (m_index >= 0 && g_pPaintRecorder)
            g_pPaintRecorder->EndRoutine(m_index, m_result);
    }
    PaintRoutineRecord(const PaintRoutineRecord&) = delete;
    PaintRoutineRecord& operator=(const PaintRoutineRecord&) = delete;
    int Result(int result)
    {
        m_result = result;
        return result;
    }

private:
    int m_index;
    int m_result = 0;
};
