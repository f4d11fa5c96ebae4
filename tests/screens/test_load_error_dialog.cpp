// A load that failed tells why once the title park is back: a missing object
// by its name, any other failure as a file that could not be opened with the
// reason in words, never an error number.
#include <cctype>
#include <cstdio>
#include <string>

#include "gui/GUIText.h"
#include "hud/facade/GameFrameStatus.h"
#include "screen_test_env.h"
#include "screens/controls/LoDialog.h"

namespace {
using LoadErrorDialogTest = ScreenTest;
} // namespace

TEST_F(LoadErrorDialogTest, AFailedLoadIsToldInWords)
{
    const std::string scenario = Text("HUD_ERROR_LOADSAVE_CANNOTOPENSCENARIOFILE");
    const std::string park = Text("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE");
    // The facade's reasons are the text table's; the dialog makes a sentence of each.
    const auto reason = [this](const char* key) { return Text(key); };
    const auto sentence = [this](const char* key) {
        std::string words = Text(key);
        words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
        return " " + words + ".";
    };
    const struct {
        uint8_t state;
        int32_t result;
        int32_t detail;
        std::string text;   // the core's text in the status
        std::string shown;
    } cases[] = {
        {kTarnelStateSavedParkLoadFailed, kTarnelResultParkLoadFailed, kTarnelDetailMissingObjectGame, "GHOSTRD",
         Text("HUD_ERROR_LOADSAVE_SAVEGAMEUSESMISSINGPLUGINOBJECT") + ": GHOSTRD"},
        {kTarnelStateScenarioLoadFailed, kTarnelResultLoadFailed, kTarnelDetailMissingObject, "GHOSTRD",
         Text("HUD_ERROR_LOADSAVE_SCENARIOUSESMISSINGPLUGINOBJECT") + ": GHOSTRD"},
        {kTarnelStateSavedParkLoadFailed, kTarnelResultParkLoadFailed, 4, reason("HUD_ERROR_LOADSAVE_REASON_DAMAGED"),
         park + sentence("HUD_ERROR_LOADSAVE_REASON_DAMAGED")},
        {kTarnelStateScenarioLoadFailed, kTarnelResultLoadFailed, 8, reason("HUD_ERROR_LOADSAVE_REASON_NEWER"),
         scenario + sentence("HUD_ERROR_LOADSAVE_REASON_NEWER")},
        {kTarnelStateSavedParkLoadFailed, kTarnelResultParkNotStarted, 0, "permission denied",
         park + " Permission denied."},
        {kTarnelStateScenarioLoadFailed, kTarnelResultLoadNotStarted, 0, "no such file or folder",
         scenario + " No such file or folder."},
        {kTarnelStateSavedParkLoadFailed, kTarnelResultParkFailedDetail, 3, "", park},
    };
    for (const auto& c : cases) {
        GameFrameStatus* status = facade->GetStatus();
        status->result = c.result;
        status->errorDetail = c.detail;
        std::snprintf(status->errorText, sizeof status->errorText, "%s", c.text.c_str());
        status->state = c.state;
        hud->OnStartupState();
        status->result = kTarnelResultOk;
        status->state = kTarnelStateLoadDone; // the title park is back
        hud->OnStartupState();
        auto* dialog = Open<LoDialog>(kLayoutDialog);
        ASSERT_NE(dialog, nullptr) << c.text;
        EXPECT_EQ(std::string(dialog->GetText()->GetText()), c.shown);
        layouts().CloseType(kLayoutDialog);
        Frame();
    }
}

// Periodic saves that cannot be written are told once, with the reason, and
// not again while they go on failing; once one is written a later failure
// is told anew.
TEST_F(LoadErrorDialogTest, AFailingAutomaticSaveIsToldOnceUntilOneIsWritten)
{
    GameFrameStatus* status = facade->GetStatus();
    const std::string told = Text("HUD_ERROR_LOADSAVE_AUTOSAVE") + " No space left on device.";
    const struct {
        uint8_t failures;
        bool shown;
    } frames[] = {{0, false}, {1, true}, {2, false}, {3, false}, {0, false}, {1, true}};
    for (const auto& f : frames) {
        status->autoSaveFailures = f.failures;
        std::snprintf(status->autoSaveError, sizeof status->autoSaveError, "%s", "no space left on device");
        Frame();
        auto* dialog = Open<LoDialog>(kLayoutDialog);
        EXPECT_EQ(dialog != nullptr, f.shown) << int(f.failures);
        if (dialog != nullptr) {
            EXPECT_EQ(std::string(dialog->GetText()->GetText()), told);
            layouts().CloseType(kLayoutDialog);
            Frame();
        }
    }
}
