// The scenario editor's set-up windows' test bench: a fake facade that keeps
// an editor record as the core would (ranges clamped with a failure text,
// the intensity flags excluding each other, paid entry at 100, the objective
// rows and ranges by code, a research list with a marker between its parts)
// and records every editor call; and the editor HUD at a chosen step.
#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/GUIButton.h"
#include "gui/GUIText.h"
#include "hud/facade/TarnelState.h"
#include "hud/huds/HudEditor.h"
#include "screen_test_env.h"
#include "screens/controls/LoWarning.h"

// Keeps the scenario editor's options in memory and answers edits to them: the call is noted as
// text, the record is changed under the editor's rules, and a pointer to that same record is
// returned. Numbers go through a clamp that reports failure in result and errorText, lists are
// chosen by position, and a new objective resets its rows and ranges. The research list lives in a
// vector that the record points into, so each change to it must be followed by Describe. The
// fixture below shows the editor HUD at a step over this fake.
class EditorSetupFake : public ScreenGameManager {
public:
    EditorSetupFake()
    {
        EditorOptions& e = editor;
        Range(e.cash, 0, 100000, 50000, 5000);
        Range(e.loan, 0, 50000000, 100000, 10000);
        Range(e.maximumLoan, 0, 50000000, 200000, 10000);
        Range(e.interestRate, 5, 80, 10, 1);
        Range(e.guestCash, 100, 1000, 500, 10);
        Range(e.guestHappiness, 40, 252, 128, 4);
        Range(e.guestHunger, 20, 252, 200, 4);
        Range(e.guestThirst, 20, 252, 200, 4);
        Range(e.landPrice, 50, 2000, 200, 10);
        Range(e.rightsPrice, 50, 2000, 100, 10);
        // The fee starts at 0, below its minimum of 20, because entry starts out free; Range
        // stores the value without clamping it.
        Range(e.entryFee, 20, 1000, 0, 10);
        List(e.entryType, {{"Free entry", 0}, {"Pay at the gate", 1}}, 0);
        List(e.climate, {{"Mild", 0}, {"Warm", 1}, {"Cold", 2}}, 0);
        List(e.scenarioGroup, {{"Meadows", 0}, {"Coasts", 1}}, 1);
        // The objective list must be filled before one is chosen, since ChooseObjective reads the
        // code at the index. Index 0 is code 1 here, so guests and year are shown.
        SetObjectives({1, 11, 10, 2, 7, 6, 5, 8});
        ChooseObjective(0);
        std::snprintf(e.parkName, sizeof e.parkName, "Tolverne Gardens");
        std::snprintf(e.scenarioName, sizeof e.scenarioName, "Summer at Tolverne");
        std::snprintf(e.details, sizeof e.details, "Bring the crowds to the gardens.");
        e.parkNameEditable = e.scenarioNameEditable = e.detailsEditable = 1;
        e.result = 1;
        e.previewViewport = -1;
        e.previewEmpty = 1;
        e.inventionSelected = -1;
    }

    static void Range(ValueRange& range, int32_t minimum, int32_t maximum, int32_t value, int32_t step)
    {
        range = {value, minimum, maximum, step, 0};
    }
    struct Entry {
        const char* text;
        uint32_t value;
    };
    static void List(ListModel& list, std::vector<Entry> entries, uint8_t selected)
    {
        // Emptying the list resets the count the loop uses as its index. The texts are copied, so
        // the entries' pointers need to hold only during the call; selected is a position, not an
        // entry's value.
        list = {};
        for (const Entry& entry : entries) {
            std::snprintf(list.entries[list.count].text, sizeof list.entries[0].text, "%s", entry.text);
            list.entries[list.count].value = entry.value;
            ++list.count;
        }
        list.selected = selected;
    }
    void SetObjectives(const std::vector<uint32_t>& codes)
    {
        std::vector<Entry> entries;
        // All names are built before any pointer to them is taken. Done in one loop, a push_back
        // could move the earlier strings and leave dangling pointers in entries.
        names.clear();
        for (uint32_t code : codes)
            names.push_back("Objective " + std::to_string(code));
        for (size_t i = 0; i < codes.size(); ++i)
            entries.push_back({names[i].c_str(), codes[i]});
        List(editor.objectiveType, entries, 0);
    }
    // The rows and ranges of an objective, as the game sets them.
    void ChooseObjective(int index)
    {
        EditorOptions& e = editor;
        e.objectiveType.selected = static_cast<uint8_t>(index);
        const uint32_t code = e.objectiveType.entries[index].value;
        // Rows and ranges are cleared first so nothing of the previous objective stays. The year
        // keeps one range throughout, though only codes 1 and 2 show it.
        e.showGuests = e.showMoney = e.showYear = e.showLength = e.showExcitement = 0;
        Range(e.objectiveGuests, 0, 0, 0, 0);
        Range(e.objectiveValue, 0, 0, 0, 0);
        Range(e.objectiveYear, 1, 25, 3, 1);
        switch (code) {
        case 1: e.showGuests = e.showYear = 1; Range(e.objectiveGuests, 500, 5000, 1500, 100); break;
        case 2: e.showMoney = e.showYear = 1; Range(e.objectiveValue, 10000, 20000000, 500000, 10000); break;
        case 6: e.showGuests = 1; Range(e.objectiveGuests, 500, 5000, 2000, 100); break;
        case 7: e.showMoney = 1; Range(e.objectiveValue, 10000, 20000000, 100000, 10000); break;
        // Length has no range of its own and borrows the guests' one, as excitement borrows the
        // money value below; the show flag tells which meaning holds.
        case 8: e.showLength = 1; Range(e.objectiveGuests, 1000, 5000, 1200, 100); break;
        case 9: e.showExcitement = 1; Range(e.objectiveValue, 400, 1000, 670, 10); break;
        case 10: e.showMoney = 1; Range(e.objectiveValue, 10000, 20000000, 500000, 10000); break;
        case 11: e.showMoney = 1; Range(e.objectiveValue, 1000, 20000000, 10000, 10000); break;
        default: break;
        }
    }

