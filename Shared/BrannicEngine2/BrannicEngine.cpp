// BrannicEngine: life cycle, handlers, external lists, pause counts and the
// frame (one update and the draw passes).
#include "Shared/BrannicEngine2/BrannicEngine.h"

#include <algorithm>

#include "Shared/BrannicEngine2/DataTypes/DataBase.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/GameObject.h"

// Carries the engine from construction to shutdown and turns each frame into one update and
// several draw passes. The constructor sizes the layer lists, Initialise publishes the object in
// g_pEngine and makes the GUI manager, and Shutdown takes both down again. Update and the draw
// passes walk the same game-object lists, while external objects hang in separate lists through
// nodes of their own and are never deleted here. Events from the GUI, social and cloud services
// arrive in static callbacks that find the engine through a context pointer and pass them to the
// registered handler.
BrannicEngine* g_pEngine = nullptr;

namespace {

// These replace config counts below zero. A count of 0 is kept and gives no lists at all.
constexpr int kDefaultBackgroundLists = 4;
constexpr int kDefaultWorldLayers = 48;
constexpr int kDefaultGUILayers = 4;
constexpr int kDefaultGUISlotsPerLayer = 2048;

// The old handler is neither told nor deleted. The message appears whenever the slot is occupied,
// even if the same handler or null is passed; the Clear methods empty a slot silently.
void ReplaceHandler(IExternalObject*& slot, IExternalObject* handler, const char* message)
{
    if (slot != nullptr)
        DebugLog("%s", message);
    slot = handler;
}

// Pauses nest: after two calls with true the count is 2, and one call with false leaves 1, still
// paused. A call with false at 0 gives -1, which is logged and set back to 0.
void ChangePauseCount(int32_t& count, bool pause, const char* message)
{
    count += pause ? 1 : -1;
    if (count < 0) {
        DebugLog("%s", message);
        count = 0;
    }
}

// Calls update on every game object of the list in order. An object may
// delete itself meanwhile: the list's walk cursor already points past it.
void UpdateList(BELinkedList& list, float dt)
{
    // Next takes no node because the list itself holds the position, so a second walk of the same
    // list started inside Update would disturb this one. The cast relies on these lists holding
    // game objects only.
    for (BELinkedListNode* node = list.First(); node != nullptr; node = list.Next())
        static_cast<GameObject*>(node->m_pOwner)->Update(dt);
}

} // namespace

BrannicEngine::BrannicEngine(const BEConfig* config)
{
    if (config != nullptr)
        m_Config = *config;
    // For example, -1 becomes 4 while 0 stays 0.
    if (m_Config.iBackgroundListCount < 0)
        m_Config.iBackgroundListCount = kDefaultBackgroundLists;
    if (m_Config.iWorldLayerCount < 0)
        m_Config.iWorldLayerCount = kDefaultWorldLayers;
    if (m_Config.iGUILayerCount < 0)
        m_Config.iGUILayerCount = kDefaultGUILayers;
    if (m_Config.iGUISlotsPerLayer < 0)
        m_Config.iGUISlotsPerLayer = kDefaultGUISlotsPerLayer;
    // The caller's name may fill the whole array, so the last byte is forced to zero to end the
    // string.
    m_Config.szAppName[sizeof m_Config.szAppName - 1] = '\0';

    // The lists are sized before any node is linked. A node knows its list by address (GetList),
    // so resizing a vector later could leave nodes pointing at the old place.
    m_BackgroundLists.resize(static_cast<size_t>(m_Config.iBackgroundListCount));
    m_WorldLists.resize(static_cast<size_t>(m_Config.iWorldLayerCount));
    // Must be as long as m_WorldLists, since Draw uses one layer index for both.
    m_WorldDrawLists.resize(static_cast<size_t>(m_Config.iWorldLayerCount));
    m_UIDrawLists.resize(static_cast<size_t>(std::max(m_Config.iGUILayerCount, 0)));
    // Relaxed order is enough, as no other thread can know this engine yet.
    for (std::atomic<DataBase*>& slot : m_apData)
        slot.store(nullptr, std::memory_order_relaxed);
    FreeTouches();
    m_fHoverDelay = m_Config.fHoverDelay;
}

BrannicEngine::~BrannicEngine()
{
    // Shutdown normally left nothing; an engine that was never initialised
    // or shut down still releases what it owns.
    ReleaseAll();
    // Only its own pointer is cleared, so deleting another engine leaves the current one
    // published.
    if (g_pEngine == this)
        g_pEngine = nullptr;
}

