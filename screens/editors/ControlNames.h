// The element names of the editors' controls that have help: the
// screens name their controls with these, and the help table
// (screens/common/HudHelpTable.cpp) reads the same constants, so that a
// renamed control keeps its help.
#pragma once

#include "screens/common/ControlNames.h"

// Holds the names as character arrays fixed at compile time. Being inline, each is one object
// shared by the translation units that include the header, so no source file has to define it.
// Where the text is written out, it is the constant's name without kName, letter for letter, so a
// constant and its text are renamed together.
inline constexpr char kNameToggleScenery[] = "ToggleScenery";
inline constexpr char kNameEdtInventionRandom[] = "EdtInventionRandom";
inline constexpr char kNameEdtInventionListDown[] = "EdtInventionListDown";
inline constexpr char kNameEdtInventionListUp[] = "EdtInventionListUp";
inline constexpr char kNameEdtInventionOrder[] = "EdtInventionOrder";
inline constexpr char kNameEdtOptionsNoMoney[] = "EdtOptionsNoMoney";
inline constexpr char kNameEdtOptionsForbibMarketing[] = "EdtOptionsForbibMarketing";
inline constexpr char kNameEdtOptionsLessIntense[] = "EdtOptionsLessIntense";
inline constexpr char kNameEdtOptionsMoreIntense[] = "EdtOptionsMoreIntense";
inline constexpr char kNameEdtOptionsParkCharges[] = "EdtOptionsParkCharges";
inline constexpr char kNameEdtOptionsForbidTrees[] = "EdtOptionsForbidTrees";
inline constexpr char kNameEdtOptionsForbidCons[] = "EdtOptionsForbidCons";
inline constexpr char kNameEdtOptionsForbidTall[] = "EdtOptionsForbidTall";
inline constexpr char kNameEdtOptionsHighRating[] = "EdtOptionsHighRating";
inline constexpr char kNameEdtOptionsHighGuest[] = "EdtOptionsHighGuest";
inline constexpr char kNameEdtObjectiveObjective[] = "EdtObjectiveObjective";
inline constexpr char kNameEdtObjectiveClimate[] = "EdtObjectiveClimate";
inline constexpr char kNameEdtObjectiveParkName[] = "EdtObjectiveParkName";
inline constexpr char kNameEdtObjectiveScenarioName[] = "EdtObjectiveScenarioName";
inline constexpr char kNameEdtObjectiveDetail[] = "EdtObjectiveDetail";
inline constexpr char kNameEdtObjectiveGroup[] = "EdtObjectiveGroup";
// From here the written-out names begin with Edit, not Edt, and end in the direction of the step.
// The prefix is part of the text that is matched. Landscape, invention, options and objective have
// both directions, the two object names only Next and the scenario save only Back.
inline constexpr char kNameEditObjectNext[] = "EditObjectNext";
inline constexpr char kNameEditObjectTrackNext[] = "EditObjectTrackNext";
inline constexpr char kNameEditLandscapeBack[] = "EditLandscapeBack";
inline constexpr char kNameEditLandscapeNext[] = "EditLandscapeNext";
inline constexpr char kNameEditInventionBack[] = "EditInventionBack";
inline constexpr char kNameEditInventionNext[] = "EditInventionNext";
inline constexpr char kNameEditOptionsBack[] = "EditOptionsBack";
inline constexpr char kNameEditOptionsNext[] = "EditOptionsNext";
inline constexpr char kNameEditObjectiveBack[] = "EditObjectiveBack";
inline constexpr char kNameEditObjectiveNext[] = "EditObjectiveNext";
inline constexpr char kNameEditSaveScenarioBack[] = "EditSaveScenarioBack";
// The one entry built from a stem. The type is left to NumberedNames, and constexpr makes the
// compiler work the names out, so nothing is built at start-up.
inline constexpr auto kNamesEdtOptionsTab = NumberedNames<3>("EdtOptionsTab");
