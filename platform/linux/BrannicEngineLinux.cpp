// BrannicEngineLinux: folders, user data, version, device identity and
// information, picture saving, loaders and the frame.
#include "platform/linux/BrannicEngineLinux.h"

#include <GLES2/gl2.h>

#include <png.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <uuid/uuid.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/MTRandom.h"
#include "draw/png_writer.h"
#include "gui/GUIManager.h"
#include "platform/linux/CloudManagerLinux.h"
#include "platform/linux/CommsCore.h"
#include "platform/linux/LinuxAudio.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxGameService.h"
#include "platform/linux/LinuxHudServiceView.h"
#include "platform/linux/LinuxMail.h"
#include "platform/linux/LinuxPaths.h"
#include "platform/linux/LinuxSDL.h"
#include "platform/linux/LinuxUserData.h"
#include "platform/linux/MetricsManagerLinux.h"
#include "platform/linux/SocialManagerLinux.h"

#ifndef QUARNBY_VERSION
#define QUARNBY_VERSION "0.0.0"
#endif

namespace {
constexpr const char* kDeviceIdFile = "device.id";
constexpr const char* kUserDataFile = "userdata.txt";
constexpr const char* kGameServiceFile = "gameservice.txt";
constexpr const char* kMetricsFile = "metrics.log";
constexpr int kSimulatorGfxLevel = 5;     // a device name of one part
constexpr float kFallbackDensity = 160.0f; // dots per inch at scale 1

struct LanguageEntry {
    const char* language;
    const char* country;   // null: any
    int index;
};
constexpr LanguageEntry kLanguages[] = {
    {"en", "GB", 3}, {"en", nullptr, 2}, {"de", nullptr, 6}, {"fr", nullptr, 4},
    {"it", nullptr, 5}, {"es", nullptr, 7}, {"nl", nullptr, 8},
};
constexpr int kDefaultLanguage = 2;

bool SameLetters(const char* a, const char* b, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])) ||
            a[i] == '\0')
            return false;
    return true;
}

// The person at the machine, as the local game service knows them.
std::string LocalPlayerName()
{
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_name != nullptr && *entry->pw_name != '\0')
        return entry->pw_name;
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0')
        return user;
    return "Player";
}

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}
} // namespace

BEConfig LinuxLaunchConfig()
{
    BEConfig config;
    config.iDeviceType = 0;
    config.iRenderer = 1;
    config.iOrientations = 12;
    config.bWindowed = true;
    config.iGraphicsLevel = 6;
    config.iScreenWidth = 0;
    config.iScreenHeight = 0;
    config.fContentScale = 0.0f;
    config.iWindowWidth = 640;
    config.iWindowHeight = 480;
    config.fUIScale = 1.0f;
    config.iConfigValue48 = 2;
    config.fFrameRate = 60.0f;
    config.fMaxFrameStep = 1.0f;
    config.fMinFrameStep = 1.0f / 256.0f;
    config.bSocialAutoLogin = true;
    config.iGUILayerCount = 20;
    config.iGUISlotsPerLayer = 2304;
    std::snprintf(config.szAppName, sizeof config.szAppName, "%s", "Quarnby");
    return config;
}

int LinuxLanguageFromLocale(const char* locale)
{
    if (locale == nullptr)
        return kDefaultLanguage;
    // "ll_CC.charset@modifier": the language, then the country after "_".
    const char* country = std::strchr(locale, '_');
    for (const LanguageEntry& entry : kLanguages) {
        if (!SameLetters(locale, entry.language, 2) || std::isalpha(static_cast<unsigned char>(locale[2])))
            continue;
        if (entry.country == nullptr || (country != nullptr && SameLetters(country + 1, entry.country, 2) &&
                                         !std::isalpha(static_cast<unsigned char>(country[3]))))
            return entry.index;
    }
    return kDefaultLanguage;
}

int LinuxGfxLevelFromDeviceName(const char* name)
{
    if (name == nullptr || *name == '\0')
        return -1;
    // Phones name their model "Kind<major>,<minor>"; a computer names only
    // its machine, and is as capable as the best phones.
    return kSimulatorGfxLevel;
}

namespace {
// The record the engine copies: the caller's, or the launch configuration.
// The engine puts its defaults into its copy, so every later reader sees the
// real list and layer counts.
const BEConfig* ConfigOrLaunch(const BEConfig* config)
{
    static const BEConfig s_Launch = LinuxLaunchConfig();
    return config != nullptr ? config : &s_Launch;
}
} // namespace

