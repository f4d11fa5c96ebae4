// The busy overlay.
#include "hud/HudLoadSaveScreen.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/HudResourceManager.h"
#include "hud/HudScreen.h"

namespace {
// Builds and animates the overlay shown while the program is busy, and a separate badge for
// saving. The engine spawns the GUI objects and this screen keeps plain pointers to them, so the
// destructor has to give each back to the engine. Any spawn can fail and leave null, which is why
// later steps test each pointer. SetResuming may be called before or after BuildBusy; the wish is
// stored and applied once there is a backdrop.
constexpr int kRegionBackdrop = 3;   // "UIOther"
constexpr int kRegionRing = 2;       // "UIOther": the progress ring, turned as a spinner
constexpr int kRegionBadge = 4;      // "UIOther": the saving badge

DataTexture* Sheet(int set)
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(set) : nullptr;
}

GUIView* SpawnImage(GUIObject* parent, int region, float x, float y, float width, float height)
{
    // A missing engine and a failed cast both end as null, so one test covers them.
    GUIView* view = g_pEngine != nullptr ? GUIView::Cast(g_pEngine->SpawnGUIView(kBusyScreenLayer)) : nullptr;
    if (view == nullptr)
        return nullptr;
    view->SetParent(parent);
    // Everything starts out centred; BuildSaving moves its objects to the corner afterwards.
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
    text->SetText(g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetMLTString(key) : "");
    text->SetPositionXY(x, y);
    return text;
}

void Destroy(GUIObject*& object)
{
    if (object != nullptr && g_pEngine != nullptr)
        g_pEngine->DestroyGUIObject(object);
    // Cleared even without an engine, so the caller's pointer can't be used again.
    object = nullptr;
}
} // namespace

HudLoadSaveScreen::~HudLoadSaveScreen()
{
    // The caption is a child of the backdrop and therefore goes before it. The array holds copies,
    // so the loop clears the copies and not the members.
    GUIObject* objects[] = {m_pCaption, m_pSpinner, m_pBackground, m_pSavingText, m_pSavingIcon};
    for (GUIObject*& object : objects)
        Destroy(object);
}

void HudLoadSaveScreen::BuildBusy()
{
    const float s = HudGUIScale();
    // Dividing by the scale turns pixels into GUI units, and 8 more units let the centred image
    // reach past the edges. A width of 1920 at scale 2 gives 968 units.
    m_pBackground = SpawnImage(nullptr, kRegionBackdrop, 0.0f, 0.0f, HudScreenWidth() / s + 8.0f,
                               HudScreenHeight() / s + 8.0f);
    // The caption needs the backdrop as its parent, so without one the screen doesn't count as
    // busy.
    m_bBusy = m_pBackground != nullptr;
    m_pSpinner = SpawnImage(nullptr, kRegionRing, 0.0f, 0.0f, 120.0f, 120.0f);
    if (m_pSpinner != nullptr)
        m_pSpinner->SetColourRGBA(0.0f, 0.0f, 0.0f, 1.0f);
    // Makes the caption now if resuming was asked for before the backdrop existed.
    SetResuming(m_bResuming);
}

void HudLoadSaveScreen::BuildSaving()
{
    m_bSaving = true;
    m_pSavingIcon = SpawnImage(nullptr, kRegionBadge, -56.0f, 70.0f, 120.0f, 120.0f);
    if (m_pSavingIcon != nullptr) {
        m_pSavingIcon->SetHorzAnchor(kAnchorRight);
        m_pSavingIcon->SetVertAnchor(kAnchorBottom);
        m_pSavingIcon->SetColourRGBA(0.8f, 0.0f, 0.0f, 0.6f);
    }
    // Uses the offset of the badge and below also its anchors, so the two stay together at any
    // screen size.
    m_pSavingText = SpawnCaption(nullptr, "HUD_SAVING", 1.5f, -56.0f, 70.0f);
    if (m_pSavingText != nullptr) {
        m_pSavingText->SetHorzAnchor(kAnchorRight);
        m_pSavingText->SetVertAnchor(kAnchorBottom);
        m_pSavingText->SetTextColorRGBA(0.9f, 0.0f, 0.0f, 0.6f);
    }
}

void HudLoadSaveScreen::SetResuming(bool resuming)
{
    m_bResuming = resuming;
    m_bResumingCaptionOff = !resuming;
    if (!m_bBusy)
        return;
    // The null tests make repeated calls harmless: a second true adds no second caption.
    if (resuming && m_pCaption == nullptr) {
        m_pCaption = SpawnCaption(m_pBackground, "HUD_RESUMING", 1.2f, 0.0f, -64.0f);
        if (m_pCaption != nullptr)
            m_pCaption->SetTextColorRGBA(0.0f, 0.0f, 0.0f, 1.0f);
    } else if (!resuming && m_pCaption != nullptr) {
        // Destroy takes a reference to a GUIObject pointer, which a GUIText pointer can't bind to;
        // hence the copy and the separate clearing.
        GUIObject* caption = m_pCaption;
        Destroy(caption);
        m_pCaption = nullptr;
    }
}

int HudLoadSaveScreen::Update(float dt)
{
    m_fElapsed += dt;
    // The angle is set from the total time and not added up, so ring and badge turn in step,
    // whatever the frame rate.
    if (m_pSpinner != nullptr)
        m_pSpinner->SetAngle(-m_fElapsed);
    if (m_pSavingIcon != nullptr)
        m_pSavingIcon->SetAngle(-m_fElapsed);
    return 0;
}

void HudLoadSaveScreen::OnScreenResized()
{
    const float s = HudGUIScale();
    // Only the backdrop's size depends on the screen; the other objects are placed by their
    // anchors.
    if (m_pBackground != nullptr)
        m_pBackground->SetSize(HudScreenWidth() / s + 8.0f, HudScreenHeight() / s + 8.0f);
}
