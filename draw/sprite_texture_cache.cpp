// The HUD's sprite pictures.
#include "draw/sprite_texture_cache.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "draw/draw_target.h"
#include "draw/sprite.h"

// Turns frames of HUD image sets into RGBA pictures and keeps them in a fixed ring of slots, so
// that a repeated frame is not drawn again. DrawFrame looks a picture up by its image ids and the
// current tint, has Fill draw it into the next slot when none matches, then hands it to the
// presenter. Palette, background colour and opacity are baked into the pictures, so changing one
// empties the slots. Set all of these before the DrawFrame they should affect.
SpriteTextureCache::SpriteTextureCache() : m_aSlots(kSpriteCacheSlots) {}

SpriteTextureCache::~SpriteTextureCache() = default;

// Slots are only marked unused; their pixel buffers stay allocated for the next Fill.
void SpriteTextureCache::Reset()
{
    for (Slot& slot : m_aSlots)
        slot.used = false;
    m_iNextSlot = 0;
    m_uDraws = 0;
}

void SpriteTextureCache::ReleaseTextures()
{
    for (Slot& slot : m_aSlots)
        slot.texture = PresenterTexture{};
    // Without this, Find could still return a slot whose texture was just dropped.
    Reset();
}

void SpriteTextureCache::BeginFrame(const uint8_t (*palette)[4]) { SetPalette(palette); }

void SpriteTextureCache::SetPalette(const uint8_t (*palette)[4])
{
    if (palette == nullptr)
        return;
    // Entry 0 stays the background colour.
    if (std::memcmp(&m_aPalette[1], &palette[1], sizeof m_aPalette - sizeof m_aPalette[0]) == 0)
        return;
    std::memcpy(&m_aPalette[1], &palette[1], sizeof m_aPalette - sizeof m_aPalette[0]);
    Reset();
}

void SpriteTextureCache::SetBackgroundColour(uint32_t colour)
{
    if (colour == m_uBackground)
        return;
    m_uBackground = colour;
    // The lowest byte is blue, in the palette's order: 0x102030 gives blue 0x30, green 0x20, red
    // 0x10.
    m_aPalette[0][0] = static_cast<uint8_t>(colour);
    m_aPalette[0][1] = static_cast<uint8_t>(colour >> 8);
    m_aPalette[0][2] = static_cast<uint8_t>(colour >> 16);
    m_aPalette[0][3] = static_cast<uint8_t>(colour >> 24);
    Reset();
}

void SpriteTextureCache::SetPaletteMode(int opacity)
{
    // Clamped before the comparison, so 300 after 255 counts as no change and keeps the pictures.
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == m_iOpacity)
        return;
    m_iOpacity = opacity;
    Reset();
}

// Needs no Reset: the tint is stored with each slot and compared in Find, so pictures in different
// tints lie side by side.
void SpriteTextureCache::SetTint(int a, int b, int c)
{
    m_aTint[0] = static_cast<uint8_t>(a);
    m_aTint[1] = static_cast<uint8_t>(b);
    m_aTint[2] = static_cast<uint8_t>(c);
}

void SpriteTextureCache::SetStage(int stage, int /*value*/) { m_iStage = std::clamp(stage, 0, 2); }

int SpriteTextureCache::UsedSlots() const
{
    return static_cast<int>(std::count_if(m_aSlots.begin(), m_aSlots.end(), [](const Slot& s) { return s.used; }));
}

SpriteTextureCache::Slot* SpriteTextureCache::Find(const uint32_t (&key)[3])
{
    for (Slot& slot : m_aSlots)
        if (slot.used && std::memcmp(slot.key, key, sizeof key) == 0 && std::memcmp(slot.tint, m_aTint, 3) == 0)
            return &slot;
    return nullptr;
}

void SpriteTextureCache::Fill(Slot& slot, const ImageSet& set, int frame)
{
    const int32_t width = std::clamp<int32_t>(set.aWidth[frame], 1, kSpriteCacheMaxSide);
    const int32_t height = std::clamp<int32_t>(set.aHeight[frame], 1, kSpriteCacheMaxSide);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0);
    DrawTarget target = {pixels.data(), 0, 0, width, height, 0, 0};
    const int images = std::clamp<int>(set.imagesPerFrame, 1, kImageSetImagesPerFrame);
    // Id 0 means no image except in first place, so at least one image is always measured and minX
    // and minY never stay at INT32_MAX.
    const auto drawn = [&](int image) { return image == 0 || set.aImageIds[frame * kImageSetImagesPerFrame + image] != 0; };
    // The frame's images stand on one origin, each at its own offset from
    // it, as in the park; the origin lies where the frame's measured box
    // starts at the picture's corner (a tree's crown above its trunk).
    int32_t originX = 0, originY = 0;
    if (set.ignoreSpriteOffsets == 0) {
        int32_t minX = INT32_MAX, minY = INT32_MAX;
        for (int image = 0; image < images; ++image)
            if (drawn(image)) {
                minX = std::min<int32_t>(minX, set.aOwnX[frame * kImageSetImagesPerFrame + image]);
                minY = std::min<int32_t>(minY, set.aOwnY[frame * kImageSetImagesPerFrame + image]);
            }
        // With own x offsets of -8 and -3 the origin is 8, which puts the images at columns 0 and
        // 5.
        originX = -minX;
        originY = -minY;
    }
    for (int image = 0; image < images; ++image)
        if (drawn(image))
            SpriteDraw(&target, set.aImageIds[frame * kImageSetImagesPerFrame + image], originX, originY, m_aTint[2],
                       set.ignoreSpriteOffsets != 0);
    slot.texture.width = width;
    slot.texture.height = height;
    slot.texture.rgba.resize(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint8_t* entry = m_aPalette[pixels[i]];
        uint8_t* out = &slot.texture.rgba[i * 4];
        // Palette entries are blue, green, red, so the bytes are swapped to RGBA. Index 0 gets
        // alpha 0 whatever the opacity, but keeps the background's colour.
        out[0] = entry[2];
        out[1] = entry[1];
        out[2] = entry[0];
        out[3] = pixels[i] == 0 ? 0 : static_cast<uint8_t>(m_iOpacity);
    }
    ++m_uDraws;
}

void SpriteTextureCache::DrawFrame(const ImageSet& set, int frame, float x, float y, float width, float height)
{
    // A frameCount of 0 is taken as 1, so frame 0 is still drawn.
    if (frame < 0 || frame >= kImageSetFrames || frame >= std::max<int>(set.frameCount, 1))
        return;
    uint32_t key[3] = {};
    for (int image = 0; image < kImageSetImagesPerFrame; ++image)
        key[image] = set.aImageIds[frame * kImageSetImagesPerFrame + image];
    Slot* slot = Find(key);
    if (slot == nullptr) {
        slot = &m_aSlots[static_cast<size_t>(m_iNextSlot)];
        // Once the ring is full, the slot filled longest ago is overwritten, even if it was drawn
        // recently.
        m_iNextSlot = (m_iNextSlot + 1) % kSpriteCacheSlots;
        slot->used = true;
        std::memcpy(slot->key, key, sizeof key);
        std::memcpy(slot->tint, m_aTint, 3);
        Fill(*slot, set, frame);
    }
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->DrawTexture(slot->texture, 0.0f, 0.0f, 1.0f, 1.0f, x, y, width, height);
}
