// The park map: a 512 x 512 picture of the whole park, drawn as the main view
// turns it, redrawn a band of rows every frame while the map is open. The
// people map shows terrain, water, land ownership and paths with every person
// as a dot; the ride map shows rides and stalls in the colour of their
// category and vehicles as dots.
//
// Picture layout: each tile is two pixels wide and one row high on a diamond;
// row r of the picture lies r rows above its bottom edge when shown, so the
// map appears as the main view shows the park (tile (0, 0) at the top in
// rotation 0).
#pragma once

#include <cstdint>

#include "core/view/image_set.h"

class IndexedImage;
struct PresenterTexture;

constexpr int kParkMapSize = 512;
constexpr int kParkMapRowsPerFrame = 32;   // a whole redraw takes 16 frames
constexpr uint8_t kParkMapClearColour = 10;

enum ParkMapMode : uint8_t {
    kParkMapModePeople = 0,
    kParkMapModeRides = 1,
};

// The ride map's categories, in the order of its legend.
enum ParkMapCategory : uint8_t {
    kParkMapCategoryRide = 0,
    kParkMapCategoryFoodStall = 1,
    kParkMapCategoryDrinkStall = 2,
    kParkMapCategorySouvenirStall = 3,
    kParkMapCategoryInformationKiosk = 4,
    kParkMapCategoryFirstAid = 5,
    kParkMapCategoryCashMachine = 6,
    kParkMapCategoryToilets = 7,
};
constexpr int kParkMapCategoryCount = 8;

// Dots on the picture.
constexpr uint8_t kParkMapPersonColour = 20;
constexpr uint8_t kParkMapStaffHighlightColour = 132;
constexpr uint8_t kParkMapGuestHighlightColour = 172;
constexpr uint8_t kParkMapHighlightBlinkColour = 21;
constexpr uint8_t kParkMapVehicleColour = 171;

// What the map window reads of the map.
struct ParkMapRecord {
    int32_t viewIndex;      // the map's view, -1 none
    int32_t width;          // the map view, pixels
    int32_t height;
    float scale;            // view pixels to a picture pixel, as shown (see ParkMapSetScale)
    float offsetX;          // the picture point at the view's centre, 0-512
    float offsetY;
    uint8_t open;
    uint8_t mode;           // ParkMapMode
    uint8_t legendShown;    // set outside the editors
    uint8_t legendColours[kParkMapCategoryCount][3]; // red, green, blue
    ImageSet tabIcons[2];   // the map window's tab pictures: the people map, the ride map
};

// Opens the map for a map view of width x height pixels and scale: its view,
// the legend, and a cleared picture that starts redrawing.
const ParkMapRecord* ParkMapOpen(int32_t width, int32_t height, float scale);
const ParkMapRecord* ParkMapSetMode(int mode);       // clears the picture for redrawing
// The window's scale, from its base (the least zoom, given with the size) to
// twice it (the most). Ours: at the most the picture shows the whole land,
// with a tile no narrower than two pixels and no larger than asked, and at
// every zoom in that share of the scale asked.
const ParkMapRecord* ParkMapSetScale(float scale);
const ParkMapRecord* ParkMapResize(int32_t width, int32_t height, float scale); // scale: the base
// dx, dy in picture pixels at the scale asked; subtracted from the offset as
// the picture is shown, each kept within 0-512.
const ParkMapRecord* ParkMapScroll(float dx, float dy);
const ParkMapRecord* ParkMapGet();

// Once per frame: while the map is open, redraws the next band of rows, lays
// the dots over it and hands the picture to the presenter's texture.
void ParkMapTextureUpdate();
// Draws the map's view of the picture, the view's bottom-left corner at
// window point (x, y) (counted from the window's bottom), with the picture's
// rows counting up from the view's bottom edge as the park stands in the main
// view. Nothing without the texture.
void ParkMapPresent(float x, float y);
// Releases the texture (clearing its valid flag) and closes the map and its view.
void ParkMapTextureRelease();
// Fills the picture with colour 10 and starts the redraw from the first row.
void ParkMapImageClear();
// The world point under a point (x, y) of the map view, counted from its
// bottom-left corner: the tile's corner and, on the grid, the land height
// there. 1 for a point of the map; 0 for one beside the picture or off the
// grid (the point is still filled, clamped to the picture).
int ParkMapPointToWorld(int32_t x, int32_t y, int32_t* pX, int32_t* pY, int32_t* pZ);

const IndexedImage* ParkMapImage();      // the picture with its dots, as last updated (null before)
PresenterTexture* ParkMapTexture();      // null without a presenter
bool ParkMapTextureValid();
// The ride map's category of a ride type; -1 for a type the map leaves out.
int ParkMapCategoryOf(uint8_t rideType);
