// Small pieces the screens build from: plain views, texts and full-screen
// shades spawned and dressed in one call, texts by key, object names and
// bounds in GUI units. Each answers null or a neutral value without an
// engine, so a screen built without one is simply empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/MthUtil.h"
#include "hud/framework/HudTemplates.h"

class DataTexture;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIObject;
class HudLayout;
class HudLayoutManager;
class GUIText;
class GUIView;

// The screens' colours are the style template's (the text colours by what
// a text stands on among them, hud/framework/HudTemplates.h).
using ScreenRgba = HudColour;

class HudManager;
// Plays one of the HUD manager's interface sounds (PlayButtonPressSound and
// its kin), when there is a HUD manager.
void PlayHudSound(void (HudManager::*play)());
// A texture of the HUD's resource sets (HudResourceSet), or null.
DataTexture* ScreenSet(int set);

// A GUI object of any registered class (GUIObjectTypeId) on a layer, or null.
GUIObject* SpawnScreenObject(int type, int layer);
// A plain view: anchors, centre offset and size in GUI units, colour; with
// a region of the "UI" sheet when region is 0 or more.
GUIView* SpawnScreenView(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float width,
                         float height, const ScreenRgba& colour, bool touchable, int region = -1);
// A view as large as the screen, centred: the shades and touch catchers.
GUIView* SpawnScreenShade(int layer, const ScreenRgba& colour);
// Sizes a shade to the screen again (after a resize).
void FitScreenShade(GUIObject* shade);
// A text in the "Font1" font (or the outlined one), anchored and placed.
GUIText* SpawnScreenText(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y,
                         float charSize, const ScreenRgba& colour, int horzJustify, int vertJustify,
                         bool outlined = false);

// A text button's label centred on the button: the style templates set it
// in from the button's left edge for left-justified labels.
void CentreButtonLabel(GUIButtonFrame* button);

// An area at the top right of the screen, of the colour (clear in play),
// that widens a corner button's touch target; it takes touches beyond any
// parent's bounds.
GUIView* SpawnCornerTouchArea(int layer, float x, float y, float width, float height, const ScreenRgba& colour);
// A tool bar at the bottom left of the screen: its back, a text button of
// the width, 24 high, at (x, 16), that takes no touch of its own.
GUIButtonFrame* SpawnToolBarBack(int layer, float width, float x);
// One of the bar's tools, 24 square, at x from the bar's left: the glyph
// (30 square, iconY higher) over the back images in the template's order
// (normal, down, disabled, off), its body grey while pressed.
GUIButtonIcon* SpawnToolBarTool(int layer, GUIButtonFrame* bar, const char* name, int icon, const int (&backs)[4],
                                float x, float iconY);

// Destroys an object (with its children) and clears the pointer.
void DestroyScreenGUIObject(GUIObject* object);
template <typename T> void DestroyScreenObject(T*& object)
{
    DestroyScreenGUIObject(object);
    object = nullptr;
}

// True when the object exists and carries the name.
bool IsNamed(GUIObject* object, const char* name);
// True when the object exists, is drawn (with its parents) and the point
// (screen pixels, y up) lies within its bounds.
bool IsDrawnAndHit(GUIObject* object, const Vector2& point);
// True when the object and every parent above it are drawn.
bool IsDrawn(GUIObject* object);
void ShowScreenObject(GUIObject* object, bool shown);
// The strips and tips above the dialogs' layer stand aside while a dialog
// waits for its answer: the root is hidden then and shown again after (aside
// remembers which). True while it stands aside, its time to be held.
bool StandAsideForDialogs(GUIObject* root, bool& aside);
// The game-speed indicator above a pause button: the speed's picture (246 +
// the speed for speeds 1 to 3, else 246); hidden with its touch area at speed
// 0 or when asked (the blink then starts again), else shown for the first
// half of each blink period.
void ShowSpeedIndicator(GUIView* indicator, GUIView* area, int speed, bool hidden, float dt, float period,
                        float& phase);
// An object's bounds centre and size in GUI units (y up, from the bottom left).
Vector2 ObjectCentreUnits(GUIObject* object);
Vector2 ObjectSizeUnits(GUIObject* object);
// The screen's size in GUI units.
Vector2 ScreenSizeUnits();
// A box in GUI units (x0, y0 its low corner); boxes that only touch do not meet.
struct UnitBox {
    float x0, y0, x1, y1;
    bool Meets(const UnitBox& other) const { return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1; }
    bool Empty() const { return !(x0 < x1); }
};
// An object's drawn bounds in GUI units (scale: points a GUI unit).
UnitBox UnitBoundsOf(GUIObject* object, float scale);

// A box anchored centre / centre (a dialog's) moved from the middle of the
// screen to the nearest place where it covers no drawn button of the
// screens under it (its own buttons aside) and none of the objects given;
// it stays in the middle when there is no such place, or no need. The
// result tells what it kept clear of: given back as `last`, the place is
// kept while that has not changed (a screen that comes in under the box
// after it opened moves it the next frame).
uint64_t PlaceBoxClear(GUIObject* box, const std::vector<GUIObject*>& keepClear = {}, uint64_t last = 0);

// A scenario's description as a screen shows it beside the objective: a
// description that ends with the objective's own words (as the built-in
// scenarios' do, for readers that show the description alone) has them
// left off, so the objective is not read twice.
std::string DescriptionBesideObjective(const char* description, const char* objective);

// Room for one more information window: fewer than the limit are open, or
// the layout manager closes one for it (and says so when it cannot).
bool MakeRoomForInfoWindow(HudLayoutManager& layouts);
// An open window asked for again: a docking one comes to the top and
// undocks; any other is highlighted.
void BringWindowForward(HudLayout* window);
// The entry of the view-options selector of the name that the object is:
// its view option turned over, and the options screen shows it (where it is
// open); nothing for any other object.
void ToggleChosenViewOption(GUIObject* object, const char* selector);
// A yes / no question is up: a list under it takes no new press meanwhile.
bool IsYesNoDialogOpen();
// The window of the layout type brought forward where it is open, else
// opened where there is room for it.
void RaiseOrOpenWindow(HudLayoutManager& layouts, int type);

// ---- The park's information windows (staff, lists, map) -------------------------------------
// The window-open sound and the information class (docks, stacks, counts
// against the limit).
void BeginInfoWindow(HudLayout& window);
// The point lies on the title bar, the content or the close button's touch area.
bool WindowHit(const HudWindowParts& parts, const Vector2& point);
// The frame's parts at the start of a window's object table.
HudWindowParts WindowPartsOf(GUIObject* const* slots);
// True when the object is one of a window's objects.
bool SlotsOwn(GUIObject* const* slots, int count, const GUIObject* object);
// The tab buttons' looks: the current tab selected, the others raised.
void ShowTabButtons(GUIObject* const* tabs, int count, int current);
// A new information window's place: on the screen across, stepped below the
// windows it would cover, on the screen upright (and off the tool bar).
void PlaceNewInfoWindow(HudLayout& window, HudWindowParts parts, bool offToolbar);
