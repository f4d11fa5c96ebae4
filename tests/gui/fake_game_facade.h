// A fake game facade: records every call as a line of text and answers
// viewport numbers, rotations and icon frames from its fields.
#pragma once

#include <string>
#include <vector>

#include "gui/GUIGameFacade.h"

// Stands in for the game behind the GUI, so that a test can compare what a widget asked for with
// plain text. The drawing, viewport and sound calls go through Log, which adds one line to calls:
// a name, then the logged arguments cut to int. The queries answer from the public fields and
// leave no line. The constructor publishes the object through g_pGUIGame and the destructor sets
// that to null, so one fake should live at a time and must outlast the widgets that use it.
class FakeGameFacade : public GUIGameFacade {
public:
    FakeGameFacade() { g_pGUIGame = this; }
    ~FakeGameFacade() override { g_pGUIGame = nullptr; }

    // The comma operator runs Log for its side effect and then yields the number. Each open gets
    // the same nextViewport until a test changes it; -1 plays a failed open.
    int OpenViewport(int kind) override { return Log("open", kind), nextViewport; }
    void CloseViewport(int viewport) override { Log("close", viewport); }
    void ResizeViewport(int viewport, int width, int height) override { Log("resize", viewport, width, height); }
    // The cast drops the fraction, so 1.5 is logged as 1.
    void SetViewportZoomScale(int viewport, float scale) override { Log("zoom", viewport, static_cast<int>(scale)); }
    int GetViewportRotation(int) override { return rotation; }
    void SetViewportRotation(int viewport, int value) override { Log("rotate", viewport, value); }
    void ScrollViewportTo(int viewport, int x, int y, int z, int mode) override { Log("scroll", viewport, x, y, z, mode); }
    void ScrollViewportToScreenPoint(int viewport, int x, int y, int mode) override { Log("point", viewport, x, y, mode); }
    bool DrawViewport(int viewport, int x, int y) override { return Log("view", viewport, x, y), true; }
    void DrawViewportScaled(int viewport, float x, float y, float w, float h) override
    {
        Log("scaled", viewport, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
    }
    void DrawViewportRegion(int viewport, int region, float x, float y, float w, float h) override
    {
        Log("region", viewport, region, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
    }
    void DrawParkMap(int x, int y) override { Log("map", x, y); }
    void DrawPreview(int x, int y, int w, int h, int sw, int sh, float alpha) override
    {
        // Alpha is logged in whole hundredths, as a plain int cast would turn 0.5 into 0.
        Log("preview", x, y, w, h, sw, sh, static_cast<int>(alpha * 100));
    }
    void SetIconBackgroundColour(uint32_t colour) override { Log("background", static_cast<int>(colour)); }
    void SetIconPaletteMode(uint8_t opacity) override { Log("opacity", opacity); }
    void SetSpriteFrameIndex(uint8_t index) override { Log("frame", index); }
    void SetSpriteRemapColours(uint8_t a, uint8_t b, uint8_t c) override { Log("remap", a, b, c); }
    void DrawIcon(const GameIcon*, bool animate, int, float, int x, int y, int w, int h) override
    {
        // The icon pointer and the unnamed int and float are left out of the line; animate shows
        // as 0 or 1.
        Log("icon", animate, x, y, w, h);
    }
    void DrawGuestItemColoured(int guest, int item, int x, int y, int w, int h, int) override
    {
        Log("itemColoured", guest, item, x, y, w, h);
    }
    void DrawGuestItemPlain(int guest, int item, int x, int y, int w, int h, int) override
    {
        Log("itemPlain", guest, item, x, y, w, h);
    }
    void DrawMarkerImage(int kind, int colour, int x, int y, int w, int h, int) override
    {
        Log("marker", kind, colour, x, y, w, h);
    }
    void DrawPellmarkImage(int x, int y, int w, int h, int) override { Log("pellmark", x, y, w, h); }
    int GetIconFrameCount(const GameIcon*) override { return iconFrames; }
    void GetIconFrameSize(const GameIcon*, int frame, int& w, int& h) override
    {
        // The width grows with the frame number, so a position worked out from it shows which
        // frame was measured: frame 1 is 50 x 20.
        w = 40 + frame * 10;
        h = 20;
    }
    float GetFrameTime() override { return frameTime; }
    DataTexture* GetResourceSet(int index) override { return index == 3 ? uiTexture : nullptr; }
    void PlayKeySound() override { Log("keySound"); }
    void PlayButtonPressSound() override { Log("pressSound"); }
    void PlayButtonReleaseSound() override { Log("releaseSound"); }

    std::vector<std::string> calls;
    int nextViewport = 3;
    int rotation = 2;
    int iconFrames = 4;
    float frameTime = 1.0f / 60.0f;
    DataTexture* uiTexture = nullptr;

private:
    template <typename... Args> void Log(const char* name, Args... args)
    {
        // The fold appends the arguments from left to right, each after a space, as in "close 3".
        // With no arguments the line is the bare name, without a trailing space.
        std::string line = name;
        ((line += " " + std::to_string(static_cast<int>(args))), ...);
        calls.push_back(line);
    }
};
