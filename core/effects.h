// Effect entities and litter.
#pragma once

void EffectEntitiesUpdate(); // once per unpaused simulation tick
