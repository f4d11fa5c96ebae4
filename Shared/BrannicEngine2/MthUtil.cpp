// Math helpers shared by the engine, the GUI and the HUD.
#include "Shared/BrannicEngine2/MthUtil.h"

#include <cmath>

#include "Shared/BrannicEngine2/DebugLog.h"

// These are stateless helpers: thin wrappers over the standard float functions, vector lengths and
// directions, and builders for a transform kept as three axis columns and a translation column.
// The matrix builders share SetAxes, which leaves the translation alone, so each builder decides
// whether to clear, set or keep it. Points are transformed as columns, and Multiply composes two
// transforms so that the first one given acts first. Results are written through reference or
// array parameters where a plain float will not do.
float MthAbs(float value) { return std::fabs(value); }
float MthSqrt(float value) { return std::sqrt(value); }
float MthCos(float radians) { return std::cos(radians); }
float MthSin(float radians) { return std::sin(radians); }
float MthAtan2(float y, float x) { return std::atan2(y, x); }
float MthRound(float value) { return std::round(value); }
float MthFmod(float a, float b) { return std::fmod(a, b); }

void MthNextPowerOfTwo(int& value)
{
    if (value <= 0)
        return;
    // The power doubles until it reaches the value, so 5 becomes 8 and 8 stays 8. It is unsigned
    // so that it can reach 2^31 without signed overflow.
    unsigned power = 1;
    while (power < static_cast<unsigned>(value))
        power <<= 1;
    value = static_cast<int>(power);
}

float MthVector2_LengthSquared(const Vector2& v) { return v.x * v.x + v.y * v.y; }
float MthVector2_Length(const Vector2& v) { return std::sqrt(MthVector2_LengthSquared(v)); }
Vector2 MthVector2_Negate(const Vector2& v) { return {-v.x, -v.y}; }

float MthVector2_DistanceSquared(const Vector2& a, const Vector2& b)
{
    return MthVector2_LengthSquared({b.x - a.x, b.y - a.y});
}

float MthVector2_Distance(const Vector2& a, const Vector2& b)
{
    return std::sqrt(MthVector2_DistanceSquared(a, b));
}

void MthVector2_Normalize(Vector2& v)
{
    float length = MthVector2_Length(v);
    // A zero vector is logged and left as it is, since dividing by its length would fill it with
    // NaN.
    if (length == 0.0f) {
        DebugLog("MthVector2_Normalize: Divide by zero!");
        return;
    }
    v.x /= length;
    v.y /= length;
}

void MthVector3_Normalize(Vector3& v)
{
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length == 0.0f) {
        DebugLog("MthVector3_Normalize: Divide by zero!");
        return;
    }
    v.x /= length;
    v.y /= length;
    v.z /= length;
}

// The result is the unit vector from a towards b: from (1, 0, 0) to (4, 4, 0) the difference (3,
// 4, 0) has length 5 and gives (0.6, 0.8, 0). When the points coincide it stays zero.
void MthVector3_Direction(const Vector3& a, const Vector3& b, Vector3& out)
{
    out = {b.x - a.x, b.y - a.y, b.z - a.z};
    MthVector3_Normalize(out);
}

