// The presenter of the 8-bit game views: turns palette indices into colour on
// the display, scales views to their display rectangles and turns display
// drags into map movement. The CPU path draws into an RGBA frame held in
// memory (headless runs, screenshots and tests); the GL path draws with the
// current GL ES 2 context: an opaque frame turned into colour on the CPU and
// drawn as a plain texture ("TextureCopy"), a frame over what is drawn as an
// index texture looked up in a palette texture by the engine's "8Bit_v3"
// program, where index 0 lets what is drawn show through.
//
// Display coordinates are pixels of the device with the origin at the bottom
// left and y growing upwards, as the GUI places things; the frame keeps its
// rows top first. The game buffer is the device size scaled down where needed
// to fit view 0's 2,048 x 1,024 target.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/draw_target.h"
#include "draw/frame_damage.h"
#include "draw/interface_draws.h"

class IndexedImage;

constexpr int32_t kGameBufferMaxWidth = 2048;
constexpr int32_t kGameBufferMaxHeight = 1024;
constexpr int32_t kLargeScreenMinWidth = 800;   // a buffer at least this wide is a large screen
constexpr int kGloomLevelCount = 3;             // weather gloom 0 (none) to 2
constexpr int kRainOverlayCount = 3;            // 0 none, 1 light, 2 heavy

// The rain overlay's streaks, the same on every path: slanting lines, one
// every `period` columns, where (column + row / 2) % period is 0 (rows
// counted from the top of the display), cut into dashes `length` rows long
// with as many between them. The dashes fall along their lines, two rows
// down and a column left each frame: the phase is the presenter's frame
// count % length (it stands while the game is paused), and a line's pixel
// is a dash's where ((row + 2 * (length - phase)) / length) % 2 is 0. Such a
// pixel takes the mean of its colour and the rain's, rounded down. Overlay
// 0 has no streaks (period 0).
struct RainPattern {
    int period;
    int length;
};
constexpr RainPattern kRainPatterns[kRainOverlayCount] = {{0, 0}, {24, 3}, {12, 5}};
constexpr uint8_t kRainColour[3] = {200, 210, 230};   // red, green, blue
// The pattern of an overlay (clamped to 0-2) and its phase at a frame count.
RainPattern RainPatternOf(int rainOverlay);
int32_t RainPhase(const RainPattern& rain, uint32_t frames);
inline bool RainStreakAt(const RainPattern& rain, int32_t phase, int32_t column, int32_t row)
{
    return rain.period != 0 && (column + row / 2) % rain.period == 0 &&
           ((row + 2 * (rain.length - phase)) / rain.length) % 2 == 0;
}

// A picture the presenter can draw (the park map): RGBA, rows top first.
struct PresenterTexture {
    int32_t width;
    int32_t height;
    std::vector<uint8_t> rgba;
};

// A palette (blue, green, red, x) darkened for the weather's gloom.
void PaletteApplyGloom(const uint8_t (*pSource)[4], int gloom, uint8_t (*pOut)[4]);
// The palette of the game views this frame: the working palette with the
// park's weather gloom.
void ViewPaletteForFrame(uint8_t (*pOut)[4]);

class GameViewPresenter {
public:
    // Makes the one presenter (replacing an existing one) into g_pGameViewPresenter.
    static GameViewPresenter* Create();
    static void Destroy();

    bool IsRunning() const { return m_bRunning; }
    void SetRunning(bool on);                        // on: the frame is made for the device size
    void SetDeviceSize(int32_t width, int32_t height);
    bool IsLargeScreen() const { return m_iBufferWidth >= kLargeScreenMinWidth; }
    void GetBufferSize(int32_t* pWidth, int32_t* pHeight) const;
    float DeviceToBuffer(float size) const;          // a device length in buffer pixels

