// Runs one track painter of a ride type on a recording session and gives its
// own calls in a short form ("W 28870 32,20,4 @0,6,0") with the support slots and
// tunnels it left behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "draw/draw_target.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/track/track_paint.h"
#include "tests/draw/paint_fixture.h"

struct TrackPaintResult {
    std::vector<std::string> calls;   // painter calls and the images routines add, short form
    std::vector<uint32_t> images;     // the painter's own image ids, colour word included
    int routineImages = 0;            // images the support and station routines added
    PaintTileState state;
};

// Short form of a recorded call: W/P/C image calls (with box, plain, child)
// with image number, z above h, lengths and box (W and C: the image offset
// after "from" when it is not 0, 0); S an image on supports
// (drew: the blocks under it drew, with its plate), its images following
// with "> "; routines by name, with their height above h where it differs
// (a tunnel's height passed, its offset before it).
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
        if (c.xOffset != 0 || c.yOffset != 0)
            std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), " from%d,%d", c.xOffset,
                          c.yOffset);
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
    case PaintOp::SupportPostLimitedBrace:
    case PaintOp::SupportPostFromBase:
        std::snprintf(text, sizeof text, "%s seg%d type%d extra%d",
                      c.op == PaintOp::SupportPost                ? "Post"
                          : c.op == PaintOp::SupportPostCheckered    ? "Checkered"
                          : c.op == PaintOp::SupportPostLimitedBrace ? "Limited"
                                                                     : "FromBase",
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
        return text + above(c.args[1]);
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

// One row of a ride type's painter table test: what is around the element,
// the piece painted, and what the painter must leave.
struct TrackCaseSetup {
    bool chain = false;         // element byte 0 bit 7
    uint8_t byte1 = 0;          // element byte 1 (flags)
    uint8_t byte5 = 0;          // ORed into byte 5 above the sequence (station index, bit 7)
    uint8_t surface = kSupportFlagSurface; // the general slot's flags (0: no surface drawn)
    uint16_t entrance = 0xFFFF; // the packed tile of the entrance of station `station` (the tile painted is 0x0202)
    uint16_t exit = 0xFFFF;
    int station = 0;
    uint32_t ticks = 0;         // the tick counter
    int rotation = 0;           // the view rotation
    int height = 48;
    uint16_t generalBefore = 0; // the general support height before the painter
    uint16_t segmentsBefore = 0; // the height of every segment before the painter
    int tileX = 64, tileY = 64; // the tile painted, map units
    uint8_t followingBase = 0;  // the base height of the element after it on the tile (byte 2)
    bool tileInStore = false;   // the tile lies in the element store while painting (the element after is read)
    const MapElement* surfaceElement = nullptr; // the surface painted on the tile before the painter (none: not yet)
    uint8_t byte6 = 0;          // element byte 6 (colour scheme; bit 2 the inverted variant, bit 3 a placing flag)
};
struct TrackPaintCase {
    const char* what;           // what the row shows
    int trackType;
    int direction;
    int sequence;
    TrackCaseSetup setup;
    std::vector<std::string> calls; // the painter's calls, short form
    int general = -1;           // the general support height after (-1 not checked)
    int blocked = -1;           // the mask of segments set to 0xFFFF (-1 not checked)
    int routineImages = -1;     // the images the support and station routines added (-1 not checked)
};

class TrackPainterFixture : public PaintFixture {
protected:
    static constexpr int kRide = 5;
    static constexpr int kObjectSlot = 7;   // the ride object GiveRideObject installs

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
        if (!m_object.empty()) {
            g_apObjectData[ObjectSlotBase(kObjectTypeRide) + kObjectSlot] = m_savedObject;
            g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + kObjectSlot].length = m_savedObjectLength;
            m_object.clear();
        }
        g_ParkState.park.rides[kRide] = m_savedRide;
        g_uTickCount = m_savedTicks;
        PaintFixture::TearDown();
    }

    // Gives the ride an object whose first vehicle's images start at base
    // (painters that draw the object's pictures).
    void GiveRideObject(uint32_t base)
    {
        if (m_object.empty()) {
            m_savedObject = g_apObjectData[ObjectSlotBase(kObjectTypeRide) + kObjectSlot];
            m_savedObjectLength = g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + kObjectSlot].length;
        }
        m_object.assign(sizeof(RideObjectData), 0);
        auto& object = *reinterpret_cast<RideObjectData*>(m_object.data());
        StoreLe32(object.vehicleImageBase, base);
        StoreLe16(object.vehicleFlags, kRideVehicleFlagHasImages);
        g_apObjectData[ObjectSlotBase(kObjectTypeRide) + kObjectSlot] = m_object.data();
        g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + kObjectSlot].length = sizeof(RideObjectData);
        g_ParkState.park.rides[kRide].objectIndex = kObjectSlot;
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
    // at (64, 64), as the track painter entry would. The element lies on its
    // tile as on the map: an element follows it unless it is the last. With
    // m_tileInStore the element store's base points at the tile while it
    // paints, so the element after it lies in the store; otherwise the tile
    // lies outside the store, as a preview's lone element does.
    TrackPaintResult Paint(int rideType, const MapElement& element, int direction, int height = 48)
    {
        m_tile[0] = element;
        m_tile[1] = MapElement{};
        m_tile[1].flags = kMapElementFlagLastOfTile;
        m_tile[1].baseHeight = m_followingBase;
        const MapElement& e = m_tile[0];
        PaintSessionReset();
        PaintSessionBeginTile(m_tileX, m_tileY);
        g_aSupportSlots[kSupportSlotGeneral].flags = m_surfaceFlags;
        g_aSupportSlots[kSupportSlotGeneral].height = m_generalHeight;
        g_aSupportSlots[kSupportSlotGeneral].slope = 0;
        for (int s = 0; s < kSupportSegmentCount; ++s)
            g_aSupportSlots[s].height = m_segmentHeight;
        if (m_surfaceElement != nullptr) {
            g_pPaintSurfaceElement = m_surfaceElement;
            g_uPaintTileFlags = static_cast<uint16_t>(g_uPaintTileFlags | kPaintTileSurfacePainted);
        }
        TrackPaintResult result;
        PaintRecorder recorder;
        MapElement* const savedBase = g_pElementStoreBase;
        if (m_tileInStore)
            g_pElementStoreBase = m_tile;
        const TrackPieceTable* table = RideTypePaintTable[rideType];
        if (table != nullptr && e.track.trackType < table->count)
            TrackPaintEntryRun(table->entries[e.track.trackType], &e, direction & 3, height, e.track.Sequence());
        g_pElementStoreBase = savedBase;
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
            else if (image)
                ++result.routineImages;
        }
        result.state = PaintTileStateRead();
        return result;
    }
    TrackPaintResult Paint(int rideType, int trackType, int direction, int sequence = 0, int height = 48)
    {
        return Paint(rideType, Element(trackType, sequence, height), direction, height);
    }

    // The one-tile slopes (4, 6, 9 and their descents) hang the block
    // supports' top piece from their first image in directions 1 and 2 only
    // (the descents draw as their twins turned by two).
    void ExpectSlopesHangTopPieceInDirectionsOneAndTwo(int rideType)
    {
        for (int trackType : {4, 6, 9, 10, 12, 15})
            for (int d = 0; d < 4; ++d) {
                const TrackPaintResult r = Paint(rideType, trackType, d);
                const int own = trackType >= 10 ? (d + 2) & 3 : d;
                if (own == 1 || own == 2) {
                    ASSERT_NE(g_pSupportTopParent, nullptr) << trackType << " " << d;
                    EXPECT_EQ(g_pSupportTopParent->imageId, r.images.at(0)) << trackType << " " << d;
                } else {
                    EXPECT_EQ(g_pSupportTopParent, nullptr) << trackType << " " << d;
                }
            }
    }

    // Paints a case of a ride type and checks it.
    void ExpectCase(int rideType, const TrackPaintCase& c)
    {
        const TrackCaseSetup& s = c.setup;
        RideRecord& ride = g_ParkState.park.rides[kRide];
        ride.stationEntrances[s.station & 3] = s.entrance;
        ride.stationExits[s.station & 3] = s.exit;
        g_uTickCount = s.ticks;
        g_uViewRotation = static_cast<uint8_t>(s.rotation);
        m_surfaceFlags = s.surface;
        m_generalHeight = s.generalBefore;
        m_segmentHeight = s.segmentsBefore;
        m_tileX = s.tileX;
        m_tileY = s.tileY;
        m_followingBase = s.followingBase;
        m_tileInStore = s.tileInStore;
        m_surfaceElement = s.surfaceElement;
        MapElement e = Element(c.trackType, c.sequence | s.byte5, s.height);
        if (s.chain)
            e = Chain(e);
        e.flags = s.byte1;
        e.track.colour = s.byte6;
        const TrackPaintResult r = Paint(rideType, e, c.direction, s.height);
        ride.stationEntrances[s.station & 3] = ride.stationExits[s.station & 3] = 0xFFFF;
        g_uTickCount = 0;
        g_uViewRotation = 0;
        m_surfaceFlags = kSupportFlagSurface;
        m_generalHeight = 0;
        m_segmentHeight = 0;
        m_tileX = m_tileY = 64;
        m_followingBase = 0;
        m_tileInStore = false;
        m_surfaceElement = nullptr;
        SCOPED_TRACE(::testing::Message() << c.what << ": track type " << c.trackType << ", direction " << c.direction
                                          << ", sequence " << c.sequence);
        EXPECT_EQ(r.calls, c.calls) << ::testing::PrintToString(r.calls);
        if (c.general >= 0) {
            EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, c.general);
        }
        if (c.blocked >= 0) {
            int blocked = 0;
            for (int segment = 0; segment < kSupportSegmentCount; ++segment)
                blocked |= r.state.slots[segment].height == kSupportHeightNone ? 1 << segment : 0;
            EXPECT_EQ(blocked, c.blocked);
        }
        if (c.routineImages >= 0) {
            EXPECT_EQ(r.routineImages, c.routineImages);
        }
    }

    // Every call of one tile at (64, 64), painted as the ride (interaction
    // kind 3) at height 48.
    static std::vector<PaintCall> RecordCalls(int rideType, const MapElement& e, int direction)
    {
        PaintSessionReset();
        PaintSessionBeginTile(64, 64);
        g_PaintSession.interaction.kind = kInteractionRide;
        PaintRecorder recorder;
        const TrackPieceTable* table = RideTypePaintTable[rideType];
        TrackPaintEntryRun(table->entries[e.track.trackType], &e, direction, 48, e.track.Sequence());
        return recorder.calls;
    }

    // A flat ride's structure, the last image the tile e adds, is picked as
    // the ride's first vehicle once the trains exist and that vehicle does;
    // everything else of the tile is picked as the track, and the
    // interaction record is as it was afterwards.
    void ExpectStructurePicksVehicle(int rideType, const MapElement& e)
    {
        constexpr uint16_t kVehicle = 41;
        const Entity saved = g_aEntities[kVehicle];
        Entity& v = g_aEntities[kVehicle];
        v = Entity{};
        v.type = static_cast<uint8_t>(EntityType::Vehicle);
        v.index = kVehicle;
        RideRecord& ride = g_ParkState.park.rides[kRide];

        // No trains yet: the structure is picked as the track.
        std::vector<PaintCall> calls = RecordCalls(rideType, e, 0);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().kind, kInteractionRide);
        ride.trainVehicles[0] = kVehicle;
        EXPECT_EQ(RecordCalls(rideType, e, 0).back().kind, kInteractionRide) << "the trains do not exist";
        ride.lifecycleFlags |= kRideFlagHasVehicles;
        ride.trainVehicles[0] = 0xFFFF;
        EXPECT_EQ(RecordCalls(rideType, e, 0).back().kind, kInteractionRide) << "no vehicle in the first train";

        ride.trainVehicles[0] = kVehicle;
        calls = RecordCalls(rideType, e, 0);
        EXPECT_EQ(calls.back().op, PaintOp::AddImageWithBox);
        EXPECT_EQ(calls.back().kind, kInteractionEntity);
        for (size_t c = 0; c + 1 < calls.size(); ++c)
            EXPECT_EQ(calls[c].kind, kInteractionRide) << c;
        EXPECT_EQ(g_PaintSession.interaction.kind, kInteractionRide) << "restored after the structure";
        EXPECT_EQ(g_PaintSession.interaction.pThing, nullptr);
        g_aEntities[kVehicle] = saved;
    }

    uint8_t m_surfaceFlags = kSupportFlagSurface;
    uint16_t m_generalHeight = 0;   // the general support height before the painter
    uint16_t m_segmentHeight = 0;   // the segments' heights before the painter
    int m_tileX = 64;               // the tile painted, map units
    int m_tileY = 64;
    uint8_t m_followingBase = 0;    // the base height of the element after the one painted
    bool m_tileInStore = false;     // the element store's base points at m_tile while painting
    MapElement m_tile[2] = {};      // the element painted and the one after it on its tile
    const MapElement* m_surfaceElement = nullptr; // the surface painted before the painter (none: not yet)

