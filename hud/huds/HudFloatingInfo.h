// Short-lived money texts over the park: the cost of something just built or
// removed, and the money a guest has just paid. Each text stands over a map
// point, follows it while the view moves or zooms, sways, rises, grows and
// fades out within two seconds. The park view overlay owns the one instance.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/IExternalObject.h"

class GUIText;

constexpr int kFloatingSlotCount = 128;
constexpr float kFloatingLifetime = 2.0f;      // seconds a text lives
constexpr float kFloatingStartSize = 0.7f;

// How the main view's zoom sizes a text and scales its movement.
struct FloatingZoomFactors {
    float size;
    float motion;
};
FloatingZoomFactors FloatingZoomFactorsFor(int zoomStep, int fineZoom);

struct FloatingSlot {
    bool inUse = false;
    GUIText* text = nullptr;                   // owned; on GUI layer 2
    float age = 0.0f;                          // seconds
    float size = kFloatingStartSize;
    float rise = 0.0f;                         // points
    int32_t x = 0, y = 0, z = 0;               // map point, world units
};

class HudFloatingInfo : public IExternalObject {
public:
    HudFloatingInfo() = default;
    ~HudFloatingInfo() override;

    // A cost in tenths: a positive amount is money spent ("-" in red), 0 or
    // less money gained ("+" in green); the whole amount without decimals.
    void ShowCost(int32_t amount, int32_t x, int32_t y, int32_t z);
    // Money in tenths: a negative amount in red "-", a positive one in green
    // "+", with decimals; not shown when the point lies well off the window.
    void ShowMoney(int32_t amount, int32_t x, int32_t y, int32_t z);
    bool Update(float dt);                     // false: the overlay stays

    // Touches and GUI events are not the texts'.
    void OnTouchBegan(int, const Vector2&) override {}
    void OnTouchMoved(int, const Vector2&, const Vector2&) override {}
    void OnTouchEnded(int, const Vector2&) override {}
    void OnGUIEvent(GUIObject*, int) override {}

    const FloatingSlot& GetSlot(int index) const { return m_aSlots[index]; }
    int CountInUse() const;

private:
    // The text at the map point, in the sign and colour given; false when none could be shown.
    bool Spawn(const char* text, const float colour[4], int32_t x, int32_t y, int32_t z);

    FloatingSlot m_aSlots[kFloatingSlotCount];
};
