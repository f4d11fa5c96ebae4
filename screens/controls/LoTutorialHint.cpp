// A tutorial tip.
#include "screens/controls/LoTutorialHint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudTutorialManager.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kLayer = 18;
// The tip is as tall as its text needs, from its icon over its check box to 72
// units (more only on a narrow screen, below): the text hangs 8 units under
// the top, and the check box's row takes the lowest 28.
constexpr float kMostHeight = 72.0f;
constexpr float kLeastHeight = 54.0f;
constexpr float kTextFromTop = 8.0f;
constexpr float kCheckBoxRow = 28.0f;
// The tip stands above the bars along the bottom of the screen (the tool
// bar, the date and the pause button, the editor's step bar), whole on the
// screen with its check box in reach.
constexpr float kAboveBottomBars = 40.0f;
// The tip leaves this much of the screen's width free beside it, from the
// start as after a resize, so that it covers no more of the park than it needs.
constexpr float kScreenInset = 212.0f;
// On a narrow screen (a tall window) that would leave a strip too thin to
// read: the tip keeps this width, or the screen's less a margin each side
// when even that is wider, and its text takes more lines.
constexpr float kLeastWidth = 200.0f;
constexpr float kScreenMargin = 4.0f;
// Between the tip's top and the top bar when its text needs more than the
// usual height.
constexpr float kBelowTopBar = 4.0f;
// Between the tip and a window it moves aside for.
constexpr float kClearOfWindows = 4.0f;
// A window that reaches no further into the tip's band than its frame's
// edge (the park window standing just above the tip) leaves it where it is.
constexpr float kWindowEdge = 8.0f;
// The most buttons of the windows under the tip it keeps clear of.
constexpr int kMostButtons = 96;
constexpr ScreenRgba kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// The tips whose text tells of the pointer in the pointer interface.
constexpr int kPointerTips[] = {1, 20, 23, 25, 26};

float TipWidth()
{
    const float screen = ScreenSizeUnits().x;
    return std::max(screen - kScreenInset, std::min(kLeastWidth, screen - 2.0f * kScreenMargin));
}
} // namespace

LoTutorialHint::LoTutorialHint(int hint) : m_iHint(hint)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayTutorialHintSound();
    Build();
}

LoTutorialHint::~LoTutorialHint()
{
    DestroyObjects();
}

void LoTutorialHint::Build()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(11);
    style.SetFrameColor(1.0f, 0.8f, 0.0f, 1.0f);
    style.SetFrameCornerSize(8.0f, 8.0f);
    const float width = TipWidth();
    // The tip's animations move it about the middle of its parent: a clear
    // holder of its size stands where it belongs.
    m_pHolder = SpawnScreenView(kLayer, nullptr, kAnchorHorzCenter, kAnchorBottom, 0.0f,
                                kAboveBottomBars + kMostHeight / 2.0f, width, kMostHeight,
                                ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), m_pHolder, kAnchorHorzCenter,
                                     kAnchorVertCenter, nullptr, 0.0f, 0.0f, width, kMostHeight);
    if (m_pFrame == nullptr)
        return;
    m_pFrame->SetCanCollide(true);
    // The icon keeps its place under the top whatever the tip's height.
    m_pIcon = SpawnScreenView(kLayer, m_pFrame, kAnchorLeft, kAnchorTop, 24.0f, 16.0f - kMostHeight / 2.0f, 32.0f,
                              32.0f, ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, false, 272);
    m_pText = SpawnScreenText(kLayer, m_pFrame, kAnchorHorzCenter, kAnchorTop, 16.0f, -kTextFromTop, 0.75f, kBlack,
                              kTextHorzCenter, kTextTop);
    if (m_pText != nullptr) {
        m_pText->SetMaxWidth(width - 48.0f, true);
        bool pointerText = false;
        if (g_pHudManager != nullptr && g_pHudManager->GetPointerSwitch(0))
            for (int tip : kPointerTips)
                pointerText = pointerText || tip == m_iHint;
        char key[64];
        std::snprintf(key, sizeof key, "%s%d%s", "HUD_TUTORIALHINTS_TIP_", m_iHint, pointerText ? "_DT" : "");
        m_pText->SetText(HudText(key));
    }
    FitHeightToText(width);
    PlaceClearOfWindows();
    style.Reset();
    style.SetToggleButtonStyle();
    m_pToggle = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kLayer), m_pFrame, kAnchorLeft,
                                       kAnchorBottom, nullptr, 12.0f, 12.0f);
    if (m_pToggle == nullptr)
        return;
    m_pToggle->SetCanToggle(true);
    m_pToggle->SetToggleState(g_pGameManager != nullptr && g_pGameManager->IsTutorialHintsOn());
    m_pToggleLabel = SpawnScreenText(kLayer, m_pToggle, kAnchorRight, kAnchorVertCenter, 2.0f, 0.0f, 0.75f, kBlack,
                                     kTextLeft, kTextVertCenter);
    if (m_pToggleLabel != nullptr)
        m_pToggleLabel->SetText(HudText("HUD_TUTORIALHINTS_SHOW_HELP"));
}

