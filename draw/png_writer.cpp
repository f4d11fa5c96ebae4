// PNG files through libpng: palettized pictures, and RGBA ones for the photo folder.
#include "draw/png_writer.h"

#include <png.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <new>
#include <string>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "draw/draw_target.h"
#include "draw/palette.h"

namespace {

// Encodes pictures as PNG files through libpng, by two routes. The one-call functions check their
// arguments, describe the picture in a PngSource and have WriteToFile fill the file that
// FileReplace provides. The row-by-row route keeps the libpng state in a PngWriter between calls,
// which must run Init, Begin, WriteRows as often as needed, then End. On both routes an error
// inside libpng is logged here and jumps back to the setjmp armed last, so each function that
// writes through libpng arms its own first.
void PngError(png_structp png, png_const_charp message)
{
    DebugLog("PngWriter: %s", message);
    // libpng requires that its error handler does not return. The value 1 makes the waiting setjmp
    // come back nonzero, which is the failure branch there.
    png_longjmp(png, 1);
}

// Warnings are dropped: they neither reach the log nor stop the picture.
void PngWarning(png_structp, png_const_charp) {}

// One picture for libpng: palette indices when pPalette is given, otherwise
// four bytes (red, green, blue, alpha) a pixel.
struct PngSource {
    const uint8_t* pPixels;
    int32_t width;
    int32_t height;
    // Bytes from the start of one row to the start of the next, so it may exceed the bytes in a
    // row.
    int32_t stride;
    // Entries are blue, green, red and an unused byte; all 256 are read, whatever indices the
    // picture uses.
    const uint8_t (*pPalette)[4];
    const char* title;
};

// libpng reports errors by a long jump: nothing here may need a destructor.
bool WriteToFile(FILE* file, const PngSource& picture)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        // png_infop does not exist yet, so only the write structure is released.
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    bool ok = false;
    // The first pass returns 0 and writes the picture. After an error control comes back here with
    // a nonzero value, skips the block and reaches the clean-up below with ok still false.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        // A screenshot is written while the player waits: the fastest level.
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                     picture.pPalette != nullptr ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color palette[256];
        if (picture.pPalette != nullptr) {
            // libpng wants red first, so bytes 0 and 2 of each entry change places.
            for (int i = 0; i < 256; ++i)
                palette[i] = {picture.pPalette[i][2], picture.pPalette[i][1], picture.pPalette[i][0]};
            png_set_PLTE(png, info, palette, 256);
        }
        png_text text = {};
        // The text has to be set before png_write_info, which writes the chunks that precede the
        // pixels.
        if (picture.title != nullptr && picture.title[0] != '\0') {
            text.compression = PNG_TEXT_COMPRESSION_NONE;
            text.key = const_cast<png_charp>("Title");
            text.text = const_cast<png_charp>(picture.title);
            png_set_text(png, info, &text, 1);
        }
        png_write_info(png, info);
        for (int32_t y = 0; y < picture.height; ++y)
            png_write_row(png, picture.pPixels + static_cast<ptrdiff_t>(y) * picture.stride);
        png_write_end(png, nullptr);
        // Set after the last libpng call in the block, so no jump can follow the change.
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return ok;
}

bool WritePicture(const char* path, const PngSource& picture)
{
    return FileReplace(path, "PngWriter", [&](FILE* file) { return WriteToFile(file, picture); });
}

} // namespace

bool PngWriteIndexed(const char* path, const uint8_t* pPixels, int32_t width, int32_t height, int32_t stride,
                     const uint8_t (*pPalette)[4], const char* title)
{
    // A stride below the width would make rows overlap; rows are read forwards from pPixels, so a
    // negative stride is refused by the same test.
    if (path == nullptr || pPixels == nullptr || pPalette == nullptr || width <= 0 || height <= 0 ||
        stride < width) {
        DebugLog("PngWriter: nothing to write to %s", path != nullptr ? path : "(no path)");
        return false;
    }
    return WritePicture(path, {pPixels, width, height, stride, pPalette, title});
}

