// Drawing on several threads: a small pool of persistent drawing threads to
// which the view renderer hands the runs of strips of one render. Each
// thread paints with state of its own (session, arena, sort buffers, support
// slots, tunnels, image stores); the settings the calling thread holds for
// the render are handed to each thread before it starts.
#pragma once

constexpr int kViewRenderThreadsMax = 8;

// Drawing threads of a render, the calling thread counted (1-8); 0 or less
// restores the default for the machine.
void ViewRenderSetThreads(int count);
int ViewRenderThreads();
// The default for a machine of `cores` cores: one thread where a core is
// scarce (2 cores or fewer), else every core but one, at most 8.
int ViewRenderDefaultThreads(unsigned cores);

// Runs body(t, user) for t = 0 .. threads - 1 at the same time: t = 0 on the
// calling thread, the others on the pool's threads (made once, on first
// need). Each pool thread first takes the calling thread's paint settings:
// the session's view flags, ghost colour and tick counter.
// Returns when every body has returned. threads is clamped to 1-8.
using PaintThreadBody = void (*)(int thread, void* user);
void PaintThreadsRun(int threads, PaintThreadBody body, void* user);
