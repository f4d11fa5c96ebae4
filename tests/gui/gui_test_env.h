// A headless engine with the real GUI manager for the toolkit's tests: 480 x
// 320 screen, 4 layers of 16 slots, draws and scissor rectangles recorded,
// every GUI event journaled through a UI handler.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../engine/log_capture.h"
#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUIRegistry.h"

// Builds an engine whose draws, scissor calls and GUI events end up in plain vectors that a test
// can read. GUITest makes a fresh GUITestEngine for each test, and the engine installs its journal
// as the UI handler and supplies a real GUIManager. Frame just updates the manager; drawing takes
// a separate gui().DrawAll(). The records pile up over frames until a test clears them.
struct GUIEventRecord {
    GUIObject* object;
    int type;
    bool operator==(const GUIEventRecord&) const = default;
};

class GUIEventJournal : public IExternalObject {
public:
    // The object is kept as a bare address. TypesOf compares it without reading through it, so
    // records of destroyed objects may stay, but a new object at a reused address would match them
    // too.
    void OnGUIEvent(GUIObject* object, int type) override { events.push_back({object, type}); }
    std::vector<int> TypesOf(const GUIObject* object) const
    {
        std::vector<int> types;
        for (const GUIEventRecord& event : events)
            if (event.object == object)
                types.push_back(event.type);
        return types;
    }
    std::vector<GUIEventRecord> events;
};

struct GUIDrawRecord {
    int primitive;
    int vertexCount;
    std::vector<float> positions;
    std::vector<float> colour;
    DataTexture* texture;
};

inline BEConfig GUITestConfig(int deviceType = 1, float contentScale = 1.0f)
{
    BEConfig config;
    config.iDeviceType = deviceType;
    config.fContentScale = contentScale;
    config.iScreenWidth = 480;
    config.iScreenHeight = 320;
    config.iGUILayerCount = 4;
    config.iGUISlotsPerLayer = 16;
    return config;
}

// A texture of width x height pixels cut into columns x rows equal regions,
// without pixels (nothing reaches GL in these tests).
inline void MakeGridTexture(DataTexture& texture, float width, float height, int columns, int rows)
{
    texture.SetFormatAndSize(kPixelRGBA8888, width, height);
    texture.SetMaxUV(1.0f, 1.0f);
    texture.MakeGridRegions(columns, rows);
}

class GUITestEngine : public BrannicEngine {
public:
    explicit GUITestEngine(const BEConfig& config) : BrannicEngine(&config)
    {
        // Called from this body rather than the base constructor because virtual calls reach the
        // overrides below, such as CreateGUIManager, once the base part is finished.
        Initialise();
        SetExternalUIHandler(&journal);
    }
    // Runs while this class's overrides and its members, the journal included, still exist; in the
    // base destructor both would be gone.
    ~GUITestEngine() override { Shutdown(); }

    std::string GetAppVersion() override { return "1.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return std::string(name) + "." + extension;
    }
    std::string GetDocumentPath() override { return "./"; }
    std::string GetSavePath() override { return "./"; }
    std::string GetDeviceID() override { return "TEST"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }
    bool IsPointerHovering() override { return hovering; }
    void SetScissorRect(int x, int y, int w, int h) override { scissors.push_back({x, y, w, h}); }
    // A clear goes into the same list as four -1 values, so the order of sets and clears can be
    // read back.
    void ClearScissorRect() override { scissors.push_back({-1, -1, -1, -1}); }
    void DrawWithShader(int primitive, int count, BEShader* shader, DataTexture* texture) override
    {
        // The shader's arrays are copied, count times m_iComponents floats for the positions and
        // four for the colour, so later changes to them don't alter the record. A null shader or
        // array leaves its vector empty.
        GUIDrawRecord record{primitive, count, {}, {}, texture};
        if (shader != nullptr && shader->m_pPositions != nullptr)
            record.positions.assign(shader->m_pPositions, shader->m_pPositions + count * shader->m_iComponents);
        if (shader != nullptr && shader->m_pColour != nullptr)
            record.colour.assign(shader->m_pColour, shader->m_pColour + 4);
        // M[3][0] is the x translation. Draws without a texture or transform are skipped, so
        // indices here need not match those in draws.
        if (shader != nullptr && shader->m_pTransform != nullptr && texture != nullptr)
            faceOrigins.push_back(shader->m_pTransform->M[3][0]);
        draws.push_back(std::move(record));
    }
    void DrawVertList(int, int count, const float* positions, int components, const float*, const float* colour,
                      const Matrix43*, uint32_t) override
    {
        // Both pointers must be valid here. The two lists grow together, so index i means the same
        // call in both until a test clears just one of them.
        vertLists.emplace_back(positions, positions + count * components);
        vertColours.emplace_back(colour, colour + 4);
    }

    // The unchecked cast holds because CreateGUIManager below makes a GUIManager.
    GUIManager* GUI() { return static_cast<GUIManager*>(GetGUIManager()); }
    // A hovering pointer at the position, resting for seconds.
    void Hover(const Vector2& position, float seconds)
    {
        hovering = true;
        m_vPointer = position;
        m_fHoverTime = seconds;
    }

    GUIEventJournal journal;
    std::vector<GUIDrawRecord> draws;
    std::vector<std::vector<int>> scissors;
    std::vector<std::vector<float>> vertLists;
    std::vector<std::vector<float>> vertColours;
    std::vector<float> faceOrigins;   // x of the transform of each textured draw
    bool hovering = false;

protected:
    IGUIManager* CreateGUIManager() override
    {
        auto* manager = new GUIManager();
        GUIRegisterHudClasses(*manager);   // as the HUD manager does at its start
        return manager;
    }
};

class GUITest : public testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<GUITestEngine>(GUITestConfig()); }
    // The engine goes here, before the fixture's members are destroyed, so a recorder or fake game
    // held by a derived fixture is still alive during shutdown.
    void TearDown() override { engine.reset(); }

    void MakeEngine(const BEConfig& config)
    {
        // The old engine is shut down before the next is built; assigning alone would construct
        // the new one first and let the two overlap. Pointers to objects spawned earlier are
        // invalid afterwards.
        engine.reset();
        engine = std::make_unique<GUITestEngine>(config);
    }
    GUIManager& gui() { return *engine->GUI(); }
    // One GUI frame of dt seconds.
    void Frame(float dt = 1.0f / 60.0f) { gui().Update(dt); }
    // The cast is unchecked, so T has to be the class that the type number creates.
    template <typename T> T* Spawn(int type, int layer = 0) { return static_cast<T*>(gui().SpawnObject(type, layer)); }

    std::unique_ptr<GUITestEngine> engine;
    LogCapture log;
};