bool PngWriteRgba(const char* path, const uint8_t* pPixels, int32_t width, int32_t height)
{
    // The last test keeps width * 4, the stride passed below, within 32 bits: the largest width
    // let through is 536870911, giving 2147483644.
    if (path == nullptr || pPixels == nullptr || width <= 0 || height <= 0 || width > INT32_MAX / 4) {
        DebugLog("PngWriter: nothing to write to %s", path != nullptr ? path : "(no path)");
        return false;
    }
    return WritePicture(path, {pPixels, width, height, width * 4, nullptr, nullptr});
}

bool PngWriteIndexedBuiltin(const char* path, const uint8_t* pPixels, int32_t width, int32_t height)
{
    uint8_t palette[kPaletteSize][4];
    for (int i = 0; i < kPaletteSize; i++) {
        // The built-in table has red first, while PngWriteIndexed expects blue first, so the outer
        // bytes are swapped here and swapped back in WriteToFile.
        palette[i][0] = g_aBuiltinPalette[i][2];
        palette[i][1] = g_aBuiltinPalette[i][1];
        palette[i][2] = g_aBuiltinPalette[i][0];
        palette[i][3] = 0;
    }
    return PngWriteIndexed(path, pPixels, width, height, width, palette);
}

bool PngWriteTarget(const char* path, const DrawTarget& target, const uint8_t (*pPalette)[4], const char* title)
{
    if (target.zoomShift > 3 || target.pitch < 0) {
        DebugLog("PngWriter: bad target for %s", path != nullptr ? path : "(no path)");
        return false;
    }
    // The target's size is in unzoomed units, while pitch is the gap in bytes after each stored
    // row. A width of 640 at zoomShift 1 is 320 pixels; with a pitch of 320 the stride is 640.
    const int32_t width = target.width >> target.zoomShift;
    const int32_t height = target.height >> target.zoomShift;
    return PngWriteIndexed(path, target.pBits, width, height, width + target.pitch, pPalette, title);
}

// ---- The row-by-row writer ----------------------------------------------------------------

void PngWriterInit(PngWriter* writer, const char* path, int folder, int32_t width, int32_t height, const char* title)
{
    *writer = {};
    // The structure was just cleared without freeing anything, so a writer that is still open must
    // go through PngWriterEnd before it is set up again. A null path becomes an empty one, which
    // PngWriterBegin refuses.
    std::snprintf(writer->path, sizeof writer->path, "%s", path != nullptr ? path : "");
    std::snprintf(writer->title, sizeof writer->title, "%s", title != nullptr ? title : "");
    writer->folder = folder;
    writer->width = width;
    writer->height = height;
}

namespace {

// Releases whatever the writer holds, including a half-built state from a failed PngWriterBegin.
// Each field is reset after its release, so a second call finds nothing to free.
void WriterCleanUp(PngWriter* writer)
{
    auto* png = static_cast<png_structp>(writer->pPng);
    auto* info = static_cast<png_infop>(writer->pInfo);
    if (png != nullptr)
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    writer->pPng = nullptr;
    writer->pInfo = nullptr;
    delete[] writer->pRow;
    writer->pRow = nullptr;
    if (writer->pFile != nullptr)
        std::fclose(writer->pFile);
    writer->pFile = nullptr;
    writer->open = false;
}

// Arms its own jump point, because the one set in PngWriterBegin or PngWriterWriteRows belongs to
// a call that has returned.
bool FinishPng(png_structp png)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_write_end(png, nullptr);
    return true;
}

std::string TemporaryPath(const PngWriter* writer)
{
    return std::string(writer->path) + ".tmp";
}

} // namespace

