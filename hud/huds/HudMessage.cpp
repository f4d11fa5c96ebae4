// The news message pop-up.
#include "hud/huds/HudMessage.h"

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"

// Replaces the message screen by closing its layout type before creating the next, and does
// nothing, not even the sound, while there is no layout manager.
HudMessage* g_pHudMessage = nullptr;

namespace {
constexpr int kSoundMessage = 39;   // "warning1"
constexpr int kMessageChannel = 0;
} // namespace

HudMessage::HudMessage()
{
    g_pHudMessage = this;
}

HudMessage::~HudMessage()
{
    // An object that is no longer the registered one must not clear the pointer of its successor.
    if (g_pHudMessage == this)
        g_pHudMessage = nullptr;
}

void HudMessage::ShowMessage(const NewsItem* item)
{
    if (g_pHudLayoutManager == nullptr)
        return;
    g_pHudLayoutManager->CloseType(kLayoutMessage);
    // A null result skips only the animation.
    if (HudLayout* message = g_pHudLayoutManager->CreateMessage(kLayoutMessage, item, false))
        message->PlayInAnim("MessageInAnim");
    if (g_pSoundManager != nullptr && g_pGameManager != nullptr && g_pGameManager->AreMessageSoundsOn())
        g_pSoundManager->PlayUISound(kMessageChannel, kSoundMessage, 1.0f, 0.0f);
}

void HudMessage::CloseMessage()
{
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->CloseType(kLayoutMessage);
}
