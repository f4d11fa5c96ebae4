// The options screen: its two variants, the values that wrap, the sound
// switches under the master switch, the hint options, and the view switches.
#include <string>

#include "front_test_env.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "help_rows.h"
#include "hud/huds/HudFrontend.h"
#include "screens/controls/LoDialog.h"
#include "screens/front/LoOptions.h"

namespace {
// Controls are pressed by name through Post and Named, and the outcome is read in two places: the
// settings held by front and the row's toggle or value text on the screen. Rows are looked up with
// FindRow because the front end and the game number them differently. Where a test writes to front
// directly, the screen learns of it only through RefreshToggles or the next press.
class LoOptionsTest : public FrontTest {
protected:
    // The layout is not told which variant to be. It follows from the state the HUD is in when
    // Create runs, so the front end or the park game must be entered first.
    LoOptions* OpenOptions(bool frontEnd)
    {
        if (frontEnd)
            hud->ShowFrontend();
        else
            StartParkGame();
        layouts().Create(kLayoutOptions, false);
        Frame();
        return Open<LoOptions>(kLayoutOptions);
    }
    // FindRow gives -1 for a name the variant does not list, and some rows have no value text.
    // Both cases give the fallback text, so the caller's comparison fails cleanly instead of
    // reading a bad row.
    std::string ValueText(LoOptions* options, const char* name)
    {
        const int row = options->FindRow(name);
        return row >= 0 && options->GetRow(row).value != nullptr ? options->GetRow(row).value->GetText() : "";
    }
};
} // namespace

TEST_F(LoOptionsTest, TheFrontEndListsNineRowsAndTheKeysButton)
{
    LoOptions* options = OpenOptions(true);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->IsFrontEnd());
    // Nine options and the keys button make ten rows, so the button, standing last, has index 9.
    // Currency belongs to the game's list alone and is not found here.
    EXPECT_EQ(options->GetRowCount(), 10);
    EXPECT_EQ(options->FindRow("KeysDefineButton"), 9);
    EXPECT_NE(options->GetCloseButton(), nullptr);
    EXPECT_EQ(options->FindRow("Currency"), -1);
    EXPECT_EQ(options->FindRow("CloudSave"), 8);
}

TEST_F(LoOptionsTest, TheGameListsThirtyOneRowsAndTheKeysButton)
{
    LoOptions* options = OpenOptions(false);
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->IsFrontEnd());
    // Here 31 options and the keys button make 32 rows. CloudSave is again the last option before
    // the button, at 30 where the front end has it at 8, and this variant has no close button.
    EXPECT_EQ(options->GetRowCount(), 32);
    EXPECT_EQ(options->FindRow("KeysDefineButton"), 31);
    EXPECT_EQ(options->GetCloseButton(), nullptr);
    EXPECT_EQ(options->FindRow("OptionsUnderground"), 1);
    EXPECT_EQ(options->FindRow("SFX"), 12);
    EXPECT_EQ(options->FindRow("CloudSave"), 30);
}

TEST_F(LoOptionsTest, ValuesWrapAtBothEndsAndShowTheirTexts)
{
    LoOptions* options = OpenOptions(false);
    ASSERT_NE(options, nullptr);
    // The value member points into front, so one loop can set the start, press the arrow and read
    // the result for any option.
    struct Case {
        const char* arrow;
        int* value;
        int from;
        int to;
        const char* row;
        const char* key;
    };
    // Stored values count from 0 and text keys from 1: currency goes from 0 down to 9 and shows
    // HUD_OPTIONS_CURRENCY_10. With two values, as for distance, down from 0 and up from 1 both
    // wrap.
    const Case cases[] = {
        {"CurrencyDown", &front->currency, 0, 9, "Currency", "HUD_OPTIONS_CURRENCY_10"},
        {"CurrencyUp", &front->currency, 9, 0, "Currency", "HUD_OPTIONS_CURRENCY_1"},
        {"GridlinesDown", &front->gridlines, 0, 2, "Gridlines", "HUD_OPTIONS_GRIDLINES_3"},
        {"GridlinesUp", &front->gridlines, 2, 0, "Gridlines", "HUD_OPTIONS_GRIDLINES_1"},
        {"DistanceDown", &front->distance, 0, 1, "Distance", "HUD_OPTIONS_DISTANCE_2"},
        {"DistanceUp", &front->distance, 1, 0, "Distance", "HUD_OPTIONS_DISTANCE_1"},
        {"TemperatureUp", &front->temperature, 0, 1, "Temperature", "HUD_OPTIONS_TEMPERATURE_2"},
        {"HeightMarkersDown", &front->heightMarkers, 1, 0, "HeightMarkers", "HUD_OPTIONS_HEIGHTMARKERS_1"},
        {"ConstructionMarkersUp", &front->markers, 0, 1, "ConstructionMarkers", "HUD_OPTIONS_CONSTRUCTIONMARKERS_2"},
    };
    for (const Case& c : cases) {
        *c.value = c.from;
        // The start value was written behind the screen's back, so the arrow must step from the
        // value in front and not from the one last shown.
        Post(Named(options, c.arrow));
        EXPECT_EQ(*c.value, c.to) << c.arrow;
        EXPECT_EQ(ValueText(options, c.row), Text(c.key)) << c.arrow;
        // If a translation were missing and Text gave back the key, the comparison above would
        // still pass. This one would not.
        EXPECT_NE(ValueText(options, c.row), c.key) << c.arrow;
    }
}

