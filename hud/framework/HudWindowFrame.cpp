// The draggable window frame of the style template: its parts, its
// placement, its resizing, keeping it on the screen, and list scrolling
// by the pointer wheel.
//
// Sections: the frame; resizing; keeping windows on the screen; lists.
#include <algorithm>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"

namespace {
constexpr float kTitleHeight = 20.0f;
// Either title height holds the same 20 unit title row at its top; the tall one adds 19 units
// below it.
constexpr float kTallTitleHeight = 39.0f;
// Added to the title bar's height, and also the strip by which the upper panel rises above the
// content.
constexpr float kUpperPanelHeight = 20.0f;
constexpr float kWindowMargin = 34.0f;       // what the clamps keep clear above a window's content
constexpr float kBelowTopBar = 42.0f;        // the middle of a window's title row placed just below the top bar
constexpr float kToolBarClearance = 2.0f;    // between the tool bar's top and a window's outline over it
// In GUI units and multiplied by the scale before use, while the step below is handed to the
// scrolling as it is.
constexpr float kEdgeScrollBand = 32.0f;
constexpr float kEdgeScrollStep = 0.25f;

// Creates objects by type number through the GUI manager. The result is null without a manager,
// and the builders accept that.
GUIObject* Spawn(int type, int layer)
{
    GUIManager* gui = GUIManager::FromEngine();
    return gui != nullptr ? gui->SpawnObject(type, layer) : nullptr;
}

void SetAnimSet(GUIObject* object)
{
    if (object != nullptr && g_pHudResourceManager != nullptr)
        object->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
}

float Width(GUIObject* object)
{
    return object != nullptr ? object->GetWidth() : 0.0f;
}

float Height(GUIObject* object)
{
    return object != nullptr ? object->GetHeight() : 0.0f;
}

// Does nothing for null or for an object that is not a frame view, so the resize methods can pass
// optional parts, such as the upper panel, without testing them first. The position is relative to
// the part's own anchor.
void SetFrameGeometry(GUIObject* object, float width, float height, float x, float y)
{
    if (GUIFrameView* frame = dynamic_cast<GUIFrameView*>(object)) {
        frame->SetFrameSize(width, height);
        frame->SetPositionXY(x, y);
    }
}

// The list's bounds hold the pointer and it is shown: a wheel or an edge may scroll it.
GUIMultiView* ListUnderPointer(GUIObject* list);

// True means that a shown list under the pointer had a content view and was told to scroll. It
// does not say that the content moved, which may already be at its end.
bool ScrollListUnderPointer(GUIObject* list, const Vector2& by, float speed)
{
    GUIMultiView* view = ListUnderPointer(list);
    GUIContentView* content = view != nullptr ? view->GetContentView() : nullptr;
    if (content == nullptr)
        return false;
    content->ScrollBy(by, speed);
    return true;
}

// A result also proves that the list and the engine exist, which AutoScrollListAtEdge relies on.
// Pointer and bounds are both in screen units, and a pointer exactly on an edge counts as inside.
// An object that is not a multi view gives null even when the pointer is over it.
GUIMultiView* ListUnderPointer(GUIObject* list)
{
    if (list == nullptr || !list->GetCanDraw() || g_pEngine == nullptr)
        return nullptr;
    Vector2 min;
    Vector2 max;
    list->GetBounds(min, max, false);
    const Vector2 pointer = g_pEngine->GetPointerPosition();
    if (pointer.x < min.x || pointer.x > max.x || pointer.y < min.y || pointer.y > max.y)
        return nullptr;
    return dynamic_cast<GUIMultiView*>(list);
}
} // namespace

// The frame ---------------------------------------------------------------------------------