    // ---- The research list: names, with the fixed ones marked ------------------------------
    void SetResearch(const std::vector<std::string>& top, const std::vector<std::string>& bottom,
                     const std::vector<int>& fixedTop = {})
    {
        research.clear();
        for (size_t i = 0; i < top.size(); ++i) {
            InventionEntry entry{};
            std::snprintf(entry.name, sizeof entry.name, "%s", top[i].c_str());
            // fixedTop holds positions in the top list; bottom entries are never fixed.
            // MoveResearchItem refuses the fixed ones.
            entry.defaultGroup = std::find(fixedTop.begin(), fixedTop.end(), static_cast<int>(i)) != fixedTop.end();
            research.push_back(entry);
        }
        InventionEntry marker{};
        std::snprintf(marker.name, sizeof marker.name, "!");
        marker.marker = 1;
        research.push_back(marker);
        for (const std::string& name : bottom) {
            InventionEntry entry{};
            std::snprintf(entry.name, sizeof entry.name, "%s", name.c_str());
            research.push_back(entry);
        }
        Describe();
    }
    void Describe()
    {
        EditorOptions& e = editor;
        e.inventionCount = static_cast<int32_t>(research.size());
        // The vector's buffer may move when it grows, so the pointer and counts are taken anew
        // after each change.
        e.inventionEntries = research.data();
        e.inventionPreInvented = e.inventionToInvent = e.inventionAfterMarker = 0;
        bool after = false;
        for (size_t i = 0; i < research.size(); ++i) {
            if (research[i].marker != 0) {
                after = true;
                // The index just past the marker. With two items above and three below, the marker
                // is at 2, this becomes 3, and the counts are 2 and 3 in a list of 6.
                e.inventionAfterMarker = static_cast<int32_t>(i) + 1;
            } else {
                ++(after ? e.inventionToInvent : e.inventionPreInvented);
            }
        }
    }
    // True gives the names above the marker and false those below; the marker itself is in
    // neither.
    std::vector<std::string> Names(bool top) const
    {
        std::vector<std::string> out;
        bool after = false;
        for (const InventionEntry& entry : research) {
            if (entry.marker != 0)
                after = true;
            else if (after != top)
                out.push_back(entry.name);
        }
        return out;
    }

