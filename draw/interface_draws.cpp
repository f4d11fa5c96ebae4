// The interface pass's draws: recorded with their GL state, matched with the
// last frame's, and drawn again only where something changed.
//
// Sections: texture generations; the records of a draw; recording; matching
// with the last pass; drawing.
#include "draw/interface_draws.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>

// ---- Texture generations --------------------------------------------------------

namespace {
// Records each draw of a pass as a block of 32-bit words, with its GL state, uniform values,
// textures and a copy of its vertices, and compares the blocks with those of the pass before.
// Begin opens a pass, Record appends draws, MarkChanges marks the tiles where the passes differ,
// DrawWithin repaints given rectangles, and End makes this pass the last one. Texture contents are
// not compared: a generation per texture name, raised by InterfaceTextureChanged, stands in for
// them. When a texture that a recorded draw reads is reported as changing, the list's callback
// runs and recording stops.
std::vector<uint64_t> g_aTextureGenerations;   // by texture name; 0: never told
uint64_t g_uTextureChanges = 0;
InterfaceDrawList* g_pRecording = nullptr;      // the list recording a pass
} // namespace

// Texture 0 is ignored. The recording list is told before the generation rises, so its callback
// runs while the generations still match the recorded draws. Those draws can show the old picture
// only if this is called before the texels are replaced.
void InterfaceTextureChanged(uint32_t texture)
{
    if (texture == 0)
        return;
    if (g_pRecording != nullptr)
        g_pRecording->TextureChanging(texture);
    if (texture >= g_aTextureGenerations.size())
        g_aTextureGenerations.resize(static_cast<size_t>(texture) + 1, 0);
    // One counter serves all textures, so a generation is not handed out twice, even when a
    // texture name is used again for another picture.
    g_aTextureGenerations[texture] = ++g_uTextureChanges;
}

uint64_t InterfaceTextureGeneration(uint32_t texture)
{
    return texture < g_aTextureGenerations.size() ? g_aTextureGenerations[texture] : 0;
}

// Narrows a box given as x0, y0, x1, y1 in window pixels to the scissor box, and returns false
// when nothing is left. With the scissor test off, or with a coordinate that is not finite, the
// box stays as it was and the result is true.
bool InterfaceClipToScissor(float* pBox)
{
    if (glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE || !std::isfinite(pBox[0]) || !std::isfinite(pBox[1]) ||
        !std::isfinite(pBox[2]) || !std::isfinite(pBox[3]))
        return true;
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    pBox[0] = std::max(pBox[0], static_cast<float>(box[0]));
    pBox[1] = std::max(pBox[1], static_cast<float>(box[1]));
    // GL gives the box as x, y, width, height, so the far edge is a sum: a scissor with x 50 and
    // width 20 cuts a box from 10 to 100 down to 50 to 70.
    pBox[2] = std::min(pBox[2], static_cast<float>(box[0] + box[2]));
    pBox[3] = std::min(pBox[3], static_cast<float>(box[1] + box[3]));
    return pBox[0] < pBox[2] && pBox[1] < pBox[3];
}

// ---- The records of a draw ------------------------------------------------------

