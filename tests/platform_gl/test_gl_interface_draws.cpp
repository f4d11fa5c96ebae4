// The interface pass's recorded draws on Mesa's software renderer: every kind
// of change of a draw from one frame to the next (where it is, its colour,
// its texture and what the texture holds, blending, scissor box, program, a
// draw that comes, goes or changes place) marks that draw's rectangles and
// no other's, and the recorded draws drawn again give what drawing them at
// once gives, whole or within rectangles.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Shared/BrannicEngine2/BEShader.h"
#include "draw/interface_draws.h"
#include "platform/linux/GLUtils.h"
#include "tests/platform_gl/gl_fixture.h"

namespace {
constexpr int kWidth = 256;
constexpr int kHeight = 128;

// One draw of a test's pass: a quad at (x, y), size x size pixels.
struct Quad {
    float x, y, size;
    float colour[4];
    int texture;            // 0 none, else 1 or 2
    bool blend;
    bool scissor;           // clipped to its left half
    float u1;               // the texture's right edge
};

class GLInterfaceDraws : public HeadlessGLTest {
public:
    GLInterfaceDraws() : HeadlessGLTest(kWidth, kHeight, "platform-gl-interface-draws") {}

    void SetUp() override
    {
        HeadlessGLTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            glGenTextures(1, &m_aTextures[i]);
            FillTexture(i, static_cast<uint8_t>(60 + 120 * i));
        }
        m_Damage.Reset(kWidth, kHeight);
    }
    void TearDown() override
    {
        glDeleteTextures(2, m_aTextures);
        HeadlessGLTest::TearDown();
    }

    void FillTexture(int i, uint8_t shade)
    {
        std::vector<uint8_t> pixels(8 * 8 * 4);
        for (size_t p = 0; p < pixels.size(); ++p)
            pixels[p] = static_cast<uint8_t>(shade + (p % 4 == 3 ? 40 : p * 3));
        glBindTexture(GL_TEXTURE_2D, m_aTextures[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        InterfaceTextureChanged(m_aTextures[i]);
        m_pEngine->SetBoundTexture(0);
    }

    // Sets a quad's GL state up as the GUI would, with the shader of its kind.
    void SetUpQuad(const Quad& quad, BEShader& plain, BEShader& textured)
    {
        m_aPositions = {quad.x, quad.y, quad.x + quad.size, quad.y, quad.x, quad.y + quad.size, quad.x + quad.size,
                        quad.y + quad.size};
        m_aTexCoords = {0.0f, 1.0f, quad.u1, 1.0f, 0.0f, 0.0f, quad.u1, 0.0f};
        BEShader& shader = quad.texture != 0 ? textured : plain;
        MthMatrix34_Identity(m_Model);
        shader.BindQuad(m_aPositions.data(), quad.texture != 0 ? m_aTexCoords.data() : nullptr, &m_Model, quad.colour);
        if (quad.texture != 0) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, m_aTextures[quad.texture - 1]);
            m_pEngine->SetBoundTexture(m_aTextures[quad.texture - 1]);
        }
        shader.Apply();
        quad.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (quad.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<int>(quad.x), 0, static_cast<int>(quad.size / 2.0f), kHeight);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }

    static DamageRect Bounds(const Quad& quad)
    {
        return {static_cast<int>(quad.x) - 1, static_cast<int>(quad.y) - 1, static_cast<int>(quad.x + quad.size) + 1,
                static_cast<int>(quad.y + quad.size) + 1};
    }

    // The quads as one pass of the list.
    void Record(const std::vector<Quad>& quads)
    {
        m_List.Begin();
        BEShaderUniColor plain;
        BEShaderTexColor textured;
        for (const Quad& quad : quads) {
            SetUpQuad(quad, plain, textured);
            ASSERT_TRUE(m_List.Record(GL_TRIANGLE_STRIP, 0, 4, Bounds(quad)));
        }
        m_List.StopRecording();
        glDisable(GL_SCISSOR_TEST);
    }

