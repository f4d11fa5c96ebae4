// The engine object's global pointer.
#include "Shared/BrannicEngine2/BrannicEngine.h"

BrannicEngine* g_pEngine = nullptr;
