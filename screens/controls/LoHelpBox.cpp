// The help bubble.
#include "screens/controls/LoHelpBox.h"

#include <algorithm>

#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudHelp.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kLayer = 18;
constexpr int kTextLayer = 16;
constexpr float kScreenMargin = 64.0f;
constexpr float kTopBand = 48.0f;        // a control this near the top gets its help below
constexpr float kClearance = 2.0f;       // between the control's edge and its help's
constexpr float kClosedTime = 666.0f;    // the countdown is over: it closes once
constexpr ScreenRgba kBlue{0.227f, 0.7f, 1.0f, 1.0f};
constexpr ScreenRgba kHelpText{0.95f, 0.97f, 1.0f, 1.0f};
} // namespace

LoHelpBox::LoHelpBox(const char* text)
{
    Build(text);
}

LoHelpBox::~LoHelpBox()
{
    DestroyObjects();
}

void LoHelpBox::Build(const char* text)
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(13);
    style.SetFrameColor(kBlue.r, kBlue.g, kBlue.b, kBlue.a);
    m_pAnchor = SpawnScreenView(kLayer, nullptr, kAnchorLeft, kAnchorBottom, 0.0f, 0.0f, 3.0f, 3.0f,
                                ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
    if (m_pAnchor == nullptr)
        return;
    if (g_pHudResourceManager != nullptr)
        m_pAnchor->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    const float screenWidth = ScreenSizeUnits().x;
    m_pBox = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), m_pAnchor, kAnchorHorzCenter,
                                   kAnchorVertCenter, nullptr, 0.0f, 0.0f, screenWidth - kScreenMargin, 256.0f);
    if (m_pBox == nullptr)
        return;
    // The box is its blue darkened by the frame; its text is light upon it.
    m_pText = SpawnScreenText(kTextLayer, m_pBox, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.75f,
                              kHelpText, kTextHorzCenter, kTextVertCenter);
    if (m_pText == nullptr)
        return;
    m_pText->SetText(text != nullptr ? text : "");
    Vector2 size = HudMeasureText(m_pText);
    if (size.x * HudGUIScale() > HudScreenWidth()) {
        m_pText->SetVertAnchor(kAnchorTop);
        m_pText->SetPositionXY(0.0f, -3.0f);
        m_pText->SetVertJustify(kTextTop);
        m_pText->SetMaxWidth(screenWidth - kScreenMargin, true);
        size = HudMeasureText(m_pText);
    }
    m_pBox->SetFrameSize(size.x + 6.0f, size.y + 6.0f);
}

void LoHelpBox::DestroyObjects()
{
    m_pText = nullptr;   // the anchor's descendants
    m_pBox = nullptr;
    DestroyScreenObject(m_pAnchor);
}

GUIObject* LoHelpBox::GetRootObject()
{
    return m_pAnchor;
}

