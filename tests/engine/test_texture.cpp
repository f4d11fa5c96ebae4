// Textures: GL texture sizes, grid regions, region queries, region files in
// both formats, and PNG decoding with its conversions.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DataTypes/ImageDecode.h"
#include "png_fixture.h"
#include "test_engine.h"

namespace {

// Returns the region's four u,v pairs in the order the engine hands them out: left and right at
// the larger v, then left and right at the smaller v. The query's result is dropped, so a refused
// region shows as eight times -9, a value no real corner has.
std::vector<float> Corners(const DataTexture& texture, int region)
{
    std::vector<float> out(8, -9.0f);
    texture.GetTexCoordsForReg(out.data(), region);
    return out;
}

// A texture whose image fills a texture of the given size.
std::unique_ptr<DataTexture> FullTexture(int width, int height)
{
    auto texture = std::make_unique<DataTexture>();
    // Image and texture size are equal, so both used fractions are 1 and the texture starts with
    // one region that covers all of it. The null pixels are enough, since the tests using this
    // look at regions and not at contents.
    texture->CreateGLTexture(nullptr, kPixelRGBA8888, width, height, true, static_cast<float>(width),
                             static_cast<float>(height));
    return texture;
}

// Parses the text in memory and passes it to LoadRegions, so the region formats can be tested
// without a file. It can be called again on the same texture; a usable document replaces the
// regions of the one before.
void ParseRegions(DataTexture& texture, const char* xml)
{
    TiXmlDocument document;
    document.Parse(xml);
    texture.LoadRegions(document);
}

} // namespace

TEST_F(EngineTest, CreatingATextureSetsImageSizeAndUsedFractions)
{
    DataTexture texture;
    texture.CreateGLTexture(nullptr, kPixelRGBA8888, 256, 256, true, 200.0f, 100.0f);
    EXPECT_EQ(texture.GetTextureID(), 1u);
    // The fractions are image size over texture size: 200 / 256 = 0.78125 and 100 / 256 =
    // 0.390625. They are also the far corner of region 0, so the unused part of the texture is
    // never drawn.
    EXPECT_FLOAT_EQ(texture.GetMaxU(), 0.78125f);
    EXPECT_FLOAT_EQ(texture.GetMaxV(), 0.390625f);
    EXPECT_EQ(Corners(texture, 0), (std::vector<float>{0, 0.390625f, 0.78125f, 0.390625f, 0, 0, 0.78125f, 0}));
    EXPECT_FLOAT_EQ(texture.GetRegWidth(0), 200.0f);
    EXPECT_FLOAT_EQ(texture.GetRegHeight(0), 100.0f);
    ASSERT_EQ(engine->m_uploads.size(), 1u);
    EXPECT_EQ(engine->m_uploads[0].bytes, 256u * 256u * 4u);

    // A second texture keeps the fractions and derives the image size.
    texture.CreateGLTexture(nullptr, kPixelRGB565, 512, 512, false, 1.0f, 1.0f);
    // The 1.0 sizes passed in are not taken over. The fractions from the first call are applied to
    // the new size: 0.78125 * 512 = 400 and 0.390625 * 512 = 200.
    EXPECT_FLOAT_EQ(texture.GetImageWidth(), 400.0f);
    EXPECT_FLOAT_EQ(texture.GetImageHeight(), 200.0f);
    // Creating again on the same object deletes the earlier GL texture, which would otherwise
    // leak.
    EXPECT_EQ(engine->m_deletedTextures, 1);
    EXPECT_EQ(engine->m_uploads[1].bytes, 512u * 512u * 2u);
}

TEST_F(EngineTest, ABrokenPixelFormatUploadsNothing)
{
    DataTexture texture;
    // No pixel format has the number 9, so no byte size can be found for the upload. The texture
    // name is generated before that shows, which is why the ID below is not zero.
    texture.CreateGLTexture(nullptr, 9, 64, 64, true, 64, 64);
    EXPECT_NE(texture.GetTextureID(), 0u);
    EXPECT_TRUE(engine->m_uploads.empty());
}

