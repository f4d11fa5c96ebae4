// The bench of the editor's file screens and the ride design screens: the
// front end's bench with the editor's file lists (landscapes, scenarios,
// workspaces), the player's ride designs, and a record of every file
// operation asked of the game.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/files/scenario_list.h"
#include "front_test_env.h"
#include "hud/facade/TarnelState.h"
#include "hud/huds/HudEditor.h"

// Keeps the editor's files and the player's ride designs in plain vectors, so a screen's deletes
// and renames show up in the lists it asks for next. Calls that would change files are noted in
// ops before anything else, so attempts that fail or match nothing are recorded too. The result
// fields let a test force a save, rename or delete of a design to fail. Design previews come from
// one record that loading fills and the rotation and scenery calls then adjust.
class EditorFilesGameManager : public FrontGameManager {
public:
    // An entry of the scenario index as the game lists it.
    static ScenarioListEntry File(const char* base, const char* display, int folder = 1)
    {
        // Everything not set below is zero. The base name is the key that Has, Drop and Move look
        // for; only the file name carries the extension, so File("bay", "Bay") gives "bay.sc6" but
        // is found as "bay".
        ScenarioListEntry entry{};
        std::snprintf(entry.baseName, sizeof entry.baseName, "%s", base);
        std::snprintf(entry.displayName, sizeof entry.displayName, "%s", display);
        std::snprintf(entry.fileName, sizeof entry.fileName, "%s.sc6", base);
        std::snprintf(entry.details, sizeof entry.details, "About %s", display);
        entry.folder = static_cast<uint8_t>(folder);
        entry.unfinished = 1;
        entry.day = 2;
        entry.month = 4;
        entry.year = 2026;
        entry.hour = 8;
        entry.minute = 30;
        return entry;
    }
    ScenarioListEntry* GetLandscapeFileList() override { return Link(landscapes); }
    ScenarioListEntry* GetExportFileList() override { return Link(exports); }
    ScenarioListEntry* GetEditorFileList() override { return Link(workspaces); }
    bool ScenarioFileExists(const char* name) override { return Has(landscapes, name) || Has(exports, name); }
    void DeleteScenarioFile(const char* name) override
    {
        ops.push_back(std::string("delete scenario ") + name);
        Drop(landscapes, name);
    }
    bool RenameLandscapeFile(const char* from, const char* to) override
    {
        ops.push_back(std::string("rename landscape ") + from + ">" + to);
        return Move(landscapes, from, to);
    }
    // Calls GameManager's own version by name, so the base class's rules decide what a typed name
    // becomes.
    const char* SanitiseEditorFileName(const char* text) override { return GameManager::SanitiseEditorFileName(text); }
    bool EditorFileExists(const char* name) override { return Has(workspaces, name); }
    void DeleteEditorFile(const char* name) override
    {
        ops.push_back(std::string("delete workspace ") + name);
        Drop(workspaces, name);
    }
    bool RenameEditorFile(const char* from, const char* to) override
    {
        ops.push_back(std::string("rename workspace ") + from + ">" + to);
        return Move(workspaces, from, to);
    }
    int DeleteSavedGame(const char* name) override
    {
        ops.push_back(std::string("delete park ") + name);
        return FrontGameManager::DeleteSavedGame(name);
    }
    void ClearFilePreview() override { ++previewClears; }
    const char* GetCurrentWorkspaceName() override { return workspaceName.c_str(); }
    // A key-map slot a test binds to a plain key ('A' + slot), without modifiers.
    int32_t GetKeyBinding(int slot) const override { return slot >= 0 && slot < 64 ? 'A' + slot : -1; }

