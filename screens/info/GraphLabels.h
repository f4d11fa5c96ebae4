// The axis labels of the history graphs of the finance and park windows:
// the scale a money or byte history gives (in 64 bits, so histories near
// the 32-bit limits still label correctly), the months the labels name,
// and the labels themselves, spawned into one container over the graph.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/GUIGraphViewFinance.h"   // the samples a graph shows, and the "no value" marks

class GUIObject;
class GUIView;

constexpr int kGraphMoneyMonthLabels = 8;     // the newest months the money graphs name

// The scale of a money history: fewer than two samples give no labels.
struct MoneyGraphScale {
    int samples;
    bool labelled;                            // two or more samples
    int64_t top;                              // at least 1; 360 when every sample is 0
    int64_t bottom;                           // 0 from the bottom, else -top
    int64_t step;                             // (top - bottom) / 4
    int64_t Label(int row) const { return bottom + step * row; } // row 0-4 from the bottom
};
MoneyGraphScale ScaleMoneyHistory(const int32_t* history, bool fromZero);

// The scale of a byte history (rating, guests): top 24 when every sample is 0.
struct ByteGraphScale {
    int samples;
    bool labelled;
    int top;
};
ByteGraphScale ScaleByteHistory(const uint8_t* history);

// The months (2 March to 9 October) a byte graph names, newest first: one
// per four samples and one more, stepping back from March to October.
std::vector<int> ByteGraphMonths(int currentMonth, int samples);
// A month-of-year index (2-9) a record may carry; others name no month.
bool IsGraphMonth(int month);

// What a graph's labels leave in its owner: the margins and value range
// (all 0 when the history has no labels), and the container of the labels.
struct GraphLabels {
    float marginX = 0.0f;
    float marginY = 0.0f;
    float rangeBase = 0.0f;
    float rangeTop = 0.0f;
    GUIView* container = nullptr;
};

// Labels of a money graph: up to eight months along the top (the newest at
// the right) and five values up the left side.
void LabelMoneyGraph(GraphLabels& labels, int layer, GUIObject* graph, const int32_t* history,
                     bool fromZero, const int* months, int monthCount);
// Labels of a byte graph: the months stepping back from the current one.
void LabelByteGraph(GraphLabels& labels, int layer, GUIObject* graph, const uint8_t* history,
                    int currentMonth);
// The graph (a GUIGraphViewFinance) of a page: centred at the top of the parent, 64 down, width
// less 4 by 96, over the money or the byte history.
GUIObject* SpawnHistoryGraph(int layer, GUIObject* parent, float width, const int32_t* money,
                                       const uint8_t* bytes);
// Hands the scale to the graph (GUI scale applied to the margins).
void ApplyGraphScale(const GraphLabels& labels, GUIObject* graph, float offsetFactor, bool bottomAligned);
// In the pointer interface the labels draw with premultiplied alpha.
void PremultiplyGraphLabels(const GraphLabels& labels);
void DestroyGraphLabels(GraphLabels& labels);