TEST_F(LoOptionsTest, ACurrencyChangeTellsTheOtherScreens)
{
    LoOptions* options = OpenOptions(false);
    ASSERT_NE(options, nullptr);
    // The listener must be open before the press, since it can only record what is sent while it
    // is there.
    ListeningLayout* listener = Listen();
    Post(Named(options, "CurrencyUp"));
    Frame();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(listener->texts.empty());
    EXPECT_EQ(listener->texts.back().type, 8);
}

TEST_F(LoOptionsTest, WithTheMasterSoundOffTheSubSwitchesGreyAndDoNothing)
{
    LoOptions* options = OpenOptions(true);
    ASSERT_NE(options, nullptr);
    // The switch starts on, so this press turns the master sound off. The three sub-switches must
    // keep their own stored state through it.
    Post(Named(options, "SFXOnOff"));
    EXPECT_FALSE(front->sfx);
    for (const char* name : {"Music", "MessageSFX", "ButtonSFX"}) {
        const OptionRow& row = options->GetRow(options->FindRow(name));
        ASSERT_NE(row.toggle, nullptr) << name;
        EXPECT_FALSE(row.toggle->IsEnabled()) << name;
        // The label's text is faded, its view's colour left alone.
        EXPECT_FLOAT_EQ(row.label->GetTextColor()[3], 0.2f) << name;
        // Still shows its own bit.
        EXPECT_TRUE(row.toggle->GetToggleState()) << name;
    }
    // The press reaches a disabled switch and must leave the stored value alone. The same press is
    // repeated once the master is on again, and then it does switch the music off.
    Post(Named(options, "MusicOnOff"));
    EXPECT_TRUE(front->music);
    Post(Named(options, "SFXOnOff"));
    EXPECT_TRUE(front->sfx);
    const OptionRow& music = options->GetRow(options->FindRow("Music"));
    EXPECT_TRUE(music.toggle->IsEnabled());
    EXPECT_FLOAT_EQ(music.label->GetTextColor()[3], 1.0f);
    Post(Named(options, "MusicOnOff"));
    EXPECT_FALSE(front->music);
    EXPECT_FALSE(music.toggle->GetToggleState());
}

// The first press switches hints off and must keep the mark at index 5. The second switches them
// on, clears the mark and is the only one counted in hintResets.
TEST_F(LoOptionsTest, TutorialHintsOnEmptiesTheShownRecordAndOffKeepsIt)
{
    LoOptions* options = OpenOptions(true);
    ASSERT_NE(options, nullptr);
    front->seen[5] = true;
    Post(Named(options, "TutorialHintsOnOff"));
    EXPECT_FALSE(front->hintsOn);
    EXPECT_TRUE(front->seen[5]);
    Post(Named(options, "TutorialHintsOnOff"));
    EXPECT_TRUE(front->hintsOn);
    EXPECT_FALSE(front->seen[5]);
    EXPECT_EQ(front->hintResets, 1);
}

