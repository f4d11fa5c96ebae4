// The ride part of the information record.
#include "hud/facade/RideInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/base/game_command.h"
#include "core/base/screen_mode.h"
#include "core/park/date.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/maze.h"
#include "core/rides/items.h"
#include "core/rides/ride_figures.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_checks.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/view/interface_icons.h"
#include "draw/element_paint.h"
#include "hud/facade/FacadeHelpers.h"

namespace {
// Fills the record behind a ride's window from the core's data and turns the window's edits back
// into game commands. FacadeRideInfoFill rebuilds the whole record, keeping only what the window
// itself chose, and passes it through one Fill function for each group of pages. The RideInfoApply
// functions send most changes through Run, which leaves either a refusal's text or error id 0 in
// the same record; a changed ride value shows at the next fill. List settings arrive as positions
// in lists made by the last fill, so a fill must come first.
constexpr uint16_t kTextSettingRefused = 3359;
constexpr uint16_t kTextRideGone = 1741;
constexpr uint16_t kTextRenameRefused = 1716;
// Stands in a ride's excitement while it has no ratings. Intensity and nausea are not tested on
// their own: the excitement decides for all three.
constexpr uint16_t kTextNotRated = 0xFFFF;
// Ratings are divided by 256 and capped here: 612 gives level 2, while 1700 would give 6 and is
// shown as 5.
constexpr int kRatingLevelMax = 5;
constexpr int kWaitMaximum = 250;
constexpr int kCircuitsMaximum = 7;
// Ten low bits, one for each page 0 to 9 in the order of the image table below.
constexpr uint32_t kTabMaskAll = 0x3FF;
constexpr uint32_t kTabMaskShop = 0x1 | 0x10 | 0x100; // view, colours, income

// The ride window's tab faces by page; a shop's first page shows a shop.
constexpr uint32_t kRideTabImages[kInfoTabCount] = {
    kIconRideWheel,  // 0 the view and the ride's state
    kIconCoasterCar, // 1 vehicles
    kIconGear,       // 2 operation
    kIconSpanner,    // 3 maintenance
    kIconPaintPot,   // 4 colours
    kIconNote,       // 5 music
    kIconStopwatch,  // 6 measurements
    kIconGraph,      // 7 graphs
    kIconCoins,      // 8 income
    kIconGuestBust,  // 9 customers
};

// Writes kInfoTabCount entries, so the array behind the pointer must hold at least that many.
void RideTabImages(bool shop, ImageSet* tabs)
{
    for (int tab = 0; tab < kInfoTabCount; ++tab) {
        tabs[tab] = ImageSet{};
        tabs[tab].frameCount = 1;
        tabs[tab].imagesPerFrame = 1;
        tabs[tab].ignoreSpriteOffsets = 1;
        // Only page 0 differs for a shop. The other icons are set even for pages that the tab mask
        // hides.
        tabs[tab].aImageIds[0] = tab == 0 && shop ? kIconShops : kRideTabImages[tab];
    }
}
// Departure flag bits of the operating toggles, by setting.
struct DepartureToggle {
    int setting;
    uint8_t bit;
};
// The bit is a position, not a mask: setting 11 uses bit 3, so flags of 0x48 mean that settings 11
// and 14 (bits 3 and 6) are on. The five toggles fill bits 3 to 7, and the load kind shares the
// same byte through kDepartureLoadMask. The setting numbers must stay equal to the named ones
// FillOperation switches on.
constexpr DepartureToggle kDepartureToggles[] = {{11, 3}, {13, 4}, {14, 6}, {16, 7}, {18, 5}};

void SetError(ObjectInfoRecord* info, uint16_t id)
{
    // Id 0 means no error. The text is emptied with it, so that the words of an earlier refusal
    // don't outlast it.
    info->ride.errorId = id;
    if (id == 0) {
        info->ride.errorText[0] = '\0';
        return;
    }
    TextFormatToBuffer(info->ride.errorText, sizeof info->ride.errorText, id, nullptr);
}

// A ride command: the refusal's text in the record. False when refused.
bool Run(ObjectInfoRecord* info, int command, int32_t a, int32_t b, int32_t c, int32_t d = 0,
         int32_t* extra = nullptr)
{
    // The command reports refusal by returning g_iMoneyNone and leaves its reason in globals. They
    // are copied straight after the call, before another command can replace them.
    if (GameCommandExecute(command, 0, 0, kCommandFlagApply, a, b, c, d, extra) == g_iMoneyNone) {
        info->ride.errorId = g_uErrorMessageId;
        std::snprintf(info->ride.errorText, sizeof info->ride.errorText, "%s", g_szCommandError);
        return false;
    }
    // Success clears the record's error too, so the window can read errorId after any change
    // without resetting it first.
    SetError(info, 0);
    return true;
}

ValueRange Range(int32_t value, int32_t minimum, int32_t maximum, int32_t step)
{
    // Members not assigned below are left zero by the initialiser.
    ValueRange range = {};
    range.current = value;
    range.minimum = minimum;
    range.maximum = maximum;
    range.step = step;
    return range;
}
// ---- The pages' values -----------------------------------------------------------------------

// The views the preview may look at, the one chosen (by its value) selected
// while it is still there, else the whole ride.
void FillViewAndStatus(int ride, const RideRecord& r, uint32_t chosenView, RideInfoPart& part)
{
    // The whole ride is added first and so sits at position 0, which the fallback below relies on.
    // Its value is the ride's number; stations and trains count from bases of their own, so the
    // values can't be confused.
    ListModelClear(part.views);
    char text[64];
    FacadeRideName(ride, text, sizeof text);
    ListModelAddText(part.views, text, static_cast<uint32_t>(ride));
    int station = 0;
    // Used station slots need not be adjacent, but their numbers are. With slots 0 and 2 in use,
    // the views are stations 1 and 2, with values kThingRideStationBase + 0 and + 1, not + 2.
    for (size_t s = 0; s < kRideStationCount; ++s)
        if (r.stationStarts[s] != kRideTileNull) {
            FacadeRidePartName(ride, false, station + 1, text, sizeof text);
            ListModelAddText(part.views, text, static_cast<uint32_t>(kThingRideStationBase + station++));
        }
    // The count is also held to the number of trains a ride can have, in case the record's count
    // is larger.
    for (int train = 0; train < r.trainCount && train < static_cast<int>(kRideTrainCount); ++train) {
        FacadeRidePartName(ride, true, train + 1, text, sizeof text);
        ListModelAddText(part.views, text, static_cast<uint32_t>(kThingRideVehicleBase + train));
    }
    // Position 0 is set before the search by value, so a view whose station or train has gone
    // leaves the whole ride selected.
    part.views.selected = 0;
    ListModelSelectByValue(part.views, chosenView);
    FacadeRideStatusText(ride, part.statusText, sizeof part.statusText);
    part.statusColourKind = (r.lifecycleFlags & (kRideFlagBrokenDown | kRideFlagNotCounted)) != 0
                                ? kRideStatusColourAlert
                                : kRideStatusColourNormal;
}

// A list of the numbers first to last, the current one selected.
void NumberList(ListModel& list, int first, int last, int current)
{
    // Position and value differ: for 3 to 6, position 1 holds the value 4. When first is above
    // last the list stays empty, so callers keep their bounds in order.
    ListModelClear(list);
    char text[16];
    for (int n = first; n <= last; ++n) {
        std::snprintf(text, sizeof text, "%d", n);
        ListModelAddText(list, text, static_cast<uint32_t>(n));
    }
    ListModelSelectByValue(list, static_cast<uint32_t>(current));
}

// A list of the values 0 to count - 1, the current one selected.
void IndexList(ListModel& list, int count, int current)
{
    // Here position and value are the same number, and the entries carry no text of their own.
    ListModelClear(list);
    for (int value = 0; value < count; ++value)
        ListModelAddText(list, "", static_cast<uint32_t>(value));
    ListModelSelectByValue(list, static_cast<uint32_t>(current));
}

void FillVehicles(const RideRecord& r, RideInfoPart& part)
{
    // The caller has just cleared the part, so leaving early gives a shop empty lists, empty texts
    // and zero factors.
    if (part.isShop != 0)
        return;
    // The ride's object may not be loaded. The description and factors then stay empty, while the
    // lists below are still made.
    const RideObjectData* object = RideObjectGet(r.objectIndex);
    if (object != nullptr) {
        TextFormatToBuffer(part.vehicleDescription, sizeof part.vehicleDescription, object->descriptionStringId,
                           nullptr);
        TextFormatToBuffer(part.capacity, sizeof part.capacity, object->capacityStringId, nullptr);
        // Modifiers count in 128ths and are shown as whole percent: 64 gives 50, and 16 gives 12
        // as the fraction is dropped. Multiplying before dividing keeps small modifiers from
        // becoming 0.
        part.excitementFactor = static_cast<uint8_t>(object->excitementModifier * 100 / 128);
        part.intensityFactor = static_cast<uint8_t>(object->intensityModifier * 100 / 128);
        part.nauseaFactor = static_cast<uint8_t>(object->nauseaModifier * 100 / 128);
        if (part.excitementFactor != 0 || part.intensityFactor != 0 || part.nauseaFactor != 0)
            part.features |= kRideInfoFeatureFactors;
    }
    ListModelClear(part.carTypes);
    // The list ends at kRideObjectNone and may be missing altogether. Objects that aren't loaded
    // are passed over, so a position in the menu may differ from one in the type's list; the
    // entry's value keeps the object's own number for the command.
    for (const uint8_t* slot = RideTypeObjectList(r.type); slot != nullptr && *slot != kRideObjectNone; ++slot)
        if (const RideObjectData* type = RideObjectGet(*slot))
            ListModelAddStringId(part.carTypes, type->nameStringId, nullptr, *slot);
    ListModelSelectByValue(part.carTypes, r.objectIndex);
    // The maximum is raised to 1, so the list has at least one entry even for a ride whose limit
    // is still 0.
    NumberList(part.trains, 1, std::max<int>(r.maxTrains, 1), r.trainCount);
    NumberList(part.carsPerTrain, std::max<int>(r.minCarsPerTrain, 1), std::max<int>(r.maxCarsPerTrain, 1),
               r.carsPerTrain);
}

// The operation option's kind by operating mode, and its step.
struct OptionKindRow {
    uint8_t mode;
    int8_t kind;   // kRideOption...; -1 none
    uint8_t step;
};
// Modes are matched by number, and a mode without a row has no option to set. Only mode 13 moves
// in steps of 10.
constexpr OptionKindRow kOptionKinds[] = {
    {3, kRideOptionLaunchSpeed, 1},  // powered shuttle
    {6, kRideOptionLaunchSpeed, 1},  // upward launch
    {8, kRideOptionSpeed, 1},
    {9, kRideOptionGuests, 1},
    {10, kRideOptionGuests, 1},
    {11, kRideOptionGuests, 1},
    {12, kRideOptionLaps, 1},
    {13, kRideOptionTimeLimit, 10},
    {14, kRideOptionSwings, 1},
    {16, kRideOptionRotations, 1},
    {17, kRideOptionRotations, 1},
    {18, kRideOptionRotations, 1},
    {35, kRideOptionLaunchSpeed, 1}, // powered launch
    {36, kRideOptionLaunchSpeed, 1},
};

void FillOperation(const RideRecord& r, RideInfoPart& part)
{
    if (part.isShop != 0)
        return;
    // Stays -1 when no row matches, since the 0 left by clearing could be taken for a kind.
    part.optionKind = -1;
    for (const OptionKindRow& row : kOptionKinds)
        if (row.mode == r.operatingMode) {
            part.optionKind = row.kind;
            // FacadeRideInfoFill has already set this range with step 1. The order matters:
            // setting the range after this point would undo the mode's own step.
            part.option.step = row.step;
            part.features |= kRideInfoFeatureOption;
        }
    if (r.operatingMode == kRideModeCircuit || r.operatingMode == kRideModeCircuitBlocks)
        part.features |= kRideInfoFeatureCircuits;
    // A circuit run by its block brakes shows its sections: its trains are one fewer.
    if (r.operatingMode == kRideModeCircuitBlocks || r.operatingMode == kRideModePoweredLaunchBlocks) {
        part.features |= kRideInfoFeatureBlockSections;
        // A negative count from the track check is shown as 0 sections.
        part.blockSections = std::max(RideCountLapBlockPieces(part.rideIndex), 0);
    }
    const RideTypeLiftSpeeds& lift = RideTypeLiftSpeedsGet(r.type);
    // Offered only where there is something to choose: a type whose lowest and highest speeds are
    // equal gets no control.
    if (lift.highest > lift.lowest)
        part.features |= kRideInfoFeatureLiftSpeed;
    part.features |= kRideInfoFeatureWaiting | kRideInfoFeatureLeaveIfAnother | kRideInfoFeatureSynchronise;
    for (const DepartureToggle& toggle : kDepartureToggles) {
        // Moves the toggle's bit to the bottom and masks off the rest, so the result is 0 or 1:
        // flags of 0x48 shifted by 3 give 9, and 9 & 1 is 1.
        const uint8_t on = (r.departureFlags >> toggle.bit) & 1;
        switch (toggle.setting) {
        case kRideSettingWaitFor: part.waitForLoad = on; break;
        case kRideSettingLeaveIfAnother: part.leaveIfAnother = on; break;
        case kRideSettingMinimumWaitOn: part.minimumWaitOn = on; break;
        case kRideSettingMaximumWaitOn: part.maximumWaitOn = on; break;
        case kRideSettingSynchronise: part.synchronise = on; break;
        default: break;
        }
    }
    part.boatRide = (RideTypeFlagsOf(r.type) & kRideTypeOnWater) != 0 ? 1 : 0;
    ListModelClear(part.operatingModes);
    // Each set bit is a mode the type can run: 0x48 lists modes 3 and 6. The mode travels as the
    // entry's value, because its position depends on how many lower bits are set.
    const uint64_t modes = RideTypeRowGet(r.type).modes;
    for (int mode = 0; mode < 64; ++mode)
        if ((modes >> mode & 1) != 0)
            ListModelAddText(part.operatingModes, "", static_cast<uint32_t>(mode));
    ListModelSelectByValue(part.operatingModes, r.operatingMode);
    // The load kind is cut out of the flag byte it shares with the toggles. Without the mask, a
    // toggle switched on would select a kind that isn't there.
    IndexList(part.waitFor, kRideLoadKinds, r.departureFlags & kDepartureLoadMask);
}

void FillMaintenance(const RideRecord& r, RideInfoPart& part)
{
    if (part.isShop != 0)
        return;
    part.minutesSinceInspection = RideMinutesSinceInspection(r);
    IndexList(part.inspection, kRideInspectionIntervals, r.inspectionInterval);
    IndexList(part.musicStyles, kRideMusicStyles, r.musicStyle);
    // The kind is added to the first breakdown text's id, so it is tested against the count first.
    // Otherwise an unknown kind would fetch some unrelated text.
    if ((r.lifecycleFlags & kRideFlagBrokenDown) != 0 && r.breakdownKind < kBreakdownKindCount)
        TextFormatToBuffer(part.currentBreakdown, sizeof part.currentBreakdown,
                           static_cast<uint16_t>(kTextBreakdownFirst + r.breakdownKind), nullptr);
    // The mechanic's part of the status texts: waiting, on the way, fixing, inspecting.
    if (r.mechanicStatus >= kMechanicCalled && r.mechanicStatus <= kMechanicInspecting)
        TextFormatToBuffer(part.mechanicStatus, sizeof part.mechanicStatus,
                           static_cast<uint16_t>(kTextMechanicStatusFirst + r.mechanicStatus - kMechanicCalled),
                           nullptr);
}

void FillColours(const RideRecord& r, RideInfoPart& part)
{
    // The scheme was kept from the window's last use and serves as an array index just below, so
    // it is first held to the last scheme.
    part.trackScheme = static_cast<uint8_t>(std::min<int>(part.trackScheme, kRideColourSchemes - 1));
    part.features |= kRideInfoFeatureTrackColours;
    part.trackColours[0] = r.trackColourMain[part.trackScheme];
    part.trackColours[1] = r.trackColourAdditional[part.trackScheme];
    part.trackColours[2] = r.trackColourSupports[part.trackScheme];
    IndexList(part.entranceStyles, kRideStationStyles, r.stationStyle);
    if (RideTypeNeedsEntrances(r.type))
        part.features |= kRideInfoFeatureEntranceStyle | kRideInfoFeatureEntranceDrawing;
    if (RideInfoTrackPictured(r))
        part.features |= kRideInfoFeatureTrackDrawing;
    if (r.type == kMazeRideType) {
        // A maze has no supports colour as such: the style is stored there, which is why
        // RideInfoApplyViewSetting writes it with the supports command.
        IndexList(part.mazeStyles, kRideMazeStyles, r.trackColourSupports[0]);
        part.features |= kRideInfoFeatureMazeStyle;
    }
    if (part.isShop != 0 || r.type == kMazeRideType) {
        // 255 marks colours that don't exist, as 0 is an index too. Returning here also keeps the
        // vehicle feature bits off, so no vehicle controls are offered.
        part.vehicleColours[0] = part.vehicleColours[1] = part.vehicleColours[2] = 255;
        return;
    }
    // The colour mode is in the low two bits; the mask keeps whatever else the byte holds out of
    // the selection.
    IndexList(part.vehicleColourMethods, kRideColourModeCount, r.vehicleColourMode & 3);
    part.features |= kRideInfoFeatureVehicleColourMethod;
    // Mode 0 offers no choice of vehicle; the other modes do.
    if ((r.vehicleColourMode & 3) != 0)
        part.features |= kRideInfoFeatureVehicleChoice;
    // Trains may have been removed since the window chose one. With 3 trains a kept choice of 5
    // becomes 2; with none, the count is treated as 1, so the index is 0 and not -1.
    part.vehicle = static_cast<uint8_t>(std::min<int>(part.vehicle, std::max<int>(r.trainCount, 1) - 1));
    part.vehicleColours[0] = r.vehicleColours[part.vehicle].body;
    part.vehicleColours[1] = r.vehicleColours[part.vehicle].trim;
    part.vehicleColours[2] = r.vehicleTertiaryColours[part.vehicle];
    // A car beside its colours where the ride's cars are pictures of their
    // own; else the ride's own picture, where it has one.
    if (VehicleLevelCarImage(r, part.vehicle, 0) != 0 || RideInfoOwnPicture(r) != 0)
        part.features |= kRideInfoFeatureVehicleDrawing;
}

void FillMeasurements(int ride, const RideRecord& r, RideInfoPart& part)
{
    const bool designs = (RideTypeFlagsOf(r.type) & kRideTypeTrackDesigns) != 0;
    part.designKind = designs ? 1 : 0;
    part.designSaveOffered = designs && !IsScenarioEditor() ? 1 : 0;
    // Saving needs a rated ride as well as an offered design, so the window can show the button
    // but keep it disabled.
    part.designSavePossible = part.designSaveOffered != 0 && r.excitement != kTextNotRated ? 1 : 0;
    // The core's 0xFFFF means not yet assessed. It becomes the money value for none, since 65535
    // would otherwise be shown as a price. Shops pass through here too, as their early return
    // comes after.
    part.assessedValue = r.value != 0xFFFF ? r.value : g_iMoneyNone;
    if (r.value != 0xFFFF)
        part.features |= kRideInfoFeatureValue;
    if (part.isShop != 0)
        return;
    part.graphFlags = (RideTypeFlagsOf(r.type) & kRideTypeFlatRide) != 0 ? kRideGraphsBasic : kRideGraphsAll;
    // The record keeps a pointer to the core's measurement, not a copy, so it is looked up anew at
    // each fill and must not be held beyond the ride's life.
    part.pMeasurement = RideFindMeasurement(ride);
    // A test train of 255 means that none is recording.
    part.logging = r.testTrain != 255 ? 1 : 0;
    // Without test results the figures stay 0 from the clearing and their feature bits stay off,
    // which is how the window tells no results from results of zero.
    if ((r.lifecycleFlags & kRideFlagTestResults) == 0)
        return;
    const uint32_t typeFlags = RideTypeFlagsOf(r.type);
    if ((typeFlags & kRideTypeGForces) != 0)
        part.features |= kRideInfoFeatureGForces;
    if ((typeFlags & kRideTypeDrops) != 0)
        part.features |= kRideInfoFeatureDrops;
    if (!RideTypeShowsTrackFigures(r.type) && r.type != kRideTypeMiniGolf)
        return;
    // The length bit brings the golf holes row: a course's alone. Other
    // tracks show their length with their speeds.
    if (r.type == kRideTypeMiniGolf)
        part.features |= kRideInfoFeatureLength;
    RideTestFigures figures;
    RideGetTestFigures(r, &figures);
    part.maxSpeed = figures.maxSpeed;
    part.averageSpeed = figures.averageSpeed;
    // The size is taken from the record's array, so the two structures must keep these arrays of
    // equal length.
    std::memcpy(part.rideTime, figures.rideTime, sizeof part.rideTime);
    std::memcpy(part.rideLength, figures.rideLength, sizeof part.rideLength);
    part.maxPositiveVerticalG = r.maxPositiveVerticalG;
    part.maxNegativeVerticalG = r.maxNegativeVerticalG;
    part.maxLateralG = r.maxLateralG;
    part.airTime = figures.airTime;
    part.dropCount = figures.drops;
    part.highestDrop = figures.highestDrop;
    if (r.type == kRideTypeMiniGolf) {
        // On a golf course the inversions figure carries the number of holes. It returns before
        // the inversion count and the speeds are set, so neither is shown for a course.
        part.golfHoles = figures.inversions;
        return;
    }
    part.inversionCount = figures.inversions;
    part.features |= kRideInfoFeatureSpeeds;
    if (figures.inversions != 0)
        part.features |= kRideInfoFeatureInversions;
}

// The income and customers pages' figures, as the core keeps them (core/rides/ride_figures.h).
void FillIncome(const RideRecord& r, RideInfoPart& part)
{
    // Lets one loop fill the main and the secondary item. The pointers lead into the part being
    // filled, so the loop writes straight to the record.
    struct ItemRow {
        char* name;
        size_t size;
        uint32_t profitFeature;
        uint32_t samePriceFeature;
        uint8_t* samePrice;
    };
    const ItemRow rows[2] = {{part.itemName, sizeof part.itemName, kRideInfoFeatureProfitPerItem,
                              kRideInfoFeatureSamePrice, &part.samePrice},
                             {part.secondaryItemName, sizeof part.secondaryItemName,
                              kRideInfoFeatureSecondaryProfitPerItem, kRideInfoFeatureSameSecondaryPrice,
                              &part.sameSecondaryPrice}};
    for (int which = 0; which < 2; ++which) {
        const uint8_t item = RideItem(r, which);
        // Set before the test for an item, so both counts are filled even where nothing is sold.
        part.itemsSold[which] = RideItemsSold(r, which);
        if (item == kItemNone)
            continue;
        TextFormatToBuffer(rows[which].name, rows[which].size, ItemNameId(item), nullptr);
        part.profitPerItem[which] = RideProfitPerItem(r, which);
        // The secondary price gets its feature bit only when a second item exists. The main price
        // needs none from here, as FacadeRideInfoFill sets it for every ride.
        part.features |= rows[which].profitFeature | rows[which].samePriceFeature
                       | (which == 1 ? kRideInfoFeatureSecondaryPrice : 0);
        *rows[which].samePrice = RideItemPricedThroughoutPark(item) ? 1 : 0;
    }
    part.incomePerHour = RideIncomePerHour(r);
    part.runningCostPerHour = RideRunningCostPerHour(r);
    // An unknown hourly income makes both profits unknown as well. The ride's stored numbers are
    // then held back and not shown as if they were real.
    const bool figures = part.incomePerHour != g_iMoneyNone;
    part.profitPerHour = figures ? r.profit : g_iMoneyNone;
    part.totalProfit = figures ? r.totalProfit : g_iMoneyNone;
    part.customersPerHour = r.customersPerHour;
    const int popularity = RidePopularityPercent(r);
    const int satisfaction = RideSatisfactionPercent(r);
    // A negative percentage means not yet known and becomes 255, which can't be mistaken for a
    // percentage from 0 to 100.
    part.popularity = static_cast<uint8_t>(popularity < 0 ? 255 : popularity);
    part.satisfaction = static_cast<uint8_t>(satisfaction < 0 ? 255 : satisfaction);
    uint16_t queue = 0;
    // The page shows the longest wait of any station, held to what a byte can carry: 4, 300 and 12
    // give 255.
    for (uint16_t time : r.stationQueueTimes)
        queue = std::max(queue, time);
    part.queueTime = static_cast<uint8_t>(std::min<int>(queue, 255));
    part.favouriteOf = r.favouriteCount;
    part.priceRange = Range(r.price, 0, kRidePriceMaximum, 1);
    part.secondaryPriceRange = Range(r.secondaryPrice, 0, kRidePriceMaximum, 1);
    // The difference is cut to 16 bits before dividing, so it stays right when the month counter
    // wraps: a build month of 65530 and a counter of 10 give 16 months, not a negative age. Part
    // years are dropped.
    part.age = static_cast<uint16_t>(static_cast<uint16_t>(g_GameDate.monthCounter - r.buildMonth) / kMonthsPerYear);
}
} // namespace

