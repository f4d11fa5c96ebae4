// Post-processing's sizes, chain and warp mesh, without GL.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/linux/LinuxInputScript.h"
#include "platform/linux/LinuxPostProcess.h"

TEST(PostProcessSizes, AScreenOf960By640)
{
    // Each side grows to a power of two: 960 and 640 both become 1024. The used part is then u =
    // 960 / 1024 = 0.9375 and v = 640 / 1024 = 0.625. The effect buffer is an eighth of that, 128,
    // of which 128 * 0.9375 = 120 by 128 * 0.625 = 80 is used.
    const PPSizes sizes = PPSizesFor(960, 640);
    EXPECT_EQ(sizes.ppWidth, 1024);
    EXPECT_EQ(sizes.ppHeight, 1024);
    EXPECT_EQ(sizes.fxWidth, 128);
    EXPECT_EQ(sizes.fxHeight, 128);
    EXPECT_FLOAT_EQ(sizes.u, 0.9375f);
    EXPECT_FLOAT_EQ(sizes.v, 0.625f);
    EXPECT_EQ(static_cast<int>(sizes.fxRegionWidth), 120);
    EXPECT_EQ(static_cast<int>(sizes.fxRegionHeight), 80);
    // A side that is already a power of two stays as it is, so u is exactly 1.
    const PPSizes square = PPSizesFor(1024, 512);
    EXPECT_EQ(square.ppWidth, 1024);
    EXPECT_FLOAT_EQ(square.u, 1.0f);
}

TEST(PostProcessChain, StepsAlternateBuffersAndEndOnTheScreen)
{
    // The first step reads buffer 0, each later one reads what the step before it wrote, and the
    // last goes to the screen. Effects that are off take no turn: with 1 and 4 on, 4 reads buffer
    // 1 directly.
    struct Case {
        std::vector<int> on;
        std::vector<std::vector<int>> steps;   // effect, source, target
    } cases[] = {
        {{2}, {{2, 0, kPPScreen}}},
        {{1, 2, 3, 4}, {{1, 0, 1}, {2, 1, 0}, {3, 0, 1}, {4, 1, kPPScreen}}},
        {{1, 4}, {{1, 0, 1}, {4, 1, kPPScreen}}},
        {{0}, {}},   // the light is no step of the chain
        {{}, {}},
    };
    for (const Case& c : cases) {
        bool enabled[kPPEffectCount] = {};
        for (int effect : c.on)
            enabled[effect] = true;
        std::vector<std::vector<int>> steps;
        for (const PPChainStep& step : PPChain(enabled))
            steps.push_back({step.effect, step.source, step.target});
        EXPECT_EQ(steps, c.steps) << c.on.size();
    }
}