private:
    std::vector<uint8_t> m_object;
    uint8_t* m_savedObject = nullptr;
    uint32_t m_savedObjectLength = 0;
    RideRecord m_savedRide;
    uint32_t m_savedTicks = 0;
};

// The fixture of painters that draw the ride object's pictures: the ride has
// an object whose first vehicle's images start at kObjectImages.
class TrackObjectPainterFixture : public TrackPainterFixture {
protected:
    static constexpr uint32_t kObjectImages = 30000;
    void SetUp() override
    {
        TrackPainterFixture::SetUp();
        GiveRideObject(kObjectImages);
    }
};

// A flat ride's painters: the ride's object, whose images start at 0 (so that
// an image number is the image's place in the object), its first vehicle, a
// draw target of a chosen zoom, and every call of a tile with the
// interaction kind it was added under.
class FlatRidePainterFixture : public TrackPainterFixture {
protected:
    static constexpr uint16_t kVehicle = 40;

    void SetUp() override
    {
        TrackPainterFixture::SetUp();
        GiveRideObject(0);
        m_savedEntity = g_aEntities[kVehicle];
        m_savedTarget = g_pDrawTarget;
    }
    void TearDown() override
    {
        g_aEntities[kVehicle] = m_savedEntity;
        g_pDrawTarget = m_savedTarget;
        TrackPainterFixture::TearDown();
    }
    // The first car of the ride's first train, its riders' colours 1 to 16.
    Entity& AddVehicle(uint8_t frame, uint8_t riders = 0)
    {
        Entity& v = g_aEntities[kVehicle];
        v = Entity{};
        v.type = static_cast<uint8_t>(EntityType::Vehicle);
        v.index = kVehicle;
        v.frame = frame;
        v.vehicle.riderCount = riders;
        for (int k = 0; k < 16; ++k)
            v.vehicle.riderColours[k] = static_cast<uint8_t>(k + 1);
        RideRecord& ride = g_ParkState.park.rides[kRide];
        ride.lifecycleFlags |= kRideFlagHasVehicles;
        ride.trainVehicles[0] = kVehicle;
        return v;
    }
    // Colour words told apart by their colours, and the first train's body 9 and trim 14.
    void UseDistinctColours()
    {
        RideRecord& ride = g_ParkState.park.rides[kRide];
        ride.vehicleColours[0].body = 9;
        ride.vehicleColours[0].trim = 14;
        g_aTrackColours[TrackColour::Track] = 0xA0000000u | 3u << 19 | 4u << 24;
        g_aTrackColours[TrackColour::Supports] = 0x20000000u | 5u << 19;
        g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    }
    void SetZoom(uint8_t zoom)
    {
        m_target = DrawTarget{};
        m_target.zoomShift = zoom;
        m_target.width = m_target.height = 1 << 14;
        m_target.x = m_target.y = -(1 << 13);
        g_pDrawTarget = &m_target;
    }
    static std::vector<uint32_t> Numbers(const TrackPaintResult& r)
    {
        std::vector<uint32_t> n;
        for (uint32_t id : r.images)
            n.push_back(id & 0x7FFFF);
        return n;
    }

private:
    Entity m_savedEntity{};
    DrawTarget* m_savedTarget = nullptr;
    DrawTarget m_target{};
};
