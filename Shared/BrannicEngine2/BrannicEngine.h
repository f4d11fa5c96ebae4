// The one engine object of the process, reached through g_pEngine. It owns
// the configuration, the 512 data slots, the game-object lists, the touch
// slots and the GUI manager, turns each frame into one Update and three draw
// passes, and passes events on to the handlers the application registers.
// Its virtual operations are also the platform interface: the Linux platform
// (BrannicEngineLinux) implements them; every one the base cannot do itself
// has a neutral base body (nothing, 0, false, null or the empty text), so the
// engine runs headless and its tests need no GL.
//
// Sections of the implementation: BrannicEngine.cpp (life cycle, handlers,
// pauses, frame), BrannicEngineData.cpp (data slots), BrannicEngineLayers.cpp
// (game objects, GUI forwarding, sound objects), BrannicEngineInput.cpp
// (touches, keys, pointer), BrannicEngineServices.cpp (social, cloud, comms,
// news, metrics, system calls).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BEConfig.h"
#include "Shared/BrannicEngine2/BELinkedList.h"
#include "Shared/BrannicEngine2/BEServices.h"
#include "Shared/BrannicEngine2/IExternalObject.h"
#include "Shared/BrannicEngine2/IGUIManager.h"
#include "Shared/BrannicEngine2/MthUtil.h"

class BEShader;
class DataAnimSet;
class DataBase;
class DataMLT;
class DataObjectAnimSet;
class DataSound;
class DataTexture;
class GameObject;
class GameObjectBeam;
class GameObjectSprite;
class GameObjectSpriteParticle;
class GameObjectText;
class GUIObject;
struct BEParticleParams;

constexpr int kDataSlotCount = 512;
constexpr int kSoundObjectSlotCount = 128;
constexpr int kTouchSlotCount = 8;

// List kinds of a game object.
constexpr int kListKindBackground = 1;
constexpr int kListKindWorld = 2;
constexpr int kListKindGUI = 3;

// Primitive numbers of the draw operations.
enum BEPrimitive : int {
    kPrimTriangleStrip = 0, kPrimTriangles = 1, kPrimTriangleFan = 2,
    kPrimLines = 3, kPrimLineLoop = 4, kPrimLineStrip = 5, kPrimPoints = 6,
};

enum class BEBlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha };

// A decoded image of the platform's own decoder (formats other than PNG):
// rows top first, 1 (alpha only), 3 (RGB) or 4 (RGBA, straight alpha) bytes
// per pixel.
struct BEPlatformImage {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<uint8_t> pixels;
};

class BrannicEngine {
public:
    explicit BrannicEngine(const BEConfig* config = nullptr);
    virtual ~BrannicEngine();
    BrannicEngine(const BrannicEngine&) = delete;
    BrannicEngine& operator=(const BrannicEngine&) = delete;

    // Life cycle ------------------------------------------------------------
    virtual void Initialise();      // the platform's constructor calls it
    virtual void Shutdown();        // the platform's destructor calls it
    BEConfig* GetConfig() { return &m_Config; }

    // Frame -----------------------------------------------------------------
    virtual void Update(float dt);
    virtual void DrawBackground();
    virtual void Draw();            // the world pass
    virtual void DrawUI();
    virtual void DrawLightPass(float intensity);
    virtual void DrawRefractionPass(int buffer, const Matrix43& transform, float uScale, float vScale);
    int GetRefractionObjectCount() const { return m_iRefractionObjects; }

