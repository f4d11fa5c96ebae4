// Runs one track painter of a ride type on a recording session and gives its
// own calls in a short form ("W 28870 32,20,4 @0,6,0") with the support slots and
// tunnels it left behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/map.h"
#include "draw/paint_recorder.h"
#include "draw/track/track_paint.h"
#include "tests/draw/paint_fixture.h"

struct TrackPaintResult {
    std::vector<std::string> calls;   // painter calls and the images routines add, short form
    std::vector<uint32_t> images;     // the painter's own image ids, colour word included
    PaintTileState state;
};

// Short form of a recorded call: W/P/C image calls (with box, plain, child)
// with image number, z above h, lengths and box; S an image on supports
// (drew: the blocks under it drew, with its plate), its images following
// with "> "; routines by name, with their height above h where it differs.
inline std::string TrackCallShort(const PaintCall& c, int height)
{
    char text[160];
    const unsigned n = c.imageId & 0x7FFFF;
    const auto above = [&](int32_t h) {
        char at[16] = "";
        if (h != height)
            std::snprintf(at, sizeof at, " %+d", h - height);
        return std::string(at);
    };
    const char* depth = c.depth > 0 ? "> " : "";
    switch (c.op) {
    case PaintOp::AddImageWithBox:
    case PaintOp::AddImageAsChild:
        std::snprintf(text, sizeof text, "%s%c %u%+d %d,%d,%d @%d,%d,%d", depth,
                      c.op == PaintOp::AddImageWithBox ? 'W' : 'C', n, c.z - height, c.xLength, c.yLength, c.zLength,
                      c.boxX, c.boxY, c.boxZ - c.z);
        break;
    case PaintOp::AddImage:
        std::snprintf(text, sizeof text, "%sP %u%+d %d,%d,%d @%d,%d", depth, n, c.z - height, c.xLength, c.yLength,
                      c.zLength, c.xOffset, c.yOffset);
        break;
    case PaintOp::AddImageOnSupports:
        std::snprintf(text, sizeof text, "S %u%+d plate %u%s", static_cast<unsigned>(c.args[1]) & 0x7FFFF,
                      c.args[2] - height, static_cast<unsigned>(c.args[3]) & 0x7FFFF, c.args[0] != 0 ? " drew" : "");
        break;
    case PaintOp::SupportPost:
    case PaintOp::SupportPostCheckered:
        std::snprintf(text, sizeof text, "%s seg%d type%d extra%d", c.op == PaintOp::SupportPost ? "Post" : "Checkered",
                      c.args[1], c.args[2], c.args[4] > 0x7FFF ? c.args[4] - 0x10000 : c.args[4]);
        return text + above(c.args[0]);
    case PaintOp::SupportBlocks:
    case PaintOp::SupportBlocksAboveBase:
        std::snprintf(text, sizeof text, "%s style%d", c.op == PaintOp::SupportBlocks ? "Blocks" : "BlocksAbove",
                      c.args[1]);
        if (c.args[3] != 0)
            std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), " top%d", c.args[3]);
        return text + above(c.args[0]);
    case PaintOp::PushTunnel:
        std::snprintf(text, sizeof text, "Tunnel side%d type%d %+d", c.args[0], c.args[2], c.args[3]);
        break;
    case PaintOp::StationSetStyle:
        return c.args[1] != 0 ? "StationSetStyle flags" + std::to_string(c.args[1]) : "StationSetStyle";
    case PaintOp::StationNextImage:
        return "StationNextImage";
    case PaintOp::StationFence:
        std::snprintf(text, sizeof text, "StationFence%s along%d offset%d", above(c.args[0]).c_str(), c.args[1],
                      c.args[2]);
        break;
    case PaintOp::StationPlatform:
        std::snprintf(text, sizeof text, "StationPlatform%s direction%d offset%d", above(c.args[0]).c_str(), c.args[1],
                      c.args[2]);
        break;
    default:
        return PaintCallText(c);
    }
    return text;
}

// The element with its lift-chain flag set.
inline MapElement Chain(MapElement e)
{
    e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | 0x80);
    return e;
}

class TrackPainterFixture : public PaintFixture {
protected:
    static constexpr int kRide = 5;

    void SetUp() override
    {
        PaintFixture::SetUp();
        m_savedRide = g_ParkState.park.rides[kRide];
        g_ParkState.park.rides[kRide] = RideRecord{};
        for (int s = 0; s < 4; ++s)
            g_ParkState.park.rides[kRide].stationEntrances[s] = g_ParkState.park.rides[kRide].stationExits[s] = 0xFFFF;
        m_savedTicks = g_uTickCount;
        // Surface drawn: the station platforms and block supports draw.
        g_aSupportSlots[kSupportSlotGeneral].flags = kSupportFlagSurface;
        g_aSupportSlots[kSupportSlotGeneral].height = 0;
    }
    void TearDown() override
    {
        g_ParkState.park.rides[kRide] = m_savedRide;
        g_uTickCount = m_savedTicks;
        PaintFixture::TearDown();
    }

    MapElement Element(int trackType, int sequence, int height = 48) const
    {
        MapElement e{};
        e.SetType(MapElementType::Track);
        e.baseHeight = e.clearanceHeight = static_cast<uint8_t>(height / 8);
        e.track.trackType = static_cast<uint8_t>(trackType);
        e.track.sequence = static_cast<uint8_t>(sequence);
        e.track.rideIndex = kRide;
        return e;
    }

    // Paints (track type, direction, sequence) of a ride type on a fresh tile
    // at (64, 64), as the track painter entry would.
    TrackPaintResult Paint(int rideType, const MapElement& e, int direction, int height = 48)
    {
        PaintSessionReset();
        PaintSessionBeginTile(64, 64);
        g_aSupportSlots[kSupportSlotGeneral].flags = m_surfaceFlags;
        g_aSupportSlots[kSupportSlotGeneral].height = m_generalHeight;
        g_aSupportSlots[kSupportSlotGeneral].slope = 0;
        for (int s = 0; s < kSupportSegmentCount; ++s)
            g_aSupportSlots[s].height = 0;
        TrackPaintResult result;
        PaintRecorder recorder;
        const TrackPieceTable* table = RideTypePaintTable[rideType];
        if (table != nullptr && e.track.trackType < table->count)
            TrackPaintEntryRun(table->entries[e.track.trackType], &e, direction & 3, height, e.track.Sequence());
        bool onSupports = false;
        for (const PaintCall& c : recorder.calls) {
            const bool image = c.op == PaintOp::AddImage || c.op == PaintOp::AddImageWithBox
                || c.op == PaintOp::AddImageAsChild;
            if (c.depth == 0)
                onSupports = c.op == PaintOp::AddImageOnSupports;
            // The images of an image on supports are the painter's own.
            if (image && (c.depth == 0 || (onSupports && c.depth == 1)))
                result.images.push_back(c.imageId);
            if (c.depth == 0 || (onSupports && c.depth == 1))
                result.calls.push_back(TrackCallShort(c, height));
        }
        result.state = PaintTileStateRead();
        return result;
    }
    TrackPaintResult Paint(int rideType, int trackType, int direction, int sequence = 0, int height = 48)
    {
        return Paint(rideType, Element(trackType, sequence, height), direction, height);
    }

    uint8_t m_surfaceFlags = kSupportFlagSurface;
    uint16_t m_generalHeight = 0;   // the general support height before the painter

private:
    RideRecord m_savedRide;
    uint32_t m_savedTicks = 0;
};
