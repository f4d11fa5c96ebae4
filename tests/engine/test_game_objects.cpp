// Game objects: fades, shaders, sprites, texts, beams and particles.
#include <gtest/gtest.h>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/GameObjectBeam.h"
#include "Shared/BrannicEngine2/GameObjectSpriteParticle.h"
#include "Shared/BrannicEngine2/GameObjectText.h"
#include "test_engine.h"

namespace {

// A texture whose image fills width x height, cut into the given grid.
DataTexture* GridTexture(TestEngine& engine, int width, int height, int columns = 1, int rows = 1)
{
    // No pixel data is passed, only a size. The texture is stored by the engine, so callers do not
    // delete it.
    DataTexture* texture = engine.DataCreateTexture(nullptr, kPixelRGBA8888, static_cast<float>(width), static_cast<float>(height));
    // The regions are equal cells: 64 x 64 cut 2 by 2 gives four regions of 32 x 32, numbered from
    // 0.
    texture->MakeGridRegions(columns, rows);
    return texture;
}

// Reports its own deletion through a flag owned by the test, because the shader cannot be asked
// once it is gone. The flag must outlive the shader.
class ShaderProbe : public BEShader {
public:
    explicit ShaderProbe(bool* deleted) : BEShader(kShaderTexColor), m_deleted(deleted) {}
    ~ShaderProbe() override { *m_deleted = true; }
    void Apply() override {}

private:
    bool* m_deleted;
};

} // namespace

TEST_F(EngineTest, FadeOutWithDelayThenDestroy)
{
    GameObjectSprite* sprite = engine->CreateSprite(kListKindWorld, nullptr, 0, 0);
    sprite->SetAlpha(0.8f);
    sprite->StartFade(false, 0.5f, 1.0f, true);
    struct Step { float dt; float alpha; };
    // The first two steps use up the delay of 0.5 s. After that the alpha falls from 0.8 over one
    // second: 0.5 s leave 0.4, another 0.25 s leave 0.2.
    const Step steps[] = {{0.25f, 0.8f}, {0.25f, 0.8f}, {0.5f, 0.4f}, {0.25f, 0.2f}};
    for (const Step& s : steps) {
        EXPECT_TRUE(sprite->Update(s.dt));
        EXPECT_NEAR(sprite->GetAlpha(), s.alpha, 1e-5f);
    }
    // The last 0.25 s complete the fade, so the sprite destroys itself and returns false. Its
    // pointer is dead from here on, and the list count is checked instead.
    EXPECT_FALSE(sprite->Update(0.25f));
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 0)->m_iCount, 0);
}

// A fade that would have nothing to do starts from the opposite end: fading in at alpha 1 begins
// at 0, and fading out at 0 begins at 1. A value in between is kept, so fading in from 0.3 passes
// 0.65 halfway.
TEST_F(EngineTest, FadesStartFromTheirEnds)
{
    struct Case { bool fadeIn; float alpha; float start; };
    const Case cases[] = {{true, 1.0f, 0.0f}, {true, 0.3f, 0.3f}, {false, 0.0f, 1.0f}, {false, 0.6f, 0.6f}};
    for (const Case& c : cases) {
        GameObject object;
        object.SetAlpha(c.alpha);
        // The last argument is false because this object lives on the stack and must not be
        // deleted when the fade ends.
        object.StartFade(c.fadeIn, 0.0f, 1.0f, false);
        EXPECT_FLOAT_EQ(object.GetAlpha(), c.start);
        object.Update(0.5f);
        const float target = c.fadeIn ? 1.0f : 0.0f;
        EXPECT_NEAR(object.GetAlpha(), (c.start + target) / 2.0f, 1e-5f);
        object.Update(0.5f);
        EXPECT_NEAR(object.GetAlpha(), target, 1e-5f);
    }
}

// The object owns the shader it is given with true. Setting a new shader releases the old one, so
// the same pointer has to be recognised or it would be deleted while still in use.
TEST(EngineGameObject, SettingTheSameShaderAgainKeepsIt)
{
    bool deleted = false;
    auto* probe = new ShaderProbe(&deleted);
    {
        GameObject object;
        object.SetShader(probe, true);
        object.SetShader(probe, true);
        EXPECT_FALSE(deleted);
        EXPECT_EQ(object.GetShader(), probe);
        EXPECT_EQ(object.GetLayer(), -1);
    }
    EXPECT_TRUE(deleted);
}

// The object fills in the pointers that the shader does not have yet and keeps those already set.
// Here it supplies its transform, while the colour bound beforehand survives.
TEST(EngineGameObject, ANewShaderTakesTheBindingsItLacks)
{
    GameObjectSprite sprite;
    auto* shader = new BEShaderTexColor();
    const float colour[4] = {1, 0, 0, 1};
    shader->m_pColour = colour;
    sprite.SetShader(shader, true);
    EXPECT_EQ(shader->m_pTransform, sprite.GetTransform());
    EXPECT_EQ(shader->m_pColour, colour);
    // Sprite vertices are pairs of x and y, hence two components.
    EXPECT_EQ(shader->m_iComponents, 2);
}

