// The drawing target of the paint in progress.
#include "draw/draw_target.h"

constinit thread_local DrawTarget* g_pDrawTarget;
