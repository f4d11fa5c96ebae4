// Drawing vertex lists with the GL ES 2 programs, and the orientations the
// game allows.
#pragma once

#include <cstdint>
#include <vector>

#include "Shared/BrannicEngine2/MthUtil.h"

class BEShader;
class DataTexture;

// The GL primitive of a primitive number: 0 triangle strip, 1 triangles,
// 2 triangle fan, 3 lines, 4 line loop, 5 line strip, 6 points, else lines.
uint32_t GLUtilsPrimitive(int primitive);
// Whether an interface orientation (1 portrait, 2 upside down, 3 landscape
// right, 4 landscape left) is allowed by an orientation bit set.
bool GLUtilsOrientationAllowed(int orientations, int orientation);

// Draws count vertices of the shader's data as the primitive, with the
// texture on unit 0 (null: none; a texture-and-colour shader then draws in
// its plain colour). A colour of alpha 0 or less, or a texture without its
// GL texture yet, draws nothing.
void GLUtilsDrawWithShader(int primitive, int count, BEShader* shader, const DataTexture* texture);
// The same with a GL texture name (0: none).
void GLUtilsDrawWithShaderTexture(int primitive, int count, BEShader* shader, uint32_t texture);
// Draws positions (components floats per vertex) in one colour (null:
// opaque white), textured when a texture is given, under the model
// transform and the projection (null: the engine's).
void GLUtilsDrawVertList(const float* positions, int count, int components, int primitive, const float* colour,
                         uint32_t texture, const float* texCoords, const Matrix43* model, const Matrix43* projection);
// The bound frame buffer's width x height pixels as a picture shows them:
// the top row first, red, green, blue and an opaque alpha (what the screen
// keeps in its alpha is not shown).
std::vector<uint8_t> GLUtilsReadPixels(int width, int height);
