// The draw seam: everything the core needs of the drawing core, as one table
// of calls that the drawing core fills at start-up (DrawSeamFill in
// draw/draw_seam.h) before the core's own start-up runs. The core never
// includes draw/: it loads the sprite file, measures and draws images, hands
// the images of loaded objects over, and renders views and picks through
// these calls. Until the table is filled each call does nothing and answers
// the neutral value (0, false, or nothing drawn; a track piece counts as drawn).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/draw_target.h"

struct PaintInteraction;

// A screen rectangle of an image (ends exclusive).
struct PickImageRect {
    int32_t left, top, right, bottom;
};

// ---- Image ids ---------------------------------------------------------------------------

// Id ranges of the sprite table: the sprite file "g1.dat" fills ids 0-29,356;
// object previews and loaded objects append after it.
constexpr uint32_t kSpriteFileImageCount = 29357;      // "g1.dat": ids 0-29,356
constexpr uint32_t kSpritePreviewImageBase = 29357;    // one object loaded for a preview
constexpr uint32_t kSpritePreviewImageCount = 32768;
constexpr uint32_t kSpriteObjectImageBase = 62125;     // loaded objects, in slot order
constexpr uint32_t kSpriteObjectImageLimit = 291501;   // an object load is refused once the counter reaches it
// Every 19-bit image index has a slot, so an id read from any word stays in the
// table and the loads past the budget check above still fit.
constexpr uint32_t kSpriteTableSize = 0x80000;
static_assert(kSpritePreviewImageBase + kSpritePreviewImageCount == kSpriteObjectImageBase);

// Image id layout: bits 0-18 the sprite, then colour bits.
constexpr uint32_t kImageIndexMask = 0x7FFFF;
constexpr int kImagePrimaryShift = 19;           // bits 19-23 primary remap colour
constexpr int kImageSecondaryShift = 24;         // bits 24-28 secondary remap colour
constexpr uint32_t kImageColourMask = 0x1F;
constexpr uint32_t kImageRemapMask = 0x7F;       // bit 29 alone: palette map number in bits 19-25
constexpr uint32_t kImageBlendMapMask = 0x3FF;   // bit 30: palette map number in bits 19-28
constexpr uint32_t kImageFlagPrimary = 1u << 29; // primary remap on
constexpr uint32_t kImageFlagBlend = 1u << 30;   // without bit 31: see-through through a palette map
constexpr uint32_t kImageFlagSecondary = 1u << 31; // secondary remap on (alone: tertiary too)
constexpr uint32_t kImageColourBitsMask = 0xFFF80000;

constexpr uint32_t ImageIdIndex(uint32_t imageId) { return imageId & kImageIndexMask; }
constexpr uint32_t ImageIdWithPrimary(uint32_t index, uint32_t colour)
{
    return index | colour << kImagePrimaryShift | kImageFlagPrimary;
}
constexpr uint32_t ImageIdWithColours(uint32_t index, uint32_t primary, uint32_t secondary)
{
    return index | primary << kImagePrimaryShift | secondary << kImageSecondaryShift | kImageFlagPrimary |
           kImageFlagSecondary;
}
constexpr uint32_t ImageIdBlended(uint32_t index, uint32_t paletteMap)
{
    return index | paletteMap << kImagePrimaryShift | kImageFlagBlend;
}

// The image table format shared by the sprite file and object files: a 32-bit
// count, a 32-bit data size, 16-byte entries, then the image data
// (draw/sprite_file.h).
constexpr size_t kSpriteTableHeaderSize = 8;
constexpr size_t kSpriteTableEntrySize = 16;

// An image's size and where its top-left pixel lies from its anchor.
struct ImageSize {
    int16_t width;
    int16_t height;
    int16_t xOffset;
    int16_t yOffset;
};

// The flags of a track piece painted off the map (paintTrackPiece); a maze
// tile takes its walls (its element bytes 5 and 6) from bits 0-15.
constexpr uint32_t kTrackPieceMazeWalls = 0xFFFF;
constexpr uint32_t kTrackPieceChainLift = 1u << 16;
constexpr uint32_t kTrackPieceInverted = 1u << 17;
constexpr int kTrackPieceSchemeShift = 18; // bits 18-19: the ride's colour scheme it is painted in

