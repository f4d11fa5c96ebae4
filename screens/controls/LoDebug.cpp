// The debug panel.
#include "screens/controls/LoDebug.h"

#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"

namespace {
// The panel stands on a dark back, so that its white texts read over the
// park: from the top the frame rate, the counters, the free text, the buttons.
constexpr float kPanelBack[4] = {0.0f, 0.0f, 0.0f, 0.6f};
constexpr float kCountersTop = -13.0f;
// Eight counters in steps of 8 units start at -13 and end with the one at -69. The next step would
// be -77, so this line clears them by 2 units; another counter would need it moved down.
constexpr float kDebugTextTop = -79.0f;
constexpr float kFrameRateSeconds = 1.0f;  // the frame rate shown is the mean over this long
constexpr float kPressedLook[4] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};

DataTexture* Font()
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetFont) : nullptr;
}

// Gives the panel's texts their common look. They are anchored and justified to the right, so a
// longer string grows to the left. The caller must have checked g_pEngine, and gets null when no
// text could be made.
GUIText* SpawnText(GUIObject* parent, int vertAnchor, float x, float y, int vertJustify)
{
    GUIText* text = GUIText::Cast(g_pEngine->SpawnGUIText(kDebugLayer));
    if (text == nullptr)
        return nullptr;
    text->SetParent(parent);
    text->SetHorzAnchor(kAnchorRight);
    text->SetVertAnchor(vertAnchor);
    text->SetPositionXY(x, y);
    text->SetCharSize(0.5f, 0.5f);
    text->SetTextColor(kWhite);
    text->SetFontTexture(Font());
    text->SetHorzJustify(kTextRight);
    text->SetVertJustify(vertJustify);
    text->SetPremultipliedAlpha(true);
    return text;
}
} // namespace

LoDebug::LoDebug()
{
    for (int i = 0; i < kDebugValueCount; ++i)
        SetDebugValue(i, 0);
    Build();
    // Registered after Build, so that whoever reaches the panel through the manager finds its
    // objects already made.
    if (g_pHudManager != nullptr)
        g_pHudManager->SetDebugLayout(this);
}

LoDebug::~LoDebug()
{
    // Withdraws only itself: a panel registered later stays in place. This happens before the
    // objects go.
    if (g_pHudManager != nullptr && g_pHudManager->GetDebugLayout() == this)
        g_pHudManager->SetDebugLayout(nullptr);
    DestroyObjects();
}

// Without an engine or a panel view this stops early and leaves the pointers null. Update, HitTest
// and SetDebugText test them, so the values and the frame rate are still kept without anything to
// show them.
void LoDebug::Build()
{
    if (g_pEngine == nullptr)
        return;
    m_pPanel = GUIView::Cast(g_pEngine->SpawnGUIView(kDebugLayer));
    if (m_pPanel == nullptr)
        return;
    m_pPanel->SetHorzAnchor(kAnchorRight);
    m_pPanel->SetVertAnchor(kAnchorVertCenter);
    m_pPanel->SetSize(kDebugPanelWidth, kDebugPanelHeight);
    m_pPanel->SetPositionXY(kDebugPanelX, kDebugPanelY);
    m_pPanel->SetColourRGBA(kPanelBack[0], kPanelBack[1], kPanelBack[2], kPanelBack[3]);
    if (g_pHudResourceManager != nullptr)
        m_pPanel->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    // The frame rate heads the panel, larger than the counters.
    m_pFrameRate = SpawnText(m_pPanel, kAnchorTop, -2.0f, -2.0f, kTextTop);
    if (m_pFrameRate != nullptr)
        m_pFrameRate->SetCharSize(0.65f, 0.65f);
    for (int i = 0; i < kDebugValueCount; ++i)
        m_apValueTexts[i] =
            SpawnText(m_pPanel, kAnchorTop, -2.0f, kCountersTop - 8.0f * static_cast<float>(i), kTextTop);
    // m_apButtons has more slots than there are buttons; only the first kDebugButtonCount are
    // filled, and the other loops that look buttons up stop at the same count.
    for (int i = 0; i < kDebugButtonCount; ++i) {
        GUIButtonText* button = GUIButtonText::Cast(g_pEngine->SpawnGUIButtonText(kDebugLayer));
        m_apButtons[i] = button;
        if (button == nullptr)
            continue;
        const DebugButtonRow& row = kDebugButtons[i];
        const float colour[4] = {row.r, row.g, row.b, 1.0f};
        char label[8];
        std::snprintf(label, sizeof label, "%d", i);
        button->SetParent(m_pPanel);
        button->SetHorzAnchor(kAnchorRight);
        button->SetVertAnchor(kAnchorBottom);
        button->SetSize(16.0f, 16.0f);
        button->SetPositionXY(row.x, row.y);
        button->SetColourRGBA(row.r, row.g, row.b, 1.0f);
        button->SetStateLook(kButtonNormal, nullptr, -1, false, colour, kWhite, label);
        button->SetStateLook(kButtonDown, nullptr, -1, false, kPressedLook, kWhite, label);
        if (GUIText* text = button->GetLabel()) {
            text->SetFontTexture(Font());
            text->SetCharSize(0.75f, 0.75f);
            text->SetHorzJustify(kTextHorzCenter);
            text->SetVertJustify(kTextVertCenter);
            text->SetText(label);
        }
    }
    m_pDebugText = SpawnText(m_pPanel, kAnchorTop, -2.0f, kDebugTextTop, kTextTop);
}