GUIObject* HudTemplates::CreateWindowFrame(HudWindowParts& parts, int layer, int placement, bool tallTitle,
                                           bool upperPanel, bool closeButton, bool backButton, float width,
                                           float height)
{
    // The title bar is the root of the window: the frame hangs from it, and the other parts hang
    // from the frame, so moving the title bar moves everything. The optional parts are written
    // only when asked for, and nothing is cleared on entry, so parts should come in fresh.
    if (g_pEngine == nullptr)
        return nullptr;
    // The requested height is split into the title bar t and the content b. With a tall title, an
    // upper panel and a height of 300, t is 59 and b is 241.
    const float t = (tallTitle ? kTallTitleHeight : kTitleHeight) + (upperPanel ? kUpperPanelHeight : 0.0f);
    const float b = height - t;

    // Drops whatever the caller had set in the template. The looks chosen below stay in it after
    // the return, so settings for the caller's own widgets belong after this call.
    Reset();
    m_iFrameImage = 202;
    m_vFrameColour = {1.0f, 1.0f, 1.0f, 0.75f};
    m_vFrameCornerSize = {16.0f, 16.0f};
    // The frame does not exist yet, so the outline starts without a parent and is attached further
    // down. Its offset is already meant for the frame's bottom edge: it is 8 units narrower than
    // the frame, and it reaches 3 units above it and 5 below.
    parts.parts[kWindowOutline] = CreateFrameView(g_pEngine->SpawnGUIFrameView(layer), nullptr, kAnchorHorzCenter,
                                                  kAnchorBottom, nullptr, 0.0f, height / 2.0f - 1.0f, width - 8.0f,
                                                  height + 8.0f);

    // There is no Reset in between, so the frame keeps the 16 unit corners set for the outline.
    m_iFrameImage = 13;
    m_vFrameColour = {0.375f, 0.35f, 0.325f, 1.0f};
    GUIView* titleBar = GUIView::Cast(g_pEngine->SpawnGUIView(layer));
    parts.parts[kWindowTitleBar] = titleBar;
    if (titleBar != nullptr) {
        titleBar->SetHorzAnchor(kAnchorLeft);
        titleBar->SetVertAnchor(kAnchorBottom);
        titleBar->SetSize(width, t);
        titleBar->SetPositionXY(0.0f, 0.0f);
        // Fully transparent: the title bar only carries the window and takes the drag, and the
        // visible band is the title view.
        titleBar->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        SetAnimSet(titleBar);
    }

    // Hung from the title bar's top with its middle (t + b) / 2 lower, so both tops coincide. At a
    // height of 300 the offset is -150. ResizeWindowWidth and ResizeWindowHeight work out the same
    // offset and must stay in step with it.
    GUIFrameView* frame = CreateFrameView(g_pEngine->SpawnGUIFrameView(layer), titleBar, kAnchorHorzCenter,
                                          kAnchorTop, nullptr, 0.0f, -b / 2.0f - t / 2.0f, width, height);
    parts.parts[kWindowFrame] = frame;
    // By now parts already holds the outline and the title bar, so a caller that gets null can
    // still find them there.
    if (frame == nullptr)
        return nullptr;

    const bool pointer = HudPointerInterface();
    if (titleBar != nullptr) {
        titleBar->SetCanDrag(true);
        // The title's help name goes on one object only: here on the whole title bar without a
        // pointer interface, otherwise on the title view below.
        if (!pointer) {
            titleBar->SetID(kNameDragLayoutTitle);
            titleBar->SetHasToolTip(true);
        }
        // Placed in screen units.
        const float s = HudGUIScale();
        const float w = HudScreenWidth();
        const float h = HudScreenHeight();
        const Vector2 touch = g_pHudManager != nullptr ? g_pHudManager->GetLastTouchPosition() : Vector2{0.0f, 0.0f};
        // A position names the title bar's middle, but the placements aim the middle of the title
        // row, 10 units below the top. This is the distance between the two: 0 for a plain title
        // of 20, and 19.5 units times the scale for a t of 59. Since y grows upwards, subtracting
        // it lowers the bar until the row sits on the target.
        const float k = (t / 2.0f - 10.0f) * s;
        Vector2 at;
        // The x below is the window's middle, so a value of 0 or w leaves half of the window past
        // the edge. Nothing here brings it back; that is the work of the clamp methods, which the
        // caller runs.
        switch (placement) {
        case kPlaceAtTouch: at = {touch.x, touch.y - k}; break;
        case kPlaceAboveBar:
            // A window that would reach into the last 48 units at the right opens 22 units lower.
            // At scale 1 on a screen 1000 wide, a window 300 wide does so once the touch is beyond
            // 802.
            at = {touch.x, touch.x + width / 2.0f * s > w - 48.0f * s ? h - 64.0f * s - k : h - kBelowTopBar * s - k};
            break;
        case kPlaceLeftOverBar: at = {0.0f, h - kBelowTopBar * s - k}; break;
        case kPlaceAboveToolBar: at = {touch.x, h - 72.0f * s - k}; break;
        case kPlaceRightOverBar: at = {w, h - 64.0f * s - k}; break;
        case kPlaceRightOverToolBar: at = {w, h - 72.0f * s - k}; break;
        case kPlaceAtTouchHigh: at = {touch.x, height + 48.0f * s - k}; break;
        default: at = {w / 2.0f, h / 2.0f - k + 48.0f}; break;   // centre: the 48 is not scaled
        }
        HudSetScreenPosition(titleBar, at.x, at.y);
    }
    // Attached only now that the frame exists; from here on the outline moves with the window.
    if (parts.parts[kWindowOutline] != nullptr)
        parts.parts[kWindowOutline]->SetParent(frame);

    // Clears the frame tint and corners used above, so that the content and the upper panel are
    // drawn with the default ones.
    Reset();
    m_iBarViewImage = 14;
    m_vBarViewColour = {0.6f, 0.55f, 0.5f, 1.0f};
    m_vBarViewEndWidths = {16.0f, 16.0f};
    SetTabButtonStyle();
    // Its middle lies 10 units below the frame's top, the row the placement aimed at. At 18 high
    // it leaves 1 unit free above and below within the 20 unit row.
    GUIBarView* titleView = CreateBarView(Spawn(kGUITypeBarView, layer), frame, kAnchorHorzCenter, kAnchorTop,
                                          nullptr, 0.0f, -10.0f, width - 4.0f, 18.0f);
    parts.parts[kWindowTitleView] = titleView;
    if (titleView != nullptr && pointer) {
        // With a pointer interface the visible band is what answers for the title, and it is told
        // to take a held touch too.
        titleView->SetID(kNameDragLayoutTitle);
        titleView->SetHasToolTip(true);
        titleView->SetTouchHold(true);
    }

    m_iFrameImage = 12;
    // The panel is built before the content and covers the same area plus 20 units above it; that
    // strip is the part left showing. For a b of 241 it is 261 high with its middle at 130.5. The
    // content then switches to image 13, so the two differ.
    if (upperPanel) {
        parts.parts[kWindowUpperPanel] =
            CreateFrameView(g_pEngine->SpawnGUIFrameView(layer), frame, kAnchorHorzCenter, kAnchorBottom, nullptr,
                            0.0f, (b + kUpperPanelHeight) / 2.0f, width + 2.0f, b + kUpperPanelHeight);
        m_iFrameImage = 13;
    }
    GUIFrameView* content = CreateFrameView(g_pEngine->SpawnGUIFrameView(layer), frame, kAnchorHorzCenter,
                                            kAnchorBottom, nullptr, 0.0f, b / 2.0f, width + 2.0f, b);
    parts.parts[kWindowContent] = content;
    // Lets the window's body take part in hit tests.
    if (content != nullptr)
        content->SetCanCollide(true);

    // The text object is only styled here and gets no text; FitTitleText fills it in and fits it
    // to the window.
    if (GUIText* title = GUIText::Cast(g_pEngine->SpawnGUIText(layer))) {
        parts.parts[kWindowTitleText] = title;
        title->SetParent(titleView);
        title->SetHorzAnchor(kAnchorLeft);
        title->SetVertAnchor(kAnchorVertCenter);
        // With a back button the title starts further right, because that button is centred 10
        // units from the left edge of the frame.
        title->SetPositionXY(backButton ? 21.0f : 4.0f, -1.0f);
        title->SetCharSize(0.8f, 0.8f);
        // Dark on the light title band: the light title of the first
        // windows stood on it at 2.2 to 1.
        title->SetTextColor(kTitleTextColour.Data());
        title->SetFontTexture(g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetFont)
                                                                : nullptr);
        title->SetHorzJustify(kTextLeft);
        title->SetVertJustify(kTextVertCenter);
        title->SetPremultipliedAlpha(true);
    }

    if (closeButton) {
        // An invisible area of 30 by 25 around the close button, larger than the title row. It
        // extends 5 units beyond the frame's top and right edges, which is why the check against
        // its parent is switched off.
        if (GUIView* area = GUIView::Cast(g_pEngine->SpawnGUIView(layer))) {
            parts.parts[kWindowCloseArea] = area;
            area->SetParent(frame);
            area->SetHorzAnchor(kAnchorRight);
            area->SetVertAnchor(kAnchorTop);
            area->SetSize(30.0f, 25.0f);
            area->SetPositionXY(-10.0f, -7.5f);
            area->SetColourRGBA(1.0f, 0.0f, 0.0f, 0.0f);
            area->SetCanCollide(true);
            area->SetCheckParentCollision(false);
        }
        SetCloseButtonStyle();
        parts.parts[kWindowClose] = CreateIconButton(g_pEngine->SpawnGUIButtonIcon(layer), frame, kAnchorRight,
                                                     kAnchorTop, kNameDragLayoutClose, -10.0f, -10.0f);
    }
    if (backButton) {
        SetActionIconButtonStyle();
        // Comes after the preset so that these images stand whatever the preset chose: one icon
        // for all four states, back image 3 for Normal and 4 for the rest.
        SetIconButtonImages(225, 225, 225, 225, 3, 4, 4, 4);
        GUIButtonIcon* back = CreateIconButton(g_pEngine->SpawnGUIButtonIcon(layer), frame, kAnchorLeft, kAnchorTop,
                                               kNameDragLayoutBack, 10.0f, -10.0f);
        parts.parts[kWindowBack] = back;
        // Applied to the icon alone, after building, so the button keeps the size from the
        // template.
        if (back != nullptr && back->GetIcon() != nullptr)
            back->GetIcon()->SetSize(15.0f, 15.0f);
    }
    return frame;
}

