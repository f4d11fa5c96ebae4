// The bench of the front end's and the file screens: the screens' bench
// with a facade that keeps every game option, the loading-hint index and
// the shown-hint record as the core would, and counts what was asked.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "screen_test_env.h"

class FrontGameManager : public ScreenGameManager {
public:
    bool IsSoundEffectsOn() override { return sfx; }
    bool SetSoundEffectsOn(bool on) override { return sfx = on; }
    bool GetMusicBit() override { return music; }
    bool IsMusicOn() override { return music && sfx; }
    // The sub-switches change only while the master switch is on, as in the core.
    bool SetMusicOn(bool on) override { return sfx ? (music = on) : music; }
    bool GetMessageSoundsBit() override { return messageSounds; }
    bool AreMessageSoundsOn() override { return messageSounds && sfx; }
    bool SetMessageSoundsOn(bool on) override { return sfx ? (messageSounds = on) : messageSounds; }
    bool GetButtonSoundsBit() override { return buttonSounds; }
    bool AreButtonSoundsOn() override { return buttonSounds && sfx; }
    bool SetButtonSoundsOn(bool on) override { return sfx ? (buttonSounds = on) : buttonSounds; }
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
};

class FrontTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto frontGame = std::make_unique<FrontGameManager>();
        front = frontGame.get();
        facade = front;
        game = std::move(frontGame);
    }
    // A GUI event of the toolkit for an object, as a touch would post it, and a frame to deliver it.
    void Post(GUIObject* object, int eventType = kGUIEventReleased)
    {
        ASSERT_NE(object, nullptr);
        gui().PostEvent(object, eventType);
        Frame();
    }
    static GUIObject* Named(HudLayout* screen, const char* name)
    {
        GUIObject* root = screen != nullptr ? screen->GetRootObject() : nullptr;
        return root != nullptr ? root->FindChild(name, true) : nullptr;
    }

    FrontGameManager* front = nullptr;
};
