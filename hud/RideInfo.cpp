// The ride part of the information record.
#include "hud/RideInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/base/game_command.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "hud/FacadeHelpers.h"

namespace {
// Copies a ride's state into the information record and carries changes from the record's user
// back to the ride. Each function looks the ride up first, because it may have been removed since
// the record was filled. Most changes go through Run as game commands; the preview view, scrolling
// and renaming are handled directly. The outcome is left in errorId and errorText, where id 0 with
// an empty text means success. A setting that a function doesn't handle is answered with the
// refusal text.
constexpr uint16_t kTextSettingRefused = 3359;
constexpr uint16_t kTextRideGone = 1741;
constexpr uint16_t kTextRenameRefused = 1716;
// Compared with the excitement rating, where it marks a ride without ratings; it isn't shown as a
// text.
constexpr uint16_t kTextNotRated = 0xFFFF;
constexpr int kRatingLevelMax = 5;
constexpr int kWaitMaximum = 250;
constexpr int kCircuitsMaximum = 7;
// Ten tabs, bits 0 to 9.
constexpr uint32_t kTabMaskAll = 0x3FF;
constexpr uint32_t kTabMaskShop = 0x1 | 0x10 | 0x100; // view, colours, income
// Departure flag bits of the operating toggles, by setting.
struct DepartureToggle {
    // The setting number as the caller passes it, followed by a bit position and not a mask:
    // setting 11 with bit 3 switches the value 8.
    int setting;
    uint8_t bit;
};
constexpr DepartureToggle kDepartureToggles[] = {{11, 3}, {13, 4}, {14, 6}, {16, 7}, {18, 5}};

void SetError(ObjectInfoRecord* info, uint16_t id)
{
    info->ride.errorId = id;
    // Id 0 stands for no error, so the text is emptied and not looked up.
    if (id == 0) {
        info->ride.errorText[0] = '\0';
        return;
    }
    TextFormatToBuffer(info->ride.errorText, sizeof info->ride.errorText, id, nullptr);
}

// A ride command: the refusal's text in the record.
void Run(ObjectInfoRecord* info, int command, int32_t a, int32_t b, int32_t c, int32_t d = 0)
{
    // A refused command returns g_iMoneyNone. Its reason lies in globals, so it is copied at once,
    // before another command can replace it.
    if (GameCommandExecute(command, 0, 0, kCommandFlagApply, a, b, c, d) == g_iMoneyNone) {
        info->ride.errorId = g_uErrorMessageId;
        std::snprintf(info->ride.errorText, sizeof info->ride.errorText, "%s", g_szCommandError);
    } else {
        // Success wipes the refusal of an earlier command, which would otherwise stay in the
        // record.
        SetError(info, 0);
    }
}

ValueRange Range(int32_t value, int32_t minimum, int32_t maximum, int32_t step)
{
    ValueRange range = {};
    range.current = value;
    range.minimum = minimum;
    range.maximum = maximum;
    range.step = step;
    return range;
}
} // namespace