TEST(EngineShader, MatrixFromTheModelTransformOrTheReadyMatrix)
{
    BEShaderTexColor shader;
    Matrix43 model;
    MthMatrix34_Identity(model);
    MthMatrix34_SetTranslationXYZ(model, 10, 0, 0);
    shader.m_pTransform = &model;
    float out[16];
    shader.BuildMatrix(out);
    // The translation lands in elements 12 to 14 of the 4 x 4 result, which is the column-major
    // layout.
    EXPECT_FLOAT_EQ(out[12], 10.0f);
    EXPECT_FLOAT_EQ(out[15], 1.0f);
    float ready[16] = {};
    ready[12] = 3.0f;
    // A ready matrix takes precedence over the transform, which is still set: element 12 becomes
    // 3, neither 10 nor the sum of both.
    shader.m_pMVP = ready;
    shader.BuildMatrix(out);
    EXPECT_FLOAT_EQ(out[12], 3.0f);
}

TEST_F(EngineTest, ASpriteTakesItsRegionsSize)
{
    DataTexture* texture = GridTexture(*engine, 64, 32);
    GameObjectSprite* sprite = engine->CreateSprite(kListKindWorld, texture, 0, 0);
    EXPECT_FLOAT_EQ(sprite->GetWidth(), 64.0f);
    EXPECT_FLOAT_EQ(sprite->GetHeight(), 32.0f);
    sprite->Draw();
    const float* v = sprite->GetVertices();
    // The corners are centred on the sprite's origin, so 64 x 32 gives 32 to either side and 16 up
    // and down. Their order suits a triangle strip of four vertices.
    EXPECT_EQ(std::vector<float>(v, v + 8), (std::vector<float>{-32, -16, 32, -16, -32, 16, 32, 16}));
    ASSERT_EQ(engine->m_draws.size(), 1u);
    EXPECT_EQ(engine->m_draws[0].vertexCount, 4);
    EXPECT_EQ(engine->m_draws[0].texture, texture);

    sprite->SetSize(128, 32); // twice as wide
    sprite->Draw();
    // Half of the new width of 128, so the vertices follow SetSize at the next Draw.
    EXPECT_FLOAT_EQ(sprite->GetVertices()[0], -64.0f);
}

TEST_F(EngineTest, SpriteRegionChanges)
{
    DataTexture* texture = GridTexture(*engine, 64, 64, 2, 2);
    GameObjectSprite* sprite = engine->CreateSprite(kListKindWorld, texture, 0, 3);
    EXPECT_EQ(sprite->GetDisplayedRegion(), 3);
    EXPECT_FLOAT_EQ(sprite->GetWidth(), 32.0f);
    sprite->SetSize(10, 10);
    sprite->AnimationSetDisplayedRegion(3, true); // the same region: nothing, even with resize
    EXPECT_FLOAT_EQ(sprite->GetWidth(), 10.0f);
    LogCapture log;
    sprite->AnimationSetDisplayedRegion(4, true);
    sprite->AnimationSetDisplayedRegion(-1, true);
    // Four regions are numbered 0 to 3, so 4 and -1 are both refused, and the region shown stays
    // 3.
    EXPECT_EQ(log.Count("AnimationSetDisplayedRegion: region out of range"), 2);
    EXPECT_EQ(sprite->GetDisplayedRegion(), 3);
}

// At 0.5 per second, 18 steps of 0.1 s give 0.9. Four more would make 1.1, which wraps to 0.1 so
// that the offset stays below one full texture.
TEST_F(EngineTest, SpriteTextureScrollWraps)
{
    GameObjectSprite* sprite = engine->CreateSprite(kListKindWorld, GridTexture(*engine, 64, 64), 0, 0);
    sprite->SetTexScrollSpeed(0.5f, 0.0f);
    for (int i = 0; i < 18; ++i)
        sprite->Update(0.1f);
    EXPECT_NEAR(sprite->GetTexOffsetU(), 0.9f, 1e-4f);
    for (int i = 0; i < 4; ++i)
        sprite->Update(0.1f);
    EXPECT_NEAR(sprite->GetTexOffsetU(), 0.1f, 1e-4f);
}

TEST_F(EngineTest, SpriteBlendingAndDrawConditions)
{
    GameObjectSprite* sprite = engine->CreateSprite(kListKindWorld, GridTexture(*engine, 64, 64), 0, 0);
    struct Case { bool premultiplied; bool additive; BEBlendFactor source; BEBlendFactor destination; };
    // The first case sets both flags and shows that premultiplied alpha wins over additive
    // blending.
    const Case cases[] = {
        {true, true, BEBlendFactor::One, BEBlendFactor::OneMinusSrcAlpha},
        {false, true, BEBlendFactor::SrcAlpha, BEBlendFactor::One},
        {false, false, BEBlendFactor::SrcAlpha, BEBlendFactor::OneMinusSrcAlpha},
    };
    for (const Case& c : cases) {
        sprite->SetPremultipliedAlpha(c.premultiplied);
        sprite->SetAdditiveBlend(c.additive);
        sprite->Draw();
        EXPECT_EQ(engine->m_blendSource, c.source);
        EXPECT_EQ(engine->m_blendDestination, c.destination);
    }
    const size_t draws = engine->m_draws.size();
    sprite->SetAlpha(0.0f);
    sprite->Draw();
    // The alpha is restored first, so that the second Draw is skipped because of the visibility
    // flag alone.
    sprite->SetAlpha(1.0f);
    sprite->SetVisible(false);
    sprite->Draw();
    EXPECT_EQ(engine->m_draws.size(), draws);
}

