// The painters of map elements and entities: the tile painter calls the
// element painters through ElementPaintTable by element type, and
// EntityPaintTile paints the entities standing on the tile. Each painter adds
// its images to the paint session for the element or entity it is given.
#pragma once

#include <cstdint>

#include "core/world/effects.h"

struct DrawTarget;
struct Entity;
struct MapElement;
struct BannerRecord;
struct RideRecord;
struct SmallSceneryObjectData;
struct WallObjectData;

using ElementPainter = void (*)(const MapElement* element, int direction, int height);
constexpr int kElementPaintTableSize = 16;
extern const ElementPainter ElementPaintTable[kElementPaintTableSize]; // by element type; 8-15 draw nothing

void PaintElementNone(const MapElement* element, int direction, int height);
// PaintSurface, the painter of type 0, is draw/terrain_paint.h.
void PathPaint(const MapElement* element, int direction, int height);         // type 1: footpaths and queues
void TrackPaintElement(const MapElement* element, int direction, int height); // type 2: track pieces
void SmallSceneryPaint(const MapElement* element, int direction, int height); // type 3
void EntrancePaint(const MapElement* element, int direction, int height);     // type 4: ride and park entrances
void WallPaint(const MapElement* element, int direction, int height);         // type 5
void LargeSceneryPaint(const MapElement* element, int direction, int height); // type 6
void PaintBanner(const MapElement* element, int direction, int height);       // type 7

// Scrolling signs of queue banners, ride entrances and the park entrance
// (draw/entrance_paint.cpp): the text formatted for a sign and scrolled by the
// game ticks in the mode; kImageScrollingSignTooFar when nothing is to show.
uint32_t PaintSignImage(uint16_t textId, const struct TextFormatArgs& args, uint16_t mode);
// A ride's name sign: open, or closed when the ride is not open or broken down.
uint32_t PaintRideSignImage(const struct RideRecord& ride, uint16_t mode);

// The images of a ride's entrance (or exit) as the park shows it facing view
// direction v, in its style and the ride's colours: the back part, then the
// front, each followed by its glass where the style has glass; their count.
int RideEntranceImages(const struct RideRecord& ride, bool exit, int v, uint32_t images[4]);

void BannerObjectPaintPreview(DrawTarget* target, uint32_t imageBase, int32_t x, int32_t y);

// The scenery painters' previews of their objects and their shared pieces.
void SmallSceneryPaintObjectPreview(DrawTarget* target, const SmallSceneryObjectData& object, int y);
void WallPaintObjectPreview(DrawTarget* target, const WallObjectData& object, int x, int y);
void LargeSceneryPaintObjectPreview(DrawTarget* target, uint32_t imageBase, int x, int y);
void SceneryGroupPaintObjectPreview(DrawTarget* target, uint32_t image, int x, int y);
// Image offsets of a clock's hour and minute hands from the object's first image.
// Where a small scenery item's image is anchored on its tile in view
// direction 0-3: a quarter item on its quadrant's centre, a full-tile item
// by its flags (kSmallScenery...).
void SmallSceneryImageAnchor(uint32_t flags, int direction, int quadrant, int16_t* x, int16_t* y);
uint32_t SmallSceneryClockHourImage(int direction, int hour, int minute);
uint32_t SmallSceneryClockMinuteImage(int direction, int minute);
// The scrolling text of a sign's banner record (its text, or the ride it
// names) in a style byte and scroll mode: its width (0: nothing to show) and
// its image.
int SignTextWidthAndImage(const BannerRecord& banner, uint8_t style, uint16_t scrollMode, uint32_t* image);

void EntityPaintTile(int32_t x, int32_t y); // the entities of one tile, for the tile painter
// A pick's one-pixel target takes the entities whose screen rectangles come
// this near it, so that small sprites can be picked.
constexpr int32_t kEntityPickReach = 8;
bool EntityPaintShown(); // whether EntityPaintTile paints entities into the current target at all

using EntityPainter = void (*)(Entity* entity, int z, int imageDirection);
extern const EntityPainter EffectPaintTable[kEffectKindCount]; // painters by effect kind
void LitterPaint(Entity* entity, int z, int imageDirection);
void PersonPaint(Entity* entity, int z, int imageDirection);
void VehiclePaint(Entity* entity, int z, int imageDirection);
// How a car runs, for the choice of its picture: its pitch (256ths of a
// turn, positive climbing) and bank, whether it is on its back, and whether
// it is going over the top (where being on its back is exactly known).
struct CarRun {
    int8_t pitch;
    uint8_t bank;
    bool onItsBack;
    bool overTheTop;
};
// The vehicle image set nearest the car's attitude (0-7 the first set, 8 and
// 9 on end climbing and falling, when the object has those), and whether
// that picture faces the other way from the car.
struct CarAttitude {
    uint32_t attitude;
    bool turnedAbout;
    bool operator==(const CarAttitude&) const = default;
};
CarAttitude VehicleAttitude(const CarRun& run, bool onEndDrawn);
// The colour bits of a car of the ride's train (its own pair when the ride
// colours by train, else the first).
uint32_t VehicleTrainColourBits(const RideRecord& ride, int train);
// The image of a level car of the ride in its train's colours at the image
// direction (0 along -x of the view, 8 along +y); 0 when the ride's cars are
// not drawn as cars (no car images, or drawn with the ride's structure).
uint32_t VehicleLevelCarImage(const RideRecord& ride, int train, int imageDirection);
