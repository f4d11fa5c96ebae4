// The ride window's graphs, income and customers pages.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIGraphView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/ControlNames.h"
#include "screens/info/LoInfoRide.h"
#include "screens/info/LoListGuest.h"

namespace {
constexpr ScreenRgba kLight{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kAxis{1.0f, 1.0f, 1.0f, 0.5f};
constexpr float kListHeight = 120.0f;
// Time labels have no slot of their own. MakeXAxis names them with this pattern, and
// DestroyAxisLabels and SetAxisAlpha find them again by building the same names, so the three must
// share it.
constexpr char kXAxisName[] = "RideContentGraphXAxis%d";

// Gives null both for an empty slot and for an object of another type, so callers test the result
// once before they use the list.
GUIMultiView* List(GUIObject* object)
{
    return object != nullptr && object->GetType() == kGUITypeMultiView ? static_cast<GUIMultiView*>(object)
                                                                        : nullptr;
}

// Lists and items: the guest list's filters by the customers page's buttons.
constexpr int kGuestListThinking = 5;
constexpr int kGuestListOnRide = 3;
constexpr int kGuestListQueuing = 4;
} // namespace

// ---- Graphs --------------------------------------------------------------------------------------

void LoInfoRide::BuildGraphs()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    // The record is refilled before anything is made from it: the graph flags below decide which
    // buttons exist, and the logging flag decides whether the graph gets data.
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    m_bGraphScroll = true;
    // Kept because the next line overwrites the width; the status text further down is limited by
    // the width the window had before this page.
    const float before = m_vSize.x;
    m_vSize.x = kRideInfoWidth;
    const float d = kRideInfoWidth - 4.0f;
    // The scrolled content is eight times as wide as the visible list. MakeXAxis works out the
    // same width again for its label count, so a change here must be made there too.
    const float contentWidth = 8.0f * d;
    GUIObject* content = m_apSlots[kWindowContent];
    style.SetFrameColor(0.25f, 0.2f, 0.15f, 1.0f);
    m_apSlots[kSlotGraphFrame] = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content,
                                                       kAnchorHorzCenter, kAnchorTop, nullptr, 0.0f, -84.0f,
                                                       d + 4.0f, kListHeight + 4.0f);
    GUIMultiView* list = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, m_iLayer));
    m_apSlots[kSlotGraphList] = list;
    if (list != nullptr) {
        list->SetParent(content);
        list->SetHorzAnchor(kAnchorHorzCenter);
        list->SetVertAnchor(kAnchorTop);
        list->SetSize(d, kListHeight);
        list->SetPositionXY(0.0f, -84.0f);
        list->SetOrderType(1);
        if (GUIContentView* view = list->GetContentView())
            view->SetColourRGBA(0.0f, 0.0f, 0.0f, 1.0f);
        list->SetContentSize(contentWidth, kListHeight);
        list->AddHorzScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorBottom, 4.0f, 5.0f);
        list->AddHorzScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 12.0f, 0.0f, 0.0f);
        GUIContentView* view = list->GetContentView();
        if (auto* graph = GUIGraphView::Cast(SpawnScreenObject(kGUITypeGraphView, m_iLayer))) {
            m_apSlots[kSlotGraph] = graph;
            graph->SetParent(view);
            graph->SetHorzAnchor(kAnchorLeft);
            graph->SetVertAnchor(kAnchorVertCenter);
            graph->SetSize(contentWidth, kListHeight);
            // The position is that of the graph's centre, so half its width from the left anchor
            // makes it fill the content from the left edge.
            graph->SetPositionXY(contentWidth / 2.0f, 0.0f);
            graph->SetColourRGBA(0.0745f, 0.3255f, 0.0f, 1.0f);
            graph->SetCanCollide(true);
            graph->SetGraphWidth(contentWidth);
        }
        // An invisible view, its alpha being zero, that exists to be scrolled to: UpdateGraphs
        // moves it along the content and asks the content view to bring it into sight.
        m_apSlots[kSlotGraphMarker] = SpawnScreenView(m_iLayer, view, kAnchorLeft, kAnchorVertCenter, 0.0f, 0.0f, 3.0f,
                                                      kListHeight, ScreenRgba{0.139f, 0.472f, 0.094f, 0.0f}, false);
    }
    // Has to follow the creation of the graph, because it hands the data to whatever stands in the
    // graph's slot.
    GiveGraphData();
    GUIText* status = SpawnScreenText(m_iLayer, content, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 12.0f, 0.8f,
                                      ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, kTextHorzCenter, kTextVertCenter);
    if (status != nullptr) {
        status->SetMaxWidth(before - 12.0f, true);
        status->SetAutoScale(true, 0.5f);
    }
    m_apSlots[kSlotGraphStatus] = status;
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonSize(d / 4.0f, 20.0f);
    style.SetTextButtonTextScale(0.65f, 0.65f);
    style.SetTextButtonImages(15, 15, 11, 11);
    // Centre of the first button: half of a button's width, d / 4, plus a margin of 2. Each button
    // made moves x on by a full button width, so four fill the row.
    float x = d / 8.0f + 2.0f;
    for (int kind = 0; kind < kRideGraphCount; ++kind) {
        // The shift binds tighter than the mask, so this tests bit number kind. A kind that is not
        // offered gets no button and does not advance x, so the remaining buttons close up to the
        // left.
        if ((m_Info.ride.graphFlags >> kind & 1) == 0)
            continue;
        // On the window's own layer, so that another window drawn over this one covers them.
        GUIButtonFrame* button = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), content,
                                                        kAnchorLeft, kAnchorTop, HudText(kRideGraphs[kind].nameKey),
                                                        kRideGraphs[kind].buttonName, x, -12.0f);
        if (button != nullptr)
            button->SetCanToggle(true);
        CentreButtonLabel(button);
        // The slot follows the kind and not the place in the row, which lets ConfigureGraph and
        // EventGraphs turn a slot back into a kind. There is room for four kinds before
        // kSlotGraphMarker begins.
        m_apSlots[kSlotGraphButtonFirst + kind] = button;
        x += d / 4.0f;
        // The first kind offered becomes the graph when none is chosen yet; an earlier choice is
        // kept. With no kind offered the index stays -1, and ConfigureGraph then stops before it
        // sets any scale.
        if (m_iGraph < 0)
            m_iGraph = kind;
    }
    style.Reset();
    style.SetFrameColor(0.25f, 0.2f, 0.15f, 1.0f);
    style.SetFrameImage(51);
    style.SetFrameCornerSize(8.0f, 8.0f);
    m_apSlots[kSlotStationPanel] = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content,
                                                         kAnchorHorzCenter, kAnchorTop, nullptr, 0.0f, 6.0f, 128.0f,
                                                         20.0f);
    GUIText* station = SpawnScreenText(m_iLayer, m_apSlots[kSlotStationPanel], kAnchorHorzCenter, kAnchorVertCenter,
                                       0.0f, 0.0f, 0.7f, kLight, kTextHorzCenter, kTextVertCenter);
    if (station != nullptr) {
        station->SetMaxWidth(120.0f, true);
        station->SetAutoScale(true, 0.2f);
    }
    m_apSlots[kSlotStationText] = station;
    // Hidden before ConfigureGraph runs, since that call shows the panel and slides it in if a
    // train is being measured at this moment.
    Show(kSlotStationPanel, false);
    m_vSize = {kRideInfoWidth, 148.0f};
    style.ResizeWindowWidth(m_Parts, kRideInfoWidth);
    style.ResizeWindowHeight(m_Parts, 148.0f);
    // The order matters. ConfigureGraph sets the horizontal scale that MakeXAxis divides by, the
    // new time labels then need their alpha set, and the last call fills in the marker and the
    // texts without waiting for the next update.
    ConfigureGraph();
    MakeXAxis();
    SetAxisAlpha();
    UpdateGraphs(0.0f);
}

