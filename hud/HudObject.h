// The base of the HUD's own objects (the in-game, front-end and editor
// HUDs, the help, the modal object): an external object with a per-frame
// update whose true result asks the HUD manager to delete it.
#pragma once

#include "Shared/BrannicEngine2/IExternalObject.h"

class HudObject : public IExternalObject {
public:
    virtual bool Update(float /*dt*/) { return false; }
};
