// The shader classes over an engine that records what they ask of GL: the
// set-up of each class's program with its inputs, what Apply feeds them,
// the matrix, the data checks and the shared program ids.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BEShader.h"
#include "test_engine.h"

namespace {

// Program ids by creation order; an input's location is its name's place in
// the list of names asked for, so every name keeps one location.
class ShaderEngine : public TestEngine {
public:
    ShaderEngine() : TestEngine(::testing::TempDir()) {}

    // The id is the list's size after the push, so ids start at 1 and 0 stays free to mean "no
    // program". Program p has its name at m_programs[p - 1].
    uint32_t CreateShaderProgram(const char* name) override
    {
        m_programs.push_back(name);
        return static_cast<uint32_t>(m_programs.size());
    }
    // The program is ignored: an attribute is found in whichever program asks for it.
    int GetShaderAttribLocation(uint32_t, const char* name) override { return Location(name); }
    int GetShaderUniformLocation(uint32_t program, const char* name) override
    {
        // Each program names only its own uniforms.
        const std::string& of = m_programs.at(program - 1);
        // Only "u_Color" is filtered. For a program outside these four it gives -1, as GL does for
        // a uniform the program lacks, and the name is not added to the list.
        const bool hasColour = of == "TextureUniColor" || of == "TexColorMod" || of == "UniColor" || of == "Lightmap";
        if (std::string(name) == "u_Color" && !hasColour)
            return -1;
        return Location(name);
    }
    // Each call is kept as a short line of text, so a test can compare a whole sequence, order
    // included.
    void UseProgram(uint32_t program) override { m_calls.push_back("use " + std::to_string(program)); }
    void ActivateVertexArrays(const int*, int count) override { m_calls.push_back("arrays " + std::to_string(count)); }
    // Keeps the input's name and the number of components; the pointer itself is not recorded.
    void SetShaderVertexArray(int location, int components, const float*) override
    {
        m_calls.push_back("array " + NameOf(location) + " " + std::to_string(components));
    }
    // The 16 values are copied so that a test can read them after Apply has returned. Only the
    // latest matrix is kept.
    void SetShaderUniformMatrix(int location, const float* matrix) override
    {
        m_calls.push_back("matrix " + NameOf(location));
        m_matrix.assign(matrix, matrix + 16);
    }
    void SetShaderUniformInt(int location, int value) override
    {
        m_calls.push_back(NameOf(location) + " = " + std::to_string(value));
    }
    // Values are cut to whole numbers to keep the text short: 5.0 is recorded as "5". Test data
    // must therefore use whole numbers, or a wrong fraction would go unnoticed.
    void SetShaderUniformFloats(int location, int count, const float* values) override
    {
        std::string call = NameOf(location) + " =";
        for (int i = 0; i < count; ++i)
            call += " " + std::to_string(static_cast<int>(values[i]));
        m_calls.push_back(call);
    }

    // An unknown name is added at the end, so asking for it again, from this or another program,
    // gives the same location.
    int Location(const std::string& name)
    {
        for (size_t i = 0; i < m_names.size(); ++i)
            if (m_names[i] == name)
                return static_cast<int>(i);
        m_names.push_back(name);
        return static_cast<int>(m_names.size() - 1);
    }
    // A location of -1 or one never handed out reads as "none", so a missing input shows up as
    // text instead of an index out of range.
    std::string NameOf(int location) const
    {
        return location >= 0 && static_cast<size_t>(location) < m_names.size() ? m_names[location] : "none";
    }

    std::vector<std::string> m_programs;
    std::vector<std::string> m_names;
    // Grows through set-up and drawing alike, so tests clear it just before the call they want to
    // see.
    std::vector<std::string> m_calls;
    std::vector<float> m_matrix;
};

class ShaderTest : public ::testing::Test {
protected:
    // The shader classes keep their program ids in static state that outlives a test's engine.
    // Without this, set-up would find an id from an earlier engine and create nothing in the new
    // one.
    void SetUp() override { BEShaderForgetPrograms(); }
    void TearDown() override { BEShaderForgetPrograms(); }

