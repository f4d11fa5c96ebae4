// The measures of the rocking pod that the sprite generator's frame and the
// object compiler's cabin share: a round cabin hung from a hub on a squat
// frame of four legs, all about the middle of a tile at the picture's base
// (the floor's top). The legs stand at the middles of the square's sides,
// where the views never see them in front of the cabin or behind it, so the
// frame and the cabin may be drawn in either order.
#pragma once

constexpr double kPodPivotZ = 44;       // the hub the cabin hangs from
constexpr double kPodLegFoot = 14;      // a leg's foot from the middle
constexpr double kPodLegTop = 10;       // and its top, under the cross beams
constexpr double kPodCabinRadius = 5;   // the cabin's drum
constexpr double kPodCabinBottom = 18;  // its floor over the ride's floor
constexpr double kPodCabinTop = 32;     // the top of its drum; the roof rises 4 over it