void FacadeRideInfoFill(const ThingRecord& thing, ObjectInfoRecord* out)
{
    // Keeps the low eight bits, so the number fits the byte in which the record stores it.
    const int ride = ThingRefIndex(thing.code) & 0xFF;
    RideInfoPart& part = out->ride;
    // The scheme and train the window shows, and the view its preview looks
    // at, stay while the record is refilled for the same ride (a refill first
    // marks the record unfilled).
    const bool same = part.rideIndex == ride;
    // Read before the part is cleared below; after that the old view would be lost.
    const int32_t view = part.previewView;
    const uint8_t scheme = same ? part.trackScheme : 0;
    const uint8_t vehicle = same ? part.vehicle : 0;
    // The choice is carried over by value, not position, because positions shift when a station or
    // train goes. A selection outside the list, as in a record never filled, falls back to the
    // whole ride.
    const uint32_t chosenView = same && part.views.selected < part.views.count
                                    ? part.views.entries[part.views.selected].value
                                    : static_cast<uint32_t>(ride);
    // Starts every fill from zero. The Fill functions count on this: they only add feature bits
    // and leave early where a page has no values.
    part = {};
    // The window's own preview view stays through a fresh fill too (the
    // record's kind cleared) while it shows the same ride.
    part.previewView = out->kind == kThingRide || (same && RideInfoOwnsPreview(view)) ? view : -1;
    part.trackScheme = scheme;
    part.vehicle = vehicle;
    out->kind = kThingRide;
    part.rideIndex = static_cast<uint8_t>(ride);
    const RideRecord* r = RideGet(ride);
    if (r == nullptr) {
        // The kind and index are already set, so the window can still tell which ride has gone.
        // Everything after this is left cleared.
        part.gone = 1;
        return;
    }
    FacadeRideName(ride, out->name, sizeof out->name);
    // Decided before any Fill function runs, as most of them test it to leave out what a shop
    // doesn't have.
    part.isShop = RideTypeIsShopOrFacility(r->type) ? 1 : 0;
    part.tabMask = part.isShop != 0 ? kTabMaskShop : kTabMaskAll;
    RideTabImages(part.isShop != 0, out->tabIcons);
    // A ride without stations is incomplete, and so is one where a station in use lacks its
    // entrance or its exit. Unused slots don't count against it.
    bool complete = r->stationCount > 0;
    for (size_t s = 0; s < kRideStationCount; ++s)
        if (r->stationStarts[s] != kRideTileNull &&
            (r->stationEntrances[s] == kRideTileNull || r->stationExits[s] == kRideTileNull))
            complete = false;
    part.stationsComplete = complete ? 1 : 0;
    part.status = r->status;
    part.testable = part.isShop == 0 ? 1 : 0;
    part.startBlocked = (r->lifecycleFlags & kRideFlagNotCounted) != 0 ? 1 : 0;
    const bool rated = r->excitement != kTextNotRated;
    part.excitement = rated ? r->excitement : -1;
    part.intensity = rated ? r->intensity : -1;
    part.nausea = rated ? r->nausea : -1;
    // The level is the rating's whole part, capped at kRatingLevelMax, or -1 without ratings,
    // since 0 is a real level.
    part.excitementLevel = static_cast<int8_t>(rated ? std::min(r->excitement / 256, kRatingLevelMax) : -1);
    part.intensityLevel = static_cast<int8_t>(rated ? std::min(r->intensity / 256, kRatingLevelMax) : -1);
    part.nauseaLevel = static_cast<int8_t>(rated ? std::min(r->nausea / 256, kRatingLevelMax) : -1);
    part.circuits = Range(r->circuits, 1, kCircuitsMaximum, 1);
    part.minimumWait = Range(r->minWaitingTime, 0, kWaitMaximum, 1);
    part.maximumWait = Range(r->maxWaitingTime, 0, kWaitMaximum, 1);
    const RideTypeLiftSpeeds& lift = RideTypeLiftSpeedsGet(r->type);
    part.liftSpeed = Range(r->liftHillSpeed, lift.lowest, lift.highest, 1);
    // The step of 1 is provisional: FillOperation replaces it for modes that move in larger ones.
    part.option = Range(r->operationOption, 0, RideTypeHighestOperationValue(r->type), 1);
    part.departureFlags = r->departureFlags;
    part.operatingMode = r->operatingMode;
    // The percentage is the value divided by 256, so 19200 reads 75. Anything above 100 is cut to
    // 100.
    part.reliability = std::min(r->reliability / 256, 100);
    part.downtime = r->downtime;
    part.musicOn = r->music;
    part.price = r->price;
    part.secondaryPrice = r->secondaryPrice;
    part.totalCustomers = r->totalCustomers;
    if (rated)
        part.features |= kRideInfoFeatureRatings;
    // Tested (or rated without a test) or with a test's measurements: it has results to show.
    if ((r->lifecycleFlags & (kRideFlagTested | kRideFlagTestResults)) != 0)
        part.features |= kRideInfoFeatureTestResults;
    part.features |= kRideInfoFeaturePrice;
    // The Fill functions add to the same feature bits and read the shop flag, the ride's index and
    // the ranges set above, so they come after those.
    FillViewAndStatus(ride, *r, chosenView, part);
    FillVehicles(*r, part);
    FillOperation(*r, part);
    FillMaintenance(*r, part);
    FillColours(*r, part);
    FillMeasurements(ride, *r, part);
    FillIncome(*r, part);
    // Comes last, when the part is complete, as the preview is handed the same part.
    RideInfoRedrawPreview(part);
}

