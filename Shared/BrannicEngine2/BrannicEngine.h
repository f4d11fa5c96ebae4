// The one engine object of the process, reached through g_pEngine. Its
// virtual operations are the engine's services and the platform interface;
// the Linux platform implements the abstract ones (BrannicEngineLinux).
#pragma once

#include <cstdint>
#include <string>

class BrannicEngine {
public:
    virtual ~BrannicEngine() = default;

    // Files, folders and device -------------------------------------------
    virtual std::string GetAppVersion() = 0;                                 // "%d.%d.%d"
    virtual std::string GetResourcePath(const char* name, const char* extension) = 0; // full path in the game data
    virtual std::string GetDocumentPath() = 0;                               // the player's documents folder
    virtual std::string GetSavePath() = 0;                                   // the same folder
    virtual std::string GetDeviceID() = 0;                                   // stable between runs
    // Saves an RGBA image (byteCount = width * height * 4) to the pictures folder.
    virtual bool SaveImageToPhotos(const uint8_t* pixels, int byteCount, int width, int height) = 0;
};

extern BrannicEngine* g_pEngine;