BrannicEngineLinux::BrannicEngineLinux(std::string dataFolder, std::string docsFolder, const BEConfig* config)
    : BrannicEngine(ConfigOrLaunch(config)), m_sDataFolder(WithSlash(std::move(dataFolder))),
      m_sDocsFolder(WithSlash(std::move(docsFolder))), m_Loader(*this)
{
    if (!LinuxMakeFolders(m_sDocsFolder))
        DebugLogWarning("BrannicEngineLinux: Cannot create documents folder %s", m_sDocsFolder.c_str());
    m_sPicturesFolder = LinuxPicturesFolder(m_sDocsFolder);
    Initialise();
    m_pAudio = std::make_unique<LinuxAudio>();
    m_pLibraryMusic = std::make_unique<LinuxLibraryMusic>(m_pAudio->GetMusic()->GetKit(), LinuxMusicFolder(m_sDocsFolder));
    BEConfig* settings = GetConfig();
    settings->iDeviceType = 1;
    if (settings->iGraphicsLevel == 6)
        settings->iGraphicsLevel = LinuxGfxLevelFromDeviceName(GetDeviceNameCode().c_str());
    m_pGameService = std::make_unique<LinuxGameService>(m_sDocsFolder + kGameServiceFile, GetDeviceID(), LocalPlayerName());
    m_pGameService->SetDescriptions(LinuxGameServiceDescriptions());
    m_pServiceView = std::make_unique<LinuxHudServiceView>();
    m_pSocial = std::make_unique<SocialManagerLinux>(m_pGameService.get(), m_pServiceView.get());
    m_pCloud = std::make_unique<CloudManagerLinux>(LinuxCloudStoreFolder(m_sDocsFolder));
    m_pMetrics = std::make_unique<MetricsManagerLinux>(m_sDocsFolder + kMetricsFile);
    SetServices(m_pSocial.get(), m_pCloud.get(), m_pMetrics.get(), nullptr, nullptr);
    if (settings->bSocialAutoLogin)
        m_pSocial->LogIn();
    MthRandomSeed(static_cast<uint32_t>(std::time(nullptr)));
}

BrannicEngineLinux::~BrannicEngineLinux()
{
    m_Loader.Stop();
    SetServices(nullptr, nullptr, nullptr, nullptr, nullptr);
    m_pMetrics.reset();
    m_pCloud.reset();
    m_pSocial.reset();
    m_pServiceView.reset();
    m_pGameService.reset();
    m_Movie.Stop(*this);
    m_pLibraryMusic.reset();
    m_pAudio.reset();
    Shutdown();
    m_pGLView.reset();
}

void BrannicEngineLinux::SetView(std::unique_ptr<LinuxEAGLView> view)
{
    m_pGLView = std::move(view);
    // A new context starts with nothing bound and no program in use.
    m_uCurrentProgram = 0;
    SetBoundTexture(0);
}

IGUIManager* BrannicEngineLinux::CreateGUIManager()
{
    return new GUIManager();
}

void BrannicEngineLinux::Update(float dt)
{
    const double start = m_pFrameSections != nullptr ? LinuxClockSeconds() : 0.0;
    BrannicEngine::Update(dt);
    m_pAudio->UpdateMusic(dt);
    m_pLibraryMusic->Update();
    m_Movie.Update(*this);
    m_Loader.FinishAsyncLoads();
    if (CommsCore* comms = CommsCore::IfMade())
        comms->Update(dt);
    if (m_pFrameSections != nullptr)
        m_pFrameSections->push_back({(LinuxClockSeconds() - start) * 1e3, 0.0, 0.0, 0.0});
}

void BrannicEngineLinux::DrawFrame()
{
    if (m_pGLView == nullptr || GetPauseDraw() > 0)
        return;
    // Measured, each section waits for its GL work, so that the work a
    // driver defers is counted where it was asked for.
    const bool measured = m_pFrameSections != nullptr && !m_pFrameSections->empty();
    const auto now = [measured] {
        if (!measured)
            return 0.0;
        glFinish();
        return LinuxClockSeconds();
    };
    const double start = now();
    m_pGLView->StartBGDraw();
    DrawBackground();
    m_pGLView->StartDraw();
    Draw();
    const double parkDrawn = now();
    m_pGLView->StartUIDraw();
    DrawUI();
    m_pGLView->FinishUIDraw();
    const double hudDrawn = now();
    m_pGLView->FinishDraw();
    if (measured) {
        LinuxFrameSections& frame = m_pFrameSections->back();
        frame.park = (parkDrawn - start) * 1e3;
        frame.hud = (hudDrawn - parkDrawn) * 1e3;
        frame.present = (LinuxClockSeconds() - hudDrawn) * 1e3;
    }
}

