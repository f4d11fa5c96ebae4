// The engine's Linux implementation of the platform interface: folders,
// user data, device identity and information, picture saving, the texture
// loaders with their data-load thread, and the GL operations through the GL
// view (none in a run without GL: drawing then does nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BEConfig.h"
#include "Shared/BrannicEngine2/BEDataLoader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "platform/linux/LinuxMediaPlayers.h"

class LinuxEAGLView;
class LinuxAudio;
class LinuxGameService;
struct PPWarpMesh;
class LinuxHudServiceView;
class SocialManagerLinux;
class CloudManagerLinux;
class MetricsManagerLinux;

constexpr int kCursorHand = 6;      // over a thing that can be opened
constexpr int kCursorArrow = 7;     // the default

// Where the wall time of each frame went, in milliseconds: the update (the
// simulation with the HUD's logic), the park's drawing (the background and
// world passes), the HUD's drawing and the presenting of the frame.
struct LinuxFrameSections {
    double update = 0.0;
    double park = 0.0;
    double hud = 0.0;
    double present = 0.0;
};

// The configuration the game launches with.
BEConfig LinuxLaunchConfig();
// The language index of a locale name as the environment gives it
// ("en_GB.UTF-8"): 2 US, 3 UK, 4 FR, 5 IT, 6 DE, 7 ES, 8 NL; 2 for any other.
int LinuxLanguageFromLocale(const char* locale);
// The device's identifier from the file at path ("device.id" of the
// documents): its first line when that is an id, else a new id written in its
// place, a damaged file kept as "<path>.damaged" (".damaged.2", ".3" for the
// next ones). The new id is the same at every start that cannot write it.
std::string LinuxDeviceIdFromFile(const std::string& path);
// The graphics level of a device name ("x86_64", "iPhone9,1"): 5 for a
// name of one part; -1 when there is no name.
int LinuxGfxLevelFromDeviceName(const char* name);

// The longest side of an image the platform's decoder takes: no texture is
// larger, and a header's claim past it is never allocated.
constexpr uint32_t kPlatformImageSideMax = 8192;

class BrannicEngineLinux : public BrannicEngine {
public:
    // dataFolder: the game data ("g1.dat" and the rest); docsFolder: the
    // player's documents, created when missing. Without a config the launch
    // configuration is used.
    BrannicEngineLinux(std::string dataFolder, std::string docsFolder, const BEConfig* config = nullptr);
    ~BrannicEngineLinux() override;

    // The GL view (owned); null for none. Its context must be current.
    void SetView(std::unique_ptr<LinuxEAGLView> view);
    LinuxEAGLView* GetView() const { return m_pGLView.get(); }

    // Life cycle and the frame.
    void Update(float dt) override;
    IGUIManager* CreateGUIManager() override; // the GUI toolkit's manager
    // One whole frame through the GL view's four frame points; nothing
    // without a view or while drawing is paused.
    void DrawFrame();
    void ResetTouches() override;
    void ResetFrameTimer() override;
    // The frames' sections are appended here from now on (null: not measured).
    void SetFrameSections(std::vector<LinuxFrameSections>* sections) { m_pFrameSections = sections; }

    // Keys by the virtual-key codes of the key map (0-255).
    void SetKeyDown(int key, bool down);
    bool IsKeyDown(int key) override;
    // The mouse pointer (pixels, origin bottom left) where the window saw
    // it: a move starts the hover time again; it hovers while it is in the window.
    void TrackPointer(const Vector2& position);
    // The game moves the pointer: tracked, and the system's pointer is moved
    // there through the window's warp (none headless).
    void SetPointerPosition(const Vector2& position) override;
    void SetPointerWarp(std::function<void(const Vector2&)> warp) { m_PointerWarp = std::move(warp); }
    void SetPointerInWindow(bool inside) { m_bPointerInWindow = inside; }
    bool IsPointerHovering() override { return m_bPointerInWindow; }
    // The pointer's cursor (6 a hand over what can be opened, 7 the arrow);
    // nothing without a window.
    void SetCursor(int cursor) override;

