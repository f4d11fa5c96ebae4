// The ride window's tables.
#include "screens/info/RideInfoTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "hud/framework/HudFormat.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudSelectorList.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/ControlNames.h"

// Holds the constant rows that describe a ride's lists, options, graphs and figures, and turns raw
// ride values into display text. A RideListTexts row goes with a ListModel into
// RideListToSelector, which picks the wording of the entries from it. RideOptionRowOf finds an
// option's row, whose last column is a format of the kind FormatRideValue switches on. The tables
// are constant and the functions write just to the caller's buffer or list, so no order of calls
// is needed.
const RideListTexts kRideModeTexts = {"HUD_RIDE_MODE_", 37, "HUD_RIDE_MODE_OTHER"};
const RideListTexts kRideLoadTexts = {"HUD_RIDE_LOAD_", 5, "HUD_RIDE_LOAD_OTHER"};
const RideListTexts kRideInspectionTexts = {"HUD_RIDE_INSPECT_", 7, "HUD_RIDE_INSPECT_OTHER"};
const RideListTexts kRideEntranceTexts = {"HUD_RIDE_ENTRANCE_STYLE_", 12, "HUD_RIDE_ENTRANCE_STYLE_OTHER"};
const RideListTexts kRideMazeTexts = {"HUD_RIDE_MAZE_STYLE_", 4, "HUD_RIDE_MAZE_STYLE_OTHER"};
const RideListTexts kRideColourMethodTexts = {"HUD_RIDE_COLOUR_METHOD_", 3, "HUD_RIDE_COLOUR_METHOD_OTHER"};
const RideListTexts kRideMusicTexts = {"HUD_RIDE_MUSIC_STYLE_", 24, "HUD_RIDE_MUSIC_STYLE_OTHER"};
// A row with a countOne key is worded as a number and a noun. RideListToSelector tests countOne
// before the other columns, so the empty prefix, zero key count and empty fallback are not read.
const RideListTexts kRideTrainCountTexts = {"", 0, "", "HUD_RIDE_TRAIN_COUNT_ONE", "HUD_RIDE_TRAIN_COUNT_MANY"};
const RideListTexts kRideCarCountTexts = {"", 0, "", "HUD_RIDE_CAR_COUNT_ONE", "HUD_RIDE_CAR_COUNT_MANY"};

namespace {
// RideOptionRowOf indexes this table by kind, so a row's position must equal its kind. The
// static_assert below catches a changed number of rows, but not two rows swapped.
constexpr RideOptionRow kOptionRows[] = {
    {kRideOptionRotations, "HUD_RIDE_NUMBER_OF_ROTATIONS", kNameRideInfoRotations, kValuePlain},       // 0
    {kRideOptionSwings, "HUD_RIDE_NUMBER_OF_SWINGS", kNameRideInfoSwings, kValuePlain},                // 1
    {kRideOptionSpeed, "HUD_RIDE_SPEED", kNameRideInfoRideSpeed, kValueSpeedScaled},                   // 2
    {kRideOptionLaunchSpeed, "HUD_RIDE_LAUNCH_SPEED", kNameRideInfoMaxLaunchSpeed, kValueSpeedScaled}, // 3
    {kRideOptionTimeLimit, "HUD_RIDE_TIME_LIMIT", kNameRideInfoTimeLimit, kValueMinutesSeconds},       // 4
    {kRideOptionLaps, "HUD_RIDE_NUMBER_OF_LAPS", kNameRideInfoCircuits, kValuePlain},                  // 5
    {kRideOptionGuests, "HUD_RIDE_MAX_GUESTS_ON_RIDE", kNameRideInfoMaxPeopleOnRide, kValuePlain},     // 6
};
static_assert(std::size(kOptionRows) == 7);
constexpr RideOptionRow kUnknownOption = {-1, "HUD_RIDE_OPTION_UNKNOWN", nullptr, kValuePlain};
} // namespace

const RideInfoPictures kRideInfoPictures = {
    {22, 23, 28},   // closed a cross, open a tick, testing the cog
    34,             // construction: the pencil
    111,            // demolition: the hammers
    232,            // painting: the filled square
    163,            // the mechanic: inspect and fix
    227,
    115,            // minus and plus
    116,
    21,
    2,
    46,             // the guests thinking about it, on it, queuing for it (a queue's rails)
    226,
    123,
    74,             // the mini view followed: tracking
};

