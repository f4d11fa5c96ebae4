// The cross-sections of the track styles, in map units across the track
// (left positive) and up from the path the cars run on; the painters' level
// track lies in a box 20 to 28 wide and 2 to 4 high over the path, the cars
// from 2 above it.
#include "tools/spritegen/track_styles.h"

#include <iterator>

#include "tools/spritegen/art_colours.h"

namespace {

using C = PartColour;

// A SectionTube's flat sides reach only 0.866 of its radius up and down, so these rails span 2.6 ±
// 0.78, about 1.82 to 3.38, and just clear the ties' top at 1.7. The spine ends at 1.2, inside the
// ties, which leaves no gap between them.
constexpr SectionPart kSteelTwin[] = {
    SectionTube(4.5f, 2.6f, 0.9f, C::Main, kGrey, 1),                              // rails
    SectionTube(-4.5f, 2.6f, 0.9f, C::Main, kGrey, 1),
    Repeated(SectionBox(-6, 6, 0.9f, 1.7f, C::Additional, kGrey), 4, 1.4f),       // ties
    SectionBox(-1.4f, 1.4f, -1.6f, 1.2f, C::Additional, kGrey, -1),               // spine
};

// Struts and cross-ties share pitch 5, length 1.2 and phase 0, which keeps each strut under its
// tie; change them together. A strut starts at 0, inside the tube whose top is near 1.05, and ends
// at 1.6, inside the tie that begins at 1.4.
constexpr SectionPart kTubular[] = {
    SectionTube(5, 2.6f, 1.2f, C::Main, kGrey, 1),                                 // rails
    SectionTube(-5, 2.6f, 1.2f, C::Main, kGrey, 1),
    SectionTube(0, -0.6f, 1.9f, C::Main, kGrey, -1),                               // the tube under them
    Repeated(SectionBox(-5, 5, 1.4f, 2.2f, C::Additional, kGrey), 5, 1.2f),       // cross-ties
    Repeated(SectionBox(-0.6f, 0.6f, 0, 1.6f, C::Additional, kGrey), 5, 1.2f),    // and their struts
};

// Heights stack: stringers end at 0 where the planks begin, and rails start on the planks' top at
// 1. Planks 1.6 long every 2.5 leave gaps of 0.9. Posts rise from the catwalks' top at 0.5 to 7,
// ending within the handrails (6.2 to 7.2).
constexpr SectionPart kWooden[] = {
    Repeated(SectionBox(-7.5f, 7.5f, 0, 1, C::Supports, kLightBrown), 2.5f, 1.6f),        // planks
    SectionBox(3.5f, 6, -2, 0, C::Supports, kSaturatedBrown, -1),                          // stringers
    SectionBox(-6, -3.5f, -2, 0, C::Supports, kSaturatedBrown, -1),
    SectionBox(4, 5.2f, 1, 1.9f, C::Main, kGrey, 1),                                       // rails
    SectionBox(-5.2f, -4, 1, 1.9f, C::Main, kGrey, 1),
    SectionBox(7.5f, 10.5f, -0.4f, 0.5f, C::Supports, kLightBrown, 0, kPartNear),          // catwalks
    SectionBox(-10.5f, -7.5f, -0.4f, 0.5f, C::Supports, kLightBrown, 0, kPartNear),
    Repeated(SectionBox(9.6f, 10.4f, 0.5f, 7, C::Supports, kSaturatedBrown, 0, kPartNear), 6, 0.8f),  // posts
    Repeated(SectionBox(-10.4f, -9.6f, 0.5f, 7, C::Supports, kSaturatedBrown, 0, kPartNear), 6, 0.8f),
    SectionBox(9.4f, 10.6f, 6.2f, 7.2f, C::Additional, kLightBrown, 0, kPartNear),         // handrails
    SectionBox(-10.6f, -9.4f, 6.2f, 7.2f, C::Additional, kLightBrown, 0, kPartNear),
};

// The water fills 0.5 to 2.5, from the floor's top up, and the walls stand 5.5 above its surface.
// Being Fixed, it stays blue whatever the track's colours are.
constexpr SectionPart kFlumeTrough[] = {
    SectionBox(-7, 7, -1, 0.5f, C::Main, kGrey, -1),                                       // floor
    SectionBox(7, 8.5f, -1, 8, C::Main, kGrey, 0, kPartNear),                              // walls
    SectionBox(-8.5f, -7, -1, 8, C::Main, kGrey, 0, kPartNear),
    SectionBox(6.5f, 9.2f, 8, 9, C::Additional, kGrey, 0, kPartNear),                      // rims
    SectionBox(-9.2f, -6.5f, 8, 9, C::Additional, kGrey, 0, kPartNear),
    SectionBox(-7, 7, 0.5f, 2.5f, C::Fixed, kLightBlue, 1, kPartTopOnly),                  // water
    Repeated(SectionBox(8.5f, 9.6f, -1, 7.5f, C::Additional, kGrey, 0, kPartNear), 8, 1.2f),  // ribs
    Repeated(SectionBox(-9.6f, -8.5f, -1, 7.5f, C::Additional, kGrey, 0, kPartNear), 8, 1.2f),
};

// The copings make this 27.2 wide, close to the 28 limit of the painters' box, so there is little
// room to widen it.
constexpr SectionPart kWaterChannel[] = {
    SectionBox(-11, 11, -1, 0, C::Main, kGrey, -2),                                        // bed
    SectionBox(11, 13, -1, 6, C::Main, kGrey, 0, kPartNear),                               // walls
    SectionBox(-13, -11, -1, 6, C::Main, kGrey, 0, kPartNear),
    SectionBox(10.5f, 13.6f, 6, 7, C::Additional, kGrey, 0, kPartNear),                    // copings
    SectionBox(-13.6f, -10.5f, 6, 7, C::Additional, kGrey, 0, kPartNear),
    SectionBox(-11, 11, 0, 3, C::Fixed, kLightBlue, 1, kPartTopOnly),                      // water
};

// The guide strips start at 1.8, flush with the beam's sides, and stand out 0.6; the running plate
// overhangs the beam by 0.5 on each side.
constexpr SectionPart kMonorail[] = {
    SectionBox(-1.8f, 1.8f, -4, 2, C::Main, kGrey),                                        // beam
    SectionBox(-2.3f, 2.3f, 2, 3, C::Additional, kGrey),                                   // running plate
    SectionBox(1.8f, 2.4f, -2.2f, -1, C::Additional, kGrey),                               // guide strips
    SectionBox(-2.4f, -1.8f, -2.2f, -1, C::Additional, kGrey),
};

// The brackets run from the rail's top at 3 to 4, inside the spine tube, whose underside is at
// about 3.41. Moving or thinning the tube means adjusting them too.
constexpr SectionPart kSuspended[] = {
    SectionBox(-2, 2, 0, 3, C::Main, kGrey),                                               // rail
    SectionBox(-2.8f, 2.8f, 0, 0.7f, C::Main, kGrey, -2),                                  // flanges the wheels run on
    SectionTube(0, 4.8f, 1.6f, C::Main, kGrey, -1),                                        // spine tube
    Repeated(SectionBox(-0.8f, 0.8f, 3, 4, C::Additional, kGrey), 8, 1.5f),                // its brackets
};

// The rails stand on the sleepers' top at 1.2, which is also this style's deck height in the table
// below; the stringers meet the sleepers' underside at 0.
constexpr SectionPart kMineTimber[] = {
    Repeated(SectionBox(-7, 7, 0, 1.2f, C::Supports, kDarkBrown), 3, 1.8f),                // sleepers
    SectionBox(4, 5, 1.2f, 2.4f, C::Main, kGrey, 1),                                       // rails
    SectionBox(-5, -4, 1.2f, 2.4f, C::Main, kGrey, 1),
    SectionBox(3, 6.5f, -2, 0, C::Supports, kSaturatedBrown, -1),                          // stringers
    SectionBox(-6.5f, -3, -2, 0, C::Supports, kSaturatedBrown, -1),
};

// Each kerb is two interleaved sets of pitch 8 and length 4: Main covers 0 to 4 and Additional,
// with phase 4, covers 4 to 8. The stripes therefore alternate without gaps or overlaps, as long
// as the phase equals the length and the pitch is twice it.
constexpr SectionPart kStrip[] = {
    SectionBox(-12, 12, -1, 1, C::Fixed, kGrey, -3),                                       // tarmac
    Repeated(SectionBox(12, 14, -1, 1.5f, C::Main, kGrey, 0, kPartNear), 8, 4),           // kerbs
    Repeated(SectionBox(12, 14, -1, 1.5f, C::Additional, kGrey, 0, kPartNear), 8, 4, 4),
    Repeated(SectionBox(-14, -12, -1, 1.5f, C::Main, kGrey, 0, kPartNear), 8, 4),
    Repeated(SectionBox(-14, -12, -1, 1.5f, C::Additional, kGrey, 0, kPartNear), 8, 4, 4),
    Repeated(SectionBox(-0.5f, 0.5f, 1, 1.2f, C::Fixed, kWhite, 0, kPartTopOnly), 8, 3),     // centre line
};

// The sides lean, which SectionBox can't express, so they are written out in SectionPart's field
// order: outline, corner count, pitch, length, phase, colour, ramp, shift, flags. The right side
// negates the left's across values and also reverses the corner order, because mirroring alone
// would flip the winding. The top rails cover the sides' upper edges.
constexpr SectionPart kToboggan[] = {
    SectionBox(-5, 5, -1, 0.5f, C::Main, kGrey),                                           // floor
    {{5, -1, 9.8f, 6.5f, 8.6f, 7.2f, 4, 0.5f}, 4, 0, 0, 0, C::Main, kGrey, 0, kPartNear},   // sides
    {{-4, 0.5f, -8.6f, 7.2f, -9.8f, 6.5f, -5, -1}, 4, 0, 0, 0, C::Main, kGrey, 0, kPartNear},
    SectionBox(-5, 5, 0.5f, 0.9f, C::Fixed, kWhite, 0, kPartTopOnly),                       // ice
    SectionTube(9.4f, 7.2f, 0.9f, C::Additional, kGrey, 0, kPartNear),                     // top rails
    SectionTube(-9.4f, 7.2f, 0.9f, C::Additional, kGrey, 0, kPartNear),
};

// Only the base takes the track's main colour; felt and edges are Fixed. The edges rise 2.2 above
// the felt's top at 0.8.
constexpr SectionPart kMiniGolf[] = {
    SectionBox(-8, 8, -2, -0.5f, C::Main, kGrey),                                          // base
    SectionBox(-6, 6, -0.5f, 0.8f, C::Fixed, kBrightGreen),                                // felt
    SectionBox(6, 7.2f, -0.5f, 3, C::Fixed, kLightBrown, 0, kPartNear),                    // edges
    SectionBox(-7.2f, -6, -0.5f, 3, C::Fixed, kLightBrown, 0, kPartNear),
};

// Rows are indexed by TrackStyle's value, so their order must follow the enum. The last number is
// the deck height, which has to be kept in step with the parts by hand: for Tubular it is 2.2, the
// cross-ties' top, not the rails' top. None has an empty span, so a loop over its parts does
// nothing.
constexpr TrackStyleInfo kTrackStyles[] = {
    {"none", {}, 0},
    {"twin steel rails on ties with a spine", kSteelTwin, 1.7f},
    {"tubular rails with cross-ties", kTubular, 2.2f},
    {"wooden track: planks, rails, handrails", kWooden, 1},
    {"flume trough", kFlumeTrough, 0.5f},
    {"water channel", kWaterChannel, 0},
    {"monorail beam", kMonorail, 3},
    {"suspended rail", kSuspended, 0.8f},
    {"mine track on timber", kMineTimber, 1.2f},
    {"kart strip", kStrip, 0.5f},
    {"toboggan trough", kToboggan, 0.5f},
    {"mini-golf lane", kMiniGolf, 0.8f},
};
// This checks the row count, 11 + 1 = 12, but not the order: two swapped rows still compile. A
// style added after MiniGolf must be named here instead.
static_assert(std::size(kTrackStyles) == static_cast<size_t>(TrackStyle::MiniGolf) + 1);

} // namespace

// The reference points into a constant table with static storage, so it stays valid for the whole
// run and the caller owns nothing. WaterChannel, value 5, gives the sixth row.
const TrackStyleInfo& TrackStyleOf(TrackStyle style)
{
    // The index isn't range-checked, so style must be one of the enumerators; a number cast from
    // elsewhere needs checking first, as RideTypeStyleOf does for ride types.
    return kTrackStyles[static_cast<size_t>(style)];
}