    // The same quads drawn at once over a cleared window; what it shows.
    std::vector<uint8_t> DrawAtOnce(const std::vector<Quad>& quads)
    {
        Clear();
        BEShaderUniColor plain;
        BEShaderTexColor textured;
        for (const Quad& quad : quads) {
            SetUpQuad(quad, plain, textured);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        glDisable(GL_SCISSOR_TEST);
        return GLUtilsReadPixels(kWidth, kHeight);
    }

    void Clear()
    {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.1f, 0.3f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The tiles marked, as "x,y" of the tile rows from the bottom.
    std::vector<std::string> Marked() const
    {
        std::vector<std::string> tiles;
        for (int y = 0; y * kDamageTileSide < kHeight; ++y)
            for (int x = 0; x * kDamageTileSide < kWidth; ++x)
                if (m_Damage.IsMarked(x, y))
                    tiles.push_back(std::to_string(x) + "," + std::to_string(y));
        return tiles;
    }

    InterfaceDrawList m_List;
    FrameDamage m_Damage;
    GLuint m_aTextures[2] = {};
    std::vector<float> m_aPositions;
    std::vector<float> m_aTexCoords;
    Matrix43 m_Model;
};

// Three quads, each within a tile of its own: tiles (1,1), (3,1) and (5,2).
std::vector<Quad> Scene()
{
    return {
        {40.0f, 40.0f, 20.0f, {0.9f, 0.2f, 0.1f, 1.0f}, 0, false, false, 1.0f},
        {100.0f, 40.0f, 20.0f, {1.0f, 1.0f, 1.0f, 0.5f}, 1, true, false, 1.0f},
        {168.0f, 72.0f, 20.0f, {0.2f, 0.4f, 1.0f, 0.8f}, 2, true, false, 1.0f},
    };
}
} // namespace

TEST_F(GLInterfaceDraws, EveryKindOfChangeMarksTheRectanglesOfItsDrawAlone)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<Quad>&, GLInterfaceDraws&)> change;
        std::vector<std::string> marked;
        std::vector<std::string> orMarked = {};   // another answer as good
    };
    const Case cases[] = {
        {"nothing", [](std::vector<Quad>&, GLInterfaceDraws&) {}, {}},
        {"moved", [](std::vector<Quad>& q, GLInterfaceDraws&) { q[1].x = 200.0f; }, {"3,1", "6,1"}},
        {"colour", [](std::vector<Quad>& q, GLInterfaceDraws&) { q[0].colour[1] = 0.3f; }, {"1,1"}},
        {"texture", [](std::vector<Quad>& q, GLInterfaceDraws&) { q[1].texture = 2; }, {"3,1"}},
        {"the texture's pixels", [](std::vector<Quad>&, GLInterfaceDraws& t) { t.FillTexture(1, 10); }, {"5,2"}},
        {"texture coordinates", [](std::vector<Quad>& q, GLInterfaceDraws&) { q[2].u1 = 0.5f; }, {"5,2"}},
        {"blending", [](std::vector<Quad>& q, GLInterfaceDraws&) { q[1].blend = false; }, {"3,1"}},
        {"scissor box", [](std::vector<Quad>& q, GLInterfaceDraws&) { q[0].scissor = true; }, {"1,1"}},
        {"program", [](std::vector<Quad>& q, GLInterfaceDraws&) { q[2].texture = 0; }, {"5,2"}},
        {"a draw comes",
         [](std::vector<Quad>& q, GLInterfaceDraws&) {
             q.insert(q.begin() + 1, Quad{40.0f, 100.0f, 10.0f, {1.0f, 1.0f, 0.0f, 1.0f}, 0, false, false, 1.0f});
         },
         {"1,3"}},
        {"a draw goes", [](std::vector<Quad>& q, GLInterfaceDraws&) { q.erase(q.begin() + 1); }, {"3,1"}},
        // Either stays in its place, and the other is drawn anew.
        {"two draws change places", [](std::vector<Quad>& q, GLInterfaceDraws&) { std::swap(q[0], q[1]); },
         {"1,1"}, {"3,1"}},
    };
    for (const Case& c : cases) {
        std::vector<Quad> quads = Scene();
        FillTexture(1, 180);
        Record(quads);
        m_List.End(true);
        c.change(quads, *this);
        Record(quads);
        m_Damage.Clear();
        ASSERT_TRUE(m_List.MarkChanges(m_Damage)) << c.what;
        if (c.orMarked.empty() || Marked() != c.orMarked) {
            EXPECT_EQ(Marked(), c.marked) << c.what;
        }
        m_List.End(true);
    }
}

