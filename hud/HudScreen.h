// Small helpers every HUD part shares for placing GUI objects: the screen
// size and the GUI scale of the engine, positions in screen units, and the
// GUI layer of an object. Each answers a neutral value without an engine.
#pragma once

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
class GUIText;
// A text's size in GUI units as it is now laid out (its lines built first).
Vector2 HudMeasureText(GUIText* text);
