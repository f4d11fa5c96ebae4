// The bench of the front end's and the file screens: the screens' bench
// with a facade that keeps every game option, the loading-hint index and
// the shown-hint record as the core would, and counts what was asked.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/files/park_file_info.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"

#include "screen_test_env.h"

// Answers the screens from plain public members, which a test fills beforehand and inspects
// afterwards. The setters store into the same members that the getters read, and the file calls
// work on parkNames while logging what was asked. List getters link up the entries of a vector and
// hand out pointers into it, so a test that changes the vector has to let the screen ask again.
// FrontTest puts this facade in place of the bench's own and offers helpers to find objects and
// send them events.
class FrontGameManager : public ScreenGameManager {
public:
    bool IsSoundEffectsOn() override { return sfx; }
    bool SetSoundEffectsOn(bool on) override { return sfx = on; }
    bool GetMusicBit() override { return music; }
    // The effective state needs both bits. With music true and sfx false, GetMusicBit still
    // answers true while this answers false, so the stored choice outlives the master switch.
    bool IsMusicOn() override { return music && sfx; }
    // The sub-switches change only while the master switch is on, as in the core.
    bool SetMusicOn(bool on) override { return sfx ? (music = on) : music; }
    bool GetMessageSoundsBit() override { return messageSounds; }
    bool AreMessageSoundsOn() override { return messageSounds && sfx; }
    // The answer is the bit as it now stands, not the one asked for: with sfx false and
    // messageSounds true, a call with false changes nothing and returns true.
    bool SetMessageSoundsOn(bool on) override { return sfx ? (messageSounds = on) : messageSounds; }
    bool GetButtonSoundsBit() override { return buttonSounds; }
    bool AreButtonSoundsOn() override { return buttonSounds && sfx; }
    bool SetButtonSoundsOn(bool on) override { return sfx ? (buttonSounds = on) : buttonSounds; }
    // Indexing the map creates a missing entry as false, so every option kept in flags starts off
    // unless a test sets it, unlike the switches held in members of their own.
    bool IsSmoothingOn() override { return flags["Smoothing"]; }
    bool SetSmoothingOn(bool on) override { return flags["Smoothing"] = on; }
    bool IsExportPlugInsOn() override { return flags["ExportPlugIns"]; }
    bool SetExportPlugInsOn(bool on) override { return flags["ExportPlugIns"] = on; }
    bool IsRealNamesOn() override { return flags["RealNames"]; }
    bool SetRealNamesOn(bool on) override { return flags["RealNames"] = on; }
    bool IsUppercaseBannersOn() override { return flags["UppercaseBanner"]; }
    bool SetUppercaseBannersOn(bool on) override { return flags["UppercaseBanner"] = on; }
    bool IsLoadingTipsOn() override { return tips; }
    bool SetLoadingTipsOn(bool on) override { return tips = on; }
    bool IsLoadingFactsOn() override { return facts; }
    bool SetLoadingFactsOn(bool on) override { return facts = on; }
    bool IsCloudSaveOn() override { return flags["CloudSave"]; }
    bool SetCloudSaveOn(bool on) override { return flags["CloudSave"] = on; }
    bool IsGuestIncomeOn() override { return flags["GuestIncome"]; }
    bool SetGuestIncomeOn(bool on) override { return flags["GuestIncome"] = on; }
    void ResetTutorialHintsSeen() override
    {
        // Counts calls, so a reset shows even when no hint had been seen.
        ++hintResets;
        for (bool& hint : seen)
            hint = false;
    }
    int GetHeightMarkers() override { return heightMarkers; }
    void SetHeightMarkers(int value) override { heightMarkers = value; }
    int GetGridlines() override { return gridlines; }
    void SetGridlines(int value) override { gridlines = value; }
    int GetConstructionMarkers() override { return markers; }
    void SetConstructionMarkers(int value) override { markers = value; }
    int GetLoadingHintIndex() override { return hintIndex; }
    void SetLoadingHintIndex(int index) override { hintIndex = index; }
    const char* GetVersionText() override { return "1.02.003"; }