// Resizing -----------------------------------------------------------------------------------------

void HudTemplates::CreateResizeGrip(HudResizeGripParts& grips, int layer, GUIObject* windowFrame, bool tallerSide,
                                    bool bottomGrip, bool cornerGrips, float width, float height)
{
    // Grips are invisible areas to drag; they do not resize anything themselves. The caller reacts
    // to the drag with BeginWindowResize, one of the GetResized methods, the matching Resize
    // method and finally EndWindowResize. Entries of grips that are not asked for are left as they
    // were.
    if (g_pEngine == nullptr)
        return;
    // All grips are children placed by an anchor and a middle point, so they straddle the frame's
    // edge and stick out of it by half their thickness. The colours have zero alpha and do not
    // show.
    auto grip = [&](GUIObject* parent, int horz, int vert, float w, float h, float x, float y, float r, float g,
                    float b) {
        GUIView* view = GUIView::Cast(g_pEngine->SpawnGUIView(layer));
        if (view == nullptr)
            return view;
        view->SetParent(parent);
        view->SetHorzAnchor(horz);
        view->SetVertAnchor(vert);
        view->SetSize(w, h);
        view->SetPositionXY(x, y);
        view->SetColourRGBA(r, g, b, 0.0f);
        view->SetCheckParentCollision(false);
        view->SetCanDrag(true);
        return view;
    };
    if (bottomGrip)
        grips.parts[kGripBottom] =
            grip(windowFrame, kAnchorHorzCenter, kAnchorBottom, width, 12.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    // The two corner grips form an L around the bottom right corner: one runs 18 units to the left
    // along the bottom, the other 18 units up the side, and both share the 12 by 12 square centred
    // on the corner.
    if (cornerGrips) {
        grips.parts[kGripCornerWide] =
            grip(windowFrame, kAnchorRight, kAnchorBottom, 24.0f, 12.0f, -6.0f, 0.0f, 0.0f, 1.0f, 0.0f);
        GUIView* tall = grip(windowFrame, kAnchorRight, kAnchorBottom, 12.0f, 24.0f, 0.0f, 6.0f, 0.0f, 1.0f, 0.0f);
        grips.parts[kGripCornerTall] = tall;
        // For a height of 300 the side grip is 286 long, or 301 with tallerSide. EndWindowResize
        // computes the same length from the grip's width of 12 plus 2, so a change here has to be
        // made there as well.
        const float h = height - 14.0f + (tallerSide ? 15.0f : 0.0f);
        // Stands on top of the tall corner grip as its child, so it follows that grip when it is
        // moved.
        grips.parts[kGripSide] = grip(tall, kAnchorHorzCenter, kAnchorTop, 12.0f, h, 0.0f, h / 2.0f, 0.0f, 0.0f, 1.0f);
    }
}

// Records the starting point that the GetResized methods measure from, so it has to run before
// them. The state lives in the shared template, which allows one resize at a time. Width and
// height are in GUI units, while the pointer is in screen units.
void HudTemplates::BeginWindowResize(float width, float height)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetResizing(true);
    m_vResizeStartPointer = g_pEngine != nullptr ? g_pEngine->GetPointerPosition() : Vector2{0.0f, 0.0f};
    m_vResizeStartSize = {width, height};
}