namespace {
// The texture units and attribute locations a recorded draw may use; a draw
// that uses others is drawn at once.
constexpr int kUnits = 4;
// This also sizes the arrays in SavedState, Record and Apply, so a location must be checked
// against it before it is used as an index.
constexpr int kAttributes = 8;
// The largest matching table (draws of the last pass x draws of this one, of
// the part between what stayed at both ends); past it every draw there counts
// as changed.
constexpr size_t kMatchTableLimit = size_t{1} << 20;

// A draw's state outside its program, one word each, floats as their bits.
struct DrawHead {
    // The whole head takes part in the comparison of draws, so a field that does not apply must
    // hold the same value each time; Record starts from a zeroed head.
    uint32_t mode;
    int32_t count;
    uint32_t program;
    int32_t uniforms;        // UniformValue records follow the head,
    int32_t textures;        // then TextureValue records,
    int32_t attributes;      // then AttributeValue records, then the vertices
    // The words of the copied vertices over all arrays: two arrays of 2 and 4 floats with 6
    // vertices make 12 + 24 = 36.
    int32_t vertexWords;
    int32_t blend;
    int32_t blendFunc[4];    // source and destination colour, source and destination alpha
    int32_t blendEquation[2];
    float blendColour[4];
    int32_t scissor;
    int32_t scissorBox[4];   // x, y, width, height
    int32_t viewport[4];
    int32_t colourMask[4];
    int32_t cull;
    int32_t cullMode;
    int32_t frontFace;
    float lineWidth;
    // As part of the record, the bounds make a draw count as changed when only they differ.
    int32_t bounds[4];
};
// Every uniform takes the full 16 values whatever its type, so records have one size and Apply can
// step over them. The values a type does not use stay zero, which keeps equal uniforms equal byte
// for byte.
struct UniformValue {
    int32_t location;
    uint32_t type;
    uint32_t values[16];     // floats or integers by the type
};
// The generation makes two draws differ when the texture has the same name but was reported
// changed between them.
struct TextureValue {
    int32_t unit;
    uint32_t texture;
    uint32_t generation[2];  // low word, high word
};
// The caller's pointer and stride are not kept, so the same vertices at another address, or laid
// out in another way, still compare as equal.
struct AttributeValue {
    int32_t location;
    int32_t size;            // components a vertex from the array; 0: the array is off
    int32_t normalized;
    float current[4];        // the value an array that is off gives
};
// The word counts below divide by 4, and a remainder would be cut off, letting one record overlap
// the next.
static_assert(sizeof(DrawHead) % 4 == 0 && sizeof(UniformValue) % 4 == 0 && sizeof(TextureValue) % 4 == 0 &&
                  sizeof(AttributeValue) % 4 == 0,
              "the records are kept as words");
constexpr size_t kHeadWords = sizeof(DrawHead) / 4;
constexpr size_t kUniformWords = sizeof(UniformValue) / 4;
constexpr size_t kTextureWords = sizeof(TextureValue) / 4;
constexpr size_t kAttributeWords = sizeof(AttributeValue) / 4;

// How a uniform type is read and set: its values and whether they are floats.
struct UniformShape {
    int values;
    bool floats;
    bool matrix;
};

// Gives the number of values and which GL calls fit: a vec4 and a mat2 both hold 4 floats and only
// the matrix flag tells them apart. For a type it does not know it returns false and leaves pOut
// unwritten, and Record then refuses the draw.
bool ShapeOf(uint32_t type, UniformShape* pOut)
{
    switch (type) {
    case GL_FLOAT: *pOut = {1, true, false}; return true;
    case GL_FLOAT_VEC2: *pOut = {2, true, false}; return true;
    case GL_FLOAT_VEC3: *pOut = {3, true, false}; return true;
    case GL_FLOAT_VEC4: *pOut = {4, true, false}; return true;
    case GL_FLOAT_MAT2: *pOut = {4, true, true}; return true;
    case GL_FLOAT_MAT3: *pOut = {9, true, true}; return true;
    case GL_FLOAT_MAT4: *pOut = {16, true, true}; return true;
    case GL_INT: case GL_BOOL: case GL_SAMPLER_2D: *pOut = {1, false, false}; return true;
    case GL_INT_VEC2: case GL_BOOL_VEC2: *pOut = {2, false, false}; return true;
    case GL_INT_VEC3: case GL_BOOL_VEC3: *pOut = {3, false, false}; return true;
    case GL_INT_VEC4: case GL_BOOL_VEC4: *pOut = {4, false, false}; return true;
    default: return false;   // a cube map sampler: not drawn with here
    }
}

// The words must already be there, as this does not grow the vector. Copying bytes avoids reading
// the word array through a pointer to another type, which the language does not allow.
template <class T>
void Put(std::vector<uint32_t>& words, size_t at, const T& record)
{
    std::memcpy(&words[at], &record, sizeof record);
}

template <class T>
T Take(const std::vector<uint32_t>& words, size_t at)
{
    T record;
    std::memcpy(&record, &words[at], sizeof record);
    return record;
}

// Rectangles that only touch do not intersect: 0 to 32 and 32 to 64 give x0 = x1 = 32, hence
// false. pOut is written in either case, and it may be one of the inputs, since the new rectangle
// is complete before it is assigned.
bool Intersect(const DamageRect& a, const DamageRect& b, DamageRect* pOut)
{
    *pOut = {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return pOut->x0 < pOut->x1 && pOut->y0 < pOut->y1;
}

// The GL state the drawing of recorded draws changes, put back afterwards.
class SavedState {
public:
    // Reads the state with GL queries, so it must be built before the first Apply. It covers the
    // first kUnits texture units and kAttributes attribute locations, the same limits that Record
    // enforces.
    SavedState()
    {
        glGetIntegerv(GL_CURRENT_PROGRAM, &m_iProgram);
        // Read before the loop, which moves the active unit in order to query each unit's binding.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &m_iActiveTexture);
        for (int unit = 0; unit < kUnits; ++unit) {
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_aBindings[unit]);
        }
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_iArrayBuffer);
        for (int i = 0; i < kAttributes; ++i) {
            Attribute& a = m_aAttributes[i];
            const auto location = static_cast<GLuint>(i);
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &a.enabled);
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_SIZE, &a.size);
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_TYPE, &a.type);
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &a.normalized);
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &a.stride);
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &a.buffer);
            glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &a.pointer);
            glGetVertexAttribfv(location, GL_CURRENT_VERTEX_ATTRIB, a.current);
        }
        m_bBlend = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_BLEND_SRC_RGB, &m_aBlendFunc[0]);
        glGetIntegerv(GL_BLEND_DST_RGB, &m_aBlendFunc[1]);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_aBlendFunc[2]);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &m_aBlendFunc[3]);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &m_aBlendEquation[0]);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &m_aBlendEquation[1]);
        glGetFloatv(GL_BLEND_COLOR, m_aBlendColour);
        m_bScissor = glIsEnabled(GL_SCISSOR_TEST);
        glGetIntegerv(GL_SCISSOR_BOX, m_aScissorBox);
        glGetIntegerv(GL_VIEWPORT, m_aViewport);
        glGetBooleanv(GL_COLOR_WRITEMASK, m_aColourMask);
        m_bCull = glIsEnabled(GL_CULL_FACE);
        glGetIntegerv(GL_CULL_FACE_MODE, &m_iCullMode);
        glGetIntegerv(GL_FRONT_FACE, &m_iFrontFace);
        glGetFloatv(GL_LINE_WIDTH, &m_fLineWidth);
    }
    // Runs when the drawing function returns, after its last draw.
    ~SavedState()
    {
        glUseProgram(static_cast<GLuint>(m_iProgram));
        for (int unit = 0; unit < kUnits; ++unit) {
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_aBindings[unit]));
        }
        // Set after the loop, which leaves the last unit active.
        glActiveTexture(static_cast<GLenum>(m_iActiveTexture));
        for (int i = 0; i < kAttributes; ++i) {
            const Attribute& a = m_aAttributes[i];
            const auto location = static_cast<GLuint>(i);
            // glVertexAttribPointer ties the attribute to the buffer bound at that moment, so each
            // attribute's own buffer is bound before its pointer is set. The general array buffer
            // binding can only be put back after the loop.
            glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(a.buffer));
            glVertexAttribPointer(location, a.size, static_cast<GLenum>(a.type), static_cast<GLboolean>(a.normalized),
                                  a.stride, a.pointer);
            a.enabled != 0 ? glEnableVertexAttribArray(location) : glDisableVertexAttribArray(location);
            glVertexAttrib4fv(location, a.current);
        }
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(m_iArrayBuffer));
        m_bBlend != GL_FALSE ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glBlendFuncSeparate(static_cast<GLenum>(m_aBlendFunc[0]), static_cast<GLenum>(m_aBlendFunc[1]),
                            static_cast<GLenum>(m_aBlendFunc[2]), static_cast<GLenum>(m_aBlendFunc[3]));
        glBlendEquationSeparate(static_cast<GLenum>(m_aBlendEquation[0]), static_cast<GLenum>(m_aBlendEquation[1]));
        glBlendColor(m_aBlendColour[0], m_aBlendColour[1], m_aBlendColour[2], m_aBlendColour[3]);
        m_bScissor != GL_FALSE ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
        glScissor(m_aScissorBox[0], m_aScissorBox[1], m_aScissorBox[2], m_aScissorBox[3]);
        glViewport(m_aViewport[0], m_aViewport[1], m_aViewport[2], m_aViewport[3]);
        glColorMask(m_aColourMask[0], m_aColourMask[1], m_aColourMask[2], m_aColourMask[3]);
        m_bCull != GL_FALSE ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        glCullFace(static_cast<GLenum>(m_iCullMode));
        glFrontFace(static_cast<GLenum>(m_iFrontFace));
        glLineWidth(m_fLineWidth);
    }
    // A copy would put the state back a second time, at the end of its own life.
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    // The starting values are GL's own defaults for an attribute array: 4 floats, not normalized,
    // tightly packed, no buffer.
    struct Attribute {
        GLint enabled = 0, size = 4, type = GL_FLOAT, normalized = 0, stride = 0, buffer = 0;
        void* pointer = nullptr;
        GLfloat current[4] = {};
    };
    GLint m_iProgram = 0;
    GLint m_iActiveTexture = GL_TEXTURE0;
    GLint m_aBindings[kUnits] = {};
    GLint m_iArrayBuffer = 0;
    Attribute m_aAttributes[kAttributes];
    GLboolean m_bBlend = GL_FALSE;
    GLint m_aBlendFunc[4] = {};
    GLint m_aBlendEquation[2] = {};
    GLfloat m_aBlendColour[4] = {};
    GLboolean m_bScissor = GL_FALSE;
    GLint m_aScissorBox[4] = {};
    GLint m_aViewport[4] = {};
    GLboolean m_aColourMask[4] = {};
    GLboolean m_bCull = GL_FALSE;
    GLint m_iCullMode = GL_BACK;
    GLint m_iFrontFace = GL_CCW;
    GLfloat m_fLineWidth = 1.0f;
};
} // namespace