    // Handlers (never owned; replacing one is logged) ------------------------
    void SetExternalUIHandler(IExternalObject* handler);
    void ClearExternalUIHandler() { m_pUIHandler = nullptr; }
    void SetExternalTouchHandler(IExternalObject* handler);
    void ClearExternalTouchHandler() { m_pTouchHandler = nullptr; }
    void SetExternalGfxContextHandler(IExternalObject* handler);
    void ClearExternalGfxContextHandler() { m_pGfxContextHandler = nullptr; }
    void SetExternalSocialHandler(IExternalObject* handler);
    void ClearExternalSocialHandler() { m_pSocialHandler = nullptr; }
    void SetExternalCloudHandler(IExternalObject* handler);
    void ClearExternalCloudHandler() { m_pCloudHandler = nullptr; }
    void SetExternalSystemHandler(IExternalObject* handler);
    void ClearExternalSystemHandler() { m_pSystemHandler = nullptr; }
    IExternalObject* GetGfxContextHandler() const { return m_pGfxContextHandler; }
    IGUIManager* GetGUIManager() const { return m_pGUIManager; }
    CloudManager* GetCloudManager() const { return m_pCloudManager; }

    void AddExternalUpdate(IExternalObject* object);
    void RemoveExternalUpdate(IExternalObject* object);
    void AddExternalDraw(IExternalObject* object, int worldLayer);
    void RemoveExternalDraw(IExternalObject* object);
    // One UI layer's draw list: OnDrawUI after that layer's GUI objects.
    void AddExternalDrawUI(IExternalObject* object, int uiLayer);
    void RemoveExternalDrawUI(IExternalObject* object);

    void NotifySystemEvent(int code);
    void NotifyImageSaved(int result);
    void NotifyDataLoaded(DataBase* data);
    void NotifyMovieFinished();
    void NotifyMusicFinished();

    // Pause counts: true adds one, false removes one (never below 0) --------
    void PauseEngineUpdates(bool pause);
    void PauseExternalUpdates(bool pause);
    void PauseDraw(bool pause);
    int GetPauseEngineUpdates() const { return m_iPauseEngineUpdates; }
    int GetPauseExternalUpdates() const { return m_iPauseExternalUpdates; }
    int GetPauseDraw() const { return m_iPauseDraw; }
    virtual void OnPause();
    virtual void OnResume();
    virtual void ResetState();
    virtual void ResetFrameTimer() {}

    // Graphics state (the platform's GL) -------------------------------------
    virtual void SetBoundTexture(uint32_t texture) { m_uBoundTexture = texture; }
    virtual uint32_t GetBoundTexture() { return m_uBoundTexture; }
    virtual void UseProgram(uint32_t program) { m_uCurrentProgram = program; }
    virtual void ActivateVertexArrays(const int* /*locations*/, int /*count*/) {}
    // Texture objects: a name (0 = none could be made), an upload of level 0
    // with linear filtering and repeat wrapping (false when it failed), the
    // filter modes of DataTexture::SetFilter, deletion.
    virtual uint32_t GfxGenTexture() { return 0; }
    virtual bool GfxTexImage(uint32_t /*texture*/, int /*format*/, int /*width*/, int /*height*/, const void* /*pixels*/,
                             size_t /*byteCount*/) { return false; }
    virtual void GfxSetTextureFilter(uint32_t /*texture*/, int /*minMode*/, int /*magMode*/) {}
    virtual void GfxDeleteTexture(uint32_t /*texture*/) {}
    virtual bool SupportsPVRTC() { return false; }
    virtual void SetBlendFunc(BEBlendFactor /*source*/, BEBlendFactor /*destination*/) {}