void LoDebug::DestroyObjects()
{
    if (g_pEngine != nullptr)
        g_pEngine->DestroyGUIObject(m_pPanel);   // the texts and buttons are its children
    m_pPanel = nullptr;
    // The pointers are cleared because the later calls decide by null whether there is something
    // to write to.
    for (GUIText*& text : m_apValueTexts)
        text = nullptr;
    m_pFrameRate = nullptr;
    for (GUIButtonText*& button : m_apButtons)
        button = nullptr;
    m_pDebugText = nullptr;
}

GUIObject* LoDebug::GetRootObject()
{
    return m_pPanel;
}

bool LoDebug::Update(float dt)
{
    for (int i = 0; i < kDebugValueCount; ++i)
        if (m_apValueTexts[i] != nullptr) {
            char text[16];
            // The unsigned cast shows a negative value by its bits: -1 reads FFFFFFFF and 255
            // reads 000000FF. Eight digits and the terminator fit the buffer.
            std::snprintf(text, sizeof text, "%08X", static_cast<uint32_t>(m_aValues[i]));
            m_apValueTexts[i]->SetText(text);
        }
    ++m_uUpdateCount;
    ShowFrameRate(dt);
    return HudLayout::Update(dt);
}

// Keeps a sliding window of frame steps in a ring: m_iRateFirst is the oldest slot, m_iRateFrames
// the number in use and m_fRateSeconds their sum. The three must change together, or the rate
// shown drifts from the steps stored.
void LoDebug::ShowFrameRate(float dt)
{
    // The frames of the last second: the newest steps are kept, the oldest
    // dropped while the others still make a second.
    if (m_iRateFrames == kFrameRateSteps) {
        // In a full ring the next slot to write is the oldest one, so its step has to leave the
        // sum before it is overwritten.
        m_fRateSeconds -= m_afRateSteps[m_iRateFirst];
        m_iRateFirst = (m_iRateFirst + 1) % kFrameRateSteps;
        --m_iRateFrames;
    }
    // The slot after the newest, wrapped round: with the oldest at 250 and 10 frames held, 260 %
    // 256 gives slot 4.
    m_afRateSteps[(m_iRateFirst + m_iRateFrames) % kFrameRateSteps] = dt;
    ++m_iRateFrames;
    m_fRateSeconds += dt;
    // The oldest step goes only if the rest still make a full second. With steps of 0.25, four
    // frames stay, as dropping one would leave 0.75; a fifth makes 1.25, the oldest goes, and 4
    // frames over 1.0 give 4. The newest frame is kept however long it was: a single step of 2
    // seconds gives a rate of 0.5.
    while (m_iRateFrames > 1 && m_fRateSeconds - m_afRateSteps[m_iRateFirst] >= kFrameRateSeconds) {
        m_fRateSeconds -= m_afRateSteps[m_iRateFirst];
        m_iRateFirst = (m_iRateFirst + 1) % kFrameRateSteps;
        --m_iRateFrames;
    }
    // Steps of zero length leave a sum of 0, which gives a rate of 0 instead of a division by
    // zero.
    m_fFrameRate = m_fRateSeconds > 0.0f ? static_cast<float>(m_iRateFrames) / m_fRateSeconds : 0.0f;
    // Checked after the rate is worked out, so GetFrameRate is up to date even without a text
    // object.
    if (m_pFrameRate == nullptr)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f %s", static_cast<double>(m_fFrameRate),
                  g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetMLTString("HUD_DEBUG_FRAME_RATE") : "");
    m_pFrameRate->SetText(text);
}

void LoDebug::SetDebugValue(int index, int value)
{
    // An index out of range is ignored here and reads as 0 in GetDebugValue. The new value reaches
    // the screen at the next Update.
    if (index >= 0 && index < kDebugValueCount)
        m_aValues[index] = value;
}

int LoDebug::GetDebugValue(int index)
{
    return index >= 0 && index < kDebugValueCount ? m_aValues[index] : 0;
}

void LoDebug::SetDebugText(const char* text)
{
    if (m_pDebugText != nullptr)
        m_pDebugText->SetText(text);
}

int LoDebug::ButtonIndex(GUIObject* object) const
{
    // The null test on the object keeps a null from matching a slot whose button could not be
    // made.
    for (int i = 0; i < kDebugButtonCount; ++i)
        if (object != nullptr && m_apButtons[i] == object)
            return i;
    return -1;
}

// Only the buttons count as hits; a point on the panel's back or on its texts gives false.
bool LoDebug::HitTest(const Vector2& point)
{
    for (int i = 0; i < kDebugButtonCount; ++i)
        if (m_apButtons[i] != nullptr && m_apButtons[i]->IsPointInside(point))
            return true;
    return false;
}

void LoDebug::OnGUIEvent(GUIObject* object, int eventType)
{
    // The base class gets the event first, even when the panel is inactive or there is no game
    // manager.
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || g_pGameManager == nullptr)
        return;
    const int button = ButtonIndex(object);
    if (button < 0)
        return;
    // The press and the release are reported separately, with the button's index. Only the press
    // changes the free text, so the number stays there after the release.
    if (eventType == kGUIEventPressed) {
        g_pGameManager->DebugButtonDown(button);
        char text[12];
        std::snprintf(text, sizeof text, "%d", button);
        SetDebugText(text);
    } else if (eventType == kGUIEventReleased) {
        g_pGameManager->DebugButtonUp(button);
    }
}

void LoDebug::OnKeyDown(int key, int /*extra*/)
{
    // The key code is written in decimal into the same line as the button numbers, so the later of
    // the two replaces the earlier. Even the longest int, 11 characters with its sign, fits.
    char text[16];
    std::snprintf(text, sizeof text, "%d", key);
    SetDebugText(text);
}
