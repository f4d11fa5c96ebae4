// What the information windows with tab pages and row lists share: the tab
// buttons drawn from the game's images, the list look (row shades, the
// selected row, the scroll bar and arrows) and the guest mood faces.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "screens/common/ScreenParts.h"

class GUIButtonTarnelDraw;
class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;

// Rows of the lists: alternating shades by the row's place in the whole
// list, the selected row, and their texts.
constexpr ScreenRgba kListRowEven{0.227f, 0.223f, 0.192f, 1.0f};
constexpr ScreenRgba kListRowOdd{0.192f, 0.192f, 0.16f, 1.0f};
constexpr ScreenRgba kListRowSelected{1.0f, 0.85f, 0.25f, 1.0f};
constexpr ScreenRgba kListTextLight{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kListTextDim{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ScreenRgba kListTextDark{0.1f, 0.05f, 0.0f, 1.0f};
// The strip a window's status line stands on over its live view: dark
// enough that the line reads over the brightest the view can show.
constexpr ScreenRgba kStatusStripShade{0.0f, 0.0f, 0.0f, 0.7f};

// The mood faces of the "UI" sheet: 150 + face for faces 0-12, 71 otherwise.
constexpr int kMoodFaceRegionFirst = 150;
constexpr int kMoodFaceCount = 13;
constexpr int kMoodFaceUnknownRegion = 71;
constexpr int kTrackedMarkRegion = 74;
int MoodFaceRegion(int face);

// A tab button's face: one image of the game's sprites (animated frames
// when frames is above 1).
GameIcon InfoTabIcon(uint32_t sprite);
// Tab button k of a window's row at x = 14 + 22 k, y = -30 on its frame; the
// icon must live as long as the button.
GUIButtonTarnelDraw* SpawnInfoTab(int layer, GUIObject* frame, const GameIcon* icon, const char* name, int k);
// The current tab's button is toggled off and selected, the others on.
void ShowInfoTab(GUIObject* button, bool current);

// A list in the content frame: anchors centre / top, ordered from the top,
// the content view in the colour given.
GUIMultiView* SpawnInfoList(int layer, GUIObject* parent, float y, float width, float height,
                            const ScreenRgba& content);
// The scroll bar and the arrows of the list look; arrowSize is the arrows' size.
void AddInfoListScrolls(GUIMultiView* list, float arrowSize, float rowHeight);
// A row in its normal shade (by its place p in the whole list) or selected.
void PaintListRow(GUIView* row, int position, bool selected);
void PaintListText(GUIText* text, const ScreenRgba& normal, bool selected);
// The information window of a ride (kind 7) or a guest (kind 8) by its
// index: an open one is highlighted, else one opens (room made first).
void ShowThingWindow(int kind, int index);
// The first child of the object with the name, or null.
GUIObject* FindChildNamed(GUIObject* parent, const char* name);