void LoTutorialHint::DestroyObjects()
{
    m_pText = nullptr;   // the frame's children
    m_pIcon = nullptr;
    m_pToggle = nullptr;
    m_pToggleLabel = nullptr;
    m_pFrame = nullptr;
    DestroyScreenObject(m_pHolder);
    m_pHolder = nullptr;
}

GUIObject* LoTutorialHint::GetRootObject()
{
    return m_pFrame;
}

bool LoTutorialHint::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pFrame, point);
}

// The manager hears of the close one update after the out animation starts.
bool LoTutorialHint::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    FitHeightToText(m_fWidth);
    PlaceClearOfWindows();
    if (m_bClosing) {
        m_bClosing = false;
        m_fTimer = 0.0f;
        if (g_pHudTutorialManager != nullptr)
            g_pHudTutorialManager->OnHintClosed(m_iHint);
    }
    // Its time runs only while it can be read.
    if (StandAsideForDialogs(m_pHolder, m_bAside))
        return closed;
    m_fAge += dt;
    if (!IsHiding()) {
        m_fTimer += dt;
        if (m_fTimer > kTutorialHintSeconds) {
            m_bClosing = true;
            PlayCloseAnim("HintOutAnim");
        }
    }
    return closed;
}

void LoTutorialHint::SendOut()
{
    if (IsHiding())
        return;
    m_bClosing = true;
    PlayCloseAnim("HintOutFastAnim");
}

void LoTutorialHint::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    if (object == m_pFrame && eventType == kGUIEventReleased && m_fAge > kTutorialHintTapAfter) {
        SendOut();
    } else if (object == m_pToggle && eventType == kGUIEventPressed) {
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonPressSound();
    } else if (object == m_pToggle && eventType == kGUIEventReleased && g_pGameManager != nullptr) {
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonReleaseSound();
        g_pGameManager->SetTutorialHintsOn(!g_pGameManager->IsTutorialHintsOn());
        if (HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr)
            if (HudLayout* options = layouts->FindType(kLayoutOptions))
                options->RefreshState();
    }
}

void LoTutorialHint::SetTab(int /*tab*/, int /*a*/, int /*b*/)
{
    SendOut();
}

void LoTutorialHint::RefreshState()
{
    if (m_pToggle != nullptr && g_pGameManager != nullptr)
        m_pToggle->SetToggleState(g_pGameManager->IsTutorialHintsOn());
}

void LoTutorialHint::OnScreenResized()
{
    const float width = TipWidth();
    if (m_pText != nullptr)
        m_pText->SetMaxWidth(width - 48.0f, true);
    FitHeightToText(width);
    PlaceClearOfWindows();
}

// The bottom stays above the bars, so the check box keeps its place. The
// text is measured again on each update, as its lines are only known once it
// stands on the screen, and the tip changes only when its height does. On
// a narrow screen, where the tip keeps its least width, a text of more lines
// than the usual height holds makes it taller, up to the top bar.
void LoTutorialHint::FitHeightToText(float width)
{
    float height = kMostHeight;
    if (m_pText != nullptr) {
        const Vector2 screen = ScreenSizeUnits();
        const bool narrow = width > screen.x - kScreenInset + 0.01f;
        const float most = narrow ? std::max(kMostHeight, screen.y - kHudTopBarHeight - kBelowTopBar - kAboveBottomBars)
                                  : kMostHeight;
        height = std::clamp(kTextFromTop + HudMeasureText(m_pText).y + kCheckBoxRow, kLeastHeight, most);
    }
    if (std::fabs(height - m_fHeight) < 0.01f && std::fabs(width - m_fWidth) < 0.01f)
        return;
    m_fHeight = height;
    m_fWidth = width;
    if (m_pHolder != nullptr) {
        m_pHolder->SetSize(width, height);
        m_pHolder->SetPositionXY(m_fOffset, kAboveBottomBars + m_fLift + height / 2.0f);
    }
    if (m_pFrame != nullptr)
        m_pFrame->SetFrameSize(width, height);
}