void FacadeRideInfoFill(const ThingRecord& thing, ObjectInfoRecord* out)
{
    // The mask keeps the index within 0 to 255, which also fits the 8-bit rideIndex.
    const int ride = ThingRefIndex(thing.code) & 0xFF;
    RideInfoPart& part = out->ride;
    // Saved before the reset below, so that refilling an open window keeps its preview view.
    const int32_t view = part.previewView;
    part = {};
    // Must read the kind before the next line overwrites it. If the record last described
    // something else, its view isn't a ride's and becomes -1.
    part.previewView = out->kind == kThingRide ? view : -1;
    out->kind = kThingRide;
    part.rideIndex = static_cast<uint8_t>(ride);
    const RideRecord* r = RideGet(ride);
    if (r == nullptr) {
        // The rest of the ride part stays zero from the reset, and the ride record isn't touched.
        part.gone = 1;
        return;
    }
    FacadeRideName(ride, out->name, sizeof out->name);
    part.isShop = RideTypeIsShopOrFacility(r->type) ? 1 : 0;
    part.tabMask = part.isShop != 0 ? kTabMaskShop : kTabMaskAll;
    // Needs at least one station, and an entrance and an exit for each station with a start. With
    // two started stations and no exit at the second, the result is 0.
    bool complete = r->stationCount > 0;
    for (size_t s = 0; s < kRideStationCount; ++s)
        if (r->stationStarts[s] != kRideTileNull &&
            (r->stationEntrances[s] == kRideTileNull || r->stationExits[s] == kRideTileNull))
            complete = false;
    part.stationsComplete = complete ? 1 : 0;
    part.status = r->status;
    part.testable = part.isShop == 0 ? 1 : 0;
    part.startBlocked = (r->lifecycleFlags & kRideFlagNotCounted) != 0 ? 1 : 0;
    // Excitement alone decides for all three ratings; an unrated ride reports -1 for each value
    // and level.
    const bool rated = r->excitement != kTextNotRated;
    part.excitement = rated ? r->excitement : -1;
    part.intensity = rated ? r->intensity : -1;
    part.nausea = rated ? r->nausea : -1;
    // One level per 256 rating points, capped at 5: 700 gives level 2, and 1600 would give 6 but
    // is held at 5.
    part.excitementLevel = static_cast<int8_t>(rated ? std::min(r->excitement / 256, kRatingLevelMax) : -1);
    part.intensityLevel = static_cast<int8_t>(rated ? std::min(r->intensity / 256, kRatingLevelMax) : -1);
    part.nauseaLevel = static_cast<int8_t>(rated ? std::min(r->nausea / 256, kRatingLevelMax) : -1);
    part.circuits = Range(r->circuits, 1, kCircuitsMaximum, 1);
    part.minimumWait = Range(r->minWaitingTime, 0, kWaitMaximum, 1);
    part.maximumWait = Range(r->maxWaitingTime, 0, kWaitMaximum, 1);
    // The limits come from the ride type, so two rides can have different ranges for the same
    // setting.
    const RideTypeLiftSpeeds& lift = RideTypeLiftSpeedsGet(r->type);
    part.liftSpeed = Range(r->liftHillSpeed, lift.lowest, lift.highest, 1);
    part.option = Range(r->operationOption, 0, RideTypeHighestOperationValue(r->type), 1);
    part.departureFlags = r->departureFlags;
    part.operatingMode = r->operatingMode;
    // The stored value counts in steps of 1/256, so 23168 gives 90; the fraction is dropped.
    part.reliability = std::min(r->reliability / 256, 100);
    part.downtime = r->downtime;
    part.musicOn = r->music;
    part.price = r->price;
    part.secondaryPrice = r->secondaryPrice;
    part.totalCustomers = r->totalCustomers;
    part.profit = r->profit;
    // The feature bits can simply be added, as the reset above left them at zero.
    if (rated)
        part.features |= kRideInfoFeatureRatings;
    if ((r->lifecycleFlags & kRideFlagTestResults) != 0)
        part.features |= kRideInfoFeatureTestResults;
    part.features |= kRideInfoFeaturePrice;
}

