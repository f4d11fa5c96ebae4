// What the sheet painters share inside uigen.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/uigen/uigen.h"

namespace uigen {

// Encodes the surface as PNG (Cairo's own writer, deterministic for equal
// pixels), destroys it and fills the sheet: its size, the PNG and,
// when a name is given, the region file of the regions.
bool FinishSheet(cairo_surface_t* surface, const char* name, const std::vector<SheetRegion>& regions, Sheet& sheet,
                 std::string& error);

} // namespace uigen