    // Data slots ------------------------------------------------------------
    int FindFreeDataSlot();
    // width, height: only for headerless compressed files; variants: look for
    // the device's file variant; format: the requested pixel format (0 none).
    virtual DataTexture* DataLoadTextureFromBundle(const char* name, const char* extension, int width, int height,
                                                   bool variants, int format);
    virtual DataTexture* DataLoadTexture(const char* path, int width, int height, bool variants, int format);
    virtual DataTexture* DataLoadTextureAsyncFromBundle(const char* name, const char* extension, int width, int height,
                                                        bool variants, int format);
    virtual DataTexture* DataLoadTextureAsync(const char* path, int width, int height, bool variants, int format);
    // An image of width x height in a texture whose sides are those rounded up
    // to powers of two: pixels holds the whole texture (null: left empty).
    virtual DataTexture* DataCreateTexture(const void* pixels, int format, float width, float height);
    virtual DataSound* DataLoadSoundFromBundle(const char* name, const char* extension);
    virtual DataSound* DataLoadSound(const char* path);
    virtual DataAnimSet* DataLoadAnimSetFromBundle(const char* name, const char* extension);
    virtual DataAnimSet* DataLoadAnimSet(const char* path);
    virtual DataAnimSet* DataCreateAnimSet();
    virtual DataObjectAnimSet* DataLoadObjectAnimSetFromBundle(const char* name, const char* extension);
    virtual DataObjectAnimSet* DataLoadObjectAnimSet(const char* path);
    virtual DataObjectAnimSet* DataCreateObjectAnimSet();
    virtual DataMLT* DataLoadMLT(const char* name, int language);
    virtual DataBase* DataFind(const char* name);
    virtual void DataDestroy(DataBase* data);
    virtual void DataDestroyAll();
    virtual int DataGetPendingLoadCount() { return 0; }
    // Puts data into a free slot: the slot index, or -1 (logged) when none is
    // free. Loaders of the platform fill slots through it.
    int DataStore(DataBase* data);
    DataBase* GetDataSlot(int slot) const;
    int GetPendingDeleteCount() const { return m_iPendingDeletes; }
    const char* GetMLTText(DataMLT* table, const char* key);
    const char* GetMLTString(DataMLT* table, const char* key) { return GetMLTText(table, key); }

    // Game-object lists ------------------------------------------------------
    BELinkedList* GetObjectList(int listKind, int layer);
    virtual void DestroyAllBackgroundObjects();
    virtual void DestroyAllObjects();
    virtual void MoveObjectToLayer(GameObject* object, int layer);
    virtual int GetObjectLayer(GameObject* object);
    virtual GameObjectSprite* CreateSprite(int listKind, DataTexture* texture, int layer, int region);
    virtual GameObjectSpriteParticle* CreateParticle(int listKind, DataTexture* texture, int region, int layer,
                                                     const BEParticleParams& params, bool additive);
    virtual GameObjectBeam* CreateBeam(int listKind, DataTexture* texture, int layer);
    virtual GameObjectText* CreateText(int listKind, DataTexture* font, int layer);
    virtual void DestroyObject(GameObject* object);
    virtual SoundObject* CreateSoundObject(DataSound* sound);
    virtual void DestroySoundObject(SoundObject* object);
    virtual void DestroyAllSoundObjects();

    // GUI forwarding ----------------------------------------------------------
    GUIObject* SpawnGUIView(int layer) { return SpawnGUI(0, layer); }
    GUIObject* SpawnGUIFrameView(int layer) { return SpawnGUI(1, layer); }
    GUIObject* SpawnGUIText(int layer) { return SpawnGUI(2, layer); }
    GUIObject* SpawnGUIButton(int layer) { return SpawnGUI(3, layer); }
    GUIObject* SpawnGUIButtonText(int layer) { return SpawnGUI(4, layer); }
    GUIObject* SpawnGUIButtonIcon(int layer) { return SpawnGUI(5, layer); }
    GUIObject* SpawnGUIMultiView(int layer) { return SpawnGUI(6, layer); }
    void DestroyGUIObject(GUIObject* object);
    void MoveGUIObjectToLayer(GUIObject* object, int layer);
    int GetGUIObjectLayer(GUIObject* object);
    float GetGUIScale();
    void AddGUIEventIgnore(GUIObject* object, int eventType);