// Always works from the recorded start and not from the last size, so going past a limit and back
// loses nothing. Height grows when the pointer goes down, as y points up. At scale 2, a start of
// 200 by 100 and a pointer moved 40 right and 30 down give 220 by 115.
Vector2 HudTemplates::GetResizedWindowSize(const Vector2& minimum, const Vector2& maximum) const
{
    const float s = HudGUIScale();
    // Without an engine the pointer counts as not having moved, and the starting size comes back,
    // still held within the bounds.
    const Vector2 pointer = g_pEngine != nullptr ? g_pEngine->GetPointerPosition() : m_vResizeStartPointer;
    float w = m_vResizeStartSize.x + (pointer.x - m_vResizeStartPointer.x) / s;
    float h = m_vResizeStartSize.y - (pointer.y - m_vResizeStartPointer.y) / s;
    // The lower bound first, then the upper: with a minimum above the maximum the maximum wins.
    w = std::min(std::max(w, minimum.x), maximum.x);
    h = std::min(std::max(h, minimum.y), maximum.y);
    return {w, h};
}

Vector2 HudTemplates::GetResizedWindowWidth(float minimum, float maximum) const
{
    // The zero bounds only serve to fill the height, which is thrown away; the starting height is
    // returned exactly as recorded, with no limit applied.
    const Vector2 size = GetResizedWindowSize({minimum, 0.0f}, {maximum, 0.0f});
    return {size.x, m_vResizeStartSize.y};
}

