// The busy overlay.
#include "hud/framework/HudLoadSaveScreen.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"

namespace {
// "UIOther" regions.
constexpr int kRegionBackdrop = 3;
constexpr int kRegionSpinner = 4;    // also the saving badge, tinted red
constexpr int kRegionRim = 5;
constexpr int kRegionBanner = 6;
constexpr int kRegionTopImage = 24;
constexpr int kRegionSegment = 31;   // "UI": one segment of a ring
// Faint track under the progress ring. It has the same black at an eighth of the opacity, so the
// unlit part of the arc stays visible.
constexpr float kDarkRingColour[4] = {0.0f, 0.0f, 0.0f, 0.125f};
constexpr float kProgressRingColour[4] = {0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kSecondRingColour[4] = {0.0f, 0.5f, 0.0f, 0.8f};

DataTexture* Sheet(int set)
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(set) : nullptr;
}

// Returns null without an engine or when the spawned object is no GUIView, so callers test the
// result before changing it. Both anchors start at the centre; a caller wanting an edge sets its
// own anchor afterwards, and x and y then count from that edge.
GUIView* SpawnImage(GUIObject* parent, int region, float x, float y, float width, float height)
{
    GUIView* view = g_pEngine != nullptr ? GUIView::Cast(g_pEngine->SpawnGUIView(kBusyScreenLayer)) : nullptr;
    if (view == nullptr)
        return nullptr;
    view->SetParent(parent);
    view->SetHorzAnchor(kAnchorHorzCenter);
    view->SetVertAnchor(kAnchorVertCenter);
    view->SetTexture(Sheet(kHudSetUIOther), region, false, false);
    view->SetSize(width, height);
    view->SetPositionXY(x, y);
    return view;
}

GUIText* SpawnCaption(GUIObject* parent, const char* key, float size, float x, float y)
{
    GUIText* text = g_pEngine != nullptr ? GUIText::Cast(g_pEngine->SpawnGUIText(kBusyScreenLayer)) : nullptr;
    if (text == nullptr)
        return nullptr;
    text->SetParent(parent);
    text->SetFontTexture(Sheet(kHudSetFont));
    text->SetCharSize(size, size);
    text->SetHorzJustify(kTextHorzCenter);
    text->SetVertJustify(kTextVertCenter);
    text->SetText(HudText(key));
    text->SetPositionXY(x, y);
    return text;
}

// A ring of the busy picture: segments of the "UI" sheet on an arc of 320
// degrees that opens at the bottom, lit from its start by the coefficient.
GUICircularBar* SpawnRing(GUIObject* parent, float outer, float inner, int segments, const float* colour)
{
    // The arc runs from -160 to -160 + 320 = 160 degrees, which leaves a gap of 40.
    return HudSpawnRing(kBusyScreenLayer, parent, Sheet(kHudSetUI), kRegionSegment, outer, inner, segments, -160.0f,
                        320.0f, colour);
}

float ProgressCoef()
{
    const GameFrameStatus* status = g_pGameManager != nullptr ? g_pGameManager->GetStatus() : nullptr;
    if (status == nullptr)
        return 0.0f;
    // Clamped to 0..100 so the ring gets a coefficient from 0 to 1: 37 gives 0.37, 150 gives 1, -5
    // gives 0. The cast below matters, as integer division would give 0 for everything under 100.
    const int progress = status->progress < 0 ? 0 : status->progress > 100 ? 100 : status->progress;
    return static_cast<float>(progress) / 100.0f;
}

// Clears the pointer it is given, even without an engine. A GUIView* or GUIText* member can't bind
// to this reference, so callers pass a GUIObject* copy and clear the member themselves.
void Destroy(GUIObject*& object)
{
    if (object != nullptr && g_pEngine != nullptr)
        g_pEngine->DestroyGUIObject(object);
    object = nullptr;
}
} // namespace

HudLoadSaveScreen::~HudLoadSaveScreen()
{
    // The background comes after the caption, rings, banner and top image parented to it, so no
    // child is destroyed after its parent. Parts never built are null and skipped.
    GUIObject* objects[] = {m_pCaption,  m_pSpinner,   m_pRim,       m_pSecondRing, m_pProgressRing, m_pDarkRing,
                            m_pBanner,   m_pTopImage,  m_pBackground, m_pSavingText, m_pSavingIcon};
    for (GUIObject*& object : objects)
        Destroy(object);
}

