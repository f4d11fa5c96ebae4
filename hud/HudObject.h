// The base of the HUD's own objects (the in-game, front-end and editor
// HUDs, the help, the modal object): an external object with a per-frame
// update whose true result asks the HUD manager to delete it.
#pragma once

#include "Shared/BrannicEngine2/IExternalObject.h"

class HudObject : public IExternalObject {
public:
    virtual bool Update(float /*dt*/) { return false; }
    // Input the HUD manager passes on besides the engine's touch operations.
    virtual void OnKeyDown(int /*key*/, int /*extra*/) {}
    virtual void OnKeyUp(int /*key*/, int /*extra*/) {}
    virtual void OnScrollWheel(float /*dx*/, float /*dy*/) {}
    virtual void OnSecondaryButtonDown() {}
    virtual void OnSecondaryButtonUp() {}
    virtual void* OnSystemEvent24(int /*a*/, int /*b*/, int /*c*/) { return nullptr; }
};
