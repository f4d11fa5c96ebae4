// What the construction tools and their screens ask of the HUD around them:
// ending a tool in whichever HUD (in-game or editor) runs it, the park
// view's floating money and finger scrolling, the information windows'
// docking, the tutorial's hint triggers, the warnings with the game's error
// texts, and the small reads every tool screen makes (the input style, a
// text by key, the main view's rotation). Each does nothing without the
// object it reaches, so a screen runs in a test with only a HUD manager.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"
#include "hud/facade/FacadeRecords.h"

class GUIObject;
class GUIText;

constexpr float kToolWarningSeconds = 2.0f;     // a refusal of the game stays this long
constexpr int kToolMainView = 0;                 // the park view every tool works on

// "(%s)" of a key's text, into buffer.
void ToolParenthesised(char* buffer, size_t capacity, const char* key);
int ToolViewRotation();                          // the main view's rotation, 0 without a game
// True when the point (pixels, y up) lies over any screen.
bool ToolPointOverScreen(const Vector2& point);
Vector2 ToolPointerPosition();
bool ToolKeyDown(int key);

// Ending and opening tools through the HUD that runs them.
void ToolEndRide();
void ToolEndPath();
void ToolEndScenery();
void ToolOpenScenery();
bool ToolSceneryActive();
void ToolOpenRideInfo(ThingRef ride);
// The information windows dock while a tool is still active, else they undock.
void ToolDockInfoWindows();
void ToolCloseLayout(int type);
bool ToolLayoutOpen(int type);

// The park view: money floating up from a map point; one-finger scrolling and
// pinch zoom, which a tool switches off while the finger drags a height.
void ToolShowFloatingCost(int64_t amount, int32_t x, int32_t y, int32_t z);
bool ToolViewDragScrollOn();
void ToolSetViewDragging(bool on);
bool ToolViewMouseDragged();                     // the secondary button moved the view
bool ToolViewMouseHeld();

// The tutorial: the construction kind a screen reports and the hints its buttons trigger.
void ToolHintTarget(int target);
void ToolHint(int hint);

// A refusal: the text the game's error code and text make, as a warning for
// two seconds, at a map point when x and y are not -1.
void ToolShowError(int code, const char* text, int x = -1, int y = -1, int z = -1);
// Money as the whole currency text into buffer; empty for 0 and the money sentinel.
void ToolMoneyText(char* buffer, size_t capacity, int64_t money);
bool ToolMoneySet(int64_t money);                // neither 0 nor the money sentinel
// Money is hidden: a park without money, or an editor.
bool ToolMoneyHidden();
