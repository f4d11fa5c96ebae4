// Writes 8-bit pictures (view targets, the park map) as palettized PNG files,
// so that a picture keeps its palette indices exactly, and RGBA pictures.
#pragma once

#include <cstdint>
#include <cstdio>

struct DrawTarget;

// Writes width x height palette indices (rows stride bytes apart) with a
// 256-entry palette (blue, green, red, x) through a temporary file renamed
// into place; title, when given, goes into a "Title" text chunk. False, with
// one logged line, when the picture is empty or the file cannot be written;
// an existing file of that name is then left as it was.
bool PngWriteIndexed(const char* path, const uint8_t* pPixels, int32_t width, int32_t height, int32_t stride,
                     const uint8_t (*pPalette)[4], const char* title = nullptr);
// The same for width x height pixels of four bytes (red, green, blue, alpha),
// rows packed.
bool PngWriteRgba(const char* path, const uint8_t* pPixels, int32_t width, int32_t height);
// The same with the built-in palette, rows packed (fixtures, and pictures
// the tools make to be looked at).
bool PngWriteIndexedBuiltin(const char* path, const uint8_t* pPixels, int32_t width, int32_t height);
// The same as PngWriteIndexed for a drawing target's pixels.
bool PngWriteTarget(const char* path, const DrawTarget& target, const uint8_t (*pPalette)[4],
                    const char* title = nullptr);

// A PNG written a few rows at a time (the whole-park picture, strip by strip):
// 8-bit rows go in through a palette and come out as RGB. The picture goes to
// "<path>.tmp" and is renamed into place by a clean PngWriterEnd; any error
// removes the temporary, so a failed picture leaves no file behind.
struct PngWriter {
    char path[512];
    char title[256];      // empty for none
    int folder;           // the core folder the path was made in (kept for the caller)
    int32_t width;
    int32_t height;
    int32_t rowsWritten;
    std::FILE* pFile;
    void* pPng;           // libpng write structure
    void* pInfo;          // libpng info structure
    bool error;
    bool open;
    uint8_t* pRow;        // width x 3 bytes
};
void PngWriterInit(PngWriter* writer, const char* path, int folder, int32_t width, int32_t height, const char* title);
bool PngWriterBegin(PngWriter* writer);
// rowCount rows of width palette indices each (columns past the writer's width
// are left out), each row stride bytes after the last.
void PngWriterWriteRows(PngWriter* writer, const uint8_t* pPixels, const uint8_t (*pPalette)[4], int32_t width,
                        int32_t stride, int32_t rowCount);
// Finishes the file; true when the whole picture was written and renamed into place.
bool PngWriterEnd(PngWriter* writer);
