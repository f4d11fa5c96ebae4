// The key-map slots the HUD framework matches (HudManager::IsShortcutPressed);
// the screens match their own slots.
#pragma once

enum HudShortcut : int {
    kShortcutCloseTopWindow = 0,
    kShortcutCloseAllWindows = 1,
    kShortcutFirstViewOption = 14,    // 14 to 23 toggle view flags 0 to 9
    kShortcutViewOptionCount = 10,
    kShortcutWindowed = 32,
    kShortcutDockWindows = 33,
    kShortcutUndockWindows = 34,
    kShortcutUIScaleDown = 37,
    kShortcutUIScaleUp = 38,
    // Slots several screens match themselves.
    kShortcutCancel = 8,              // a tool's or a chooser's cancel (Escape)
    kShortcutRotate = 13,             // a ghost turned a quarter
};

// Engine key numbers the framework reads.
constexpr int kEngineKeyShift = 16;
constexpr int kEngineKeyControl = 17;
constexpr int kKeyDebugPanel = 123;         // F12 shows and hides the debug panel
constexpr int kKeyAchievements = 122;       // F11 shows the game service's achievements, and hides them

// A key binding (kKeyShift, kKeyCtrl in GameManager.h): the key code in the
// low bits; bit 15 asks for engine key 16 (Shift) held and bit 14 for engine
// key 17 (Control); without a bit that key must be up.
constexpr int kBindingCode = 0x3FFF;
