// Golden pictures for drawing tests: 8-bit targets compared index by index
// with palettized PNG fixtures in tests/draw/golden/. With
// QUARNBY_UPDATE_GOLDEN=1 in the environment the fixture is written instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads a palettized PNG; false when it is missing or not 8-bit palettized.
bool GoldenRead(const std::string& path, std::vector<uint8_t>* pPixels, int* pWidth, int* pHeight);
// Writes pixels as a palettized PNG with the built-in palette.
bool GoldenWrite(const std::string& path, const uint8_t* pPixels, int width, int height);
// Compares with (or, when updating, writes) tests/draw/golden/<name>.png.
void ExpectGolden(const std::string& name, const uint8_t* pPixels, int width, int height);