// The graph's data: the game's live record while a train is measured.
void LoInfoRide::GiveGraphData()
{
    // Cleared first, so that no pointer into an earlier record survives when there is nothing to
    // measure. The sample count's address then serves as the sign that data exists: without it the
    // graph is given null. The graph receives the address of a member, which lives as long as the
    // window.
    m_GraphData = GUIRideMeasurement{};
    const RideMeasurement* record = m_Info.ride.pMeasurement;
    if (record != nullptr && m_Info.ride.logging != 0) {
        m_GraphData.sampleCount = &record->sampleCount;
        m_GraphData.currentSample = &record->currentSample;
        m_GraphData.verticalG = record->verticalG;
        m_GraphData.lateralG = record->lateralG;
        m_GraphData.velocity = record->velocity;
        m_GraphData.altitude = record->altitude;
    }
    if (auto* graph = GUIGraphView::Cast(m_apSlots[kSlotGraph]))
        graph->SetData(m_GraphData.sampleCount != nullptr ? &m_GraphData : nullptr);
}

// Applies the chosen kind to the buttons, the scales, the graph and the value axis. It leaves the
// time axis alone, because the horizontal scale is the same for all kinds. BuildGraphs calls it
// once, and EventGraphs calls it on each release of a graph button.
void LoInfoRide::ConfigureGraph()
{
    // The chosen kind's button gets the false state and the others true. This comes before the
    // range check, so with no graph chosen all buttons present are set to true.
    for (int kind = 0; kind < kRideGraphCount; ++kind)
        if (GUIButton* button = RideInfoButton(m_apSlots[kSlotGraphButtonFirst + kind]))
            button->SetToggleState(kind != m_iGraph);
    auto* graph = GUIGraphView::Cast(m_apSlots[kSlotGraph]);
    if (m_iGraph < 0 || m_iGraph >= kRideGraphCount)
        return;
    const RideGraphRow& row = kRideGraphs[m_iGraph];
    const float half = HudGUIScale() * 0.5f;
    m_fGraphXScale = kRideGraphXScale * half;
    m_fGraphYScale = row.yScale * half;
    m_fGraphYStep = static_cast<float>(row.yStep);
    m_fGraphYOffset = 0.0f;
    // Centred kinds have values on both sides of zero, so the zero line is raised by half the grid
    // lines that fit. The GUI scale cancels out of the count, which is 240 / (yStep * yScale). If
    // that product is 40, six lines fit and zero lies three spacings up; with seven lines it would
    // still be three, as the halving drops the remainder.
    if (row.centred) {
        const int lines = static_cast<int>(kListHeight * HudGUIScale() / (m_fGraphYStep * m_fGraphYScale));
        m_fGraphYOffset = m_fGraphYScale * m_fGraphYStep * static_cast<float>(lines / 2);
    }
    if (graph != nullptr) {
        graph->SetKind(m_iGraph);
        graph->SetGridSpacing(kRideGraphXStep, m_fGraphYStep);
        graph->SetScale(m_fGraphXScale, m_fGraphYScale);
        graph->SetYOffset(m_fGraphYOffset);
    }
    MakeYAxis();
    // Notes the state that is being shown, so that UpdateGraphs reacts to a later change and does
    // not slide the panel in a second time straight after the page is built.
    m_bLastLogging = m_Info.ride.logging != 0;
    SetAxisAlpha();
    if (m_bLastLogging && m_apSlots[kSlotStationPanel] != nullptr) {
        Show(kSlotStationPanel, true);
        m_apSlots[kSlotStationPanel]->PlayChildObjectAnim(nullptr, "SlideInfoIn");
    }
}

