// GUIGraphView: the grid and the curve of one ride measurement.
#include "gui/GUIGraphView.h"

#include <algorithm>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIDraw.h"

// Draws a grid and, over it, line segments joining neighbouring samples of the measurement that
// m_iKind selects, reading the record through pointers on each call. Draw checks the pointers, the
// kind and the sample count first, and Plot relies on those checks. The curve is white up to the
// current sample and grey after it.
const float GUIGraphView::kGridColour[4] = {0.1392157f, 0.4717647f, 0.0941176f, 1.0f};
const float GUIGraphView::kBrightGridColour[4] = {0.2141780f, 0.7257919f, 0.1447964f, 1.0f};

namespace {

const float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const float kGrey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kMilesPerHour = 2.23694f;   // a velocity sample / 5 is metres per second

} // namespace

GUIGraphView* GUIGraphView::Cast(GUIObject* object)
{
    // Null passes through quietly; only an object of another type is logged.
    if (object == nullptr || object->GetType() == kGUITypeGraphView)
        return static_cast<GUIGraphView*>(object);
    DebugLog("GUIGraphView: Can't convert from GUIObject!");
    return nullptr;
}

int GUIGraphView::GetCurrentX() const
{
    if (m_pData == nullptr || m_pData->currentSample == nullptr)
        return 0;
    // The index is read within the arrays' room, whatever the record holds.
    const int current = std::min<int>(*m_pData->currentSample, kGraphSampleCapacity);
    // Distance from the left edge, rounded toward zero: sample 31 at an x scale of 1.5 gives 46.
    return static_cast<int>(static_cast<float>(current) * m_vScale.x);
}

float GUIGraphView::PlotVelocity(int sample) const
{
    // A sample of 100 is 20 metres per second and plots as about 44.7.
    return static_cast<float>(m_pData->velocity[sample]) / 5.0f * kMilesPerHour;
}

float GUIGraphView::PlotAltitude(int sample) const
{
    return static_cast<float>(m_pData->altitude[sample]);
}

float GUIGraphView::PlotVerticalG(int sample) const
{
    return static_cast<float>(m_pData->verticalG[sample]);
}

float GUIGraphView::PlotLateralG(int sample) const
{
    return static_cast<float>(m_pData->lateralG[sample]);
}

float GUIGraphView::Plot(int sample) const
{
    switch (m_iKind) {
    case kGraphVelocity:
        return PlotVelocity(sample);
    case kGraphAltitude:
        return PlotAltitude(sample);
    case kGraphVerticalG:
        return PlotVerticalG(sample);
    // Also taken by any other kind, but Draw has let through only the four.
    default:
        return PlotLateralG(sample);
    }
}

void GUIGraphView::DrawVerticalGridLines(const Vector2& min) const
{
    const float scale = GetGUIScale();
    const float step = m_vGridSpacing.x * m_vScale.x;
    // Written as a negation so that a NaN step is refused along with zero and negative ones,
    // before the division below.
    if (!(step > 0.0f))
        return;
    const int count = static_cast<int>(GetWidth() * scale / step);
    if (count < 0)
        return;
    for (int i = 0; i <= count; ++i) {
        const float x = min.x + step * static_cast<float>(i);
        GUIDrawLine(Vector2{x, min.y}, Vector2{x, min.y + GetHeight() * scale},
                    i % 5 == 0 ? kBrightGridColour : kGridColour);
    }
}

void GUIGraphView::DrawHorizontalGridLines(const Vector2& min) const
{
    const float scale = GetGUIScale();
    const float step = m_vGridSpacing.y * m_vScale.y;
    if (!(step > 0.0f))
        return;
    const int count = static_cast<int>(GetHeight() * scale / step);
    for (int i = 0; i <= count; ++i) {
        const float y = min.y + step * static_cast<float>(i);
        GUIDrawLine(Vector2{min.x, y}, Vector2{min.x + GetWidth() * scale, y}, kGridColour);
    }
}

void GUIGraphView::Draw()
{
    GUIView::Draw();
    // The kind must be checked before it indexes arrays below; its initial -1 ends here.
    if (m_pData == nullptr || m_pData->sampleCount == nullptr || m_pData->currentSample == nullptr
        || m_iKind < kGraphVelocity || m_iKind > kGraphLateralG)
        return;
    const int samples = std::min<int>(*m_pData->sampleCount, kGraphSampleCapacity);
    // Same order as GUIGraphKind. The casts serve the null test only; Plot reads the g values with
    // their sign.
    const uint8_t* arrays[4] = {m_pData->velocity, m_pData->altitude, reinterpret_cast<const uint8_t*>(m_pData->verticalG),
                                reinterpret_cast<const uint8_t*>(m_pData->lateralG)};
    // One sample makes no segment, and then the grid is left out as well.
    if (samples < 2 || arrays[m_iKind] == nullptr)
        return;
    const Vector2 min = GetBoundsCorner();
    DrawVerticalGridLines(min);
    DrawHorizontalGridLines(min);
    const float base = min.y + m_fYOffset;
    const int current = std::min<int>(*m_pData->currentSample, kGraphSampleCapacity);
    for (int i = 0; i + 1 < samples; ++i) {
        const Vector2 from{min.x + m_vScale.x * static_cast<float>(i), base + Plot(i) * m_vScale.y};
        const Vector2 to{min.x + m_vScale.x * static_cast<float>(i + 1), base + Plot(i + 1) * m_vScale.y};
        // With current at 10, segments 0 to 10 are white and later ones grey.
        GUIDrawLine(from, to, i <= current ? kWhite : kGrey);
    }
}