// ---- The seam ---------------------------------------------------------------------------

struct DrawSeam {
    // Start-up. reset: the working palette back to the built-in one, the
    // support slots and the paint session emptied. loadSpriteFile: the sprite
    // file found through the engine's resource path; 0 when it is missing or
    // damaged (logged once, the table left as it was). Once it is loaded:
    // buildPaletteMaps, then (from TextInitGlyphs) buildSignImages, the
    // scrolling signs' font and images.
    void (*reset)();
    int (*loadSpriteFile)();
    void (*buildPaletteMaps)();
    void (*buildSignImages)();

    // Images by id (colour bits are ignored; an id without an image measures 0).
    ImageSize (*imageSize)(uint32_t imageId);
    // Draws one image at screen position (x, y) plus its own offsets (left out
    // with ignoreOffsets); tertiary is the third remap colour.
    void (*drawImage)(DrawTarget* pTarget, uint32_t imageId, int32_t x, int32_t y, uint8_t tertiary,
                      bool ignoreOffsets);
    // The preview of an object of a type the drawing core paints (banners,
    // small and large scenery, walls, scenery groups) at (x, y): image is its
    // first image, pObject its object data.
    void (*paintObjectPreview)(DrawTarget* pTarget, int objectType, const void* pObject, uint32_t image, int32_t x,
                               int32_t y);

    // The images of a loaded object: an image table's count entries (at
    // entries) and dataSize bytes of image data (at imageData). checkImages is
    // false when any image is damaged; placeImages puts the images at ids
    // first .. first + count - 1 (their pixels stay in the object's data);
    // clearImages empties ids first .. end - 1.
    bool (*checkImages)(const uint8_t* entries, const uint8_t* imageData, uint32_t dataSize, uint32_t count);
    void (*placeImages)(const uint8_t* entries, const uint8_t* imageData, uint32_t count, uint32_t first);
    void (*clearImages)(uint32_t first, uint32_t end);
    // After the water object changed: its colours into the working palette.
    void (*applyWaterPalette)();

    // Renders a target as view viewIndex at a rotation and view flags
    // (the track design preview's views); returns 1.
    int (*renderView)(DrawTarget* pView, int viewIndex, int rotation, uint16_t viewFlags);
    // The preview of a saved park: width x height pixels around the main view
    // as last drawn, with the palette (red, green, blue) at game time 0.
    void (*renderParkPreview)(uint8_t* pPixels, int32_t width, int32_t height, uint8_t (*pPalette)[3]);
    // Paints the one-pixel target with the view flags and finds the topmost
    // image under it whose kind the mask takes (PaintPickTopmost); false
    // when none does. The paint is emptied after.
    bool (*pickPixel)(DrawTarget* pTarget, uint16_t viewFlags, uint32_t mask, PaintInteraction* pPicked);
    // Paints the target with the view flags as pickPixel paints its pixel and
    // lists the screen rectangles (of the sorted structs and the chained
    // children alike, a sorted struct's grown over its children) of the images
    // whose kind's pick bit (kInteractionPicks) the mask holds, at most
    // capacity of them: their count, or -1 when the paint or the list ran
    // full (then nothing is known). Every image a pixel's paint inside the
    // target holds (its entities' reach included) lies in one of them. The
    // paint is emptied after.
    int (*pickImageRects)(DrawTarget* pTarget, uint16_t viewFlags, uint32_t mask, PickImageRect* pRects,
                          int capacity);
    // Paints a track piece that is not on the map into the target
    // (TrackPaintTemporaryPiece; flags below).
    void (*paintTrackPiece)(DrawTarget* pTarget, int32_t x, int32_t y, int32_t z, int ride, int direction,
                            int trackType, uint32_t flags);
    // The park map's picture cleared for a redraw; its texture released and
    // the map closed.
    void (*parkMapClear)();
    void (*parkMapRelease)();

    // Whether a ride type's painters draw a track type, in its inverted form
    // or upright (TrackPaintTableDraws). Before the table is filled every
    // piece counts as drawn: without the painters nothing holds construction back.
    bool (*trackPieceDrawn)(int rideType, int trackType, bool inverted);
};

extern DrawSeam g_DrawSeam;