    // ---- The editor calls --------------------------------------------------------------------
    EditorOptions* SetEditorFinanceOption(int option, int32_t value) override
    {
        calls.push_back("number " + std::to_string(option) + " " + std::to_string(value));
        ValueRange* range = RangeOf(option);
        if (range == nullptr)
            return &editor;
        editor.result = 1;
        const auto floor = floors.find(option);
        // A floor raises the lowest value without showing in the range the screen sees. With a
        // floor of 50000 on the loan, a request for 30000 stores 50000 and sets result to 0. A
        // floor below the range's minimum changes nothing.
        const int32_t lowest = floor != floors.end() ? std::max(floor->second, range->minimum) : range->minimum;
        const int32_t stored = std::clamp(value, lowest, range->maximum);
        if (stored != value) {
            editor.result = 0;
            std::snprintf(editor.errorText, sizeof editor.errorText, "That value is out of bounds");
        }
        range->current = stored;
        // The maximum loan follows the loan up: from 200000, a loan of 300000 makes both 300000.
        // Lowering the loan leaves the maximum alone, and a change of the maximum does not touch
        // the loan.
        if (option == kEditorOptionLoan && editor.maximumLoan.current < stored)
            editor.maximumLoan.current = stored;
        return &editor;
    }
    EditorOptions* SetEditorOptionFlag(int option, bool on) override
    {
        calls.push_back("flag " + std::to_string(option) + " " + (on ? "1" : "0"));
        if (uint8_t* flag = FlagOf(option)) {
            *flag = on ? 1 : 0;
            // Turning one preference on turns the other off, so the two are not left set together;
            // turning one off leaves the other as it is.
            if (on && option == kEditorOptionPreferLessIntense)
                editor.preferMoreIntense = 0;
            if (on && option == kEditorOptionPreferMoreIntense)
                editor.preferLessIntense = 0;
        }
        return &editor;
    }
    EditorOptions* SetEditorOptionValue(int option, int32_t index) override
    {
        calls.push_back("value " + std::to_string(option) + " " + std::to_string(index));
        switch (option) {
        case kEditorOptionEntryType:
            editor.entryType.selected = static_cast<uint8_t>(index);
            // Set directly, not through the clamp, so free entry can hold 0 although the range
            // starts at 20. A fee entered before is lost whenever the type is set.
            editor.entryFee.current = index == 1 ? 100 : 0;
            break;
        case kEditorOptionObjectiveType: ChooseObjective(index); break;
        case kEditorOptionClimate: editor.climate.selected = static_cast<uint8_t>(index); break;
        case kEditorOptionScenarioGroup: editor.scenarioGroup.selected = static_cast<uint8_t>(index); break;
        default: break;
        }
        return &editor;
    }
    EditorOptions* SetEditorScenarioText(int kind, const char* text) override
    {
        calls.push_back("text " + std::to_string(kind) + " " + text);
        char* field = kind == kEditorOptionParkName ? editor.parkName
                      : kind == kEditorOptionScenarioName ? editor.scenarioName
                                                          : editor.details;
        // The size is chosen beside the field because sizeof on the char pointer would give the
        // pointer's size, not the array's.
        const size_t size = kind == kEditorOptionParkName ? sizeof editor.parkName
                            : kind == kEditorOptionScenarioName ? sizeof editor.scenarioName
                                                                : sizeof editor.details;
        std::snprintf(field, size, "%s", text);
        return &editor;
    }
    const char* GetScenarioDetailsPlaceholder() override { return "No details yet."; }
    EditorOptions* MoveResearchItem(int from, int to) override
    {
        calls.push_back("move " + std::to_string(from) + " " + std::to_string(to));
        // The range tests come first so research[from] is read only with a valid index. to may
        // equal the size, which means the end. Fixed items and the marker cannot be moved; a
        // refused call is still noted.
        if (from < 0 || from >= static_cast<int>(research.size()) || to < 0 || to > static_cast<int>(research.size()) ||
            research[from].defaultGroup != 0 || research[from].marker != 0)
            return &editor;
        const InventionEntry moved = research[from];
        research.erase(research.begin() + from);
        // to counts positions before the item is taken out, so for a move down the list the
        // insertion point is one less. In A B C D E, moving 1 to 4 removes B and inserts it at 3,
        // giving A C D B E.
        research.insert(research.begin() + (to > from ? to - 1 : to), moved);
        Describe();
        return &editor;
    }
    // The bottom part turned round: a shuffle the tests can foresee.
    EditorOptions* ShuffleResearch() override
    {
        calls.push_back("shuffle");
        // Relies on Describe having set the start of the bottom part; the items above the marker
        // and the marker itself keep their places.
        std::reverse(research.begin() + editor.inventionAfterMarker, research.end());
        Describe();
        return &editor;
    }
    EditorOptions* PreviewResearchItem(int position) override
    {
        calls.push_back("preview " + std::to_string(position));
        // Stored even when outside the list; the name and category then stay empty.
        editor.inventionSelected = position;
        editor.inventionName[0] = editor.inventionCategory[0] = '\0';
        if (position >= 0 && position < static_cast<int>(research.size())) {
            std::snprintf(editor.inventionName, sizeof editor.inventionName, "%s", research[position].name);
            std::snprintf(editor.inventionCategory, sizeof editor.inventionCategory, "Gentle rides");
        }
        return &editor;
    }

