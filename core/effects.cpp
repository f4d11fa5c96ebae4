// Effects: a stand-in until the effect entities are built.
#include "core/effects.h"

void EffectEntitiesUpdate() {}