    // Mail: the attachment and its text in the documents' export folder.
    void OpenEmail(const char* subject, const char* body, const char* path, const char* type) override;

    // Files, folders, device.
    std::string GetAppVersion() override;
    std::string GetResourcePath(const char* name, const char* extension) override;
    std::string GetDocumentPath() override;
    std::string GetSavePath() override;
    std::string GetDeviceID() override;
    std::string GetDeviceNameCode() override;
    int GetLanguage() override;
    float GetDPI() override;
    bool SaveImageToPhotos(const uint8_t* pixels, int byteCount, int width, int height) override;
    // Where saved pictures go: $XDG_PICTURES_DIR, else ~/Pictures, else the
    // documents folder's "Pictures" (always there for a --docs run).
    void SetPicturesFolder(std::string folder) { m_sPicturesFolder = std::move(folder); }

    // The images the engine's own PNG reader leaves (sides other than 64 to
    // 2,048 in powers of two): any PNG of sides up to kPlatformImageSideMax, as RGBA.
    bool LoadPlatformImage(const char* path, BEPlatformImage& out) override;

    // User data: a key/value file in the documents folder, replaced whole on
    // every change.
    bool UserDataSave(const void* bytes, int length, const char* key) override;
    bool UserDataLoad(void* buffer, int* length, const char* key) override;
    void UserDataDelete(const char* key) override;

    // Loaders.
    DataTexture* DataLoadTexture(const char* path, int width, int height, bool variants, int format) override;
    DataTexture* DataLoadTextureAsync(const char* path, int width, int height, bool variants, int format) override;
    DataTexture* DataCreateTexture(const void* pixels, int format, float width, float height) override;
    DataAnimSet* DataLoadAnimSet(const char* path) override;
    DataObjectAnimSet* DataLoadObjectAnimSet(const char* path) override;
    int DataGetPendingLoadCount() override { return m_Loader.GetPendingLoadCount(); }
    DataSound* DataLoadSound(const char* path) override;
    BEDataLoader& GetLoader() { return m_Loader; }

    // GL.
    void UseProgram(uint32_t program) override;
    void ActivateVertexArrays(const int* locations, int count) override;
    uint32_t GfxGenTexture() override;
    bool GfxTexImage(uint32_t texture, int format, int width, int height, const void* pixels,
                     size_t byteCount) override;
    void GfxSetTextureFilter(uint32_t texture, int minMode, int magMode) override;
    void GfxDeleteTexture(uint32_t texture) override;
    void SetBlendFunc(BEBlendFactor source, BEBlendFactor destination) override;
    void SetTargetFramerate(float framesPerSecond) override;
    void CreateScreenDepthBuffer(int width, int height) override;
    void CreateOffScreenBuffer(int width, int height) override;
    void CreateOffScreenDepthBuffer(int width, int height) override;
    void GfxContextPush(int flags) override;
    void GfxContextPop() override;
    void GfxContextRestoreDefaultState() override;
    void RenderToBackBuffer() override;
    void RenderToPPBuffer(int buffer) override;
    // Post-processing through the GL view (nothing without one).
    void EnablePostProcessing(bool on) override;
    void SetPPEffect(int effect, bool on, const void* record) override;
    uint32_t GetPostProcessTexture(int buffer) override;
    void DrawPostProcessBuffer() override;
    PPWarpMesh* GetScreenWarpMesh();
    void RenderToOffScreenBuffer() override;
    bool IsRenderTargetReady() override { return true; }
    uint32_t GetOffScreenTexture() override;
    void GetWindowSize(int* width, int* height) override;
    int GetMaxTextureSize() override;
    void SetScissorRect(int x, int y, int width, int height) override;
    void ClearScissorRect() override { SetScissorRect(0, 0, 0, 0); }
    uint32_t CreateShaderProgram(const char* name) override;
    int GetShaderAttribLocation(uint32_t program, const char* name) override;
    int GetShaderUniformLocation(uint32_t program, const char* name) override;
    void SetShaderVertexArray(int location, int components, const float* data) override;
    void SetShaderUniformMatrix(int location, const float* matrix16) override;
    void SetShaderUniformInt(int location, int value) override;
    void SetShaderUniformFloats(int location, int count, const float* values) override;
    void GetProjectionMatrix(Matrix43& out) override;
    void DrawVertList(int primitive, int vertexCount, const float* positions, int components, const float* texCoords,
                      const float* colour, const Matrix43* transform, uint32_t texture) override;
    void DrawWithShader(int primitive, int vertexCount, BEShader* shader, DataTexture* texture) override;