    std::vector<std::string> calls;
    std::map<int, int32_t> floors;     // a lowest value the game keeps above the range it reports
    std::vector<std::string> names;
    std::vector<InventionEntry> research;

private:
    ValueRange* RangeOf(int option)
    {
        EditorOptions& e = editor;
        switch (option) {
        case kEditorOptionCash: return &e.cash;
        case kEditorOptionLoan: return &e.loan;
        case kEditorOptionMaximumLoan: return &e.maximumLoan;
        case kEditorOptionInterestRate: return &e.interestRate;
        case kEditorOptionGuestCash: return &e.guestCash;
        case kEditorOptionGuestHappiness: return &e.guestHappiness;
        case kEditorOptionGuestHunger: return &e.guestHunger;
        case kEditorOptionGuestThirst: return &e.guestThirst;
        case kEditorOptionLandPrice: return &e.landPrice;
        case kEditorOptionRightsPrice: return &e.rightsPrice;
        case kEditorOptionEntryFee: return &e.entryFee;
        case kEditorOptionObjectiveGuests: return &e.objectiveGuests;
        case kEditorOptionObjectiveValue: return &e.objectiveValue;
        case kEditorOptionObjectiveYear: return &e.objectiveYear;
        default: return nullptr;
        }
    }
    // Null for an option that is not a flag; the call is then noted but nothing changes.
    uint8_t* FlagOf(int option)
    {
        EditorOptions& e = editor;
        switch (option) {
        case kEditorOptionNoMoney: return &e.noMoney;
        case kEditorOptionForbidMarketing: return &e.forbidMarketing;
        case kEditorOptionPreferLessIntense: return &e.preferLessIntense;
        case kEditorOptionPreferMoreIntense: return &e.preferMoreIntense;
        case kEditorOptionForbidTreeRemoval: return &e.forbidTreeRemoval;
        case kEditorOptionForbidLandscape: return &e.forbidLandscape;
        case kEditorOptionForbidHighConstruction: return &e.forbidHighConstruction;
        case kEditorOptionHarderRating: return &e.harderRating;
        case kEditorOptionHarderGuests: return &e.harderGuests;
        default: return nullptr;
        }
    }
};

// The editor HUD at a step, over the fake: the step's window opens as the
// editor HUD opens it.
class EditorSetupTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        UseScreen(HudTestConfig(960, 640));
    }
    // The HUD made anew on a screen of the configuration, over a new fake.
    void UseScreen(const BEConfig& config)
    {
        MakeHud(config);
        auto replacement = std::make_unique<EditorSetupFake>();
        fake = replacement.get();
        facade = replacement.get();
        game = std::move(replacement);
        fake->SetTouchScreenUIOn(true);
        hud->SetPointerInterface(false);
    }
    void EnterEditor(int step)
    {
        // Step and state must be in place before the HUD is shown, as it opens the window for
        // them.
        fake->editor.step = step;
        fake->GetStatus()->state = kTarnelStateScenarioEditor;
        hud->ShowEditorHud();
        Frame();
        Frame();
    }
    void UsePointer(bool pointer)
    {
        // The choice reaches the HUD through the facade's touch flag, its opposite;
        // SetPointerInterface is called with false either way.
        fake->SetTouchScreenUIOn(!pointer);
        hud->SetPointerInterface(false);
    }
    // A GUI event straight to the HUD (what the toolkit posts for an object).
    void Event(GUIObject* object, int type) { hud->OnGUIEvent(object, type); }
    // A tap as the toolkit reports it: pressed, then released on the object.
    void Tap(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        Event(object, kGUIEventPressed);
        Event(object, kGUIEventReleased);
    }
    // A check box's tap: the toolkit flips its toggle, then reports it.
    void Check(GUIObject* object)
    {
        auto* box = dynamic_cast<GUIButton*>(object);
        ASSERT_NE(box, nullptr);
        Event(object, kGUIEventPressed);
        // Flipped between the two events, so the handler of the release reads the new state.
        box->SetToggleState(!box->GetToggleState());
        Event(object, kGUIEventReleased);
    }
    std::vector<std::string> Calls()
    {
        std::vector<std::string> out;
        // Swapping hands over the log and leaves it empty, so each use of Calls shows only what
        // came since the last one.
        out.swap(fake->calls);
        return out;
    }
    // The warning on the screen, "" with none.
    std::string Warning()
    {
        auto* warning = Open<LoWarning>(kLayoutWarning);
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : "";
    }
    float WarningSeconds()
    {
        auto* warning = Open<LoWarning>(kLayoutWarning);
        return warning != nullptr ? warning->GetTimeLeft() : 0.0f;
    }

    EditorSetupFake* fake = nullptr;
};
