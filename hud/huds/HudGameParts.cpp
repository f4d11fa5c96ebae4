// Making the HUD objects by kind.
#include "hud/huds/HudGameParts.h"

#include "Shared/BrannicEngine2/DebugLog.h"

// Uses the kind as an index into g_aHudGameParts, so rows must follow the enum's order; an
// out-of-range kind gives null without logging.
HudObject* HudMakePart(HudGamePart part, int value)
{
    if (part < 0 || part >= kHudGamePartCount)
        return nullptr;
    const HudGamePartRow& row = g_aHudGameParts[part];
    if (row.make == nullptr) {
        DebugLog("HudGame: %s is not built yet", row.className != nullptr ? row.className : "?");
        return nullptr;
    }
    return row.make(value);
}