Vector2 HudTemplates::GetResizedWindowHeight(float minimum, float maximum) const
{
    // The mirror case: the width comes out as zero and is replaced by the recorded one.
    const Vector2 size = GetResizedWindowSize({0.0f, minimum}, {0.0f, maximum});
    return {m_vResizeStartSize.x, size.y};
}

void HudTemplates::EndWindowResize(HudResizeGripParts& grips, bool tallerSide, float width, float height)
{
    // Pairs with BeginWindowResize. The flag is cleared before anything else and whatever grips
    // exist, so the HUD does not stay in its resizing state.
    if (g_pHudManager != nullptr)
        g_pHudManager->SetResizing(false);
    if (GUIObject* grip = grips.parts[kGripCornerWide]) {
        // The offsets are derived from the grips' own sizes and come to the values
        // CreateResizeGrip used: -6 for the wide one, 6 for the tall one. This puts a dragged grip
        // back on the corner of the resized window.
        grip->SetPositionXY(-Height(grip) / 2.0f, 0.0f);
        grip->Invalidate(true);
    }
    if (GUIObject* grip = grips.parts[kGripCornerTall]) {
        grip->SetPositionXY(0.0f, Width(grip) / 2.0f);
        grip->Invalidate(true);
    }
    if (GUIObject* grip = grips.parts[kGripSide]) {
        // The height is that of the whole window, title included, as in CreateResizeGrip, and not
        // the content height that the Resize methods take.
        const float h = height - Width(grip) - 2.0f + (tallerSide ? 15.0f : 0.0f);
        grip->SetSize(Width(grip), h);
        grip->SetPositionXY(0.0f, h / 2.0f);
        grip->Invalidate(true);
    }
    if (GUIObject* grip = grips.parts[kGripBottom]) {
        grip->SetSize(width, Height(grip));
        grip->SetPositionXY(0.0f, 0.0f);
        grip->Invalidate(true);
    }
}