    // Saved parks: the list is rebuilt from the names, in their order.
    SavedParkEntry* GetSavedGameList() override
    {
        // Sized before the loop because the entries point at one another; growing the vector
        // inside it could move them and leave the links dangling. Pointers from an earlier call
        // may go stale here too.
        parks.resize(parkNames.size());
        for (size_t i = 0; i < parks.size(); ++i) {
            SavedParkEntry& entry = parks[i];
            // Clears what an earlier call left, since the entries are reused and their parks may
            // have changed.
            entry = SavedParkEntry{};
            // A park without an entry in infos gets an empty one, so a test fills in only the
            // parks it cares about.
            entry.info = infos[parkNames[i]];
            std::snprintf(entry.name, sizeof entry.name, "%s", parkNames[i].c_str());
            std::snprintf(entry.fileName, sizeof entry.fileName, "%s.sv6", parkNames[i].c_str());
            entry.folder = 1;
            entry.day = 4;
            entry.month = 6;
            entry.year = 2026;
            entry.hour = 9;
            entry.minute = 5;
            entry.second = 7;
            // The last entry ends the chain with null, and an empty parkNames yields a null list
            // below.
            entry.next = i + 1 < parks.size() ? &parks[i + 1] : nullptr;
        }
        return parks.empty() ? nullptr : &parks[0];
    }
    const char* SanitiseFileName(const char* text) override
    {
        sanitised.clear();
        // Keeps letters, digits and spaces up to 63 characters, so "Park #1!" becomes "Park 1".
        // Null text gives an empty string. The cast is needed because isalnum is undefined for
        // negative char values. The returned pointer holds until the next call.
        for (const char* c = text; c != nullptr && *c != '\0' && sanitised.size() < 63; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)) || *c == ' ')
                sanitised += *c;
        return sanitised.c_str();
    }
    bool SavedGameExists(const char* name) override
    {
        for (const std::string& park : parkNames)
            if (park == name)
                return true;
        return false;
    }
    bool CheckFileBeforeLoad(const char* fileName, int, FileLoadKind kind, char* reason, size_t capacity,
                             int* result) override
    {
        // Logged before any verdict, so refused loads are recorded as well.
        checkedKinds.push_back(kind);
        const bool game = kind == FileLoadKind::SavedPark;
        // Tested before damage, so a file listed in both places is refused for its object. result
        // and reason are written only on a refusal; a successful check leaves the caller's values
        // alone.
        if (const auto object = missingObjects.find(fileName); object != missingObjects.end()) {
            *result = game ? kTarnelResultParkLoadFailed : kTarnelResultLoadFailed;
            std::snprintf(reason, capacity, "%s", object->second.c_str());
            return false;
        }
        if (!damagedFiles.contains(fileName))
            return true;
        *result = game ? kTarnelResultParkNotStarted : kTarnelResultLoadNotStarted;
        std::snprintf(reason, capacity, "%s", "it is damaged");
        return false;
    }
    int DeleteSavedGame(const char* name) override
    {
        // Logged even when no park has that name; the return is 1 either way.
        deleted.push_back(name);
        // Removes every equal name, so the next GetSavedGameList no longer holds the park.
        std::erase(parkNames, std::string(name));
        return 1;
    }
    bool RenameSavedGame(const char* oldName, const char* newName) override
    {
        // Logged as "old>new", for example "Alpha>Beta", whether or not a park matches.
        renamed.push_back(std::string(oldName) + ">" + newName);
        for (std::string& park : parkNames)
            if (park == oldName)
                park = newName;
        return true;
    }
    void LoadFilePreview(const char* name, int, const ParkFileInfo*, int grey) override
    {
        // A nonzero grey adds a suffix, so "Alpha" is logged as "Alpha grey" and a test can tell
        // both kinds apart in one list.
        previews.push_back(std::string(name) + (grey != 0 ? " grey" : ""));
    }

    // A test makes the store full by lowering parkCapacity to the number of names; at equality
    // there is no free entry.
    bool HasFreeSavedParkEntry() override { return parkNames.size() < parkCapacity; }
    const char* GetParkFileName() override { return parkFileName.c_str(); }
    // The scenario lists: each vector is linked up as it is asked for.
    ScenarioListEntry* GetScenarioGroupList(int group) override
    {
        // Valid groups are 0 to 10, the size of the array; others get null, just like an empty
        // group.
        return group >= 0 && group < 11 ? Link(groups[group]) : nullptr;
    }
    int CountOpenScenariosInGroup(int group) override
    {
        int open = 0;
        if (group >= 0 && group < 11)
            for (const ScenarioListEntry& entry : groups[group])
                open += entry.unlocked != 0 ? 1 : 0;
        return open;
    }
    ScenarioListEntry* GetScenarioFolderList(int kind) override
    {
        return kind >= 0 && kind < 5 ? Link(folders[kind]) : nullptr;
    }
    const ScenarioRecord* GetScenarioRecord(int index) override
    {
        // The sign is tested before the cast, as a negative index would turn into a huge size_t.
        // The pointer leads into records and lasts only while that vector is not resized.
        return index >= 0 && static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)]
                                                                         : nullptr;
    }
    // Rewrites all next pointers on each request, because adding to the vector may have moved its
    // entries. Three entries become 0 to 1 to 2 to null.
    static ScenarioListEntry* Link(std::vector<ScenarioListEntry>& list)
    {
        for (size_t i = 0; i < list.size(); ++i)
            list[i].next = i + 1 < list.size() ? &list[i + 1] : nullptr;
        return list.empty() ? nullptr : &list[0];
    }
    // Files waiting to be imported.
    const ImportStatus* ScanImportFiles() override
    {
        // Wiped first, so each scan reports only the total taken from waitingFiles and nothing
        // from an earlier one.
        importStatus = ImportStatus{};
        importStatus.total = waitingFiles;
        return &importStatus;
    }
    const ImportStatus* ResetImportStatus() override { return &importStatus; }

    bool sfx = true;
    bool music = true;
    bool tips = true;
    bool facts = true;
    int heightMarkers = 1;
    int gridlines = 2;
    int markers = 0;
    int hintIndex = 0;
    int hintResets = 0;
    std::map<std::string, bool> flags;
    std::vector<std::string> parkNames;
    std::set<std::string> damagedFiles;   // the files CheckFileBeforeLoad finds damaged
    std::vector<FileLoadKind> checkedKinds; // the loads CheckFileBeforeLoad was asked about
    std::map<std::string, std::string> missingObjects; // the files whose object (named) cannot be loaded
    std::vector<SavedParkEntry> parks;
    // Keyed by the bare park name as in parkNames, without ".sv6".
    std::map<std::string, ParkFileInfo> infos;
    std::vector<std::string> deleted;
    std::vector<std::string> renamed;
    std::vector<std::string> previews;
    std::string sanitised;
    int waitingFiles = 0;
    size_t parkCapacity = 1024;
    std::string parkFileName = "Harbour Lights";
    std::vector<ScenarioListEntry> groups[11];
    std::vector<ScenarioListEntry> folders[5];
    std::vector<ScenarioRecord> records;
    ImportStatus importStatus = {};
};

class FrontTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // The base bench is set up first, so its own game exists before it is replaced. front and
        // facade take the raw pointer before the move, which leaves frontGame null.
        ScreenTest::SetUp();
        auto frontGame = std::make_unique<FrontGameManager>();
        front = frontGame.get();
        facade = front;
        game = std::move(frontGame);
    }
    // A GUI event of the toolkit for an object, as a touch would post it, and a frame to deliver it.
    void Post(GUIObject* object, int eventType = kGUIEventReleased)
    {
        // A fatal assertion leaves only this helper: on a null object no event is posted and no
        // frame runs, but the calling test goes on.
        ASSERT_NE(object, nullptr);
        gui().PostEvent(object, eventType);
        Frame();
    }
    static GUIObject* Named(HudLayout* screen, const char* name)
    {
        // A null screen or a missing root gives null instead of a crash, and Post then reports it
        // as a failure.
        GUIObject* root = screen != nullptr ? screen->GetRootObject() : nullptr;
        return root != nullptr ? root->FindChild(name, true) : nullptr;
    }

    // Not owned: game holds the object, and the pointer is set in SetUp.
    FrontGameManager* front = nullptr;
};
