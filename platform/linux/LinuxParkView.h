// The park shown whole in one game view until the HUD arrives: the
// simulation runs in the engine's update, the view is drawn in the world
// pass through the presenter, drags scroll it and steps zoom it.
#pragma once

#include <cstdint>
#include <memory>

#include "Shared/BrannicEngine2/IExternalObject.h"

class ViewportSet;
struct DrawTarget;
struct RenderTarget;

constexpr int kParkViewKeyScrollPixels = 12;   // display pixels a held arrow key scrolls a frame

class LinuxParkView : public IExternalObject {
public:
    // A view over a device of width x height pixels; with gl the presenter
    // draws with the current GL context.
    LinuxParkView(int32_t width, int32_t height, bool gl);
    ~LinuxParkView() override;
    LinuxParkView(const LinuxParkView&) = delete;
    LinuxParkView& operator=(const LinuxParkView&) = delete;

    bool IsOpen() const { return m_iView == 0; }
    void Resize(int32_t width, int32_t height);
    // Draws the view into its 8-bit target (and its palette); null when no view is open.
    const DrawTarget* Render();
    const RenderTarget* GetRenderTarget() const;
    // A drag of (dx, dy) display pixels, y up: the map follows the pointer.
    void ScrollBy(float dx, float dy);
    void Zoom(int step);   // +1 closer, -1 further out
    // Arrow keys held: -1, 0 or 1 in x (right) and y (up).
    void SetKeyScroll(int x, int y) { m_iKeyX = x; m_iKeyY = y; }

    void OnUpdate(float dt) override;
    void OnDraw(int worldLayer) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;

private:
    std::unique_ptr<ViewportSet> m_pViews;
    int m_iView = -1;
    int m_iKeyX = 0;
    int m_iKeyY = 0;
};
