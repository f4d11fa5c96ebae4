// The drawing target of the paint in progress. The target itself is the
// core's (core/base/draw_target.h).
#pragma once

#include "core/base/draw_target.h"

// The drawing target of the paint in progress (read by painters for its zoom).
extern constinit thread_local DrawTarget* g_pDrawTarget; // per drawing thread
