// The look of every ride type's track in the generated pictures: the track
// style whose cross-section the pieces are swept with (listed in
// draw/track/README.md too).
#pragma once

#include <array>
#include <cstdint>
#include <span>

// ---- Track styles ------------------------------------------------------------------------

enum class TrackStyle : uint8_t {
    None,          // no path: flat rides, shops, towers, the maze keep their painters' prisms
    SteelTwin,     // twin steel rails on ties with a spine
    Tubular,       // tubular rails with cross-ties to a tube below
    Wooden,        // planks on timber stringers, flat rails, handrails on both sides
    FlumeTrough,   // a narrow trough with water in it
    WaterChannel,  // a wide channel with low walls and water
    Monorail,      // a single box beam
    Suspended,     // a rail over the cars, which hang under it
    MineTimber,    // rails on timber sleepers and stringers
    Strip,         // a kart track: a level strip between striped kerbs
    Toboggan,      // a half-pipe trough
    MiniGolf,      // a felt lane between wooden edges
};

// The colour a part of a cross-section takes: a remap range of the image's
// colour word, or a fixed ramp.
enum class PartColour : uint8_t {
    Main,          // the track's main colour (primary remap of the track colour word)
    Additional,    // its additional colour (the secondary remap)
    Supports,      // the supports colour (primary remap of the structure layer's word)
    Fixed,         // always the part's own ramp (water, tarmac)
};

constexpr uint8_t kPartNear = 1;     // in front of the cars where the painter gives that layer
constexpr uint8_t kPartTopOnly = 2;  // only its faces toward the sky are drawn (a water surface)

// One part of a cross-section: a convex outline across the track (left
// positive) and up from the path, in map units, anticlockwise seen from
// behind; swept along the whole path, or one short piece every `pitch`.
struct SectionPart {
    std::array<float, 16> outline;  // across, up pairs
    uint8_t corners;
    float pitch = 0;       // 0: continuous
    float length = 0;      // along the path, a repeated piece's
    float phase = 0;       // where along each pitch the piece starts
    PartColour colour = PartColour::Main;
    uint8_t ramp = 1;      // the fixed ramp (data/palette's colour number), and the ramp
                           // used where the word has no remap for the colour
    int8_t shift = 0;      // shades lighter (+) or darker (-) than the light gives
    uint8_t flags = 0;
};

// A box across the track from a0 to a1 and up from h0 to h1.
constexpr SectionPart SectionBox(float a0, float a1, float h0, float h1, PartColour colour, uint8_t ramp,
                                 int8_t shift = 0, uint8_t flags = 0)
{
    return {{a1, h0, a1, h1, a0, h1, a0, h0}, 4, 0, 0, 0, colour, ramp, shift, flags};
}
// A hexagonal tube about (a, h) of radius r.
constexpr SectionPart SectionTube(float a, float h, float r, PartColour colour, uint8_t ramp, int8_t shift = 0,
                                  uint8_t flags = 0)
{
    constexpr float k = 0.866f;
    return {{a + r, h, a + r / 2, h + r * k, a - r / 2, h + r * k, a - r, h, a - r / 2, h - r * k, a + r / 2,
             h - r * k},
            6, 0, 0, 0, colour, ramp, shift, flags};
}
// The same part repeated every pitch units, each piece length long.
constexpr SectionPart Repeated(SectionPart part, float pitch, float length, float phase = 0)
{
    part.pitch = pitch;
    part.length = length;
    part.phase = phase;
    return part;
}

struct TrackStyleInfo {
    const char* name;
    std::span<const SectionPart> parts;
    float deck;            // the top of its ties or floor, where a lift's chain runs and brakes stand
};
const TrackStyleInfo& TrackStyleOf(TrackStyle style);

// ---- The ride types' styles -------------------------------------------------------------