TEST_F(GLInterfaceDraws, APassNotKeptLeavesNothingToCompareWith)
{
    Record(Scene());
    m_List.End(false);
    Record(Scene());
    EXPECT_FALSE(m_List.MarkChanges(m_Damage));
    m_List.End(true);
    Record(Scene());
    EXPECT_TRUE(m_List.MarkChanges(m_Damage));
    EXPECT_TRUE(m_Damage.IsEmpty());
    m_List.Forget();
    Record(Scene());
    EXPECT_FALSE(m_List.MarkChanges(m_Damage));
}

TEST_F(GLInterfaceDraws, RecordedDrawsDrawnAgainShowWhatDrawingThemAtOnceShows)
{
    std::vector<Quad> quads = Scene();
    quads[0].scissor = true;
    quads.push_back({110.0f, 30.0f, 70.0f, {0.3f, 0.9f, 0.3f, 0.4f}, 0, true, false, 1.0f});   // over two others
    const std::vector<uint8_t> atOnce = DrawAtOnce(quads);
    Record(quads);
    Clear();
    m_List.DrawAll();
    EXPECT_TRUE(GLUtilsReadPixels(kWidth, kHeight) == atOnce) << "drawn whole";
    // Within rectangles that cut the quads, drawn over what the window showed
    // there before the pass.
    const std::vector<DamageRect> rects = {{0, 0, 96, 64}, {96, 32, 160, 128}, {160, 64, 256, 96}};
    Clear();
    m_List.DrawWithin(rects);
    const std::vector<uint8_t> within = GLUtilsReadPixels(kWidth, kHeight);
    Clear();
    const std::vector<uint8_t> cleared = GLUtilsReadPixels(kWidth, kHeight);
    size_t differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int up = kHeight - 1 - y;   // rows of the picture run from the top
            bool inside = false;
            for (const DamageRect& r : rects)
                inside = inside || (x >= r.x0 && x < r.x1 && up >= r.y0 && up < r.y1);
            const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
            const std::vector<uint8_t>& expected = inside ? atOnce : cleared;
            differing += std::equal(&within[i], &within[i + 4], &expected[i]) ? 0 : 1;
        }
    EXPECT_EQ(differing, 0u);
    // The GL state is as the pass left it.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(static_cast<GLuint>(program), BEShaderUniColor::Program().program);
    EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), GL_FALSE);
}

TEST_F(GLInterfaceDraws, ADrawFromABufferObjectCannotBeKept)
{
    m_List.Begin();
    BEShaderUniColor plain;
    BEShaderTexColor textured;
    SetUpQuad(Scene()[0], plain, textured);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const float positions[8] = {0.0f, 0.0f, 10.0f, 0.0f, 0.0f, 10.0f, 10.0f, 10.0f};
    glBufferData(GL_ARRAY_BUFFER, sizeof positions, positions, GL_STATIC_DRAW);
    glVertexAttribPointer(static_cast<GLuint>(BEShaderUniColor::Program().position), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    EXPECT_FALSE(m_List.Record(GL_TRIANGLE_STRIP, 0, 4, {0, 0, 10, 10}));
    EXPECT_EQ(m_List.GetDrawCount(), 0u);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
}

// A list that goes in the middle of its pass hears of no texture change after
// it (the changes are told to the list recording, which must not outlive it).
TEST_F(GLInterfaceDraws, AListGoneWhileRecordingHearsOfNoLaterTextureChange)
{
    int drawnNow = 0;
    {
        InterfaceDrawList list;
        list.Begin([&] { ++drawnNow; });
        BEShaderUniColor plain;
        BEShaderTexColor textured;
        SetUpQuad(Scene()[1], plain, textured);
        list.Record(GL_TRIANGLE_STRIP, 0, 4, {0, 0, 10, 10});
    }
    for (GLuint texture : m_aTextures)
        InterfaceTextureChanged(texture);
    EXPECT_EQ(drawnNow, 0);
}
