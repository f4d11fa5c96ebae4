// Persons: small figures with a head, a body in the primary remap colour and
// legs in the secondary one, for 4 directions and 6 frames in each
// animation group (walking, standing, sitting, staff walking, staff at
// work with a broom, a guest under its umbrella), and the entertainers'
// costumes in their own colours, walking and performing, at the ids the
// person painter reads.
#include "tools/spritegen/spritegen.h"

#include <cmath>
#include <cstdio>

#include "core/people/guests.h"
#include "draw/palette.h"

namespace {

constexpr int kSkinColour = 20;
constexpr int kBroomColour = 22;
constexpr int kUmbrellaColour = 27;
constexpr int kUmbrellaHandleColour = 0;

void Part(Raster& r, int direction, double along, double across, double ha, double hb, double z0, double z1,
          const uint8_t* ramp)
{
    r.DirectedBox(direction, along, across, ha, hb, z0, z1, ramp);
}

// A costume: colours of its legs, wide body and big head (by its half size),
// and up to three pieces of its own (ears, a hat, a tail), placed like Part
// (along, across, half sizes, heights above the ground, colour).
struct CostumePiece {
    double along, across, ha, hb, z0, z1;
    int colour;
};
struct Costume {
    int legs, body, head;
    double headHalf;
    CostumePiece pieces[3];
    int pieceCount;
};
constexpr Costume kCostumes[kPersonCostumes] = {
    {24, 23, 22, 1.8, {{0, -1.2, 0.5, 0.5, 14.6, 16, 24}, {0, 1.2, 0.5, 0.5, 14.6, 16, 24}, {1.7, 0, 0.3, 1.1, 12.5, 13.5, 17}}, 3}, // owl
    {1, 1, 2, 1.6, {{0, 0, 0.3, 0.3, 14.2, 16.5, 27}, {1.7, 0, 0.3, 1.6, 7, 9, 8}}, 2},                                                 // robot
    {11, 11, 14, 1.6, {{-2.8, 0, 1.8, 0.6, 1, 3, 11}, {-1.9, 0, 0.3, 0.4, 9, 12.5, 17}, {1.8, 0, 0.6, 1.0, 11.5, 12.8, 14}}, 3},       // dragon
    {14, 14, 14, 2.0, {{0.6, -1.2, 0.6, 0.6, 15, 16.2, 2}, {0.6, 1.2, 0.6, 0.6, 15, 16.2, 2}}, 2},                                     // frog
    {6, 6, 20, 1.3, {{0, 0, 1.8, 1.8, 13.6, 14.2, 6}, {0, 0, 0.8, 0.8, 14.2, 18, 6}, {1.3, 0, 0.4, 0.9, 10, 12, 2}}, 3},               // wizard
    {0, 0, 0, 1.5, {{1.7, 0, 0.3, 1.6, 5.5, 10.5, 2}, {1.6, 0, 0.6, 0.4, 12, 12.8, 20}}, 2},                                            // penguin
    {17, 28, 20, 1.3, {{0, -1.3, 0.5, 0.5, 13.6, 16, 17}, {0, 1.3, 0.5, 0.5, 13.6, 16, 28}, {0, 0, 2.0, 2.8, 10.4, 11.2, 17}}, 3},     // jester
    {24, 27, 20, 1.3, {{0, 0, 2.4, 1.4, 13.6, 14.4, 0}, {0, 0, 1.0, 1.0, 14.4, 15.6, 0}, {1.3, 0.6, 0.2, 0.4, 12, 12.8, 0}}, 3},      // pirate
};

// An entertainer in a costume: walking, or performing with both arms waving.
SpriteImage CostumeFigure(int costume, bool performing, int frame, int direction)
{
    const Costume& c = kCostumes[costume];
    Raster r;
    const double phase = frame * 2.0 * 3.14159265 / kPersonFrames;
    const double swing = performing ? 0.0 : 2.0 * std::sin(phase);
    const double hip = 5;
    const double bounce = performing ? std::abs(std::sin(phase)) * 1.5 : 0.0;
    Part(r, direction, swing, -1.1, 0.9, 0.9, bounce, hip + bounce, ColourRamp(c.legs));
    Part(r, direction, -swing, 1.1, 0.9, 0.9, bounce, hip + bounce, ColourRamp(c.legs));
    Part(r, direction, 0, 0, 1.8, 2.6, hip + bounce, hip + 6 + bounce, ColourRamp(c.body));
    if (performing) {
        const double wave = 2.5 + 2.0 * std::sin(phase);
        Part(r, direction, 0, -3, 0.5, 0.5, hip + 3 + bounce, hip + 6 + wave + bounce, ColourRamp(c.body));
        Part(r, direction, 0, 3, 0.5, 0.5, hip + 3 + bounce, hip + 6 + 4.5 - wave + bounce, ColourRamp(c.body));
    }
    const double headTop = hip + 6 + 2 * c.headHalf;
    Part(r, direction, 0, 0, c.headHalf, c.headHalf, hip + 6 + bounce, headTop + bounce, ColourRamp(c.head));
    for (int i = 0; i < c.pieceCount; ++i) {
        const CostumePiece& piece = c.pieces[i];
        Part(r, direction, piece.along, piece.across, piece.ha, piece.hb, piece.z0 + bounce, piece.z1 + bounce,
             ColourRamp(piece.colour));
    }
    return r.ToSprite();
}

SpriteImage Figure(int group, int frame, int direction)
{
    if (group >= kPersonGroupCostumeFirst && group < kPersonGroupUmbrella) {
        const int costume = (group - kPersonGroupCostumeFirst) / 2;
        return CostumeFigure(costume, (group - kPersonGroupCostumeFirst) % 2 == 1, frame, direction);
    }
    Raster r;
    const bool walking =
        group == kPersonGroupWalking || group == kPersonGroupStaffWalking || group == kPersonGroupUmbrella;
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
    if (group == kPersonGroupUmbrella) {
        Part(r, direction, 0.8, 1.8, 0.3, 0.3, hip + 4, hip + 12, ColourRamp(kUmbrellaHandleColour));
        Part(r, direction, 0.8, 1.8, 3.2, 3.2, hip + 12, hip + 13, ColourRamp(kUmbrellaColour));
        Part(r, direction, 0.8, 1.8, 1.6, 1.6, hip + 13, hip + 14, ColourRamp(kUmbrellaColour));
    }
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