// Value labels on every second grid line, from the bottom: speeds, heights, or g about the middle.
void LoInfoRide::MakeYAxis()
{
    DestroyScreenObject(m_apSlots[kSlotGraphAxis]);
    GUIObject* list = m_apSlots[kSlotGraphList];
    if (list == nullptr || m_iGraph < 0 || m_fGraphYScale <= 0.0f)
        return;
    // The strip's parent is the list itself and not its content view, so the value labels keep
    // their place while the curve and the time labels scroll past. The labels are children of this
    // one strip, which is the single object the window keeps a slot for.
    m_apSlots[kSlotGraphAxis] =
        SpawnScreenView(m_iLayer, list, kAnchorLeft, kAnchorVertCenter, 4.0f, 0.0f, 8.0f, kListHeight,
                        ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
    GUIObject* strip = m_apSlots[kSlotGraphAxis];
    const float scale = HudGUIScale();
    // The same count as in ConfigureGraph; the two must agree, or the 0g label would not fall on
    // the raised zero line. It divides by the grid step, so a row of kRideGraphs needs a yStep
    // above zero.
    const int lines = static_cast<int>(kListHeight * scale / (m_fGraphYStep * m_fGraphYScale));
    if (lines < 1 || strip == nullptr)
        return;
    // Division drops the fraction towards zero, so both 6 and 7 lines give -3. The label at line
    // lines / 2 therefore reads 0g, matching the offset set in ConfigureGraph.
    const int low = lines / -2;
    const bool centred = kRideGraphs[m_iGraph].centred;
    float g = 4.0f;
    char text[kHudTextBufferSize];
    // g is the label's height in layout units, which is why the pixel spacing is divided by the
    // GUI scale. It advances in the loop header so that lines skipped below still count. Each step
    // is half a unit shorter than the grid spacing.
    for (int i = 0; i < lines; ++i, g += m_fGraphYStep / scale * m_fGraphYScale - 0.5f) {
        if ((i % 2 == 0) == centred)
            continue;
        switch (m_iGraph) {
        case 0: FormatSpeed(text, sizeof text, 10 * i); break;
        case 1: FormatDistanceFloat(text, sizeof text, static_cast<float>(-10 + 7 * i)); break;
        default: std::snprintf(text, sizeof text, "%dg", i + low); break;
        }
        if (GUIText* label = SpawnScreenText(m_iLayer, strip, kAnchorLeft, kAnchorBottom, 2.0f, g, 0.6f, kAxis,
                                             kTextLeft, kTextVertCenter))
            label->SetText(text);
    }
    SetAxisAlpha();
}

// Time labels every five seconds along the list's content.
void LoInfoRide::MakeXAxis()
{
    auto* list = List(m_apSlots[kSlotGraphList]);
    GUIContentView* view = list != nullptr ? list->GetContentView() : nullptr;
    // The horizontal scale stays at its initial zero until a graph has been configured, and the
    // count below divides by it.
    if (view == nullptr || m_fGraphXScale <= 0.0f)
        return;
    const float scale = HudGUIScale();
    const float width = 8.0f * (kRideInfoWidth - 4.0f);
    // Whole intervals of five grid steps that fit the content, a grid step standing for one
    // second. Both the width and the scale grow with the GUI scale, so the count does not depend
    // on it.
    const int n = static_cast<int>(width * scale / (kRideGraphXStep * m_fGraphXScale * 5.0f));
    char name[48];
    char text[kHudTextBufferSize];
    // The upper bound is included because the first label stands at time zero: n intervals have n
    // + 1 ends. The labels read 0, 5, 10 seconds and so on.
    for (int i = 0; i <= n; ++i) {
        GUIText* label = SpawnScreenText(m_iLayer, view, kAnchorLeft, kAnchorTop,
                                         2.0f + static_cast<float>(i) * 5.0f * kRideGraphXStep / scale * m_fGraphXScale,
                                         0.0f, 0.6f, kAxis, kTextLeft, kTextTop);
        if (label == nullptr)
            continue;
        std::snprintf(name, sizeof name, kXAxisName, i);
        label->SetID(name);
        FormatDuration(text, sizeof text, static_cast<uint32_t>(5 * i));
        label->SetText(text);
    }
    // Counts the numbers used in names, including one whose label could not be made. The loops
    // that look the labels up thus reach the last number even if there is a gap.
    m_iAxisLabels = n + 1;
}

// Needs the list still in its slot, as the time labels can be reached only through its content
// view. If the view is gone the loop does nothing, but the count is still reset, so later loops do
// not look for labels that no longer exist.
void LoInfoRide::DestroyAxisLabels()
{
    auto* list = List(m_apSlots[kSlotGraphList]);
    GUIContentView* view = list != nullptr ? list->GetContentView() : nullptr;
    char name[48];
    for (int i = 0; i < m_iAxisLabels && view != nullptr; ++i) {
        std::snprintf(name, sizeof name, kXAxisName, i);
        DestroyScreenGUIObject(view->FindChild(name, false));
    }
    m_iAxisLabels = 0;
    DestroyScreenObject(m_apSlots[kSlotGraphAxis]);
}

// Hides both axes while no train is measured and shows them while one is, without making them
// anew. New labels start with their own alpha, so this has to run after either axis is built.
void LoInfoRide::SetAxisAlpha()
{
    const float alpha = m_Info.ride.logging != 0 ? 1.0f : 0.0f;
    if (GUIObject* strip = m_apSlots[kSlotGraphAxis])
        strip->SetMasterAlpha(alpha);
    auto* list = List(m_apSlots[kSlotGraphList]);
    GUIContentView* view = list != nullptr ? list->GetContentView() : nullptr;
    char name[48];
    for (int i = 0; i < m_iAxisLabels && view != nullptr; ++i) {
        std::snprintf(name, sizeof name, kXAxisName, i);
        if (GUIObject* label = view->FindChild(name, false))
            label->SetMasterAlpha(alpha);
    }
}

void LoInfoRide::UpdateGraphs(float /*dt*/)
{
    // The page reads the record afresh on each update, because a test can start, stop or gain
    // samples without anything being pressed in this window.
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    const RideInfoPart& ride = m_Info.ride;
    auto* graph = GUIGraphView::Cast(m_apSlots[kSlotGraph]);
    auto* list = List(m_apSlots[kSlotGraphList]);
    if (graph != nullptr && list != nullptr && m_apSlots[kSlotGraphMarker] != nullptr) {
        // A stretch as wide as the list that starts at the marker ends 32 units past the current
        // sample. With a list 200 wide and the sample at 500, the marker goes to 500 - 200 + 32 =
        // 332 and the stretch ends at 532. Until the sample has passed the list's width less 32,
        // the marker stays at 0.
        const float x = std::max(static_cast<float>(graph->GetCurrentX()) / HudGUIScale() - list->GetWidth() + 32.0f,
                                 0.0f);
        m_apSlots[kSlotGraphMarker]->SetPositionXY(x, 0.0f);
        // The marker moves even when following is off, so switching it on again scrolls straight
        // to the current sample.
        if (m_bGraphScroll && list->GetContentView() != nullptr)
            list->GetContentView()->ScrollToChild(m_apSlots[kSlotGraphMarker], true);
    }
    const bool logging = ride.logging != 0;
    if (logging) {
        // The core does not keep which station the test is logged from.
        char text[kHudTextBufferSize];
        std::snprintf(text, sizeof text, "%s %s", HudText("HUD_RIDE_LOGGING_DATA_FROM"),
                      HudText("HUD_RIDE_GRAPH_STATION"));
        SetValue(kSlotStationText, text);
    }
    const int samples = ride.pMeasurement != nullptr
                            ? std::min<int>(ride.pMeasurement->sampleCount, kGraphSampleCapacity)
                            : 0;
    // Being measured is not enough: a test that has no samples yet, or no measurement record,
    // still shows the notice. An empty text takes the notice away.
    SetValue(kSlotGraphStatus, !logging || samples == 0 ? HudText("HUD_RIDE_GRAPH_NO_DATA") : "");
    // The data pointers were chosen for the previous state, so they are chosen again. At the start
    // of a test the graph gets the live record, and at the end it gets null and lets go of it.
    if (logging != m_bLastLogging) {
        m_bLastLogging = logging;
        GiveGraphData();
        SetAxisAlpha();
        if (logging && m_apSlots[kSlotStationPanel] != nullptr) {
            Show(kSlotStationPanel, true);
            m_apSlots[kSlotStationPanel]->PlayChildObjectAnim(nullptr, "SlideInfoIn");
        }
    }
}

// The graphs page refills and shows the record in UpdateGraphs, so a refresh has nothing to add.
void LoInfoRide::RefreshNothing() {}

// Releasing another graph's button switches to that graph and leaves following as it was;
// releasing the current graph's button turns following on or off. A drag on the graph itself ends
// following.
void LoInfoRide::EventGraphs(GUIObject* object, int eventType)
{
    for (int kind = 0; kind < kRideGraphCount; ++kind) {
        // Kinds without a button have an empty slot, so a null object would match one of them if
        // it were not ruled out first.
        if (object == nullptr || object != m_apSlots[kSlotGraphButtonFirst + kind])
            continue;
        if (eventType == kGUIEventPressed) {
            g_pHudManager->PlayButtonPressSound();
        } else if (eventType == kGUIEventReleased) {
            g_pHudManager->PlayButtonReleaseSound();
            if (kind == m_iGraph)
                m_bGraphScroll = !m_bGraphScroll;
            m_iGraph = kind;
            // Runs for the current graph too: the buttons can toggle, and this puts their states
            // back in line with the chosen kind.
            ConfigureGraph();
        }
        return;
    }
    if (object == m_apSlots[kSlotGraph] && object != nullptr) {
        if (eventType == kGUIEventReleased && m_Info.ride.logging != 0 && m_apSlots[kSlotStationPanel] != nullptr) {
            Show(kSlotStationPanel, true);
            m_apSlots[kSlotStationPanel]->PlayChildObjectAnim(nullptr, "SlideInfoIn");
        } else if (eventType == kGUIEventReleasedByMove) {
            // Otherwise the next update would scroll back to the marker and undo the player's
            // drag.
            m_bGraphScroll = false;
        }
    }
}

// ---- Income ----------------------------------------------------------------------------------------

const LoInfoRide::StepperControl LoInfoRide::kPriceRows[kPriceRowCount] = {
    {kSlotPriceRow, kRideSettingPrice, -1, &RideInfoPart::priceRange},
    {kSlotSecondaryPriceRow, kRideSettingSecondaryPrice, -1, &RideInfoPart::secondaryPriceRange},
};

// Stacks a row for each price feature the record reports, then four rows that are made for any
// ride. The features are read once here, so a row that appears or goes needs the page built again.
void LoInfoRide::BuildIncome()
{
    if (g_pHudTemplates == nullptr)
        return;
    g_pHudTemplates->Reset();
    const float b = kRideInfoWidth;
    const uint32_t features = m_Info.ride.features;
    // y is where the next row goes and e the height the optional rows have added; both move by 18
    // per row. With the price and the same-price toggle, y is -38 and e is 36, so the total profit
    // stands at -82 and the page is 90 high.
    float y = -2.0f;
    float e = 0.0f;
    if ((features & kRideInfoFeaturePrice) != 0) {
        MakeStepperRow(kSlotPriceRow, -2.0f, nullptr, false);
        y = -20.0f;
        e = 18.0f;
    }
    struct IncomeRow {
        uint32_t feature;
        int slot;
        bool toggle;
        bool stepper;
    };
    // The order of this table is the order on the page. A row with neither flag is a label with
    // its value.
    static constexpr IncomeRow kRows[] = {
        {kRideInfoFeatureSamePrice, kSlotSamePrice, true, false},
        {kRideInfoFeatureProfitPerItem, kSlotProfitPerItem, false, false},
        {kRideInfoFeatureSecondaryPrice, kSlotSecondaryPriceRow, false, true},
        {kRideInfoFeatureSameSecondaryPrice, kSlotSameSecondaryPrice, true, false},
        {kRideInfoFeatureSecondaryProfitPerItem, kSlotSecondaryProfit, false, false},
    };
    for (const IncomeRow& row : kRows) {
        if ((features & row.feature) == 0)
            continue;
        if (row.stepper)
            MakeStepperRow(row.slot, y, nullptr, false);
        else if (row.toggle)
            MakeToggleRow(row.slot, 10.0f, y - 8.0f, b - 22.0f, kNameRideInfoSamePrice);
        else
            MakeLabelValue(row.slot, "HUD_RIDE_PROFIT_PER_ITEM_SOLD", 4.0f, y - 6.0f, b - 8.0f);
        y -= 18.0f;
        e += 18.0f;
    }
    // A label and value pair takes two slots, the label in the one named and the value in the
    // next, which is why RefreshIncome writes to slot + 1.
    MakeLabelValue(kSlotIncome, "HUD_RIDE_INCOME", 4.0f, y - 6.0f, b - 8.0f);
    MakeLabelValue(kSlotRunningCost, "HUD_RIDE_RUNNING_COST", 4.0f, y - 18.0f, b - 8.0f);
    MakeLabelValue(kSlotProfit, "HUD_RIDE_PROFIT", 4.0f, y - 30.0f, b - 8.0f);
    MakeLabelValue(kSlotTotalProfit, "HUD_RIDE_TOTAL_PROFIT", 4.0f, y - 44.0f, b - 8.0f);
    FinishPage(e + 54.0f);
}

void LoInfoRide::RefreshIncome()
{
    const RideInfoPart& ride = m_Info.ride;
    // A ride sells no item: its row is the ride's own price.
    RefreshStepperRow(kSlotPriceRow, ride.itemName[0] != '\0' ? ride.itemName : HudText("HUD_RIDE_RIDE_PRICE"),
                      kValueMoney, ride.priceRange, kRideInfoFeaturePrice, nullptr, false, 0);
    RefreshStepperRow(kSlotSecondaryPriceRow, ride.secondaryItemName, kValueMoney, ride.secondaryPriceRange,
                      kRideInfoFeatureSecondaryPrice, nullptr, false, 0);
    const char* same = HudText("HUD_RIDE_SAME_PRICE_THROUGHOUT");
    // The toggles exist only if BuildIncome found their feature, so an empty slot means there is
    // no row to refresh.
    if (m_apSlots[kSlotSamePrice] != nullptr)
        RefreshToggleRow(kSlotSamePrice, same, ride.samePrice, true);
    if (m_apSlots[kSlotSameSecondaryPrice] != nullptr)
        RefreshToggleRow(kSlotSameSecondaryPrice, HudText("HUD_RIDE_SAME_PRICE_THROUGHOUT"),
                         ride.sameSecondaryPrice, true);
    char money[kHudTextBufferSize];
    char text[kHudTextBufferSize * 2];
    FormatMoney(money, sizeof money, ride.profitPerItem[0]);
    SetValue(kSlotProfitPerItem + 1, money);
    FormatMoney(money, sizeof money, ride.profitPerItem[1]);
    SetValue(kSlotSecondaryProfit + 1, money);
    char perHour[kHudTextBufferSize];
    std::snprintf(perHour, sizeof perHour, "%s", HudText("HUD_RIDE_PER_HOUR"));
    // kMoneyNone marks a figure that does not exist. For income, profit and total profit the label
    // and value are both hidden, and the text formatted from the marker is discarded. The running
    // cost row stays visible and says that the figure is unknown.
    const bool income = ride.incomePerHour != kMoneyNone;
    Show(kSlotIncome, income);
    Show(kSlotIncome + 1, income);
    FormatMoney(money, sizeof money, ride.incomePerHour);
    std::snprintf(text, sizeof text, "%s %s", money, perHour);
    SetValue(kSlotIncome + 1, income ? text : "");
    if (ride.runningCostPerHour == kMoneyNone) {
        SetValue(kSlotRunningCost + 1, HudText("HUD_RIDE_UNKNOWN"));
    } else {
        FormatMoney(money, sizeof money, ride.runningCostPerHour);
        std::snprintf(text, sizeof text, "%s %s", money, perHour);
        SetValue(kSlotRunningCost + 1, text);
    }
    const bool profit = ride.profitPerHour != kMoneyNone;
    Show(kSlotProfit, profit);
    Show(kSlotProfit + 1, profit);
    FormatMoneyWhole(money, sizeof money, ride.profitPerHour);
    std::snprintf(text, sizeof text, "%s %s", money, perHour);
    SetValue(kSlotProfit + 1, profit ? text : "");
    const bool total = ride.totalProfit != kMoneyNone;
    Show(kSlotTotalProfit, total);
    Show(kSlotTotalProfit + 1, total);
    FormatMoney(money, sizeof money, ride.totalProfit);
    SetValue(kSlotTotalProfit + 1, total ? money : "");
}

void LoInfoRide::UpdateIncome(float dt)
{
    // Repeats the price step while a button is held. It takes the same table as EventIncome, so
    // the held button leads to the same setting as the first press.
    UpdateHold(dt, kPriceRows, kPriceRowCount);
}

void LoInfoRide::EventIncome(GUIObject* object, int eventType)
{
    // A stepper that takes the event ends the matter; only what is left over is offered to the two
    // toggles.
    if (StepperEvent(object, eventType, kPriceRows, kPriceRowCount))
        return;
    static const ToggleControl kToggles[] = {{kSlotSamePrice, kRideSettingSamePrice},
                                             {kSlotSameSecondaryPrice, kRideSettingSameSecondaryPrice}};
    ToggleEvent(object, eventType, kToggles, static_cast<int>(std::size(kToggles)));
}

// ---- Customers ---------------------------------------------------------------------------------------

void LoInfoRide::BuildCustomers()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    const RideInfoPart& ride = m_Info.ride;
    // Leaves 28 units free at the right edge, where the guest buttons stand.
    const float b = kRideInfoWidth - 28.0f;
    const bool shop = ride.isShop != 0;
    // Nine rows take two slots each, 191 to 208, right up to kSlotGuestsThoughts. RefreshCustomers
    // addresses the values by fixed offsets, so a row that is left out must still move slot on by
    // two.
    int slot = kSlotCustomerRowsFirst;
    auto row = [&](const char* key, float y) {
        MakeLabelValue(slot, key, 4.0f, y, b);
        slot += 2;
    };
    row("HUD_RIDE_CUSTOMERS", -8.0f);
    row("HUD_RIDE_POPULARITY", -20.0f);
    row("HUD_RIDE_SATISFACTION", -32.0f);
    // y and height again grow together. A ride that sells nothing has its total at -60, its
    // favourite row at -72 and its building year at -88, and the page is 76 + 22 = 98 high.
    float y = -42.0f;
    float height = 40.0f;
    if (!shop) {
        row("HUD_RIDE_QUEUE_TIME", -44.0f);
        y = -54.0f;
        height = 52.0f;
    } else {
        slot += 2;
    }
    const struct {
        const char* name;
        int32_t sold;
    } kItems[] = {{ride.itemName, ride.itemsSold[0]}, {ride.secondaryItemName, ride.itemsSold[1]}};
    for (const auto& item : kItems) {
        // A negative count means that the item does not exist; an item with zero sales still gets
        // its row.
        if (item.sold >= 0) {
            char label[kHudTextBufferSize];
            std::snprintf(label, sizeof label, "%s %s:", item.name, HudText("HUD_RIDE_SOLD"));
            // The label is composed here and carries its own colon, so the row is told not to add
            // one.
            MakeLabelValue(slot, label, 4.0f, y - 6.0f, b, false);
            y -= 12.0f;
            height += 12.0f;
        }
        slot += 2;
    }
    row("HUD_RIDE_TOTAL_CUSTOMERS", y - 6.0f);
    y -= 12.0f;
    height += 12.0f;
    if (!shop) {
        row("HUD_RIDE_FAVORITE_RIDE_OF", y - 6.0f);
        y -= 12.0f;
        height += 12.0f;
    } else {
        slot += 2;
    }
    row("HUD_RIDE_BUILT", y - 10.0f);
    style.Reset();
    style.SetInfoIconButtonStyle();
    style.SetIconButtonBodyColorUp(1.0f, 1.0f, 1.0f, 1.0f);
    struct GuestButton {
        int slot;
        const char* name;
        int image;
        float y;
    };
    const GuestButton kButtons[] = {
        {kSlotGuestsThoughts, kNameRideInfoGuestsThoughts, kRideInfoPictures.guestsThinking, -16.0f},
        {kSlotGuestsOn, kNameRideInfoGuestsOn, kRideInfoPictures.guestsOnRide, -46.0f},
        {kSlotGuestsQueue, kNameRideInfoGuestsQueue, kRideInfoPictures.guestsQueuing, -76.0f},
    };
    for (const GuestButton& button : kButtons) {
        // A shop keeps just the thoughts button. The other two slots stay empty, which
        // EventCustomers allows for.
        if (shop && button.slot != kSlotGuestsThoughts)
            continue;
        style.SetIconButtonImages(button.image, button.image, button.image, button.image, 3, 4, 4, 4);
        m_apSlots[button.slot] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer),
                                                        m_apSlots[kWindowContent], kAnchorRight, kAnchorTop,
                                                        button.name, -14.0f, button.y);
    }
    FinishPage(height + 22.0f);
}

