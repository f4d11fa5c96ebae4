// The engine's Linux implementation of the platform interface.
#pragma once

#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"

class BrannicEngineLinux : public BrannicEngine {
public:
    // dataFolder: the game data ("g1.dat" and the rest); docsFolder: the
    // player's documents, created when missing.
    BrannicEngineLinux(std::string dataFolder, std::string docsFolder);

    std::string GetAppVersion() override;
    std::string GetResourcePath(const char* name, const char* extension) override;
    std::string GetDocumentPath() override;
    std::string GetSavePath() override;
    std::string GetDeviceID() override;
    bool SaveImageToPhotos(const uint8_t* pixels, int byteCount, int width, int height) override;

private:
    std::string m_sDataFolder;
    std::string m_sDocsFolder;
    std::string m_sDeviceID;
    int m_iPhotoCounter = 0;
};
