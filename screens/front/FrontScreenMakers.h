// The makers of the front end's screens for the table of layout types: the
// main menu, the scenario selection, loading and saving a park, the options,
// the key shortcuts, the about page and the loading hint.
#pragma once

struct HudLayoutArgs;
class HudLayout;

HudLayout* MakeOptions(const HudLayoutArgs& args);
HudLayout* MakeAboutPage(const HudLayoutArgs& args);
HudLayout* MakeLoadingHint(const HudLayoutArgs& args);
HudLayout* MakeLoadGame(const HudLayoutArgs& args);
HudLayout* MakeMainMenu(const HudLayoutArgs& args);
HudLayout* MakeSaveGame(const HudLayoutArgs& args);
HudLayout* MakeScenarioSelection(const HudLayoutArgs& args);
HudLayout* MakeKeyDefine(const HudLayoutArgs& args);
