// The game's side of the GUI toolkit's game views and icon widgets: the
// toolkit asks through GUIGameFacade, and this answers through the game
// manager (views, pictures, icons) and the HUD manager (textures, time,
// interface sounds). The application manager makes the one instance and
// sets g_pGUIGame to it while it lives.
#pragma once

#include "gui/GUIGameFacade.h"

class GameGUIFacade : public GUIGameFacade {
public:
    GameGUIFacade();
    ~GameGUIFacade() override;
    GameGUIFacade(const GameGUIFacade&) = delete;
    GameGUIFacade& operator=(const GameGUIFacade&) = delete;

    int OpenViewport(int kind) override;
    void CloseViewport(int viewport) override;
    void ResizeViewport(int viewport, int width, int height) override;
    void SetViewportZoomScale(int viewport, float scale) override;
    int GetViewportRotation(int viewport) override;
    void SetViewportRotation(int viewport, int rotation) override;
    void ScrollViewportTo(int viewport, int x, int y, int z, int mode) override;
    void ScrollViewportToScreenPoint(int viewport, int x, int y, int mode) override;
    bool DrawViewport(int viewport, int x, int y) override;
    void DrawViewportScaled(int viewport, float x, float y, float width, float height) override;
    void DrawViewportRegion(int viewport, int region, float x, float y, float width, float height) override;
    void DrawParkMap(int x, int y) override;
    void DrawPreview(int x, int y, int width, int height, int sourceWidth, int sourceHeight, float alpha) override;
    void SetIconBackgroundColour(uint32_t colour) override;
    void SetIconPaletteMode(uint8_t opacity) override;
    void SetSpriteFrameIndex(uint8_t index) override { m_uFrameIndex = index; }
    void SetSpriteRemapColours(uint8_t c1, uint8_t c2, uint8_t c3) override;
    void DrawIcon(const GameIcon* icon, bool animate, int frameOffset, float time, int x, int y, int width,
                  int height) override;
    void DrawGuestItemColoured(int guest, int item, int x, int y, int width, int height, int flags) override;
    void DrawGuestItemPlain(int guest, int item, int x, int y, int width, int height, int flags) override;
    void DrawMarkerImage(int kind, int colour, int x, int y, int width, int height, int flags) override;
    void DrawPellmarkImage(int x, int y, int width, int height, int flags) override;
    int GetIconFrameCount(const GameIcon* icon) override;
    void GetIconFrameSize(const GameIcon* icon, int frame, int& width, int& height) override;
    float GetFrameTime() override;
    DataTexture* GetResourceSet(int index) override;
    void PlayKeySound() override;
    void PlayButtonPressSound() override;
    void PlayButtonReleaseSound() override;

private:
    uint8_t m_uFrameIndex = 0;
};