bool PngWriterBegin(PngWriter* writer)
{
    if (writer->open)
        return false;
    // The width limit of 16777216 keeps the row buffer at 50331648 bytes and the x * 3 sums within
    // 32 bits.
    if (writer->path[0] == '\0' || writer->width <= 0 || writer->height <= 0 || writer->width > (1 << 24)) {
        DebugLog("PngWriter: nothing to write to %s", writer->path);
        return false;
    }
    writer->error = false;
    writer->rowsWritten = 0;
    writer->pFile = std::fopen(TemporaryPath(writer).c_str(), "wb");
    if (writer->pFile == nullptr) {
        DebugLog("PngWriter: cannot write %s", writer->path);
        return false;
    }
    writer->open = true;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    writer->pPng = png;
    writer->pInfo = info;
    writer->pRow = new (std::nothrow) uint8_t[static_cast<size_t>(writer->width) * 3];
    if (png == nullptr || info == nullptr || writer->pRow == nullptr) {
        WriterCleanUp(writer);
        std::remove(TemporaryPath(writer).c_str());
        return false;
    }
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, writer->pFile);
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, static_cast<png_uint_32>(writer->width), static_cast<png_uint_32>(writer->height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_text text = {};
        if (writer->title[0] != '\0') {
            text.compression = PNG_TEXT_COMPRESSION_NONE;
            text.key = const_cast<png_charp>("Title");
            text.text = writer->title;
            png_set_text(png, info, &text, 1);
        }
        png_write_info(png, info);
    } else {
        // A failed header still returns true: the error is only remembered, rows are then ignored,
        // and PngWriterEnd reports it and removes the temporary. After a true result the caller
        // therefore has to call PngWriterEnd.
        writer->error = true;
    }
    return true;
}

void PngWriterWriteRows(PngWriter* writer, const uint8_t* pPixels, const uint8_t (*pPalette)[4], int32_t width,
                        int32_t stride, int32_t rowCount)
{
    if (!writer->open || writer->error || pPixels == nullptr || pPalette == nullptr)
        return;
    auto* png = static_cast<png_structp>(writer->pPng);
    const int32_t columns = width < writer->width ? width : writer->width;
    // Armed anew on every call, since a jump into a function that has returned is undefined.
    if (setjmp(png_jmpbuf(png)) != 0) {
        writer->error = true;
        return;
    }
    // Rows past the announced height are ignored: with 96 of 100 written, a strip of 8 adds only
    // 4.
    for (int32_t y = 0; y < rowCount && writer->rowsWritten < writer->height; y++) {
        const uint8_t* row = pPixels + static_cast<ptrdiff_t>(y) * stride;
        for (int32_t x = 0; x < writer->width; x++) {
            // A strip narrower than the picture is filled up with palette entry 0, so libpng gets
            // a full row each time.
            const uint8_t index = x < columns ? row[x] : 0;
            writer->pRow[x * 3 + 0] = pPalette[index][2];
            writer->pRow[x * 3 + 1] = pPalette[index][1];
            writer->pRow[x * 3 + 2] = pPalette[index][0];
        }
        png_write_row(png, writer->pRow);
        writer->rowsWritten++;
    }
}

bool PngWriterEnd(PngWriter* writer)
{
    if (!writer->open)
        return false;
    auto* png = static_cast<png_structp>(writer->pPng);
    // A picture cut short is a failure too: libpng would write a broken file.
    bool ok = !writer->error && writer->rowsWritten == writer->height && FinishPng(png);
    // The file is taken out of the writer so that WriterCleanUp does not close it a second time.
    std::FILE* file = writer->pFile;
    writer->pFile = nullptr;
    // fclose stands first so that it runs even after an error; its result counts because buffered
    // bytes may fail to reach the disk only now.
    ok = std::fclose(file) == 0 && ok;
    WriterCleanUp(writer);
    const std::string temporary = TemporaryPath(writer);
    // The rename comes after the close, and only for a complete picture, so the final name never
    // shows a partly written one.
    if (ok && std::rename(temporary.c_str(), writer->path) == 0)
        return true;
    std::remove(temporary.c_str());
    DebugLog("PngWriter: cannot write %s", writer->path);
    return false;
}
