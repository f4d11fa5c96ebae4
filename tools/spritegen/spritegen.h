// The sprite generator: writes the sprite file "g1.dat" from the palette and
// shapes known in advance. Every id holds an image; ids nothing else draws get
// a numbered placeholder, the runtime-filled ones a 1 x 1 transparent image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draw/sprite.h"
#include "draw/sprite_file.h"
#include "tools/spritegen/raster.h"

// The images of the file by id, with a record of which ids are drawn.
class ImageList {
public:
    ImageList() : m_images(kSpriteFileImageCount), m_drawn(kSpriteFileImageCount, false) {}
    void Put(uint32_t id, SpriteImage image)
    {
        m_images.at(id) = std::move(image);
        m_drawn.at(id) = true;
    }
    bool Drawn(uint32_t id) const { return m_drawn.at(id); }
    std::vector<SpriteImage>& Images() { return m_images; }

private:
    std::vector<SpriteImage> m_images;
    std::vector<bool> m_drawn;
};

// The slope each of the 19 images of a land set shows: the inverse of the
// land painter's slope-to-image table.
constexpr uint8_t kImageSlope[19] = {0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7, 12, 14, 13, 0x1E, 0x1B, 0x17, 0x1D};

// A plate of fill colour with a one-pixel border and the text (digits, "-",
// ".", "m", "f", "t") in 3 x 5 white glyphs, its bottom centre at the anchor.
SpriteImage TextPlate(const std::string& text, uint8_t fill, uint8_t border);

void DrawTerrain(ImageList& images);
void DrawWater(ImageList& images);
void DrawSupports(ImageList& images);
void DrawArrows(ImageList& images);
void DrawRideEntrances(ImageList& images);
void DrawPersons(ImageList& images);
// The interface's icons at the ids the core gives the HUD, and the path
// painter's patrol markers.
void DrawIcons(ImageList& images);
// Effects (steam, debris, smoke, fire, splashes, jets, balloons, birds) and litter.
void DrawEffects(ImageList& images);
// Returns false when a font cannot be read.
bool DrawGlyphs(ImageList& images, const char* regularFont, const char* boldFont);
// The frames and swinging arms of ride 77, drawn before the prisms would be.
void DrawSwingRide(ImageList& images);
void DrawSwingBoatFrames(ImageList& images);
void DrawRockingPodFrame(ImageList& images);
// Track and ride images from the track painters: each piece's track swept along
// its path in its ride type's style, anything else a prism of the box recorded.
void DrawTrackPieces(ImageList& images);
// One image a ride type's painters draw: the sprite number (below 1,000 the
// number of an image of the ride's object), the colour word it was drawn
// with, the map point it is anchored at and, for a picture attached to
// another, its screen offset from that one's anchor.
struct PaintedImage {
    uint32_t image;
    uint32_t colourWord;
    double x, y, z;
    int screenX, screenY;
};
// What the painters draw of a ride type's start piece standing at the map
// origin in direction 0 (a flat ride, a stall, a tower), tile by tile from
// the back of the view, each tile's images in the order they are drawn; the
// track colour word has the colours 1 and 2, the supports word 3, the words
// built from the ride record 30.
std::vector<PaintedImage> RideStartPiecePaint(int rideType);
// The sprite ids the track painters draw (sprite-file ids only), ascending.
std::vector<uint32_t> TrackPainterImageIds();
// How far a ride type's track lies over the path its cars follow (track hung
// over the cars): the height of its level track's box over the element, by
// its painters; 0 for track under its cars. Inverted: how far the track of
// its inverted variant lies over its cars' path, upside down.
double TrackRailHeight(int rideType, bool inverted = false);
// The maze wall style (0-3) an id belongs to, -1 for another id.
int MazeWallStyleOf(uint32_t id);
// A maze wall piece of style 0-3 (bricks, hedges, ice blocks, wooden fences) filling
// the box from low to high, in its image's frame.
SpriteImage MazeWallPiece(int style, const Point3& low, const Point3& high);
void DrawPlaceholders(ImageList& images);
// The numbered plate an id nothing draws gets.
SpriteImage PlaceholderImage(uint32_t id);
