// Loading textures through the engine: synchronous loads, file variants, the
// file-name pixel formats, PVR files, and asynchronous loads through the
// data-load thread pumped by Update.
#include <gtest/gtest.h>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "png_fixture.h"
#include "test_engine.h"

namespace {

// Writes small image files into a test folder, loads them through the engine, and checks the
// texture's state, its data slot and the uploads the test engine recorded. A synchronous load
// returns a finished texture or null. An asynchronous load returns a texture straight away, and
// its outcome shows later in the load state, so those tests call Update frame by frame until it
// settles. LoadJournal keeps the pointers passed to OnDataLoaded in the order they came, without
// owning them.
class LoadJournal : public IExternalObject {
public:
    void OnDataLoaded(DataBase* data) override { loaded.push_back(data); }
    std::vector<DataBase*> loaded;
};

// Two 32 by 32 frames side by side, at x 0 and x 32, which is why the tests that write this file
// expect a region count of 2.
const char* kRegionFile = "<plist><dict><key>frames</key><dict>"
                          "<key>b_0.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string></dict>"
                          "<key>b_1.png</key><dict><key>frame</key><string>{{32,0},{32,32}}</string></dict>"
                          "</dict><key>metadata</key><dict><key>size</key><string>{64,64}</string></dict></dict></plist>";

// Pumps frames until the texture's load ends; the data-load thread works meanwhile.
int PumpUntilDone(TestEngine& engine, DataTexture* texture)
{
    int frames = 0;
    // The cap turns a load that never settles into a failed expectation instead of a hang.
    // Reaching it looks like any other return, so callers must check the state themselves.
    while (texture->GetLoadState() != kLoadLoaded && texture->GetLoadState() != kLoadFailed && frames < 200000) {
        engine.Update(1.0f / 60.0f);
        // Gives the load thread a chance to run; a tight loop could use up its frames before the
        // file has been read.
        std::this_thread::yield();
        ++frames;
    }
    return frames;
}

} // namespace

TEST_F(EngineTest, ASynchronousLoadReadsTheImageAndItsRegions)
{
    ASSERT_TRUE(WritePng(PathOf("Beams.png"), {64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4}, {}, {}}));
    WriteTextFile(Folder() / "Beams.xml", kRegionFile);
    DataTexture* texture = engine->DataLoadTextureFromBundle("Beams", "png", 0, 0, true, 0);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetLoadState(), kLoadLoaded);
    EXPECT_EQ(texture->GetRegionCount(), 2);
    EXPECT_EQ(engine->DataFind("Beams"), texture);
    EXPECT_EQ(engine->DataLoadTextureFromBundle("Missing", "png", 0, 0, false, 0), nullptr);
    // The first texture sits in slot 0, so a failed load that kept its slot would show up here.
    EXPECT_EQ(engine->GetDataSlot(1), nullptr);
}

TEST_F(EngineTest, FileNamePrefixesAskFor16BitFormats)
{
    struct Case { const char* name; int format; };
    // The prefix alone is not enough: "565_ab" gives RGB565, while "565_a", one character shorter,
    // stays RGBA8888.
    const Case cases[] = {{"565_ab", kPixelRGB565}, {"565_a", kPixelRGBA8888}, {"4444_ui", kPixelRGBA4444},
                          {"5551_x", kPixelRGBA5551}, {"plain", kPixelRGBA8888}};
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePng(PathOf(std::string(c.name) + ".png"), {64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, {255, 0, 0, 255}, {}, {}}));
        DataTexture* texture = engine->DataLoadTexture(PathOf(std::string(c.name) + ".png").c_str(), 0, 0, false, 0);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->GetPixelFormat(), c.format) << c.name;
    }
}

TEST_F(EngineTest, FileVariantsFollowTheDeviceAndScale)
{
    for (const char* name : {"ui.png", "ui@2x.png", "ui@2x~ipad.png"})
        WriteTextFile(Folder() / name, "x");
    struct Case { int device; float scale; int expected; };
    // In these cases the result follows device times scale: 1 gives 0, 2 gives 1, and 3 or 4 gives
    // 3.
    const Case cases[] = {{1, 1.0f, 0}, {1, 2.0f, 1}, {1, 3.0f, 3}, {2, 1.0f, 1}, {2, 2.0f, 3}};
    for (const Case& c : cases) {
        engine->GetConfig()->iDeviceType = c.device;
        engine->GetConfig()->fContentScale = c.scale;
        EXPECT_EQ(engine->Loader().ChooseFileVariant(PathOf("ui.png").c_str()), c.expected) << c.device << " " << c.scale;
    }
    EXPECT_EQ(engine->Loader().ChooseFileVariant(PathOf("noextension").c_str()), 0);
}