void LoInfoRide::RefreshCustomers()
{
    const RideInfoPart& ride = m_Info.ride;
    char digits[32];
    char number[64];
    char text[kHudTextBufferSize * 2];
    // Each call overwrites the same number buffer and returns it, so two results must not be used
    // in one statement.
    auto separated = [&](int32_t value) {
        std::snprintf(digits, sizeof digits, "%d", value);
        InsertThousandsSeparators(digits, number, sizeof number);
        return number;
    };
    std::snprintf(text, sizeof text, "%s %s", separated(ride.customersPerHour), HudText("HUD_RIDE_PER_HOUR"));
    SetValue(kSlotCustomerRowsFirst + 1, text);
    const uint8_t percents[2] = {ride.popularity, ride.satisfaction};
    for (int i = 0; i < 2; ++i) {
        // 255 stands for a figure not yet known and must be caught before it is printed as a
        // percentage. The index leads to offsets 3 and 5, the values of the popularity and
        // satisfaction rows.
        if (percents[i] == 255)
            std::snprintf(text, sizeof text, "%s", HudText("HUD_RIDE_UNKNOWN"));
        else
            std::snprintf(text, sizeof text, "%d%%", percents[i]);
        SetValue(kSlotCustomerRowsFirst + 3 + 2 * i, text);
    }
    if (ride.queueTime == 0)
        std::snprintf(text, sizeof text, "%s", HudText("HUD_NONE"));
    else
        std::snprintf(text, sizeof text, "%d %s", ride.queueTime, HudText("HUD_MINUTES"));
    // This value and those below are written whatever the ride is, including for rows that
    // BuildCustomers may have left out.
    SetValue(kSlotCustomerRowsFirst + 7, text);
    SetValue(kSlotCustomerRowsFirst + 9, separated(ride.itemsSold[0]));
    SetValue(kSlotCustomerRowsFirst + 11, separated(ride.itemsSold[1]));
    SetValue(kSlotCustomerRowsFirst + 13, separated(static_cast<int32_t>(ride.totalCustomers)));
    std::snprintf(text, sizeof text, "%s %s", separated(ride.favouriteOf), HudText("HUD_GUEST_GUESTS"));
    SetValue(kSlotCustomerRowsFirst + 15, text);
    if (ride.age == 0)
        std::snprintf(text, sizeof text, "%s", HudText("HUD_RIDE_THIS_YEAR"));
    else if (ride.age == 1)
        std::snprintf(text, sizeof text, "%s", HudText("HUD_RIDE_LAST_YEAR"));
    else
        std::snprintf(text, sizeof text, "%d %s", ride.age, HudText("HUD_RIDE_YEARS_AGO"));
    SetValue(kSlotCustomerRowsFirst + 17, text);
}

void LoInfoRide::EventCustomers(GUIObject* object, int eventType)
{
    static constexpr struct {
        int slot;
        int mode;
    } kButtons[] = {{kSlotGuestsThoughts, kGuestListThinking},
                    {kSlotGuestsOn, kGuestListOnRide},
                    {kSlotGuestsQueue, kGuestListQueuing}};
    for (const auto& button : kButtons) {
        // The null test comes first because a shop's two missing buttons leave empty slots that a
        // null object would equal.
        if (object == nullptr || object != m_apSlots[button.slot])
            continue;
        if (eventType == kGUIEventPressed) {
            g_pHudManager->PlayButtonPressSound();
            return;
        }
        // Events other than press and release, such as a release after dragging, end here without
        // opening the guest list.
        if (eventType != kGUIEventReleased)
            return;
        g_pHudManager->PlayButtonReleaseSound();
        LoListGuest::ShowForRide(button.mode, m_Info.ride.rideIndex);
        return;
    }
}
