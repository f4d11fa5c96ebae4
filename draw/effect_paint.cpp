// The painters of effect entities and litter, by effect kind.
#include <span>

#include "core/world/effects.h"
#include "core/world/entity.h"
#include "core/world/map.h"
#include "draw/draw_target.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/sprite.h"
#include "draw/viewport.h"

namespace {

// Turns the stored state of an effect or litter item into one sprite for the paint session.
// PaintEntity picks the effect painter from EffectPaintTable by kind, after setting the session's
// origin to the entity, and passes the height and a direction of 0 to 31 already turned by the
// view. Most painters add a frame number to an image base and go through AddEffectImage; jets and
// litter give a box of their own. Debris, jets, birds and litter show at the closest zoom only,
// and having no draw target counts as closest.
bool IsClosestZoom()
{
    return g_pDrawTarget == nullptr || g_pDrawTarget->zoomShift == 0;
}

} // namespace

// ---- Effects -------------------------------------------------------------------------------------

namespace {

constexpr uint32_t kImageSteamPuff = 22676;
// The bases lie 12 images apart, so a debris frame must stay below 12 * 256 to remain in its own
// set.
constexpr uint32_t kImageDebris[5] = {22616, 22628, 22640, 22652, 22664};
constexpr uint32_t kImageCloud = 22917;
constexpr uint32_t kImageSplash = 22966;
constexpr uint32_t kImageFlare = 22935;
constexpr uint32_t kImageWaterJet = 23012;
constexpr uint32_t kImageBalloon = 22690;
constexpr uint32_t kImageBalloonPopping = 22698;
constexpr uint32_t kImageBird = 23172;
constexpr uint32_t kImageSnowJet = 23076;

void AddEffectImage(uint32_t image, int z)
{
    PaintAddImage(image, static_cast<uint16_t>(z), 0, 0, 1, 1, 1);
}

void PaintSteamPuff(Entity* entity, int z, int)
{
    // Frames count in 256ths of an image: frame 700 shows image 2 of the puff.
    AddEffectImage(kImageSteamPuff + entity->effect.frame / 256u, z);
}

// Fills the slot of kind 1, so that the table can be called without a null test.
void PaintNothing(Entity*, int, int) {}

void PaintDebris(Entity* entity, int z, int)
{
    if (!IsClosestZoom())
        return;
    const EntityEffect& e = entity->effect;
    // The remainder keeps the index inside the five bases: type 7 uses base 2.
    const uint32_t image = kImageDebris[e.debrisType % 5] + e.frame / 256u;
    AddEffectImage(ImageIdWithColours(image, e.colour1 & kImageColourMask, e.colour2 & kImageColourMask), z);
}

void PaintCloud(Entity* entity, int z, int)
{
    AddEffectImage(kImageCloud + entity->effect.frame / 256u, z);
}

void PaintSplash(Entity* entity, int z, int)
{
    AddEffectImage(kImageSplash + entity->effect.frame / 256u, z);
}

void PaintFlare(Entity* entity, int z, int)
{
    AddEffectImage(kImageFlare + entity->effect.frame / 256u, z);
}

void PaintJet(Entity* entity, int z, int imageDirection, uint32_t imageBase)
{
    if (imageDirection >= 32 || !IsClosestZoom())
        return;
    const EntityEffect& e = entity->effect;
    // Each quarter turn has 16 images: direction 24 with step counter 0x0512 gives 3 * 16 + 5 = 53
    // past the base.
    const uint32_t image = imageBase + 16 * static_cast<uint32_t>(imageDirection / 8) + (e.stepCounter >> 8);
    const int view = g_uViewRotation & 3;
    const bool mirrored = (e.directionAndFlags & 0x8000) != 0;
    // Mirroring and a half-turned view each flip the side, so both together cancel out and give 3
    // again.
    const int16_t s = mirrored != ((view & 2) != 0) ? -3 : 3;
    const bool alongX = (view & 1) == 0;
    // View 0 unmirrored has its box from x -32 to 0 at y 3; view 1 has it from y 0 to 32 at x 3.
    const int32_t boxX[4] = {-32, s, 0, s};
    const int32_t boxY[4] = {s, 0, s, -32};
    PaintAddImageWithBox(image, static_cast<uint16_t>(z + 6), 0, 0, alongX ? 32 : 1, alongX ? 1 : 32, 4, boxX[view],
                         boxY[view], 0);
}

void PaintWaterJet(Entity* entity, int z, int imageDirection)
{
    PaintJet(entity, z, imageDirection, kImageWaterJet);
}

void PaintSnowJet(Entity* entity, int z, int imageDirection)
{
    PaintJet(entity, z, imageDirection, kImageSnowJet);
}

void PaintBalloon(Entity* entity, int z, int)
{
    const EntityEffect& e = entity->effect;
    // Both sets loop over 8 images: frame 0x0A00 is 10, and 10 & 7 shows image 2.
    const uint32_t image = (e.popping != 0 ? kImageBalloonPopping : kImageBalloon) + ((e.frame >> 8) & 7);
    AddEffectImage(ImageIdWithPrimary(image, e.balloonColour & kImageColourMask), z);
}

void PaintBird(Entity* entity, int z, int imageDirection)
{
    if (!IsClosestZoom())
        return;
    const EntityEffect& e = entity->effect;
    // An unknown state falls back to flying in, which keeps the lookup in kBirdFrameLists within
    // range.
    const uint8_t state = e.birdState <= kBirdFlyingAway ? e.birdState : static_cast<uint8_t>(kBirdFlyingIn);
    const int index = e.birdFrameIndex < 0 ? 0 : e.birdFrameIndex;
    // Past the end of the list (only in a damaged park) the first frame shows.
    const std::span<const uint8_t> list = kBirdFrameLists[state];
    const uint8_t frame = static_cast<size_t>(index) < list.size() ? list[index] : list[0];
    // Four directions per frame: direction 20 and frame 3 give 2 + 12 = 14 past the base.
    AddEffectImage(kImageBird + static_cast<uint32_t>(imageDirection / 8) + 4u * frame, z);
}

} // namespace

// The position in the table is the effect kind, so the order is fixed.
const EntityPainter EffectPaintTable[kEffectKindCount] = {
    PaintSteamPuff, // 0
    PaintNothing,   // 1
    PaintDebris,    // 2
    PaintCloud,     // 3
    PaintSplash,    // 4
    PaintFlare,     // 5
    PaintWaterJet,  // 6
    PaintBalloon,   // 7
    PaintBird,      // 8
    PaintSnowJet,   // 9
};

// ---- Litter -------------------------------------------------------------------------------------

void LitterPaint(Entity* entity, int z, int imageDirection)
{
    if (!IsClosestZoom() || entity->kind >= kLitterKindCount)
        return;
    constexpr uint32_t kLitterBase = 23140;
    constexpr uint32_t kLitterLargeBases[4] = {23156, 23160, 23164, 23168};
    const uint32_t turn = static_cast<uint32_t>(imageDirection >> 3);
    // Kinds below 8 have two views each, the rest four. Kind 3 at direction 16 gives 23140 + 6 + 0
    // = 23146; kind 9 at direction 24 gives 23160 + 3 = 23163.
    const uint32_t image = entity->kind < 8 ? kLitterBase + 2u * entity->kind + (turn & 1)
                                            : kLitterLargeBases[entity->kind - 8] + (turn & 3);
    PaintAddImageWithBox(image, static_cast<uint16_t>(z), 0, 0, 4, 4, 0, -4, -4, 2);
}
