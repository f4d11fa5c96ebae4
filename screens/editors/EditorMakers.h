// The makers of the editors' screens for the table of layout types: the
// editor's bar and the screens of its steps (objects, landscape, research,
// options, objective), its file pickers and save windows, the track
// designer, the ride designs and their save window, and the export screen.
#pragma once

struct HudLayoutArgs;
class HudLayout;

HudLayout* MakeEditorMain01(const HudLayoutArgs& args);
HudLayout* MakeEditorSaveLandscape(const HudLayoutArgs& args);
HudLayout* MakeEditorLandscape(const HudLayoutArgs& args);
HudLayout* MakeEditorObject(const HudLayoutArgs& args);
HudLayout* MakeEditorInvention(const HudLayoutArgs& args);
HudLayout* MakeEditorOptions(const HudLayoutArgs& args);
HudLayout* MakeEditorObjective(const HudLayoutArgs& args);
HudLayout* MakeEditorLoadLandscape(const HudLayoutArgs& args);
HudLayout* MakeEditorLoad(const HudLayoutArgs& args);
HudLayout* MakeEditorSave(const HudLayoutArgs& args);
HudLayout* MakeSaveTrack(const HudLayoutArgs& args);
HudLayout* MakeRideDesign(const HudLayoutArgs& args);
HudLayout* MakeEditorTrackDesigner(const HudLayoutArgs& args);
HudLayout* MakeExportFile(const HudLayoutArgs& args);
