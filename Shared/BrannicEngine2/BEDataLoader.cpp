// BEDataLoader: texture files, variants, regions, animation sets and the
// data-load thread.
#include "Shared/BrannicEngine2/BEDataLoader.h"

#include <chrono>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DataTypes/ImageDecode.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"

namespace {

constexpr size_t kPVRHeaderSize = 52;      // the legacy (version 2) header
constexpr size_t kPVRTagOffset = 44;
constexpr int kPVRSideMax = 0x8000;

// Builds the value byte by byte, lowest byte first, so neither the buffer's alignment nor the
// host's byte order matters. Bytes 34 00 00 00 (hex) give 52.
uint32_t ReadWord(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16
         | static_cast<uint32_t>(p[3]) << 24;
}

bool HasPVRTag(const uint8_t* bytes, size_t size)
{
    // The size test must come first: the tag sits at bytes 44 to 47, so a shorter file would be
    // read past its end.
    return size >= kPVRHeaderSize && std::memcmp(bytes + kPVRTagOffset, "PVR!", 4) == 0;
}

// Reads a whole file into a malloc'ed buffer; null when it cannot be read.
uint8_t* ReadWholeFile(const char* path, size_t& size)
{
    // Set before anything can fail, so a null result goes with a size of 0.
    size = 0;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return nullptr;
    uint8_t* bytes = nullptr;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long length = std::ftell(file);
        // An empty file and a failed ftell (-1) both stop here and return null.
        if (length > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
            bytes = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(length)));
            if (bytes != nullptr && std::fread(bytes, 1, static_cast<size_t>(length), file) == static_cast<size_t>(length)) {
                size = static_cast<size_t>(length);
            } else {
                // Handles a failed allocation as well as a short read, since freeing null does
                // nothing. A partly read file is never returned.
                std::free(bytes);
                bytes = nullptr;
            }
        }
    }
    std::fclose(file);
    return bytes;
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    // Only the text is lowered, so the prefix must be given in lower case. The text may go on
    // after it. The cast keeps bytes above 127 from reaching tolower as negative values, which is
    // undefined.
    for (size_t i = 0; prefix[i] != '\0'; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

// Variants and files -------------------------------------------------------------

int BEDataLoader::ChooseFileVariant(const char* path) const
{
    const BEConfig* config = m_Engine.GetConfig();
    const bool tablet = config->iDeviceType == 2;
    const float scale = config->fContentScale;
    std::string folder, name, extension;
    // Below scale 2 a device that is not a tablet uses the plain file, and no file is looked for
    // on disk. A desktop window counts as not a tablet.
    if ((scale < 2.0f && !tablet) || path == nullptr || !PathSplit(path, &folder, &name, &extension))
        return 0;
    // Tests for the path with the variant's suffix put between name and extension. The folder is
    // joined as PathSplit returns it, with no separator added.
    auto exists = [&](int variant) {
        const std::string file = folder + name + g_aTextureFileSuffix[variant] + "." + extension;
        return PathExists(file.c_str());
    };
    // The order is a fallback chain, best match first. A tablet at scale 2 tries 3, 2, 1; a tablet
    // at scale 1 tries 2, 1; a phone at scale 3 tries 4, 3, 1.
    if (tablet) {
        if (scale >= 2.0f && exists(3))
            return 3;
        if (exists(2))
            return 2;
    }
    if (scale >= 3.0f) {
        if (exists(4))
            return 4;
        if (exists(3))
            return 3;
    }
    if ((scale >= 2.0f || tablet) && exists(1))
        return 1;
    // The plain file is the answer even if it does not exist; that shows up later as a failed
    // read.
    return 0;
}

bool BEDataLoader::ReadCompressedFile(DataTexture* texture, const char* fileName, int width, int height, bool uploadNow)
{
    // PVRTC needs the GPU's compression extension; without it the texture
    // fails cleanly instead of showing garbage.
    if (!m_Engine.SupportsPVRTC()) {
        DebugLog("PVR ERROR: compressed textures are not supported here: %s", fileName);
        return false;
    }
    size_t size = 0;
    uint8_t* bytes = ReadWholeFile(fileName, size);
    if (bytes == nullptr)
        return false;
    // Stays 0 for a file without a header, whose pixels start at the first byte.
    size_t offset = 0;
    if (HasPVRTag(bytes, size)) {
        // The header's first word is its own length, which is where the pixels begin. The sizes in
        // the header replace the caller's, height before width.
        offset = ReadWord(bytes);
        height = static_cast<int>(ReadWord(bytes + 4));
        width = static_cast<int>(ReadWord(bytes + 8));
        // Zero sides make the size test below refuse the file. That test then stops before size -
        // offset, which would wrap round for an offset past the end.
        if (offset < kPVRHeaderSize || offset > size)
            width = height = 0;
    } else if (texture->GetFileVariant() != 0) {
        // Without a header the caller's size describes the plain file, and a variant is taken to
        // be twice as large: 256 x 256 becomes 512 x 512, which needs 131072 bytes.
        width *= 2;
        height *= 2;
    }
    // The pixels must be in the file: 4 bits a texel. A side past the largest
    // texture is refused, never taken for a texture of no pixels.
    const bool sidesFit = width >= 1 && height >= 1 && width <= kPVRSideMax && height <= kPVRSideMax;
    const uint64_t needed = sidesFit ? static_cast<uint64_t>(width) * static_cast<uint64_t>(height) / 2 : 0;
    if (!sidesFit || needed > size - offset) {
        DebugLog("PVR ERROR: Width and Height not set for texture %s", fileName);
        std::free(bytes);
        return false;
    }
    if (uploadNow) {
        texture->CreateGLTexture(bytes + offset, kPixelPVRTC4, width, height, true, static_cast<float>(width),
                                 static_cast<float>(height));
        std::free(bytes);
    } else {
        // The pixels wait for the upload at the block's start: the header
        // (and the file's length) stay behind here.
        std::memmove(bytes, bytes + offset, static_cast<size_t>(needed));
        // The size found here replaces the requested one, because FinishAsyncLoads reads format
        // and size back from the texture when it uploads.
        texture->SetFormatAndSize(kPixelPVRTC4, static_cast<float>(width), static_cast<float>(height));
        // The texture holds the buffer from here on, so it is not freed in this branch;
        // FreeRawData releases it after the upload or in Stop.
        texture->SetRawData(bytes);
    }
    return true;
}

bool BEDataLoader::ReadTextureFile(DataTexture* texture, const char* path, bool quiet, int width, int height,
                                   bool uploadNow)
{
    if (texture == nullptr) {
        DebugLog("Destination DataTexture object is NULL!");
        return false;
    }
    if (path == nullptr || path[0] == '\0') {
        // Quiet silences only this message; later failures still log.
        if (!quiet)
            DebugLog("Missing Texture: %s", path != nullptr ? path : "");
        return false;
    }
    std::string folder, name, extension;
    PathSplit(path, &folder, &name, &extension);
    const int variant = texture->GetFileVariant();
    // A variant outside the table falls back to suffix 0 rather than index past its end.
    const std::string fileName = folder + name + g_aTextureFileSuffix[variant >= 0 && variant < kTextureFileVariantCount ? variant : 0]
                               + (extension.empty() ? "" : "." + extension);
    // A given width and height mark the file as raw compressed pixels whatever its extension, so
    // callers pass 0 for ordinary images.
    if ((width >= 1 && height >= 1) || StartsWithNoCase(extension, "pvr"))
        return ReadCompressedFile(texture, fileName.c_str(), width, height, uploadNow);

    // A name prefix overrides the pixel format set by the caller, and must be applied before
    // decoding. "565_sky" selects kPixelRGB565.
    if (name.size() >= 6) {
        if (name.compare(0, 5, "4444_") == 0)
            texture->SetPixelFormat(kPixelRGBA4444);
        else if (name.compare(0, 5, "5551_") == 0)
            texture->SetPixelFormat(kPixelRGBA5551);
        else if (name.compare(0, 4, "565_") == 0)
            texture->SetPixelFormat(kPixelRGB565);
    }
    // Not only PNG files get this far: whatever this decoder refuses is tried with the platform's
    // own.
    if (DecodePNGFile(fileName.c_str(), &texture, uploadNow))
        return true;

    BEPlatformImage image;
    if (!m_Engine.LoadPlatformImage(fileName.c_str(), image))
        return false;
    uint8_t* pixels = nullptr;
    int format = 0, textureWidth = 0, textureHeight = 0;
    float imageWidth = 0.0f, imageHeight = 0.0f;
    if (!DecodePlatformImage(image, &pixels, &format, &textureWidth, &textureHeight, &imageWidth, &imageHeight))
        return false;
    if (uploadNow) {
        texture->CreateGLTexture(pixels, format, textureWidth, textureHeight, true, imageWidth, imageHeight);
        std::free(pixels);
    } else {
        texture->SetFormatAndSize(format, static_cast<float>(textureWidth), static_cast<float>(textureHeight));
        // The size stored above is the texture's, which can exceed the image's, so the used part
        // is kept as a fraction: an image 100 wide in a texture 128 wide gives 0.78125.
        texture->SetMaxUV(imageWidth / static_cast<float>(textureWidth), imageHeight / static_cast<float>(textureHeight));
        texture->SetRawData(pixels);
    }
    return true;
}

void BEDataLoader::LoadTextureRegions(DataTexture* texture) const
{
    std::string folder, name;
    PathSplit(texture->GetFileName(), &folder, &name, nullptr);
    const std::string xml = folder + name + ".xml";
    // The variant is chosen afresh for the region file, since it may exist in other variants than
    // the image. A plain texture keeps to the plain region file.
    const int variant = texture->GetFileVariant() != 0 ? ChooseFileVariant(xml.c_str()) : 0;
    const std::string file = folder + name + g_aTextureFileSuffix[variant] + ".xml";
    // Regions are optional: a missing file leaves the texture without them and is not reported as
    // a failure.
    if (PathExists(file.c_str()))
        texture->LoadRegionFile(file.c_str());
}

// Loaders ------------------------------------------------------------------------

DataTexture* BEDataLoader::LoadTexture(const char* path, int width, int height, bool variants, int format)
{
    // Checked before any work, so that a finished texture has a slot to go to.
    if (m_Engine.FindFreeDataSlot() < 0)
        return nullptr;
    if (GetPendingLoadCount() > 0) {
        DebugLog("DataLoadTexture Called whilst Async load is active.... waiting for Async load to finish...");
        // Each FinishAsyncLoads call makes at most one transition and a successful load needs two,
        // hence the loop. Notices for the loads finished here are sent from inside this call.
        while (GetPendingLoadCount() > 0) {
            std::this_thread::yield();
            FinishAsyncLoads();
        }
    }
    auto* texture = new DataTexture();
    // Has to precede the read, which builds the file name from the variant.
    if (variants)
        texture->SetFileVariant(ChooseFileVariant(path));
    texture->SetFileName(path);
    texture->SetPixelFormat(format);
    if (!ReadTextureFile(texture, path, false, width, height, true)) {
        // The texture is not in the engine's store yet, so it can simply be deleted.
        delete texture;
        return nullptr;
    }
    LoadTextureRegions(texture);
    texture->SetLoadState(kLoadLoaded);
    m_Engine.DataStore(texture);
    return texture;
}

DataTexture* BEDataLoader::LoadTextureAsync(const char* path, int width, int height, bool variants, int format)
{
    if (m_Engine.FindFreeDataSlot() < 0)
        return nullptr;
    auto* texture = new DataTexture();
    if (variants)
        texture->SetFileVariant(ChooseFileVariant(path));
    texture->SetFileName(path);
    // The requested size is parked in the texture; ThreadMain reads it back and passes it to
    // ReadTextureFile.
    texture->SetFormatAndSize(format, static_cast<float>(width), static_cast<float>(height));
    // State and slot are settled before the texture enters the queue, because a running thread may
    // claim it as soon as the lock is released.
    texture->SetLoadState(kLoadQueued);
    m_Engine.DataStore(texture);
    {
        std::lock_guard<std::mutex> lock(m_QueueLock);
        m_Queue.push_back(texture);
    }
    m_iPendingLoads.fetch_add(1, std::memory_order_release);
    // Comes last so that, if no thread can be created, this texture is already queued and gets
    // marked failed. The caller still receives the texture and learns of a failure through the
    // notice.
    StartThread();
    return texture;
}

DataTexture* BEDataLoader::CreateTexture(const void* pixels, int format, float width, float height)
{
    if (m_Engine.FindFreeDataSlot() < 0)
        return nullptr;
    int textureWidth = static_cast<int>(width);
    int textureHeight = static_cast<int>(height);
    // The texture's sides are rounded up while the image keeps its own size: 100 x 60 pixels go
    // into a 128 x 64 texture.
    MthNextPowerOfTwo(textureWidth);
    MthNextPowerOfTwo(textureHeight);
    auto* texture = new DataTexture();
    texture->CreateGLTexture(pixels, format, textureWidth, textureHeight, true, width, height);
    m_Engine.DataStore(texture);
    return texture;
}

namespace {

// Animation sets are kept even when their file did not load (they are empty then).
template <class Set>
Set* LoadSet(BrannicEngine& engine, const char* path)
{
    // These are the only cases that return null; the result of Load is not looked at.
    if (path == nullptr || engine.FindFreeDataSlot() < 0)
        return nullptr;
    auto* set = new Set();
    set->SetFileName(path);
    set->Load(path);
    engine.DataStore(set);
    return set;
}

} // namespace

DataAnimSet* BEDataLoader::LoadAnimSet(const char* path)
{
    return LoadSet<DataAnimSet>(m_Engine, path);
}

DataObjectAnimSet* BEDataLoader::LoadObjectAnimSet(const char* path)
{
    return LoadSet<DataObjectAnimSet>(m_Engine, path);
}

// The main thread's step ------------------------------------------------------------

void BEDataLoader::FinishAsyncLoads()
{
    if (GetPendingLoadCount() < 1)
        return;
    DataTexture* texture = nullptr;
    int32_t state = 0;
    {
        std::lock_guard<std::mutex> lock(m_QueueLock);
        // Takes the first texture waiting for the main thread, passing over those the thread still
        // has to work on, so a slow file does not hold up finished ones behind it.
        for (auto it = m_Queue.begin(); it != m_Queue.end(); ++it) {
            state = (*it)->GetLoadState();
            if (state != kLoadRead && state != kLoadRegionsRead && state != kLoadReadFailed)
                continue;
            texture = *it;
            // A texture in kLoadRead stays queued, as the thread must find it again to read its
            // regions. The other two states are final for the queue.
            if (state != kLoadRead)
                m_Queue.erase(it);
            break;
        }
    }
    if (texture == nullptr)
        return;
    if (state == kLoadRead) {
        uint8_t* raw = texture->GetRawData();
        if (raw == nullptr) {
            DebugLog("EngineThread: Error! Raw Data is NULL for file %s", texture->GetFileName());
            // Left in the queue, so a later call ends it through the ordinary failure path, with
            // its count and notice.
            texture->SetLoadState(kLoadReadFailed);
            return;
        }
        const int width = static_cast<int>(texture->GetImageWidth());
        const int height = static_cast<int>(texture->GetImageHeight());
        texture->CreateGLTexture(raw, texture->GetPixelFormat(), width, height, true, static_cast<float>(width),
                                 static_cast<float>(height));
        texture->FreeRawData();
        // Hands the texture back to the thread, so it must follow the upload and the release of
        // the pixels.
        texture->SetLoadState(kLoadUploaded);
        return;
    }
    texture->SetLoadState(state == kLoadRegionsRead ? kLoadLoaded : kLoadFailed);
    // fetch_sub returns the old count, so 1 means this was the last load. The queue lock is
    // already released here, as it must be: the thread may need it before it can finish and be
    // joined.
    if (m_iPendingLoads.fetch_sub(1, std::memory_order_acq_rel) == 1)
        StopThread();
    // Sent last, when the texture has left the queue and the count is right, so a handler that
    // starts another load finds the loader consistent.
    m_Engine.NotifyDataLoaded(texture);
}

// The data-load thread ------------------------------------------------------------------

void BEDataLoader::StartThread()
{
    if (m_Thread.joinable())
        return;
    // StopThread leaves the flag set; without this reset a new thread would end at once.
    m_bStop.store(false, std::memory_order_release);
    try {
        m_Thread = std::thread(&BEDataLoader::ThreadMain, this);
    } catch (const std::system_error&) {
        DebugLog("DataLoadThread: Error creating thread");
        // Without a thread nothing would ever read the queued files: they fail,
        // and the main thread's step ends them with their notices.
        std::lock_guard<std::mutex> lock(m_QueueLock);
        for (DataTexture* texture : m_Queue)
            if (texture->GetLoadState() == kLoadQueued || texture->GetLoadState() == kLoadUploaded)
                texture->SetLoadState(kLoadReadFailed);
    }
}

void BEDataLoader::StopThread()
{
    if (!m_Thread.joinable())
        return;
    // The thread looks at the flag only between steps, so the join can wait for a whole file to be
    // read.
    m_bStop.store(true, std::memory_order_release);
    m_Thread.join();
}

void BEDataLoader::Stop()
{
    // The thread must be gone before the raw data is freed, since it may be filling one of these
    // textures.
    StopThread();
    std::lock_guard<std::mutex> lock(m_QueueLock);
    for (DataTexture* texture : m_Queue) {
        texture->FreeRawData();
        // Ends the loads without any notice. The textures are not deleted here, only dropped from
        // the queue.
        texture->SetLoadState(kLoadFailed);
    }
    m_Queue.clear();
    m_iPendingLoads.store(0, std::memory_order_release);
}

namespace {
// Nothing for the thread to do until the main thread's next step (one a
// frame): it waits a moment rather than spin a core the game needs.
void IdleWait()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
} // namespace

void BEDataLoader::ThreadMain()
{
    DebugLog("DataLoad thread started!!");
    while (!m_bStop.load(std::memory_order_acquire)) {
        std::this_thread::yield();
        if (GetPendingLoadCount() < 1) {
            IdleWait();
            continue;
        }
        DataTexture* texture = nullptr;
        int32_t claimed = 0;
        {
            std::lock_guard<std::mutex> lock(m_QueueLock);
            for (DataTexture* candidate : m_Queue) {
                const int32_t state = candidate->GetLoadState();
                if (state == kLoadQueued || state == kLoadUploaded) {
                    claimed = state == kLoadQueued ? kLoadReading : kLoadReadingRegions;
                    // Claiming under the lock takes the texture out of the states FinishAsyncLoads
                    // picks up, so the main thread leaves it alone while the files are read
                    // without the lock.
                    candidate->SetLoadState(claimed);
                    texture = candidate;
                    break;
                }
            }
        }
        if (texture == nullptr) {
            IdleWait();
            continue;
        }
        if (claimed == kLoadReading) {
            // The last argument is false because the GL texture is made on the main thread; here
            // the pixels only go into the raw data.
            const bool read = ReadTextureFile(texture, texture->GetFileName(), false,
                                              static_cast<int>(texture->GetImageWidth()),
                                              static_cast<int>(texture->GetImageHeight()), false);
            // The store publishes all that was written to the texture and gives it to the main
            // thread, so nothing may touch the texture after it.
            texture->SetLoadState(read ? kLoadRead : kLoadReadFailed);
        } else {
            LoadTextureRegions(texture);
            texture->SetLoadState(kLoadRegionsRead);
        }
    }
    DebugLog("DataLoad thread finished!!");
}
