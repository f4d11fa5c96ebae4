// BrannicEngineLinux: folders, version, device identity and picture saving.
#include "platform/linux/BrannicEngineLinux.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <uuid/uuid.h>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "draw/png_writer.h"
#include "platform/linux/LinuxPaths.h"

#ifndef QUARNBY_VERSION
#define QUARNBY_VERSION "0.0.0"
#endif

namespace {
constexpr const char* kDeviceIdFile = "device.id";

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}
} // namespace

BrannicEngineLinux::BrannicEngineLinux(std::string dataFolder, std::string docsFolder)
    : m_sDataFolder(WithSlash(std::move(dataFolder))), m_sDocsFolder(WithSlash(std::move(docsFolder)))
{
    if (!LinuxMakeFolders(m_sDocsFolder))
        DebugLogWarning("BrannicEngineLinux: Cannot create documents folder %s", m_sDocsFolder.c_str());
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
// beside the new one for whoever wants the old identifier back.
std::string BrannicEngineLinux::GetDeviceID()
{
    if (!m_sDeviceID.empty())
        return m_sDeviceID;
    const std::string path = m_sDocsFolder + kDeviceIdFile;
    std::error_code error;
    const bool present = std::filesystem::exists(path, error);
    if (present) {
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        // Trailing spaces or a carriage return (an edit by hand) are forgiven;
        // the id itself is taken as it stands, as the quick saves hash it.
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
            line.pop_back();
        uuid_t uuid;
        if (line.size() == 36 && uuid_parse(line.c_str(), uuid) == 0) {
            m_sDeviceID = line;
            return m_sDeviceID;
        }
    }
    uuid_t uuid;
    char text[37];
    uuid_generate(uuid);
    uuid_unparse_upper(uuid, text);
    m_sDeviceID = text;
    if (present) {
        const std::string kept = path + ".damaged";
        std::filesystem::rename(path, kept, error);
        if (error) {
            DebugLogWarning("BrannicEngineLinux: the device id file %s is damaged and cannot be moved aside; "
                            "this run uses an id of its own",
                            path.c_str());
            return m_sDeviceID;
        }
        DebugLogWarning("BrannicEngineLinux: the device id file %s is damaged; it is kept as %s and a new id is made "
                        "(quick saves of the old id will not load)",
                        path.c_str(), kept.c_str());
    }
    const std::string line = m_sDeviceID + '\n';
    if (!FileReplaceBytes(path.c_str(), "BrannicEngineLinux", line.data(), line.size()))
        DebugLogWarning("BrannicEngineLinux: the device id file %s cannot be written; the id lasts this run only",
                        path.c_str());
    return m_sDeviceID;
}

bool BrannicEngineLinux::SaveImageToPhotos(const uint8_t* pixels, int byteCount, int width, int height)
{
    if (pixels == nullptr || width <= 0 || height <= 0 || byteCount < int64_t{width} * height * 4) {
        DebugLog("BrannicEngineLinux: SaveImageToPhotos given a bad image");
        return false;
    }
    const std::string folder = m_sDocsFolder + "Pictures/";
    if (!LinuxMakeFolders(folder))
        return false;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "quarnby-%Y%m%d-%H%M%S", &local);
    const std::string path = folder + name + "-" + std::to_string(++m_iPhotoCounter) + ".png";
    return PngWriteRgba(path.c_str(), pixels, width, height);
}
