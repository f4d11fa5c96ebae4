// Fuzzes the GUI toolkit's layout readers: a layout element (any XML) is
// spawned as an object tree with templates and layout expressions, its
// values read by every reader, then the tree is laid out, drawn and purged.
#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "gui/GUIReaders.h"
#include "gui/GUIRegistry.h"

namespace {

class FuzzGUIEngine : public BrannicEngine {
public:
    explicit FuzzGUIEngine(const BEConfig& config) : BrannicEngine(&config) { Initialise(); }
    std::string GetAppVersion() override { return "0.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return std::string(name) + "." + extension;
    }
    std::string GetDocumentPath() override { return "./"; }
    std::string GetSavePath() override { return "./"; }
    std::string GetDeviceID() override { return "FUZZ"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }

protected:
    IGUIManager* CreateGUIManager() override
    {
        auto* manager = new GUIManager();
        GUIRegisterHudClasses(*manager);   // every widget class can be named by a layout
        return manager;
    }
};

GUIManager* SetUp()
{
    BEConfig config;
    config.iDeviceType = 1;
    config.iScreenWidth = 480;
    config.iScreenHeight = 320;
    config.iGUILayerCount = 4;
    config.iGUISlotsPerLayer = 64;
    new FuzzGUIEngine(config);   // lives for the whole process, as g_pEngine
    DebugLogSetSink([](const char*, void*) {}, nullptr);
    return GUIManager::FromEngine();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static GUIManager* manager = SetUp();
    const std::string text(reinterpret_cast<const char*>(data), size);
    TiXmlDocument document;
    document.Parse(text.c_str());
    TiXmlElement* root = document.RootElement();
    if (root != nullptr) {
        Vector2 vector;
        float colour[4];
        bool flag = false;
        char buffer[16];
        for (TiXmlElement* child = root->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
            const char* name = child->Value();
            GUIReadVector2(root, name, vector);
            GUIReadColor(root, name, colour);
            GUIReadBool(root, name, flag);
            GUIReadText(root, name, buffer, sizeof buffer);
            if (const char* value = child->GetText())
                manager->EvaluateExpression(value);
        }
        manager->SpawnFromXML(root, nullptr);
        manager->Update(1.0f / 60.0f);
        manager->DrawAll();
    }
    manager->DestroyAllObjects();
    manager->PurgeDestroyedObjects();
    return 0;
}