// ---- Recording --------------------------------------------------------------------

void InterfaceDrawList::Begin(const std::function<void()>& drawNow)
{
    // Only this pass's records are dropped; the last pass stays for MarkChanges. The callback is
    // kept for TextureChanging, which runs it when recording has to end early.
    m_aWords.clear();
    m_aDraws.clear();
    m_aRead.clear();
    m_DrawNow = drawNow;
    // One list at a time receives texture changes: a later Begin on another list takes over.
    g_pRecording = this;
    // Program names are made anew with a new context: their inputs are
    // looked up anew each pass.
    m_Programs.clear();
    // Record accepts only draws that go to the framebuffer bound here.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_iFrameBuffer);
    m_bRecording = true;
}

// The records stay, so they can still be drawn, compared or kept by End. The global pointer is
// cleared only when it is this list's, so stopping one list does not cut off another that began
// later.
void InterfaceDrawList::StopRecording()
{
    m_bRecording = false;
    if (g_pRecording == this)
        g_pRecording = nullptr;
}

// Recorded draws name their textures but hold no copy of the texels, so drawing them later would
// show the new picture. If one of them reads this texture, the callback runs now and recording
// ends. Textures that no draw has read yet need nothing.
void InterfaceDrawList::TextureChanging(uint32_t texture)
{
    if (m_bRecording && m_DrawNow && std::find(m_aRead.begin(), m_aRead.end(), texture) != m_aRead.end()) {
        m_DrawNow();
        StopRecording();
    }
}

