// The information windows' shared pieces.
#include "screens/common/InfoWindowParts.h"

#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudGame.h"

namespace {
// Makes and paints the pieces that information windows share, tabs, lists and mood faces, and
// opens the window of a ride or a person. The spawn functions return null when the piece cannot be
// made, and the paint and scroll helpers accept null, so a caller can pass results straight on.
// ShowThingWindow stands apart: it goes through the game, layout and HUD managers and does nothing
// if one of them is absent.
constexpr int kRawSpriteCategory = 6;   // the icon draws its set's images as they are
constexpr float kTabX = 14.0f;
constexpr float kTabStep = 22.0f;
constexpr float kTabY = -30.0f;
} // namespace

// Faces count from 0, so face 0 gives kMoodFaceRegionFirst itself. A negative face, or one equal
// to kMoodFaceCount or above, gives the unknown face instead of a region outside the run.
int MoodFaceRegion(int face)
{
    return face >= 0 && face < kMoodFaceCount ? kMoodFaceRegionFirst + face : kMoodFaceUnknownRegion;
}

GameIcon InfoTabIcon(uint32_t sprite)
{
    // The icon starts zeroed and is then described as a set of one frame with one image, so the
    // sprite goes into the set's first place as well as into spriteId.
    GameIcon icon = {};
    icon.category = kRawSpriteCategory;
    icon.set.frameCount = 1;
    icon.set.imagesPerFrame = 1;
    icon.set.aImageIds[0] = sprite;
    icon.set.ignoreSpriteOffsets = 1;
    icon.spriteId = sprite;
    icon.hudIcon = 1;   // the facade measures the picture before drawing it
    return icon;
}

GUIButtonTarnelDraw* SpawnInfoTab(int layer, GUIObject* frame, const GameIcon* icon, const char* name, int k)
{
    if (g_pHudTemplates == nullptr || frame == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetTabButtonStyle();
    // Tabs run to the right from k = 0 at x 14; k = 3 stands at 14 + 22 * 3 = 80.
    return style.CreateTabButton(SpawnScreenObject(kGUITypeButtonTarnelDraw, layer), frame, kAnchorLeft, kAnchorTop,
                                 icon, name, kTabX + kTabStep * static_cast<float>(k), kTabY);
}

void ShowInfoTab(GUIObject* button, bool current)
{
    // The cast gives null for a null button or one of another type, so a slot whose tab was not
    // made is passed over.
    if (GUIButtonTarnelDraw* tab = dynamic_cast<GUIButtonTarnelDraw*>(button)) {
        // The toggle state is the reverse of the selection: the current tab has it off and the
        // others have it on.
        tab->SetToggleState(!current);
        tab->SetSelected(current);
    }
}

GUIMultiView* SpawnInfoList(int layer, GUIObject* parent, float y, float width, float height,
                            const ScreenRgba& content)
{
    GUIMultiView* list = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, layer));
    if (list == nullptr)
        return nullptr;
    list->SetParent(parent);
    list->SetHorzAnchor(kAnchorHorzCenter);
    list->SetVertAnchor(kAnchorTop);
    list->SetSize(width, height);
    list->SetPositionXY(0.0f, y);
    list->SetOrderType(1);
    if (GUIContentView* view = list->GetContentView())
        view->SetColourRGBA(content.r, content.g, content.b, content.a);
    return list;
}

void AddInfoListScrolls(GUIMultiView* list, float arrowSize, float rowHeight)
{
    if (list == nullptr)
        return;
    list->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    list->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, arrowSize, 0.0f, rowHeight);
}

void PaintListRow(GUIView* row, int position, bool selected)
{
    if (row == nullptr)
        return;
    // Selection wins over the stripes. The stripe comes from the row's position, so rows that move
    // up after a removal need painting again with their new positions.
    const ScreenRgba& shade = selected ? kListRowSelected : position % 2 == 0 ? kListRowEven : kListRowOdd;
    row->SetColourRGBA(shade.r, shade.g, shade.b, shade.a);
}

void PaintListText(GUIText* text, const ScreenRgba& normal, bool selected)
{
    if (text != nullptr)
        text->SetTextColor(selected ? kListTextDark.Data() : normal.Data());
}

GUIObject* FindChildNamed(GUIObject* parent, const char* name)
{
    // Looks at direct children only, not at their children, and the first match wins when names
    // repeat.
    for (GUIObject* child = parent != nullptr ? parent->GetFirstChild() : nullptr; child != nullptr;
         child = child->GetNextSibling())
        if (IsNamed(child, name))
            return child;
    return nullptr;
}

void ShowThingWindow(int kind, int index)
{
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    if (g_pGameManager == nullptr || layouts == nullptr || g_pHudGame == nullptr)
        return;
    const PickResult* pick = g_pGameManager->GetMapElementInfo(kind, index);
    if (pick == nullptr || pick->state < 0)
        return;
    // The search comes before room is made, so a subject already on show has its window
    // highlighted and no second one is opened for it.
    if (HudLayout* open = layouts->FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(pick->subjectCode))) {
        open->Highlight();
        return;
    }
    if (!MakeRoomForInfoWindow(*layouts))
        return;
    // The same pick record serves both kinds; a kind other than ride or person opens no window.
    if (kind == kThingRide)
        g_pHudGame->OpenRideInfo(pick);
    else if (kind == kThingPerson)
        g_pHudGame->OpenGuestInfo(pick);
}
