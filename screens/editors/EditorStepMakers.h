// The makers of the editor's bar and of the screens of its object,
// landscape and save steps, for the table of layout types.
#pragma once

struct HudLayoutArgs;
class HudLayout;

HudLayout* MakeEditorMain01(const HudLayoutArgs& args);
HudLayout* MakeEditorSaveLandscape(const HudLayoutArgs& args);
HudLayout* MakeEditorLandscape(const HudLayoutArgs& args);
HudLayout* MakeEditorObject(const HudLayoutArgs& args);