void BrannicEngineLinux::OpenEmail(const char* subject, const char* body, const char* path, const char* type)
{
    NotifySystemEvent(LinuxWriteMail(m_sDocsFolder, subject, body, path, type, stdout).failed);
}

void BrannicEngineLinux::SetKeyDown(int key, bool down)
{
    if (key > 0 && key < static_cast<int>(sizeof m_aKeysDown))
        m_aKeysDown[key] = down;
}

bool BrannicEngineLinux::IsKeyDown(int key)
{
    return key > 0 && key < static_cast<int>(sizeof m_aKeysDown) && m_aKeysDown[key];
}

void BrannicEngineLinux::TrackPointer(const Vector2& position)
{
    if (position.x != m_vPointer.x || position.y != m_vPointer.y)
        m_fHoverTime = 0.0f;
    m_vPointer = position;
}

void BrannicEngineLinux::SetPointerPosition(const Vector2& position)
{
    TrackPointer(position);
    if (m_PointerWarp)
        m_PointerWarp(position);
}

void BrannicEngineLinux::SetCursor(int cursor)
{
    if (cursor == m_iCursor || SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    m_iCursor = cursor;
    // Made once each and kept for the process, as SDL wants its cursors kept while shown.
    static SDL_Cursor* const s_pArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    static SDL_Cursor* const s_pHand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_Cursor* shown = cursor == kCursorHand ? s_pHand : s_pArrow;
    if (shown != nullptr)
        SDL_SetCursor(shown);
}

void BrannicEngineLinux::ResetTouches()
{
    BrannicEngine::ResetTouches();
    ResetFrameTimer();
}

void BrannicEngineLinux::ResetFrameTimer()
{
    if (m_pGLView != nullptr)
        m_pGLView->ResetFrameClock();
}

std::string BrannicEngineLinux::GetAppVersion()
{
    return QUARNBY_VERSION;
}

std::string BrannicEngineLinux::GetResourcePath(const char* name, const char* extension)
{
    std::string path = m_sDataFolder + (name != nullptr ? name : "");
    if (extension != nullptr && *extension != '\0')
        path += std::string(".") + extension;
    return path;
}

std::string BrannicEngineLinux::GetDocumentPath()
{
    return m_sDocsFolder;
}

std::string BrannicEngineLinux::GetSavePath()
{
    return m_sDocsFolder;
}

// The identifier is made once and kept in the documents folder, the way the
// phone keeps it in its user defaults. Quick saves are bound to it, so a file
// that holds no identifier is never replaced without a word: it is kept
// beside the new one (numbered, each damaged file of its own) for whoever
// wants the old identifier back, and it goes aside only once the new file is
// on the disk.
//
// Ours: a new identifier is made from what names this player's documents
// on this machine (the machine's id, the user, the folder), so that a start
// that cannot write the file (a full disk, a folder without rights) makes the
// same identifier as the start before, and the quick saves keep loading.
namespace {
constexpr int kDamagedCopiesMax = 100;
// The name space of our identifiers (a name-based UUID needs one).
constexpr uuid_t kDeviceIdNamespace = {0x5b, 0x0e, 0x4f, 0x3a, 0x9c, 0x71, 0x4d, 0x2e,
                                       0xa6, 0x18, 0x73, 0xc2, 0x05, 0xd9, 0x4e, 0x61};

std::string FirstLineOf(const char* path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string MadeDeviceId(const std::string& path)
{
    std::string machine = FirstLineOf("/etc/machine-id");
    if (machine.empty())
        machine = FirstLineOf("/var/lib/dbus/machine-id");
    if (machine.empty()) {
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) == 0)
            machine = host;
    }
    std::error_code error;
    const std::filesystem::path where = std::filesystem::absolute(path, error);
    const std::string name = machine + '\n' + std::to_string(getuid()) + '\n' + (error ? path : where.string());
    uuid_t uuid;
    uuid_generate_sha1(uuid, kDeviceIdNamespace, name.data(), name.size());
    char text[37];
    uuid_unparse_upper(uuid, text);
    return text;
}

enum class IdFile { Missing, Unreadable, Good, Damaged };

IdFile ReadIdFile(const std::string& path, std::string& id)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return IdFile::Missing;
    std::ifstream in(path, std::ios::binary);
    if (error || !std::filesystem::is_regular_file(status) || !in)
        return IdFile::Unreadable;
    std::string line;
    std::getline(in, line);
    if (in.bad())
        return IdFile::Unreadable;
    // Trailing spaces or a carriage return (an edit by hand) are forgiven;
    // the id itself is taken as it stands, as the quick saves hash it.
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    uuid_t uuid;
    if (line.size() != 36 || uuid_parse(line.c_str(), uuid) != 0)
        return IdFile::Damaged;
    id = line;
    return IdFile::Good;
}

