// The lists the scenery and ride selection screens show: every placeable
// scenery item in its group's tab, and every ride the park can build in its
// category's tab, each entry with its name, price, images and flags. The
// facade rebuilds a list each time its screen opens.
#pragma once

#include <cstdint>

#include "core/view/image_set.h"
#include "core/view/interface_icons.h"

constexpr int kPickerTabEntries = 128;
constexpr int kSceneryPickerTabs = 20;
constexpr int kRidePickerTabs = 7;
constexpr uint16_t kTextSceneryPickerOther = 1813;
constexpr uint32_t kImageSceneryPickerOther = 5563;
constexpr uint16_t kTextRidePickerTabFirst = 977; // + tab
// The ride picker's tab faces, by ride category (the last tab is the research page's).
constexpr uint32_t kRidePickerTabImages[kRidePickerTabs] = {
    kIconTransportCar, // transport rides
    kIconRideWheel,    // gentle rides
    kIconCoasterCar,   // roller coasters
    kIconDropTower,    // thrill rides
    kIconBoat,         // water rides
    kIconShops,        // shops and stalls
    kIconResearch,     // the research page
};
constexpr uint8_t kPickerKindRides = 5;
constexpr uint8_t kPickerKindScenery = 6;
constexpr uint8_t kPickerTabUngrouped = 255;

// The header every tab starts with.
struct PickerTabHeader {
    uint8_t frameCount;           // 1
    uint8_t ignoreSpriteOffsets;  // 1
    uint8_t kind;                 // 6 scenery, 5 rides
    uint8_t refresh;
    int32_t tabIndex;             // the group's slot (255 ungrouped), or the ride category
    uint32_t image;               // the tab's image
    char name[128];
    int32_t entryCount;
    int32_t group;                // scenery: the group's slot, 255 for the ungrouped tab
};

struct SceneryPickerEntry {
    char name[128];
    uint16_t price;               // tenths of the currency unit
    uint8_t kind;                 // 0 small, 1 path addition, 2 wall, 3 large, 4 banner
    uint8_t slot;
    uint8_t tool;
    uint8_t flags[6];             // flag bytes 1-6
    uint8_t colourMask;           // bit 0 primary, 1 secondary, 2 tertiary
    ImageSet images;              // 4 frames, one per view rotation
};

struct SceneryPickerTab {
    PickerTabHeader header;
    SceneryPickerEntry entries[kPickerTabEntries];
};

struct SceneryPickerList {
    int32_t tabCount;
    SceneryPickerTab tabs[kSceneryPickerTabs];
};

struct RidePickerEntry {
    char name[64];
    char description[256];
    uint16_t designCount;
    uint8_t vehicleSlot;
    uint8_t rideType;
    int32_t spare[2];
    ImageSet images;              // 1 frame: the vehicle's preview
    uint8_t flags[2];
    int64_t estimatedCost;        // tenths; 0 outside the park game or without money
};

struct RidePickerTab {
    PickerTabHeader header;
    RidePickerEntry entries[kPickerTabEntries];
};

struct RidePickerList {
    int32_t tabCount;
    RidePickerTab tabs[kRidePickerTabs];
};

extern SceneryPickerList g_SceneryPickerList;
extern RidePickerList g_RidePickerList;

void SceneryPickerListBuild();
void SceneryPickerTabFill(SceneryPickerTab* tab, int sceneryTab);
void SceneryPickerItemSmall(SceneryPickerEntry* entry, const uint8_t* data);
void SceneryPickerItemPathAddition(SceneryPickerEntry* entry, const uint8_t* data);
void SceneryPickerItemWall(SceneryPickerEntry* entry, const uint8_t* data);
void SceneryPickerItemLarge(SceneryPickerEntry* entry, const uint8_t* data);
void SceneryPickerItemBanner(SceneryPickerEntry* entry, const uint8_t* data);

void RidePickerListBuild();
