// The sprite generator: writes the sprite file "g1.dat" from the palette and
// shapes known in advance. Every id holds an image; ids nothing else draws get
// a numbered placeholder, the runtime-filled ones a 1 x 1 transparent image.
#pragma once

#include <cstdint>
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

void DrawTerrain(ImageList& images);
void DrawWater(ImageList& images);
void DrawSupports(ImageList& images);
void DrawArrows(ImageList& images);
// Returns false when a font cannot be read.
bool DrawGlyphs(ImageList& images, const char* regularFont, const char* boldFont);
void DrawPlaceholders(ImageList& images);
