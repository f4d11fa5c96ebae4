// Painting the entities of one tile for the tile painter: each entity whose
// screen rectangle meets the target, through the painter of its type.
#include "core/park_state.h"
#include "core/world/effects.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "draw/draw_target.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"

namespace {

constexpr uint8_t kMaxEntityZoomShift = 2;

void PaintEntity(Entity& entity)
{
    const int imageDirection = (entity.spriteDirection + 8 * g_uViewRotation) & 31;
    switch (static_cast<EntityType>(entity.type)) {
    case EntityType::Vehicle:
        VehiclePaint(&entity, entity.z, imageDirection);
        break;
    case EntityType::Person:
        PersonPaint(&entity, entity.z, imageDirection);
        break;
    case EntityType::Effect:
        if (entity.kind < kEffectKindCount)
            EffectPaintTable[entity.kind](&entity, entity.z, imageDirection);
        break;
    case EntityType::Litter:
        LitterPaint(&entity, entity.z, imageDirection);
        break;
    default:
        break;
    }
}

} // namespace

// ---- One tile ----------------------------------------------------------------------

bool EntityPaintShown()
{
    if ((g_bPaintMode & (kPaintModeDesignCapture | kPaintModeSuppressed)) != 0)
        return false;
    if ((g_PaintSession.viewFlags & kViewFlagHideEntities) != 0)
        return false;
    return g_pDrawTarget != nullptr && g_pDrawTarget->zoomShift <= kMaxEntityZoomShift;
}

void EntityPaintTile(int32_t x, int32_t y)
{
    // Most tiles hold no entity: their empty bucket is the first thing asked.
    if (x < kMapTileUnits || y < kMapTileUnits || x >= g_uMapSizeUnits || y >= g_uMapSizeUnits ||
        g_aEntitySpatialHash[EntityBucketOf(x, y)] == kEntityIndexNull || !EntityPaintShown())
        return;
    const DrawTarget* target = g_pDrawTarget;

    int32_t left = target->x;
    int32_t top = target->y;
    int32_t right = left + target->width;
    int32_t bottom = top + target->height;
    if (target->width == 1) {
        // A pick paints one pixel: widen it so that small sprites can be picked.
        left -= kEntityPickReach;
        top -= kEntityPickReach;
        right += kEntityPickReach;
        bottom += kEntityPickReach;
    }

    // Entity images are placed from the entity's own position; the tile's
    // origin comes back for whatever the tile painter adds after them.
    const int16_t originX = g_PaintSession.originX;
    const int16_t originY = g_PaintSession.originY;
    g_PaintSession.entityPass = true;
    EntityTileForEach(x, y, [&](Entity& entity) {
        if (entity.screenRight < left || entity.screenLeft > right || entity.screenBottom < top
            || entity.screenTop > bottom)
            return;
        g_PaintSession.entityX = entity.x;
        g_PaintSession.entityY = entity.y;
        g_PaintSession.entityZ = entity.z;
        PaintSessionSetOrigin(entity.x, entity.y);
        g_PaintSession.interaction = {kInteractionEntity, entity.x, entity.y, &entity};
        PaintEntity(entity);
    });
    g_PaintSession.entityPass = false;
    PaintSessionSetOrigin(originX, originY);
}
