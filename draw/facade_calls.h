// The facade's view calls as the drawing core answers them over its view set,
// until the facade joins the build; DrawSeamFill puts them into the draw seam.
#pragma once

#include "core/base/facade_calls.h"

extern const FacadeViewCalls kFacadeViewCalls;
