// The game's answers to the GUI toolkit's widgets.
#include "hud/facade/GameGUIFacade.h"

#include <algorithm>

#include "hud/facade/GameManager.h"
#include "hud/framework/IHudManager.h"

namespace {
// Images the widgets show that are not a set of their own.
constexpr int kGuestItemImageFirst = 5096;
// DrawMarkerImage adds its kind to this number to pick the image, so the marker images must stay
// in consecutive order from here: kind 2 draws image 5479.
constexpr int kMarkerImageFirst = 5477;
constexpr int kPellmarkImage = 23264;

// Looks the manager up afresh on each call instead of keeping a pointer, since GameManager::Create
// may replace the object. Callers test the result for null because the facade can exist while no
// manager does.
GameManager* Game() { return g_pGameManager; }
} // namespace

// Publishes itself as soon as it is built; the last instance constructed is the one the widgets
// reach.
GameGUIFacade::GameGUIFacade() { g_pGUIGame = this; }

GameGUIFacade::~GameGUIFacade()
{
    // Clears the global only if it still points here, so destroying an old instance does not
    // unhook a newer one.
    if (g_pGUIGame == this)
        g_pGUIGame = nullptr;
}

// Without a game manager the answer is -1, which keeps 0 free as a viewport number.
int GameGUIFacade::OpenViewport(int kind) { return Game() != nullptr ? Game()->OpenViewport(kind) : -1; }

void GameGUIFacade::CloseViewport(int viewport)
{
    if (Game() != nullptr)
        Game()->CloseViewport(viewport);
}

void GameGUIFacade::ResizeViewport(int viewport, int width, int height)
{
    if (Game() != nullptr)
        Game()->ResizeViewport(viewport, static_cast<float>(width), static_cast<float>(height));
}

void GameGUIFacade::SetViewportZoomScale(int viewport, float scale)
{
    if (Game() != nullptr)
        Game()->SetViewportZoomScale(viewport, scale);
}

int GameGUIFacade::GetViewportRotation(int viewport)
{
    // The fallback of 0 is not an error mark: a caller cannot tell it from a view whose rotation
    // really is 0.
    return Game() != nullptr ? Game()->GetViewportRotation(viewport) : 0;
}

void GameGUIFacade::SetViewportRotation(int viewport, int rotation)
{
    if (Game() != nullptr)
        Game()->SetViewportRotation(viewport, rotation);
}

void GameGUIFacade::ScrollViewportTo(int viewport, int x, int y, int z, int mode)
{
    if (Game() != nullptr)
        Game()->ScrollViewportTo(viewport, x, y, z, mode);
}

void GameGUIFacade::ScrollViewportToScreenPoint(int viewport, int x, int y, int mode)
{
    // The point is handed on as a position in the main view, in contrast to ScrollViewportTo,
    // which passes three coordinates.
    if (Game() != nullptr)
        Game()->ScrollViewportToMainViewPoint(viewport, static_cast<float>(x), static_cast<float>(y), mode);
}

bool GameGUIFacade::DrawViewport(int viewport, int x, int y)
{
    // False covers two cases, no manager at all and a ShowViewport that returned false.
    return Game() != nullptr && Game()->ShowViewport(viewport, static_cast<float>(x), static_cast<float>(y));
}

void GameGUIFacade::DrawViewportScaled(int viewport, float x, float y, float width, float height)
{
    if (Game() != nullptr)
        Game()->ShowViewportScaled(viewport, x, y, width, height);
}

void GameGUIFacade::DrawViewportRegion(int viewport, int region, float x, float y, float width, float height)
{
    if (Game() != nullptr)
        Game()->ShowViewportRegion(viewport, region, x, y, width, height);
}

void GameGUIFacade::DrawParkMap(int x, int y)
{
    if (Game() != nullptr)
        Game()->ShowParkMap(static_cast<float>(x), static_cast<float>(y));
}

void GameGUIFacade::DrawPreview(int x, int y, int width, int height, int sourceWidth, int sourceHeight, float alpha)
{
    if (Game() != nullptr)
        Game()->DrawFilePreview(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                static_cast<float>(height), sourceWidth, sourceHeight, alpha);
}

void GameGUIFacade::SetIconBackgroundColour(uint32_t colour)
{
    if (Game() != nullptr)
        Game()->SetIconBackgroundColour(colour);
}

void GameGUIFacade::SetIconPaletteMode(uint8_t opacity)
{
    if (Game() != nullptr)
        Game()->SetIconPaletteMode(opacity);
}

void GameGUIFacade::SetSpriteRemapColours(uint8_t c1, uint8_t c2, uint8_t c3)
{
    if (Game() != nullptr)
        Game()->SetIconTint(c1, c2, c3);
}