namespace {
// Whether the box meets the object's drawn bounds (scale: points a GUI
// unit); an object with no width meets nothing.
bool MeetsObject(const UnitBox& box, GUIObject* object, float scale)
{
    const UnitBox bounds = UnitBoundsOf(object, scale);
    return !bounds.Empty() && box.Meets(bounds);
}

UnitBox BoxAround(Vector2 centre, Vector2 half)
{
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

// Whether the box, in GUI units, covers the title row of an open window:
// the row that names the window and holds its tabs.
bool CoversAWindowsTitle(const UnitBox& box)
{
    if (g_pHudLayoutManager == nullptr)
        return false;
    const float scale = HudGUIScale();
    for (int entry = 0; entry < kHudWindowLayerCount; ++entry) {
        GUIObject* root = g_pHudLayoutManager->GetWindowRoot(entry);
        if (root == nullptr || root->IsDestroyed() || !root->GetVisible() || root->GetMasterAlpha() <= 0.01f)
            continue;
        if (MeetsObject(box, root, scale))
            return true;
    }
    return false;
}

// Whether the object is the control or one of its parents (the bar it stands on).
bool Holds(GUIObject* object, GUIObject* control)
{
    for (GUIObject* up = control; up != nullptr; up = up->GetParent())
        if (up == object)
            return true;
    return false;
}

// Whether the box, in GUI units, covers another control that has help of
// its own (a button of the bar the control stands in, a window's tab): a
// help never hides the controls around the one it tells of.
bool CoversAnotherControl(const UnitBox& box, GUIObject* control)
{
    GUIManager* gui = GUIManager::FromEngine();
    if (gui == nullptr)
        return false;
    const float scale = HudGUIScale();
    for (int layer = 0; layer < gui->GetLayerCount(); ++layer)
        for (int slot = 0; slot <= gui->GetHighestSlot(layer); ++slot) {
            GUIObject* other = gui->GetObjectAt(layer, slot);
            if (other == nullptr || other == control || other->IsDestroyed() || !other->HasToolTip() ||
                dynamic_cast<GUIButton*>(other) == nullptr || !other->IsTouchable() || !IsDrawn(other) ||
                other->GetMasterAlpha() <= 0.01f || Holds(other, control))
                continue;
            if (MeetsObject(box, other, scale))
                return true;
        }
    return false;
}
} // namespace

// The help stands under or over its control, clear of it, so that the
// control it tells of stays in sight; when that side has no room on the
// screen it takes the other. A help that would stand over the title row of
// an open window (the top bar's help over a window placed just below the
// bar) stands beside its control instead, where there is room and it hides
// no other control; beside a button of a bar it would hide the bar's other
// buttons, and it stands over the title row then.
void LoHelpBox::ShowAtObject(GUIObject* control, int mode, float gap)
{
    if (m_pAnchor == nullptr || control == nullptr)
        return;
    m_vTarget = ObjectCentreUnits(control);
    m_vOffset = {0.0f, 0.0f};
    const float scale = HudGUIScale();
    const bool nearTop = m_vTarget.y * scale > HudScreenHeight() - kTopBand * scale;
    bool up = mode == 1 && !nearTop;
    if (m_pBox != nullptr) {
        const Vector2 half{m_pBox->GetWidth() / 2.0f, m_pBox->GetHeight() / 2.0f};
        const Vector2 controlHalf{ObjectSizeUnits(control).x / 2.0f, ObjectSizeUnits(control).y / 2.0f};
        const float clear = std::max(gap, 0.0f) + kClearance;
        const float rise = controlHalf.y + clear + half.y;
        const float aside = controlHalf.x + clear + half.x;
        const Vector2 screen = ScreenSizeUnits();
        // The places in the order they are tried: the preferred side, the
        // other side, to the right and to the left.
        const Vector2 places[] = {{0.0f, up ? rise : -rise}, {0.0f, up ? -rise : rise}, {aside, 0.0f}, {-aside, 0.0f}};
        // Where the box stands for an offset: sideways it is kept inside the
        // screen (as Update keeps it).
        auto placed = [&](Vector2 offset) {
            const float x = std::clamp(m_vTarget.x + offset.x, half.x, std::max(half.x, screen.x - half.x));
            return BoxAround({x, m_vTarget.y + offset.y}, half);
        };
        // A place beside the control must fit as it stands, or the box would
        // be moved back over the control.
        auto onScreen = [&](Vector2 offset) {
            const UnitBox box = BoxAround({m_vTarget.x + offset.x, m_vTarget.y + offset.y}, half);
            return box.y0 >= 0.0f && box.y1 <= screen.y && (offset.x == 0.0f || (box.x0 >= 0.0f && box.x1 <= screen.x));
        };
        // First a place that hides neither another control nor a window's
        // title row; then one that hides no other control (a title row is
        // read again a moment later, a button is pressed); then above or
        // below as the screen allows.
        const Vector2* chosen = nullptr;
        for (const Vector2& place : places)
            if (onScreen(place) && !CoversAnotherControl(placed(place), control) &&
                !CoversAWindowsTitle(placed(place))) {
                chosen = &place;
                break;
            }
        for (int i = 0; chosen == nullptr && i < 4; ++i)
            if (onScreen(places[i]) && !CoversAnotherControl(placed(places[i]), control))
                chosen = &places[i];
        for (int i = 0; chosen == nullptr && i < 2; ++i)
            if (onScreen(places[i]))
                chosen = &places[i];
        m_vOffset = chosen != nullptr ? *chosen : places[0];
        up = m_vOffset.y > 0.0f;
    }
    m_pAnchor->SetPositionXY(m_vTarget.x + m_vOffset.x, m_vTarget.y + m_vOffset.y);
    m_pszPopAnim = up ? "HelpPopInUp" : "HelpPopInDown";
    if (m_pBox != nullptr)
        m_pBox->PlayObjectAnim(m_pszPopAnim);
}

// The box keeps on the screen sideways. Its pop grows it up to its full
// size and no further, so it is kept in with its full size: inside in every
// frame of the pop, and standing still while it grows.
bool LoHelpBox::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    if (m_pAnchor != nullptr && m_pBox != nullptr) {
        const float half = m_pBox->GetWidth() / 2.0f;
        const float screenWidth = ScreenSizeUnits().x;
        const float x = std::clamp(m_vTarget.x + m_vOffset.x, half, std::max(half, screenWidth - half));
        m_pAnchor->SetPositionXY(x, m_vTarget.y + m_vOffset.y);
    }
    m_fTimeLeft -= dt;
    if (m_fTimeLeft < 0.0f) {
        m_fTimeLeft = kClosedTime;
        if (m_pBox != nullptr && !IsHiding() && g_pHudHelp != nullptr)
            g_pHudHelp->CloseHelpBox();
    }
    return closed;
}

void LoHelpBox::OnTouchBegan(int /*slot*/, const Vector2& /*position*/)
{
    if (!IsHiding() && g_pHudHelp != nullptr)
        g_pHudHelp->CloseHelpBox();
}
