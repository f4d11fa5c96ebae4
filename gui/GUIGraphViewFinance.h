// Up to two histories of 32 values (money figures, and byte values such as
// ratings) drawn as white lines with a black shadow and a square marker on
// the newest value, from the game's live arrays every frame.
#pragma once

#include <cstdint>

#include "gui/GUIView.h"

constexpr int kGraphSamples = 32;              // weekly samples of every history
constexpr int32_t kGraphMoneyNone = INT32_MIN; // a money sample without a value
constexpr uint8_t kGraphByteNone = 255;        // a byte sample without a value

class GUIGraphViewFinance : public GUIView {
public:
    static GUIGraphViewFinance* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIGraphViewFinance"; }
    int GetType() const override { return kGUITypeGraphViewFinance; }
    void Draw() override;

    void SetValueHistory(const int32_t* history) { m_pValues = history; }
    void SetByteHistory(const uint8_t* history) { m_pBytes = history; }
    void SetExtraValue(float value) { m_fExtraValue = value; }
    void SetMargins(float x, float y) { m_vMargins = Vector2{x, y}; }
    void SetOffset(float x, float y) { m_vOffset = Vector2{x, y}; }
    void SetValueRange(float first, float span)
    {
        m_fRangeFirst = first;
        m_fRangeSpan = span;
    }
    void SetBottomAligned(bool on) { m_bBottomAligned = on; }
    Vector2 GetMargins() const { return m_vMargins; }
    Vector2 GetOffset() const { return m_vOffset; }

    void PlotValueHistory() const;
    void PlotByteHistory() const;

private:
    // Joins the first count entries from the right end; stepShare is the
    // share of the x margin kept free (3.5 or 2).
    void PlotHistory(const float* values, int count, float stepShare) const;

    const int32_t* m_pValues = nullptr;   // 32 entries, not owned
    const uint8_t* m_pBytes = nullptr;    // 32 entries, not owned
    float m_fExtraValue = 0.0f;
    Vector2 m_vMargins{10.0f, 10.0f};
    Vector2 m_vOffset;
    float m_fRangeFirst = 0.0f;
    float m_fRangeSpan = 0.0f;
    bool m_bBottomAligned = false;
};
