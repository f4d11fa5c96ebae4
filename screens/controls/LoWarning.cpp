// The warning bubble.
#include "screens/controls/LoWarning.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"

namespace {
constexpr float kFadeStarted = 1000.0f;   // the time left once the fade has begun: it begins once
constexpr float kTextInset = 6.0f;
// Taken off the screen's width in GUI units, both for the frame's first width and for the width a
// long text wraps at.
constexpr float kScreenInset = 64.0f;
constexpr float kRaise = 32.0f;
constexpr float kCharSize = 0.7f;
constexpr HudColour kBubbleColour{0.95f, 0.9f, 0.85f, 1.0f};       // the text
constexpr HudColour kBubbleFrameColour{0.55f, 0.5f, 0.45f, 1.0f};  // the bubble, dark under its light text
} // namespace

LoWarning::LoWarning(const char* text, float seconds) : LoWarning(text, -1, -1, -1, seconds) {}

LoWarning::LoWarning(const char* text, int mapX, int mapY, int mapZ, float seconds) : m_fTimeLeft(seconds)
{
    BuildBubble(text, mapX, mapY, mapZ);
}

LoWarning::~LoWarning()
{
    // Runs this class's own version, since a virtual call in a destructor goes no further down.
    DestroyObjects();
}

GUIObject* LoWarning::GetRootObject()
{
    return m_pFrame;
}

void LoWarning::DestroyObjects()
{
    // The text hangs on the frame, so it goes first, while its parent still stands. Without an
    // engine the pointers are only dropped.
    if (g_pEngine != nullptr) {
        g_pEngine->DestroyGUIObject(m_pText);
        g_pEngine->DestroyGUIObject(m_pFrame);
    }
    m_pText = nullptr;
    m_pFrame = nullptr;
}

// The frame is made at a provisional size and placed, then the text is measured and the frame
// shrunk to it. The clamp to the screen comes last because it needs that final size.
void LoWarning::BuildBubble(const char* text, int mapX, int mapY, int mapZ)
{
    // Ahead of the checks below, so the sound plays even when no bubble can be built.
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayErrorSound();
    if (g_pEngine == nullptr || g_pHudTemplates == nullptr)
        return;
    // Pixels per GUI unit. A screen 1280 pixels wide at scale 2 gives w = 640, and the frame
    // starts 576 units wide.
    const float s = HudGUIScale();
    const float w = HudScreenWidth() / s;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(13);
    style.SetFrameColor(kBubbleFrameColour.r, kBubbleFrameColour.g, kBubbleFrameColour.b, kBubbleFrameColour.a);
    m_pFrame = style.CreateFrameView(g_pEngine->SpawnGUIFrameView(kWarningLayer), nullptr, kAnchorLeft, kAnchorBottom,
                                     nullptr, 0.0f, 0.0f, w - kScreenInset, 256.0f);
    if (m_pFrame == nullptr)
        return;

    Vector2 at = g_pHudManager != nullptr ? g_pHudManager->GetLastTouchPosition() : Vector2{0.0f, 0.0f};
    // One coordinate other than -1 is enough to count as a map position. Without a game manager
    // the bubble stays at the last touch.
    if (!(mapX == -1 && mapY == -1 && mapZ == -1) && g_pGameManager != nullptr) {
        float x = 0.0f;
        float y = 0.0f;
        // The game manager's projection already counts y from the bottom of the screen, as the GUI does.
        g_pGameManager->MapToScreen(0, mapX, mapY, mapZ, &x, &y);
        at = Vector2{x, y};
    }
    // The position is in pixels, so the raise is scaled as well: 32 units at scale 2 are 64
    // pixels.
    HudSetScreenPosition(m_pFrame, at.x, at.y + kRaise * s);

    m_pText = GUIText::Cast(g_pEngine->SpawnGUIText(kWarningLayer));
    if (m_pText != nullptr) {
        m_pText->SetParent(m_pFrame);
        m_pText->SetHorzAnchor(kAnchorHorzCenter);
        m_pText->SetVertAnchor(kAnchorVertCenter);
        m_pText->SetPositionXY(0.0f, 0.0f);
        m_pText->SetCharSize(kCharSize, kCharSize);
        m_pText->SetTextColor(kBubbleColour.Data());
        m_pText->SetFontTexture(g_pHudResourceManager != nullptr
                                    ? g_pHudResourceManager->GetResourceSet(kHudSetFont)
                                    : nullptr);
        m_pText->SetHorzJustify(kTextHorzCenter);
        m_pText->SetVertJustify(kTextVertCenter);
        m_pText->SetText(text);
        Vector2 size = HudMeasureText(m_pText);
        // The measured size is in GUI units. At scale 2 on 1280 pixels, a text of 700 units needs
        // 1400 and wraps at 576, while one of 620 needs 1240 and stays on one line.
        if (size.x * s > HudScreenWidth()) {
            // Too wide for the screen: the text wraps inside the bubble.
            m_pText->SetHorzAnchor(kAnchorHorzCenter);
            m_pText->SetVertAnchor(kAnchorTop);
            // Half of kTextInset, so the hanging text has the same 3 units above it as below.
            m_pText->SetPositionXY(0.0f, -3.0f);
            m_pText->SetHorzJustify(kTextHorzCenter);
            m_pText->SetVertJustify(kTextTop);
            m_pText->SetMaxWidth(w - kScreenInset, true);
            m_pText->SetText("");
            m_pText->SetText(text);
            // The wrapped text is narrower and taller, so the first measurement no longer holds
            // for the frame.
            size = HudMeasureText(m_pText);
        }
        m_pFrame->SetSize(size.x + kTextInset, size.y + kTextInset);
        m_pFrame->SetFrameSize(size.x + kTextInset, size.y + kTextInset);
    }
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->ClampToScreen(m_pFrame, 0.0f);
}

bool LoWarning::Update(float dt)
{
    HudLayout::Update(dt);
    m_fTimeLeft -= dt;
    if (m_fTimeLeft < 0.0f) {
        // Puts the time far above zero, so the next updates don't start the fade again while it
        // plays.
        m_fTimeLeft = kFadeStarted;
        if (!IsAnimating())
            PlayCloseAnim("AlphaOutAnim");
    }
    // Asked after the countdown, so the bubble lives on until its fade has closed it.
    return IsClosed();
}
