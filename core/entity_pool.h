// The entity pool, its lists and its spatial index.
#pragma once

void EntityRehashAll(); // every entity recomputes its screen bounds (after the main view turned)