    // Ride designs: the player's, by name, and the game's built-in names.
    const char* GetSelectedRideDesignName() override { return rideName.c_str(); }
    const char* SanitiseTrackFileName(const char* text) override { return GameManager::SanitiseTrackFileName(text); }
    int RefreshTrackDesignListAll() override
    {
        ++designListBuilds;
        return static_cast<int>(designs.size());
    }
    const char* GetTrackDesignName(int index) override
    {
        // An index outside the list gives a text rather than null, so callers can always build a
        // string from it. A valid name points into the vector and lasts until the list changes.
        return index >= 0 && static_cast<size_t>(index) < designs.size() ? designs[static_cast<size_t>(index)].c_str()
                                                                         : "<<NO TRACK DESIGN AT THIS INDEX";
    }
    int TrackDesignExists(const char* name) override
    {
        // 1 is a built-in name, 2 one of the player's and 0 unknown. The built-in names are
        // searched first, so a name in both lists answers 1.
        if (std::find(builtInDesigns.begin(), builtInDesigns.end(), name) != builtInDesigns.end())
            return 1;
        return std::find(designs.begin(), designs.end(), name) != designs.end() ? 2 : 0;
    }
    int DeleteTrackDesignFile(const char* name) override
    {
        // Only noted: the list of designs keeps the name, whereas DeleteTrackDesign removes it.
        ops.push_back(std::string("delete design file ") + name);
        return 0;
    }
    const char* SaveRideAsDesign(int flags, const char* name) override
    {
        ops.push_back(std::string("save design ") + name + (flags != 0 ? " with scenery" : ""));
        // The first byte is the outcome, 0 for failure and 1 for success, with any message behind
        // it. The zero is built as a one-character string because a literal starting with it would
        // end there. Read as plain text, a failure looks empty; its message begins at the second
        // byte. The member keeps the buffer alive until the next save.
        saveResult = saveFails ? std::string(1, '\0') + "Can't save\nThe ride is not tested" : std::string(1, '\1');
        return saveResult.c_str();
    }
    int RenameTrackDesign(int index, const char* name) override
    {
        ops.push_back("rename design " + std::to_string(index) + ">" + name);
        if (renameResult != 0)
            return renameResult;
        designs[static_cast<size_t>(index)] = name;
        return 0;
    }
    int RefreshTrackDesignList(uint8_t vehicle, uint8_t rideType) override
    {
        listedFor = {vehicle, rideType};
        return static_cast<int>(designs.size());
    }
    int OpenDesignPreviewsSmall(int width, int height) override
    {
        previewSize = {width, height};
        previewsOpen = true;
        return 0;
    }
    void ReleaseTrackDesignPreviews() override { previewsOpen = false; }
    // The preview of a design: the cost grows with its scenery.
    const TrackDesignPreview* LoadTrackDesignPreview(int index, int rotation, int withScenery) override
    {
        // A copy is kept because preview.name is a bare pointer: pointing into designs, it would
        // dangle once a rename or delete changed that vector.
        previewName = GetTrackDesignName(index);
        preview = TrackDesignPreview{};
        preview.name = previewName.c_str();
        preview.status = 1;
        preview.rotation = static_cast<uint8_t>(rotation);
        preview.hasScenery = previewHasScenery ? 1 : 0;
        preview.excitement = 655;
        preview.intensity = 1012;
        preview.nausea = 310;
        preview.statistics = 0x01 | 0x80;
        preview.inversions = 3;
        preview.footprintX = 6;
        preview.footprintY = 9;
        // Scenery off costs 1000 and on 1500, the same figures SetTrackDesignPreviewScenery uses,
        // so loading with it on and switching it on later agree.
        sceneryOn = withScenery != 0;
        preview.withScenery = sceneryOn ? 1 : 0;
        preview.cost = sceneryOn ? 1500 : 1000;
        return &preview;
    }
    const TrackDesignPreview* SetTrackDesignPreviewRotation(int rotation) override
    {
        previewRotations.push_back(rotation);
        preview.rotation = static_cast<uint8_t>(rotation);
        return &preview;
    }
    const TrackDesignPreview* SetTrackDesignPreviewScenery(bool on) override
    {
        sceneryOn = on;
        preview.withScenery = on ? 1 : 0;
        preview.cost = on ? 1500 : 1000;
        return &preview;
    }
    int DeleteTrackDesign(int index) override
    {
        ops.push_back("delete design " + std::to_string(index));
        // The forced result comes first, then the range check, and only then the erase. Later
        // designs move down by one, so after deleting index 0 the old index 1 is index 0.
        if (deleteResult != 0)
            return deleteResult;
        if (index < 0 || static_cast<size_t>(index) >= designs.size())
            return -1;
        designs.erase(designs.begin() + index);
        return 0;
    }