namespace {
bool IsButton(const GUIObject* object)
{
    const int type = object->GetType();
    return GUITypeIsButton(type) || type == kGUITypeSwitch || type == kGUITypeSwitchToggle;
}

using Box = LoTutorialHint::Area;

// A window that is on the screen and stays: one on its way out is passed by.
bool IsStandingWindow(HudLayoutManager* layouts, int entry, GUIObject* root)
{
    if (root == nullptr || root->IsDestroyed() || !root->GetVisible() || root->GetMasterAlpha() <= 0.01f)
        return false;
    const HudLayout* layout = layouts->GetWindowLayout(entry);
    return layout == nullptr || !layout->IsHiding();
}

bool IsShown(const GUIObject* part)
{
    return !part->IsDestroyed() && part->GetCanDraw() && part->GetVisible();
}

// The buttons drawn under object, in GUI units; a button takes in the label
// that starts on it or just right of it (a check box's label tells what it
// checks).
void CollectButtons(GUIObject* object, float scale, Box* boxes, int* count)
{
    constexpr float kLabelGap = 16.0f;
    const int first = *count;
    for (GUIObject* part = object; part != nullptr; part = part->GetNextSibling()) {
        if (!IsShown(part))
            continue;
        if (IsButton(part)) {
            Vector2 low;
            Vector2 high;
            part->GetBounds(low, high, true);
            if (low.x < high.x && low.y < high.y && *count < kMostButtons)
                boxes[(*count)++] = {low.x / scale, low.y / scale, high.x / scale, high.y / scale};
            continue;
        }
        CollectButtons(part->GetFirstChild(), scale, boxes, count);
    }
    const int buttons = *count;
    for (GUIObject* part = object; part != nullptr; part = part->GetNextSibling()) {
        if (part->GetType() != kGUITypeText || !IsShown(part) ||
            static_cast<GUIText*>(part)->GetHorzJustify() != kTextLeft)
            continue;
        // Where its letters are drawn.
        auto* label = static_cast<GUIText*>(part);
        label->RebuildTextIfDirty();
        const float* letters = label->GetWorldVertices();
        if (letters == nullptr || label->GetVertexCount() == 0)
            continue;
        Box text = {letters[0], letters[1], letters[0], letters[1]};
        for (int v = 1; v < label->GetVertexCount(); ++v) {
            text.x0 = std::min(text.x0, letters[2 * v]);
            text.x1 = std::max(text.x1, letters[2 * v]);
            text.y0 = std::min(text.y0, letters[2 * v + 1]);
            text.y1 = std::max(text.y1, letters[2 * v + 1]);
        }
        text = {text.x0 / scale, text.y0 / scale, text.x1 / scale, text.y1 / scale};
        const float middle = (text.y0 + text.y1) / 2.0f;
        for (int i = first; i < buttons; ++i) {
            Box& box = boxes[i];
            if (box.y0 <= middle && middle <= box.y1 && box.x0 < text.x0 && text.x0 <= box.x1 + kLabelGap) {
                box.x1 = std::max(box.x1, text.x1);
                box.y0 = std::min(box.y0, text.y0);
                box.y1 = std::max(box.y1, text.y1);
            }
        }
    }
}
} // namespace

// The tip stands at the bottom's middle unless an open window stands there:
// a tool window at the left holds its build button and the button's price
// at its bottom, and the tip, which tells the player to build, must leave
// them in sight. It then moves beside the windows, to the place nearest the
// middle where it covers none and stays whole on the screen; with no such
// place it keeps the middle.
void LoTutorialHint::PlaceClearOfWindows()
{
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    if (m_pHolder == nullptr || layouts == nullptr || m_fWidth <= 0.0f)
        return;
    Box windows[kHudWindowLayerCount];
    int count = 0;
    const float scale = HudGUIScale();
    const float bottom = kAboveBottomBars;
    const float top = kAboveBottomBars + m_fHeight;
    for (int entry = 0; entry < kHudWindowLayerCount; ++entry) {
        GUIObject* root = layouts->GetWindowRoot(entry);
        if (!IsStandingWindow(layouts, entry, root))
            continue;
        // A window's root is its title row; the frame under it, a child,
        // holds the rest (the lists' contents deeper down may reach past it).
        Vector2 min;
        Vector2 max;
        root->GetBounds(min, max, false);
        for (GUIObject* part = root->GetFirstChild(); part != nullptr; part = part->GetNextSibling()) {
            Vector2 low;
            Vector2 high;
            part->GetBounds(low, high, false);
            if (low.x < high.x) {
                min = {std::min(min.x, low.x), std::min(min.y, low.y)};
                max = {std::max(max.x, high.x), std::max(max.y, high.y)};
            }
        }
        if (min.x < max.x && min.y / scale < top - kWindowEdge && bottom + kWindowEdge < max.y / scale)
            windows[count++] = {min.x / scale, min.y / scale, max.x / scale, max.y / scale};
    }
    const float screen = ScreenSizeUnits().x;
    const float half = m_fWidth / 2.0f;
    auto fits = [&](float centre) {
        if (centre - half < -0.01f || centre + half > screen + 0.01f)
            return false;
        for (int i = 0; i < count; ++i)
            if (centre - half < windows[i].x1 && windows[i].x0 < centre + half)
                return false;
        return true;
    };
    const float middle = screen / 2.0f;
    float best = middle;
    if (!fits(middle)) {
        bool found = false;
        for (int i = 0; i < count; ++i)
            for (const float centre : {windows[i].x1 + kClearOfWindows + half, windows[i].x0 - kClearOfWindows - half})
                if (fits(centre) && (!found || std::fabs(centre - middle) < std::fabs(best - middle))) {
                    best = centre;
                    found = true;
                }
    }
    float lift = 0.0f;
    if (!fits(best))
        LiftClearOfButtons(layouts, windows, count, &best, &lift);
    const float offset = best - middle;
    if (std::fabs(offset - m_fOffset) < 0.01f && std::fabs(lift - m_fLift) < 0.01f)
        return;
    m_fOffset = offset;
    m_fLift = lift;
    m_pHolder->SetPositionXY(m_fOffset, kAboveBottomBars + m_fLift + m_fHeight / 2.0f);
}

