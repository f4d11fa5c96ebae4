// Effect entities and litter.
#pragma once

#include <cstdint>

struct Entity;

void EffectEntitiesUpdate(); // once per unpaused simulation tick

using EntityPainter = void (*)(Entity* entity, int z, int imageDirection);
constexpr int kEffectKindCount = 10;
extern const EntityPainter EffectPaintTable[kEffectKindCount]; // painters by effect kind

void LitterPaint(Entity* entity, int z, int imageDirection);

// The water birds: one try at a flock on a lake of owned land; non-zero
// when the flock was made.
int BirdsSpawnTry();

// Litter on the litter list dropped at least minimumAge game ticks ago.
int LitterCountOlderThan(uint32_t minimumAge);
