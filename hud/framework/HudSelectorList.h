// The item list of a text selector: filled by the caller (the game facade
// fills such lists), read when a selector opens and when a list button
// shows its choice.
#pragma once

#include <cstdint>

constexpr int kHudSelectorEntryCount = 64;     // the text selector names "%sTextSelector0" to 63
constexpr int kHudSelectorTextSize = 68;       // terminator included
constexpr uint8_t kHudSelectorNone = 255;      // no entry selected

struct HudSelectorEntry {
    char text[kHudSelectorTextSize] = {};
    uint8_t disabled = 0;                      // non-zero: the entry cannot be chosen
};

struct HudSelectorList {
    uint8_t count = 0;                         // above 64 reads as 64
    uint8_t selected = kHudSelectorNone;
    HudSelectorEntry entries[kHudSelectorEntryCount];
};

// The image lists of the image-grid selector (LoTarnelButtonSelector), drawn
// by the game's drawing core: a table of up to 16 entries, or an image
// source of up to 14 in two rows. The variant chooses the second array.
struct GameIcon;
constexpr int kHudImageTableEntries = 16;
constexpr int kHudImageSourceEntries = 14;
struct HudImageTable {
    uint8_t count = 0;
    const GameIcon* lists[2][kHudImageTableEntries] = {};
};
struct HudImageSource {
    uint8_t count = 0;
    const GameIcon* lists[2][kHudImageSourceEntries] = {};
};
