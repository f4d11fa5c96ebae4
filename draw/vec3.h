// Points and directions in map units, and the few operations on them that
// the drawing core and the data tools share.
#pragma once

#include <cmath>

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Unit(Vec3 a)
{
    const double length = Length(a);
    return length > 0 ? a * (1 / length) : a;
}
// v turned by angle (radians) about the unit axis k (Rodrigues).
inline Vec3 TurnedAbout(Vec3 v, Vec3 k, double angle)
{
    return v * std::cos(angle) + Cross(k, v) * std::sin(angle) + k * (Dot(k, v) * (1 - std::cos(angle)));
}