// A window as wide as the screen leaves the tip no place beside it (the ride
// design window holds its two buttons, build and a track of one's own, in
// its bottom corners, under the tip's middle). The tip then rises over the
// window, to the lowest place where it covers none of its buttons, nearest
// the middle there; it stays below the top bar. With no such place it keeps
// the middle at the bottom.
void LoTutorialHint::LiftClearOfButtons(HudLayoutManager* layouts, const Area* windows, int windowCount, float* centre,
                                        float* lift) const
{
    Box buttons[kMostButtons];
    int count = 0;
    const float scale = HudGUIScale();
    for (int entry = 0; entry < kHudWindowLayerCount; ++entry) {
        GUIObject* root = layouts->GetWindowRoot(entry);
        if (!IsStandingWindow(layouts, entry, root))
            continue;
        // The root's siblings are other windows' roots: only its own parts.
        if (IsButton(root)) {
            Vector2 low;
            Vector2 high;
            root->GetBounds(low, high, true);
            if (low.x < high.x && low.y < high.y && count < kMostButtons)
                buttons[count++] = {low.x / scale, low.y / scale, high.x / scale, high.y / scale};
        }
        CollectButtons(root->GetFirstChild(), scale, buttons, &count);
    }
    const float screen = ScreenSizeUnits().x;
    const float highest = ScreenSizeUnits().y - kHudTopBarHeight - m_fHeight;   // the highest bottom
    const float half = m_fWidth / 2.0f;
    // The tip rises only over a window, never into the open park.
    auto overWindow = [&](float x, float bottom) {
        for (int i = 0; i < windowCount; ++i)
            if (windows[i].x0 <= x - half + 0.01f && x + half <= windows[i].x1 + 0.01f &&
                windows[i].y0 <= bottom + 0.01f && bottom + m_fHeight <= windows[i].y1 + 0.01f)
                return true;
        return false;
    };
    auto clear = [&](float x, float bottom) {
        if (x - half < -0.01f || x + half > screen + 0.01f)
            return false;
        if (bottom > kAboveBottomBars + 0.01f && !overWindow(x, bottom))
            return false;
        for (int i = 0; i < count; ++i)
            if (x - half < buttons[i].x1 && buttons[i].x0 < x + half && bottom < buttons[i].y1 &&
                buttons[i].y0 < bottom + m_fHeight)
                return false;
        return true;
    };
    // The bottoms worth trying: the tip's own, and just above each button.
    float bottoms[kMostButtons + 1];
    int tries = 0;
    bottoms[tries++] = kAboveBottomBars;
    for (int i = 0; i < count; ++i)
        if (buttons[i].y1 + kClearOfWindows > kAboveBottomBars)
            bottoms[tries++] = buttons[i].y1 + kClearOfWindows;
    std::sort(bottoms, bottoms + tries);
    const float middle = screen / 2.0f;
    for (int t = 0; t < tries; ++t) {
        const float bottom = bottoms[t];
        if (bottom > highest + 0.01f)
            break;
        float best = middle;
        bool found = clear(middle, bottom);
        if (!found)
            for (int i = 0; i < count; ++i)
                for (const float x : {buttons[i].x1 + kClearOfWindows + half, buttons[i].x0 - kClearOfWindows - half})
                    if (clear(x, bottom) && (!found || std::fabs(x - middle) < std::fabs(best - middle))) {
                        best = x;
                        found = true;
                    }
        if (found) {
            *centre = best;
            *lift = bottom - kAboveBottomBars;
            return;
        }
    }
}
