// SDL for the platform's units. SDL.h includes SDL_cpuinfo.h, which pulls in
// the compiler's x86 intrinsics headers (some hundred thousand lines a unit
// after preprocessing); nothing here uses them, so they are left out.
#pragma once

#ifndef SDL_DISABLE_IMMINTRIN_H
#define SDL_DISABLE_IMMINTRIN_H
#endif
#ifndef SDL_DISABLE_MMINTRIN_H
#define SDL_DISABLE_MMINTRIN_H
#endif
#ifndef SDL_DISABLE_XMMINTRIN_H
#define SDL_DISABLE_XMMINTRIN_H
#endif
#ifndef SDL_DISABLE_EMMINTRIN_H
#define SDL_DISABLE_EMMINTRIN_H
#endif
#ifndef SDL_DISABLE_PMMINTRIN_H
#define SDL_DISABLE_PMMINTRIN_H
#endif
#include <SDL.h>