// Asks GL for a program's active uniforms and attributes once per pass and keeps the locations, so
// further draws with the same program skip the lookups by name.
const InterfaceDrawList::ProgramInputs& InterfaceDrawList::InputsOf(uint32_t program)
{
    const auto found = m_Programs.find(program);
    if (found != m_Programs.end())
        return found->second;
    ProgramInputs& inputs = m_Programs[program];
    GLint count = 0, longest = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // At least two bytes long, even when the program has no uniforms and GL reports a longest name
    // of 0.
    std::vector<char> name(static_cast<size_t>(std::max(longest, 1)) + 1);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        GLsizei length = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size, &type,
                           name.data());
        std::string_view base(name.data(), static_cast<size_t>(std::max(length, 0)));
        // GL reports an array under the name of its first element, so the suffix is cut off and
        // each element is looked up by itself: "tint[0]" with size 3 gives tint[0], tint[1] and
        // tint[2]. With size 1 the bare name is used, which GL takes as the first element.
        if (base.size() > 3 && base.substr(base.size() - 3) == "[0]")
            base.remove_suffix(3);
        for (GLint element = 0; element < size; ++element) {
            m_sName.assign(base);
            if (size > 1)
                m_sName += "[" + std::to_string(element) + "]";
            const GLint location = glGetUniformLocation(program, m_sName.c_str());
            // Built-in uniforms are listed as active but have no location, so they are left out.
            if (location >= 0)
                inputs.uniforms.push_back({location, type});
        }
    }
    glGetProgramiv(program, GL_ACTIVE_ATTRIBUTES, &count);
    glGetProgramiv(program, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &longest);
    name.assign(static_cast<size_t>(std::max(longest, 1)) + 1, '\0');
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveAttrib(program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), nullptr, &size, &type,
                          name.data());
        const GLint location = glGetAttribLocation(program, name.data());
        if (location >= 0)
            inputs.attributes.push_back(location);
    }
    // Sorted by location, so the order of attribute records and copied vertices does not depend on
    // the order in which GL lists them.
    std::sort(inputs.attributes.begin(), inputs.attributes.end());
    return inputs;
}