// Works on the frame index last given to SetSpriteFrameIndex, which the facade keeps itself and
// does not forward to the game manager.
void GameGUIFacade::DrawIcon(const GameIcon* icon, bool animate, int frameOffset, float time, int x, int y, int width,
                             int height)
{
    if (Game() == nullptr || icon == nullptr)
        return;
    // The caller's icon is const and may be shared, so the animate flag is set on a local copy.
    GameIcon shown = *icon;
    shown.animate = animate ? 1 : 0;
    // At least 1, because an icon with a frame count of 0 would otherwise make the remainder below
    // divide by zero.
    const int frames = std::max<int>(shown.set.frameCount, 1);
    // Animation advances eight frames per unit of time and wraps round. With 4 frames, index 1,
    // offset 0 and time 0.5 the sum is 1 + 0 + 4 = 5, which shows frame 1. Without animation the
    // time is ignored.
    const int frame = (m_uFrameIndex + frameOffset + (animate ? static_cast<int>(time * 8.0f) : 0)) % frames;
    Game()->DrawSpriteFrame(&shown, shown.category, frame, 1.0f, static_cast<float>(x), static_cast<float>(y),
                            static_cast<float>(width), static_cast<float>(height));
}

void GameGUIFacade::DrawGuestItemColoured(int guest, int item, int x, int y, int width, int height, int flags)
{
    // The coloured form draws exactly what the plain one does; neither uses the guest or the
    // flags.
    DrawGuestItemPlain(guest, item, x, y, width, height, flags);
}

void GameGUIFacade::DrawGuestItemPlain(int /*guest*/, int item, int x, int y, int width, int height, int /*flags*/)
{
    // The item number is an offset into consecutive images, so item 3 draws image 5099.
    if (Game() != nullptr)
        Game()->DrawPeepIcon(kGuestItemImageFirst + item, 0, static_cast<float>(x), static_cast<float>(y),
                             static_cast<float>(width), static_cast<float>(height));
}

void GameGUIFacade::DrawMarkerImage(int kind, int colour, int x, int y, int width, int height, int /*flags*/)
{
    if (Game() == nullptr)
        return;
    // Builds a one-frame, one-image icon on the spot so that a single picture can go through the
    // same DrawSpriteFrame path as DrawIcon. Fields not set below stay zero.
    GameIcon marker = {};
    marker.category = 6;
    marker.hudIcon = 0;
    marker.set.frameCount = 1;
    marker.set.imagesPerFrame = 1;
    marker.set.aImageIds[0] = static_cast<uint32_t>(kMarkerImageFirst + kind);
    // The one colour fills all three tint slots. The tint is a separate call on the manager, so it
    // has to come before the draw it is meant for.
    Game()->SetIconTint(colour, colour, colour);
    Game()->DrawSpriteFrame(&marker, marker.category, 0, 1.0f, static_cast<float>(x), static_cast<float>(y),
                            static_cast<float>(width), static_cast<float>(height));
}

void GameGUIFacade::DrawPellmarkImage(int x, int y, int width, int height, int /*flags*/)
{
    if (Game() != nullptr)
        Game()->DrawDefaultIcon(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                static_cast<float>(height), kPellmarkImage);
}

int GameGUIFacade::GetIconFrameCount(const GameIcon* icon) { return icon != nullptr ? icon->set.frameCount : 0; }

void GameGUIFacade::GetIconFrameSize(const GameIcon* icon, int frame, int& width, int& height)
{
    // Both outputs are written before any test, so a null icon or a frame out of range gives 0 by
    // 0 and not stale values.
    width = height = 0;
    // The bound is the size of the arrays, not the icon's own frame count.
    if (icon == nullptr || frame < 0 || frame >= kImageSetFrames)
        return;
    width = icon->set.aWidth[frame];
    height = icon->set.aHeight[frame];
}

float GameGUIFacade::GetFrameTime()
{
    // Time, textures and sounds come from the HUD manager, so these calls work even while there is
    // no game manager.
    return g_pHudManagerInterface != nullptr ? g_pHudManagerInterface->GetFrameTime() : 0.0f;
}

DataTexture* GameGUIFacade::GetResourceSet(int index)
{
    // A null result means there is no HUD manager or no such answer from it; callers need to allow
    // for it.
    return g_pHudManagerInterface != nullptr ? g_pHudManagerInterface->GetResourceSet(index) : nullptr;
}

void GameGUIFacade::PlayKeySound()
{
    if (g_pHudManagerInterface != nullptr)
        g_pHudManagerInterface->PlayKeySound();
}

void GameGUIFacade::PlayButtonPressSound()
{
    if (g_pHudManagerInterface != nullptr)
        g_pHudManagerInterface->PlayButtonPressSound();
}

void GameGUIFacade::PlayButtonReleaseSound()
{
    if (g_pHudManagerInterface != nullptr)
        g_pHudManagerInterface->PlayButtonReleaseSound();
}