void BrannicEngine::UnlinkExternalObjects()
{
    // External objects may outlive the engine; their nodes must not point
    // into lists that are gone.
    while (m_ExternalUpdateList.m_pFirst != nullptr)
        m_ExternalUpdateList.Remove(m_ExternalUpdateList.m_pFirst);
    for (BELinkedList& list : m_WorldDrawLists)
        while (list.m_pFirst != nullptr)
            list.Remove(list.m_pFirst);
    for (BELinkedList& list : m_UIDrawLists)
        while (list.m_pFirst != nullptr)
            list.Remove(list.m_pFirst);
}

// Game objects go before the data slots, because they are created from that data and may still
// point at it.
void BrannicEngine::ReleaseAll()
{
    UnlinkExternalObjects();
    for (BELinkedList& list : m_WorldLists)
        while (list.m_pFirst != nullptr) {
            // The node is unlinked before its owner is deleted, so the list never holds a node of
            // a dead object. The owner is read after Remove, which therefore has to leave m_pOwner
            // set.
            BELinkedListNode* node = list.m_pFirst;
            list.Remove(node);
            delete static_cast<GameObject*>(node->m_pOwner);
        }
    for (BELinkedList& list : m_BackgroundLists)
        while (list.m_pFirst != nullptr) {
            BELinkedListNode* node = list.m_pFirst;
            list.Remove(node);
            delete static_cast<GameObject*>(node->m_pOwner);
        }
    // The slot is null before the delete starts, so it never shows a pointer to a deleted object;
    // deleting an empty slot's null does nothing.
    for (std::atomic<DataBase*>& slot : m_apData)
        delete slot.exchange(nullptr);
    m_iPendingDeletes = 0;
    for (SoundObject*& object : m_apSoundObjects) {
        delete object;
        object = nullptr;
    }
    if (m_pGUIManager != nullptr) {
        // This only marks the objects; the purge frees them and must run before the manager goes.
        m_pGUIManager->DestroyAllObjects();
        m_pGUIManager->PurgeDestroyedObjects();
        delete m_pGUIManager;
        m_pGUIManager = nullptr;
    }
}

// Kept out of the base constructor because CreateGUIManager is virtual: called from there, it
// would reach the base body and return null.
void BrannicEngine::Initialise()
{
    // Set first, so that code run while the GUI manager starts up can already reach the engine.
    g_pEngine = this;
    m_pGUIManager = CreateGUIManager();
    if (m_pGUIManager != nullptr) {
        // The engine passes itself as the context, which OnGUIEventCallback casts back.
        m_pGUIManager->SetEventCallback(&BrannicEngine::OnGUIEventCallback, this);
        m_pGUIManager->Init(m_Config);
        m_pGUIManager->RegisterEngineClasses();
    }
}

// The order matters: objects first, then the data they use, and g_pEngine only after both, so that
// code run during the destruction can still reach the engine. The external nodes are unlinked
// before their lists are cleared.
void BrannicEngine::Shutdown()
{
    DestroyAllObjects();
    // The GUI objects were only marked; they go now, while the GUI manager
    // and the resources they point at still exist.
    if (m_pGUIManager != nullptr)
        m_pGUIManager->PurgeDestroyedObjects();
    DataDestroyAll();
    if (g_pEngine == this)
        g_pEngine = nullptr;
    UnlinkExternalObjects();
    // With no lists left, AddExternalDraw and AddExternalDrawUI refuse every layer.
    m_BackgroundLists.clear();
    m_WorldLists.clear();
    m_WorldDrawLists.clear();
    m_UIDrawLists.clear();
    delete m_pGUIManager;
    // Null tells the destructor's ReleaseAll that the GUI manager is already gone.
    m_pGUIManager = nullptr;
}

// Handlers ----------------------------------------------------------------

void BrannicEngine::SetExternalUIHandler(IExternalObject* handler)
{
    ReplaceHandler(m_pUIHandler, handler, "External UI Handler is being replaced!");
}

void BrannicEngine::SetExternalTouchHandler(IExternalObject* handler)
{
    ReplaceHandler(m_pTouchHandler, handler, "External Touch Handler is being replaced!");
}

void BrannicEngine::SetExternalGfxContextHandler(IExternalObject* handler)
{
    ReplaceHandler(m_pGfxContextHandler, handler, "External GfxContext Handler is being replaced!");
}

