// Persons: small figures with a head, a body in the primary remap colour and
// legs in the secondary one, for 4 directions and 6 frames in each
// animation group (walking, standing, sitting, staff walking, staff at
// work with a broom), at the ids the person painter reads.
#include "tools/spritegen/spritegen.h"

#include <cmath>
#include <cstdio>

#include "core/people/guests.h"
#include "draw/palette.h"

namespace {

constexpr int kSkinColour = 20;
constexpr int kBroomColour = 22;

void Part(Raster& r, int direction, double along, double across, double ha, double hb, double z0, double z1,
          const uint8_t* ramp)
{
    r.DirectedBox(direction, along, across, ha, hb, z0, z1, ramp);
}

SpriteImage Figure(int group, int frame, int direction)
{
    Raster r;
    const bool walking = group == kPersonGroupWalking || group == kPersonGroupStaffWalking;
    const double swing = walking ? 2.0 * std::sin(frame * 2.0 * 3.14159265 / kPersonFrames) : 0.0;
    const bool sitting = group == kPersonGroupSitting;
    const double hip = sitting ? 3 : 6;
    if (sitting) {
        Part(r, direction, 1.5, -1, 2, 0.8, 2, 3.5, SecondaryRemapRamp());
        Part(r, direction, 1.5, 1, 2, 0.8, 2, 3.5, SecondaryRemapRamp());
    } else {
        Part(r, direction, swing, -1, 0.8, 0.8, 0, hip, SecondaryRemapRamp());
        Part(r, direction, -swing, 1, 0.8, 0.8, 0, hip, SecondaryRemapRamp());
    }
    Part(r, direction, 0, 0, 1.3, 2.2, hip, hip + 6, RemapRamp());
    Part(r, direction, 0, 0, 1.2, 1.2, hip + 6, hip + 9, ColourRamp(kSkinColour));
    if (group == kPersonGroupStaffWorking) {
        const double sweep = 2.0 * std::sin(frame * 2.0 * 3.14159265 / kPersonFrames);
        Part(r, direction, 2.5, sweep, 0.4, 0.4, 0, hip + 5, ColourRamp(kBroomColour));
        Part(r, direction, 3.2, sweep, 1, 1.6, 0, 1, ColourRamp(kBroomColour));
    }
    return r.ToSprite();
}

} // namespace

void DrawPersons(ImageList& images)
{
    for (int group = 0; group < kPersonGroupCount; ++group)
        for (int frame = 0; frame < kPersonFrames; ++frame)
            for (int direction = 0; direction < 4; ++direction) {
                const uint32_t id = kPersonImageFirst + static_cast<uint32_t>(group * kPersonImagesPerGroup +
                                                                              frame * 4 + direction);
                if (images.Drawn(id))
                    std::fprintf(stderr, "spritegen: person image %u drawn twice\n", id);
                images.Put(id, Figure(group, frame, direction));
            }
}