// A plain TEST, without the EngineTest fixture, so there is no engine to hand out texture names.
// Creation then stops before the first region is made, and the count stays 0 instead of 1.
TEST(EngineTextureHeadless, WithoutTexturesFromThePlatformNothingIsMade)
{
    LogCapture log;
    DataTexture texture;
    texture.CreateGLTexture(nullptr, kPixelRGBA8888, 64, 64, true, 64, 64);
    EXPECT_TRUE(log.Contains("ERROR: Failed to generate OGL Texture"));
    EXPECT_EQ(texture.GetTextureID(), 0u);
    EXPECT_EQ(texture.GetRegionCount(), 0);
}

TEST_F(EngineTest, GridRegionsCountRowsFromTheImagesFirstRow)
{
    std::unique_ptr<DataTexture> texture = FullTexture(128, 128);
    // One column and two rows: region 0 covers v from 0 to 0.5, and each region is 128 wide and
    // 128 / 2 = 64 high.
    texture->MakeGridRegions(1, 2);
    ASSERT_EQ(texture->GetRegionCount(), 2);
    EXPECT_EQ(Corners(*texture, 0), (std::vector<float>{0, 0.5f, 1, 0.5f, 0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(texture->GetRegSourceWidth(0), 128.0f);
    EXPECT_FLOAT_EQ(texture->GetRegSourceHeight(1), 64.0f);
    // A grid with a zero dimension is refused and the two regions from before stay.
    texture->MakeGridRegions(0, 3);
    EXPECT_EQ(texture->GetRegionCount(), 2);
}

TEST_F(EngineTest, RegionIndicesAreCheckedAtBothBounds)
{
    std::unique_ptr<DataTexture> texture = FullTexture(64, 64);
    texture->SetFileName("ui/Frame.png");
    LogCapture log;
    float out[8] = {7, 7, 7, 7, 7, 7, 7, 7};
    // The texture has one region, so 1 is the first index past the end and -1 the last one before
    // the start.
    for (int index : {1, -1}) {
        EXPECT_FALSE(texture->GetTexCoordsForReg(out, index));
        EXPECT_FALSE(texture->GetTexOffsetForReg(out, index));
        EXPECT_EQ(texture->GetRegWidth(index), 0.0f);
        EXPECT_EQ(texture->GetRegHeight(index), 0.0f);
        EXPECT_EQ(texture->GetRegSourceWidth(index), 0.0f);
        EXPECT_EQ(texture->GetRegSourceHeight(index), 0.0f);
    }
    // A refused query leaves the caller's buffer as it was, so callers must look at the returned
    // bool before using it.
    EXPECT_FLOAT_EQ(out[0], 7.0f);
    EXPECT_TRUE(log.Contains("DataTexture: GetTexCoordsForReg() RegIndex 1 too large in ui/Frame.png"));
    EXPECT_TRUE(log.Contains("DataTexture: GetRegSourceHeight() RegIndex -1 too large in ui/Frame.png"));
}

TEST_F(EngineTest, OldRegionFormat)
{
    std::unique_ptr<DataTexture> texture = FullTexture(64, 64);
    // The file lists its corners as (0,1), (0,0), (1,1), (1,0), that is, the left edge first and
    // then the right edge.
    const char* region = "<region><coord value='0'/><coord value='1'/><coord value='0'/><coord value='0'/>"
                         "<coord value='1'/><coord value='1'/><coord value='1'/><coord value='0'/></region>";
    struct Case { std::string xml; int count; const char* message; };
    // The count in the header decides how many regions there are. With 3 in the header and one in
    // the data there are still three, along with a mismatch message, and surplus regions in the
    // data are ignored without one. A huge count is cut to kMaxPlistRegions, so a file cannot ask
    // for an allocation of any size.
    const Case cases[] = {
        {"<regionInfo count='3'>" + std::string(region) + region + region + "</regionInfo>", 3, nullptr},
        {"<regionInfo count='3'>" + std::string(region) + "</regionInfo>", 3, "(3 in header, 1 in data)"},
        {"<regionInfo count='2'>" + std::string(region) + "</regionInfo>", 2, "(2 in header, 1 in data)"},
        {"<regionInfo count='1'>" + std::string(region) + region + region + "</regionInfo>", 1, nullptr},
        {"<regionInfo count='0'/>", 0, "XML error: Region count is zero"},
        {"<regionInfo/>", 0, "XML error: Region count is zero"},
        {"<regionInfo count='266666666'>" + std::string(region) + "</regionInfo>", kMaxPlistRegions,
         "only the first 1024 are read"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so that a message of an earlier row cannot satisfy this one.
        // The texture is shared on purpose: a zero count must also clear the regions the previous
        // row left.
        LogCapture log;
        ParseRegions(*texture, c.xml.c_str());
        EXPECT_EQ(texture->GetRegionCount(), c.count) << c.xml;
        EXPECT_TRUE(log.Contains("OLD XML FORMAT DETECTED"));
        if (c.message != nullptr)
            EXPECT_TRUE(log.Contains(c.message)) << c.xml;
        else
            EXPECT_FALSE(log.Contains("mismatch")) << c.xml;
    }
    ParseRegions(*texture, ("<regionInfo count='1'>" + std::string(region) + "</regionInfo>").c_str());
    // The second and third corner of the file have changed places, because the engine wants both
    // corners of one v together.
    EXPECT_EQ(Corners(*texture, 0), (std::vector<float>{0, 1, 1, 1, 0, 0, 1, 0}));
    // This format has no source size, so it comes from the corners: the full range of 1 times the
    // 64 pixels of the image.
    EXPECT_FLOAT_EQ(texture->GetRegSourceWidth(0), 64.0f);
    EXPECT_FLOAT_EQ(texture->GetRegSourceHeight(0), 64.0f);
}

TEST_F(EngineTest, PropertyListRegionFormat)
{
    std::unique_ptr<DataTexture> texture = FullTexture(64, 32);
    // The size in the metadata is what the frame's pixel coordinates are divided by, here 64 by
    // 32.
    auto plist = [](const std::string& frames) {
        return "<plist><dict><key>frames</key><dict>" + frames
             + "</dict><key>metadata</key><dict><key>size</key><string>{64,32}</string></dict></dict></plist>";
    };
    const std::string frame0 = "<key>a_0.png</key><dict><key>frame</key><string>{{2,4},{8,16}}</string>"
                               "<key>offset</key><string>{1,-2}</string><key>sourceSize</key><string>{10,18}</string></dict>";
    const std::string frame2 = "<key>a_2.png</key><dict><key>frame</key><string>{{0,0},{64,32}}</string></dict>";
    const std::string far = "<key>a_1500.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>";

    ParseRegions(*texture, plist(frame0).c_str());
    ASSERT_EQ(texture->GetRegionCount(), 1);
    const std::vector<float> c = Corners(*texture, 0);
    // Frame {{2,4},{8,16}} runs from x 2 to 10 and from y 4 to 20. On the 64 by 32 sheet that is u
    // 2/64 = 0.03125 to 10/64 = 0.15625 and v 4/32 = 0.125 to 20/32 = 0.625.
    EXPECT_FLOAT_EQ(c[0], 0.03125f);
    EXPECT_FLOAT_EQ(c[1], 0.625f);
    EXPECT_FLOAT_EQ(c[6], 0.15625f);
    EXPECT_FLOAT_EQ(c[7], 0.125f);
    float offset[2];
    texture->GetTexOffsetForReg(offset, 0);
    EXPECT_FLOAT_EQ(offset[1], -2.0f);
    // The source size of 18 wins over the frame's own height of 16.
    EXPECT_FLOAT_EQ(texture->GetRegSourceHeight(0), 18.0f);

    ParseRegions(*texture, plist(frame0 + frame2 + far).c_str());
    // The number in the key is the region's index, so a_2 makes three regions. a_1500 lies beyond
    // the limit and adds none. Index 1 has no key of its own and reads as the whole sheet.
    ASSERT_EQ(texture->GetRegionCount(), 3);
    EXPECT_EQ(Corners(*texture, 1), (std::vector<float>{0, 1, 1, 1, 0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(texture->GetRegSourceWidth(1), 64.0f);

    LogCapture log;
    // With its one key out of range the list holds no region, and the three from before are
    // dropped.
    ParseRegions(*texture, plist(far).c_str());
    EXPECT_TRUE(log.Contains("XML error: Region count is zero: a_1500.png"));
    EXPECT_EQ(texture->GetRegionCount(), 0);
}

TEST_F(EngineTest, RegionFilesThatCannotBeUsedLeaveTheRegions)
{
    std::unique_ptr<DataTexture> texture = FullTexture(64, 64);
    LogCapture log;
    texture->LoadRegionFile(PathOf("missing.xml").c_str());
    EXPECT_EQ(texture->GetRegionCount(), 1);
    // A file cut short is named with the place where its reading stopped.
    WriteTextFile(Folder() / "cut.xml", "<plist><dict><key>frames</key><dict><key>a_0</key>");
    texture->LoadRegionFile(PathOf("cut.xml").c_str());
    EXPECT_TRUE(log.Contains("DataTexture: the region file " + PathOf("cut.xml") + " cannot be read"));
    EXPECT_EQ(texture->GetRegionCount(), 1);
    TiXmlDocument empty;
    texture->LoadRegions(empty);
    EXPECT_TRUE(log.Contains("XML error: no root found"));
    EXPECT_EQ(texture->GetRegionCount(), 1);
    // No sheet size: no corner could be computed.
    ParseRegions(*texture, "<plist><dict><key>frames</key><dict><key>a_0</key><dict/></dict></dict></plist>");
    // This document can be read, so the old region is given up, unlike after the missing, cut and
    // empty ones above.
    EXPECT_EQ(texture->GetRegionCount(), 0);
}

// PNG ------------------------------------------------------------------------------

TEST_F(EngineTest, PngColourTypesBecomeRGBOrRGBA)
{
    struct Case { const char* what; PngImageDesc desc; int format; std::vector<uint8_t> firstPixel; };
    // The sizes are powers of two from 64 up, since the decoder declines others. Grey is repeated
    // into three channels, a palette with transparency gains an alpha channel (index 1 has alpha
    // 128), and 16 bit samples keep their high byte, so 0x1234 becomes 0x12.
    const Case cases[] = {
        {"rgba", {256, 128, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4}, {}, {}}, kPixelRGBA8888, {1, 2, 3, 4}},
        {"rgb", {64, 64, PNG_COLOR_TYPE_RGB, 8, {9, 8, 7}, {}, {}}, kPixelRGB888, {9, 8, 7}},
        {"grey", {64, 64, PNG_COLOR_TYPE_GRAY, 8, {77}, {}, {}}, kPixelRGB888, {77, 77, 77}},
        {"grey 1 bit", {64, 64, PNG_COLOR_TYPE_GRAY, 1, {0xFF}, {}, {}}, kPixelRGB888, {255, 255, 255}},
        {"grey alpha", {64, 64, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {50, 60}, {}, {}}, kPixelRGBA8888, {50, 50, 50, 60}},
        {"palette", {64, 64, PNG_COLOR_TYPE_PALETTE, 8, {1}, {{0, 0, 0}, {10, 20, 30}}, {}}, kPixelRGB888, {10, 20, 30}},
        {"palette trns", {64, 64, PNG_COLOR_TYPE_PALETTE, 8, {1}, {{0, 0, 0}, {10, 20, 30}}, {255, 128}}, kPixelRGBA8888, {10, 20, 30, 128}},
        {"rgb 16 bit", {64, 64, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}, {}, {}}, kPixelRGB888, {0x12, 0x56, 0x9A}},
    };
    for (const Case& c : cases) {
        const std::string path = PathOf(std::string(c.what) + ".png");
        ASSERT_TRUE(WritePng(path, c.desc)) << c.what;
        // Given a null pointer, the decoder makes the texture itself, and the caller owns it and
        // must delete it.
        DataTexture* texture = nullptr;
        ASSERT_TRUE(DecodePNGFile(path.c_str(), &texture, true)) << c.what;
        EXPECT_EQ(texture->GetPixelFormat(), c.format) << c.what;
        EXPECT_FLOAT_EQ(texture->GetImageWidth(), static_cast<float>(c.desc.width));
        const UploadCall& upload = engine->m_uploads.back();
        EXPECT_EQ(upload.width, c.desc.width);
        EXPECT_EQ(upload.bytes, upload.pixels.size());
        EXPECT_EQ(std::vector<uint8_t>(upload.pixels.begin(), upload.pixels.begin() + static_cast<long>(c.firstPixel.size())),
                  c.firstPixel) << c.what;
        delete texture;
    }
}

TEST_F(EngineTest, PngConversionsTo16BitFormats)
{
    struct Case { int format; std::vector<uint8_t> pixel; int colourType; uint16_t expected; };
    // Each channel keeps its top bits and is not rounded: 0x12, 0x34, 0x56, 0x78 become the
    // nibbles 1, 3, 5, 7. In 5551 alpha keeps one bit, so 127 gives 0 and 0xFFFE. An image without
    // alpha counts as opaque, hence the last F of 0xF0FF.
    const Case cases[] = {
        {kPixelRGB565, {255, 0, 0, 255}, PNG_COLOR_TYPE_RGB_ALPHA, 0xF800},
        {kPixelRGBA4444, {0x12, 0x34, 0x56, 0x78}, PNG_COLOR_TYPE_RGB_ALPHA, 0x1357},
        {kPixelRGBA5551, {255, 255, 255, 255}, PNG_COLOR_TYPE_RGB_ALPHA, 0xFFFF},
        {kPixelRGBA5551, {255, 255, 255, 127}, PNG_COLOR_TYPE_RGB_ALPHA, 0xFFFE},
        {kPixelRGB565, {0, 255, 0}, PNG_COLOR_TYPE_RGB, 0x07E0},          // opaque images convert too
        {kPixelRGBA4444, {0xFF, 0x00, 0xFF}, PNG_COLOR_TYPE_RGB, 0xF0FF},
    };
    for (const Case& c : cases) {
        const std::string path = PathOf("convert.png");
        ASSERT_TRUE(WritePng(path, {64, 64, c.colourType, 8, c.pixel, {}, {}}));
        auto* texture = new DataTexture();
        // A format set beforehand on the caller's texture is the request for a conversion.
        texture->SetPixelFormat(c.format);
        ASSERT_TRUE(DecodePNGFile(path.c_str(), &texture, false));
        EXPECT_EQ(texture->GetPixelFormat(), c.format);
        uint16_t value = 0;
        // The packed pixel is read as a 16 bit word in the machine's own byte order.
        std::memcpy(&value, texture->GetRawData(), sizeof value);
        EXPECT_EQ(value, c.expected) << c.format;
        delete texture;
    }
}

TEST_F(EngineTest, AFailedConversionKeepsTheFormatOfThePixels)
{
    const std::string path = PathOf("rgb.png");
    ASSERT_TRUE(WritePng(path, {64, 64, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}, {}, {}}));
    auto* texture = new DataTexture();
    // There is no way from RGB to alpha alone. The decode still succeeds, but the format must go
    // back to what the bytes are: left at kPixelA8, the texture would claim one byte per pixel
    // while holding three.
    texture->SetPixelFormat(kPixelA8);
    LogCapture log;
    ASSERT_TRUE(DecodePNGFile(path.c_str(), &texture, false));
    EXPECT_TRUE(log.Contains("Explicit PNG format conversion failed!"));
    EXPECT_EQ(texture->GetPixelFormat(), kPixelRGB888);
    delete texture;
}

TEST_F(EngineTest, PngDecoderDeclinesSilently)
{
    ASSERT_TRUE(WritePng(PathOf("small.png"), {32, 32, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}, {}, {}}));
    ASSERT_TRUE(WritePng(PathOf("odd.png"), {100, 64, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}, {}, {}}));
    WriteTextFile(Folder() / "text.png", "not a picture at all");
    WriteTextFile(Folder() / "short.png", "\x89PNG");
    LogCapture log;
    // The reasons differ: 32 is a power of two but too small, 100 is not a power of two, the text
    // has no PNG signature, four bytes are less than the signature's eight, and the last file does
    // not exist.
    for (const char* name : {"small.png", "odd.png", "text.png", "short.png", "none.png"}) {
        DataTexture* texture = nullptr;
        EXPECT_FALSE(DecodePNGFile(PathOf(name).c_str(), &texture, true)) << name;
        // The pointer stays null, so a caller has nothing to free after a refusal.
        EXPECT_EQ(texture, nullptr);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EngineTest, PlatformImagesArePaddedToPowersOfTwo)
{
    struct Case { int channels; int format; std::vector<uint8_t> pixel; std::vector<uint8_t> first; };
    // Three channels are packed to RGB565, and red 0xF800 lies in memory as 00 F8 on a
    // little-endian machine. Four channels come out multiplied by alpha: 200 * 128 / 255 is 100,
    // while alpha itself stays 128.
    const Case cases[] = {
        {3, kPixelRGB565, {255, 0, 0}, {0x00, 0xF8}},
        {4, kPixelRGBA8888, {200, 100, 50, 128}, {100, 50, 25, 128}},
        {1, kPixelA8, {99}, {99}},
    };
    for (const Case& c : cases) {
        BEPlatformImage image{300, 200, c.channels, {}};
        for (int i = 0; i < 300 * 200; ++i)
            image.pixels.insert(image.pixels.end(), c.pixel.begin(), c.pixel.end());
        uint8_t* pixels = nullptr;
        int format = 0, tw = 0, th = 0;
        float iw = 0, ih = 0;
        ASSERT_TRUE(DecodePlatformImage(image, &pixels, &format, &tw, &th, &iw, &ih));
        EXPECT_EQ(format, c.format);
        // Each side grows to the next power of two, 300 to 512 and 200 to 256, while the image
        // size still reports 300.
        EXPECT_EQ(tw, 512);
        EXPECT_EQ(th, 256);
        EXPECT_FLOAT_EQ(iw, 300.0f);
        EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + c.first.size()), c.first);
        const size_t bytes = static_cast<size_t>(TexturePixelBytes(format));
        // The last pixel of the texture, column 511 of row 255, lies outside the 300 by 200 image.
        EXPECT_EQ(pixels[(255u * 512u + 511u) * bytes], 0); // padding stays zero
        // The buffer belongs to the caller and is released with free, not delete.
        std::free(pixels);
    }
    // 10 * 10 * 4 needs 400 bytes and three are given, so the image must be refused before
    // anything reads past its end.
    BEPlatformImage broken{10, 10, 4, {1, 2, 3}};
    uint8_t* pixels = nullptr;
    int format = 0, tw = 0, th = 0;
    float iw = 0, ih = 0;
    EXPECT_FALSE(DecodePlatformImage(broken, &pixels, &format, &tw, &th, &iw, &ih));
}