void BrannicEngine::SetExternalSocialHandler(IExternalObject* handler)
{
    ReplaceHandler(m_pSocialHandler, handler, "External Social Handler is being replaced!");
}

void BrannicEngine::SetExternalCloudHandler(IExternalObject* handler)
{
    ReplaceHandler(m_pCloudHandler, handler, "External Cloud Handler is being replaced!");
}

void BrannicEngine::SetExternalSystemHandler(IExternalObject* handler)
{
    ReplaceHandler(m_pSystemHandler, handler, "External System Handler is being replaced!");
}

void BrannicEngine::AddExternalUpdate(IExternalObject* object)
{
    if (object != nullptr)
        m_ExternalUpdateList.Add(&object->m_UpdateNode);
}

void BrannicEngine::RemoveExternalUpdate(IExternalObject* object)
{
    // An object that was never added, or is already removed, is left alone.
    if (object != nullptr && object->m_UpdateNode.GetList() == &m_ExternalUpdateList)
        m_ExternalUpdateList.Remove(&object->m_UpdateNode);
}

void BrannicEngine::AddExternalDraw(IExternalObject* object, int worldLayer)
{
    // A null object or a layer out of range is ignored without a message.
    if (object == nullptr || worldLayer < 0 || worldLayer >= static_cast<int>(m_WorldDrawLists.size()))
        return;
    m_WorldDrawLists[static_cast<size_t>(worldLayer)].Add(&object->m_DrawNode);
}

void BrannicEngine::AddExternalDrawUI(IExternalObject* object, int uiLayer)
{
    if (object == nullptr || uiLayer < 0 || uiLayer >= static_cast<int>(m_UIDrawLists.size()))
        return;
    // An object has a single UI node, so it leaves its present list first: adding an object of
    // layer 0 to layer 2 moves it.
    if (BELinkedList* list = object->m_UINode.GetList())
        list->Remove(&object->m_UINode);
    m_UIDrawLists[static_cast<size_t>(uiLayer)].Add(&object->m_UINode);
}

void BrannicEngine::RemoveExternalDrawUI(IExternalObject* object)
{
    if (object == nullptr)
        return;
    if (BELinkedList* list = object->m_UINode.GetList())
        list->Remove(&object->m_UINode);
}

void BrannicEngine::RemoveExternalDraw(IExternalObject* object)
{
    if (object == nullptr)
        return;
    // The node knows which list it is on, so the caller need not name the layer.
    if (BELinkedList* list = object->m_DrawNode.GetList())
        list->Remove(&object->m_DrawNode);
}

void BrannicEngine::NotifySystemEvent(int code)
{
    // The code is delivered as a mail result; without a system handler it is dropped.
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnMailResult(code);
}

void BrannicEngine::NotifyImageSaved(int result)
{
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnImageSaved(result);
}

void BrannicEngine::NotifyDataLoaded(DataBase* data)
{
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnDataLoaded(data);
}

// The platform's own notices go to the system handler, the one the
// application registers for the platform's events.
void BrannicEngine::NotifyMovieFinished()
{
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnMovieFinished();
}

void BrannicEngine::NotifyMusicFinished()
{
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnMusicFinished();
}

void BrannicEngine::OnGUIEventCallback(void* context, GUIObject* object, int eventType)
{
    auto* engine = static_cast<BrannicEngine*>(context);
    // The handler is looked up at each event, so replacing it takes effect without installing the
    // callback again.
    if (engine != nullptr && engine->m_pUIHandler != nullptr)
        engine->m_pUIHandler->OnGUIEvent(object, eventType);
}

void BrannicEngine::OnSocialEventCallback(SocialCallbackInfo* info)
{
    auto* engine = info != nullptr ? static_cast<BrannicEngine*>(info->callbackContext) : nullptr;
    // A non-null engine implies a non-null info, so reading the event here is covered by the check
    // above.
    if (engine != nullptr && engine->m_pSocialHandler != nullptr)
        engine->m_pSocialHandler->OnSocialEvent(info->event);
}

void BrannicEngine::OnCloudEventCallback(CloudCallbackInfo* info)
{
    auto* engine = info != nullptr ? static_cast<BrannicEngine*>(info->callbackContext) : nullptr;
    if (engine != nullptr && engine->m_pCloudHandler != nullptr)
        engine->m_pCloudHandler->OnCloudEvent(info->event);
}

// Pause counts -------------------------------------------------------------

void BrannicEngine::PauseEngineUpdates(bool pause)
{
    ChangePauseCount(m_iPauseEngineUpdates, pause, "Pausing Engine Updates Ref Count Error");
}