void FacadeRideDetails(int ride, RideDetailsRecord* out)
{
    *out = {};
    // The record was cleared first, so a ride that is gone leaves isRide at 0 and every text
    // empty.
    const RideRecord* r = RideGet(ride);
    if (r == nullptr)
        return;
    out->isRide = 1;
    FacadeRideName(ride, out->name, sizeof out->name);
    // A ride whose object isn't loaded still gets its name and status; only the description and
    // capacity stay empty.
    if (const RideObjectData* object = RideObjectGet(r->objectIndex)) {
        TextFormatToBuffer(out->description, sizeof out->description, object->descriptionStringId, nullptr);
        TextFormatToBuffer(out->capacity, sizeof out->capacity, object->capacityStringId, nullptr);
    }
    FacadeRideStatusText(ride, out->status, sizeof out->status);
}

namespace {
// The changes of ApplyRideInfoChange: the command and its sub-kind, and
// which index the colour commands take (the colours go to the scheme and the
// train the window shows; mended: they went to scheme 0 and train 0).
enum class SettingIndex : uint8_t { None, Scheme, Train };
// One row ties a window setting to its command. The sub-kind goes as the command's second value,
// the new value as its third and the index as its fourth.
struct ChangeSetting {
    int setting;
    int command;
    int sub;
    SettingIndex index;
};
constexpr ChangeSetting kChangeSettings[] = {
    {kRideSettingCircuits, kCommandRideOperatingSetting, kRideOperatingCircuits, SettingIndex::None},
    {kRideSettingLiftSpeed, kCommandRideOperatingSetting, kRideOperatingLiftSpeed, SettingIndex::None},
    {kRideSettingMinimumWait, kCommandRideOperatingSetting, kRideOperatingMinWait, SettingIndex::None},
    {kRideSettingMaximumWait, kCommandRideOperatingSetting, kRideOperatingMaxWait, SettingIndex::None},
    {kRideSettingOption, kCommandRideOperatingSetting, kRideOperatingOption, SettingIndex::None},
    {kRideSettingTrackColourMain, kCommandRideSetting, kRideAppearanceTrackMain, SettingIndex::Scheme},
    {kRideSettingTrackColourAdditional, kCommandRideSetting, kRideAppearanceTrackAdditional, SettingIndex::Scheme},
    {kRideSettingTrackColourSupports, kCommandRideSetting, kRideAppearanceTrackSupports, SettingIndex::Scheme},
    {kRideSettingVehicleColourMain, kCommandRideSetting, kRideAppearanceVehicleBody, SettingIndex::Train},
    {kRideSettingVehicleColourAdditional1, kCommandRideSetting, kRideAppearanceVehicleTrim, SettingIndex::Train},
    {kRideSettingVehicleColourAdditional2, kCommandRideSetting, kRideAppearanceVehicleTertiary, SettingIndex::Train},
    {kRideSettingPrice, kCommandSetRidePrice, 0, SettingIndex::None},
    {kRideSettingSecondaryPrice, kCommandSetRidePrice, 1, SettingIndex::None},
};
} // namespace