    static bool Has(const std::vector<ScenarioListEntry>& list, const char* name)
    {
        return std::any_of(list.begin(), list.end(),
                           [&](const ScenarioListEntry& e) { return std::string(e.baseName) == name; });
    }
    static void Drop(std::vector<ScenarioListEntry>& list, const char* name)
    {
        // Removes every entry of that name, where Move changes just the first.
        std::erase_if(list, [&](const ScenarioListEntry& e) { return std::string(e.baseName) == name; });
    }
    static bool Move(std::vector<ScenarioListEntry>& list, const char* from, const char* to)
    {
        for (ScenarioListEntry& e : list)
            if (std::string(e.baseName) == from) {
                std::snprintf(e.baseName, sizeof e.baseName, "%s", to);
                std::snprintf(e.displayName, sizeof e.displayName, "%s", to);
                return true;
            }
        return false;
    }

    std::vector<ScenarioListEntry> landscapes;
    std::vector<ScenarioListEntry> exports;
    std::vector<ScenarioListEntry> workspaces;
    std::vector<std::string> ops;
    int previewClears = 0;
    std::string workspaceName = "coaster_lab.rd6";
    std::string rideName = "NoRideName";
    std::vector<std::string> designs;
    std::vector<std::string> builtInDesigns;
    int designListBuilds = 0;
    bool saveFails = false;
    std::string saveResult;
    int renameResult = 0;
    int deleteResult = 0;
    // -1 cannot come from the two byte arguments, so it shows that no list was asked for yet.
    std::pair<int, int> listedFor = {-1, -1};
    std::pair<int, int> previewSize = {0, 0};
    bool previewsOpen = false;
    std::vector<int> previewRotations;
    bool sceneryOn = false;
    bool previewHasScenery = true; // the previewed design carries scenery
    std::string previewName;
    TrackDesignPreview preview = {};
};

class EditorFilesTest : public FrontTest {
protected:
    void SetUp() override
    {
        FrontTest::SetUp();
        auto editorGame = std::make_unique<EditorFilesGameManager>();
        files = editorGame.get();
        // The inherited pointers must follow the new object, since assigning to game destroys
        // whatever it held before. The raw pointer is taken ahead of the move, which leaves
        // editorGame empty.
        front = files;
        facade = files;
        game = std::move(editorGame);
    }
    // The editor running, as its HUD sees it.
    void StartEditor(int step = 0, int state = kTarnelStateScenarioEditor)
    {
        // State and step are set before the HUD is shown, so it opens on them rather than on the
        // values left before.
        files->GetStatus()->state = state;
        files->editor.step = step;
        hud->ShowEditorHud();
        Frame();
    }
    // A press held on an object for the time given, then lifted.
    void Hold(GUIObject* object, float seconds)
    {
        ASSERT_NE(object, nullptr);
        Frame();
        const Vector2 at = Centre(object);
        const int slot = Touch(at.x, at.y);
        // Time passes in frames of 0.05 seconds, so half a second takes about ten; the touch stays
        // down throughout, and the slot from Touch names it for the lift.
        for (float t = 0.0f; t < seconds; t += 0.05f)
            Frame(0.05f);
        Lift(slot);
        Frame();
    }
    static bool Drawn(GUIObject* object) { return object != nullptr && object->GetCanDraw(); }

    EditorFilesGameManager* files = nullptr;
};
