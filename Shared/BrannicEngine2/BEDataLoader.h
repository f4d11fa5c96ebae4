// The platform side of the engine's data loaders, shared by every platform
// and by the headless test engine: texture files (PNG, the platform's own
// decoder, PVR headers), region files, device file variants, animation sets,
// and the data-load thread that reads texture files while the main thread
// makes the GL textures.
//
// An asynchronous texture moves 1 (main) to 2 to 3 or 7 (thread), 3 to 4
// (main, GL upload), 4 to 5 to 6 (thread), 6 to 9 or 7 to 8 (main, with the
// notice to the system handler). The load state is the hand-over (release
// stores, acquire loads). The thread finds its work in the loader's queue
// under a short lock, so it never looks at a resource the main thread may be
// deleting; everything else it touches belongs to the resource it claimed.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class BrannicEngine;
class DataAnimSet;
class DataObjectAnimSet;
class DataTexture;

class BEDataLoader {
public:
    explicit BEDataLoader(BrannicEngine& engine) : m_Engine(engine) {}
    ~BEDataLoader() { Stop(); }
    BEDataLoader(const BEDataLoader&) = delete;
    BEDataLoader& operator=(const BEDataLoader&) = delete;

    // The engine's loaders under the slot contract (null when no slot is
    // free or the load failed).
    DataTexture* LoadTexture(const char* path, int width, int height, bool variants, int format);
    DataTexture* LoadTextureAsync(const char* path, int width, int height, bool variants, int format);
    DataTexture* CreateTexture(const void* pixels, int format, float width, float height);
    DataAnimSet* LoadAnimSet(const char* path);
    DataObjectAnimSet* LoadObjectAnimSet(const char* path);

    // One main-thread step of the asynchronous loads (at most one transition);
    // the platform runs it after every engine update.
    void FinishAsyncLoads();
    int GetPendingLoadCount() const { return m_iPendingLoads.load(std::memory_order_acquire); }
    // Stops the data-load thread; loads still in flight end failed (state 8).
    void Stop();
    bool IsThreadRunning() const { return m_Thread.joinable(); }

    // The device file variant of a path (an index of g_aTextureFileSuffix).
    int ChooseFileVariant(const char* path) const;
    // Reads a texture file into the texture: at once with uploadNow, else
    // into its raw data for a later upload.
    bool ReadTextureFile(DataTexture* texture, const char* path, bool quiet, int width, int height, bool uploadNow);
    void LoadTextureRegions(DataTexture* texture) const;

private:
    void StartThread();
    void StopThread();
    void ThreadMain();
    bool ReadCompressedFile(DataTexture* texture, const char* fileName, int width, int height, bool uploadNow);

    BrannicEngine& m_Engine;
    std::mutex m_QueueLock;                 // guards m_Queue only
    std::vector<DataTexture*> m_Queue;      // textures in states 1 to 7, in request order
    std::atomic<int> m_iPendingLoads{0};    // written by the main thread only
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread;
};