const RideGraphRow kRideGraphs[kRideGraphCount] = {
    {kNameRideInfoGrpah1, "HUD_RIDE_GRAPH_VELOCITY", 2.0f, 10, false},   // velocity
    {kNameRideInfoGrpah2, "HUD_RIDE_GRAPH_ALTITUDE", 1.5f, 10, false},   // altitude
    {kNameRideInfoGrpah3, "HUD_RIDE_GRAPH_VERTICAL_G", 1.5f, 12, true},  // vertical G
    {kNameRideInfoGrpah4, "HUD_RIDE_GRAPH_LATERAL_G", 1.5f, 12, true},   // lateral G
};

// The feature column holds bit flags: the ride length row joins two of them with |. If
// kFigureCount grows without a new row here, the array still compiles and its last row is left
// with default values.
const RideFigureRow kRideFigures[kFigureCount] = {
    {kFigureExcitement, "HUD_RIDE_EXCITEMENT_RATING", kRideInfoFeatureRatings, 115},
    {kFigureIntensity, "HUD_RIDE_INTENSITY_RATING", kRideInfoFeatureRatings, 117},
    {kFigureNausea, "HUD_RIDE_NAUSEA_RATING", kRideInfoFeatureRatings, 119},
    {kFigureMaxSpeed, "HUD_RIDE_MAX_SPEED", kRideInfoFeatureSpeeds, 123},
    {kFigureAverageSpeed, "HUD_RIDE_AVERAGE_SPEED", kRideInfoFeatureSpeeds, 125},
    {kFigureRideTime, "HUD_RIDE_RIDE_TIME", kRideInfoFeatureSpeeds, 127},
    {kFigureRideLength, "HUD_RIDE_RIDE_LENGTH", kRideInfoFeatureSpeeds | kRideInfoFeatureLength, 129},
    {kFigureGolfHoles, "HUD_RIDE_GOLF_HOLES", kRideInfoFeatureLength, 121},
    {kFigurePositiveG, "HUD_RIDE_MAX_POSITIVE_VERTICAL_G", kRideInfoFeatureGForces, 131},
    {kFigureNegativeG, "HUD_RIDE_MAX_NEGATIVE_VERTICAL_G", kRideInfoFeatureGForces, 133},
    {kFigureLateralG, "HUD_RIDE_MAX_LATERAL_G", kRideInfoFeatureGForces, 135},
    {kFigureAirTime, "HUD_RIDE_TOTAL_AIR_TIME", kRideInfoFeatureGForces, 137},
    {kFigureDrops, "HUD_RIDE_DROPS", kRideInfoFeatureDrops, 139},
    {kFigureHighestDrop, "HUD_RIDE_HIGHEST_DROP_HEIGHT", kRideInfoFeatureDrops, 141},
    {kFigureInversions, "HUD_RIDE_INVERSIONS", kRideInfoFeatureInversions, 143},
    {kFigureValue, "HUD_RIDE_ASSESSED_VALUE", kRideInfoFeatureValue, 145},
};

// Kinds outside the table, such as -1 or 7, get the kUnknownOption row, so callers have a valid
// reference without a check. Its name is null, which code using the name must allow for.
const RideOptionRow& RideOptionRowOf(int kind)
{
    return kind >= 0 && kind < static_cast<int>(std::size(kOptionRows)) ? kOptionRows[kind] : kUnknownOption;
}

// Limits are in hundredths and are themselves not alarming: an intensity of 1000 (10.00) passes,
// 1001 alarms. Negative G alarms below its limit, so -201 does and -200 does not. Figures without
// a case here don't alarm.
bool RideFigureIsAlarming(int figure, int32_t hundredths)
{
    switch (figure) {
    case kFigureIntensity: return hundredths > 1000;
    case kFigurePositiveG: return hundredths > 500;
    case kFigureNegativeG: return hundredths < -200;
    case kFigureLateralG: return hundredths > 280;
    default: return false;
    }
}