void RideInfoApplySetting(int ride, ObjectInfoRecord* info, int setting, int32_t value)
{
    if (RideGet(ride) == nullptr) {
        SetError(info, kTextRideGone);
        return;
    }
    if (setting == kRideSettingPreviewView) {
        // The old preview is closed only when another takes its place. Setting the same view again
        // must not close it, as the record would then keep the number of a closed view.
        if (value != info->ride.previewView)
            RideInfoClosePreview(info->ride.previewView);
        info->ride.previewView = value;
        SetError(info, 0);
        return;
    }
    if (setting == kRideSettingStatus) {
        // The title for a refusal is chosen by the wanted status and set before the command runs,
        // so that it is in place if the command is refused.
        g_uErrorTitleId = RideStatusErrorTitle(value);
        Run(info, kCommandSetRideStatus, ride, value, 0);
        return;
    }
    for (const ChangeSetting& row : kChangeSettings) {
        if (row.setting != setting)
            continue;
        // The index comes from what the window shows: with scheme 2 on view, a new main track
        // colour goes to scheme 2. Settings that take no index send 0.
        const int32_t index = row.index == SettingIndex::Scheme  ? info->ride.trackScheme
                              : row.index == SettingIndex::Train ? info->ride.vehicle
                                                                 : 0;
        Run(info, row.command, ride, row.sub, value, index);
        return;
    }
    // Reached only when no row matched. Nothing was run, so the ride is unchanged.
    SetError(info, kTextSettingRefused);
}

