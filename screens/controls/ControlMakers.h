// The makers of the in-game controls for the table of layout types: the two
// bars, the pause menu and screenshot sizes, the dialogs, warnings and help
// bubbles, the selector pop-ups, the keyboard, the magnifier, the news
// screens, the tutorial tips and the debug panel.
#pragma once

struct HudLayoutArgs;
class HudLayout;

HudLayout* MakeDebug(const HudLayoutArgs& args);
HudLayout* MakeMain01(const HudLayoutArgs& args);
HudLayout* MakeMain02(const HudLayoutArgs& args);
HudLayout* MakePause(const HudLayoutArgs& args);
HudLayout* MakeScreenshot(const HudLayoutArgs& args);
HudLayout* MakeDialog(const HudLayoutArgs& args);
HudLayout* MakeDialogYesNo(const HudLayoutArgs& args);
HudLayout* MakeWarning(const HudLayoutArgs& args);
HudLayout* MakeHelpBox(const HudLayoutArgs& args);
HudLayout* MakeKeyboard(const HudLayoutArgs& args);
HudLayout* MakeMag(const HudLayoutArgs& args);
HudLayout* MakeMessage(const HudLayoutArgs& args);
HudLayout* MakeMessageRecent(const HudLayoutArgs& args);
HudLayout* MakeTutorialHint(const HudLayoutArgs& args);
HudLayout* MakeColourSelector(const HudLayoutArgs& args);
HudLayout* MakeTextSelector(const HudLayoutArgs& args);
HudLayout* MakeTarnelSelector(const HudLayoutArgs& args);
HudLayout* MakeSpeedSelector(const HudLayoutArgs& args);