    // Touches, keys and pointer -------------------------------------------------
    int TouchAddPosition(const Vector2* position, int preferredSlot);
    void TouchMovePosition(int slot, const Vector2* position);
    void TouchRemovePosition(int slot);
    void TouchMoveAtPosition(const Vector2* from, const Vector2* to);
    void TouchRemoveAtPosition(const Vector2* position);
    int TouchGetCount() const { return m_iTouchCount; }
    void TouchGetOtherTouch(Vector2* out, int slot);
    Vector2 TouchGetPosition(int slot) const;                 // (-1, -1) for a free or bad slot
    virtual void ResetTouches();
    // The platform laid out its view: every touch is freed (no ended calls)
    // and the system handler is told the reason.
    void NotifyScreenLayout(int reason = 0);
    virtual bool IsKeyDown(int /*key*/) { return false; }     // 16 shift, 17 control, 37-40 arrows
    virtual void SetPointerPosition(const Vector2& /*position*/) {}
    virtual bool IsPointerHovering() { return false; }
    virtual void SetPointerMode(bool /*on*/) {}
    virtual void SetCursor(int /*cursor*/) {}                 // 7 is the default cursor
    Vector2 GetPointerPosition() const { return m_vPointer; }
    bool IsHoverDelayElapsed() const { return m_fHoverTime >= m_fHoverDelay; }
    float GetHoverTime() const { return m_fHoverTime; }

    // Sound and music ---------------------------------------------------------
    virtual void SetSoundEffectsVolume(float /*volume*/) {}
    virtual float GetSoundEffectsVolume() { return 0.0f; }
    virtual void PlayMusic(const char* /*name*/, const char* /*extension*/, bool /*loop*/) {}
    virtual void StopMusic() {}
    virtual void PauseMusic() {}
    virtual void ResumeMusic() {}
    virtual void SetMusicVolume(float /*volume*/) {}
    virtual float GetMusicVolume() { return 0.0f; }
    virtual void FadeMusic(float /*targetVolume*/, float /*seconds*/) {}

    // User data and files ---------------------------------------------------------
    virtual bool UserDataSave(const void* /*bytes*/, int /*length*/, const char* /*key*/) { return false; }
    virtual bool UserDataLoad(void* /*buffer*/, int* length, const char* /*key*/)
    {
        if (length != nullptr)
            *length = 0;
        return false;
    }
    virtual void UserDataDelete(const char* /*key*/) {}
    // Writes path.extension through a temporary file; logs "Save Success" or "Save Failed".
    virtual bool FileSave(const void* bytes, int length, const char* path, const char* extension);
    // Reads a resource whole into buffer when it fits; length in: the
    // buffer's size, out: the bytes read (0 when missing, empty or too large).
    virtual bool FileLoadResource(void* buffer, int* length, const char* name, const char* extension);
    virtual int GetResourceFileSize(const char* name, const char* extension);   // 0 when missing

    // Files, folders and device -------------------------------------------
    virtual std::string GetAppVersion() = 0;                                 // "%d.%d.%d"
    virtual std::string GetResourcePath(const char* name, const char* extension) = 0; // full path in the game data
    virtual std::string GetDocumentPath() = 0;                               // the player's documents folder
    virtual std::string GetSavePath() = 0;                                   // the same folder
    virtual std::string GetExternalDocumentPath() { return GetDocumentPath(); }
    virtual std::string GetDeviceID() = 0;                                   // stable between runs
    virtual std::string GetDeviceNameCode() { return std::string(); }
    // Saves an RGBA image (byteCount = width * height * 4) to the pictures folder.
    virtual bool SaveImageToPhotos(const uint8_t* pixels, int byteCount, int width, int height) = 0;
    // The platform's decoder for images that are not power-of-two PNGs.
    virtual bool LoadPlatformImage(const char* /*path*/, BEPlatformImage& /*out*/) { return false; }

