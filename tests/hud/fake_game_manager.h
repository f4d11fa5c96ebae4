// A fake game facade for the HUD's tests: a game manager made without its
// core interface object, whose options, speed, view flags, requests and
// records the tests set and read here.
#pragma once

#include <string>
#include <vector>

#include "hud/GameManager.h"

class FakeGameManager : public GameManager {
public:
    FakeGameManager() { g_pGameManager = this; }

    void StartScenario(const char* name, int location) override
    {
        Remember(name, location);
        GameManager::StartScenario(name, location);
    }
    void LoadSavedPark(const char* name, int location) override
    {
        Remember(name, location);
        GameManager::LoadSavedPark(name, location);
    }
    void SetOpenListWindow(int kind) override { openList = kind; }
    int GetGameSpeed() override { return speed; }
    int SetGameSpeed(int value) override { return speed = value >= 0 && value <= 3 ? value : 3; }
    bool IsGamePaused() override { return paused; }
    bool SetGamePaused(bool value) override { return paused = value; }
    bool GetViewFlag(int bit) override { return bit >= 0 && bit < 16 && (viewFlags >> bit & 1) != 0; }
    void SetViewFlag(int bit, bool on) override
    {
        if (bit >= 0 && bit < 16)
            viewFlags = on ? viewFlags | 1u << bit : viewFlags & ~(1u << bit);
    }
    void ClearSecondViewportTarget(int) override {}
    int FollowTarget(int, ThingRef, int) override { return 0; }
    const ViewportView* SetFocusViewport(int index) override
    {
        focusViewport = index;
        return nullptr;
    }
    const PickResult* GetMapElementInfo(int, int) override { return info; }
    // A map point lands on the screen point of the same numbers, y counted from the bottom like the real one.
    void MapToScreen(int, int32_t x, int32_t y, int32_t, float* displayX, float* displayY) override
    {
        *displayX = static_cast<float>(x);
        *displayY = static_cast<float>(y);
    }
    bool SaveKeyMap() override { return true; }   // nothing is written
    bool AreButtonSoundsOn() override { return buttonSounds; }
    bool SetButtonSoundsOn(bool on) override { return buttonSounds = on; }
    bool AreMessageSoundsOn() override { return messageSounds; }
    bool SetMessageSoundsOn(bool on) override { return messageSounds = on; }
    bool IsTouchScreenUI() override { return touchScreen; }
    bool SetTouchScreenUIOn(bool on) override { return touchScreen = on; }
    bool IsCloudSaveOn() override { return false; }
    bool IsConfigLoaded() override { return configLoaded; }
    bool IsLoadingTipsOn() override { return false; }
    bool IsLoadingFactsOn() override { return false; }
    int GetCurrency() override { return currency; }
    void SetCurrency(int value) override { currency = value; }
    int GetDistanceUnit() override { return distance; }
    void SetDistanceUnit(int value) override { distance = value; }
    int GetTemperatureUnit() override { return temperature; }
    void SetTemperatureUnit(int value) override { temperature = value; }
    void DebugButtonDown(int button) override { debugButtons.push_back("down " + std::to_string(button)); }
    void DebugButtonUp(int button) override { debugButtons.push_back("up " + std::to_string(button)); }

    int openList = 0;
    int speed = 0;
    bool paused = false;
    uint32_t viewFlags = 0;
    int focusViewport = 0;
    const PickResult* info = nullptr;
    bool buttonSounds = true;
    bool messageSounds = true;
    bool touchScreen = false;
    bool configLoaded = true;
    int currency = 0;
    int distance = 0;
    int temperature = 0;
    std::string loaded;
    int loadedLocation = 0;
    std::vector<std::string> debugButtons;

private:
    void Remember(const char* name, int location)
    {
        loaded = name != nullptr ? name : "";
        loadedLocation = location;
    }
};
