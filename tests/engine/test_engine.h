// A headless engine for the engine's tests: resources come from a folder
// below the build's temporary folder, texture uploads and draws are recorded
// instead of reaching GL, and an optional fake GUI manager records what the
// engine asks of it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BEDataLoader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "log_capture.h"

// Records the calls the engine makes; events go into a shared journal so
// tests can check the order of shutdown steps.
class FakeGUIManager : public IGUIManager {
public:
    // The journal is borrowed and must outlive this object, whose destructor still writes to it.
    explicit FakeGUIManager(std::vector<std::string>* journal) : m_journal(journal) {}
    ~FakeGUIManager() override { m_journal->push_back("deleted"); }

    void SetEventCallback(GUIEventCallback callback, void* context) override
    {
        m_callback = callback;
        m_context = context;
    }
    void Init(const BEConfig& config) override { m_layers = config.iGUILayerCount; m_journal->push_back("init"); }
    void RegisterEngineClasses() override { m_journal->push_back("register"); }
    void Update(float) override { m_journal->push_back("update"); }
    // Layer 1 reports slots up to 2 and every other layer reports -1, that is, no slot in use.
    int GetHighestSlot(int layer) override { return layer == 1 ? 2 : -1; }
    void DrawObject(int layer, int slot) override { m_journal->push_back("draw " + std::to_string(layer) + "." + std::to_string(slot)); }
    void SetTouchBegan(int slot, const Vector2&) override { m_journal->push_back("began " + std::to_string(slot)); }
    void SetTouchMoved(int slot, const Vector2&, const Vector2&) override { m_journal->push_back("moved " + std::to_string(slot)); }
    void SetTouchEnded(int slot, const Vector2&) override { m_journal->push_back("ended " + std::to_string(slot)); }
    // Only the request is recorded; no object is made, so the caller gets null.
    GUIObject* SpawnObject(int type, int) override { m_journal->push_back("spawn " + std::to_string(type)); return nullptr; }
    void DestroyObject(GUIObject*) override {}
    void DestroyGameObject(GameObject*) override { m_journal->push_back("destroy object"); }
    void DestroyAllObjects() override { m_journal->push_back("destroy all"); }
    void PurgeDestroyedObjects() override { m_journal->push_back("purge"); }
    void MoveObjectToLayer(GUIObject*, int) override {}
    int GetObjectLayer(GUIObject*) override { return 5; }
    float GetScale() override { return 2.0f; }
    void AddEventIgnore(GUIObject*, int) override {}

    // Plays the part of a GUI object that raises an event. The callback must have been set before,
    // as it is called without a check.
    void Post(GUIObject* object, int type) { m_callback(m_context, object, type); }
    int m_layers = 0;

private:
    std::vector<std::string>* m_journal;
    GUIEventCallback m_callback = nullptr;
    void* m_context = nullptr;
};

// The pointers are kept as passed and not owned; they serve for comparing and may outlive what
// they point to.
struct DrawCall {
    int primitive;
    int vertexCount;
    BEShader* shader;
    DataTexture* texture;
};

// Holds a copy of the pixels, so a test can look at them after the caller's buffer is gone. When
// no pixels were passed the vector is empty, while bytes still has the size given.
struct UploadCall {
    uint32_t texture;
    int format;
    int width;
    int height;
    size_t bytes;
    std::vector<uint8_t> pixels;
};

class TestEngine : public BrannicEngine {
public:
    explicit TestEngine(std::string folder, const BEConfig* config = nullptr, bool withGUI = false)
        : BrannicEngine(config), m_folder(std::move(folder)), m_withGUI(withGUI), m_loader(*this)
    {
        // Called here and not in the base constructor: virtual calls reach this class's overrides
        // only once the base part is complete. By now the journal, the folder and the loader exist
        // too.
        Initialise();
    }
    // The loader stops before the engine shuts down. Shutdown is called here because the overrides
    // and the journal are still alive; in the base destructor they would be gone, though a
    // FakeGUIManager writes to the journal as it is deleted.
    ~TestEngine() override
    {
        m_loader.Stop();
        Shutdown();
    }

    std::string GetAppVersion() override { return "1.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        // The extension is passed without its dot: "walk" and "png" give walk.png in the test's
        // folder.
        return m_folder + "/" + name + "." + extension;
    }
    std::string GetDocumentPath() override { return m_folder + "/"; }
    std::string GetSavePath() override { return m_folder + "/"; }
    std::string GetDeviceID() override { return "TEST"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }
    int GetLanguage() override { return m_language; }
    bool IsPointerHovering() override { return m_hovering; }
    bool LoadPlatformImage(const char* path, BEPlatformImage& out) override
    {
        // Acts as a platform without a decoder until a test sets m_platformImage. After that, any
        // path containing ".jpg" gives that same image, whatever the file holds.
        if (m_platformImage.width == 0 || std::string(path).find(".jpg") == std::string::npos)
            return false;
        out = m_platformImage;
        return true;
    }

