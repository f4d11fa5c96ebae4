// GUIMultiView: the content view and its limits, automatic content size,
// scroll arrows and scroll bars.
#include "gui/GUIMultiView.h"

#include <tinyxml.h>

#include <cmath>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIContentView.h"
#include "gui/GUIReaders.h"

namespace {

constexpr float kPi = 3.14159265f;

float Clamp01(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

} // namespace

GUIMultiView::~GUIMultiView()
{
    if (m_pOwner == nullptr)
        return;
    // These children were spawned through the manager, so they are handed back to it and not
    // deleted here. The test in the loop passes over entries that were never made or are no longer
    // live children.
    GUIObject* children[] = {m_pVertBar, m_pHorzBar, m_apArrows[0], m_apArrows[1], m_apArrows[2], m_apArrows[3],
                             m_pContent};
    for (GUIObject* child : children)
        if (HasLiveChild(child))
            m_pOwner->DestroyObject(child);
}

GUIMultiView* GUIMultiView::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    // The type number must match exactly, so an object reporting another number is refused even if
    // its class were built on GUIMultiView.
    if (object->GetType() != kGUITypeMultiView) {
        DebugLog("GUIMultiView: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUIMultiView*>(object);
}

GUIContentView* GUIMultiView::GetContentView() const
{
    return Live(m_pContent);
}

GUIView* GUIMultiView::GetArrow(int index) const
{
    // Indices 0 and 1 are the upper and lower arrow, 2 and 3 the left and right one, in the order
    // of kArrows. Any other index gives null.
    return index >= 0 && index < 4 ? Live(m_apArrows[index]) : nullptr;
}

void GUIMultiView::OnSpawned()
{
    SetCanCollide(true);
    SetCanScissor(true);
    SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    // A content that already exists is kept, so a repeated call doesn't spawn a second one.
    if (m_pContent != nullptr || m_pOwner == nullptr)
        return;
    m_pContent = static_cast<GUIContentView*>(m_pOwner->SpawnObject(kGUITypeContentView, 0));
    if (m_pContent == nullptr)
        return;
    m_pContent->SetParent(this);
    m_pContent->SetHorzAnchor(kAnchorLeft);
    m_pContent->SetVertAnchor(kAnchorBottom);
    m_pContent->SetCanDrag(true);
    m_pContent->SetCanCollideFromBelow(true);
    // Limits of zero leave the content no room to scroll until SetContentSizeEx works out real
    // ones.
    m_pContent->SetDragArea(0.0f, 0.0f, 0.0f, 0.0f);
}

// Sizes and limits ----------------------------------------------------------------------------

void GUIMultiView::SetSizeAndCenter(const Vector2* center, float width, float height, bool canScaleWidth,
                                    bool canScaleHeight)
{
    GUIView::SetSizeAndCenter(center, width, height, canScaleWidth, canScaleHeight);
    if (GUIContentView* content = GetContentView()) {
        const Vector2 pivot{0.0f, height};
        // The qualified call runs GUIView's own version on the content, whatever the content's
        // class overrides.
        content->GUIView::SetSizeAndCenter(&pivot, width, height, canScaleWidth, canScaleHeight);
        content->SetPosition(Vector2{});
    }
}

void GUIMultiView::SetSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight)
{
    GUIView::SetSizeEx(width, height, canScaleWidth, canScaleHeight);
    for (int i = 0; i < 2; ++i)
        if (GUIView* arrow = GetArrow(i))
            arrow->SetSize(width + m_fVertArrowExtra, m_fVertArrowSize);
    // The side arrows are turned by a quarter, so their first measure runs along the list's
    // height: a height of 200 with 10 extra and an arrow size of 24 gives 210 by 24.
    for (int i = 2; i < 4; ++i)
        if (GUIView* arrow = GetArrow(i))
            arrow->SetSize(height + m_fHorzArrowExtra, m_fHorzArrowSize);
}

void GUIMultiView::SetOrderType(int order)
{
    GUIContentView* content = GetContentView();
    if (content == nullptr) {
        DebugLog("GUIMultiView: Call Setup() or SetSize() first before SetOrderType()!");
        return;
    }
    m_iOrderType = order;
    if (order != kMultiViewOrderTop && order != kMultiViewOrderBottom)
        return;
    const Vector2 pivot{0.0f, order == kMultiViewOrderTop ? m_fHeight : 0.0f};
    content->SetVertAnchor(order == kMultiViewOrderTop ? kAnchorTop : kAnchorBottom);
    // This sets the content back to the list's own size, so an explicit content size has to be
    // given after the order, as LoadFromXML does.
    content->GUIView::SetSizeAndCenter(&pivot, m_fWidth, m_fHeight, m_bCanScaleWidth, m_bCanScaleHeight);
}

void GUIMultiView::SetContentSizeEx(float width, float height, bool canScaleWidth, bool canScaleHeight)
{
    GUIContentView* content = GetContentView();
    if (content == nullptr) {
        DebugLog("GUIMultiView: Call Setup() or SetSize() first before SetContenSize()!");
        return;
    }
    const Vector2 pivot{0.0f, m_iOrderType == kMultiViewOrderTop ? height : 0.0f};
    content->GUIView::SetSizeAndCenter(&pivot, width, height, canScaleWidth, canScaleHeight);
    // A scale of zero or less is replaced by 1, since the lines below divide by it.
    const float scale = GetGUIScale() > 0.0f ? GetGUIScale() : 1.0f;
    // Sizes that don't scale are in display pixels and are divided by the scale, so that list and
    // content compare in the same unit. At scale 2 a fixed width of 600 counts as 300.
    const float listW = m_bCanScaleWidth ? m_fWidth : m_fWidth / scale;
    const float listH = m_bCanScaleHeight ? m_fHeight : m_fHeight / scale;
    const float contentW = canScaleWidth ? width : width / scale;
    const float contentH = canScaleHeight ? height : height / scale;
    const float minX = listW < contentW ? -(contentW - listW) : 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    // The scroll range is the part of the content that doesn't fit. A list 200 high with a content
    // of 500 lets y run from 0 to 300 in Top order and from -300 to 0 in Bottom order. Content
    // that fits gets no range, and neither does any other order.
    if (listH < contentH) {
        if (m_iOrderType == kMultiViewOrderBottom)
            minY = -(contentH - listH);
        else if (m_iOrderType == kMultiViewOrderTop)
            maxY = contentH - listH;
    }
    content->SetDragArea(minX, minY, 0.0f, maxY);
    // The content may be scrolled further than the new limits allow, for instance after it shrank,
    // so its present position is clamped to them.
    Vector2 position;
    content->GetPosition(position);
    content->ClampToDragArea(position);
    content->SetPosition(position);
}

void GUIMultiView::SetAutoContentSize(bool on)
{
    m_bAutoContentSize = on;
    // The request makes the next Update measure the content even if nothing changes in between.
    if (on)
        m_bContentSizeRequested = true;
}

void GUIMultiView::RequestContentSizeUpdate()
{
    // Setting a flag lets many changes within one frame cost a single measurement, made in Update.
    if (m_bAutoContentSize)
        m_bContentSizeRequested = true;
}

void GUIMultiView::OnTransformChanged()
{
    GUIView::OnTransformChanged();
    RequestContentSizeUpdate();
}

// Frame ----------------------------------------------------------------------------------------

bool GUIMultiView::Update(float dt)
{
    const bool alive = GUIView::Update(dt);
    GUIContentView* content = GetContentView();
    if (m_bAutoContentSize && m_bContentSizeRequested && content != nullptr) {
        // The flag is cleared before the resize, so a request raised while resizing survives until
        // the next frame.
        m_bContentSizeRequested = false;
        const float scale = GetGUIScale() > 0.0f ? GetGUIScale() : 1.0f;
        const Vector2 extent = content->GetContentExtent();
        // The extent is divided by the scale because the size is passed on as one that scales. An
        // unchanged size is skipped below, which spares working out the limits again.
        const float width = extent.x / scale;
        const float height = extent.y / scale;
        if (width != content->GetWidth() || height != content->GetHeight())
            SetContentSizeEx(width, height, true, true);
    }
    // Bars and arrows come after the resize, so they already see this frame's content size and
    // limits.
    if (m_bHasBars)
        UpdateBars(dt);
    if (m_bHasArrows)
        UpdateArrows(dt);
    return alive;
}

GUIView* GUIMultiView::SpawnChildView()
{
    if (m_pOwner == nullptr)
        return nullptr;
    auto* view = static_cast<GUIView*>(m_pOwner->SpawnObject(kGUITypeView, 0));
    // The parent is the list and not the content, so arrows and bars stay in place while the
    // content scrolls.
    if (view != nullptr)
        view->SetParent(this);
    return view;
}

// Scroll arrows -----------------------------------------------------------------------------------

namespace {

// Where an arrow sits relative to its anchor, and its turn. At size 24 the upper arrow lies 12
// below the top edge, turned by pi; the left one lies 12 in from the left edge, turned by -pi/2.
struct ArrowPlacement {
    int horz;
    int vert;
    float x;        // times the arrow size
    float y;
    float angle;    // times pi
};

// Upper, lower, left and right arrow.
constexpr ArrowPlacement kArrows[4] = {
    {kAnchorHorzCenter, kAnchorTop, 0.0f, -0.5f, 1.0f},
    {kAnchorHorzCenter, kAnchorBottom, 0.0f, 0.5f, 0.0f},
    {kAnchorLeft, kAnchorVertCenter, 0.5f, 0.0f, -0.5f},
    {kAnchorRight, kAnchorVertCenter, -0.5f, 0.0f, 0.5f},
};

} // namespace

void GUIMultiView::AddVertScrollArrows(DataTexture* texture, int region, float r, float g, float b, float size,
                                       float extra, float margin)
{
    // Size and extra are kept because SetSizeEx needs them to refit the arrows whenever the list
    // changes size.
    m_fVertArrowSize = size;
    m_fVertArrowExtra = extra;
    m_fVertArrowMargin = AddArrows(0, texture, region, r, g, b, size, GetWidth() + extra, margin);
}

void GUIMultiView::AddHorzScrollArrows(DataTexture* texture, int region, float r, float g, float b, float size,
                                       float extra, float margin)
{
    m_fHorzArrowSize = size;
    m_fHorzArrowExtra = extra;
    m_fHorzArrowMargin = AddArrows(2, texture, region, r, g, b, size, GetHeight() + extra, margin);
}

float GUIMultiView::AddArrows(int first, DataTexture* texture, int region, float r, float g, float b, float size,
                              float length, float margin)
{
    // Set even if a spawn fails; UpdateArrows passes over arrows that are missing.
    m_bHasArrows = true;
    for (int i = first; i < first + 2; ++i) {
        GUIView* arrow = SpawnChildView();
        m_apArrows[i] = arrow;
        if (arrow == nullptr)
            continue;
        arrow->SetSize(length, size);
        arrow->SetTexture(texture, region, false, true);
        // Arrows start with alpha 0, and UpdateArrows fades them in once there is something to
        // scroll to.
        arrow->SetColourRGBA(r, g, b, 0.0f);
        arrow->SetHorzAnchor(kArrows[i].horz);
        arrow->SetVertAnchor(kArrows[i].vert);
        arrow->SetPositionXY(kArrows[i].x * size, kArrows[i].y * size);
        arrow->SetAngle(kArrows[i].angle * kPi);
    }
    const float scale = GetGUIScale() > 0.0f ? GetGUIScale() : 1.0f;
    // A negative margin asks for the default of a third of the arrow size, so 24 gives 8. Any
    // other margin is divided by the scale: 12 at scale 2 gives 6.
    return margin < 0.0f ? size / 3.0f : margin / scale;
}

void GUIMultiView::UpdateArrows(float dt)
{
    const GUIContentView* content = GetContentView();
    if (content == nullptr)
        return;
    // The order must match kArrows, as the index ties each condition to its arrow.
    const bool conditions[4] = {content->CanScrollUp(true, m_fVertArrowMargin),
                                content->CanScrollDown(true, m_fVertArrowMargin),
                                content->CanScrollLeft(true, m_fHorzArrowMargin),
                                content->CanScrollRight(true, m_fHorzArrowMargin)};
    for (int i = 0; i < 4; ++i) {
        GUIView* arrow = GetArrow(i);
        if (arrow == nullptr)
            continue;
        // An arrow takes a quarter of a second to appear and half a second to vanish. The clamp
        // holds the alpha at 0 or 1 once the fade is complete.
        const float alpha = arrow->GetAlpha() + (conditions[i] ? 4.0f * dt : -2.0f * dt);
        arrow->SetAlpha(Clamp01(alpha));
    }
}

// Scroll bars --------------------------------------------------------------------------------------

void GUIMultiView::AddVertScrollBar(float r, float g, float b, float a, int horzAnchor, float width, float xOffset)
{
    m_bHasBars = true;
    // The bar starts hidden. The alpha asked for is kept apart as the peak, which UpdateBars
    // multiplies by the fade.
    m_fVertFade = 0.0f;
    m_fVertBarAlpha = a;
    m_pVertBar = SpawnChildView();
    if (m_pVertBar != nullptr) {
        m_pVertBar->SetHorzAnchor(horzAnchor);
        m_pVertBar->SetVertAnchor(kAnchorTop);
        m_pVertBar->SetSize(width, GetHeight());
        m_pVertBar->SetPositionXY(xOffset, 0.0f);
        m_pVertBar->SetColourRGBA(r, g, b, 0.0f);
    }
    if (const GUIContentView* content = GetContentView())
        content->GetPosition(m_vLastContentPosition);
}

void GUIMultiView::AddHorzScrollBar(float r, float g, float b, float a, int vertAnchor, float height, float yOffset)
{
    m_bHasBars = true;
    m_fHorzFade = 0.0f;
    m_fHorzBarAlpha = a;
    m_pHorzBar = SpawnChildView();
    if (m_pHorzBar != nullptr) {
        m_pHorzBar->SetHorzAnchor(kAnchorLeft);
        m_pHorzBar->SetVertAnchor(vertAnchor);
        m_pHorzBar->SetSize(GetWidth(), height);
        m_pHorzBar->SetPositionXY(0.0f, yOffset);
        m_pHorzBar->SetColourRGBA(r, g, b, 0.0f);
    }
    if (const GUIContentView* content = GetContentView())
        content->GetPosition(m_vLastContentPosition);
}

void GUIMultiView::UpdateBars(float dt)
{
    GUIContentView* content = GetContentView();
    if (content == nullptr)
        return;
    Vector2 c;
    content->GetPosition(c);
    // A content of no size has nothing to scroll: no bar shows.
    auto fadeStep = [dt](bool& fading, float& fade) {
        if (!fading)
            return;
        // A full fade takes two thirds of a second.
        fade -= 1.5f * dt;
        if (fade <= 0.0f) {
            fade = 0.0f;
            fading = false;
        }
    };
    auto restingTest = [&](bool resting, bool& fading, float& fade) {
        // Content at rest but still held keeps its bar lit; the fade starts after it is let go.
        // Content that can't be dragged never lights the bar by moving.
        if (resting && !content->IsHeld()) {
            fading = true;
        } else if (content->HasFlag(kGUIFlagCanDrag)) {
            fade = 1.0f;
            fading = false;
        }
    };
    if (GUIView* bar = GetVertScrollBar()) {
        const float H = GetHeight();
        const float K = content->GetHeight();
        // The bar is to the list as the list is to the content. With H 200 and K 500 the length is
        // 80; the centre, measured down from the top anchor, is -40 at c.y 0 and -160 at c.y 300,
        // where the bar touches the bottom.
        float length = K > 0.0f ? H * H / K : H;
        float centerY = K > 0.0f ? -(c.y * H / K) - length / 2.0f : -length / 2.0f;
        // Content pulled past its top end shortens the bar against the upper edge. In the same
        // example c.y -50 puts the centre at -20, so the length becomes 60 and the centre -30.
        if (centerY > -length / 2.0f) {
            length = length / 2.0f - centerY;
            centerY = -length / 2.0f;
        }
        // The same at the lower edge: c.y 350 gives a centre of -180, 20 beyond the limit of -160,
        // so the length drops to 60 and the centre moves to -170.
        if (centerY < length / 2.0f - H) {
            length -= length / 2.0f - H - centerY;
            centerY = length / 2.0f - H;
        }
        bar->SetAlpha(length >= H ? 0.0f : m_fVertBarAlpha * m_fVertFade);
        Vector2 b;
        bar->GetPosition(b);
        // Pulling far past an end can shrink the length to zero or below, so the drawn bar keeps
        // at least 1.
        bar->SetSize(bar->GetWidth(), std::fmax(length, 1.0f));
        bar->SetPositionXY(b.x, centerY);
        fadeStep(m_bVertFading, m_fVertFade);
        restingTest(c.y == m_vLastContentPosition.y, m_bVertFading, m_fVertFade);
    }
    if (GUIView* bar = GetHorzScrollBar()) {
        const float W = GetWidth();
        const float K = content->GetWidth();
        float length = K > 0.0f ? W * W / K : W;
        // The content moves left, to negative x, as the list scrolls right, hence the minus. With
        // W 300 and K 600 the length is 150, and the centre goes from 75 at c.x 0 to 225 at c.x
        // -300.
        float centerX = K > 0.0f ? length / 2.0f - c.x * W / K : length / 2.0f;
        if (centerX < length / 2.0f) {
            length = length / 2.0f + centerX;
            centerX = length / 2.0f;
        }
        if (centerX > W - length / 2.0f) {
            length -= centerX - (W - length / 2.0f);
            centerX = W - length / 2.0f;
        }
        bar->SetAlpha(length >= W ? 0.0f : m_fHorzBarAlpha * m_fHorzFade);
        Vector2 b;
        bar->GetPosition(b);
        bar->SetSize(std::fmax(length, 1.0f), bar->GetHeight());
        bar->SetPositionXY(centerX, b.y);
        fadeStep(m_bHorzFading, m_fHorzFade);
        // Only whole units count as sideways movement, so a drift from 10.2 to 10.7 is rest and
        // lets the bar fade.
        restingTest(static_cast<int>(c.x) == static_cast<int>(m_vLastContentPosition.x), m_bHorzFading, m_fHorzFade);
    }
    // Stored after both bars have made their test; any earlier and the content would always seem
    // to be at rest.
    m_vLastContentPosition = c;
}

// Loading -----------------------------------------------------------------------------------------------

void GUIMultiView::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    std::string text;
    if (GUIReadString(element, "orderType", text)) {
        // The words are case-sensitive; an unknown one is logged and treated as Bottom.
        int order = kMultiViewOrderBottom;
        if (text == "Top")
            order = kMultiViewOrderTop;
        else if (text != "Bottom")
            DebugLog("Multiview order type not specified! %s", text.c_str());
        SetOrderType(order);
    }
    GUISizeValue size;
    // Read after orderType, because the pivot and the scroll limits depend on the order and
    // SetOrderType would overwrite the size.
    if (GUIReadSizeValue(element, "contentSize", "", size))
        SetContentSizeEx(size.size.x, size.size.y, size.canScaleWidth, size.canScaleHeight);
    bool on = false;
    if (GUIReadBool(element, "autoContentSize", on))
        SetAutoContentSize(on);
}
