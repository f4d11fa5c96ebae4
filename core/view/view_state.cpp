// The state of what the views show (see view_state.h).
#include "core/view/view_state.h"

#include <algorithm>

// Holds the state that tools write and painters read, with a linear search of the highlight list
// by element address.
uint8_t g_uViewRotation;
uint16_t g_uToolSelectionFlags = 0;
ToolSelection g_ToolSelection = {0, 0, 0, 0, 4};
MapSelectionTile MapSelectionTiles[kMapSelectionTilesCapacity + 1] = {{-1, -1}};
ConstructionArrowRecord ConstructionArrow;
PaintHighlightList g_PaintHighlight;

void PaintHighlightClear() { g_PaintHighlight.count = 0; }

bool PaintHighlightContains(const MapElement* pElement)
{
    const PaintHighlightList& list = g_PaintHighlight;
    // The clamp keeps the loop inside apElements should count, a 16-bit field, exceed 3,200.
    const int count = std::min<int>(list.count, kPaintHighlightCapacity);
    for (int i = 0; i < count; i++)
        if (list.apElements[i] == pElement)
            return true;
    return false;
}
