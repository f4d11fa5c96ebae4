// The ride window's tables: the texts of the choices the game lists by
// value only, the operation option's rows, the graphs, and the value
// formats of the stepper rows. The window (LoInfoRide) reads them here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hud/facade/FacadeRecords.h"

struct HudSelectorList;

constexpr int kRideInfoTabCount = 10;
constexpr int kRideInfoSlotCount = 216;
constexpr int kRideInfoPageFirstSlot = 21;
constexpr float kRideInfoWidth = 228.0f;

// How a stepper row writes its value.
enum RideValueFormat : int32_t {
    kValueSpeedScaled = 0,    // value x 9 / 4 as a speed
    kValueSpeed = 1,
    kValueMoney = 2,          // 0 shows "free"
    kValueSeconds = 3,        // "%d secs"
    kValueMinutesSeconds = 4, // beyond a minute "m min:s secs"
    kValuePlain = 5,
};
// The text of a stepper's value, into the caller's buffer.
void FormatRideValue(char* buffer, size_t capacity, int format, int32_t value);

// The key format of the texts of a list whose entries the game leaves
// empty: "%s%u" with the prefix and the entry's value; a value past the
// table's last key shows the fallback key and the value. A count list
// (its noun keys given) reads every entry as its value and the noun,
// "1 train", "3 trains", whatever text the game gave it.
struct RideListTexts {
    const char* prefix;
    uint32_t keyCount;
    const char* fallback;
    const char* countOne = nullptr;
    const char* countMany = nullptr;
};
extern const RideListTexts kRideModeTexts;
extern const RideListTexts kRideLoadTexts;
extern const RideListTexts kRideInspectionTexts;
extern const RideListTexts kRideEntranceTexts;
extern const RideListTexts kRideMazeTexts;
extern const RideListTexts kRideColourMethodTexts;
extern const RideListTexts kRideMusicTexts;
extern const RideListTexts kRideTrainCountTexts;
extern const RideListTexts kRideCarCountTexts;

// The chosen entry of a record list, or -1: a count is read within the
// list's 64 entries, and a selected index at or past it is no choice.
int RideListSelected(const ListModel& list);

// A record list as the text selector shows it; empty texts from the table
// when one is given. Counts above the selector's 64 read as 64; a selected
// index at or past the count reads as none.
void RideListToSelector(const ListModel& list, const RideListTexts* texts, HudSelectorList* out);

// The operation option row by the option kind the game gives the mode.
struct RideOptionRow {
    int8_t kind;
    const char* labelKey;
    const char* buttonName;   // null: the buttons keep no name
    int32_t format;
};
const RideOptionRow& RideOptionRowOf(int kind);   // the "unknown" row outside 0-6

// The graphs of the graphs page, by graph kind.
struct RideGraphRow {
    const char* buttonName;
    const char* nameKey;
    float yScale;
    int32_t yStep;
    bool centred;             // zero on the middle line (the G-forces)
};
constexpr int kRideGraphCount = 4;
extern const RideGraphRow kRideGraphs[kRideGraphCount];
constexpr float kRideGraphXStep = 16.0f;
constexpr float kRideGraphXScale = 1.5f;

// The figures of the measurements page, in order: the row's label key,
// the feature bits that make it (any of them), and its two slots.
enum RideFigure : int32_t {
    kFigureExcitement, kFigureIntensity, kFigureNausea, kFigureMaxSpeed, kFigureAverageSpeed, kFigureRideTime,
    kFigureRideLength, kFigureGolfHoles, kFigurePositiveG, kFigureNegativeG, kFigureLateralG, kFigureAirTime,
    kFigureDrops, kFigureHighestDrop, kFigureInversions, kFigureValue, kFigureCount
};
struct RideFigureRow {
    int32_t figure;
    const char* labelKey;
    uint32_t features;
    int32_t slot;             // the label; the value is the next slot
};
extern const RideFigureRow kRideFigures[kFigureCount];

// Red from these limits on (hundredths): intensity above 10.00, positive G
// from 5.01, negative G below -2.00, lateral G above 2.80.
bool RideFigureIsAlarming(int figure, int32_t hundredths);

// The pictures of the window's buttons on the interface's "UI" sheet
// (regions as data/ui/ui_regions.txt draws them).
struct RideInfoPictures {
    int statusImage[3];       // the state button by status: closed, open, testing
    int construction;
    int demolish;
    int paint;
    int callMechanic;
    int mechanicBadge;        // inside the call button, in the staff's colour
    int minus;
    int plus;
    int stepperBack;          // the stepper buttons' back, normal
    int stepperBackDown;
    int guestsThinking;
    int guestsOnRide;
    int guestsQueuing;
    int focusIndicator;
};
extern const RideInfoPictures kRideInfoPictures;
