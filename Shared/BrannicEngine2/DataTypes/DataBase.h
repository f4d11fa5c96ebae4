// The base of every engine resource (textures, sounds, animation sets, text
// tables): its kind, the file variant it was read from, the load state that
// the data-load thread and the main thread hand back and forth, raw data in
// transit between them, the file name and the deferred-delete flag.
#pragma once

#include <atomic>
#include <cstdint>

enum DataKind : int32_t {
    kDataKindBase = 0, kDataKindTexture = 1, kDataKindSound = 2,
    kDataKindAnimSet = 3, kDataKindObjectAnimSet = 4, kDataKindMLT = 5,
};

// Load states: 0 created, 1-7 an asynchronous load in flight, 8 and 9 final.
enum DataLoadState : int32_t {
    kLoadCreated = 0,
    kLoadQueued = 1,         // waiting for the data-load thread
    kLoadReading = 2,        // the thread reads and decodes the file
    kLoadRead = 3,           // pixels ready; the main thread makes the GL texture
    kLoadUploaded = 4,       // GL texture made; the region file is queued
    kLoadReadingRegions = 5, // the thread reads the region file
    kLoadRegionsRead = 6,    // the main thread finishes
    kLoadReadFailed = 7,     // the main thread finishes with a failure
    kLoadFailed = 8,
    kLoadLoaded = 9,
};

constexpr int kDataFileNameSize = 256;
constexpr int kTextureFileVariantCount = 5;
// Device variants of a file, inserted between base name and extension.
extern const char g_aTextureFileSuffix[kTextureFileVariantCount][16];

class DataBase {
public:
    DataBase();
    virtual ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    int32_t GetKind() const { return m_iKind; }
    int32_t GetFileVariant() const { return m_iFileVariant; }
    void SetFileVariant(int32_t variant) { m_iFileVariant = variant; }
    // The load state is the hand-over between the threads: stores release
    // what was written before them, loads acquire it.
    int32_t GetLoadState() const { return m_iLoadState.load(std::memory_order_acquire); }
    void SetLoadState(int32_t state) { m_iLoadState.store(state, std::memory_order_release); }
    bool IsLoadInFlight() const;               // states 1 to 7
    bool SetFileName(const char* name);        // false (logged) for 256 characters or more
    const char* GetFileName() const { return m_szFileName; }
    // Stores the pointer (malloc'ed); a pointer held before is not freed.
    void SetRawData(uint8_t* data) { m_pRawData = data; }
    uint8_t* GetRawData() const { return m_pRawData; }
    void FreeRawData();
    bool IsDeletePending() const { return m_bDeletePending; }
    void SetDeletePending(bool pending) { m_bDeletePending = pending; }

protected:
    int32_t m_iKind = kDataKindBase;

private:
    int32_t m_iFileVariant = 0;
    std::atomic<int32_t> m_iLoadState{kLoadCreated};
    uint8_t* m_pRawData = nullptr;
    char m_szFileName[kDataFileNameSize] = {};
    bool m_bDeletePending = false;
};
