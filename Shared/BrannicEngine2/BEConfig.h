// The engine configuration record: filled by the platform at launch, copied
// into the engine, and read back (and partly written) through GetConfig.
#pragma once

#include <cstdint>

// A desktop window: its GUI scale is its height / 320 times the UI scale, so
// that every window size lays out alike (its width / 427, that of a 4:3
// window, where that is smaller: a tall narrow window keeps the bars and
// windows inside it); the UI
// scale is a factor on that fitted size, from 1 (the fitted size, the
// smallest) to 2.
constexpr int32_t kDeviceDesktopWindow = 4;
constexpr float kDesktopUIScaleMin = 1.0f;
constexpr float kDesktopUIScaleMax = 2.0f;

struct BEConfig {
    int32_t iDeviceType = 0;            // 1 phone, 2 tablet, kDeviceDesktopWindow
    int32_t iRenderer = 0;              // 0 fixed function, 1 shaders
    int32_t iOrientations = 12;         // 1 portrait, 2 upside down, 4 landscape right, 8 landscape left
    bool bWindowed = true;
    int32_t iGraphicsLevel = 6;         // 6: the platform picks
    int32_t iScreenWidth = 0;           // drawable size in pixels
    int32_t iScreenHeight = 0;
    float fContentScale = 1.0f;         // pixels per point; 0 = the screen's own
    int32_t iWindowWidth = 640;
    int32_t iWindowHeight = 480;
    float fUIScale = 1.0f;
    int32_t iConfigValue48 = 2;         // stored, never read
    float fFrameRate = 60.0f;
    float fMaxFrameStep = 0.1f;         // seconds
    float fMinFrameStep = 0.0001f;      // seconds
    int32_t iDepthBufferWidth = 0;      // 0: no buffer
    int32_t iDepthBufferHeight = 0;
    int32_t iOffScreenWidth = 0;
    int32_t iOffScreenHeight = 0;
    int32_t iOffScreenDepthWidth = 0;
    int32_t iOffScreenDepthHeight = 0;
    bool bClearEachFrame = false;
    bool bAccelerometer = false;
    bool bPostProcessing = false;
    int32_t iPostProcessLayer = -1;     // world layer in front of which the post-processing buffer is drawn
    float fHoverDelay = 0.5f;           // seconds
    bool bSocialAutoLogin = false;
    int32_t iBackgroundListCount = -1;  // negative: 4
    int32_t iWorldLayerCount = -1;      // negative: 48
    int32_t iGUILayerCount = -1;        // negative: 4
    int32_t iGUISlotsPerLayer = -1;     // negative: 2048
    char szAppName[256] = "Quarnby";
};
