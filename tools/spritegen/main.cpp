// spritegen OUTPUT [REGULAR_FONT BOLD_FONT]: writes the sprite file. The same
// sources always give the same bytes.
#include <cstdio>

#include "tools/spritegen/spritegen.h"

// Fills one ImageList by running the drawing steps in a fixed order, then writes it to the first
// argument's path. Without font arguments it uses two DejaVu files at fixed system paths. It
// returns 2 for a wrong argument count and 1 when the glyphs or the write fail.
int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: spritegen OUTPUT [REGULAR_FONT BOLD_FONT]\n");
        return 2;
    }
    const char* regular = argc == 4 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const char* bold = argc == 4 ? argv[3] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    ImageList images;
    DrawTerrain(images);
    DrawWater(images);
    DrawSupports(images);
    DrawArrows(images);
    DrawRideEntrances(images);
    DrawPersons(images);
    DrawIcons(images);
    DrawEffects(images);
    if (!DrawGlyphs(images, regular, bold))
        return 1;
    DrawSwingRide(images);
    DrawSwingBoatFrames(images);
    DrawRockingPodFrame(images);
    DrawTrackPieces(images);
    DrawPlaceholders(images);
    return SpriteFileWrite(argv[1], images.Images()) ? 0 : 1;
}
