// Painting a guest or staff member: its animation image for the view
// direction, in its two clothing colours.
#include "core/people/guests.h"
#include "core/world/entity.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/sprite.h"

void PersonPaint(Entity* entity, int z, int imageDirection)
{
    if (entity == nullptr || entity->x == kEntityLocationNull)
        return;
    int frame = 0;
    const PersonAnimationGroup group = PersonAnimationOf(*entity, &frame);
    const uint32_t index = kPersonImageFirst + static_cast<uint32_t>(group) * kPersonImagesPerGroup +
                           static_cast<uint32_t>(frame) * 4 + static_cast<uint32_t>((imageDirection >> 3) & 3);
    const uint32_t image = ImageIdWithColours(index, entity->person.colour1 & kImageColourMask,
                                              entity->person.colour2 & kImageColourMask);
    PaintAddImageWithBox(image, static_cast<uint16_t>(z), 0, 0, 1, 1, 11, -5, -5, 0);
}
