// The metrics base: an empty event table.
#include "Shared/BrannicEngine2/MetricsManager.h"

MetricsManager::MetricsManager()
{
    for (EventEntry& entry : m_aEvents) {
        entry.id = -1;
        entry.name[0] = '\0';
    }
}
