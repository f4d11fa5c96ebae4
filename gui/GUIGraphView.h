// A ride's measurement graph: one of four curves recorded while the ride
// runs (velocity, altitude, vertical g, lateral g) over a green grid,
// drawn afresh from the game's live record every frame.
#pragma once

#include <cstdint>

#include "gui/GUIView.h"

// The room of each of the record's sample arrays (the game's own constant
// is not seen here: the GUI reads the record through pointers only).
constexpr int kGraphSampleCapacity = 4800;

// The game's live measurement record as the graph reads it: pointers into
// the record the game keeps up to date (not owned).
struct GUIRideMeasurement {
    const uint16_t* sampleCount = nullptr;     // samples recorded
    const uint16_t* currentSample = nullptr;   // the one being written
    const int8_t* verticalG = nullptr;         // kGraphSampleCapacity each
    const int8_t* lateralG = nullptr;
    const uint8_t* velocity = nullptr;
    const uint8_t* altitude = nullptr;
};

enum GUIGraphKind : int32_t { kGraphVelocity = 0, kGraphAltitude = 1, kGraphVerticalG = 2, kGraphLateralG = 3 };

class GUIGraphView : public GUIView {
public:
    static GUIGraphView* Cast(GUIObject* object);
    static const float kGridColour[4];
    static const float kBrightGridColour[4];

    const char* GetTypeName() const override { return "GUIGraphView"; }
    int GetType() const override { return kGUITypeGraphView; }
    void Draw() override;

    void SetData(const GUIRideMeasurement* data) { m_pData = data; }
    void SetKind(int kind) { m_iKind = kind; }
    void SetGraphWidth(float width) { m_fGraphWidth = width; }
    void SetGridSpacing(float x, float y) { m_vGridSpacing = Vector2{x, y}; }
    void SetScale(float x, float y) { m_vScale = Vector2{x, y}; }
    void SetYOffset(float offset) { m_fYOffset = offset; }
    int GetCurrentX() const;

    float PlotVelocity(int sample) const;
    float PlotAltitude(int sample) const;
    float PlotVerticalG(int sample) const;
    float PlotLateralG(int sample) const;

private:
    void DrawVerticalGridLines(const Vector2& min) const;
    void DrawHorizontalGridLines(const Vector2& min) const;
    float Plot(int sample) const;

    const GUIRideMeasurement* m_pData = nullptr;   // not owned
    int32_t m_iKind = -1;
    float m_fGraphWidth = 0.0f;
    Vector2 m_vGridSpacing{10.0f, 10.0f};
    Vector2 m_vScale{1.0f, 1.0f};
    float m_fYOffset = 0.0f;                        // pixels above the bottom edge
};
