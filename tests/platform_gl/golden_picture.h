// Compares a picture read back from GL with tests/platform_gl/golden/NAME.png,
// pixel by pixel; with QUARNBY_UPDATE_GOLDEN=1 in the environment the picture
// is written there instead. A picture that differs is written to the tests'
// temporary folder (below the given folder name) to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/png_writer.h"
#include "platform/linux/BrannicEngineLinux.h"

inline void ExpectGoldenPicture(BrannicEngineLinux& engine, const char* folder, const char* name,
                                const std::vector<uint8_t>& pixels, int width, int height)
{
    namespace fs = std::filesystem;
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * height * 4);
    const std::string path = std::string(QUARNBY_TEST_FIXTURES) + "/platform_gl/golden/" + name + ".png";
    const char* update = std::getenv("QUARNBY_UPDATE_GOLDEN");
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        EXPECT_TRUE(PngWriteRgba(path.c_str(), pixels.data(), width, height)) << path;
        return;
    }
    BEPlatformImage expected;
    ASSERT_TRUE(engine.LoadPlatformImage(path.c_str(), expected))
        << path << " is missing; run with QUARNBY_UPDATE_GOLDEN=1 to write it";
    ASSERT_EQ(expected.width, width) << name;
    ASSERT_EQ(expected.height, height) << name;
    int differences = 0;
    int first = -1;
    for (size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i] != expected.pixels[i]) {
            ++differences;
            if (first < 0)
                first = static_cast<int>(i / 4);
        }
    if (differences == 0)
        return;
    const fs::path drawn = fs::path(QUARNBY_TEST_TMP) / folder / (std::string(name) + ".png");
    fs::create_directories(drawn.parent_path());
    PngWriteRgba(drawn.string().c_str(), pixels.data(), width, height);
    ADD_FAILURE() << name << ": " << differences << " channel values differ, the first at (" << first % width
                  << ", " << first / width << "); drawn: " << drawn.string();
}