    // Adverts and the music library ------------------------------------------
    virtual void ShowAdvert(const char* /*url*/) {}
    virtual void CloseAdvert() {}
    virtual bool HasMusicPlayer() { return false; }
    virtual void ShowMediaPicker() {}
    virtual void PauseLibraryMusic() {}
    virtual void ResumeLibraryMusic() {}
    virtual bool IsLibraryMusicPlaying() { return false; }
    virtual void SetLibraryMusicVolume(float /*volume*/) {}
    virtual float GetLibraryMusicVolume() { return 0.0f; }

    // Screen and render targets -----------------------------------------------
    virtual void SetConfigValue8(int orientations) { m_Config.iOrientations = orientations; }
    virtual void SetTargetFramerate(float framesPerSecond) { m_Config.fFrameRate = framesPerSecond; }
    virtual void CreateScreenDepthBuffer(int width, int height);
    virtual void CreateOffScreenBuffer(int width, int height);
    virtual void CreateOffScreenDepthBuffer(int width, int height);
    virtual void SetConfigValue88(bool clearEachFrame) { m_Config.bClearEachFrame = clearEachFrame; }
    virtual void SetWindowed(bool windowed) { m_Config.bWindowed = windowed; }
    virtual void SetUIScale(float scale) { m_Config.fUIScale = scale; }
    virtual void SetConfigValue48(int value) { m_Config.iConfigValue48 = value; }
    virtual void EnablePostProcessing(bool on) { m_Config.bPostProcessing = on; }
    virtual void GfxContextPush(int /*flags*/) {}
    virtual void GfxContextPop() {}
    virtual void GfxContextRestoreDefaultState() {}
    virtual void RenderToBackBuffer() {}
    virtual void RenderToPPBuffer(int /*buffer*/) {}
    virtual void RenderToOffScreenBuffer() {}
    virtual bool IsRenderTargetReady() { return false; }
    virtual void CopyBackBufferToOffScreenBuffer() {}
    virtual uint32_t GetOffScreenTexture() { return 0; }
    virtual int GetVidMem() { return 0; }
    virtual void GetWindowSize(int* width, int* height);
    virtual float GetDPI() { return 0.0f; }
    virtual int GetMaxTextureSize() { return 0; }
    virtual void SetScissorRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void ClearScissorRect() {}
    virtual uint32_t CreateShaderProgram(const char* /*name*/) { return 0; }
    // A program's inputs by name (-1 none), and what a shader's Apply feeds
    // them before a draw; a location of -1 is passed over.
    virtual int GetShaderAttribLocation(uint32_t /*program*/, const char* /*name*/) { return -1; }
    virtual int GetShaderUniformLocation(uint32_t /*program*/, const char* /*name*/) { return -1; }
    virtual void SetShaderVertexArray(int /*location*/, int /*components*/, const float* /*data*/) {}
    virtual void SetShaderUniformMatrix(int /*location*/, const float* /*matrix16*/) {}
    virtual void SetShaderUniformInt(int /*location*/, int /*value*/) {}
    virtual void SetShaderUniformFloats(int /*location*/, int /*count*/, const float* /*values*/) {}
    virtual void GetProjectionMatrix(Matrix43& out) { MthMatrix34_Identity(out); }
    // Draws vertex lists: positions of components floats each, two texture
    // coordinates per vertex (may be null), one colour for all, the model
    // transform, and a GL texture (0 none).
    virtual void DrawVertList(int /*primitive*/, int /*vertexCount*/, const float* /*positions*/, int /*components*/,
                              const float* /*texCoords*/, const float* /*colour*/, const Matrix43* /*transform*/,
                              uint32_t /*texture*/) {}
    // How every game object draws: the shader's data with the texture.
    virtual void DrawWithShader(int /*primitive*/, int /*vertexCount*/, BEShader* /*shader*/, DataTexture* /*texture*/) {}
    // Effect 0-4 on or off, with its record (null: the one it has).
    virtual void SetPPEffect(int /*effect*/, bool /*on*/, const void* /*record*/) {}
    virtual uint32_t GetPostProcessTexture(int /*buffer*/) { return 0; }
    virtual void DrawPostProcessBuffer() {}

