// Test binaries that run the core with pictures fill the draw seam before
// their first test, as the game does at start-up.
#include <gtest/gtest.h>

#include "draw/draw_seam.h"

namespace {
class DrawSeamEnvironment : public ::testing::Environment {
public:
    void SetUp() override { DrawSeamFill(); }
};

const ::testing::Environment* const kDrawSeamEnvironment =
    ::testing::AddGlobalTestEnvironment(new DrawSeamEnvironment);
} // namespace
