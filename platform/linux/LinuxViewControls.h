// The window's own controls of the game view while no HUD takes the input:
// drags scroll the main view, the arrow keys move it and steps zoom it, all
// through the game facade.
#pragma once

#include "Shared/BrannicEngine2/IExternalObject.h"

constexpr int kParkViewKeyScrollPixels = 12;   // display pixels a held arrow key scrolls a frame

class LinuxViewControls : public IExternalObject {
public:
    LinuxViewControls() = default;

    // A drag of (dx, dy) display pixels, y up: the map follows the pointer.
    void ScrollBy(float dx, float dy);
    void Zoom(int step);   // +1 closer, -1 further out
    // Arrow keys held: -1, 0 or 1 in x (right) and y (up).
    void SetKeyScroll(int x, int y) { m_iKeyX = x; m_iKeyY = y; }

    void OnUpdate(float dt) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;

private:
    int m_iKeyX = 0;
    int m_iKeyY = 0;
};
