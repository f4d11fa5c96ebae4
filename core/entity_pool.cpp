// The entity pool: a stand-in until the pool is built.
#include "core/entity_pool.h"

void EntityRehashAll() {}