// "<path>.damaged", then "<path>.damaged.2", ".3", ...: the first name not taken.
std::string FreeDamagedName(const std::string& path)
{
    for (int number = 1; number <= kDamagedCopiesMax; ++number) {
        const std::string name = path + ".damaged" + (number == 1 ? "" : "." + std::to_string(number));
        std::error_code error;
        if (std::filesystem::symlink_status(name, error).type() == std::filesystem::file_type::not_found)
            return name;
    }
    return {};
}
} // namespace

std::string LinuxDeviceIdFromFile(const std::string& path)
{
    std::string id;
    const IdFile found = ReadIdFile(path, id);
    if (found == IdFile::Good)
        return id;
    id = MadeDeviceId(path);
    if (found == IdFile::Unreadable) {
        DebugLogWarning("BrannicEngineLinux: the device id file %s cannot be read; it is left as it is and this run "
                        "uses the id the machine gives",
                        path.c_str());
        return id;
    }
    std::string kept;
    if (found == IdFile::Damaged) {
        kept = FreeDamagedName(path);
        if (kept.empty()) {
            DebugLogWarning("BrannicEngineLinux: the device id file %s is damaged and %d damaged copies are kept "
                            "already; it is left as it is",
                            path.c_str(), kDamagedCopiesMax);
            return id;
        }
    }
    // The new file is written whole first; the damaged one goes aside only
    // then, and the new one takes its name.
    const std::string line = id + '\n';
    bool movedAside = false;
    const bool written = FileReplace(path.c_str(), "BrannicEngineLinux", [&](std::FILE* file) {
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || !FileFlushWritten(file, true))
            return false;
        if (kept.empty())
            return true;
        movedAside = std::rename(path.c_str(), kept.c_str()) == 0;
        return movedAside;
    });
    if (!written) {
        // The damaged file was put back where it was when only the last rename failed.
        if (movedAside)
            std::rename(kept.c_str(), path.c_str());
        DebugLogWarning("BrannicEngineLinux: the device id file %s cannot be written%s; this run uses the id the "
                        "machine gives, as the next will",
                        path.c_str(), found == IdFile::Damaged ? " (the damaged one is left as it is)" : "");
        return id;
    }
    FileSyncFolderOf(path.c_str());
    if (found == IdFile::Damaged)
        DebugLogWarning("BrannicEngineLinux: the device id file %s is damaged; it is kept as %s and a new id is made "
                        "(quick saves of the old id will not load)",
                        path.c_str(), kept.c_str());
    return id;
}

std::string BrannicEngineLinux::GetDeviceID()
{
    if (m_sDeviceID.empty())
        m_sDeviceID = LinuxDeviceIdFromFile(m_sDocsFolder + kDeviceIdFile);
    return m_sDeviceID;
}

std::string BrannicEngineLinux::GetDeviceNameCode()
{
    utsname system{};
    if (uname(&system) != 0)
        return std::string();
    return system.machine;
}

int BrannicEngineLinux::GetLanguage()
{
    // The first of the locale settings that is set, as the C library reads them.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return LinuxLanguageFromLocale(value);
    }
    return kDefaultLanguage;
}

float BrannicEngineLinux::GetDPI()
{
    DebugLog("Device Code %s not found, fallback DPI calc used", GetDeviceNameCode().c_str());
    const float scale = GetConfig()->fContentScale > 0.0f ? GetConfig()->fContentScale : 1.0f;
    return scale * kFallbackDensity;
}