    // A shader over a quad with every pointer set.
    template <class S>
    static S Bound()
    {
        // The pointers go to the fixture's static arrays, so the returned copy stays valid after
        // this function ends.
        S shader;
        shader.BindQuad(kQuad, kTexCoords, &kIdentity, kColour);
        // BindQuad does not take the parameter, so it is set by hand.
        shader.m_pParameter = kParameter;
        return shader;
    }
    static constexpr float kQuad[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    static constexpr float kTexCoords[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    // The colour and the parameter share no value, so a recorded call shows which of the two was
    // sent.
    static constexpr float kColour[4] = {1, 2, 3, 4};
    static constexpr float kParameter[4] = {5, 6, 7, 8};
    // Identity fills a matrix passed by reference, so a lambda run once makes the constant.
    static inline const Matrix43 kIdentity = [] {
        Matrix43 m;
        MthMatrix34_Identity(m);
        return m;
    }();
};

} // namespace

TEST_F(ShaderTest, EachClassHasItsKindProgramAndInputs)
{
    // SetUp takes no engine argument, yet its calls are recorded here, so the engine must exist
    // before the first set-up.
    ShaderEngine engine;
    // The set-up and program functions are static, so plain function pointers let one loop drive
    // all the classes. The four flags tell which optional inputs the program must have.
    struct Row {
        const char* name;
        int32_t kind;
        void (*setUp)();
        const BEShaderProgram& (*program)();
        const char* programName;
        bool texCoords;
        bool colour;
        bool parameter;
        bool second;
    };
    const Row rows[] = {
        {"TexColor", BEShaderTexColor().m_iKind, BEShaderTexColor::SetUp, BEShaderTexColor::Program,
         "TextureUniColor", true, true, false, false},
        {"TexColorMod", BEShaderTexColorMod().m_iKind, BEShaderTexColorMod::SetUp, BEShaderTexColorMod::Program,
         "TexColorMod", true, true, true, false},
        {"UniColor", BEShaderUniColor().m_iKind, BEShaderUniColor::SetUp, BEShaderUniColor::Program, "UniColor", false,
         true, false, false},
        {"TexMonochrome", BEShaderTexMonochrome().m_iKind, BEShaderTexMonochrome::SetUp, BEShaderTexMonochrome::Program,
         "TexMonochrome", true, false, true, false},
        {"BlurX", BEShaderBlurX().m_iKind, BEShaderBlurX::SetUp, BEShaderBlurX::Program, "BlurX", true, false, true,
         false},
        {"BlurY", BEShaderBlurY().m_iKind, BEShaderBlurY::SetUp, BEShaderBlurY::Program, "BlurY", true, false, true,
         false},
        {"BrightPass", BEShaderBrightPass().m_iKind, BEShaderBrightPass::SetUp, BEShaderBrightPass::Program,
         "BrightPass", true, false, true, false},
        {"TexCombine", BEShaderTexCombine().m_iKind, BEShaderTexCombine::SetUp, BEShaderTexCombine::Program,
         "BloomCombine", true, false, true, true},
        {"Lightmap", BEShaderLightmap().m_iKind, BEShaderLightmap::SetUp, BEShaderLightmap::Program, "Lightmap", true,
         true, true, false},
        {"8Bit_v2", BEShader8Bit_v2().m_iKind, BEShader8Bit_v2::SetUp, BEShader8Bit_v2::Program, "8Bit_v2", true, false,
         false, true},
        {"8Bit_v3", BEShader8Bit_v3().m_iKind, BEShader8Bit_v3::SetUp, BEShader8Bit_v3::Program, "8Bit_v3", true, false,
         false, true},
    };
    // Matched to the rows by position, so a new row needs its kind at the same place here. The two
    // 8-bit shaders share -1, so a kind does not always identify a class.
    const int32_t kinds[] = {1, 2, 3, 6, 7, 8, 9, 10, 11, -1, -1};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(row.kind, kinds[i]) << row.name;
        EXPECT_EQ(row.program().program, 0u) << row.name << ": nothing before its set-up";
        row.setUp();
        const BEShaderProgram& p = row.program();
        // Stops the test on 0, because the next line subtracts 1 and uses the result as an index.
        ASSERT_NE(p.program, 0u) << row.name;
        EXPECT_EQ(engine.m_programs.at(p.program - 1), row.programName);
        EXPECT_EQ(engine.NameOf(p.position), "a_Position") << row.name;
        EXPECT_EQ(engine.NameOf(p.mvp), "u_ModelViewProjection") << row.name;
        // A location of 0 is valid, so presence is tested with >= 0. Texture coordinates and the
        // texture come together, hence the same flag for both.
        EXPECT_EQ(p.texCoord >= 0, row.texCoords) << row.name;
        EXPECT_EQ(p.texture >= 0, row.texCoords) << row.name;
        // False covers both a class that never asks for the colour and one that is answered with
        // -1.
        EXPECT_EQ(p.colour >= 0, row.colour) << row.name;
        EXPECT_EQ(p.parameter >= 0, row.parameter) << row.name;
        EXPECT_EQ(p.second >= 0, row.second) << row.name;
        // Set up once: a second set-up asks for no new program.
        const size_t made = engine.m_programs.size();
        row.setUp();
        EXPECT_EQ(engine.m_programs.size(), made) << row.name;
    }
    // The globals are copies of the ids held by the classes and must match them after set-up.
    EXPECT_EQ(g_uTexColorProgram, BEShaderTexColor::GetProgram());
    EXPECT_EQ(g_uUniColorProgram, BEShaderUniColor::Program().program);
    EXPECT_EQ(engine.NameOf(BEShaderTexColor::GetColorLocation()), "u_Color");
    EXPECT_EQ(engine.NameOf(BEShaderTexColor::GetTextureLocation()), "u_Texture");
    EXPECT_EQ(engine.NameOf(BEShaderTexColor::GetTexCoordLocation()), "a_TexCoord");
    EXPECT_EQ(engine.NameOf(BEShaderTexColor::GetPositionLocation()), "a_Position");
    EXPECT_EQ(engine.NameOf(BEShaderTexColor::GetMVPLocation()), "u_ModelViewProjection");
    // Forgetting must clear the global copy too, or code that reads it would go on using an old
    // id.
    BEShaderForgetPrograms();
    EXPECT_EQ(g_uTexColorProgram, 0u);
}

TEST_F(ShaderTest, ApplyFeedsTheProgramItsData)
{
    ShaderEngine engine;
    static ShaderEngine* s_engine = nullptr;
    // The pointer is static so that the lambda can use it without a capture. It is set anew on
    // each run because the engine it points to is local to the test.
    s_engine = &engine;
    // Sets the class up first and then clears the log, so that only the calls made by Apply are
    // returned. The type appears in no argument, hence the explicit operator() calls.
    auto run = []<class S>() {
        S::SetUp();
        S shader = Bound<S>();
        s_engine->m_calls.clear();
        shader.Apply();
        return s_engine->m_calls;
    };
    struct Case {
        const char* name;
        std::vector<std::string> calls;
        std::vector<std::string> expected; // after the program, the arrays, the vertex data and the matrix
    };
    // The shaders run while this table is being built, and each row keeps its own copy of the
    // calls.
    const Case cases[] = {
        {"TexColor", run.operator()<BEShaderTexColor>(), {"u_Texture = 0", "u_Color = 1 2 3 4"}},
        {"TexColorMod", run.operator()<BEShaderTexColorMod>(), {"u_Texture = 0", "u_Color = 1 2 3 4",
                                                                "u_ColorMod = 5 6 7 8"}},
        {"TexMonochrome", run.operator()<BEShaderTexMonochrome>(), {"u_Texture = 0", "u_Saturation = 5"}},
        {"BlurY", run.operator()<BEShaderBlurY>(), {"u_Texture = 0", "u_Scale = 5"}},
        {"BrightPass", run.operator()<BEShaderBrightPass>(), {"u_Texture = 0", "u_Threshold = 5"}},
        {"TexCombine", run.operator()<BEShaderTexCombine>(), {"u_Texture = 0", "u_BloomTexture = 1",
                                                              "u_Intensity = 5"}},
        {"Lightmap", run.operator()<BEShaderLightmap>(), {"u_Texture = 0", "u_Color = 1 2 3 4", "u_Contrast = 5"}},
        {"8Bit_v3", run.operator()<BEShader8Bit_v3>(), {"u_Texture = 0", "u_Palette = 1"}},
    };
    for (const Case& c : cases) {
        // Guards the fixed indexes below and the begin() + 5 range.
        ASSERT_GE(c.calls.size(), 5u) << c.name;
        // Only the start is compared, since the id depends on the order in which programs were
        // created.
        EXPECT_EQ(c.calls[0].rfind("use ", 0), 0u) << c.name;
        EXPECT_EQ(c.calls[1], "arrays 2") << c.name;
        EXPECT_EQ(c.calls[2], "array a_Position 2") << c.name;
        EXPECT_EQ(c.calls[3], "array a_TexCoord 2") << c.name;
        EXPECT_EQ(c.calls[4], "matrix u_ModelViewProjection") << c.name;
        // The rest is compared as a whole, so an extra, missing or misplaced uniform fails.
        // TexColorMod, for one, must give exactly three lines: texture, colour, then parameter.
        EXPECT_EQ(std::vector<std::string>(c.calls.begin() + 5, c.calls.end()), c.expected) << c.name;
    }
    // The flat colour reads one array and no texture.
    const std::vector<std::string> flat = run.operator()<BEShaderUniColor>();
    // The program id can be read here because the run above has already set the class up.
    EXPECT_EQ(flat, (std::vector<std::string>{"use " + std::to_string(BEShaderUniColor::Program().program), "arrays 1",
                                              "array a_Position 2", "matrix u_ModelViewProjection",
                                              "u_Color = 1 2 3 4"}));
}

TEST_F(ShaderTest, TheMatrixIsTheReadyOneOrTheProjectionAfterTheModel)
{
    ShaderEngine engine;
    BEShaderTexColor::SetUp();
    BEShaderTexColor shader = Bound<BEShaderTexColor>();
    Matrix43 model;
    MthMatrix34_Identity(model);
    // A move of 10 along x is easy to find again in the 16 floats.
    MthMatrix34_SetTranslationXYZ(model, 10, 0, 0);
    shader.m_pTransform = &model;
    shader.Apply();
    ASSERT_EQ(engine.m_matrix.size(), 16u);
    // Elements 12 to 15 are the last column: the model's shift (10, 0, 0) followed by 1.
    EXPECT_EQ((std::vector<float>(engine.m_matrix.begin() + 12, engine.m_matrix.end())),
              (std::vector<float>{10, 0, 0, 1}));
    // The numbers 0 to 15 make no useful transform, but they are all different, so any reordering
    // or multiplication would show.
    float ready[16];
    for (int i = 0; i < 16; ++i)
        ready[i] = static_cast<float>(i);
    // The model matrix stays set, which shows that a ready matrix takes precedence over it.
    shader.m_pMVP = ready;
    shader.Apply();
    EXPECT_EQ(engine.m_matrix, std::vector<float>(ready, ready + 16)) << "unchanged, whatever the model";
}

TEST_F(ShaderTest, MissingDataIsToldAndTheDrawGoesOn)
{
    ShaderEngine engine;
    struct Row {
        const char* message;
        BEShader* shader;
    };
    // Only this class needs a program, because the check on "u_Color" further down reads its
    // calls. The other rows look for the message and for any call at all.
    BEShaderTexColor::SetUp();
    // Each of the four checked shaders lacks a different pointer: colour, matrix, texture
    // coordinates or positions. So each kind of missing data is tried once.
    BEShaderTexColor noColour = Bound<BEShaderTexColor>();
    noColour.m_pColour = nullptr;
    BEShaderUniColor noMatrix = Bound<BEShaderUniColor>();
    noMatrix.m_pTransform = nullptr;
    BEShader8Bit_v2 noTexCoords = Bound<BEShader8Bit_v2>();
    noTexCoords.m_pTexCoords = nullptr;
    BEShader8Bit_v3 noPositions = Bound<BEShader8Bit_v3>();
    noPositions.m_pPositions = nullptr;
    BEShaderBlurX unchecked = Bound<BEShaderBlurX>();
    unchecked.m_pColour = nullptr;
    const Row rows[] = {
        {"BEShaderTexColor: DATA NULL ERROR!", &noColour},
        {"BEShaderUniColor: DATA NULL ERROR!", &noMatrix},
        {"BEShader8Bit_v2: DATA NULL ERROR!", &noTexCoords},
        {"BEShader8Bit_v3: DATA NULL ERROR!", &noPositions},
    };
    for (const Row& row : rows) {
        // A new capture for each row keeps an earlier row's message from satisfying this one.
        LogCapture log;
        engine.m_calls.clear();
        row.shader->Apply();
        EXPECT_TRUE(log.Contains(row.message)) << row.message;
        EXPECT_FALSE(engine.m_calls.empty()) << row.message << ": it goes on";
    }
    // Without a colour "u_Color" is left as it was.
    engine.m_calls.clear();
    noColour.Apply();
    for (const std::string& call : engine.m_calls)
        EXPECT_EQ(call.find("u_Color"), std::string::npos) << call;
    // Opened after the draw without a colour, whose message would otherwise be in it.
    LogCapture quiet;
    unchecked.Apply();
    EXPECT_TRUE(quiet.Lines().empty()) << "the effect shaders make no check";
}

TEST_F(ShaderTest, CopyMissingFromFillsOnlyWhatIsUnset)
{
    BEShaderTexColor mine;
    const float positions[2] = {};
    mine.m_pPositions = positions;
    BEShaderUniColor other = Bound<BEShaderUniColor>();
    // BindQuad leaves 2 here; 3 makes the copied value easy to recognise.
    other.m_iComponents = 3;
    mine.CopyMissingFrom(&other);
    EXPECT_EQ(mine.m_pPositions, positions);
    // The count is filled on its own: positions were already set and stay, while the count was
    // still 0 and takes the 3.
    EXPECT_EQ(mine.m_iComponents, 3);
    EXPECT_EQ(mine.m_pColour, other.m_pColour);
    EXPECT_EQ(mine.m_pTexCoords, other.m_pTexCoords);
    BEShaderTexColor zero;
    BEShaderTexColor source;
    zero.CopyMissingFrom(&source);
    // Both sides hold 0 here, so there is nothing to take over.
    EXPECT_EQ(zero.m_iComponents, 0) << "copied only from a shader that has them";
    // A null source must be accepted; reaching the end of the test is the check.
    zero.CopyMissingFrom(nullptr);
}