    // Draws a target's pixels (through its palette) over the display rectangle
    // whose bottom-left corner is (x, y), scaled to width x height, with the
    // rain overlay 0-2; with blend, palette index 0 lets the frame show through.
    void Present(const DrawTarget& target, const uint8_t (*pPalette)[4], float x, float y, float width,
                 float height, int rainOverlay, bool blend);
    void ShowBlank();                                // the frame black
    // A drag of (dx, dy) display pixels (y up) as the map movement of what is
    // shown, for a view's zoom shift, fine zoom step and rotation.
    void DeviceDeltaToMapDelta(float dx, float dy, int zoomShift, int fineZoom, int rotation, int32_t* pMapDx,
                               int32_t* pMapDy) const;

    PresenterTexture* CreateTexture(int32_t width, int32_t height);
    void ReleaseTexture(PresenterTexture* pTexture); // null is ignored
    // An 8-bit image into a texture of its size, through the image's palette.
    void UploadImage(PresenterTexture* pTexture, const IndexedImage& image);
    // Draws the texture's part (u0, v0)-(u1, v1) (0-1, v from the top row)
    // over a display rectangle.
    void DrawTexture(const PresenterTexture& texture, float u0, float v0, float u1, float v1, float x, float y,
                     float width, float height);

    // The GL path on or off; on needs the GL context current, and so does
    // Destroy while it is on (it frees the GL objects). False when the
    // programs cannot be made: the CPU path stays.
    bool SetGL(bool on);
    bool IsGL() const { return m_bGL; }

    // A window whose picture stays from one frame to the next (GL path):
    // between BeginWindowFrame and EndWindowFrame the main view, the opaque
    // frame over the whole window, is drawn only where its pixels changed
    // since the last frame, where a draw over it in the world pass, of this
    // frame or the last, touches, and where a draw of the interface pass
    // changed (BeginInterfacePass); the rest of the window keeps what it
    // showed, which is what drawing it whole would give. keepsPicture: the
    // window keeps its picture after it is shown (false: every frame is
    // drawn whole); whole: this frame is drawn whole (the window was cleared).
    void BeginWindowFrame(int32_t width, int32_t height, bool keepsPicture, bool whole);
    // A draw other than the main view's is about to touch the rectangle
    // (window pixels, origin bottom left): the main view is drawn there
    // first where this frame has not drawn it yet.
    void CoverWindowArea(float x0, float y0, float x1, float y1);
    // What follows may touch any pixel or another target: the main view is
    // drawn whole, and the next frame is drawn whole.
    void DrawWindowWhole();
    // The interface pass of a window frame, after the park and what is drawn
    // over it in the world pass: its draws are recorded instead of drawn
    // (RecordInterfaceDraw) and drawn at the pass's end only where they
    // changed since the last frame or the park under them was drawn anew
    // (draw/interface_draws.h). A window frame whose pass did not begin
    // ends with an empty one.
    void BeginInterfacePass();
    bool IsRecordingInterface() const { return m_Interface.IsRecording(); }
    // A draw of the pass, glDrawArrays(mode, first, count) with the GL state
    // as it stands, touching at most the window rectangle (origin bottom
    // left): true when recorded. False when it cannot be: then the pass so
    // far is drawn, and the park under the rectangle, and the rest of the
    // pass draws as it comes; the caller sets its draw up again and draws it.
    bool RecordInterfaceDraw(uint32_t mode, int32_t first, int32_t count, float x0, float y0, float x1, float y1);
    void EndInterfacePass();
    void EndWindowFrame();

    void CountFrame() { ++m_uFrames; }
    uint32_t GetFrameCount() const { return m_uFrames; }
    const uint8_t* GetFrame() const { return m_aFrame.data(); } // RGBA, device width x height, top row first
    int32_t GetDeviceWidth() const { return m_iDeviceWidth; }
    int32_t GetDeviceHeight() const { return m_iDeviceHeight; }

private:
    // A program of the GL path and the locations it is fed through.
    struct GLProgram {
        uint32_t program = 0;
        int position = -1;
        int texCoord = -1;
        int matrix = -1;
        int texture = -1;
        int palette = -1;
        int colour = -1;
        int rain = -1;         // the rain programs': the streaks' pattern, phase and the device's height
        int rainColour = -1;
    };
    // The rain a frame is drawn with (overlay 0: none, the phase 0).
    struct Rain {
        int overlay = 0;
        int32_t phase = 0;
        bool operator==(const Rain& other) const { return overlay == other.overlay && phase == other.phase; }
    };

