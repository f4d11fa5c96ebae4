// The core interface object's services to the tools: the tool selection and
// highlight, the last command's error and position, the selection's centre,
// the view options, the screen size class and the sprite cache.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/base/config.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/world/picking.h"
#include "draw/presenter.h"
#include "draw/sprite_texture_cache.h"
#include "draw/viewport.h"
#include "hud/facade/TarnelInterface.h"

namespace {
constexpr int32_t kErrorWithText = -16382;
constexpr int32_t kErrorWithoutText = -16383;
} // namespace

void TarnelInterface::ClearSelectionHighlight() { PreviewClear(); }

void TarnelInterface::ClearToolSelectionFlags()
{
    SelectionEnd();
    ViewRequestFullRedrawAll();
}

void TarnelInterface::ClearToolSelection()
{
    ToolSelectionClear();
    ViewRequestFullRedrawAll();
}

// Edge kinds follow the main view's rotation: what the player sees as an
// edge is the map's edge turned back by the rotation.
void TarnelInterface::SetToolSelection(int32_t x, int32_t y, int32_t size, int kind)
{
    const int r = m_pViewports->IsOpen(0) ? m_pViewports->GetRotation(0) : 0;
    if (kind >= 0 && kind <= 3)
        kind = (kind - r) & 3;
    else if (kind >= 6 && kind <= 9)
        kind = ((kind - r + 2) & 3) + 6;
    else if (kind >= 10 && kind <= 13)
        kind = ((kind - r + 2) & 3) + 10;
    SelectionSetRectangle(x, y, size, kind);
    ViewRequestFullRedrawAll();
}

void TarnelInterface::GetLastCommandError(int32_t* code, char* text, int length, bool map)
{
    if (text != nullptr && length > 0)
        std::snprintf(text, static_cast<size_t>(length), "%s", g_szCommandError);
    if (code == nullptr)
        return;
    if (!map) {
        *code = g_uErrorMessageId;
        return;
    }
    *code = length < 1 || g_szCommandError[0] == '\0' ? kErrorWithoutText : kErrorWithText;
}

void TarnelInterface::GetLastCommandPosition(int32_t* x, int32_t* y, int32_t* z)
{
    *x = g_CommandPosition.x;
    *y = g_CommandPosition.y;
    *z = g_CommandPosition.z;
}

void TarnelInterface::GetSelectionCentre(bool useHeight, int32_t* x, int32_t* y, int32_t* z)
{
    SelectionCentre(false, x, y, z);
    (void)useHeight; // the centre's height is the surface's; the tool height is not kept apart
}

uint16_t TarnelInterface::GetViewOptions() const { return ViewFlagsGet(); }

void TarnelInterface::SetViewOptions(uint16_t options)
{
    ViewFlagsSet(options);
    ViewRequestFullRedrawAll();
}

void TarnelInterface::ClearViewOptions() { ViewFlagsClear(); }

bool TarnelInterface::IsLargeScreen() const
{
    return g_pGameViewPresenter != nullptr && g_pGameViewPresenter->IsLargeScreen();
}

void TarnelInterface::FlushSpriteTextureCache() { m_pSpriteCache->Reset(); }
