// The help bubble: timing the press or the resting pointer, and opening the
// help box with the control's text.
#include "hud/huds/HudHelp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"

HudHelp* g_pHudHelp = nullptr;

namespace {
constexpr size_t kElementNameMax = 514;
constexpr const char* kNoId = "NO ID SET!";

bool HasId(GUIObject* object)
{
    return object != nullptr && std::strcmp(object->GetID(), kNoId) != 0;
}

// The control is still a live GUI object (it may have been destroyed and
// purged since the press began: only its address is compared then).
bool IsLive(GUIObject* object)
{
    GUIManager* gui = GUIManager::FromEngine();
    if (object == nullptr || gui == nullptr)
        return false;
    for (int layer = 0; layer < gui->GetLayerCount(); ++layer)
        for (int slot = 0; slot <= gui->GetHighestSlot(layer); ++slot) {
            GUIObject* root = gui->GetObjectAt(layer, slot);
            if (root != nullptr && (root == object || root->HasLiveDescendant(object)))
                return !object->IsDestroyed();
        }
    return false;
}

// The object and every parent above it are drawn.
bool IsShown(GUIObject* object)
{
    for (GUIObject* up = object; up != nullptr; up = up->GetParent())
        if (!up->GetCanDraw())
            return false;
    return true;
}
} // namespace

HudHelp::HudHelp()
{
    g_pHudHelp = this;
}

HudHelp::~HudHelp()
{
    if (g_pHudHelp == this)
        g_pHudHelp = nullptr;
}

const HudHelpEntry* HudHelp::FindEntry(const char* elementName)
{
    if (elementName == nullptr)
        return nullptr;
    for (const HudHelpEntry& entry : g_aHudHelpTable)
        if (std::strcmp(entry.elementName, elementName) == 0)
            return &entry;
    return nullptr;
}

void HudHelp::CancelPress()
{
    m_fHoldTime = 0.0f;
    m_bHoldPending = false;
    m_pElement = nullptr;
}

bool HudHelp::Update(float dt)
{
    // A bubble goes with its control: when the control's window closes (or
    // the control is hidden) the bubble does not stay over the park.
    if (m_pShownFor != nullptr) {
        HudLayout* box = g_pHudLayoutManager != nullptr ? g_pHudLayoutManager->FindType(kLayoutHelpBox) : nullptr;
        if (box == nullptr || box->IsClosed()) {
            m_pShownFor = nullptr;
        } else if (!IsLive(m_pShownFor) || !IsShown(m_pShownFor)) {
            m_pShownFor = nullptr;
            CloseHelpBox();
        }
    }
    if (m_bHoldPending) {
        if (!IsLive(m_pElement)) {
            CancelPress();
        } else {
            m_fHoldTime += dt;
            if (m_fHoldTime > kHudHelpHoldSeconds) {
                ShowHelp();
                CancelPress();
            }
        }
    }
    if (m_bShowNow != 0) {
        ShowHelp();
        m_pElement = nullptr;
        m_sElementName.clear();
        m_bShowNow = 0;
    }
    return false;
}

void HudHelp::ShowHelp()
{
    const HudHelpEntry* entry = FindEntry(m_sElementName.c_str());
    if (entry == nullptr || g_pHudLayoutManager == nullptr)
        return;
    GUIObject* control = IsLive(m_pElement) ? m_pElement : nullptr;
    CloseHelpBox();
    char text[1024];
    std::snprintf(text, sizeof text, "%s", HudText(entry->textKey));
    if (HudLayout* box = g_pHudLayoutManager->CreateWithText(kLayoutHelpBox, text, false)) {
        box->PlayInAnim("InstantInAnim");
        box->ShowAtObject(control, entry->mode, static_cast<float>(entry->gap));
        m_pShownFor = control;
    }
    // The long press that asked for help does not also work the control.
    if (!HudPointerInterface() && control != nullptr && g_pEngine != nullptr)
        g_pEngine->AddGUIEventIgnore(control, kGUIEventReleased);
}

void HudHelp::CloseHelpBox()
{
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->AnimateOutType(kLayoutHelpBox, "AlphaOutAnim");
}

void HudHelp::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    if (m_bHoldPending && g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        CancelPress();
}

void HudHelp::OnGUIEvent(GUIObject* object, int eventType)
{
    if (HudPointerInterface()) {
        if (eventType == kGUIEventTouchLeave) {
            CloseHelpBox();
        } else if (eventType == kGUIEventToolTipShow && HasId(object)) {
            m_sElementName.assign(object->GetID(), std::min(std::strlen(object->GetID()), kElementNameMax));
            m_pElement = object;
            m_bShowNow = 1;
        }
        return;
    }
    if (eventType == kGUIEventFocusLost || eventType == kGUIEventTouchLeave) {
        CancelPress();
    } else if (eventType == kGUIEventPressed && HasId(object)) {
        m_sElementName.assign(object->GetID(), std::min(std::strlen(object->GetID()), kElementNameMax));
        m_pElement = object;
        m_fHoldTime = 0.0f;
        m_bHoldPending = true;
    }
}
