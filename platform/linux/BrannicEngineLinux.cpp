// BrannicEngineLinux: folders, version, device identity and picture saving.
#include "platform/linux/BrannicEngineLinux.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <png.h>
#include <uuid/uuid.h>

#include "Shared/BrannicEngine2/DebugLog.h"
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

bool WritePng(const std::string& path, const uint8_t* pixels, int width, int height)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, pixels + static_cast<size_t>(y) * width * 4);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}
} // namespace

BrannicEngineLinux::BrannicEngineLinux(std::string dataFolder, std::string docsFolder)
    : m_sDataFolder(WithSlash(std::move(dataFolder))), m_sDocsFolder(WithSlash(std::move(docsFolder)))
{
    if (!LinuxMakeFolders(m_sDocsFolder))
        DebugLog("BrannicEngineLinux: Cannot create documents folder %s", m_sDocsFolder.c_str());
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
// phone keeps it in its user defaults.
std::string BrannicEngineLinux::GetDeviceID()
{
    if (!m_sDeviceID.empty())
        return m_sDeviceID;
    const std::string path = m_sDocsFolder + kDeviceIdFile;
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && id.size() == 36) {
        m_sDeviceID = id;
        return m_sDeviceID;
    }
    uuid_t uuid;
    char text[37];
    uuid_generate(uuid);
    uuid_unparse_upper(uuid, text);
    m_sDeviceID = text;
    const std::string temp = path + ".tmp";
    std::ofstream out(temp, std::ios::trunc);
    out << m_sDeviceID << '\n';
    out.close();
    if (!out || std::rename(temp.c_str(), path.c_str()) != 0)
        DebugLog("BrannicEngineLinux: Cannot store the device identifier in %s", path.c_str());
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
    const std::string temp = path + ".tmp";
    if (!WritePng(temp, pixels, width, height) || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        DebugLog("BrannicEngineLinux: Cannot save picture %s", path.c_str());
        return false;
    }
    return true;
}
