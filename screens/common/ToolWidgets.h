// The widgets the construction screens build alike: icon buttons of the
// "UI" sheet with their icon and back images, texts, the labels of the
// build, change and remove buttons ("Build:" at the left with the price
// beside it, or the plain word centred), and showing, hiding and hitting
// objects. Each answers null or does nothing without an engine or without
// the object.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"
#include "screens/common/ScreenParts.h"

class GUIButtonFrame;
class GUIButtonTarnelDraw;
class GUIFrameView;
class GUIMultiView;
class GUIView;
struct GameIcon;
struct ImageSet;
class HudTemplates;
class GUIButtonIcon;
class GUIObject;
class GUIText;

using ToolRgba = ScreenRgba;
constexpr ToolRgba kToolBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr ToolRgba kToolLight{0.95f, 0.9f, 0.85f, 1.0f};
// A cost beside a tool's label: black on the touch interface's light
// buttons, light on the pointer interface's frameless ones.
const ToolRgba& ToolCostColour();

// The back images of an icon button in the template's order: Normal, Down, Disabled (state 4), Off.
struct ToolBack {
    int normal, down, disabled, off;
};

// A GUI object of the type on the layer, from the engine's GUI manager.
GUIObject* ToolSpawn(int type, int layer);
// The style templates back at their defaults.
HudTemplates* ToolStyle();
// True when the point (pixels, y up) lies on a window's title bar, its
// content or its close button's touch area (the window parts first in slots).
bool ToolWindowHit(GUIObject* const* slots, const Vector2& point);
// True when the object is one of the window's slots (never for null).
bool ToolWindowOwns(GUIObject* const* slots, size_t count, const GUIObject* object);
template <size_t N> bool ToolWindowOwns(GUIObject* const (&slots)[N], const GUIObject* object)
{
    return ToolWindowOwns(slots, N, object);
}
// A selector's strip of entries: the list laid out in its parent's centre,
// its content clear, scrolled with the pointer's vertical bar and arrows or
// the touch interface's horizontal ones.
void ToolStripList(GUIMultiView* list, GUIObject* parent, float width, float height, bool pointer);
// One entry of a strip: a frame "<prefix>Frame<index>" of the frame image at
// (x, y) from the content's top left, and on its centre the entry's button
// "<prefix>Item<index>", lit white by the "UI" regions 12 (normal) and 13
// (off), showing the images through the icon kept for it. The caller sizes
// and places the button. The button is null when the frame is.
struct ToolStripEntry {
    GUIFrameView* frame;
    GUIButtonTarnelDraw* button;
};
ToolStripEntry ToolStripEntryMake(int layer, GUIObject* content, const char* prefix, int index, int frameImage,
                                  float x, float y, float width, float height, GameIcon& icon,
                                  const ImageSet& images);

// A tool window's close: its close button disabled, the tool ended through
// the HUD that runs it, the information windows docked while a tool is still
// active. True: the window goes with its tool.
bool ToolWindowCancel(GUIObject* const* slots, void (*endTool)());

// A face of the game's images on a backing: the backing, "UI" region 1 or
// 124, 28 x 24 at (x, y) on the parent; the face 20 x 20 centred on it, faceY
// higher, clear at rest, grey when disabled, white when pressed, showing the
// icon fitted. Either is null without an engine.
struct ToolFace {
    GUIView* backing;
    GUIButtonTarnelDraw* face;
};
ToolFace ToolFaceOnBacking(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float faceY,
                           int backRegion, const char* name, const GameIcon* icon);

// An icon button of the "UI" sheet: the template's colours as they stand,
// the icon in every state and the four back images.
GUIButtonIcon* ToolIconButton(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, const char* name, float x,
                              float y, int icon, const ToolBack& back, bool toggle);
// A text of the "Font1" font.
GUIText* ToolTextObject(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y,
                        float charSize, const ToolRgba& colour, int horzJustify, int vertJustify);
// The label of a text button: at the left edge (x inset 4) or centred; its height stays.
void ToolButtonLabel(GUIObject* button, const char* text, bool left);
// "%s:" of a key's text at the left when withPrice, else the plain text centred.
void ToolPricedLabel(GUIObject* button, const char* key, bool withPrice);
const char* ToolButtonLabelText(GUIObject* button);

// Shows or hides the object with its children; nothing when it already is so.
void ToolShow(GUIObject* object, bool shown);
bool ToolShown(GUIObject* object);                 // the object and its parents are drawn
void ToolEnable(GUIObject* button, bool enabled);  // buttons only
bool ToolEnabled(GUIObject* button);
// A toggle's state: on is its resting look, off its selected (Off) look.
void ToolToggle(GUIObject* button, bool on);
bool ToolToggleOn(GUIObject* button);
void ToolPlace(GUIObject* object, float x, float y);
// The icon region of an icon button in every state.
void ToolSetIcon(GUIObject* button, int icon);
Vector2 ToolPosition(GUIObject* object);
// True when the object is drawn and the point (pixels, y up) lies inside it.
bool ToolHit(GUIObject* object, const Vector2& point);
bool ToolNamed(GUIObject* object, const char* name);
// Destroys the object with its children and clears the pointer.
void ToolDestroy(GUIObject*& object);
template <typename T> void ToolDestroyAs(T*& object)
{
    GUIObject* plain = object;
    ToolDestroy(plain);
    object = nullptr;
}
