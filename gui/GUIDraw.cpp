// GUIDrawLine and GUIDrawRect: vertex lists of three components (z = 0),
// no texture, handed to the engine's platform.
#include "gui/GUIDraw.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"

// Builds a short vertex list on the stack and draws it at once in one colour, under an identity
// transform, so the coordinates passed in are the ones drawn. Both functions draw nothing while
// there is no engine.
void GUIDrawLine(const Vector2& from, const Vector2& to, const float colour[4])
{
    if (g_pEngine == nullptr)
        return;
    const float vertices[6] = {from.x, from.y, 0.0f, to.x, to.y, 0.0f};
    Matrix43 identity;
    MthMatrix34_Identity(identity);
    g_pEngine->DrawVertList(kPrimLines, 2, vertices, 3, nullptr, colour, &identity, 0);
}

void GUIDrawRect(const float colour[4], float x, float y, float width, float height)
{
    if (g_pEngine == nullptr)
        return;
    // Strip order, row by row: the corners at y come before those at y + height.
    const float vertices[12] = {x, y, 0.0f, x + width, y, 0.0f, x, y + height, 0.0f, x + width, y + height, 0.0f};
    Matrix43 identity;
    MthMatrix34_Identity(identity);
    g_pEngine->DrawVertList(kPrimTriangleStrip, 4, vertices, 3, nullptr, colour, &identity, 0);
}
