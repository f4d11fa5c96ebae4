// The 8-byte map element and the 6-byte tile animation record, laid out as
// they are saved. Every byte place here is fixed by the element format; none
// is our own choice. Bytes 4-7 belong to the element's type: only the track
// element's are named here (the painters read them); the other owners read
// `data` through their own accessors.
#pragma once

#include <cstddef>
#include <cstdint>

enum class MapElementType : uint8_t {
    Surface = 0,
    Footpath = 1,
    Track = 2,
    SmallScenery = 3,
    Entrance = 4,
    Wall = 5,
    LargeScenery = 6,
    Banner = 7, // 8-15 are invalid and dropped on load
};

constexpr uint8_t kMapElementFlagPreview = 0x10;   // byte 1 bit 4: ghost of a placement in progress
constexpr uint8_t kMapElementFlagLastOfTile = 0x80; // byte 1 bit 7
constexpr uint8_t kMapElementQuartersMask = 0x0F;   // byte 1 bits 0-3
constexpr uint8_t kMapElementFreeSlot = 255;        // base height of a free store slot

// Bytes 4-7 of a track element.
struct MapElementTrack {
    uint8_t trackType; // 4: 0-255
    uint8_t sequence;  // 5: bits 0-3 tile of the piece, 4-6 station index, 7 station flag; track type 114: bits 4-7 a countdown
    uint8_t colour;    // 6: bits 0-1 colour scheme, bit 2 inverted, bit 3 a placing flag
    uint8_t rideIndex; // 7

    uint8_t Sequence() const { return sequence & 0x0F; }
    uint8_t StationIndex() const { return (sequence >> 4) & 0x07; }
    uint8_t ColourScheme() const { return colour & 0x03; }
    bool IsInverted() const { return (colour & 0x04) != 0; }
};
static_assert(sizeof(MapElementTrack) == 4);

struct MapElement {
    uint8_t typeAndDirection; // 0: bits 0-1 direction, 2-5 type, 6-7 type-specific flags
    uint8_t flags;            // 1: bits 0-3 occupied quarters, 4 preview, 5-6 type-specific, 7 last of tile
    uint8_t baseHeight;       // 2: steps of 8 z units; 255 = free store slot
    uint8_t clearanceHeight;  // 3: top of the element, steps of 8 z units
    union {
        uint8_t data[4];       // 4-7: type-specific
        MapElementTrack track;
    };

    MapElementType GetType() const { return static_cast<MapElementType>((typeAndDirection >> 2) & 0x0F); }
    void SetType(MapElementType type)
    {
        typeAndDirection = static_cast<uint8_t>((typeAndDirection & 0xC3) | (static_cast<uint8_t>(type) << 2));
    }
    uint8_t GetDirection() const { return typeAndDirection & 0x03; }
    void SetDirection(uint8_t direction) { typeAndDirection = static_cast<uint8_t>((typeAndDirection & 0xFC) | (direction & 0x03)); }

    uint8_t GetOccupiedQuarters() const { return flags & kMapElementQuartersMask; }
    bool IsPreview() const { return (flags & kMapElementFlagPreview) != 0; }
    void SetPreview(bool on) { flags = static_cast<uint8_t>(on ? flags | kMapElementFlagPreview : flags & ~kMapElementFlagPreview); }
    bool IsLastOfTile() const { return (flags & kMapElementFlagLastOfTile) != 0; }
    void SetLastOfTile(bool on) { flags = static_cast<uint8_t>(on ? flags | kMapElementFlagLastOfTile : flags & ~kMapElementFlagLastOfTile); }

    int BaseZ() const { return baseHeight * 8; }       // map z units
    int ClearanceZ() const { return clearanceHeight * 8; }

    // Track elements keep two flags in byte 0.
    bool TrackHasChainLift() const { return (typeAndDirection & 0x80) != 0; }
    bool TrackHasFixedColour() const { return (typeAndDirection & 0x40) != 0; }
};
static_assert(sizeof(MapElement) == 8);
static_assert(offsetof(MapElement, baseHeight) == 2);
static_assert(offsetof(MapElement, clearanceHeight) == 3);
static_assert(offsetof(MapElement, track.trackType) == 4);
static_assert(offsetof(MapElement, track.sequence) == 5);
static_assert(offsetof(MapElement, track.colour) == 6);
static_assert(offsetof(MapElement, track.rideIndex) == 7);

constexpr size_t kMapElementStoreSlots = 196608;

// A listed tile animation: x and y are tile corners (low 5 bits clear).
struct MapAnimation {
    uint8_t baseHeight;
    uint8_t kind;       // 0-13, the handler of the tile animation table
    uint16_t x;
    uint16_t y;
};
static_assert(sizeof(MapAnimation) == 6);
static_assert(offsetof(MapAnimation, kind) == 1);
static_assert(offsetof(MapAnimation, x) == 2);
static_assert(offsetof(MapAnimation, y) == 4);

constexpr size_t kMapAnimationCapacity = 2000;
