// The picker of the editor's workspaces: the file picker's window with one
// list, the chosen workspace's preview and saved-on date, a press held on a
// row for delete and rename, and the button that asks the editor HUD to load
// the workspace.
#pragma once

#include "screens/editors/LoEditorLoadLandscape.h"

class LoEditorLoad : public LoEditorLoadLandscape {
public:
    LoEditorLoad() : LoEditorLoadLandscape(true) {}
};