namespace {
// The item of the ride's price (which 0) or secondary price (1) sells at one
// price throughout the park, or not: the park's option command sets the
// item-flag words with the item's bits, then the price command sets the
// ride's price again, which every ride that sells the item then asks.
void SetSamePrice(int ride, const RideRecord& r, int which, bool throughoutPark, ObjectInfoRecord* info)
{
    const uint8_t item = RideItem(r, which);
    if (item == kRideObjectNone) {
        SetError(info, kTextSettingRefused);
        return;
    }
    // Works on a copy of the park's flags; the park's state itself changes only through the
    // commands below.
    uint32_t words[2] = {g_ParkState.itemPriceFlags[0], g_ParkState.itemPriceFlags[1]};
    RideItemPriceFlagsWith(item, throughoutPark, words);
    for (int w = 0; w < 2; ++w) {
        int32_t word = static_cast<int32_t>(words[w]);
        // Each word has a command of its own and travels through the extra pointer. A refusal
        // stops here, with its text in the record, before the price is sent.
        if (!Run(info, kCommandParkSetOption, 0, kParkOptionItemPricesLow + w, 0, 0, &word))
            return;
    }
    Run(info, kCommandSetRidePrice, ride, which, which == 0 ? r.price : r.secondaryPrice);
}
} // namespace

