// Where a list's rows start.
#include "screens/common/ListRows.h"

#include <algorithm>

#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "hud/framework/HudScreen.h"

// Turns a list's scroll position into the first row in sight, and that row into the first one
// worth building, so a caller passes the result of one function to the other.
int ListFirstVisible(GUIMultiView* list, float rowHeight)
{
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr || rowHeight <= 0.0f)
        return 0;
    Vector2 contentMin;
    Vector2 contentMax;
    content->GetBounds(contentMin, contentMax, false);
    Vector2 listMin;
    Vector2 listMax;
    list->GetBounds(listMin, listMax, false);
    // Bounds are divided by the interface scale to match rowHeight's units; a list pulled down
    // past its top counts as offset 0.
    const float offset = std::max(contentMax.y - listMax.y, 0.0f) / HudGUIScale();
    return static_cast<int>(offset / rowHeight);
}

int ListFirstBuilt(int firstVisible, int rows, int count, int lead)
{
    const int first = firstVisible < lead ? 0 : firstVisible - lead;
    // With 10 rows, 100 entries and lead 2, row 95 gives 93, lowered to 90; with fewer entries
    // than rows the negative difference becomes 0.
    return std::max(0, std::min(first, count - rows));
}
