// The watcher of files handed over by other applications: it counts the
// waiting files in the documents folder, tells the player, imports them one
// by one after a yes with a dialog that lists each, lets the game rebuild
// its file lists and reports the number imported. The HUD manager owns the
// one object and updates it every frame; the screens library makes it.
#pragma once

#include "Shared/BrannicEngine2/IExternalObject.h"

class HudImportFile : public IExternalObject {
public:
    ~HudImportFile() override = default;
    virtual void Update(float dt) = 0;
    virtual void Reset() = 0;             // watch afresh: the next poll comes a second later
    virtual void StartImport() = 0;       // the player said yes
    virtual void DiscardWaiting() = 0;    // the player said no: the waiting files are set aside
    virtual void OnScreenResized() = 0;
    virtual bool IsImporting() const = 0; // importing or rebuilding the lists
};

extern HudImportFile* g_pHudImportFile;

// Makes the watcher (defined by the screens library, as the screens are).
HudImportFile* HudImportFileCreate();