    void Update(float dt) override
    {
        BrannicEngine::Update(dt);
        // Asynchronous loads are completed here, on the thread that calls Update, so a test
        // waiting for one has to keep calling Update.
        m_loader.FinishAsyncLoads();
    }
    void DrawPostProcessBuffer() override { m_journal.push_back("post"); }

    // Counts up before returning, so the first name is 1; 0 is the name GL reserves for no
    // texture.
    uint32_t GfxGenTexture() override { return ++m_lastTexture; }
    bool GfxTexImage(uint32_t texture, int format, int width, int height, const void* pixels, size_t bytes) override
    {
        UploadCall call{texture, format, width, height, bytes, {}};
        if (pixels != nullptr)
            call.pixels.assign(static_cast<const uint8_t*>(pixels), static_cast<const uint8_t*>(pixels) + bytes);
        m_uploads.push_back(std::move(call));
        return true;
    }
    // Only the number of deletions is kept, not which textures they were.
    void GfxDeleteTexture(uint32_t) override { ++m_deletedTextures; }
    void SetBlendFunc(BEBlendFactor source, BEBlendFactor destination) override
    {
        m_blendSource = source;
        m_blendDestination = destination;
    }
    void DrawWithShader(int primitive, int count, BEShader* shader, DataTexture* texture) override
    {
        m_draws.push_back({primitive, count, shader, texture});
    }
    void DrawVertList(int primitive, int count, const float* positions, int components, const float*, const float*,
                      const Matrix43*, uint32_t) override
    {
        // Flattens the positions: four vertices of two components are stored as eight floats.
        // Colours, texture coordinates and the matrix are not recorded.
        m_vertLists.emplace_back(positions, positions + count * components);
        (void)primitive;
    }

    DataTexture* DataLoadTexture(const char* path, int w, int h, bool variants, int format) override
    {
        return m_loader.LoadTexture(path, w, h, variants, format);
    }
    DataTexture* DataLoadTextureAsync(const char* path, int w, int h, bool variants, int format) override
    {
        return m_loader.LoadTextureAsync(path, w, h, variants, format);
    }
    DataTexture* DataCreateTexture(const void* pixels, int format, float w, float h) override
    {
        return m_loader.CreateTexture(pixels, format, w, h);
    }
    DataAnimSet* DataLoadAnimSet(const char* path) override { return m_loader.LoadAnimSet(path); }
    DataObjectAnimSet* DataLoadObjectAnimSet(const char* path) override { return m_loader.LoadObjectAnimSet(path); }
    int DataGetPendingLoadCount() override { return m_loader.GetPendingLoadCount(); }

    BEDataLoader& Loader() { return m_loader; }
    // Null unless the engine was made with withGUI. The cast is unchecked and relies on
    // CreateGUIManager making no other type.
    FakeGUIManager* GUI() { return static_cast<FakeGUIManager*>(GetGUIManager()); }

    std::vector<std::string> m_journal;
    std::vector<DrawCall> m_draws;
    std::vector<std::vector<float>> m_vertLists;
    std::vector<UploadCall> m_uploads;
    int m_deletedTextures = 0;
    uint32_t m_lastTexture = 0;
    BEBlendFactor m_blendSource = BEBlendFactor::Zero;
    BEBlendFactor m_blendDestination = BEBlendFactor::Zero;
    int m_language = 2;
    bool m_hovering = false;
    BEPlatformImage m_platformImage;

protected:
    // Each manager shares the engine's journal, so its calls and the engine's own "post" entries
    // stand in one order.
    IGUIManager* CreateGUIManager() override { return m_withGUI ? new FakeGUIManager(&m_journal) : nullptr; }

private:
    std::string m_folder;
    bool m_withGUI;
    // Declared last, so it is destroyed first, while the other members still exist.
    BEDataLoader m_loader;
};

// A fresh folder per test below the build's temporary folder.
inline std::filesystem::path EngineTestFolder()
{
    // Null outside a running test, so this may be called from a fixture or a test body, but not
    // from a static initialiser.
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(QUARNBY_TEST_TMP) / "engine" / info->test_suite_name() / info->name();
    // Removes what an earlier run left, so a test cannot pass or fail on old files. A test's files
    // stay on disk until it runs again.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteTextFile(const std::filesystem::path& path, const std::string& text)
{
    // Binary mode writes line ends exactly as given on every platform; an existing file is
    // replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Test engine over a fresh folder; g_pEngine points at it while it lives.
class EngineTest : public testing::Test {
protected:
    // A fixture that overrides this must call it before it uses the engine. The folder comes
    // first, as the engine takes its path when it is made.
    void SetUp() override
    {
        m_folder = EngineTestFolder();
        engine = std::make_unique<TestEngine>(m_folder.string());
    }
    // Ends the engine with the test instead of waiting for the fixture to be destroyed, so its
    // shutdown still belongs to this test.
    void TearDown() override { engine.reset(); }
    std::filesystem::path Folder() const { return m_folder; }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    std::unique_ptr<TestEngine> engine;

private:
    std::filesystem::path m_folder;
};