void FormatRideValue(char* buffer, size_t capacity, int format, int32_t value)
{
    switch (format) {
    // Multiplying before dividing keeps the fraction's share: 10 gives 90 / 4 = 22, while 9 / 4
    // taken first would give 20. kValueSpeed below passes its value unscaled.
    case kValueSpeedScaled: FormatSpeed(buffer, capacity, static_cast<uint16_t>(value * 9 / 4)); return;
    case kValueSpeed: FormatSpeed(buffer, capacity, value); return;
    case kValueMoney:
        // A price of zero is shown as the word for free instead of an amount.
        if (value == 0)
            std::snprintf(buffer, capacity, "%s", HudText("HUD_FREE"));
        else
            FormatMoney(buffer, capacity, value);
        return;
    case kValueSeconds:
        std::snprintf(buffer, capacity, "%d %s", value, HudText(value == 1 ? "HUD_SEC" : "HUD_SECS"));
        return;
    case kValueMinutesSeconds:
        // 59 stays in the seconds form and 60 is the first value split, into 1 and 0. The seconds
        // are not padded: 125 gives 2 and 5, 65 gives 1 and 5.
        if (value > 59 || value < -59) {
            // The minutes word is copied out before HudText is called again, so the line below
            // doesn't depend on the first result outlasting the second call.
            char minutes[kHudTextBufferSize];
            std::snprintf(minutes, sizeof minutes, "%s", HudText("HUD_MIN"));
            std::snprintf(buffer, capacity, "%d%s:%d%s", value / 60, minutes, value % 60, HudText("HUD_SECS"));
        } else {
            std::snprintf(buffer, capacity, "%d%s", value, HudText("HUD_SEC"));
        }
        return;
    // Formats without a case, kValuePlain among them, print the bare number.
    default: std::snprintf(buffer, capacity, "%d", value); return;
    }
}

int RideListSelected(const ListModel& list)
{
    // The count is capped at the model's capacity, so a selection accepted below also lies within
    // the entries array. With 5 entries, 4 is accepted and 5 gives -1; an empty list has no
    // selection.
    const int count = std::min<int>(list.count, kListModelCapacity);
    return list.selected < count ? list.selected : -1;
}

// Fills the selector from the list, choosing the wording entry by entry: number and noun first,
// then the entry's own text, then a numbered key, then the fallback with the number. The texts may
// be null, and out is reset first, so nothing of its earlier content remains.
void RideListToSelector(const ListModel& list, const RideListTexts* texts, HudSelectorList* out)
{
    *out = HudSelectorList{};
    const int count = std::min<int>(list.count, kHudSelectorEntryCount);
    out->count = static_cast<uint8_t>(count);
    const int selected = RideListSelected(list);
    // The selector keeps its selection in an unsigned byte, so -1 has to be translated to
    // kHudSelectorNone.
    out->selected = selected >= 0 ? static_cast<uint8_t>(selected) : kHudSelectorNone;
    // Room enough for the longest prefix in the tables above, 24 characters, with a number behind
    // it.
    char key[64];
    for (int i = 0; i < count; ++i) {
        const ListModelEntry& entry = list.entries[i];
        HudSelectorEntry& shown = out->entries[i];
        shown.disabled = entry.flag;
        // Both parts of this test matter: a null texts must not be read, and a null countOne marks
        // a list that is not worded as counts.
        if (texts != nullptr && texts->countOne != nullptr) {
            std::snprintf(shown.text, sizeof shown.text, "%u %s", entry.value,
                          HudText(entry.value == 1 ? texts->countOne : texts->countMany));
        } else if (entry.text[0] != '\0' || texts == nullptr) {
            // With null texts even an empty text is copied as it is, which keeps the branches
            // below from reading through the null pointer.
            std::snprintf(shown.text, sizeof shown.text, "%s", entry.text);
        } else if (entry.value < texts->keyCount) {
            // Keys are numbered from 0 to keyCount - 1. For the ride modes 36 looks up
            // HUD_RIDE_MODE_36, while 37 falls through to the fallback text followed by 37.
            std::snprintf(key, sizeof key, "%s%u", texts->prefix, entry.value);
            std::snprintf(shown.text, sizeof shown.text, "%s", HudText(key));
        } else {
            std::snprintf(shown.text, sizeof shown.text, "%s %u", HudText(texts->fallback), entry.value);
        }
    }
}