    GameViewPresenter() = default;
    ~GameViewPresenter();
    // The GL path's Present and ShowBlank.
    void PresentGL(const DrawTarget& target, const uint8_t (*pPalette)[4], float x, float y, float width, float height,
                   int rainOverlay, bool blend);
    // The rain of a frame drawn now with an overlay.
    Rain RainNow(int rainOverlay) const;
    // The program that draws a frame (blend: over what is drawn) with the
    // rain, in use with its rain set.
    const GLProgram& UseFrameProgramGL(bool blend, const Rain& rain);
    void ShowBlankGL();
    // The frame's pixels into the colour texture (through the palette) or
    // into the index texture and the palette into the palette texture.
    void UploadColoursGL(const DrawTarget& target, int32_t width, int32_t height, const uint8_t (*pPalette)[4]);
    void UploadIndicesGL(const DrawTarget& target, int32_t width, int32_t height, const uint8_t (*pPalette)[4]);
    // A frame's quad drawn with the program, without blending.
    void DrawFrameQuadGL(const GLProgram& program, float x, float y, float width, float height);
    void DrawTextureGL(const PresenterTexture& texture, float u0, float v0, float u1, float v1, float x, float y,
                       float width, float height);
    // A rectangle of the device drawn with the program in use, with texture
    // coordinates (u0, v0) at its top left and (u1, v1) at its bottom right.
    void DrawQuadGL(const GLProgram& program, float u0, float v0, float u1, float v1, float x, float y, float width,
                    float height);
    void ReleaseGL();
    // The main view in a window frame: its colours compared with the last
    // frame's, the changed row bands uploaded, and drawn where needed.
    void PresentMainViewGL(const DrawTarget& target, const uint8_t (*pPalette)[4], float x, float y, float width,
                           float height, const Rain& rain);
    // The window pixels a rectangle touches, a pixel more on each side.
    DamageRect WindowRect(float x0, float y0, float x1, float y1) const;
    // CoverWindowArea of window pixels.
    void CoverWindowRect(const DamageRect& rect);
    // The interface pass recorded so far is drawn now, as draws that come at
    // once are, and the rest of the pass comes at once.
    void DrawInterfaceAtOnce();
    // The log tells once why a pass was drawn at once.
    void TellInterfaceAtOnce(const char* why);
    // The main view's texture takes the kept colours of rows top to bottom,
    // columns left to right.
    void UploadMainRunGL(int32_t sourceWidth, int32_t top, int32_t bottom, int32_t left, int32_t right);
    // The main view's texture drawn over rectangles of the window only.
    void DrawMainViewRectsGL(const std::vector<DamageRect>& rects);

    // A picture drawn by the GL path (an 8-bit frame over what is drawn, a
    // texture): its pixels into the shared texture, or in the interface pass
    // into one of the pass's own (a recorded draw keeps its texture until it
    // is drawn), uploaded when they changed; bound to the unit. Format: GL
    // luminance or RGBA.
    uint32_t UploadPictureGL(int unit, uint32_t shared, int32_t* pSharedWidth, int32_t* pSharedHeight, uint32_t format,
                             int32_t width, int32_t height, const uint8_t* pPixels);
    // The window rectangle a quad of the device covers, within the scissor
    // box; false when nothing of it is drawn.
    bool QuadWindowArea(float x, float y, float width, float height, float* pBox) const;

    // The frame rows and columns a display rectangle covers, clipped.
    bool CoveredRect(float x, float y, float width, float height, int32_t* pLeft, int32_t* pTop, int32_t* pRight,
                     int32_t* pBottom) const;

