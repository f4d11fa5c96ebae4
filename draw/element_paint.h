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

void BannerObjectPaintPreview(DrawTarget* target, uint32_t imageBase, int32_t x, int32_t y);

void EntityPaintTile(int32_t x, int32_t y); // the entities of one tile, for the tile painter

using EntityPainter = void (*)(Entity* entity, int z, int imageDirection);
extern const EntityPainter EffectPaintTable[kEffectKindCount]; // painters by effect kind
void LitterPaint(Entity* entity, int z, int imageDirection);
void PersonPaint(Entity* entity, int z, int imageDirection);
void VehiclePaint(Entity* entity, int z, int imageDirection);
