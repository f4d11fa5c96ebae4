// The game in a window: SDL events to the GL view's touches, keys and the
// wheel, and the frame loop paced to the view's frame rate.
#pragma once

#include <cstdio>

class BrannicEngineLinux;
struct LinuxOptions;

constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;
constexpr long long kMouseTouchId = -1;   // the mouse's touch among the fingers

// The engine's virtual-key code of an SDL key (16 shift, 17 control,
// 37-40 the arrows, letters and digits as their capitals), 0 for none.
int LinuxVirtualKey(int sdlKey);

// Opens the window and runs the game in it until it is closed (or for
// --frames frames), of width x height points at the first start and of the
// size it had when last closed after that, made smaller to fit the display.
// Returns the process exit status, or -1 when no window could be opened (the
// caller runs headless then).
int LinuxWindowRun(const LinuxOptions& options, BrannicEngineLinux& engine, std::FILE* out, std::FILE* err,
                   int width = kWindowWidth, int height = kWindowHeight);