void RideInfoApplySetting(int ride, ObjectInfoRecord* info, int setting, int32_t value)
{
    if (RideGet(ride) == nullptr) {
        SetError(info, kTextRideGone);
        return;
    }
    switch (setting) {
    // The view is only remembered in the record; no command runs and the ride doesn't change.
    case kRideSettingPreviewView: info->ride.previewView = value; SetError(info, 0); break;
    case kRideSettingStatus: Run(info, kCommandSetRideStatus, ride, value, 0); break;
    case kRideSettingCircuits: Run(info, kCommandRideOperatingSetting, ride, kRideOperatingCircuits, value); break;
    case kRideSettingLiftSpeed: Run(info, kCommandRideOperatingSetting, ride, kRideOperatingLiftSpeed, value); break;
    case kRideSettingMinimumWait: Run(info, kCommandRideOperatingSetting, ride, kRideOperatingMinWait, value); break;
    case kRideSettingMaximumWait: Run(info, kCommandRideOperatingSetting, ride, kRideOperatingMaxWait, value); break;
    case kRideSettingOption: Run(info, kCommandRideOperatingSetting, ride, kRideOperatingOption, value); break;
    case kRideSettingInspection:
        Run(info, kCommandRideOperatingSetting, ride, kRideOperatingInspection, value);
        break;
    // In the six colour cases the third argument picks the colour. The numbers belong to the
    // command and don't follow the order of the settings: 0, 1 and 4 for the track, 2, 3 and 7 for
    // the vehicles.
    case kRideSettingTrackColourMain: Run(info, kCommandRideSetting, ride, 0, value); break;
    case kRideSettingTrackColourAdditional: Run(info, kCommandRideSetting, ride, 1, value); break;
    case kRideSettingTrackColourSupports: Run(info, kCommandRideSetting, ride, 4, value); break;
    case kRideSettingVehicleColourMain: Run(info, kCommandRideSetting, ride, 2, value); break;
    case kRideSettingVehicleColourAdditional1: Run(info, kCommandRideSetting, ride, 3, value); break;
    case kRideSettingVehicleColourAdditional2: Run(info, kCommandRideSetting, ride, 7, value); break;
    // The argument after the ride picks the price: 0 for the main one, 1 for the secondary one.
    case kRideSettingPrice: Run(info, kCommandSetRidePrice, ride, 0, value); break;
    case kRideSettingSecondaryPrice: Run(info, kCommandSetRidePrice, ride, 1, value); break;
    default: SetError(info, kTextSettingRefused); break;
    }
}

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
        // The command receives the whole flag byte, so the other bits are carried over from the
        // ride. With flags 0x08, switching setting 13 (bit 4) on sends 0x18, and switching it off
        // again sends 0x08.
        const uint8_t flags = static_cast<uint8_t>(value != 0 ? r->departureFlags | 1u << toggle.bit
                                                              : r->departureFlags & ~(1u << toggle.bit));
        Run(info, kCommandRideOperatingSetting, ride, kRideOperatingDepartureFlags, flags);
        return;
    }
    if (setting == kRideSettingMusic) {
        // Any value other than 0 is sent as 1.
        Run(info, kCommandRideOperatingSetting, ride, kRideOperatingMusic, value != 0 ? 1 : 0);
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
    if (setting != kRideSettingViewTarget) {
        SetError(info, kTextSettingRefused);
        return;
    }
    // The whole ride, its station 256 + n or its car 512 + n.
    ThingRecord thing;
    // Values from the station base upwards go into the code as they are, so station 2 is 258.
    // Anything smaller means the whole ride and is replaced by its index. The value is widened
    // before the shift to keep its upper bits.
    thing.code = (static_cast<int64_t>(value >= kThingRideStationBase ? value : ride) << 8) | kThingRide;
    thing.pRecord = RideGet(ride);
    int32_t x = 0, y = 0, z = 0;
    // Without a preview view, or without a position for the target, nothing scrolls, and the call
    // still counts as a success.
    if (info->ride.previewView >= 0 && FacadeThingPosition(thing, &x, &y, &z))
        FacadeScrollView(info->ride.previewView, x, y, z);
    SetError(info, 0);
}

void RideInfoRename(int ride, ObjectInfoRecord* info, const char* text)
{
    RideRecord* r = RideGet(ride);
    if (r == nullptr) {
        SetError(info, kTextRideGone);
        return;
    }
    if (text == nullptr || text[0] == '\0') {
        SetError(info, kTextRenameRefused);
        return;
    }
    // Room for 32 bytes and the terminator.
    char converted[33] = {};
    TextFromUtf8(text, converted, sizeof converted);
    const uint16_t id = UserStringAllocate(converted, 0);
    // No command ran here, so the text is formatted from the error id and not taken from the
    // command's error text. The ride keeps its old name.
    if (id == 0xFFFF) {
        info->ride.errorId = g_uErrorMessageId;
        TextFormatToBuffer(info->ride.errorText, sizeof info->ride.errorText, g_uErrorMessageId, nullptr);
        return;
    }
    // The old name is freed only after the new one has been allocated, so a failure can't leave
    // the ride nameless.
    UserStringFree(r->name);
    r->name = id;
    // The arguments belonged to the old name and must not be applied to the new one.
    r->nameArguments[0] = r->nameArguments[1] = 0;
    SetError(info, 0);
}
