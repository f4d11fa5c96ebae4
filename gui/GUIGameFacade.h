// What the game views, graph views and icon widgets ask of the game: its
// viewports and pictures, its sprite images, the frame time and the HUD's
// textures. The game facade implements it and sets g_pGUIGame at its start
// (tests set a fake); every widget draws only its base view while it is null.
#pragma once

#include <cstdint>

class DataTexture;
struct GameIcon;   // the game's record of a drawable icon; the toolkit reads it only through this interface

class GUIGameFacade {
public:
    virtual ~GUIGameFacade() = default;

    // Viewports: 0 is the main view; secondary ones 1-14, -1 when none is free.
    virtual int OpenViewport(int kind) = 0;
    virtual void CloseViewport(int viewport) = 0;
    virtual void ResizeViewport(int viewport, int width, int height) = 0;
    virtual void SetViewportZoomScale(int viewport, float scale) = 0;
    virtual int GetViewportRotation(int viewport) = 0;
    virtual void SetViewportRotation(int viewport, int rotation) = 0;
    virtual void ScrollViewportTo(int viewport, int x, int y, int z, int mode) = 0;
    virtual void ScrollViewportToScreenPoint(int viewport, int x, int y, int mode) = 0;
    virtual bool DrawViewport(int viewport, int x, int y) = 0;
    virtual void DrawViewportScaled(int viewport, float x, float y, float width, float height) = 0;
    virtual void DrawViewportRegion(int viewport, int region, float x, float y, float width, float height) = 0;
    virtual void DrawParkMap(int x, int y) = 0;
    virtual void DrawPreview(int x, int y, int width, int height, int sourceWidth, int sourceHeight, float alpha) = 0;

    // Sprite images through the game's texture cache.
    virtual void SetIconBackgroundColour(uint32_t colour) = 0;
    virtual void SetIconPaletteMode(uint8_t opacity) = 0;
    virtual void SetSpriteFrameIndex(uint8_t index) = 0;
    virtual void SetSpriteRemapColours(uint8_t c1, uint8_t c2, uint8_t c3) = 0;
    virtual void DrawIcon(const GameIcon* icon, bool animate, int frameOffset, float time, int x, int y, int width,
                          int height) = 0;
    virtual void DrawGuestItemColoured(int guest, int item, int x, int y, int width, int height, int flags) = 0;
    virtual void DrawGuestItemPlain(int guest, int item, int x, int y, int width, int height, int flags) = 0;
    virtual void DrawMarkerImage(int kind, int colour, int x, int y, int width, int height, int flags) = 0;
    virtual void DrawPellmarkImage(int x, int y, int width, int height, int flags) = 0;
    // The icon's frame count (0: nothing to draw) and a frame's size in pixels (frames 0-3).
    virtual int GetIconFrameCount(const GameIcon* icon) = 0;
    virtual void GetIconFrameSize(const GameIcon* icon, int frame, int& width, int& height) = 0;

    // The HUD's frame time (seconds), its textures of resource sets 0-4 (3 is
    // "UI") and its interface sounds.
    virtual float GetFrameTime() = 0;
    virtual DataTexture* GetResourceSet(int index) = 0;
    virtual void PlayKeySound() = 0;
    virtual void PlayButtonPressSound() = 0;
    virtual void PlayButtonReleaseSound() = 0;
};

extern GUIGameFacade* g_pGUIGame;

// Before each sprite image: a transparent background, and the image's
// opacity following the widget's master alpha.
void GUIPrepareSprite(float masterAlpha);
