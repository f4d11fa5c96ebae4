// Effects: a stand-in until the effect entities are built.
#include "core/effects.h"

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