void BrannicEngine::PauseExternalUpdates(bool pause)
{
    ChangePauseCount(m_iPauseExternalUpdates, pause, "Pausing External Updates Ref Count Error");
}

void BrannicEngine::PauseDraw(bool pause)
{
    // The draw passes below do not test this count; it is read through GetPauseDraw.
    ChangePauseCount(m_iPauseDraw, pause, "Pausing Draw Ref Count Error");
}

// Adds to the counts instead of setting them, so a pause the game made itself survives: engine
// updates at 1 go to 2 here and back to 1 in OnResume, still paused.
void BrannicEngine::OnPause()
{
    PauseEngineUpdates(true);
    PauseExternalUpdates(true);
    PauseDraw(true);
    PauseMovie();
}

void BrannicEngine::OnResume()
{
    PauseEngineUpdates(false);
    PauseExternalUpdates(false);
    PauseDraw(false);
    ResumeMovie();
    // Touches from before the pause are dropped, since their release may have gone unseen.
    FreeTouches();
}

// Drops every outstanding pause at once. A later unpause that belonged to one of them is logged as
// a count error and leaves 0.
void BrannicEngine::ResetState()
{
    m_iPauseEngineUpdates = 0;
    m_iPauseExternalUpdates = 0;
    m_iPauseDraw = 0;
}

// Frame -------------------------------------------------------------------

void BrannicEngine::Update(float dt)
{
    // Done before any list is walked, and also while updates are paused.
    if (m_iPendingDeletes > 0)
        PurgePendingDeletes();
    if (IsPointerHovering())
        m_fHoverTime += dt;
    if (m_iPauseEngineUpdates == 0) {
        for (BELinkedList& list : m_BackgroundLists)
            UpdateList(list, dt);
        for (BELinkedList& list : m_WorldLists)
            UpdateList(list, dt);
    }
    // External objects have their own count, so they can run while the game objects stand still.
    // The GUI, social and cloud updates below depend on neither count.
    if (m_iPauseExternalUpdates == 0)
        for (BELinkedListNode* node = m_ExternalUpdateList.First(); node != nullptr; node = m_ExternalUpdateList.Next())
            static_cast<IExternalObject*>(node->m_pOwner)->OnUpdate(dt);
    if (m_pGUIManager != nullptr)
        m_pGUIManager->Update(dt);
    if (m_pSocialManager != nullptr)
        m_pSocialManager->Update(dt);
    if (m_pCloudManager != nullptr)
        m_pCloudManager->Update(dt);
}

void BrannicEngine::DrawBackground()
{
    // The count restarts here and grows in Draw, so this pass must come first in a frame. Two Draw
    // calls with 3 refracting objects and no reset between them would give 6.
    m_iRefractionObjects = 0;
    for (BELinkedList& list : m_BackgroundLists)
        for (BELinkedListNode* node = list.First(); node != nullptr; node = list.Next())
            static_cast<GameObject*>(node->m_pOwner)->Draw();
}

void BrannicEngine::Draw()
{
    for (size_t layer = 0; layer < m_WorldLists.size(); ++layer) {
        // The buffer is drawn just before its layer: with iPostProcessLayer at 10, layers 0 to 9
        // come before it and layer 10 after. A value outside the layers means it is not drawn
        // here.
        if (m_Config.bPostProcessing && static_cast<int>(layer) == m_Config.iPostProcessLayer)
            DrawPostProcessBuffer();
        BELinkedList& list = m_WorldLists[layer];
        for (BELinkedListNode* node = list.First(); node != nullptr; node = list.Next()) {
            auto* object = static_cast<GameObject*>(node->m_pOwner);
            object->Draw();
            if (object->IsRefraction())
                ++m_iRefractionObjects;
        }
        BELinkedList& external = m_WorldDrawLists[layer];
        for (BELinkedListNode* node = external.First(); node != nullptr; node = external.Next())
            static_cast<IExternalObject*>(node->m_pOwner)->OnDraw(static_cast<int>(layer));
    }
}

