// The help table's rows by the screen whose controls they name, for the
// tests that build a screen in its states and find every name of its rows
// among the names of the objects the GUI then holds.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "hud/huds/HudHelp.h"

// The screens' groups of help rows, by the beginning of their names: a row
// belongs to the group of the longest beginning it has.
inline const std::vector<std::string> kHelpGroups = {
    "Main01",        "Main02",       "GuestInfoActivities", "MessageShowInfo", "RideSelector",  "RideCons",
    "MazeCons",      "RotateRight90", "MirrorImage",        "DragLayoutClose", "DragLayoutBack", "DragLayoutTitle",
    "DragLayoutTitleName", "PathCons", "SceneryCons",       "Terra",           "RideInfo",       "InfoLocate",
    "BannerInfo",    "SignInfo",     "ParkInfo",            "GuestInfo",       "InfoMovePerson", "RideList",
    "GuestList",     "StaffInfo",    "StaffList",           "Finance",         "MapTab",         "SmoothingOnOff",
    "GridlinesDown", "GridlinesUp",  "RealNamesOnOff",      "ExportPlugInsOnOff", "EdtInvention", "EdtOptions",
    "EdtObjective",  "EditObject",   "EditLandscape",       "EditInvention",   "EditOptions",    "EditObjective",
    "EditSaveScenario", "ToggleScenery",
};

inline std::string HelpGroupOf(const std::string& row)
{
    std::string group;
    for (const std::string& prefix : kHelpGroups)
        if (row.rfind(prefix, 0) == 0 && prefix.size() > group.size())
            group = prefix;
    return group;
}

// The rows of the help table in the groups.
inline std::vector<std::string> HelpRowsOf(std::initializer_list<const char*> groups)
{
    std::vector<std::string> rows;
    for (const HudHelpEntry& entry : g_aHudHelpTable)
        for (const char* group : groups)
            if (HelpGroupOf(entry.elementName) == group)
                rows.push_back(entry.elementName);
    return rows;
}

// The names of every object the GUI holds now, added to seen.
inline void CollectNames(GUIManager& gui, std::set<std::string>& seen)
{
    for (int layer = 0; layer < gui.GetLayerCount(); ++layer)
        for (int slot = 0; slot < gui.GetSlotsPerLayer(); ++slot)
            if (GUIObject* object = gui.GetObjectAt(layer, slot))
                seen.insert(object->GetID());
}

// The rows of the prefixes that no object was seen with.
inline std::vector<std::string> MissingHelpRows(std::initializer_list<const char*> prefixes, const std::set<std::string>& seen)
{
    std::vector<std::string> missing;
    for (const std::string& row : HelpRowsOf(prefixes))
        if (seen.count(row) == 0)
            missing.push_back(row);
    return missing;
}

inline std::string ListedNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name + " ";
    return text;
}