TEST_F(LoOptionsTest, TipsSwitchedStartAgainFromTheFirst)
{
    LoOptions* options = OpenOptions(true);
    ASSERT_NE(options, nullptr);
    // Any index other than 0 would do here; it makes the return to the first tip visible.
    front->hintIndex = 7;
    Post(Named(options, "LoadingTipsOnOff"));
    EXPECT_FALSE(front->tips);
    EXPECT_EQ(front->hintIndex, 0);
    Post(Named(options, "LoadingFactsOnOff"));
    EXPECT_FALSE(front->facts);
    EXPECT_FALSE(options->GetRow(options->FindRow("LoadingFacts")).toggle->GetToggleState());
}

TEST_F(LoOptionsTest, ViewSwitchesSetTheirBit)
{
    LoOptions* options = OpenOptions(false);
    ASSERT_NE(options, nullptr);
    Post(Named(options, "OptionsTransparentRides"));
    // The whole word is compared, so bit 3 must be set, giving 8, and every other view bit must be
    // clear.
    EXPECT_EQ(front->viewFlags, 1u << 3);
    EXPECT_TRUE(options->GetRow(options->FindRow("OptionsTransparentRides")).toggle->GetToggleState());
    // Assigning the word sets bit 9 and drops bit 3 together. The screen is not told, so
    // RefreshToggles has to run before the toggles are read.
    front->viewFlags = 1u << 9;
    options->RefreshToggles();
    EXPECT_TRUE(options->GetRow(options->FindRow("OptionsPathHeight")).toggle->GetToggleState());
    EXPECT_FALSE(options->GetRow(options->FindRow("OptionsTransparentRides")).toggle->GetToggleState());
}

TEST_F(LoOptionsTest, TheCloseButtonAndTheDimLayerClose)
{
    // Each pass opens a fresh screen, since the one before has been closed: first by the close
    // button, then by the dim layer. The closing must show at once, before any frame runs.
    for (bool dim : {false, true}) {
        LoOptions* options = OpenOptions(true);
        ASSERT_NE(options, nullptr);
        Post(dim ? options->GetDimLayer() : options->GetCloseButton());
        EXPECT_EQ(Open<LoOptions>(kLayoutOptions), nullptr) << dim;
        Frame();
    }
}

TEST_F(LoOptionsTest, EveryLabelIsAText)
{
    LoOptions* options = OpenOptions(false);
    ASSERT_NE(options, nullptr);
    for (int i = 0; i < options->GetRowCount(); ++i) {
        const OptionRow& row = options->GetRow(i);
        ASSERT_NE(row.label, nullptr) << i;
        const std::string text = row.label->GetText();
        EXPECT_FALSE(text.empty()) << i;
        // With start position 0, rfind matches only at the beginning of the text, so this rejects
        // a label that shows its raw key.
        EXPECT_EQ(text.rfind("HUD_", 0), std::string::npos) << i;
    }
}

TEST_F(LoOptionsTest, CloudSavingWithoutAStoreSaysSoAndFallsBackOff)
{
    LoOptions* options = OpenOptions(true);
    ASSERT_NE(options, nullptr);
    ASSERT_NE(hud->GetCloudManager(), nullptr);
    // The flag is cleared and the toggle refreshed so that the press is surely an attempt to
    // switch saving on, whatever the starting value was.
    front->flags["CloudSave"] = false;
    options->RefreshToggles();
    Post(Named(options, "CloudSaveOnOff"));
    Frame();
    // The flag must be off again and the toggle must agree with it; the dialog below tells the
    // player why.
    EXPECT_FALSE(front->flags["CloudSave"]);
    const OptionRow& row = options->GetRow(options->FindRow("CloudSave"));
    ASSERT_NE(row.toggle, nullptr);
    EXPECT_FALSE(row.toggle->GetToggleState());
    auto* dialog = Open<LoDialog>(kLayoutDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::string(dialog->GetText()->GetText()), Text("HUD_CLOUD_CONNECTION_ERROR_IOS"));
}

// Every help row of the options names one of its controls: the game's list
// of rows.
TEST_F(LoOptionsTest, HelpRowsOfTheOptionsNameTheirControls)
{
    std::set<std::string> seen;
    ASSERT_NE(OpenOptions(false), nullptr);
    CollectNames(gui(), seen);
    // Comparing the names as text, and not just a count, makes a failure print which controls are
    // missing.
    EXPECT_EQ(ListedNames(MissingHelpRows({"SmoothingOnOff", "GridlinesDown", "GridlinesUp", "RealNamesOnOff",
                                           "ExportPlugInsOnOff"},
                                          seen)),
              "");
}
