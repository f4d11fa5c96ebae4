// The interface pass of a window frame (the HUD and its screens over the
// park), kept from one frame to the next. Most frames the interface draws
// what it drew the frame before, and on a software renderer drawing it
// whole costs more than the park. So each draw of the pass is recorded here
// with everything GL would draw it with (the program and all its uniforms,
// the textures and what they hold, the vertices, blending, the scissor box
// and the rest of the state a draw reads) instead of being drawn. At the
// pass's end the draws are matched with the last frame's, in order: a draw
// that came, went or differs in anything marks its window rectangle, old and
// new. Only there, and where the frame drew the park anew, are the draws
// drawn, each clipped to those parts, in their order: the window shows what
// drawing the whole pass would show. Every change of the interface (a screen
// opened or closed, a text, an animation's step, a window dragged, a new
// window size) reaches the window through some draw's state, so none can be
// missed; the one thing a draw's state does not hold, what its textures
// hold, is told here by every place that fills a texture, before it does
// (a texture filled anew within the pass has the pass drawn at once). The
// HUD draws through two places only, the GL utilities' draw with a shader
// and the presenter's quads, and both record here in the pass: a new way
// to draw in the interface pass must too, or it would be drawn before the
// draws recorded ahead of it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw/frame_damage.h"

// A texture's pixels or sampling are about to change, or it is about to be
// deleted: its draws differ from the ones recorded before. Every GL upload
// of a texture that the interface may draw with comes after this call. A
// draw recorded earlier in the pass being recorded that reads the texture
// is drawn before it changes (InterfaceDrawList::Begin).
void InterfaceTextureChanged(uint32_t texture);
// A number that changes whenever the texture does (0: never told).
uint64_t InterfaceTextureGeneration(uint32_t texture);

// Clips a window rectangle (x0, y0, x1, y1, origin bottom left; not finite:
// the whole window) to the scissor box when its test is on; false when
// nothing of it is left.
bool InterfaceClipToScissor(float* pBox);

class InterfaceDrawList {
public:
    InterfaceDrawList() = default;
    // A list that goes while it records stops recording first: a texture
    // change after it must not reach it.
    ~InterfaceDrawList() { StopRecording(); }
    InterfaceDrawList(const InterfaceDrawList&) = delete;
    InterfaceDrawList& operator=(const InterfaceDrawList&) = delete;
    // A pass starts: this frame's draws are recorded from now on. Should a
    // texture that a recorded draw reads be about to change within the pass,
    // drawNow (when given) is called first: it draws the pass so far, as the
    // draws would otherwise be drawn with what the texture holds afterwards,
    // and the recording stops.
    void Begin(const std::function<void()>& drawNow = {});
    bool IsRecording() const { return m_bRecording; }
    // Records glDrawArrays(mode, first, count) with the GL state as it stands;
    // bounds: the window pixels (origin bottom left) the draw may touch.
    // False when the state is one a later draw could not restore (vertices in
    // a buffer object, a depth or stencil test, another frame buffer): the
    // caller draws it now.
    bool Record(uint32_t mode, int32_t first, int32_t count, const DamageRect& bounds);
    // No more draws come this pass (or they are drawn at once).
    void StopRecording();
    // InterfaceTextureChanged's part: the texture is about to change.
    void TextureChanging(uint32_t texture);
    size_t GetDrawCount() const { return m_aDraws.size(); }
    const DamageRect& GetBounds(size_t draw) const { return m_aDraws[draw].bounds; }

    // Marks where this pass's draws differ from the last kept pass's: the
    // rectangles of the draws that came, went or changed. False (nothing
    // marked) when there is no kept pass to compare with.
    bool MarkChanges(FrameDamage& damage);
    // Marks the rectangles of every draw of the last kept pass.
    void MarkLastPass(FrameDamage& damage) const;
    // Draws every draw of the pass as recorded, or only the parts of them
    // within the rectangles (which must not overlap); the GL state is as it
    // was afterwards.
    void DrawAll() const;
    void DrawWithin(const std::vector<DamageRect>& rects) const;
    void DrawOne(size_t draw) const;
    // The pass ends: it is what the window shows from now on (kept), or the
    // window's picture is not known to be it (the next pass has nothing to
    // compare with).
    void End(bool kept);
    // The GL objects are gone (a new context): nothing is kept.
    void Forget();

private:
    // A recorded draw: its words in the pass's store, and their hash.
    struct Draw {
        size_t offset;
        size_t words;
        size_t hash;
        DamageRect bounds;
    };
    // What the program in use takes: its uniforms (an array's elements one
    // by one) and its attributes.
    struct ProgramUniform {
        int32_t location;
        uint32_t type;
    };
    struct ProgramInputs {
        std::vector<ProgramUniform> uniforms;
        std::vector<int32_t> attributes;
    };
    const ProgramInputs& InputsOf(uint32_t program);
    bool Same(const std::vector<uint32_t>& words, const Draw& a, const std::vector<uint32_t>& lastWords,
              const Draw& b) const;
    // Sets the GL state of a draw (but its scissor box) and returns where its
    // scissor box clips it (the whole window when the test is off).
    void Apply(const Draw& draw, DamageRect* pScissor, bool* pScissored) const;
    void Submit(const Draw& draw) const;
    void DrawAsRecorded(const Draw& draw) const;

    bool m_bRecording = false;
    bool m_bLastKept = false;
    int32_t m_iFrameBuffer = 0;          // the window's, where the pass draws
    std::vector<uint32_t> m_aWords;      // this pass's draws, one after another
    std::vector<Draw> m_aDraws;
    std::vector<uint32_t> m_aLastWords;  // the last kept pass's
    std::vector<Draw> m_aLastDraws;
    std::unordered_map<uint32_t, ProgramInputs> m_Programs;   // looked up anew each pass
    std::vector<uint16_t> m_aTable;      // scratch: the matching's table
    std::vector<uint8_t> m_aMatched;     // scratch: which draws of each pass matched
    std::vector<uint32_t> m_aRead;       // the textures this pass's draws read
    std::function<void()> m_DrawNow;     // see Begin
    std::string m_sName;                 // scratch: a uniform's name
};