    // Sound effects and background music through the audio object.
    LinuxAudio* GetAudio() const { return m_pAudio.get(); }
    void SetSoundEffectsVolume(float volume) override;
    float GetSoundEffectsVolume() override;
    void PlayMusic(const char* name, const char* extension, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    float GetMusicVolume() override;
    void FadeMusic(float targetVolume, float seconds) override;

    // The player's own music (the music folder) in place of the game's.
    bool HasMusicPlayer() override { return m_pLibraryMusic != nullptr; }
    void ShowMediaPicker() override;
    void PauseLibraryMusic() override;
    void ResumeLibraryMusic() override;
    bool IsLibraryMusicPlaying() override;
    void SetLibraryMusicVolume(float volume) override;
    float GetLibraryMusicVolume() override;
    LinuxLibraryMusic* GetLibraryMusic() const { return m_pLibraryMusic.get(); }

    // Movies of the game data over the window; paused with the engine.
    bool PlayMovie(const char* name, const char* extension, int options) override;
    bool IsMoviePlaying() override { return m_Movie.IsPlaying(); }
    bool StopMovie() override { return m_Movie.Stop(*this); }
    void PauseMovie() override { m_Movie.Pause(); }
    void ResumeMovie() override { m_Movie.Resume(); }
    void OnPause() override;
    void OnResume() override;
    LinuxMoviePlayer& GetMoviePlayer() { return m_Movie; }

    // The platform's services: the social manager over the local game
    // service, cloud documents over the store folder, usage metrics.
    SocialManagerLinux* GetSocialManagerLinux() const { return m_pSocial.get(); }
    LinuxGameService* GetGameService() const { return m_pGameService.get(); }
    CloudManagerLinux* GetCloudManagerLinux() const { return m_pCloud.get(); }
    MetricsManagerLinux* GetMetricsManagerLinux() const { return m_pMetrics.get(); }

protected:
    SoundObject* NewSoundObject() override;

private:
    std::string UserDataPath() const;

    std::string m_sDataFolder;
    std::string m_sDocsFolder;
    std::string m_sPicturesFolder;
    std::string m_sDeviceID;
    int m_iPhotoCounter = 0;
    int m_iPushFlags = 0;
    bool m_aKeysDown[256] = {};
    bool m_bPointerInWindow = false;
    std::function<void(const Vector2&)> m_PointerWarp;
    int m_iCursor = -1;
    std::vector<LinuxFrameSections>* m_pFrameSections = nullptr;
    std::unique_ptr<LinuxEAGLView> m_pGLView;
    std::unique_ptr<LinuxAudio> m_pAudio;
    std::unique_ptr<LinuxLibraryMusic> m_pLibraryMusic; // plays on the audio object's music kit
    LinuxMoviePlayer m_Movie;
    BEDataLoader m_Loader;
    std::unique_ptr<LinuxGameService> m_pGameService;
    std::unique_ptr<LinuxHudServiceView> m_pServiceView;
    std::unique_ptr<SocialManagerLinux> m_pSocial;
    std::unique_ptr<CloudManagerLinux> m_pCloud;
    std::unique_ptr<MetricsManagerLinux> m_pMetrics;
};
