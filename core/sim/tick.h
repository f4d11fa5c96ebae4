// The simulation's fixed tick of 0.025 seconds and the game speeds: once per
// displayed frame SimulationFrameUpdate turns the real time since the last
// frame into ticks and runs them in one fixed order, then the frame's work.
// The frame driver runs it, then the frame's drawing (FrameUpdate in
// draw/view_render.h), then renders the views.
#pragma once

#include <cstdint>

#include "core/base/game_clock.h"

// ---- The frame ------------------------------------------------------------------

// dt: real seconds since the last frame. Returns the ticks that fell due (0-4).
int32_t SimulationFrameUpdate(float dt);

// Places the sound listener on the viewport the HUD names (viewport 0 when
// that one has no view).
void SoundListenerUpdate(int viewportIndex);
// In park mode, while the park is closed and empty, hints to open it once a
// ride is open.
void TutorialOpenParkHintCheck();


uint8_t ViewsDirtyGet();
// Clears the dirty flag, every view's full-redraw flag and every dirty column.
void ViewsDirtyClear();
