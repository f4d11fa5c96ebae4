// Effects: a stand-in until the effect entities are built; the litter count
// is taken from the litter list as it stands.
#include "core/effects.h"

#include "core/entity_pool.h"
#include "core/park_state.h"

void EffectEntitiesUpdate() {}

namespace {
void EffectPaintNothing(Entity*, int, int) {}
} // namespace

const EntityPainter EffectPaintTable[kEffectKindCount] = {
    EffectPaintNothing, EffectPaintNothing, EffectPaintNothing, EffectPaintNothing, EffectPaintNothing,
    EffectPaintNothing, EffectPaintNothing, EffectPaintNothing, EffectPaintNothing, EffectPaintNothing,
};

void LitterPaint(Entity*, int, int) {}

int BirdsSpawnTry()
{
    return 0;
}

int LitterCountOlderThan(uint32_t minimumAge)
{
    int count = 0;
    EntityListForEach(EntityList::Litter, [&](const Entity& e) {
        if (e.type == static_cast<uint8_t>(EntityType::Litter) && g_uGameTicks - e.litter.creationTick >= minimumAge)
            ++count;
    });
    return count;
}