// Changes the width with the left edge fixed and the content height kept. The content is required
// since the heights are worked out from it; without it nothing happens.
void HudTemplates::ResizeWindowWidth(HudWindowParts& parts, float width)
{
    GUIObject* content = parts.parts[kWindowContent];
    if (content == nullptr)
        return;
    GUIObject* titleBar = parts.parts[kWindowTitleBar];
    const float titleHeight = Height(titleBar);
    if (titleBar != nullptr) {
        const float oldWidth = titleBar->GetWidth();
        titleBar->SetSize(width, titleHeight);
        const Vector2 at = HudGetScreenPosition(titleBar);
        // Positions name the middle of the title bar, so it moves by half the growth, converted to
        // screen units. Going from 200 to 240 at scale 1.5 shifts it 30 to the right and leaves
        // the left edge where it was.
        HudSetScreenPosition(titleBar, at.x + (width - oldWidth) * HudGUIScale() / 2.0f, at.y);
    }
    const float contentHeight = Height(content);
    content->SetSize(width, contentHeight);
    SetFrameGeometry(content, width, contentHeight, 0.0f, contentHeight / 2.0f);
    SetFrameGeometry(parts.parts[kWindowUpperPanel], width, contentHeight + kUpperPanelHeight, 0.0f,
                     (contentHeight + kUpperPanelHeight) / 2.0f);
    if (GUIBarView* bar = dynamic_cast<GUIBarView*>(parts.parts[kWindowTitleView])) {
        bar->SetBarSize(width - 4.0f, bar->GetHeight());
        bar->SetPositionXY(0.0f, -10.0f);
    }
    // The whole height is put together again from title bar and content, and the offsets below
    // repeat those of CreateWindowFrame.
    const float frameHeight = titleHeight + contentHeight;
    SetFrameGeometry(parts.parts[kWindowFrame], width, frameHeight, 0.0f, -contentHeight / 2.0f - titleHeight / 2.0f);
    SetFrameGeometry(parts.parts[kWindowOutline], width - 8.0f, frameHeight + 8.0f, 0.0f, frameHeight / 2.0f - 1.0f);
}

// Takes the height of the content, not of the window. The title bar is not touched, so the top
// stays in place and the window grows downwards. With a title bar of 59 and a content of 241 the
// frame is 300 high at -150, and the outline is 308 high at 149.
void HudTemplates::ResizeWindowHeight(HudWindowParts& parts, float contentHeight)
{
    GUIObject* content = parts.parts[kWindowContent];
    GUIObject* frame = parts.parts[kWindowFrame];
    const float titleHeight = Height(parts.parts[kWindowTitleBar]);
    if (content != nullptr) {
        content->SetSize(Width(content), contentHeight);
        SetFrameGeometry(content, Width(content), contentHeight, 0.0f, contentHeight / 2.0f);
    }
    // The panel keeps its 20 unit lead over the content, so the strip above it has the same height
    // after the resize.
    if (GUIObject* upper = parts.parts[kWindowUpperPanel])
        SetFrameGeometry(upper, Width(upper), contentHeight + kUpperPanelHeight, 0.0f,
                         (contentHeight + kUpperPanelHeight) / 2.0f);
    const float frameWidth = Width(frame);
    const float frameHeight = titleHeight + contentHeight;
    SetFrameGeometry(frame, frameWidth, frameHeight, 0.0f, -contentHeight / 2.0f - titleHeight / 2.0f);
    SetFrameGeometry(parts.parts[kWindowOutline], frameWidth - 8.0f, frameHeight + 8.0f, 0.0f,
                     frameHeight / 2.0f - 1.0f);
}

void HudTemplates::ResizeWindow(HudWindowParts& parts, float width, float contentHeight)
{
    // Each step reads the dimension it does not change back from the parts. Without a content the
    // first step does nothing, while the second still sets the frame and the outline.
    ResizeWindowWidth(parts, width);
    ResizeWindowHeight(parts, contentHeight);
}

// Keeping windows on the screen ------------------------------------------------------------------------

