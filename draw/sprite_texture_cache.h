// Pictures of sprites for the HUD: an image set's frame is drawn from the
// sprite table into an 8-bit picture, turned into colour through the cache's
// palette (index 0 see-through) and kept in a slot, so that a list of icons
// costs one drawing per icon until the palette or the sprites change. The
// presenter draws the kept pictures onto the display.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/presenter.h"

struct ImageSet;

constexpr int kSpriteCacheSlots = 256;
constexpr int32_t kSpriteCacheMaxSide = 256;   // larger frames are cut

class SpriteTextureCache {
public:
    SpriteTextureCache();
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    void Reset();                              // every slot empty
    void ReleaseTextures();                    // the same; the presenter's textures are gone
    void BeginFrame(const uint8_t (*palette)[4]);
    void SetPalette(const uint8_t (*palette)[4]);
    void SetBackgroundColour(uint32_t colour); // palette entry 0 (x, red, green, blue from the top byte), when it changes
    void SetPaletteMode(int opacity);          // 0-255: the pictures' opacity; a change redraws them
    void SetOption(int value) { m_iOption = value; }
    void SetTint(int a, int b, int c);         // the remap colours of the next pictures
    void SetStage(int stage, int value);       // 0-2: which pass the next pictures belong to
    void Invalidate() { Reset(); }
    // Draws frame (0-3) of the set at the display rectangle (x, y bottom left, y up).
    void DrawFrame(const ImageSet& set, int frame, float x, float y, float width, float height);
    int UsedSlots() const;
    uint32_t DrawCount() const { return m_uDraws; }    // pictures drawn into slots since the last reset

private:
    struct Slot {
        bool used = false;
        uint32_t key[3] = {};                  // the frame's images
        uint8_t tint[3] = {};
        PresenterTexture texture;
    };
    Slot* Find(const uint32_t (&key)[3]);
    void Fill(Slot& slot, const ImageSet& set, int frame);

    std::vector<Slot> m_aSlots;
    uint8_t m_aPalette[256][4] = {};
    uint32_t m_uBackground = 0;
    int m_iOpacity = 255;
    int m_iOption = 0;
    int m_iStage = 0;
    uint8_t m_aTint[3] = {};
    int m_iNextSlot = 0;
    uint32_t m_uDraws = 0;
};
