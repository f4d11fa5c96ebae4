// The makers of the front end's and the file screens, for the table of
// layout types.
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
// The sharing screens.
HudLayout* MakeKeyDefine(const HudLayoutArgs& args);
HudLayout* MakeExportFile(const HudLayoutArgs& args);

// The editor's file screens, the track designer and the ride designs.
HudLayout* MakeEditorLoadLandscape(const HudLayoutArgs& args);
HudLayout* MakeEditorLoad(const HudLayoutArgs& args);
HudLayout* MakeEditorSave(const HudLayoutArgs& args);
HudLayout* MakeSaveTrack(const HudLayoutArgs& args);
HudLayout* MakeRideDesign(const HudLayoutArgs& args);
HudLayout* MakeEditorTrackDesigner(const HudLayoutArgs& args);