void HudLoadSaveScreen::BuildBusy()
{
    const float s = HudGUIScale();
    // Screen size divided by the GUI scale, plus a margin: 1920 pixels at scale 2 give 960 + 8 =
    // 968, 4 spare on each side of the centred picture.
    m_pBackground = SpawnImage(nullptr, kRegionBackdrop, 0.0f, 0.0f, HudScreenWidth() / s + 8.0f,
                               HudScreenHeight() / s + 8.0f);
    // Without a background the screen doesn't count as busy, and SetResuming and Update then add
    // no caption or second ring.
    m_bBusy = m_pBackground != nullptr;
    m_pBanner = SpawnImage(m_pBackground, kRegionBanner, 0.0f, 26.0f, 250.0f, 50.0f);
    m_pTopImage = SpawnImage(m_pBackground, kRegionTopImage, 0.0f, -44.0f, 128.0f, 64.0f);
    if (m_pTopImage != nullptr)
        m_pTopImage->SetVertAnchor(kAnchorTop);
    m_pSpinner = SpawnImage(nullptr, kRegionSpinner, 0.0f, 0.0f, 120.0f, 120.0f);
    if (m_pSpinner != nullptr)
        m_pSpinner->SetColourRGBA(0.0f, 0.0f, 0.0f, 1.0f);
    // Same size and centre as the spinner, but Update never turns it.
    m_pRim = SpawnImage(nullptr, kRegionRim, 0.0f, 0.0f, 120.0f, 120.0f);
    if (m_pRim != nullptr)
        m_pRim->SetColourRGBA(0.0f, 0.0f, 0.0f, 1.0f);
    // Reaches one unit past the progress ring on both edges (56 to 50 against 55 to 51), so it
    // also outlines the lit part. It is filled once here and not updated.
    m_pDarkRing = SpawnRing(m_pBackground, 56.0f, 50.0f, 32, kDarkRingColour);
    if (m_pDarkRing != nullptr)
        m_pDarkRing->SetBarCoef(1.0f);
    m_pProgressRing = SpawnRing(m_pBackground, 55.0f, 51.0f, 64, kProgressRingColour);
    // Applies a resuming flag set before the picture existed, when SetResuming could only store
    // it.
    SetResuming(m_bResuming);
}

void HudLoadSaveScreen::BuildSaving()
{
    m_bSaving = true;
    m_pSavingIcon = SpawnImage(nullptr, kRegionSpinner, -56.0f, 70.0f, 120.0f, 120.0f);
    if (m_pSavingIcon != nullptr) {
        m_pSavingIcon->SetHorzAnchor(kAnchorRight);
        m_pSavingIcon->SetVertAnchor(kAnchorBottom);
        m_pSavingIcon->SetColourRGBA(0.8f, 0.0f, 0.0f, 0.6f);
    }
    // Same offset and anchors as the icon, so the text sits over it; only the icon turns.
    m_pSavingText = SpawnCaption(nullptr, "HUD_SAVING", 1.5f, -56.0f, 70.0f);
    if (m_pSavingText != nullptr) {
        m_pSavingText->SetHorzAnchor(kAnchorRight);
        m_pSavingText->SetVertAnchor(kAnchorBottom);
        m_pSavingText->SetTextColorRGBA(0.9f, 0.0f, 0.0f, 0.6f);
    }
}

// May be called before or after BuildBusy, and repeatedly: a caption is made only if there is
// none.
void HudLoadSaveScreen::SetResuming(bool resuming)
{
    m_bResuming = resuming;
    m_bResumingCaptionOff = !resuming;
    if (!m_bBusy)
        return;
    if (resuming && m_pCaption == nullptr) {
        m_pCaption = SpawnCaption(m_pBackground, "HUD_RESUMING", 1.2f, 0.0f, -64.0f);
        if (m_pCaption != nullptr)
            m_pCaption->SetTextColorRGBA(0.0f, 0.0f, 0.0f, 1.0f);
    } else if (!resuming && m_pCaption != nullptr) {
        GUIObject* caption = m_pCaption;
        Destroy(caption);
        m_pCaption = nullptr;
    }
}

int HudLoadSaveScreen::Update(float dt)
{
    m_fElapsed += dt;
    // The angle comes from the total time, not from a step per frame, so the speed doesn't depend
    // on the frame rate.
    if (m_pSpinner != nullptr)
        m_pSpinner->SetAngle(-m_fElapsed);
    if (m_pProgressRing != nullptr)
        m_pProgressRing->SetBarCoef(ProgressCoef());
    if (m_pSavingIcon != nullptr)
        m_pSavingIcon->SetAngle(-m_fElapsed);
    const GameFrameStatus* status = g_pGameManager != nullptr ? g_pGameManager->GetStatus() : nullptr;
    if (m_bBusy && status != nullptr) {
        const bool second = status->objectScanActive != 0;
        // The ring is made or destroyed only when the flag changes, not every frame.
        if (second != m_bSecondProgress) {
            m_bSecondProgress = second;
            if (second) {
                m_pSecondRing = SpawnRing(m_pBackground, 48.0f, 44.0f, 64, kSecondRingColour);
            } else {
                GUIObject* ring = m_pSecondRing;
                Destroy(ring);
                m_pSecondRing = nullptr;
            }
        }
        // The second progress counts the object files read of those to read.
        if (m_pSecondRing != nullptr) {
            const int total = status->objectScanCounters[2];
            const int done = status->objectScanCounters[1];
            // A total of 0 leaves the ring empty instead of dividing by zero; 30 of 120 gives
            // 0.25.
            m_pSecondRing->SetBarCoef(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
        }
    }
    return 0;
}

// Only the background's size depends on the screen. It must match the formula in BuildBusy; the
// other parts have fixed sizes and hang on their anchors.
void HudLoadSaveScreen::OnScreenResized()
{
    const float s = HudGUIScale();
    if (m_pBackground != nullptr)
        m_pBackground->SetSize(HudScreenWidth() / s + 8.0f, HudScreenHeight() / s + 8.0f);
}