// True means the caller has nothing more to do: the draw was recorded, or it would draw nothing.
// False means it could not be recorded and nothing of it was kept, so it is left to the caller.
// The words are appended in the order Apply reads them: head, uniforms, textures, attributes,
// vertices.
bool InterfaceDrawList::Record(uint32_t mode, int32_t first, int32_t count, const DamageRect& bounds)
{
    if (count <= 0 || first < 0)
        return true;   // draws nothing
    GLint value = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &value);
    // Depth and stencil results depend on buffers that the records do not describe, so such draws
    // are refused, as are those to another framebuffer.
    if (value != m_iFrameBuffer || glIsEnabled(GL_DEPTH_TEST) != GL_FALSE || glIsEnabled(GL_STENCIL_TEST) != GL_FALSE)
        return false;
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (program == 0)
        return true;   // without a program nothing is drawn
    const ProgramInputs& inputs = InputsOf(static_cast<uint32_t>(program));

    const size_t offset = m_aWords.size();
    DrawHead head = {};
    head.mode = mode;
    head.count = count;
    head.program = static_cast<uint32_t>(program);
    // What a test that is off would use is left out: it does not change
    // what the draw draws.
    head.blend = glIsEnabled(GL_BLEND);
    if (head.blend != 0) {
        glGetIntegerv(GL_BLEND_SRC_RGB, &head.blendFunc[0]);
        glGetIntegerv(GL_BLEND_DST_RGB, &head.blendFunc[1]);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &head.blendFunc[2]);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &head.blendFunc[3]);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &head.blendEquation[0]);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &head.blendEquation[1]);
        glGetFloatv(GL_BLEND_COLOR, head.blendColour);
    }
    head.scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (head.scissor != 0)
        glGetIntegerv(GL_SCISSOR_BOX, head.scissorBox);
    glGetIntegerv(GL_VIEWPORT, head.viewport);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    for (int i = 0; i < 4; ++i)
        head.colourMask[i] = mask[i];
    head.cull = glIsEnabled(GL_CULL_FACE);
    if (head.cull != 0) {
        glGetIntegerv(GL_CULL_FACE_MODE, &head.cullMode);
        glGetIntegerv(GL_FRONT_FACE, &head.frontFace);
    }
    glGetFloatv(GL_LINE_WIDTH, &head.lineWidth);
    head.bounds[0] = bounds.x0;
    head.bounds[1] = bounds.y0;
    head.bounds[2] = bounds.x1;
    head.bounds[3] = bounds.y1;
    // Reserves the head's place. Its counts grow while the records are appended, so the head
    // itself is written at the end, over these words.
    m_aWords.resize(offset + kHeadWords);
    // Cuts off the words appended so far, so a refused draw leaves no partial block between two
    // whole ones.
    const auto fail = [&] {
        m_aWords.resize(offset);
        return false;
    };

    // The uniforms, and the units their samplers read.
    int units[kUnits];
    // Units are entered once and lie in 0 to kUnits - 1, so the array cannot overflow, even when
    // several samplers read the same unit.
    int unitCount = 0;
    for (const ProgramUniform& uniform : inputs.uniforms) {
        UniformShape shape;
        if (!ShapeOf(uniform.type, &shape))
            return fail();
        UniformValue record = {};
        record.location = uniform.location;
        record.type = uniform.type;
        if (shape.floats) {
            GLfloat values[16] = {};
            glGetUniformfv(static_cast<GLuint>(program), uniform.location, values);
            // Only the type's own values are copied, and the rest of the record stays zero: a vec2
            // fills 2 of the 16 words.
            std::memcpy(record.values, values, sizeof(GLfloat) * static_cast<size_t>(shape.values));
        } else {
            GLint values[16] = {};
            glGetUniformiv(static_cast<GLuint>(program), uniform.location, values);
            std::memcpy(record.values, values, sizeof(GLint) * static_cast<size_t>(shape.values));
            if (uniform.type == GL_SAMPLER_2D) {
                // A sampler's value is the number of a texture unit. SavedState does not cover
                // units past kUnits, so a draw that reads one is refused.
                if (values[0] < 0 || values[0] >= kUnits)
                    return fail();
                if (std::find(units, units + unitCount, values[0]) == units + unitCount)
                    units[unitCount++] = values[0];
            }
        }
        m_aWords.resize(m_aWords.size() + kUniformWords);
        Put(m_aWords, m_aWords.size() - kUniformWords, record);
        ++head.uniforms;
    }

    // The textures those units hold, with their generations.
    if (unitCount > 0) {
        // The binding can only be queried for the active unit, so the loop switches units and the
        // caller's choice is put back after it.
        GLint active = GL_TEXTURE0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        for (int i = 0; i < unitCount; ++i) {
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + units[i]));
            GLint texture = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
            // Taken while recording, so a change reported later makes the same draw in the next
            // pass compare as different.
            const uint64_t generation = InterfaceTextureGeneration(static_cast<uint32_t>(texture));
            const TextureValue record = {units[i], static_cast<uint32_t>(texture),
                                         {static_cast<uint32_t>(generation), static_cast<uint32_t>(generation >> 32)}};
            m_aWords.resize(m_aWords.size() + kTextureWords);
            Put(m_aWords, m_aWords.size() - kTextureWords, record);
            ++head.textures;
            // Each texture is listed once; TextureChanging searches this list.
            if (std::find(m_aRead.begin(), m_aRead.end(), record.texture) == m_aRead.end())
                m_aRead.push_back(record.texture);
        }
        glActiveTexture(static_cast<GLenum>(active));
    }

    // The attributes: an array's vertices are copied, as its memory is the
    // caller's.
    struct Source {
        const uint8_t* pointer;
        int size;
        int stride;
    };
    Source sources[kAttributes];
    int sourceCount = 0;
    for (const int32_t location : inputs.attributes) {
        // Locations at or past the limit would overrun the arrays here and in Apply. Below it,
        // each location adds at most one source, so sources has room.
        if (location >= kAttributes)
            return fail();
        const auto index = static_cast<GLuint>(location);
        AttributeValue record = {};
        record.location = location;
        GLint enabled = 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        if (enabled != 0) {
            GLint buffer = 0, size = 0, type = 0, stride = 0, normalized = 0;
            void* pointer = nullptr;
            glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
            glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
            glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type);
            glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
            glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &normalized);
            glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
            // Only float arrays in the caller's own memory are copied. Data in a buffer object
            // cannot be read back in GLES2, and there the pointer would be an offset.
            if (buffer != 0 || type != GL_FLOAT || size < 1 || size > 4 || pointer == nullptr)
                return fail();
            record.size = size;
            record.normalized = normalized;
            // A stride of 0 means tightly packed in GL, so 2 floats give a step of 8 bytes.
            const int step = stride > 0 ? stride : size * static_cast<int>(sizeof(float));
            // The first vertex is worked into the pointer: with first 6 and a step of 20 bytes,
            // reading starts 120 bytes in. The copy thus begins at vertex 0, and draws that differ
            // only in first can compare as equal.
            sources[sourceCount++] = {static_cast<const uint8_t*>(pointer) + static_cast<std::ptrdiff_t>(first) * step, size,
                                      step};
        } else {
            glGetVertexAttribfv(index, GL_CURRENT_VERTEX_ATTRIB, record.current);
        }
        m_aWords.resize(m_aWords.size() + kAttributeWords);
        Put(m_aWords, m_aWords.size() - kAttributeWords, record);
        ++head.attributes;
    }
    for (int i = 0; i < sourceCount; ++i) {
        const Source& source = sources[i];
        const size_t at = m_aWords.size();
        // Each array is unpacked into a run of its own without gaps, so interleaved input becomes
        // separate runs: 6 vertices of 2 floats take 12 words. The source pointer is the caller's,
        // so growing m_aWords does not disturb it.
        m_aWords.resize(at + static_cast<size_t>(source.size) * static_cast<size_t>(count));
        for (int32_t vertex = 0; vertex < count; ++vertex)
            std::memcpy(&m_aWords[at + static_cast<size_t>(vertex) * source.size],
                        source.pointer + static_cast<std::ptrdiff_t>(vertex) * source.stride,
                        sizeof(float) * static_cast<size_t>(source.size));
        head.vertexWords += source.size * count;
    }
    // All counts are final now. This must come before the hash, which covers the head too.
    Put(m_aWords, offset, head);

    Draw draw;
    draw.offset = offset;
    draw.words = m_aWords.size() - offset;
    // Hashes the whole block as bytes, with the vertices and the texture generations.
    draw.hash = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(&m_aWords[offset]), draw.words * sizeof(uint32_t)));
    draw.bounds = bounds;
    m_aDraws.push_back(draw);
    return true;
}

