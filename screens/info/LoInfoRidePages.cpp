// The ride window's settings pages: vehicles, operation, maintenance, music.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIManager.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/ControlNames.h"
#include "screens/info/LoInfoRide.h"

namespace {
constexpr ScreenRgba kLight{0.95f, 0.9f, 0.85f, 1.0f};
constexpr float kWarningSeconds = 2.0f;

const char* Key(const char* key)
{
    return HudText(key);
}
} // namespace

// ---- Vehicles ------------------------------------------------------------------------------------

void LoInfoRide::BuildVehicles()
{
    // Builds the page top to bottom: y is the offset of the next row, negative going down, and c
    // adds up the height used so far, which FinishPage needs at the end. Any row added here has to
    // move both. With several car types, no description and no factor rows, c runs 18, then 30
    // after the capacity row, and the page ends at 86 if the train bars are present.
    if (g_pHudTemplates == nullptr || g_pGameManager == nullptr)
        return;
    // The preview is updated with a zero time step before the drawing below takes previewView from
    // m_Info; later steps come from UpdateVehicles with the real frame time.
    g_pGameManager->UpdateRidePreview(&m_Info, 1, 0.0f);
    HudTemplates& style = *g_pHudTemplates;
    // The template object is shared and holds its style settings from one call to the next, so it
    // is reset before use and again before the selector style is set further down.
    style.Reset();
    const float a = kRideInfoWidth;
    GUIObject* content = m_apSlots[kWindowContent];
    float y = 0.0f;
    float c = 0.0f;
    // With exactly one car type there is nothing to choose, so its name is plain text and takes 12
    // units instead of 18. A count of zero still gets the selector bar.
    if (m_Info.ride.carTypes.count == 1) {
        GUIText* single = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, -8.0f, 0.65f, kLight,
                                          kTextLeft, kTextVertCenter);
        if (single != nullptr)
            single->SetMaxWidth(a - 4.0f, true);
        m_apSlots[kSlotCarTypeText] = single;
        y = -14.0f;
        c = 12.0f;
    } else {
        MakeListBar(kSlotCarTypeBar, a - 2.0f, kAnchorHorzCenter, 0.0f, -10.0f, nullptr);
        y = -20.0f;
        c = 18.0f;
    }
    // This text hangs from its top edge, so y is passed as it is. The one-line rows below are
    // placed at y - 6, the middle of their 12 units.
    GUIText* description =
        SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, y, 0.65f, kTextOnBody, kTextLeft, kTextTop);
    if (description != nullptr) {
        description->SetMaxWidth(a - 8.0f, true);
        description->SetText(m_Info.ride.vehicleDescription);
        if (m_Info.ride.vehicleDescription[0] != '\0') {
            // The height depends on where the text wraps, so measuring has to follow both
            // SetMaxWidth and SetText. A measured height of 20 with the selector bar above moves y
            // from -20 to -42 and c from 18 to 40. An empty description takes no room.
            const float h = HudMeasureText(description).y;
            y -= h + 2.0f;
            c += h + 2.0f;
        }
    }
    m_apSlots[kSlotDescription] = description;
    // A label and value pair uses two neighbouring slots: the label is in 36 and RefreshVehicles
    // writes the figure to 37. The factor rows follow the same pattern from 38 to 43.
    MakeLabelValue(36, "HUD_RIDE_CAPACITY", 4.0f, y - 6.0f, a - 8.0f);
    y -= 12.0f;
    c += 12.0f;
    if ((m_Info.ride.features & kRideInfoFeatureFactors) != 0) {
        const struct {
            uint8_t RideInfoPart::*factor;
            const char* key;
            int slot;
        } kFactors[] = {
            {&RideInfoPart::excitementFactor, "HUD_RIDE_EXCITEMENT_FACTOR", 38},
            {&RideInfoPart::intensityFactor, "HUD_RIDE_INTENSITY_FACTOR", 40},
            {&RideInfoPart::nauseaFactor, "HUD_RIDE_NAUSEA_FACTOR", 42},
        };
        for (const auto& row : kFactors) {
            // A zero factor gets no row and the next one moves up into its place. Rows are made
            // only here, so a factor that becomes non-zero later shows up only after the page is
            // built again.
            if (m_Info.ride.*(row.factor) == 0)
                continue;
            MakeLabelValue(row.slot, row.key, 4.0f, y - 6.0f, a - 8.0f);
            y -= 12.0f;
            c += 12.0f;
        }
    }
    if (auto* drawing = GUISimpleMiniView::Cast(SpawnScreenObject(kGUITypeSimpleMiniView, m_iLayer))) {
        m_apSlots[kSlotTrainDrawing] = drawing;
        drawing->SetParent(content);
        drawing->SetHorzAnchor(kAnchorHorzCenter);
        drawing->SetVertAnchor(kAnchorTop);
        drawing->SetSize(a - 4.0f, 32.0f);
        // The position is the centre of the 32-unit drawing, so it covers y - 2 to y - 34 and
        // leaves 2 units free above and below.
        drawing->SetPositionXY(0.0f, y - 18.0f);
        drawing->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        drawing->SetDrawView(m_Info.ride.previewView);
        drawing->SetRegion(0);
        drawing->FitImageById(true, false, 300.0f, 40.0f);
        drawing->SetActive(true);
    }
    // These 36 units are the drawing and its margins. They are reserved even if the drawing could
    // not be created.
    float b = c + 36.0f;
    if (m_Info.ride.trains.count != 0 || m_Info.ride.carsPerTrain.count != 0) {
        // Two bars of this width share the bottom line. Their centres lie half / 2 + 2 from the
        // window edges, so the left one spans 2 to a / 2 - 1 and the right one a / 2 + 1 to a - 2,
        // with a gap of 2 between them.
        const float half = a / 2.0f - 3.0f;
        style.Reset();
        style.SetSelectorButtonStyle();
        style.SetBarButtonSize(half, 16.0f);
        m_apSlots[kSlotTrainsBar] = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer), content,
                                                          kAnchorLeft, kAnchorBottom, "", nullptr, false,
                                                          half / 2.0f + 2.0f, 10.0f);
        // The trains bar is made when either list has entries, but the cars bar needs entries of
        // its own. Both are on one line, so the page grows by 18 once.
        if (m_Info.ride.carsPerTrain.count != 0)
            m_apSlots[kSlotCarsBar] = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer), content,
                                                            kAnchorRight, kAnchorBottom, "", nullptr, false,
                                                            -(half / 2.0f) - 2.0f, 10.0f);
        b += 18.0f;
    }
    FinishPage(b + 2.0f);
}

