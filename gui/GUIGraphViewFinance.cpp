// GUIGraphViewFinance: the shadowed history lines and their markers.
#include "gui/GUIGraphViewFinance.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIDraw.h"

namespace {

// Plots up to two histories as lines that run leftwards from the newest entry at index 0. Each is
// copied to floats and its entries with a value are counted; PlotHistory then scales the values to
// the view's bounds and draws a full black pass before the white one.
const float kBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

GUIGraphViewFinance* GUIGraphViewFinance::Cast(GUIObject* object)
{
    if (object == nullptr || object->GetType() == kGUITypeGraphViewFinance)
        return static_cast<GUIGraphViewFinance*>(object);
    DebugLog("GUIGraphViewFinance: Can't convert from GUIObject!");
    return nullptr;
}

void GUIGraphViewFinance::Draw()
{
    GUIView::Draw();
    if (m_pValues != nullptr)
        PlotValueHistory();
    if (m_pBytes != nullptr)
        PlotByteHistory();
}

namespace {

// Copies the history as floats; the result is the number of entries with a value.
template <typename T> int ReadHistory(const T* history, T none, float* out)
{
    // The caller joins the first count entries, so values must fill the array from index 0 with
    // the missing ones after them.
    int count = 0;
    for (int i = 0; i < kGraphSamples; ++i) {
        out[i] = static_cast<float>(history[i]);
        if (history[i] != none)
            ++count;
    }
    return count;
}

} // namespace

void GUIGraphViewFinance::PlotValueHistory() const
{
    float values[kGraphSamples];
    PlotHistory(values, ReadHistory(m_pValues, kGraphMoneyNone, values), 3.5f);
}

void GUIGraphViewFinance::PlotByteHistory() const
{
    float values[kGraphSamples];
    PlotHistory(values, ReadHistory(m_pBytes, kGraphByteNone, values), 2.0f);
}

void GUIGraphViewFinance::PlotHistory(const float* values, int count, float stepShare) const
{
    // A span of 0 would scale by infinity: nothing is plotted until the screen sets one.
    if (count < 2 || m_fRangeSpan == 0.0f)
        return;
    Vector2 min;
    Vector2 max;
    GetBounds(min, max, false);
    const float w = max.x - min.x;
    const float h = max.y - min.y;
    const float rx = max.x - m_vOffset.x;
    const float by = min.y + m_vOffset.y;
    // At w = 200 and an x margin of 10, a share of 3.5 gives (200 - 35) / 32, about 5.16 per
    // sample.
    const float step = (w - stepShare * m_vMargins.x) / static_cast<float>(kGraphSamples);
    // With h = 100, a y margin of 10 and a span of 1000, bottom alignment gives 0.08 per unit and
    // otherwise half, 0.04.
    const float ys = m_bBottomAligned ? (h - 2.0f * m_vMargins.y) / m_fRangeSpan
                                      : (h * 0.5f - m_vMargins.y) / m_fRangeSpan;
    auto point = [&](int i) { return Vector2{rx - step * static_cast<float>(i), by + ys * values[i]}; };
    // The whole shadow is drawn one unit lower before any white line, so no shadow segment covers
    // a white one.
    for (int i = 0; i + 1 < count; ++i) {
        const Vector2 a = point(i);
        const Vector2 b = point(i + 1);
        GUIDrawLine(Vector2{a.x, a.y - 1.0f}, Vector2{b.x, b.y - 1.0f}, kBlack);
    }
    const float scale = GetGUIScale();
    const Vector2 newest = point(0);
    // At scale 2 the square of 6 starts 2 left of the newest point and 3 below it.
    const Vector2 marker{newest.x - scale, newest.y - 1.0f - scale};
    GUIDrawRect(kBlack, marker.x, marker.y, 3.0f * scale, 3.0f * scale);
    for (int i = 0; i + 1 < count; ++i)
        GUIDrawLine(point(i), point(i + 1), kWhite);
    GUIDrawRect(kWhite, marker.x, marker.y, 3.0f * scale, 3.0f * scale);
}