void BrannicEngine::DrawUI()
{
    // Without a GUI manager the external UI objects are not drawn either.
    if (m_pGUIManager == nullptr)
        return;
    for (int layer = 0; layer < m_Config.iGUILayerCount; ++layer) {
        const int highest = m_pGUIManager->GetHighestSlot(layer);
        // The highest slot is included, so a negative value draws nothing.
        for (int slot = 0; slot <= highest; ++slot)
            m_pGUIManager->DrawObject(layer, slot);
        // GetConfig lets callers change the layer count after the constructor sized the lists, so
        // the index is checked again.
        if (layer < static_cast<int>(m_UIDrawLists.size())) {
            BELinkedList& external = m_UIDrawLists[static_cast<size_t>(layer)];
            for (BELinkedListNode* node = external.First(); node != nullptr; node = external.Next())
                static_cast<IExternalObject*>(node->m_pOwner)->OnDrawUI(layer);
        }
    }
}

// Only world objects take part; background and external objects are left out.
void BrannicEngine::DrawLightPass(float intensity)
{
    for (BELinkedList& list : m_WorldLists)
        for (BELinkedListNode* node = list.First(); node != nullptr; node = list.Next())
            static_cast<GameObject*>(node->m_pOwner)->DrawLightPass(intensity);
}

void BrannicEngine::DrawRefractionPass(int buffer, const Matrix43& transform, float uScale, float vScale)
{
    // Goes to every world object, not just those that IsRefraction counted in Draw.
    for (BELinkedList& list : m_WorldLists)
        for (BELinkedListNode* node = list.First(); node != nullptr; node = list.Next())
            static_cast<GameObject*>(node->m_pOwner)->DrawRefraction(buffer, transform, uScale, vScale);
}

// Platform operations with a base body ---------------------------------------

bool BrannicEngine::FileSave(const void* bytes, int length, const char* path, const char* extension)
{
    bool saved = false;
    // A length of 0 is accepted, but null bytes are refused even then. Refused arguments are
    // logged as a failed save too.
    if (bytes != nullptr && length >= 0 && path != nullptr && extension != nullptr) {
        // The dot is added here, so "save" and "dat" give "save.dat"; the extension comes without
        // one.
        const std::string full = std::string(path) + "." + extension;
        saved = FileReplaceBytes(full.c_str(), "BrannicEngine", bytes, static_cast<size_t>(length));
    }
    DebugLog(saved ? "Save Success" : "Save Failed");
    return saved;
}

bool BrannicEngine::FileLoadResource(void* buffer, int* length, const char* name, const char* extension)
{
    if (length == nullptr)
        return false;
    // The capacity must be read before the length is zeroed, as both use the same variable.
    const int capacity = *length;
    *length = 0;
    if (buffer == nullptr || name == nullptr || extension == nullptr)
        return false;
    const int size = GetResourceFileSize(name, extension);
    // A file is never loaded in part because of its size: 120 bytes into a buffer of 100 returns
    // false with a length of 0.
    if (size <= 0 || size > capacity)
        return false;
    std::FILE* file = std::fopen(GetResourcePath(name, extension).c_str(), "rb");
    if (file == nullptr)
        return false;
    const size_t read = std::fread(buffer, 1, static_cast<size_t>(size), file);
    std::fclose(file);
    *length = static_cast<int>(read);
    // A short read returns false, yet the length then holds the bytes that did arrive.
    return read == static_cast<size_t>(size);
}

int BrannicEngine::GetResourceFileSize(const char* name, const char* extension)
{
    if (name == nullptr || extension == nullptr)
        return 0;
    std::FILE* file = std::fopen(GetResourcePath(name, extension).c_str(), "rb");
    if (file == nullptr)
        return 0;
    long size = 0;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    std::fclose(file);
    // Missing, empty and unreadable files all give 0, and so does a size too large for an int; a
    // failed ftell returns -1 and ends up here too.
    return size > 0 && size < 0x7FFFFFFF ? static_cast<int>(size) : 0;
}

void BrannicEngine::CreateScreenDepthBuffer(int width, int height)
{
    // The base only records the size in the config and creates no buffer.
    m_Config.iDepthBufferWidth = width;
    m_Config.iDepthBufferHeight = height;
}

void BrannicEngine::CreateOffScreenBuffer(int width, int height)
{
    m_Config.iOffScreenWidth = width;
    m_Config.iOffScreenHeight = height;
}

void BrannicEngine::CreateOffScreenDepthBuffer(int width, int height)
{
    m_Config.iOffScreenDepthWidth = width;
    m_Config.iOffScreenDepthHeight = height;
}

void BrannicEngine::GetWindowSize(int* width, int* height)
{
    // Either pointer may be null when the caller wants one side only. The values are the
    // configured screen size.
    if (width != nullptr)
        *width = m_Config.iScreenWidth;
    if (height != nullptr)
        *height = m_Config.iScreenHeight;
}
