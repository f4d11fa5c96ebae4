// The base of the HUD's own objects (the in-game, front-end and editor
// HUDs, the help, the modal object): an external object with a per-frame
// update whose true result asks the HUD manager to delete it.
#pragma once

#include <cstddef>

#include "Shared/BrannicEngine2/IExternalObject.h"

class HudLayoutManager;

class HudObject : public IExternalObject {
public:
    virtual bool Update(float /*dt*/) { return false; }
};

// What the HUD objects share when they are asked to leave or start
// something: the file name is copied whole into a field of size bytes, or
// refused (false, logged with owner) when it does not fit, since a cut name
// would name another file.
bool HudCopyFileName(char* field, size_t size, const char* name, const char* owner);
// The screens go quiet for a change of park: the help box and the dialogs
// close and no screen takes input.
void HudQuietScreens();
// The HUD manager's layout manager (null without a HUD manager), and the two
// questions the HUD objects ask it most.
HudLayoutManager* HudLayouts();
bool HudIsTypeOpen(int type);
// Whether the key is the cancel key (Escape), for a screen that acts on it:
// the press is then used up and does not also close the top window.
bool HudUseCancelKey(int key);
void HudCloseType(int type);