// Writes the current m_Info into the controls made by BuildVehicles. It goes through all the
// slots, including those the build left out for this ride, such as the car type bar when there is
// a single type.
void LoInfoRide::RefreshVehicles()
{
    RefreshListBar(kSlotCarTypeBar, m_Info.ride.carTypes, nullptr);
    if (GUIText* single = TextAt(kSlotCarTypeText))
        single->SetText(m_Info.ride.carTypes.count > 0 ? m_Info.ride.carTypes.entries[0].text : "");
    SetValue(37, m_Info.ride.capacity);
    char text[kHudTextBufferSize];
    // The order must match kFactors in BuildVehicles, because the slot is worked out from the
    // index: 0, 1 and 2 give the value slots 39, 41 and 43. A factor of 15 is shown as "+15%".
    const uint8_t factors[3] = {m_Info.ride.excitementFactor, m_Info.ride.intensityFactor, m_Info.ride.nauseaFactor};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(text, sizeof text, "%s%d%%", "+", factors[i]);
        SetValue(39 + 2 * i, text);
    }
    RefreshListBar(kSlotTrainsBar, m_Info.ride.trains, &kRideTrainCountTexts);
    RefreshListBar(kSlotCarsBar, m_Info.ride.carsPerTrain, &kRideCarCountTexts);
}

void LoInfoRide::UpdateVehicles(float dt)
{
    if (g_pGameManager != nullptr)
        g_pGameManager->UpdateRidePreview(&m_Info, 1, dt);
}

