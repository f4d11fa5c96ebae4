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
struct ButtonRow {
    float x, y;
    float r, g, b;
};

constexpr ButtonRow kButtons[kDebugButtonCount] = {
    {-46.0f, 12.0f, 1.0f, 0.0f, 0.0f},   // 0
    {-28.0f, 12.0f, 0.0f, 1.0f, 0.0f},   // 1
    {-10.0f, 12.0f, 0.0f, 0.0f, 1.0f},   // 2
    {-46.0f, -6.0f, 1.0f, 0.0f, 0.0f},   // 3
    {-28.0f, -6.0f, 0.0f, 1.0f, 0.0f},   // 4
    {-10.0f, -6.0f, 0.0f, 0.0f, 1.0f},   // 5
};
constexpr float kPressedLook[4] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};

DataTexture* Font()
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetFont) : nullptr;
}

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
    if (g_pHudManager != nullptr)
        g_pHudManager->SetDebugLayout(this);
}

LoDebug::~LoDebug()
{
    if (g_pHudManager != nullptr && g_pHudManager->GetDebugLayout() == this)
        g_pHudManager->SetDebugLayout(nullptr);
    DestroyObjects();
}

void LoDebug::Build()
{
    if (g_pEngine == nullptr)
        return;
    m_pPanel = GUIView::Cast(g_pEngine->SpawnGUIView(kDebugLayer));
    if (m_pPanel == nullptr)
        return;
    m_pPanel->SetHorzAnchor(kAnchorRight);
    m_pPanel->SetVertAnchor(kAnchorVertCenter);
    m_pPanel->SetSize(64.0f, 88.0f);
    m_pPanel->SetPositionXY(-32.0f, -28.0f);
    m_pPanel->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    if (g_pHudResourceManager != nullptr)
        m_pPanel->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    for (int i = 0; i < kDebugValueCount; ++i)
        m_apValueTexts[i] = SpawnText(m_pPanel, kAnchorTop, -2.0f, -2.0f - 8.0f * static_cast<float>(i), kTextTop);
    for (int i = 0; i < kDebugButtonCount; ++i) {
        GUIButtonText* button = GUIButtonText::Cast(g_pEngine->SpawnGUIButtonText(kDebugLayer));
        m_apButtons[i] = button;
        if (button == nullptr)
            continue;
        const ButtonRow& row = kButtons[i];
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
    m_pDebugText = SpawnText(m_pPanel, kAnchorBottom, -2.0f, 2.0f, kTextBottom);
}

void LoDebug::DestroyObjects()
{
    if (g_pEngine != nullptr)
        g_pEngine->DestroyGUIObject(m_pPanel);   // the texts and buttons are its children
    m_pPanel = nullptr;
    for (GUIText*& text : m_apValueTexts)
        text = nullptr;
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
            std::snprintf(text, sizeof text, "%08X", static_cast<uint32_t>(m_aValues[i]));
            m_apValueTexts[i]->SetText(text);
        }
    ++m_uUpdateCount;
    return HudLayout::Update(dt);
}

void LoDebug::SetDebugValue(int index, int value)
{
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
    for (int i = 0; i < kDebugButtonCount; ++i)
        if (object != nullptr && m_apButtons[i] == object)
            return i;
    return -1;
}

bool LoDebug::HitTest(const Vector2& point)
{
    for (int i = 0; i < kDebugButtonCount; ++i)
        if (m_apButtons[i] != nullptr && m_apButtons[i]->IsPointInside(point))
            return true;
    return false;
}

void LoDebug::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || g_pGameManager == nullptr)
        return;
    const int button = ButtonIndex(object);
    if (button < 0)
        return;
    if (eventType == kGUIEventPressed) {
        g_pGameManager->DebugButtonDown(button);
        char text[8];
        std::snprintf(text, sizeof text, "%d", button);
        SetDebugText(text);
    } else if (eventType == kGUIEventReleased) {
        g_pGameManager->DebugButtonUp(button);
    }
}

void LoDebug::OnKeyDown(int key, int /*extra*/)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", key);
    SetDebugText(text);
}