constexpr int kRideTypeStyleCount = 91;
constexpr std::array<TrackStyle, kRideTypeStyleCount> kRideTypeStyles = {{
    TrackStyle::SteelTwin,      // 0 spiral lift coaster
    TrackStyle::Tubular,        // 1 standing coaster
    TrackStyle::Suspended,      // 2 swinging car coaster
    TrackStyle::Suspended,      // 3 hanging coaster
    TrackStyle::SteelTwin,      // 4 family coaster
    TrackStyle::MineTimber,     // 5 miniature railway
    TrackStyle::Monorail,       // 6 monorail
    TrackStyle::Suspended,      // 7 mini hanging coaster
    TrackStyle::WaterChannel,   // 8 rowing boats
    TrackStyle::Wooden,         // 9 timber zigzag coaster
    TrackStyle::Wooden,         // 10 racing horse coaster
    TrackStyle::None,           // 11 vintage cars
    TrackStyle::None,           // 12 drop car on a mast
    TrackStyle::Toboggan,       // 13 trough coaster
    TrackStyle::None,           // 14 observation tower
    TrackStyle::Tubular,        // 15 looping coaster
    TrackStyle::FlumeTrough,    // 16 water slide
    TrackStyle::MineTimber,     // 17 mine train coaster
    TrackStyle::Suspended,      // 18 cable chairs
    TrackStyle::Tubular,        // 19 twisting steel coaster
    TrackStyle::None,           // 20 hedge maze
    TrackStyle::None,           // 21 helter-skelter
    TrackStyle::Strip,          // 22 go-karts
    TrackStyle::FlumeTrough,    // 23 log flume
    TrackStyle::WaterChannel,   // 24 river rapids
    TrackStyle::None,           // 25 bumper cars
    TrackStyle::None,           // 26 swinging boat
    TrackStyle::None,           // 27 swinging boat that loops
    TrackStyle::None,           // 28 food stall
    TrackStyle::None,           // 29 snack stall
    TrackStyle::None,           // 30 drinks stall
    TrackStyle::None,           // 31 treat stall
    TrackStyle::None,           // 32 souvenir shop
    TrackStyle::None,           // 33 carousel
    TrackStyle::None,           // 34 gift kiosk
    TrackStyle::None,           // 35 information kiosk
    TrackStyle::None,           // 36 toilets
    TrackStyle::None,           // 37 big wheel
    TrackStyle::None,           // 38 rocking pod
    TrackStyle::None,           // 39 film dome
    TrackStyle::None,           // 40 tumbling gondola
    TrackStyle::None,           // 41 spinning rings
    TrackStyle::Tubular,        // 42 launched shuttle up a tower
    TrackStyle::None,           // 43 elevator
    TrackStyle::Tubular,        // 44 vertical-drop coaster
    TrackStyle::None,           // 45 cash machine
    TrackStyle::None,           // 46 spinning arms
    TrackStyle::None,           // 47 haunted house
    TrackStyle::None,           // 48 first aid room
    TrackStyle::None,           // 49 circus tent
    TrackStyle::SteelTwin,      // 50 ghost train
    TrackStyle::Tubular,        // 51 tall twisting coaster
    TrackStyle::Wooden,         // 52 wooden coaster
    TrackStyle::Wooden,         // 53 walled-trough coaster
    TrackStyle::SteelTwin,      // 54 steel zigzag coaster
    TrackStyle::Tubular,        // 55 rolling-seat coaster
    TrackStyle::Tubular,        // 56 rolling-seat coaster (hanging)
    TrackStyle::Tubular,        // 57 lying-flat coaster
    TrackStyle::Tubular,        // 58 lying-flat coaster (hanging)
    TrackStyle::SteelTwin,      // 59 spinning tub coaster
    TrackStyle::FlumeTrough,    // 60 plunge boats
    TrackStyle::SteelTwin,      // 61 small flying cars
    TrackStyle::Tubular,        // 62 prone coaster
    TrackStyle::None,           // 63 suspended monorail
    TrackStyle::Tubular,        // 64 prone coaster (hanging)
    TrackStyle::Wooden,         // 65 switchback coaster
    TrackStyle::None,           // 66 barrel-roll coaster
    TrackStyle::MiniGolf,       // 67 mini golf
    TrackStyle::Tubular,        // 68 very tall coaster
    TrackStyle::None,           // 69 drop seats on a mast
    TrackStyle::None,           // 70 hover cars
    TrackStyle::None,           // 71 tilted house
    TrackStyle::Monorail,       // 72 monorail cycles
    TrackStyle::Suspended,      // 73 small hanging shuttle coaster
    TrackStyle::SteelTwin,      // 74 water coaster
    TrackStyle::Tubular,        // 75 launched tower coaster
    TrackStyle::SteelTwin,      // 76 hairpin coaster
    TrackStyle::None,           // 77 flying carpet
    TrackStyle::WaterChannel,   // 78 submarine ride
    TrackStyle::WaterChannel,   // 79 river rafts
    TrackStyle::None,           // 80 market stall
    TrackStyle::None,           // 81 spinning wheel
    TrackStyle::None,           // 82 vending stall
    TrackStyle::None,           // 83 snack kiosk
    TrackStyle::None,           // 84 merchandise stand
    TrackStyle::None,           // 85 unused ride type A
    TrackStyle::Suspended,      // 86 hanging launched coaster
    TrackStyle::SteelTwin,      // 87 compact coaster
    TrackStyle::MineTimber,     // 88 runaway mine ride
    TrackStyle::None,           // 89 unused ride type B
    TrackStyle::Tubular,        // 90 launched looping coaster
}};
static_assert(kRideTypeStyles.size() == kRideTypeStyleCount);

inline TrackStyle RideTypeStyleOf(int rideType)
{
    return rideType >= 0 && rideType < kRideTypeStyleCount ? kRideTypeStyles[static_cast<size_t>(rideType)]
                                                            : TrackStyle::None;
}