void LoInfoRide::EventVehicles(GUIObject* object, int eventType)
{
    // Each entry ties a bar's slot to the selector it opens, the list and texts it shows and the
    // setting it changes. PressListBar and AnswerSelector get the same table, so a new bar needs
    // just one entry here.
    static const ListControl kBars[] = {
        {kSlotCarTypeBar, "InfoRideDescriptionCarTypes", &RideInfoPart::carTypes, nullptr, kRideSettingCarType, true},
        {kSlotTrainsBar, "InfoRideDescriptionVehicleCount", &RideInfoPart::trains, &kRideTrainCountTexts,
         kRideSettingTrains, false},
        {kSlotCarsBar, "InfoRideDescriptionVehicleLength", &RideInfoPart::carsPerTrain, &kRideCarCountTexts,
         kRideSettingCarsPerTrain, false},
    };
    if (PressListBar(object, eventType, kBars, static_cast<int>(std::size(kBars))))
        return;
    // Reached only when PressListBar did not take the event. A release on something other than
    // these bars may be a choice made in an open selector.
    if (eventType == kGUIEventReleased)
        AnswerSelector(object, kBars, static_cast<int>(std::size(kBars)));
}

// ---- Operation -------------------------------------------------------------------------------------

// The operation page's stepper rows with their settings.
const LoInfoRide::StepperControl LoInfoRide::kOperationRows[kOperationRowCount] = {
    {kSlotOptionRow, kRideSettingOption, -1, &RideInfoPart::option},
    {kSlotCircuitsRow, kRideSettingCircuits, -1, &RideInfoPart::circuits},
    {kSlotLiftRow, kRideSettingLiftSpeed, -1, &RideInfoPart::liftSpeed},
    {kSlotMinimumWaitRow, kRideSettingMinimumWait, kRideSettingMinimumWaitOn, &RideInfoPart::minimumWait},
    {kSlotMaximumWaitRow, kRideSettingMaximumWait, kRideSettingMaximumWaitOn, &RideInfoPart::maximumWait},
};

// Stacks the rows this ride's feature flags ask for. Between rows, y equals -(b + 2), so both must
// change by the same amount. With only circuits and waiting set, y goes -20, -38, -56, -94 and b
// goes 18, 36, 54, 92, which gives a page height of 94.
void LoInfoRide::BuildOperation()
{
    if (g_pHudTemplates == nullptr)
        return;
    g_pHudTemplates->Reset();
    const float a = kRideInfoWidth;
    const uint32_t features = m_Info.ride.features;
    MakeListBar(kSlotModeBar, a - 4.0f, kAnchorHorzCenter, 0.0f, -10.0f, kNameRideInfoOperatingMode);
    float y = -20.0f;
    float b = 18.0f;
    if ((features & kRideInfoFeatureOption) != 0) {
        MakeStepperRow(kSlotOptionRow, -20.0f, nullptr, false);
        // As the first optional row it starts from known values, so y and b are set outright; the
        // result is the same as one 18-unit step. The row gets no name here because
        // RefreshOperation supplies one that depends on the option kind.
        y = -38.0f;
        b = 36.0f;
    }
    if ((features & kRideInfoFeatureCircuits) != 0) {
        MakeStepperRow(kSlotCircuitsRow, y, kNameRideInfoCircuits, false);
        y -= 18.0f;
        b += 18.0f;
    }
    if ((features & kRideInfoFeatureLiftSpeed) != 0) {
        MakeStepperRow(kSlotLiftRow, y, kNameRideInfoLiftHillSpeed, false);
        y -= 18.0f;
        b += 18.0f;
    }
    if ((features & kRideInfoFeatureBlockSections) != 0) {
        MakeLabelValue(kSlotBlockSections, "HUD_RIDE_BLOCK_SECTIONS", 4.0f, y - 6.0f, a - 8.0f);
        y -= 18.0f;
        b += 18.0f;
    }
    if ((features & kRideInfoFeatureWaiting) != 0) {
        // The toggle and its load selector share one line: the selector takes a / 1.8 on the right
        // and the toggle's text gets what is left, less 24 for the margins and the button.
        const float e = a / 1.8f;
        MakeToggleRow(kSlotWaitForToggle, 10.0f, y - 8.0f, a - 24.0f - e, kNameRideInfoWaitFor);
        MakeListBar(kSlotLoadBar, e, kAnchorRight, -e / 2.0f - 2.0f, y - 8.0f, kNameRideInfoWaitFor);
        y -= 18.0f;
        b += 18.0f;
    }
    if ((features & kRideInfoFeatureLeaveIfAnother) != 0) {
        MakeToggleRow(kSlotLeaveIfToggle, 10.0f, y - 8.0f, a - 22.0f, kNameRideInfoLeaveIfAnother);
        y -= 18.0f;
        b += 18.0f;
    }
    // The waiting flag is tested a second time because the leave-if-another row belongs between
    // the load selector and the two time rows. Those two are 20 apart and together take 38 units,
    // not two steps of 18.
    if ((features & kRideInfoFeatureWaiting) != 0) {
        MakeStepperRow(kSlotMinimumWaitRow, y, kNameRideInfoMinWaitTime, true);
        MakeStepperRow(kSlotMaximumWaitRow, y - 20.0f, kNameRideInfoMaxWaitTime, true);
        y -= 38.0f;
        b += 38.0f;
    }
    if ((features & kRideInfoFeatureSynchronise) != 0) {
        MakeToggleRow(kSlotSyncToggle, 10.0f, y - 8.0f, a - 22.0f, kNameRideInfoSyncStation);
        // Only the height grows, since no row follows this one. A row added after it would need y
        // lowered by 18 as well.
        b += 18.0f;
    }
    FinishPage(b + 2.0f);
}