// ---- Matching with the last pass -----------------------------------------------------

bool InterfaceDrawList::Same(const std::vector<uint32_t>& words, const Draw& a, const std::vector<uint32_t>& lastWords,
                             const Draw& b) const
{
    // The hash and the length rule out most different draws cheaply. Equal hashes do not prove
    // equal draws, so the words are compared as well, and the length test keeps memcmp inside both
    // blocks.
    return a.hash == b.hash && a.words == b.words &&
           std::memcmp(&words[a.offset], &lastWords[b.offset], a.words * sizeof(uint32_t)) == 0;
}

// Marks where this pass differs from the last one, covering both the old and the new place of each
// change. False means there is no kept pass to compare with and nothing was marked, so the caller
// cannot take the damage as complete.
bool InterfaceDrawList::MarkChanges(FrameDamage& damage)
{
    if (!m_bLastKept)
        return false;
    const size_t last = m_aLastDraws.size(), now = m_aDraws.size();
    // The first index is into the last pass, the second into this one.
    const auto same = [&](size_t i, size_t j) { return Same(m_aWords, m_aDraws[j], m_aLastWords, m_aLastDraws[i]); };
    // What stayed at both ends.
    size_t front = 0;
    while (front < last && front < now && same(front, front))
        ++front;
    size_t back = 0;
    // The limits keep the back from counting a draw already in the front. For a last pass A B and
    // now A B B, the front takes 2 and the back must stay 0, leaving one new B to mark.
    while (back < last - front && back < now - front && same(last - 1 - back, now - 1 - back))
        ++back;
    // Between them the longest run of draws that stayed, in order, by their
    // hashes (a pair matched by hash alone counts as changed).
    const size_t a = last - front - back, b = now - front - back;
    // One array for both passes: the first a entries are the last pass's middle draws, the next b
    // entries are this pass's.
    m_aMatched.assign(a + b, 0);
    // When the table would be too large, all entries stay 0 and the whole middle part is marked.
    // The limit also lets a cell fit 16 bits: with (a + 1) * (b + 1) at most 2^20, the shorter
    // side has at most 1023 draws.
    if (a > 0 && b > 0 && (a + 1) * (b + 1) <= kMatchTableLimit) {
        const size_t columns = b + 1;
        m_aTable.assign((a + 1) * columns, 0);
        const auto hashOf = [](const std::vector<Draw>& draws, size_t i) { return draws[i].hash; };
        // A cell holds the longest common run, in order, of the draws from i and from j to the
        // end. Filling from the end means the cells it needs are ready, and the extra last row and
        // column of zeros serve as the end.
        for (size_t i = a; i-- > 0;)
            for (size_t j = b; j-- > 0;)
                m_aTable[i * columns + j] =
                    hashOf(m_aLastDraws, front + i) == hashOf(m_aDraws, front + j)
                        ? static_cast<uint16_t>(m_aTable[(i + 1) * columns + j + 1] + 1)
                        : std::max(m_aTable[(i + 1) * columns + j], m_aTable[i * columns + j + 1]);
        // Walks from the start along the longest run. Last A B C D and now A C X D leave B C
        // against C X: B is skipped as the cell below holds 1 and the one beside it 0, C matches
        // C, so B and X get marked.
        for (size_t i = 0, j = 0; i < a && j < b;) {
            if (hashOf(m_aLastDraws, front + i) == hashOf(m_aDraws, front + j)) {
                if (same(front + i, front + j))
                    m_aMatched[i] = m_aMatched[a + j] = 1;
                ++i;
                ++j;
            } else if (m_aTable[(i + 1) * columns + j] >= m_aTable[i * columns + j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // A draw that went away or changed must have its old area repainted, or its picture would stay
    // on the window.
    for (size_t i = 0; i < a; ++i)
        if (m_aMatched[i] == 0)
            damage.Mark(m_aLastDraws[front + i].bounds);
    // The new or changed draws need their present area drawn too; a draw that moved is thus marked
    // in both places.
    for (size_t j = 0; j < b; ++j)
        if (m_aMatched[a + j] == 0)
            damage.Mark(m_aDraws[front + j].bounds);
    return true;
}

// Marks the area of every draw of the last pass, changed or not. Without a kept pass nothing is
// marked.
void InterfaceDrawList::MarkLastPass(FrameDamage& damage) const
{
    if (!m_bLastKept)
        return;
    for (const Draw& draw : m_aLastDraws)
        damage.Mark(draw.bounds);
}

// ---- Drawing ----------------------------------------------------------------------

void InterfaceDrawList::Apply(const Draw& draw, DamageRect* pScissor, bool* pScissored) const
{
    // Reads the block in the order Record wrote it and sets the GL state from it. The scissor is
    // not set but handed back as a rectangle, so the caller can narrow it first: x 10, y 20, width
    // 30, height 40 become 10, 20, 40, 60.
    size_t at = draw.offset;
    const DrawHead head = Take<DrawHead>(m_aWords, at);
    at += kHeadWords;
    glUseProgram(head.program);
    for (int32_t i = 0; i < head.uniforms; ++i, at += kUniformWords) {
        const UniformValue record = Take<UniformValue>(m_aWords, at);
        UniformShape shape;
        // The result needs no check, as Record keeps only uniforms whose type ShapeOf knows.
        ShapeOf(record.type, &shape);
        GLfloat floats[16];
        GLint integers[16];
        // The stored words are the same bits either way; the shape decides below which of the two
        // copies is used.
        std::memcpy(floats, record.values, sizeof floats);
        std::memcpy(integers, record.values, sizeof integers);
        if (shape.matrix) {
            if (shape.values == 4)
                glUniformMatrix2fv(record.location, 1, GL_FALSE, floats);
            else if (shape.values == 9)
                glUniformMatrix3fv(record.location, 1, GL_FALSE, floats);
            else
                glUniformMatrix4fv(record.location, 1, GL_FALSE, floats);
        } else if (shape.floats) {
            switch (shape.values) {
            case 1: glUniform1fv(record.location, 1, floats); break;
            case 2: glUniform2fv(record.location, 1, floats); break;
            case 3: glUniform3fv(record.location, 1, floats); break;
            default: glUniform4fv(record.location, 1, floats); break;
            }
        } else {
            switch (shape.values) {
            case 1: glUniform1iv(record.location, 1, integers); break;
            case 2: glUniform2iv(record.location, 1, integers); break;
            case 3: glUniform3iv(record.location, 1, integers); break;
            default: glUniform4iv(record.location, 1, integers); break;
            }
        }
    }
    // Leaves the last of these units active; SavedState puts the caller's unit back.
    for (int32_t i = 0; i < head.textures; ++i, at += kTextureWords) {
        const TextureValue record = Take<TextureValue>(m_aWords, at);
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + record.unit));
        glBindTexture(GL_TEXTURE_2D, record.texture);
    }
    // Only the draw's own arrays are on (another's memory may be gone), read
    // from memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    bool on[kAttributes] = {};
    // The vertices begin after the last attribute record, so one index walks the records while
    // this one walks the vertices.
    size_t vertices = at + static_cast<size_t>(head.attributes) * kAttributeWords;
    for (int32_t i = 0; i < head.attributes; ++i, at += kAttributeWords) {
        const AttributeValue record = Take<AttributeValue>(m_aWords, at);
        const auto location = static_cast<GLuint>(record.location);
        if (record.size > 0) {
            on[record.location] = true;
            // The pointer leads straight into m_aWords, which must not grow or be cleared until
            // the draw is submitted. Stride 0 fits because Record packed the vertices.
            glVertexAttribPointer(location, record.size, GL_FLOAT, static_cast<GLboolean>(record.normalized), 0,
                                  &m_aWords[vertices]);
            // Arrays that are off have no vertices stored, so only this branch moves on, by the
            // same size * count that Record appended.
            vertices += static_cast<size_t>(record.size) * static_cast<size_t>(head.count);
        } else {
            glVertexAttrib4fv(location, record.current);
        }
    }
    // Arrays left on by an earlier draw or by the caller are turned off too, as GL could otherwise
    // read through their pointers.
    for (int i = 0; i < kAttributes; ++i)
        on[i] ? glEnableVertexAttribArray(static_cast<GLuint>(i)) : glDisableVertexAttribArray(static_cast<GLuint>(i));
    if (head.blend != 0) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(static_cast<GLenum>(head.blendFunc[0]), static_cast<GLenum>(head.blendFunc[1]),
                            static_cast<GLenum>(head.blendFunc[2]), static_cast<GLenum>(head.blendFunc[3]));
        glBlendEquationSeparate(static_cast<GLenum>(head.blendEquation[0]), static_cast<GLenum>(head.blendEquation[1]));
        glBlendColor(head.blendColour[0], head.blendColour[1], head.blendColour[2], head.blendColour[3]);
    } else {
        glDisable(GL_BLEND);
    }
    glViewport(head.viewport[0], head.viewport[1], head.viewport[2], head.viewport[3]);
    glColorMask(static_cast<GLboolean>(head.colourMask[0]), static_cast<GLboolean>(head.colourMask[1]),
                static_cast<GLboolean>(head.colourMask[2]), static_cast<GLboolean>(head.colourMask[3]));
    if (head.cull != 0) {
        glEnable(GL_CULL_FACE);
        glCullFace(static_cast<GLenum>(head.cullMode));
        glFrontFace(static_cast<GLenum>(head.frontFace));
    } else {
        glDisable(GL_CULL_FACE);
    }
    glLineWidth(head.lineWidth);
    *pScissored = head.scissor != 0;
    *pScissor = {head.scissorBox[0], head.scissorBox[1], head.scissorBox[0] + head.scissorBox[2],
                 head.scissorBox[1] + head.scissorBox[3]};
}

// Needs a preceding Apply of the same draw. It starts at vertex 0, since Record copied from the
// draw's first vertex on.
void InterfaceDrawList::Submit(const Draw& draw) const
{
    const DrawHead head = Take<DrawHead>(m_aWords, draw.offset);
    glDrawArrays(static_cast<GLenum>(head.mode), 0, head.count);
}

void InterfaceDrawList::DrawAsRecorded(const Draw& draw) const
{
    DamageRect scissor;
    bool scissored = false;
    Apply(draw, &scissor, &scissored);
    if (scissored) {
        glEnable(GL_SCISSOR_TEST);
        // Turns the edges back into the width and height that glScissor takes.
        glScissor(scissor.x0, scissor.y0, scissor.x1 - scissor.x0, scissor.y1 - scissor.y0);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    Submit(draw);
}

void InterfaceDrawList::DrawAll() const
{
    if (m_aDraws.empty())
        return;
    // Built after the test for an empty list, so that case costs no GL queries. One saved state
    // serves all draws, as Apply sets the state each of them needs.
    const SavedState saved;
    for (const Draw& draw : m_aDraws)
        DrawAsRecorded(draw);
}

// An index past the recorded draws does nothing.
void InterfaceDrawList::DrawOne(size_t draw) const
{
    if (draw >= m_aDraws.size())
        return;
    const SavedState saved;
    DrawAsRecorded(m_aDraws[draw]);
}

// Draws are the outer loop, so where they overlap they are painted in recorded order within each
// rectangle. The rectangles should not overlap each other, or a blended draw would be added twice
// there; those from one FrameDamage::GetRects call into an empty vector do not.
void InterfaceDrawList::DrawWithin(const std::vector<DamageRect>& rects) const
{
    if (m_aDraws.empty() || rects.empty())
        return;
    const SavedState saved;
    glEnable(GL_SCISSOR_TEST);
    for (const Draw& draw : m_aDraws) {
        bool applied = false;
        DamageRect scissor = {};
        bool scissored = false;
        for (const DamageRect& rect : rects) {
            DamageRect part;
            // The intersection only decides whether the draw is needed for this rectangle. The
            // scissor below uses the rectangle itself, not the cut with the bounds.
            if (!Intersect(draw.bounds, rect, &part))
                continue;
            // The state is set once per draw, at the first rectangle it meets; between rectangles
            // only the scissor changes. A draw that meets none costs no GL calls.
            if (!applied) {
                Apply(draw, &scissor, &scissored);
                applied = true;
            }
            // The part of the rectangle the draw's own scissor box leaves.
            part = rect;
            // Without this cut, a draw would show outside its own scissor box wherever a rectangle
            // reaches past it.
            if (scissored && !Intersect(part, scissor, &part))
                continue;
            glScissor(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
            Submit(draw);
        }
    }
}

void InterfaceDrawList::End(bool kept)
{
    StopRecording();
    // With kept false the old last pass is not erased, but MarkChanges and MarkLastPass ignore it
    // from here on.
    m_bLastKept = kept;
    if (kept) {
        // Words and draws must be swapped together, since each draw holds an offset into its own
        // words. Swapping also keeps the older pass's memory for recording the next one.
        m_aLastWords.swap(m_aWords);
        m_aLastDraws.swap(m_aDraws);
    }
    // After a swap this drops the pass before last; without one it drops the pass just recorded.
    m_aWords.clear();
    m_aDraws.clear();
}

// Drops both passes and the program inputs, so the next MarkChanges returns false until a pass has
// been kept again.
void InterfaceDrawList::Forget()
{
    StopRecording();
    m_bLastKept = false;
    m_aWords.clear();
    m_aDraws.clear();
    m_aLastWords.clear();
    m_aLastDraws.clear();
    m_Programs.clear();
}