float MthVector3_Distance(const Vector3& a, const Vector3& b)
{
    float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

namespace {
// The first pair is the image of the x axis and the second that of the y axis. Column 3 is not
// written, so a caller with a fresh matrix must set the translation itself.
void SetAxes(Matrix43& m, float xx, float xy, float yx, float yy, float zz)
{
    m.M[0][0] = xx; m.M[0][1] = xy; m.M[0][2] = 0.0f;
    m.M[1][0] = yx; m.M[1][1] = yy; m.M[1][2] = 0.0f;
    m.M[2][0] = 0.0f; m.M[2][1] = 0.0f; m.M[2][2] = zz;
}
} // namespace

void MthMatrix34_Identity(Matrix43& m)
{
    SetAxes(m, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    MthMatrix34_SetTranslationXYZ(m, 0.0f, 0.0f, 0.0f);
}

// The z translation keeps its old value, so the matrix must already hold one.
void MthMatrix34_SetTranslation2(Matrix43& m, const Vector2& t)
{
    m.M[3][0] = t.x;
    m.M[3][1] = t.y;
}

void MthMatrix34_SetTranslation3(Matrix43& m, const Vector3& t)
{
    MthMatrix34_SetTranslationXYZ(m, t.x, t.y, t.z);
}

void MthMatrix34_SetTranslationXYZ(Matrix43& m, float x, float y, float z)
{
    m.M[3][0] = x;
    m.M[3][1] = y;
    m.M[3][2] = z;
}

void MthMatrix34_GetTranslation2(const Matrix43& m, Vector2& out)
{
    out = {m.M[3][0], m.M[3][1]};
}

void MthMatrix34_GetTranslation3(const Matrix43& m, Vector3& out)
{
    out = {m.M[3][0], m.M[3][1], m.M[3][2]};
}

// A positive angle turns x towards y: a quarter turn takes (1, 0) to (0, 1).
void MthMatrix34_SetRotationZ(Matrix43& m, float radians)
{
    float c = std::cos(radians), s = std::sin(radians);
    SetAxes(m, c, s, -s, c, 1.0f);
}

void MthMatrix34_RotationZ(Matrix43& m, float radians)
{
    MthMatrix34_SetRotationZ(m, radians);
    MthMatrix34_SetTranslationXYZ(m, 0.0f, 0.0f, 0.0f);
}

void MthMatrix34_Scale(Matrix43& m, float sx, float sy, float sz)
{
    SetAxes(m, sx, 0.0f, 0.0f, sy, sz);
    MthMatrix34_SetTranslationXYZ(m, 0.0f, 0.0f, 0.0f);
}

void MthMatrix34_Multiply(Matrix43& out, const Matrix43& a, const Matrix43& b)
{
    // Each column of a is carried through b; only the last one, being a point and not a direction,
    // also gets b's translation. With a scaling by 2 and b moving by 5, x = 1 becomes 7. Writing
    // into a or b would spoil values that later rows and columns still read.
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 3; ++row) {
            float value = b.M[0][row] * a.M[col][0] + b.M[1][row] * a.M[col][1] + b.M[2][row] * a.M[col][2];
            if (col == 3)
                value += b.M[3][row];
            out.M[col][row] = value;
        }
    }
}

void MthMatrix34_TransformPoint3(const Matrix43& m, Vector3& p)
{
    // The copy is needed because p.x is overwritten before the y and z rows read it.
    Vector3 in = p;
    p.x = m.M[0][0] * in.x + m.M[1][0] * in.y + m.M[2][0] * in.z + m.M[3][0];
    p.y = m.M[0][1] * in.x + m.M[1][1] * in.y + m.M[2][1] * in.z + m.M[3][1];
    p.z = m.M[0][2] * in.x + m.M[1][2] * in.y + m.M[2][2] * in.z + m.M[3][2];
}

void MthMatrix34_TransformPoint2(const Matrix43& m, Vector2& p)
{
    Vector3 point{p.x, p.y, 0.0f};
    MthMatrix34_TransformPoint3(m, point);
    p = {point.x, point.y};
}

void MthMatrix34_ToMatrix44(const Matrix43& m, float out[16])
{
    // The added bottom row is 0, 0, 0, 1, which puts the translation in elements 12 to 14.
    for (int col = 0; col < 4; ++col) {
        out[col * 4 + 0] = m.M[col][0];
        out[col * 4 + 1] = m.M[col][1];
        out[col * 4 + 2] = m.M[col][2];
        out[col * 4 + 3] = col == 3 ? 1.0f : 0.0f;
    }
}

// The box is mapped to -1 to 1 on each axis: with left 0 and right 800 the x scale is 0.0025 and
// the offset -1, so 800 lands on 1. Z is negated, so -nearZ goes to -1 and -farZ to 1. The two
// bounds of each pair must differ, as their difference is a divisor.
void MthMatrix34_Ortho(Matrix43& m, float left, float right, float bottom, float top, float nearZ, float farZ)
{
    SetAxes(m, 2.0f / (right - left), 0.0f, 0.0f, 2.0f / (top - bottom), -2.0f / (farZ - nearZ));
    MthMatrix34_SetTranslationXYZ(m, -(right + left) / (right - left), -(top + bottom) / (top - bottom),
                                  -(farZ + nearZ) / (farZ - nearZ));
}
