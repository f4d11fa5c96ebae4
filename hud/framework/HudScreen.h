// Small helpers every HUD part shares for placing GUI objects: the screen
// size and the GUI scale of the engine, positions in screen units, and the
// GUI layer of an object. Each answers a neutral value without an engine.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"

class GUIObject;

float HudGUIScale();                          // 1 without an engine
float HudScreenWidth();                       // the engine's screen size (pixels); 0 without an engine
float HudScreenHeight();
// An object's position relative to its anchor, in screen units (the scaled
// axes multiplied by the GUI scale); (0, 0) for null.
Vector2 HudGetScreenPosition(GUIObject* object);
// Places an object in screen units (its axes are no longer scaled).
void HudSetScreenPosition(GUIObject* object, float x, float y);
int HudGetLayer(GUIObject* object);           // -1 for null or without an engine
// The pointer interface (mouse, keys, a resting pointer) is on rather than the
// touch one; every pointer switch of the HUD manager follows it. False without
// a HUD manager.
bool HudPointerInterface();
// Where a map point (world units) stands in the main view, y counted from
// the bottom as the GUI counts it; (0, 0) without a game manager.
Vector2 HudMapToScreen(int32_t x, int32_t y, int32_t z);
class GUIText;
// A text's size in GUI units as it is now laid out (its lines built first).
Vector2 HudMeasureText(GUIText* text);

class DataTexture;
class GUICircularBar;
// A ring of segments cut from a texture region, centred on its parent at
// (0, y), its arc from a start angle (degrees clockwise from straight up)
// over a length, lit clockwise by its coefficient (0 to begin); null
// without a GUI.
GUICircularBar* HudSpawnRing(int layer, GUIObject* parent, DataTexture* texture, int region, float outer, float inner,
                             int segments, float arcStart, float arcLength, const float* colour, float y = 0.0f);
