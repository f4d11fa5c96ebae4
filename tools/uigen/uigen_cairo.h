// What the sheet painters share inside uigen.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace uigen {

// The surface as PNG bytes (Cairo's own writer, deterministic for equal pixels).
bool SurfacePng(cairo_surface_t* surface, std::vector<uint8_t>& png, std::string& error);

} // namespace uigen