TEST_F(EngineTest, CompressedTexturesFailCleanly)
{
    LogCapture log;
    // With no header in the bytes and 0 by 0 passed to the load, there is nowhere to take a size
    // from.
    WriteTextFile(Folder() / "tiles.pvr", std::string(128, 'x'));
    EXPECT_EQ(engine->DataLoadTexture(PathOf("tiles.pvr").c_str(), 0, 0, false, 0), nullptr);
    EXPECT_TRUE(log.Contains("PVR ERROR"));
    EXPECT_EQ(engine->GetDataSlot(0), nullptr);
}

namespace {

// Reports PVRTC support unconditionally, for the cases below that expect a kPixelPVRTC4 upload.
class PVREngine : public TestEngine {
public:
    using TestEngine::TestEngine;
    bool SupportsPVRTC() override { return true; }
};

// Builds a 52-byte header followed by dataBytes of 0x5A. The headerSize argument is only written
// into the first field and does not change the real length, so a case can claim 4000 bytes. Height
// is stored before width, the reverse of the parameter order.
std::string PVRFile(uint32_t headerSize, uint32_t width, uint32_t height, size_t dataBytes)
{
    std::string bytes(52, '\0');
    auto put = [&](size_t at, uint32_t v) {
        // Stores the low byte first: 4000, which is 0xFA0, becomes A0 0F 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
    };
    put(0, headerSize);
    put(4, height);
    put(8, width);
    bytes.replace(44, 4, "PVR!");
    return bytes + std::string(dataBytes, '\x5A');
}

} // namespace

// Both ways a texture loads: at once, and on the data-load thread with the
// upload a frame later, which once read a PVR header in a file of pixels
// shorter than one.
TEST(EngineTexturePVR, HeadersAndSizesAreCheckedAgainstTheFile)
{
    const std::filesystem::path folder = EngineTestFolder();
    PVREngine engine(folder.string());
    struct Case { std::string bytes; int width; int height; bool loads; size_t uploaded; };
    // At four bits a pixel, 16 by 16 needs 128 bytes and 4 by 4 needs 8, so 127 is one byte short.
    // The first file is 180 bytes long, yet 128 must be uploaded, which leaves the header out.
    const Case cases[] = {
        {PVRFile(52, 16, 16, 128), 0, 0, true, 128},            // the header's size wins
        {PVRFile(52, 16, 16, 127), 0, 0, false, 0},             // pixels cut short
        {PVRFile(4000, 16, 16, 128), 0, 0, false, 0},           // header beyond the file
        {PVRFile(52, 0, 16, 128), 0, 0, false, 0},
        {PVRFile(52, 16, 0x10000, 128), 0, 0, false, 0},       // a side past any texture
        {std::string(128, 'x'), 16, 16, true, 128},             // headerless, size given
        {std::string(128, 'x'), 0, 0, false, 0},
        {std::string(8, 'x'), 4, 4, true, 8},                   // shorter than any header
    };
    for (const bool atOnce : {true, false}) {
        for (const Case& c : cases) {
            WriteTextFile(folder / "t.pvr", c.bytes);
            // A new capture for each case keeps an error logged by an earlier one from satisfying
            // the check below.
            LogCapture log;
            const std::string path = (folder / "t.pvr").string();
            DataTexture* texture = nullptr;
            if (atOnce) {
                texture = engine.DataLoadTexture(path.c_str(), c.width, c.height, false, 0);
            } else {
                texture = engine.DataLoadTextureAsync(path.c_str(), c.width, c.height, false, 0);
                // Even a file that cannot load yields a texture here; the failure appears only in
                // its state after pumping.
                ASSERT_NE(texture, nullptr);
                PumpUntilDone(engine, texture);
                // Turns an asynchronous failure into the null that a synchronous one returns, so
                // the same checks serve both ways.
                if (texture->GetLoadState() != kLoadLoaded) {
                    engine.DataDestroy(texture);
                    texture = nullptr;
                }
            }
            EXPECT_EQ(texture != nullptr, c.loads) << atOnce << " " << c.bytes.size();
            if (texture != nullptr) {
                EXPECT_EQ(texture->GetPixelFormat(), kPixelPVRTC4);
                EXPECT_EQ(engine.m_uploads.back().bytes, c.uploaded);
                // Cases passing width 0 that load come from PVRFile, whose pixels are 0x5A; the
                // others are filled with 'x'. A header uploaded as pixels would start with 52
                // instead.
                EXPECT_EQ(engine.m_uploads.back().pixels[0], c.width == 0 ? 0x5A : 'x');
                engine.DataDestroy(texture);
            } else {
                // The failing cases share this message, even the one whose header gives a good
                // size and only the pixels are short.
                EXPECT_TRUE(log.Contains("PVR ERROR: Width and Height not set for texture"));
            }
        }
    }
}