    // Local network (the application never opens a session) -------------------
    virtual bool IsNetworkAvailable() { return false; }
    virtual bool StartNetworkSession() { return false; }
    virtual void StopNetworkSession() {}
    virtual std::string GetAvailablePeerID(int /*index*/) { return std::string(); }
    virtual std::string GetConnectedPeerID(int /*index*/) { return std::string(); }
    virtual std::string GetAvailablePeerName(int /*index*/) { return std::string(); }
    virtual std::string GetConnectedPeerName(int /*index*/) { return std::string(); }
    virtual bool ConnectToPeer(const char* /*peerID*/) { return false; }
    virtual bool SendNetworkData(const void* /*bytes*/, int /*length*/) { return false; }
    virtual int GetNumberOfAvailablePlayers() { return 0; }
    virtual int GetNumberOfConnectedPlayers() { return 0; }

    // Movie, e-mail, language ------------------------------------------------------
    virtual bool PlayMovie(const char* /*name*/, const char* /*extension*/, int /*options*/) { return false; }
    virtual bool IsMoviePlaying() { return false; }
    virtual bool StopMovie() { return false; }                // true when a playing movie was stopped
    virtual void PauseMovie() {}
    virtual void ResumeMovie() {}
    // A mail with one attached file of the type (a document type), for the
    // player to send; the outcome comes back through NotifySystemEvent.
    virtual void OpenEmail(const char* /*subject*/, const char* /*body*/, const char* /*path*/, const char* /*type*/) {}
    virtual int GetLanguage() { return 2; }                   // 2 US, 3 UK, 4 FR, 5 IT, 6 DE, 7 ES, 8 NL

    // Social service (neutral answers without a social manager) ----------------
    void AddAchievementDefinition(int index, const char* const ids[5]);
    void AddAchievement(const SocialAchievementData& achievement);
    void AddLeaderboardDefinition(int index, const char* const ids[5]);
    void AddLeaderboard(const SocialLeaderboardData& leaderboard);
    bool UnlockAchievement(int index);
    bool UnlockAchievementProgress(int index, bool showNotification, float percent);
    bool UnlockAchievementByName(const char* name, bool showNotification, float percent);
    bool UnlockAchievementByID(int id, bool showNotification, float percent);
    bool IsAchievementUnlocked(int index);
    bool IsAchievementUnlockedByName(const char* name);
    bool IsAchievementUnlockedByID(int id);
    void ResetAchievements();
    int SubmitScore(int leaderboard, int64_t score);
    int SubmitScoreByName(const char* name, int64_t score);
    int SubmitScoreByID(int id, int64_t score);
    void ResetLeaderboards();
    void SocialSetLoggedIn(bool loggedIn);
    bool SocialIsLoggedIn();
    void SocialLogOut();
    std::string SocialGetUserID();
    std::string SocialGetUserName();
    bool SocialIsDashboardLaunched();
    void SocialLaunchDashboard();
    void SocialLaunchLeaderboard(int index);
    void SocialLaunchLeaderboardByName(const char* name);
    void SocialLaunchLeaderboardByID(int id);
    void SocialLaunchAchievements();
    void SocialCloseDashboard();
    bool SocialCanPost(int service);
    bool SocialIsPostServiceLoggedIn(int service);
    bool SocialPost(int service, const char* text, const char* imagePath, const char* link);
    bool SocialIsAvailable(int service);