void RideInfoApplyCommand(int ride, ObjectInfoRecord* info, int setting, int32_t value)
{
    const RideRecord* r = RideGet(ride);
    if (r == nullptr) {
        SetError(info, kTextRideGone);
        return;
    }
    for (const DepartureToggle& toggle : kDepartureToggles) {
        if (toggle.setting != setting)
            continue;
        // The command takes the whole flag byte, so the other bits are carried over and one is
        // changed. With flags 0x42, setting 11 (bit 3) turned on sends 0x4A, and turned off sends
        // 0x42 again.
        const uint8_t flags = static_cast<uint8_t>(value != 0 ? r->departureFlags | 1u << toggle.bit
                                                              : r->departureFlags & ~(1u << toggle.bit));
        Run(info, kCommandRideOperatingSetting, ride, kRideOperatingDepartureFlags, flags);
        return;
    }
    if (setting == kRideSettingMusic) {
        Run(info, kCommandRideOperatingSetting, ride, kRideOperatingMusic, value != 0 ? 1 : 0);
        return;
    }
    if (setting == kRideSettingSamePrice || setting == kRideSettingSameSecondaryPrice) {
        // The secondary setting differs only in the number 1, which selects both the item and the
        // price.
        SetSamePrice(ride, *r, setting == kRideSettingSamePrice ? 0 : 1, value != 0, info);
        return;
    }
    SetError(info, kTextSettingRefused);
}