TEST_F(EngineTest, PlatformImagesLoadThroughThePlatformDecoder)
{
    // The decoded picture is supplied here, so the bytes written to photo.jpg need not be a real
    // JPEG.
    engine->m_platformImage = BEPlatformImage{100, 100, 3, std::vector<uint8_t>(100 * 100 * 3, 200)};
    WriteTextFile(Folder() / "photo.jpg", "jpeg");
    DataTexture* texture = engine->DataLoadTexture(PathOf("photo.jpg").c_str(), 0, 0, false, 0);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixelFormat(), kPixelRGB565);
    // The upload is widened from 100 to the next power of two, 128, while the image width stays
    // 100.
    EXPECT_EQ(engine->m_uploads.back().width, 128);
    EXPECT_FLOAT_EQ(texture->GetImageWidth(), 100.0f);
}

TEST_F(EngineTest, AsynchronousLoadsRunThroughTheDataLoadThread)
{
    LoadJournal journal;
    engine->SetExternalSystemHandler(&journal);
    engine->m_platformImage = BEPlatformImage{100, 60, 4, std::vector<uint8_t>(100 * 60 * 4, 255)};
    const char* names[] = {"A.png", "B.png", "C.png"};
    for (const char* name : names) {
        ASSERT_TRUE(WritePng(PathOf(name), {128, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, {9, 9, 9, 9}, {}, {}}));
        // Takes the first letter of the name, so "A.png" gets its regions from "A.xml".
        WriteTextFile(Folder() / (std::string(name, 1) + ".xml"), kRegionFile);
    }
    WriteTextFile(Folder() / "D.jpg", "jpeg");
    std::vector<DataTexture*> textures;
    for (const char* name : {"A.png", "B.png", "C.png", "D.jpg", "Missing.png"})
        textures.push_back(engine->DataLoadTextureAsync(PathOf(name).c_str(), 0, 0, false, 0));
    // No Update has run yet, so all five still count, including the one whose file does not exist.
    EXPECT_EQ(engine->DataGetPendingLoadCount(), 5);
    EXPECT_TRUE(textures[0]->IsLoadInFlight());
    EXPECT_TRUE(engine->Loader().IsThreadRunning());

    // Each Update serves the whole queue, so while one texture is pumped the later ones may finish
    // too, and their own pumping then takes no frames.
    for (DataTexture* texture : textures)
        PumpUntilDone(*engine, texture);
    EXPECT_EQ(engine->DataGetPendingLoadCount(), 0);
    EXPECT_FALSE(engine->Loader().IsThreadRunning());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(textures[static_cast<size_t>(i)]->GetLoadState(), kLoadLoaded);
        EXPECT_EQ(textures[static_cast<size_t>(i)]->GetRegionCount(), 2);
        EXPECT_FLOAT_EQ(textures[static_cast<size_t>(i)]->GetImageWidth(), 128.0f);
        // Once loaded, a texture no longer holds its decoded pixels in memory.
        EXPECT_EQ(textures[static_cast<size_t>(i)]->GetRawData(), nullptr);
    }
    EXPECT_EQ(textures[3]->GetLoadState(), kLoadLoaded);
    EXPECT_FLOAT_EQ(textures[3]->GetImageWidth(), 100.0f);
    // The 60 rows sit in a texture 64 high, so the picture ends at 0.9375.
    EXPECT_FLOAT_EQ(textures[3]->GetMaxV(), 60.0f / 64.0f);
    EXPECT_EQ(textures[4]->GetLoadState(), kLoadFailed);  // never 9 for a failed load
    // The handler hears of the failed load as well: four loaded and one failed.
    EXPECT_EQ(journal.loaded.size(), 5u);
}