TEST_F(EngineTest, TextGlyphsArePlacedEdgeToEdge)
{
    // 16 columns of 8 x 16 glyphs, 8 rows: 128 glyphs.
    DataTexture* font = GridTexture(*engine, 128, 128, 16, 8);
    GameObjectText* text = engine->CreateText(kListKindWorld, font, 0);
    text->SetText("A#1");
    text->Draw();
    // Three characters but two quads: '#' has no glyph and takes up no room, so '1' starts at 8,
    // right where 'A' ends.
    ASSERT_EQ(engine->m_vertLists.size(), 2u);
    EXPECT_FLOAT_EQ(engine->m_vertLists[0][0], 0.0f);
    EXPECT_FLOAT_EQ(engine->m_vertLists[0][3], 8.0f);
    EXPECT_FLOAT_EQ(engine->m_vertLists[0][1], -8.0f);
    EXPECT_FLOAT_EQ(engine->m_vertLists[1][0], 8.0f);
    struct Case { uint8_t character; int glyph; };
    // The mapping does not look at the font: '_' gives 195 although the texture above has just 128
    // regions. A character without a glyph gives -1.
    const Case cases[] = {{'A', 16}, {'1', 1}, {'z', 67}, {' ', 68}, {'_', 195}, {0x82, 77}, {0xc2, 106}, {'#', -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GameObjectTextGlyph(c.character), c.glyph) << int(c.character);
}

TEST_F(EngineTest, BeamCornersLieAcrossItsMidpoint)
{
    GameObjectBeam* beam = engine->CreateBeam(kListKindWorld, GridTexture(*engine, 64, 64), 0);
    beam->SetStartPoint(Vector3{0, 0, 0});
    beam->SetEndPoint(Vector3{100, 0, 0});
    beam->SetWidth(4);
    beam->Draw();
    Vector3 p;
    beam->GetPosition(p);
    EXPECT_FLOAT_EQ(p.x, 50.0f);
    const float* v = beam->GetVertices();
    // The beam sits at its midpoint, so the ends lie 50 to either side of it. The width counts
    // from the centre line outwards: 4 gives -4 to 4.
    EXPECT_EQ(std::vector<float>(v, v + 8), (std::vector<float>{-50, -4, 50, -4, -50, 4, 50, 4}));
    // Tiled along 100 units of a 64-texel region: the texture repeats 100/64 times.
    EXPECT_FLOAT_EQ(beam->GetTexCoords()[2], 100.0f / 64.0f);
    EXPECT_EQ(engine->m_draws.size(), 1u);
    // Start and end now coincide. A beam without length has no direction to span its corners from,
    // so nothing is drawn and the count stays at 1.
    beam->SetEndPoint(Vector3{0, 0, 0});
    beam->Draw();
    EXPECT_EQ(engine->m_draws.size(), 1u);
}

TEST_F(EngineTest, ParticleBlendsItsColourAndRemovesItselfAtTheEndOfItsLife)
{
    BEParticleParams params;
    params.life = 2.0f;
    const float start[4] = {1, 0, 0, 1};
    const float end[4] = {0, 0, 1, 0};
    std::copy(start, start + 4, params.startColour);
    std::copy(end, end + 4, params.endColour);
    params.velocity = Vector3{10, 0, 0};
    GameObjectSpriteParticle* particle =
        engine->CreateParticle(kListKindWorld, GridTexture(*engine, 64, 64), 0, 0, params, true);
    ASSERT_NE(particle, nullptr);
    EXPECT_TRUE(particle->Update(1.0f));
    EXPECT_TRUE(particle->Update(0.5f)); // colour from the age before this step: 1 s
    float colour[4];
    particle->GetColour(colour);
    // An age of 1 s in a life of 2 s is halfway, so each channel is the mean of its start and end
    // values: red 1 to 0, blue 0 to 1 and alpha 1 to 0 all give 0.5.
    EXPECT_EQ(std::vector<float>(colour, colour + 4), (std::vector<float>{0.5f, 0, 0.5f, 0.5f}));
    Vector3 p;
    particle->GetPosition(p);
    // The position covers both steps in full: 10 units per second for 1.5 s.
    EXPECT_FLOAT_EQ(p.x, 15.0f);
    // The age reaches the life of 2 s, so the particle removes itself and returns false. Its
    // pointer must not be used afterwards.
    EXPECT_FALSE(particle->Update(0.5f));
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 0)->m_iCount, 0);
}