// Fills the rows from m_Info. The stepper rows are passed their feature flag and refreshed without
// a check here, while the toggles are refreshed only if BuildOperation filled their slot.
void LoInfoRide::RefreshOperation()
{
    const RideInfoPart& ride = m_Info.ride;
    RefreshListBar(kSlotModeBar, ride.operatingModes, &kRideModeTexts);
    char label[kHudTextBufferSize];
    // The option row serves several kinds of setting, so its label, number format and button name
    // are looked up by optionKind on each refresh and follow a change of operating mode.
    const RideOptionRow& option = RideOptionRowOf(ride.optionKind);
    std::snprintf(label, sizeof label, "%s:", Key(option.labelKey));
    RefreshStepperRow(kSlotOptionRow, label, option.format, ride.option, kRideInfoFeatureOption, option.buttonName,
                      false, 0);
    std::snprintf(label, sizeof label, "%s:", Key("HUD_RIDE_NUMBER_OF_CIRCUITS"));
    RefreshStepperRow(kSlotCircuitsRow, label, kValuePlain, ride.circuits, kRideInfoFeatureCircuits, nullptr, false,
                      0);
    std::snprintf(label, sizeof label, "%s:", Key("HUD_RIDE_LIFT_HILL_CHAIN_SPEED"));
    RefreshStepperRow(kSlotLiftRow, label, kValueSpeed, ride.liftSpeed, kRideInfoFeatureLiftSpeed, nullptr, false,
                      0);
    std::snprintf(label, sizeof label, "%d", static_cast<int>(ride.blockSections));
    SetValue(kSlotBlockSections + 1, label);
    // The toggle and the load bar are built under the same flag, so one slot check covers both.
    if (m_apSlots[kSlotWaitForToggle] != nullptr) {
        RefreshToggleRow(kSlotWaitForToggle, Key("HUD_RIDE_WAIT_FOR"), ride.waitForLoad, true);
        RefreshListBar(kSlotLoadBar, ride.waitFor, &kRideLoadTexts);
    }
    if (m_apSlots[kSlotLeaveIfToggle] != nullptr)
        RefreshToggleRow(kSlotLeaveIfToggle,
                         Key(ride.boatRide != 0 ? "HUD_RIDE_LEAVE_IF_ANOTHER_BOAT" : "HUD_RIDE_LEAVE_IF_ANOTHER_TRAIN"),
                         ride.leaveIfAnother, true);
    std::snprintf(label, sizeof label, "%s", Key("HUD_RIDE_MINIMUM_WAITING_TIME"));
    // Unlike the steppers above, the two waiting rows have an on/off state besides their number,
    // held in minimumWaitOn and maximumWaitOn. kOperationRows gives them a second setting for it,
    // where the other rows have -1.
    RefreshStepperRow(kSlotMinimumWaitRow, label, kValueSeconds, ride.minimumWait, kRideInfoFeatureWaiting, nullptr,
                      true, ride.minimumWaitOn);
    std::snprintf(label, sizeof label, "%s", Key("HUD_RIDE_MAXIMIUM_WAITING_TIME"));
    RefreshStepperRow(kSlotMaximumWaitRow, label, kValueSeconds, ride.maximumWait, kRideInfoFeatureWaiting, nullptr,
                      true, ride.maximumWaitOn);
    if (m_apSlots[kSlotSyncToggle] != nullptr)
        RefreshToggleRow(kSlotSyncToggle, Key("HUD_RIDE_SYNCHRONIZE_WITH_ADJACENT"), ride.synchronise, true);
}

