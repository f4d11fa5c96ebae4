// The screen mode; entering the modes comes with the game modes module.
#include "core/game_modes.h"

uint8_t g_bScreenMode = kScreenModePark;

// Stand-ins until the editor is built.
void EditorAfterSave() {}
void EditorAfterLoad() {}
void EditorStartAtStep(int) {}
