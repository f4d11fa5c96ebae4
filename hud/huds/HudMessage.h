// The HUD object that pops a news message up: the message screen is
// replaced by a new one for the item, slides in and, when message sounds are
// on, rings. The in-game HUD owns the one instance.
#pragma once

#include "Shared/BrannicEngine2/IExternalObject.h"

struct NewsItem;

class HudMessage : public IExternalObject {
public:
    HudMessage();
    ~HudMessage() override;

    void ShowMessage(const NewsItem* item);
    void CloseMessage();
};

extern HudMessage* g_pHudMessage;