void LoInfoRide::UpdateOperation(float dt)
{
    // Uses the same row table as StepperEvent in EventOperation, so a press and the holding that
    // follows refer to the same settings.
    UpdateHold(dt, kOperationRows, kOperationRowCount);
}

// Offers the event to the bars, then the steppers, then the toggles, and stops at the first that
// takes it. Only a release that none of them wanted is treated as a possible selector answer.
void LoInfoRide::EventOperation(GUIObject* object, int eventType)
{
    static const ListControl kBars[] = {
        {kSlotModeBar, "InfoRideSettingsMode", &RideInfoPart::operatingModes, &kRideModeTexts,
         kRideSettingOperatingMode, true},
        {kSlotLoadBar, "InfoRideSettingsWaitFor", &RideInfoPart::waitFor, &kRideLoadTexts, kRideSettingLoadKind,
         false},
    };
    if (PressListBar(object, eventType, kBars, static_cast<int>(std::size(kBars))))
        return;
    if (StepperEvent(object, eventType, kOperationRows, kOperationRowCount))
        return;
    static const ToggleControl kToggles[] = {
        {kSlotWaitForToggle, kRideSettingWaitFor},
        {kSlotLeaveIfToggle, kRideSettingLeaveIfAnother},
        {kSlotSyncToggle, kRideSettingSynchronise},
    };
    if (ToggleEvent(object, eventType, kToggles, static_cast<int>(std::size(kToggles))))
        return;
    if (eventType == kGUIEventReleased)
        AnswerSelector(object, kBars, static_cast<int>(std::size(kBars)));
}

// ---- Maintenance -------------------------------------------------------------------------------------