    bool m_bRunning = false;
    int32_t m_iDeviceWidth = 1024;
    int32_t m_iDeviceHeight = 768;
    int32_t m_iBufferWidth = 1024;
    int32_t m_iBufferHeight = 768;
    uint32_t m_uFrames = 0;
    std::vector<uint8_t> m_aFrame;
    bool m_bGL = false;
    GLProgram m_aGLPrograms[5];           // opaque, with index 0 showing through, RGBA pictures, and the
                                          // first two with the rain's streaks
    uint32_t m_uPictureTexture = 0;
    int32_t m_iPictureTextureWidth = 0;
    int32_t m_iPictureTextureHeight = 0;
    uint32_t m_uIndexTexture = 0;
    uint32_t m_uColourTexture = 0;        // an opaque frame, RGBA
    int32_t m_iColourTextureWidth = 0;
    int32_t m_iColourTextureHeight = 0;
    uint32_t m_uPaletteTexture = 0;
    int32_t m_iPaletteTextureWidth = 0;
    int32_t m_iPaletteTextureHeight = 0;
    int32_t m_iIndexTextureWidth = 0;
    int32_t m_iIndexTextureHeight = 0;
    std::vector<uint8_t> m_aUpload;       // the target's rows without their pitch
    std::vector<uint32_t> m_aColours;     // the target's rows in colour, RGBA bytes

    // The window frame (see BeginWindowFrame).
    struct Quad {
        float x, y, width, height;
        bool operator==(const Quad& other) const
        {
            return x == other.x && y == other.y && width == other.width && height == other.height;
        }
    };
    bool m_bWindowFrame = false;          // between BeginWindowFrame and EndWindowFrame
    bool m_bPartial = false;              // this frame draws only what changed
    bool m_bKeepable = false;             // the next frame may build on this one
    bool m_bMainViewShown = false;        // this frame drew the main view
    bool m_bLastKept = false;             // the last frame may be built on
    int32_t m_iWindowWidth = 0;
    int32_t m_iWindowHeight = 0;
    Quad m_MainQuad = {};                 // where the main view is drawn
    Quad m_LastMainQuad = {};
    Rain m_MainRain = {};                 // the rain the main view is drawn with
    Rain m_LastMainRain = {};
    Rain m_MainDrawRain = {};             // the rain its program lays over it (none when baked in)
    bool m_bMainTextureBaked = false;     // its texture holds the streaks
    FrameDamage m_Redrawn;                // where this frame drew (or will draw) the main view
    FrameDamage m_Over;                   // where this frame drew over the main view
    FrameDamage m_LastOver;               // the same of the last frame
    std::vector<DamageRect> m_aNewly;     // scratch
    uint32_t m_uMainTexture = 0;          // the main view in colour, as last drawn
    int32_t m_iMainTextureWidth = 0;
    int32_t m_iMainTextureHeight = 0;
    std::vector<uint32_t> m_aMainColours; // the same, RGBA bytes, rows top first
    std::vector<uint8_t> m_aMainIndices;  // the same as palette indices
    struct BlockIndices {
        uint64_t bits[4] = {};            // a bit for each palette index
    };
    std::vector<BlockIndices> m_aMainBlockIndices;   // the indices each block of it holds, bands top first
    std::vector<uint32_t> m_aMainRun;     // scratch: a part of the colours uploaded, or all with the streaks
    uint32_t m_aMainPalette[256] = {};    // the palette it was drawn with, as colours

    // The interface pass (see BeginInterfacePass).
    struct Picture {
        uint32_t texture = 0;
        uint32_t format = 0;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> pixels;      // as uploaded
    };
    InterfaceDrawList m_Interface;
    bool m_bInterfacePassBegun = false;   // this window frame's
    FrameDamage m_InterfaceChanges;       // where this pass's draws differ from the last's
    std::vector<Picture> m_aPictures;     // the pictures of the pass, in order
    size_t m_uNextPicture = 0;
    bool m_bInterfaceRecorded = false;    // this window frame's pass was recorded whole
    bool m_bToldInterfaceAtOnce = false;  // the log has said a pass was drawn at once
};

extern GameViewPresenter* g_pGameViewPresenter;
