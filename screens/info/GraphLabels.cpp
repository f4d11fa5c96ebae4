// The history graphs' scales and axis labels.
#include "screens/info/GraphLabels.h"

#include <algorithm>
#include <cstdio>

#include "gui/GUIGraphViewFinance.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ScreenParts.h"

namespace {
// Works out a history's scale, spawns month and value labels over the graph, and passes the
// matching margins and range to the graph. A Label function first scales the history, then
// BeginLabels replaces the old container and stores the scale in GraphLabels, and the texts and
// ticks are placed by the same fractions of the graph's size. ApplyGraphScale reads what was
// stored, so it has to follow the labelling. A history with fewer than two samples leaves the
// margins and range at 0.
constexpr int64_t kMoneyEmptyTop = 360;       // 36.00 when every sample is 0
constexpr int kByteEmptyTop = 24;
constexpr int kFirstMonth = 2;                // March
constexpr int kLastMonth = 9;                 // October
constexpr int kValueRows = 5;
constexpr float kRangeBase = 8.0f;
constexpr float kLabelSize = 0.65f;
constexpr ScreenRgba kMonthColour{1.0f, 1.0f, 1.0f, 0.5f};
constexpr ScreenRgba kValueColour{1.0f, 1.0f, 1.0f, 0.35f};
constexpr ScreenRgba kTickColour{1.0f, 1.0f, 1.0f, 0.2f};

GUIView* SpawnContainer(int layer, GUIObject* graph)
{
    // The container copies the graph's parent, anchors, position and size but is the graph's
    // sibling, not its child. Label positions can therefore be reckoned as fractions of the
    // graph's own width and height.
    Vector2 at;
    graph->GetPosition(at);
    return SpawnScreenView(layer, graph->GetParent(), graph->GetHorzAnchor(), graph->GetVertAnchor(), at.x, at.y,
                           graph->GetWidth(), graph->GetHeight(), ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
}

// A new label container over the graph; with labels, the scale it gives
// (the months' spacing a share of the width). False: no labels.
bool BeginLabels(GraphLabels& labels, int layer, GUIObject* graph, bool labelled, float top, float monthShare)
{
    // Everything is reset before the first return, so a false result leaves margins and range at 0
    // and not at the values of an earlier history. Repeated labelling also does not pile up
    // containers.
    DestroyGraphLabels(labels);
    if (graph == nullptr)
        return false;
    labels.container = SpawnContainer(layer, graph);
    // An unlabelled graph still gets its container, only an empty one.
    if (!labelled || labels.container == nullptr)
        return false;
    labels.rangeBase = kRangeBase;
    labels.rangeTop = top;
    // The margins equal one label step. At a width of 330 the money graph's share of 11 gives 30,
    // and at a height of 96 the vertical margin is 16, the distance at which LabelMoneyGraph sets
    // its lowest value.
    labels.marginX = graph->GetWidth() / monthShare;
    labels.marginY = graph->GetHeight() / 6.0f;
    return true;
}

// A month's short name with its tick, anchored right / top of the container.
void MonthLabel(int layer, GUIView* container, int month, float x)
{
    // A month outside 2 to 9 draws neither text nor tick, but its place stays empty, because the
    // callers work out x from the position in the row.
    if (!IsGraphMonth(month))
        return;
    char key[32];
    std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTH", month);
    if (GUIText* text = SpawnScreenText(layer, container, kAnchorRight, kAnchorTop, x, -2.0f, kLabelSize, kMonthColour,
                                        kTextHorzCenter, kTextTop))
        text->SetText(HudText(key));
    SpawnScreenView(layer, container, kAnchorRight, kAnchorTop, x, -13.0f, 1.5f, 4.0f, kTickColour, false);
}
} // namespace

MoneyGraphScale ScaleMoneyHistory(const int32_t* history, bool fromZero)
{
    MoneyGraphScale scale{};
    // Both extremes start at 0, so the scale takes in 0 even when every sample lies on one side of
    // it. The 64-bit type matters below, where negating the lowest 32-bit value would overflow in
    // 32 bits.
    int64_t largest = 0;
    int64_t smallest = 0;
    for (int i = 0; history != nullptr && i < kGraphSamples; ++i) {
        if (history[i] == kGraphMoneyNone)
            continue;
        ++scale.samples;
        largest = std::max<int64_t>(largest, history[i]);
        smallest = std::min<int64_t>(smallest, history[i]);
    }
    scale.labelled = scale.samples >= 2;
    if (!scale.labelled)
        return scale;
    // The larger distance from 0 sets the top, which makes a signed graph symmetric: samples from
    // -500 to 300 give top 500, bottom -500 and step 250, hence labels -500, -250, 0, 250 and 500.
    // From zero, the same samples give 0 to 500 in steps of 125.
    scale.top = std::max(largest, -smallest);
    if (scale.top < 1)
        scale.top = kMoneyEmptyTop;
    scale.bottom = fromZero ? 0 : -scale.top;
    // Integer division drops the remainder, so the highest label can fall a little short of the
    // top: a top of 1003 from zero has step 250 and a last label of 1000.
    scale.step = (scale.top - scale.bottom) / 4;
    return scale;
}

ByteGraphScale ScaleByteHistory(const uint8_t* history)
{
    ByteGraphScale scale{};
    for (int i = 0; history != nullptr && i < kGraphSamples; ++i) {
        if (history[i] == kGraphByteNone)
            continue;
        ++scale.samples;
        // A single sample of 80 leaves top at 80 with labelled false; BeginLabels then returns
        // before storing it.
        scale.top = std::max<int>(scale.top, history[i]);
    }
    scale.labelled = scale.samples >= 2;
    if (scale.labelled && scale.top < 1)
        scale.top = kByteEmptyTop;
    return scale;
}

bool IsGraphMonth(int month)
{
    return month >= kFirstMonth && month <= kLastMonth;
}

std::vector<int> ByteGraphMonths(int currentMonth, int samples)
{
    std::vector<int> months;
    int month = currentMonth;
    // Ten samples in month 3 give 10 / 4 + 1 = 3 months: 3, 2, 9. Even with no samples the current
    // month is returned.
    for (int i = 0; i < samples / 4 + 1; ++i) {
        months.push_back(month);
        // The year runs March to October: the step back from March is October.
        month = month <= kFirstMonth ? kLastMonth : month - 1;
    }
    return months;
}

void PremultiplyGraphLabels(const GraphLabels& labels)
{
    // Only the container's direct children that are texts are changed, not the ticks. Labels
    // spawned later are not covered, so this has to be called again after each new labelling.
    if (labels.container != nullptr)
        for (GUIObject* child = labels.container->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
            if (GUIText* label = GUIText::Cast(child))
                label->SetPremultipliedAlpha(true);
}

void DestroyGraphLabels(GraphLabels& labels)
{
    DestroyScreenObject(labels.container);
    labels = GraphLabels{};
}

void LabelMoneyGraph(GraphLabels& labels, int layer, GUIObject* graph, const int32_t* history,
                     bool fromZero, const int* months, int monthCount)
{
    const MoneyGraphScale scale = ScaleMoneyHistory(history, fromZero);
    if (!BeginLabels(labels, layer, graph, scale.labelled, static_cast<float>(scale.top), 11.0f))
        return;
    const float w = graph->GetWidth();
    const float h = graph->GetHeight();
    // The newest month stands one eleventh in from the right and the eighth at 8/11, which leaves
    // 3/11 free at the left for the values, whose texts end at 2.5/11.
    const int named = std::min(monthCount, kGraphMoneyMonthLabels);
    for (int j = 0; j < named; ++j)
        MonthLabel(layer, labels.container, months[j], -static_cast<float>(j + 1) * w / 11.0f);
    char money[64];
    for (int row = 0; row < kValueRows; ++row) {
        // The five values stand at one to five sixths of the height, at 16, 32, 48, 64 and 80 for
        // a height of 96. The rounding below goes towards 0 on both sides, so 1257 shows as 1250
        // and -1257 as -1250.
        const float y = static_cast<float>(row + 1) * h / 6.0f;
        // Whole currency units: the tenths are cut off.
        FormatMoney(money, sizeof money, scale.Label(row) / 10 * 10);
        if (GUIText* text = SpawnScreenText(layer, labels.container, kAnchorLeft, kAnchorBottom, 2.5f * w / 11.0f, y,
                                            kLabelSize, kValueColour, kTextRight, kTextVertCenter))
            text->SetText(money);
        SpawnScreenView(layer, labels.container, kAnchorLeft, kAnchorBottom, 2.5f * w / 11.0f + 4.0f, y, 4.0f, 1.5f,
                        kTickColour, false);
    }
}

void LabelByteGraph(GraphLabels& labels, int layer, GUIObject* graph, const uint8_t* history,
                    int currentMonth)
{
    const ByteGraphScale scale = ScaleByteHistory(history);
    if (!BeginLabels(labels, layer, graph, scale.labelled, static_cast<float>(scale.top), 9.0f))
        return;
    const float w = graph->GetWidth();
    float x = 0.0f;
    for (int month : ByteGraphMonths(currentMonth, scale.samples)) {
        x -= w / 9.0f;
        // The limit is 17/18 of the width. The eighth month, at 16/18, passes and the ninth, on
        // the left edge, does not; half a step of slack on each side keeps rounding in the running
        // sum from changing that.
        if (x > -(w - w / 18.0f))
            MonthLabel(layer, labels.container, month, x);
    }
}

GUIObject* SpawnHistoryGraph(int layer, GUIObject* parent, float width, const int32_t* money, const uint8_t* bytes)
{
    GUIGraphViewFinance* graph = GUIGraphViewFinance::Cast(SpawnScreenObject(kGUITypeGraphViewFinance, layer));
    if (graph == nullptr)
        return nullptr;
    graph->SetParent(parent);
    graph->SetHorzAnchor(kAnchorHorzCenter);
    graph->SetVertAnchor(kAnchorTop);
    graph->SetSize(width - 4.0f, 96.0f);
    graph->SetPositionXY(0.0f, -64.0f);
    graph->SetColourRGBA(0.35f, 0.3f, 0.25f, 1.0f);
    graph->SetCanCollide(true);
    if (money != nullptr)
        graph->SetValueHistory(money);
    if (bytes != nullptr)
        graph->SetByteHistory(bytes);
    graph->SetExtraValue(width - 4.0f);
    return graph;
}

void ApplyGraphScale(const GraphLabels& labels, GUIObject* object, float offsetFactor, bool bottomAligned)
{
    GUIGraphViewFinance* graph = GUIGraphViewFinance::Cast(object);
    if (graph == nullptr)
        return;
    // GraphLabels holds unscaled sizes and the GUI scale is applied only here, so scaled margins
    // must not be stored back. With marginY 16, an offset factor of 0.5 and a scale of 2, the
    // margin is 32 and the vertical offset 16. The value range is data and is not scaled.
    const float s = HudGUIScale();
    graph->SetMargins(labels.marginX * s, labels.marginY * s);
    graph->SetOffset(labels.marginX * s, labels.marginY * offsetFactor * s);
    graph->SetValueRange(labels.rangeBase, labels.rangeTop);
    // Alignment is only ever switched on here; passing false leaves the graph as it was.
    if (bottomAligned)
        graph->SetBottomAligned(true);
}