void LoInfoRide::BuildMaintenance()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    // Starting from zero puts the first re-read in UpdateMaintenance more than a second after the
    // page is built.
    m_fMaintenanceTimer = 0.0f;
    const float a = kRideInfoWidth;
    const float c = a - 4.0f;
    // Two thirds of the usable width less 20: the label has the first third, and the rest leaves
    // room on the right for the call button.
    const float d = c - c / 3.0f - 20.0f;
    GUIObject* content = m_apSlots[kWindowContent];
    // Makes a left-aligned label and stores it in its slot, or null if it could not be made. The
    // inspection label is limited to a third of the width because the selector sits on the same
    // line.
    auto label = [&](int slot, float y, float maxHeight) {
        GUIText* text =
            SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, y, 0.65f, kLight, kTextLeft, kTextVertCenter);
        if (text != nullptr) {
            text->SetMaxWidth(slot == kSlotInspectionLabel ? c / 3.0f : c, true);
            text->SetMaxHeight(maxHeight, true);
        }
        m_apSlots[slot] = text;
    };
    // One line with a label, a bar and a figure, all placed at the same y. The remap index picks
    // the bar's fill colour through GetRemapColourRgba.
    struct BarRow {
        int bar;
        int label;
        int value;
        const char* key;
        int remap;
        float y;
    };
    static constexpr BarRow kBars[] = {
        {kSlotReliabilityBar, 81, kSlotReliabilityValue, "HUD_RIDE_RELIABILITY", 14, -8.0f},
        {kSlotDowntimeBar, 83, kSlotDowntimeValue, "HUD_RIDE_DOWN_TIME", 28, -20.0f},
    };
    for (const BarRow& row : kBars) {
        label(row.label, row.y, 12.0f);
        char text[kHudTextBufferSize];
        std::snprintf(text, sizeof text, "%s:", Key(row.key));
        // These two captions are written once here; RefreshMaintenance updates only their bars and
        // figures.
        SetValue(row.label, text);
        if (auto* bar = GUILoadingBar::Cast(SpawnScreenObject(kGUITypeLoadingBar, m_iLayer))) {
            m_apSlots[row.bar] = bar;
            bar->SetParent(content);
            bar->SetHorzAnchor(kAnchorRight);
            bar->SetVertAnchor(kAnchorTop);
            bar->SetSize(a / 2.0f, 6.0f);
            // This x comes to -d / 2 - 24, the same as the inspection selector's below, so the
            // bars are centred in line with it.
            bar->SetPositionXY(-4.0f - d / 2.0f - 20.0f, row.y);
            bar->SetSegmentTexture(ScreenSet(kHudSetUI), 30, 31, 32);
            bar->SetColourRGBA(0.25f, 0.25f, 0.25f, 1.0f);
            float colour[4];
            GetRemapColourRgba(row.remap, colour);
            bar->SetSegmentColor(colour);
        }
        m_apSlots[row.value] = SpawnScreenText(m_iLayer, content, kAnchorRight, kAnchorTop, -4.0f, row.y, 0.6f, kFigureOnBody,
                                               kTextRight, kTextVertCenter);
    }
    MakeLabelValue(kSlotInspectionAge, "HUD_RIDE_TIME_SINCE_LAST_INSPECTION", 4.0f, -32.0f, a - 8.0f);
    label(kSlotInspectionLabel, -46.0f, 16.0f);
    MakeListBar(kSlotInspectionBar, d, kAnchorRight, -d / 2.0f - 24.0f, -46.0f, kNameRideInfoMechanic);
    // The call button and its badge are left out while an editor HUD exists. Their slots are then
    // not filled here, and RefreshMaintenance and EventMaintenance have to cope with that.
    if (g_pHudManager == nullptr || g_pHudManager->GetEditorHud() == nullptr) {
        // The earlier helper calls may have used the shared template, so it is reset before the
        // action button style is set.
        style.Reset();
        style.SetActionIconButtonStyle();
        style.SetIconButtonSize(25.0f, 25.0f);
        const int call = kRideInfoPictures.callMechanic;
        style.SetIconButtonImages(call, call, call, call, 3, 4, 4, 4);
        m_apSlots[kSlotCallMechanic] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer),
                                                              content, kAnchorRight, kAnchorTop,
                                                              kNameRideInfoCallMechanic, -12.0f, -46.0f);
        m_apSlots[kSlotMechanicImage] =
            SpawnScreenView(m_iLayer, m_apSlots[kSlotCallMechanic], kAnchorHorzCenter, kAnchorVertCenter, -4.0f, 0.0f,
                            25.0f, 25.0f, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false, kRideInfoPictures.mechanicBadge);
    }
    MakeLabelValue(kSlotBreakdown, "HUD_RIDE_LAST_BREAKDOWN", 4.0f, -62.0f, a - 8.0f);
    GUIText* mechanic = SpawnScreenText(m_iLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, -74.0f, 0.65f, kTextOnBody,
                                        kTextHorzCenter, kTextVertCenter);
    if (mechanic != nullptr) {
        mechanic->SetMaxWidth(c, true);
        mechanic->SetAutoScale(true, 0.6f);
    }
    m_apSlots[kSlotMechanicStatus] = mechanic;
    // The height is a constant because the rows on this page do not depend on the ride's features.
    FinishPage(82.0f);
}