void HudTemplates::ClampWindowToScreen(HudWindowParts& parts)
{
    GUIObject* titleBar = parts.parts[kWindowTitleBar];
    GUIObject* content = parts.parts[kWindowContent];
    // The clamp moves the title bar and is told how much window goes with it: a content of 241 is
    // passed as 275. Like the X and Y versions below, it does nothing until there is a layout
    // manager.
    if (titleBar != nullptr && content != nullptr && g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->ClampToScreen(titleBar, Height(content) + kWindowMargin);
}

void HudTemplates::ClampWindowToScreenX(HudWindowParts& parts)
{
    GUIObject* titleBar = parts.parts[kWindowTitleBar];
    // The content is only tested for being there; its size plays no part in a sideways clamp.
    if (titleBar != nullptr && parts.parts[kWindowContent] != nullptr && g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->ClampToScreenX(titleBar);
}

void HudTemplates::ClampWindowToScreenY(HudWindowParts& parts)
{
    GUIObject* titleBar = parts.parts[kWindowTitleBar];
    GUIObject* content = parts.parts[kWindowContent];
    if (titleBar != nullptr && content != nullptr && g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->ClampToScreenY(titleBar, Height(content) + kWindowMargin);
}

void HudTemplates::ClampWindowBelowTop(HudWindowParts& parts)
{
    GUIObject* titleBar = parts.parts[kWindowTitleBar];
    // Passes the margin without the content height, so the body of the window is left out of the
    // reckoning, and a window without content can be clamped too.
    if (titleBar != nullptr && g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->ClampToScreenY(titleBar, kWindowMargin);
}

void HudTemplates::ClampWindowBelowTopBar(HudWindowParts& parts)
{
    GUIObject* titleBar = parts.parts[kWindowTitleBar];
    if (titleBar == nullptr)
        return;
    const float s = HudGUIScale();
    // The same height that kPlaceLeftOverBar opens a window at. On a screen 1000 high at scale 2
    // with a title bar of 59, that is 1000 - 84 - 39 = 877.
    const float highest = HudScreenHeight() - kBelowTopBar * s - (titleBar->GetHeight() / 2.0f - 10.0f) * s;
    const Vector2 at = HudGetScreenPosition(titleBar);
    // A larger y is higher up, so this only ever lowers a window; one that is already below the
    // limit stays where it is.
    if (at.y > highest)
        HudSetScreenPosition(titleBar, at.x, highest);
}

void HudTemplates::ClampWindowOffToolbar(HudWindowParts& parts)
{
    GUIObject* titleBar = parts.parts[kWindowTitleBar];
    // The corner buttons come first, since the tool bar check below has to judge the position that
    // this leaves the window in.
    if (titleBar != nullptr && g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->KeepClearOfCornerButtons(titleBar);
    KeepWindowClearOfToolBar(parts);
}

// The lowest place the screen clamp gives a window lets its outline meet
// the tool bar's top: a window over the bar rises clear of it, its title
// row staying below the top bar.
void HudTemplates::KeepWindowClearOfToolBar(HudWindowParts& parts)
{
    GUIObject* titleBar = parts.parts[kWindowTitleBar];
    // The outline is measured because it reaches 5 units below the frame; the frame stands in when
    // there is no outline.
    GUIObject* outline = parts.parts[kWindowOutline] != nullptr ? parts.parts[kWindowOutline] : parts.parts[kWindowFrame];
    HudLayout* bar = g_pHudLayoutManager != nullptr ? g_pHudLayoutManager->FindType(kLayoutMain02) : nullptr;
    GUIObject* back = bar != nullptr ? bar->GetRootObject() : nullptr;
    if (titleBar == nullptr || outline == nullptr || back == nullptr)
        return;
    // Both may have been placed this frame: their bounds are brought up to date.
    back->Invalidate(true);
    // The outline hangs from the title bar through the frame, so refreshing the title bar covers
    // it as well.
    titleBar->Invalidate(true);
    Vector2 barMin;
    Vector2 barMax;
    back->GetBounds(barMin, barMax, false);
    Vector2 min;
    Vector2 max;
    outline->GetBounds(min, max, false);
    const float clear = barMax.y + kToolBarClearance * HudGUIScale();
    // Nothing to do when the window is wholly to one side of the tool bar or already above it.
    if (min.x >= barMax.x || max.x <= barMin.x || min.y >= clear)
        return;
    const Vector2 at = HudGetScreenPosition(titleBar);
    // Raised by exactly what is lacking. With the bar's top at 60 and scale 2, clear is 64; an
    // outline whose bottom is at 50 goes up by 14.
    HudSetScreenPosition(titleBar, at.x, at.y + clear - min.y);
    // Run last so that the top bar has the final word: on a low screen the window is lowered
    // again, even if it then meets the tool bar.
    ClampWindowBelowTopBar(parts);
}

void HudTemplates::FitWindowToScreen(HudWindowParts& parts)
{
    if (parts.parts[kWindowTitleBar] == nullptr || g_pEngine == nullptr || g_pHudManager == nullptr)
        return;
    int width = 0;
    int height = 0;
    // Compares the engine's present window size with the one the HUD manager still holds. Each
    // clamp runs only for a side that has become smaller; once the two sizes agree, neither does.
    g_pEngine->GetWindowSize(&width, &height);
    if (width < g_pHudManager->GetScreenWidth())
        ClampWindowToScreenX(parts);
    if (height < g_pHudManager->GetScreenHeight())
        ClampWindowBelowTop(parts);
    // A window keeps its place in points from the bottom: in a lower window
    // one near the top would come to stand with its title row under the top
    // bar, where the player could no longer reach its close button.
    if (g_pHudLayoutManager != nullptr && g_pHudLayoutManager->IsTypeOpen(kLayoutMain01))
        ClampWindowBelowTopBar(parts);
}

void HudTemplates::KeepWindowPlaceFromCentre(HudWindowParts& parts)
{
    GUIObject* titleBar = parts.parts[kWindowTitleBar];
    if (titleBar == nullptr || g_pHudManager == nullptr)
        return;
    // The screen as it was last laid out, which the window's present position still belongs to.
    // This has to run before that record takes on the new size and scale, or the old offset is
    // lost.
    const HudLaidOutScreen& before = g_pHudManager->GetLaidOutScreen();
    const float oldScale = before.scale;
    const float newScale = HudGUIScale();
    // Guards the division by the old scale, and skips the move when no earlier layout has been
    // recorded.
    if (oldScale <= 0.0f || newScale <= 0.0f || before.width <= 0 || before.height <= 0)
        return;
    const Vector2 oldCentre{static_cast<float>(before.width) / 2.0f, static_cast<float>(before.height) / 2.0f};
    const Vector2 at = HudGetScreenPosition(titleBar);
    // Turns an offset in old screen units into new ones. A window at x 600 on a screen 1000 wide
    // is 100 from the centre; at twice the scale on a screen 1600 wide it goes to 800 + 200 =
    // 1000.
    const float k = newScale / oldScale;
    HudSetScreenPosition(titleBar, HudScreenWidth() / 2.0f + (at.x - oldCentre.x) * k,
                         HudScreenHeight() / 2.0f + (at.y - oldCentre.y) * k);
}

// Lists ------------------------------------------------------------------------------------------------

int HudTemplates::ScrollListOnWheelY(GUIObject* list, float /*dx*/, float dy, float speed)
{
    // Returns 1 when the list took the wheel, so a caller can try several lists in turn and stop
    // at the first.
    return ScrollListUnderPointer(list, Vector2{0.0f, -dy}, speed) ? 1 : 0;
}

int HudTemplates::ScrollListOnWheel(GUIObject* list, float /*dx*/, float dy, float speed)
{
    // For lists that run sideways: the wheel's vertical movement drives the horizontal scroll, and
    // dx is ignored here too.
    return ScrollListUnderPointer(list, Vector2{dy, 0.0f}, speed) ? 1 : 0;
}

int HudTemplates::AutoScrollListAtEdge(GUIObject* list)
{
    // Has to come first: it rules out a null list and a missing engine, both of which are used
    // below without a test.
    if (ListUnderPointer(list) == nullptr)
        return 0;
    Vector2 min;
    Vector2 max;
    list->GetBounds(min, max, false);
    const float y = g_pEngine->GetPointerPosition().y;
    const float band = kEdgeScrollBand * HudGUIScale();
    // The top band is tried first, so in a list lower than two bands, 64 units, it wins where they
    // overlap. Each call scrolls by one fixed step, so the pace depends on how often the caller
    // runs this.
    if (y > max.y - band)
        return ScrollListUnderPointer(list, Vector2{0.0f, -kEdgeScrollStep}, 1.0f) ? 1 : 0;
    if (y < min.y + band)
        return ScrollListUnderPointer(list, Vector2{0.0f, kEdgeScrollStep}, 1.0f) ? 1 : 0;
    return 0;
}