TEST(PostProcessWarp, TheDefaultMeshIs22By22)
{
    PPWarpMesh mesh;
    // The mesh has 1024 / 48 = 21 whole cells a side, hence 22 vertices, the last at 21 * 48 =
    // 1008; the remaining 16 units are not covered.
    ASSERT_TRUE(PPWarpMeshMake(PPScreenWarpData(), mesh));
    EXPECT_EQ(mesh.columns, 22);
    EXPECT_EQ(mesh.rows, 22);
    EXPECT_EQ(mesh.positions.size(), 484u * 2);
    // There are 21 strip rows of 2 * 22 indices, plus one repeated at either end: 21 * 46 = 966.
    // The repeats form triangles without area, which join the rows into a single strip.
    EXPECT_EQ(mesh.indices.size(), 966u);
    EXPECT_EQ(mesh.positions[2 * 483], 1008.0f);   // the last vertex
    EXPECT_EQ(mesh.positions[2 * 483 + 1], 1008.0f);
    // Row 0 joins with its top, then pairs; row 1 starts at its bottom.
    EXPECT_EQ((std::vector<uint16_t>(mesh.indices.begin(), mesh.indices.begin() + 5)),
              (std::vector<uint16_t>{0, 0, 22, 1, 23}));
    EXPECT_EQ(mesh.indices[45], 43);   // the last of row 0 repeated
    EXPECT_EQ(mesh.indices[46], 44);   // row 1 begins with its bottom row
    EXPECT_EQ(mesh.indices[47], 44);
    EXPECT_EQ(mesh.indices[48], 22);
    // Under a projection onto the whole extent the coordinates span it.
    Matrix43 projection;
    MthMatrix34_Ortho(projection, 0.0f, 1024.0f, 0.0f, 1024.0f, -1.0f, 1.0f);
    // The last vertex lies at 1008, yet it is expected to get the full 0.5 and 1.0, not 1008 /
    // 1024 of them (about 0.492 and 0.984).
    PPWarpTexCoords(mesh, PPScreenWarpData(), projection, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(mesh.texCoords[0], 0.0f);
    EXPECT_FLOAT_EQ(mesh.texCoords[2 * 483], 0.5f);
    EXPECT_FLOAT_EQ(mesh.texCoords[2 * 483 + 1], 1.0f);
}

TEST(PostProcessWarp, AMeshWithoutTwoColumnsAndRowsIsRefused)
{
    // A side needs at least one whole cell: 48 / 48 gives two vertices and passes, 47 / 48 gives
    // one and fails. A cell of 0 can't divide anything, and a cell of 1 over 4096 would need 4097
    // * 4097 vertices, far beyond 16-bit indices.
    struct Case {
        PPScreenWarpData record;
        bool made;
    } cases[] = {
        {{48, 0, 0, 0, 1024}, false},  {{0, 0, 0, 1024, 1024}, false}, {{48, 0, 0, 47, 1024}, false},
        {{48, 0, 0, 1024, 47}, false}, {{48, 0, 0, 48, 48}, true},     {{1, 0, 0, 4096, 4096}, false},
    };
    for (const Case& c : cases) {
        PPWarpMesh mesh;
        EXPECT_EQ(PPWarpMeshMake(c.record, mesh), c.made) << c.record.cell << " " << c.record.width;
        // A refused mesh must hold no indices, so a caller can't draw a half-built one.
        EXPECT_EQ(mesh.indices.empty(), !c.made);
    }
}

TEST(PostProcessRecords, AScriptsValuesFillARecordInFieldOrder)
{
    PPMonochromeData monochrome;
    ASSERT_TRUE(PPRecordFromValues(kPPMonochrome, {0.0f}, &monochrome));
    EXPECT_EQ(monochrome.saturation, 0.0f);
    PPScreenWarpData warp;
    // Two values set only the first two fields; the width keeps the record's default of 1024.
    ASSERT_TRUE(PPRecordFromValues(kPPScreenWarp, {32.0f, 5.0f}, &warp));
    EXPECT_EQ(warp.cell, 32);
    EXPECT_EQ(warp.originX, 5);
    EXPECT_EQ(warp.width, 1024);
    EXPECT_FALSE(PPRecordFromValues(5, {}, &warp));
    std::vector<LinuxInputStep> steps;
    std::string error;
    ASSERT_TRUE(LinuxInputScriptParse("3 effect 2 on 0\n4 effect 4 off\n", steps, error)) << error;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, LinuxInputKind::Effect);
    EXPECT_TRUE(steps[0].on);
    // The number after "on" ends up in the step's values, the list form that PPRecordFromValues
    // takes.
    EXPECT_EQ(steps[0].values, std::vector<float>{0.0f});
    EXPECT_FALSE(steps[1].on);
    // These fail on an effect number out of range, a word that is neither on nor off, and missing
    // fields.
    for (const char* bad : {"1 effect 5 on\n", "1 effect 2 maybe\n", "1 effect\n"})
        EXPECT_FALSE(LinuxInputScriptParse(bad, steps, error)) << bad;
}