// The rows come bottom first, as the GL reads them back; the file has them
// top first. The system handler hears the outcome either way, as a failure
// flag.
bool BrannicEngineLinux::SaveImageToPhotos(const uint8_t* pixels, int byteCount, int width, int height)
{
    if (pixels == nullptr || width <= 0 || height <= 0 || byteCount < int64_t{width} * height * 4) {
        DebugLogWarning("BrannicEngineLinux: SaveImageToPhotos given a bad image");
        NotifyImageSaved(1);
        return false;
    }
    bool saved = false;
    const std::string folder = WithSlash(m_sPicturesFolder);
    if (LinuxMakeFolders(folder)) {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char name[64];
        std::strftime(name, sizeof name, "quarnby-%Y%m%d-%H%M%S", &local);
        // The counter starts again with each run: a picture of an earlier run
        // in the same second keeps its name, the new one takes the next.
        std::string path = folder + name + "-" + std::to_string(++m_iPhotoCounter) + ".png";
        for (struct stat taken {}; ::lstat(path.c_str(), &taken) == 0;)
            path = folder + name + "-" + std::to_string(++m_iPhotoCounter) + ".png";
        const size_t row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> flipped(row * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
            std::memcpy(&flipped[row * static_cast<size_t>(y)], pixels + row * static_cast<size_t>(height - 1 - y), row);
        saved = PngWriteRgba(path.c_str(), flipped.data(), width, height);
        if (saved)
            DebugLog("BrannicEngineLinux: picture saved as %s", path.c_str());
        else
            DebugLogWarning("BrannicEngineLinux: the picture %s cannot be written", path.c_str());
    } else {
        DebugLogWarning("BrannicEngineLinux: the pictures folder %s cannot be made", folder.c_str());
    }
    // The handler hears a failure flag: 0 saved, 1 not.
    NotifyImageSaved(saved ? 0 : 1);
    return saved;
}

bool BrannicEngineLinux::LoadPlatformImage(const char* path, BEPlatformImage& out)
{
    if (path == nullptr)
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0)
        return false;
    if (image.width > kPlatformImageSideMax || image.height > kPlatformImageSideMax) {
        DebugLogWarning("BrannicEngineLinux: the image %s is %u x %u pixels, larger than any texture", path,
                        image.width, image.height);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        DebugLogWarning("BrannicEngineLinux: the image %s cannot be read: %s", path, image.message);
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.channels = 4;
    out.pixels = std::move(pixels);
    return true;
}

// User data -------------------------------------------------------------------

std::string BrannicEngineLinux::UserDataPath() const
{
    return m_sDocsFolder + kUserDataFile;
}

bool BrannicEngineLinux::UserDataSave(const void* bytes, int length, const char* key)
{
    if (key == nullptr || *key == '\0' || std::strpbrk(key, "\t\r\n") != nullptr || (bytes == nullptr && length > 0) ||
        length < 0)
        return false;
    UserDataMap values = UserDataRead(UserDataPath());
    const auto* begin = static_cast<const uint8_t*>(bytes);
    values[key] = std::vector<uint8_t>(begin, begin + length);
    return UserDataWrite(UserDataPath(), values);
}

bool BrannicEngineLinux::UserDataLoad(void* buffer, int* length, const char* key)
{
    if (length == nullptr)
        return false;
    const UserDataMap values = UserDataRead(UserDataPath());
    const auto found = key != nullptr ? values.find(key) : values.end();
    if (*length <= 0 || buffer == nullptr || found == values.end() || found->second.empty()) {
        *length = 0;
        return false;
    }
    const int count = std::min(*length, static_cast<int>(found->second.size()));
    std::memcpy(buffer, found->second.data(), static_cast<size_t>(count));
    *length = count;
    return true;
}

void BrannicEngineLinux::UserDataDelete(const char* key)
{
    UserDataMap values = UserDataRead(UserDataPath());
    if (key != nullptr && values.erase(key) != 0)
        UserDataWrite(UserDataPath(), values);
}

// Loaders -----------------------------------------------------------------------

DataTexture* BrannicEngineLinux::DataLoadTexture(const char* path, int width, int height, bool variants, int format)
{
    return m_Loader.LoadTexture(path, width, height, variants, format);
}

DataTexture* BrannicEngineLinux::DataLoadTextureAsync(const char* path, int width, int height, bool variants,
                                                      int format)
{
    return m_Loader.LoadTextureAsync(path, width, height, variants, format);
}

DataTexture* BrannicEngineLinux::DataCreateTexture(const void* pixels, int format, float width, float height)
{
    return m_Loader.CreateTexture(pixels, format, width, height);
}

DataAnimSet* BrannicEngineLinux::DataLoadAnimSet(const char* path)
{
    return m_Loader.LoadAnimSet(path);
}

DataObjectAnimSet* BrannicEngineLinux::DataLoadObjectAnimSet(const char* path)
{
    return m_Loader.LoadObjectAnimSet(path);
}