void LoInfoRide::RefreshMaintenance()
{
    const RideInfoPart& ride = m_Info.ride;
    if (GUIView* image = GUIView::Cast(m_apSlots[kSlotMechanicImage])) {
        float colour[4];
        // The badge follows the park's staff uniform colour, with index 0 if there is no game
        // manager. Alpha is forced to 1 because the view was created fully transparent.
        GetRemapColourRgba(g_pGameManager != nullptr ? g_pGameManager->GetStaffUniformColour1() : 0, colour);
        image->SetColourRGBA(colour[0], colour[1], colour[2], 1.0f);
    }
    char text[kHudTextBufferSize];
    const int32_t percents[2] = {ride.reliability, ride.downtime};
    const int bars[2] = {kSlotReliabilityBar, kSlotDowntimeBar};
    const int values[2] = {kSlotReliabilityValue, kSlotDowntimeValue};
    for (int i = 0; i < 2; ++i) {
        std::snprintf(text, sizeof text, "%d%%", percents[i]);
        SetValue(values[i], text);
        // The figure shows the number as it comes, while the bar is limited to 0 to 100 before
        // scaling: 45 fills 0.45, and 120 would read "120%" with a full bar.
        if (auto* bar = GUILoadingBar::Cast(m_apSlots[bars[i]]))
            bar->SetBarCoef(static_cast<float>(std::clamp(percents[i], 0, 100)) / 100.0f);
    }
    std::snprintf(text, sizeof text, "%s:", Key("HUD_RIDE_INSPECTION"));
    SetValue(kSlotInspectionLabel, text);
    RefreshListBar(kSlotInspectionBar, ride.inspection, &kRideInspectionTexts);
    // 255 is a marker for more than four hours, not a number of minutes, so it must be tested
    // before the value is printed. Otherwise 1 takes the singular word and 0 the plural.
    if (ride.minutesSinceInspection == 255)
        std::snprintf(text, sizeof text, "%s", Key("HUD_RIDE_MORE_THAN_4_HOURS"));
    else
        std::snprintf(text, sizeof text, "%d %s", ride.minutesSinceInspection,
                      Key(ride.minutesSinceInspection == 1 ? "HUD_MINUTE" : "HUD_MINUTES"));
    SetValue(kSlotInspectionAge + 1, text);
    GUIText* label = TextAt(kSlotBreakdown);
    GUIText* value = TextAt(kSlotBreakdown + 1);
    GUIText* status = TextAt(kSlotMechanicStatus);
    // The three texts are changed together or not at all, so a breakdown cannot appear beside a
    // status from an earlier refresh.
    if (label == nullptr || value == nullptr || status == nullptr)
        return;
    // A current breakdown is shown only when its mechanic status is also filled in; with either
    // one empty the page falls back to the last breakdown.
    if (ride.currentBreakdown[0] != '\0' && ride.mechanicStatus[0] != '\0') {
        std::snprintf(text, sizeof text, "%s:", Key("HUD_RIDE_CURRENT_BREAKDOWN"));
        label->SetText(text);
        value->SetText(ride.currentBreakdown);
        value->SetTextColor(kNegativeOnBody.Data());
        status->SetText(ride.mechanicStatus);
    } else if (ride.lastBreakdown[0] != '\0') {
        std::snprintf(text, sizeof text, "%s:", Key("HUD_RIDE_LAST_BREAKDOWN"));
        label->SetText(text);
        value->SetText(ride.lastBreakdown);
        // The same text object is used for current and last breakdowns, so the colour has to be
        // set back here after a current one. The old status is cleared for the same reason.
        value->SetTextColor(kFigureOnBody.Data());
        status->SetText("");
    } else {
        label->SetText("");
        value->SetText("");
        status->SetText("");
    }
}

// The page's texts change at most once a second.
void LoInfoRide::UpdateMaintenance(float dt)
{
    m_fMaintenanceTimer += dt;
    if (m_fMaintenanceTimer <= 1.0f)
        return;
    // The timer restarts from zero and drops the excess: two steps of 0.6 reach 1.2, trigger a
    // refresh and leave 0, not 0.2.
    m_fMaintenanceTimer = 0.0f;
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    RefreshPage();
}

