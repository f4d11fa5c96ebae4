// Float wrappers, 2D and 3D vectors and the engine's 3x4 transform with its
// conversion to the column-major 4x4 matrices OpenGL takes.
#pragma once

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Three columns holding the images of the x, y and z axes, then the
// translation: p maps to M[0]*p.x + M[1]*p.y + M[2]*p.z + M[3].
struct Matrix43 {
    float M[4][3];
};

float MthAbs(float value);
float MthSqrt(float value);
float MthCos(float radians);
float MthSin(float radians);
float MthAtan2(float y, float x);
float MthRound(float value);          // half away from zero
float MthFmod(float a, float b);
void MthNextPowerOfTwo(int& value);   // 0 stays 0; powers of two stay

void MthVector2_Normalize(Vector2& v);
float MthVector2_Length(const Vector2& v);
float MthVector2_LengthSquared(const Vector2& v);
Vector2 MthVector2_Negate(const Vector2& v);
float MthVector2_Distance(const Vector2& a, const Vector2& b);
float MthVector2_DistanceSquared(const Vector2& a, const Vector2& b);
void MthVector3_Normalize(Vector3& v);
void MthVector3_Direction(const Vector3& a, const Vector3& b, Vector3& out);
float MthVector3_Distance(const Vector3& a, const Vector3& b);

void MthMatrix34_Identity(Matrix43& m);
void MthMatrix34_SetTranslation2(Matrix43& m, const Vector2& t);
void MthMatrix34_SetTranslation3(Matrix43& m, const Vector3& t);
void MthMatrix34_SetTranslationXYZ(Matrix43& m, float x, float y, float z);
void MthMatrix34_GetTranslation2(const Matrix43& m, Vector2& out);
void MthMatrix34_GetTranslation3(const Matrix43& m, Vector3& out);
void MthMatrix34_SetRotationZ(Matrix43& m, float radians);   // translation kept
void MthMatrix34_RotationZ(Matrix43& m, float radians);      // translation zero
void MthMatrix34_Scale(Matrix43& m, float sx, float sy, float sz);
void MthMatrix34_Multiply(Matrix43& out, const Matrix43& a, const Matrix43& b); // b after a; out distinct
void MthMatrix34_TransformPoint2(const Matrix43& m, Vector2& p);
void MthMatrix34_TransformPoint3(const Matrix43& m, Vector3& p);
void MthMatrix34_ToMatrix44(const Matrix43& m, float out[16]);
void MthMatrix34_Ortho(Matrix43& m, float left, float right, float bottom, float top, float nearZ, float farZ);