void RideInfoApplyViewSetting(int ride, ObjectInfoRecord* info, int setting, int32_t value)
{
    if (RideGet(ride) == nullptr) {
        SetError(info, kTextRideGone);
        return;
    }
    // Each setting takes an index into one of the record's lists; the
    // settings that only choose what the window shows run no command.
    RideInfoPart& part = info->ride;
    struct ListSetting {
        int setting;
        // A pointer to a member, so one constant table serves any record. Null marks a setting
        // whose value is the choice itself and not a position in a list.
        ListModel RideInfoPart::*list;
        int command;              // -1: no command
        int sub;
    };
    static constexpr ListSetting kListSettings[] = {
        {kRideSettingViewTarget, &RideInfoPart::views, -1, 0},
        {kRideSettingCarType, &RideInfoPart::carTypes, kCommandRideVehicleSetting, kRideVehicleObject},
        {kRideSettingTrains, &RideInfoPart::trains, kCommandRideVehicleSetting, kRideVehicleTrains},
        {kRideSettingCarsPerTrain, &RideInfoPart::carsPerTrain, kCommandRideVehicleSetting, kRideVehicleCars},
        {kRideSettingOperatingMode, &RideInfoPart::operatingModes, kCommandRideOperatingSetting, kRideOperatingMode},
        {kRideSettingLoadKind, &RideInfoPart::waitFor, kCommandRideOperatingSetting, kRideOperatingDepartureFlags},
        {kRideSettingInspection, &RideInfoPart::inspection, kCommandRideOperatingSetting, kRideOperatingInspection},
        {kRideSettingTrackScheme, nullptr, -1, 0},
        {kRideSettingEntranceStyle, &RideInfoPart::entranceStyles, kCommandRideSetting, kRideAppearanceEntranceStyle},
        {kRideSettingMazeStyle, &RideInfoPart::mazeStyles, kCommandRideSetting, kRideAppearanceTrackSupports},
        {kRideSettingVehicleColourMethod, &RideInfoPart::vehicleColourMethods, kCommandRideSetting,
         kRideAppearanceVehicleColourMode},
        {kRideSettingVehicle, nullptr, -1, 0},
        {kRideSettingMusicStyle, &RideInfoPart::musicStyles, kCommandRideOperatingSetting, kRideOperatingMusicStyle},
    };
    const ListSetting* row = nullptr;
    // Runs to the end without stopping, so a setting listed twice would take its last row; each is
    // listed once.
    for (const ListSetting& candidate : kListSettings)
        if (candidate.setting == setting)
            row = &candidate;
    if (row == nullptr) {
        SetError(info, kTextSettingRefused);
        return;
    }
    if (row->list == nullptr) {
        // The colour scheme (0-3) or the train whose colours the page shows.
        const int count =
            setting == kRideSettingTrackScheme ? kRideColourSchemes : std::max<int>(RideGet(ride)->trainCount, 1);
        // The value becomes an array index in FillColours, so it is tested here against the
        // schemes, or the trains with at least one allowed.
        if (value < 0 || value >= count) {
            SetError(info, kTextSettingRefused);
            return;
        }
        (setting == kRideSettingTrackScheme ? part.trackScheme : part.vehicle) = static_cast<uint8_t>(value);
        SetError(info, 0);
        return;
    }
    const ListModel& list = part.*(row->list);
    // The position must lie within the list as it was last filled. An empty list, such as a shop's
    // trains, refuses every value.
    if (value < 0 || value >= list.count) {
        SetError(info, kTextSettingRefused);
        return;
    }
    // The command needs the entry's value, not its position: in a cars list from 3 to 6, position
    // 1 sends 4.
    const int32_t chosen = static_cast<int32_t>(list.entries[value].value);
    switch (setting) {
    case kRideSettingViewTarget: {
        // The whole ride, its station 256 + n or its train 512 + n.
        ThingRecord thing;
        // Values below the station base are the whole ride, so the ride's own number is used. The
        // index sits above the eight bits of the kind, and widening comes before the shift.
        // Station 2 has the value 257, so its code is 257 * 256 with the kind in the low byte.
        thing.code = (static_cast<int64_t>(chosen >= kThingRideStationBase ? chosen : ride) << 8) | kThingRide;
        // The record is the ride's in all three cases; only the code tells a station or train
        // apart.
        thing.pRecord = RideGet(ride);
        int32_t x = 0, y = 0, z = 0;
        // Without an open preview there is nothing to scroll, but the choice is still stored
        // below.
        if (part.previewView >= 0 && FacadeThingPosition(thing, &x, &y, &z))
            FacadeScrollView(part.previewView, x, y, z);
        part.views.selected = static_cast<uint8_t>(value); // kept by the refills
        SetError(info, 0);
        return;
    }
    case kRideSettingLoadKind: {
        const RideRecord& r = *RideGet(ride);
        // Only the bits under the load mask change. The toggles share the byte, and sending the
        // chosen kind alone would switch them all off.
        const int32_t flags = (r.departureFlags & ~kDepartureLoadMask) | (chosen & kDepartureLoadMask);
        Run(info, row->command, ride, row->sub, flags);
        return;
    }
    case kRideSettingMazeStyle:
        // A maze keeps its style as the supports colour of every scheme; the page shows scheme 0.
        Run(info, row->command, ride, row->sub, chosen, 0);
        return;
    // The remaining settings send the value as it is, with the index left at its default of 0.
    default: Run(info, row->command, ride, row->sub, chosen); return;
    }
}

