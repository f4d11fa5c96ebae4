// The measures of the swinging boats that the sprite generator's frames and
// the object compiler's boats share: the boat hangs from a pivot on an axle
// between the tops of two A-frames, all about the middle of a tile at the
// picture's base.
#pragma once

constexpr double kSwingBoatPivotZ = 66;     // the pivot's height
constexpr double kSwingBoatArm = 54;        // from the pivot down to the deck
constexpr double kSwingBoatFrameSide = 10;  // the A-frames stand this far either side of the boat's middle