// Finds a mechanic for this ride and brings up that person's window. A missing record ends the
// call silently, while a record with found at zero shows its own error text for kWarningSeconds.
void LoInfoRide::CallMechanic()
{
    g_pHudManager->PlayButtonReleaseSound();
    if (g_pGameManager == nullptr)
        return;
    const MechanicSearchRecord* found = g_pGameManager->FindMechanicForRide(m_Thing);
    if (found == nullptr)
        return;
    if (found->found == 0) {
        g_pHudManager->ShowWarning(found->errorText, kWarningSeconds);
        return;
    }
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    if (layouts == nullptr)
        return;
    // A window already open for this mechanic is highlighted instead of opening a second one. This
    // comes before MakeRoomForInfoWindow, since no room is needed in that case.
    if (HudLayout* open = layouts->FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(found->mechanic.code))) {
        open->Highlight();
        return;
    }
    if (MakeRoomForInfoWindow(*layouts) && g_pHudGame != nullptr)
        g_pHudGame->OpenStaffInfoById(&found->mechanic);
}

void LoInfoRide::EventMaintenance(GUIObject* object, int eventType)
{
    static const ListControl kBar = {kSlotInspectionBar, "InfoRideMaintenanceInspection", &RideInfoPart::inspection,
                                     &kRideInspectionTexts, kRideSettingInspection, false};
    if (PressListBar(object, eventType, &kBar, 1))
        return;
    // The null test matters when the call button was not built: an empty slot would otherwise
    // match an event without an object and count as a press of the button.
    if (object == m_apSlots[kSlotCallMechanic] && object != nullptr) {
        if (eventType == kGUIEventPressed)
            g_pHudManager->PlayButtonPressSound();
        else if (eventType == kGUIEventReleased)
            CallMechanic();
        // Other event types on the button end here too, so none of its events reach
        // AnswerSelector.
        return;
    }
    if (eventType == kGUIEventReleased)
        AnswerSelector(object, &kBar, 1);
}

// ---- Music ---------------------------------------------------------------------------------------------

void LoInfoRide::BuildMusic()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetToggleButtonStyle();
    style.SetIconButtonSize(20.0f, 20.0f);
    const float a = kRideInfoWidth;
    GUIObject* content = m_apSlots[kWindowContent];
    m_apSlots[kSlotMusicToggle] = style.CreateToggleButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                           kAnchorLeft, kAnchorTop, kNameRideInfoMusic, 12.0f, -12.0f);
    GUIText* text = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 24.0f, -12.0f, 0.8f, kLight,
                                    kTextLeft, kTextVertCenter);
    if (text != nullptr) {
        text->SetMaxWidth(a - 26.0f, true);
        text->SetAutoScale(true, 0.1f);
    }
    // The label goes into the slot right after the toggle, because RefreshToggleRow is given only
    // the toggle's slot to find the row.
    m_apSlots[kSlotMusicToggle + 1] = text;
    // The x is the bar's centre measured from the left edge, so a bar of width a - 4 spans 2 to a
    // - 2.
    MakeListBar(kSlotMusicStyleBar, a - 4.0f, kAnchorLeft, (a - 4.0f) / 2.0f + 2.0f, -32.0f, nullptr);
    FinishPage(42.0f);
}

void LoInfoRide::RefreshMusic()
{
    RefreshToggleRow(kSlotMusicToggle, Key("HUD_RIDE_PLAY_MUSIC"), m_Info.ride.musicOn, true);
    RefreshListBar(kSlotMusicStyleBar, m_Info.ride.musicStyles, &kRideMusicTexts);
    if (GUIButton* bar = RideInfoButton(m_apSlots[kSlotMusicStyleBar]))
        bar->SetEnabled(bar->IsEnabled() && m_Info.ride.musicOn != 0);
}

// Has the form of the other pages' update methods, for a page with no preview, held stepper or
// timer to advance.
void LoInfoRide::UpdateNothing(float /*dt*/) {}

// Tries the style bar first and the music toggle second; a release neither of them takes is passed
// on as a possible answer from the style selector.
void LoInfoRide::EventMusic(GUIObject* object, int eventType)
{
    static const ListControl kBar = {kSlotMusicStyleBar, "InfoRideMusicStyle", &RideInfoPart::musicStyles,
                                     &kRideMusicTexts, kRideSettingMusicStyle, false};
    if (PressListBar(object, eventType, &kBar, 1))
        return;
    static const ToggleControl kToggle = {kSlotMusicToggle, kRideSettingMusic};
    if (ToggleEvent(object, eventType, &kToggle, 1))
        return;
    if (eventType == kGUIEventReleased)
        AnswerSelector(object, &kBar, 1);
}