void RideInfoRename(int ride, ObjectInfoRecord* info, const char* text)
{
    RideRecord* r = RideGet(ride);
    if (r == nullptr) {
        SetError(info, kTextRideGone);
        return;
    }
    // An empty name is refused before anything is allocated, so the ride keeps the name it has.
    if (text == nullptr || text[0] == '\0') {
        SetError(info, kTextRenameRefused);
        return;
    }
    // Room for 32 bytes of name and the terminator; the conversion is told the full size.
    char converted[33] = {};
    TextFromUtf8(text, converted, sizeof converted);
    // The new string is taken before the old one is given back. If none can be had, the function
    // returns with the ride's name untouched.
    const uint16_t id = UserStringAllocate(converted, 0);
    if (id == 0xFFFF) {
        info->ride.errorId = g_uErrorMessageId;
        TextFormatToBuffer(info->ride.errorText, sizeof info->ride.errorText, g_uErrorMessageId, nullptr);
        return;
    }
    // From here nothing can fail. The old id is freed while the ride still holds it, then replaced
    // at once, so the ride doesn't keep a freed string. The arguments belonged to the old name and
    // are cleared with it.
    UserStringFree(r->name);
    r->name = id;
    r->nameArguments[0] = r->nameArguments[1] = 0;
    SetError(info, 0);
}