TEST_F(EngineTest, UploadAndFinishFallInDifferentFrames)
{
    ASSERT_TRUE(WritePng(PathOf("One.png"), {64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 1, 1, 1}, {}, {}}));
    DataTexture* texture = engine->DataLoadTextureAsync(PathOf("One.png").c_str(), 0, 0, false, 0);
    bool sawUploaded = false;
    std::vector<int32_t> statesAfterFrames;
    while (texture->GetLoadState() != kLoadLoaded) {
        const int32_t before = texture->GetLoadState();
        engine->Update(0.01f);
        const int32_t after = texture->GetLoadState();
        // A texture seen as read before a frame may be uploaded in that frame but must not be
        // finished by it.
        if (before == kLoadRead) {
            EXPECT_NE(after, kLoadLoaded);
        }
        sawUploaded |= engine->m_uploads.size() == 1;
        std::this_thread::yield();
    }
    EXPECT_TRUE(sawUploaded);
}

TEST_F(EngineTest, DestroyingATextureInFlightWaitsForItsLoad)
{
    ASSERT_TRUE(WritePng(PathOf("Late.png"), {64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 1, 1, 1}, {}, {}}));
    DataTexture* texture = engine->DataLoadTextureAsync(PathOf("Late.png").c_str(), 0, 0, false, 0);
    DataTexture* missing = engine->DataLoadTextureAsync(PathOf("Gone.png").c_str(), 0, 0, false, 0);
    engine->DataDestroy(texture);
    engine->DataDestroy(missing);
    // Destroying only queues the delete while a load is in flight, so the slot keeps its pointer
    // until Update can release it.
    EXPECT_EQ(engine->GetDataSlot(0), texture);
    EXPECT_EQ(engine->GetPendingDeleteCount(), 2);
    // Waits on the delete count rather than with PumpUntilDone, which would read the state of a
    // texture that Update may already have deleted.
    for (int frame = 0; frame < 200000 && engine->GetPendingDeleteCount() > 0; ++frame) {
        engine->Update(0.01f);
        std::this_thread::yield();
    }
    EXPECT_EQ(engine->GetDataSlot(0), nullptr);
    EXPECT_EQ(engine->GetDataSlot(1), nullptr);
}

TEST_F(EngineTest, ASynchronousLoadFinishesPendingAsynchronousLoadsFirst)
{
    LoadJournal journal;
    engine->SetExternalSystemHandler(&journal);
    ASSERT_TRUE(WritePng(PathOf("First.png"), {64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 1, 1, 1}, {}, {}}));
    ASSERT_TRUE(WritePng(PathOf("Second.png"), {64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 1, 1, 1}, {}, {}}));
    DataTexture* first = engine->DataLoadTextureAsync(PathOf("First.png").c_str(), 0, 0, false, 0);
    LogCapture log;
    // The test never calls Update, so this call itself has to carry the first load to its end.
    DataTexture* second = engine->DataLoadTexture(PathOf("Second.png").c_str(), 0, 0, false, 0);
    EXPECT_TRUE(log.Contains("DataLoadTexture Called whilst Async load is active"));
    EXPECT_EQ(first->GetLoadState(), kLoadLoaded);
    EXPECT_EQ(second->GetLoadState(), kLoadLoaded);
    // Only the asynchronous texture is reported to the handler; the synchronous one is just
    // returned.
    EXPECT_EQ(journal.loaded, std::vector<DataBase*>{first});
}

TEST_F(EngineTest, StoppingTheLoaderFailsLoadsInFlight)
{
    ASSERT_TRUE(WritePng(PathOf("Stop.png"), {64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 1, 1, 1}, {}, {}}));
    DataTexture* texture = engine->DataLoadTextureAsync(PathOf("Stop.png").c_str(), 0, 0, false, 0);
    engine->Loader().Stop();
    // Stop settles the load by itself, with no frame pumped. The texture is then no longer in
    // flight, so destroying it empties the slot at once.
    EXPECT_EQ(texture->GetLoadState(), kLoadFailed);
    EXPECT_EQ(engine->DataGetPendingLoadCount(), 0);
    engine->DataDestroy(texture);
    EXPECT_EQ(engine->GetDataSlot(0), nullptr);
}

TEST_F(EngineTest, TexturesMadeFromPixelsKeepStateZero)
{
    const uint8_t pixels[4 * 4 * 4] = {};
    DataTexture* texture = engine->DataCreateTexture(pixels, kPixelRGBA8888, 3.0f, 3.0f);
    ASSERT_NE(texture, nullptr);
    // This is neither of the states PumpUntilDone waits for, so code must not wait for such a
    // texture to become loaded.
    EXPECT_EQ(texture->GetLoadState(), kLoadCreated);
    EXPECT_EQ(engine->m_uploads.back().width, 4);
    EXPECT_FLOAT_EQ(texture->GetImageWidth(), 3.0f);
}
