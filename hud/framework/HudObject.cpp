// What the HUD objects share.
#include "hud/framework/HudObject.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/huds/HudHelp.h"

bool HudCopyFileName(char* field, size_t size, const char* name, const char* owner)
{
    // A null name is copied as an empty one, which clears the field and still returns true.
    const char* text = name != nullptr ? name : "";
    // The terminator needs a byte too: with size 8, seven characters fit and eight are refused. A
    // refusal leaves the field as it was.
    if (size == 0 || std::strlen(text) >= size) {
        DebugLogWarning("%s: the file name is longer than %d characters", owner, static_cast<int>(size) - 1);
        return false;
    }
    std::snprintf(field, size, "%s", text);
    return true;
}

void HudQuietScreens()
{
    // Each step has its own null check, so a missing help object does not keep the dialogs open or
    // the input on.
    if (g_pHudHelp != nullptr)
        g_pHudHelp->CloseHelpBox();
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseDialogs();
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->SetAllInputEnabled(false);
}

HudLayoutManager* HudLayouts()
{
    return g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
}

bool HudIsTypeOpen(int type)
{
    HudLayoutManager* layouts = HudLayouts();
    // Without a layout manager no type counts as open.
    return layouts != nullptr && layouts->IsTypeOpen(type);
}

bool HudUseCancelKey(int key)
{
    HudLayoutManager* layouts = HudLayouts();
    return layouts != nullptr && layouts->UseCancelKey(key);
}

void HudCloseType(int type)
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->CloseType(type);
}