    // Comms, news, cloud, metrics, system ----------------------------------------
    void* CommsCall2(void* argument);
    int CommsCall3(void* argument);
    int CommsCall4(void* argument);
    int NewsCall(int operation, void* argument);              // operations 2 to 8
    void CloudSetEnabled(bool enabled);
    bool CloudIsEnabled();
    bool CloudIsSupported();
    void CloudCall6();
    std::string CloudGetPathForFile(const char* fileName);
    void CloudLoadFiles(const CloudFiles* files);
    void CloudSaveFiles(const CloudFiles* files);
    bool CloudCopyFile(const char* file, const char* sourcePath);
    void CloudCall10();                                       // the platform's skip of its own resolve
    void CloudCall11(const int* index);                       // resolves conflict set *index
    // Resolves a file's conflict: its current version stays, the others go.
    void CloudResolveConflicts(const CloudConflictFileSet* conflicts);
    void MetricsStart(const char* applicationKey);
    void MetricsLogEvent(const char* event);
    void MetricsLogEventWithParameter(const char* event, const char* key, const char* value);
    void MetricsLogEventWithParameters(const char* event, const MetricsParameters* parameters);
    void MetricsLogTimedEvent(const char* event);
    void MetricsEndTimedEvent(const char* event);
    void SystemCall17();
    void SystemCall19();

    // The platform sets its service objects (it creates and deletes them); the
    // engine installs its event callbacks in the social and cloud services.
    void SetServices(SocialManager* social, CloudManager* cloud, MetricsManager* metrics, Comms* comms, NewsManager* news);

protected:
    // The GUI manager Initialise makes; the base has none (the platform, which
    // links the GUI toolkit, makes one).
    virtual IGUIManager* CreateGUIManager() { return nullptr; }
    // A sound object for CreateSoundObject; the base has no audio.
    virtual SoundObject* NewSoundObject() { return nullptr; }
    // Purges the data slots whose deletion waited for their load to end.
    void PurgePendingDeletes();

    BEConfig m_Config;
    // Written on the main thread only; atomic so that a platform thread may
    // look at a slot without a data race.
    std::atomic<DataBase*> m_apData[kDataSlotCount];
    std::vector<BELinkedList> m_BackgroundLists;
    std::vector<BELinkedList> m_WorldLists;
    SoundObject* m_apSoundObjects[kSoundObjectSlotCount] = {};
    std::vector<BELinkedList> m_WorldDrawLists;
    std::vector<BELinkedList> m_UIDrawLists;
    BELinkedList m_ExternalUpdateList;
    int32_t m_iPendingDeletes = 0;
    int32_t m_iRefractionObjects = 0;
    Vector2 m_aTouches[kTouchSlotCount];
    int32_t m_iTouchCount = 0;
    IExternalObject* m_pTouchHandler = nullptr;
    Vector2 m_vPointer;
    float m_fHoverTime = 0.0f;
    float m_fHoverDelay = 0.5f;
    int32_t m_iPauseEngineUpdates = 0;
    int32_t m_iPauseExternalUpdates = 0;
    int32_t m_iPauseDraw = 0;
    IExternalObject* m_pSystemHandler = nullptr;
    IExternalObject* m_pGfxContextHandler = nullptr;
    IGUIManager* m_pGUIManager = nullptr;
    IExternalObject* m_pUIHandler = nullptr;
    SocialManager* m_pSocialManager = nullptr;
    IExternalObject* m_pSocialHandler = nullptr;
    Comms* m_pComms = nullptr;
    NewsManager* m_pNewsManager = nullptr;
    CloudManager* m_pCloudManager = nullptr;
    IExternalObject* m_pCloudHandler = nullptr;
    MetricsManager* m_pMetricsManager = nullptr;
    uint32_t m_uBoundTexture = 0;
    uint32_t m_uCurrentProgram = 0;

private:
    GUIObject* SpawnGUI(int type, int layer);
    void FreeTouches();
    void ReleaseAll();
    void UnlinkExternalObjects();
    static void OnGUIEventCallback(void* context, GUIObject* object, int eventType);
    static void OnSocialEventCallback(SocialCallbackInfo* info);
    static void OnCloudEventCallback(CloudCallbackInfo* info);
};

extern BrannicEngine* g_pEngine;
