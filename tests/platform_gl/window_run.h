// What the window tests share: quarnby run on a virtual display with an
// input script, and the pictures it took read back as RGBA.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/linux/LinuxWindowRun.h"

// Put before a scripted run's command: the run draws only the frames it
// takes pictures of (the game updates every frame). On software GL drawing
// is most of a frame's cost; the pictures are those of a run that draws
// every frame (test_window_partial_frames.cpp shows it).
constexpr const char* kPicturedFramesOnly = "QUARNBY_PICTURED_FRAMES=1 ";

constexpr float kWindowGUIScale = static_cast<float>(kWindowHeight) / 320.0f;   // the window's GUI scale

struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    // The pixel at a point of the window (top-left origin). A point outside
    // the picture (or a picture that was not read) fails the test rather
    // than read past the pixels, and gives a colour no pixel has.
    std::vector<int> At(float x, float y) const
    {
        if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(width) && y < static_cast<float>(height))
            || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
            ADD_FAILURE() << "the point " << x << ", " << y << " is outside the " << width << " x " << height
                          << " picture";
            return {-1, -1, -1};
        }
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

inline bool ReadWindowPicture(const std::string& path, WindowPicture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return false;
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

inline bool NearColour(const std::vector<int>& pixel, int r, int g, int b)
{
    return std::abs(pixel[0] - r) <= 8 && std::abs(pixel[1] - g) <= 8 && std::abs(pixel[2] - b) <= 8;
}

// Whether a pixel is the park's grass: green well above red and blue.
inline bool IsGrass(const std::vector<int>& pixel)
{
    return pixel[1] > pixel[0] + 40 && pixel[1] > pixel[2] + 40;
}

inline bool XvfbPresent()
{
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// Runs a command and returns what it printed; its exit status in status.
inline std::string RunWindowCommand(const std::string& command, int* status)
{
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    *status = pclose(pipe);
    return output;
}
