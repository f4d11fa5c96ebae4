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
};

// Engine key numbers the framework reads.
constexpr int kKeyShift = 16;
constexpr int kKeyControl = 17;
constexpr int kKeyDebugPanel = 123;   // F12 shows and hides the debug panel
constexpr int kKeyBindingShift = 0x8000;    // a binding that needs engine key 16 held
constexpr int kKeyBindingControl = 0x4000;  // a binding that needs engine key 17 held
constexpr int kKeyBindingCode = 0x3FFF;     // the key code of a binding
