/*
 * Vectors, colours and 2D transforms are plain values here: arithmetic returns new values, and
 * only the compound assignments change their operand. Affine2 builds on Vec2, with Trs making a
 * map from translation, angle and scale, the product chaining maps, and the accessors reading the
 * parts back. Angles go in and come out in degrees and are radians only inside the trigonometry.
 * Nearly zero lengths and determinants get a fixed result instead of a division.
 */
#pragma once
// Small value types for positions, directions, colours and 2D transforms.

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares the components exactly, with no tolerance, so two results that differ only by
    // rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared: to test for a distance within 5,
    // compare this with 25.
    [[nodiscard]] constexpr float SqrLength() const { return x * x + y * y; }
    [[nodiscard]] Vec2 Normalized() const {
        // The result has length 1, or is (0, 0) when the input is too short to have a usable
        // direction. (3, 4) has length 5 and gives (0.6, 0.8).
        float len = Length();
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    [[nodiscard]] static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    [[nodiscard]] static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped, so 1.5 lands half the distance beyond b.
    [[nodiscard]] static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Moves from `from` towards `to` by at most `maxStep`, never past it.
    [[nodiscard]] static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
        Vec2 d = to - from;
        float len = d.Length();
        // Returning `to` itself makes arrival exact, so callers may test it with ==. The second
        // check prevents a division by zero when the points coincide and maxStep is negative. From
        // (0, 0) to (3, 4) with maxStep 2, the factor is 2 / 5 and the result (1.2, 1.6).
        if (len <= maxStep || len < 1e-9f) return to;
        return from + d * (maxStep / len);
    }
};

inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0.0f) : x(ax), y(ay), z(az) {}
    constexpr Vec3(Vec2 v, float az = 0.0f)
        : x(v.x), y(v.y), z(az) {}  // NOLINT: implicit by design

    // A Vec2 turns into a Vec3 implicitly, but the way back drops z and so has to be asked for.
    [[nodiscard]] constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included; opaque white, the default colour, leaves the other
    // operand unchanged.
    [[nodiscard]] constexpr Color operator*(Color o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }
    // "#rrggbb" or "#rrggbbaa" written as 0xRRGGBB / 0xRRGGBBAA.
    [[nodiscard]] static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A 2D affine map: rotation/scale in (a b; c d), translation (tx, ty).
//   x' = a*x + b*y + tx,  y' = c*x + d*y + ty
struct Affine2 {
    // The defaults form the identity map, which is also what Inverse returns when it has no
    // answer.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Scale, then rotate counter-clockwise by `degrees`, then translate.
    [[nodiscard]] static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
        // (a, c) is the rotated x axis times s.x and (b, d) the rotated y axis times s.y. With t
        // (10, 0), 90 degrees and s (2, 1), the point (1, 0) is stretched to (2, 0), turned to (0,
        // 2) and moved to (10, 2).
        float rad = degrees * kDegToRad;
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, t.x, t.y};
    }
    [[nodiscard]] constexpr Vec2 Apply(Vec2 p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty};
    }
    // Leaves the translation out, as directions and offsets between points need.
    [[nodiscard]] constexpr Vec2 ApplyVector(Vec2 v) const {
        return {a * v.x + b * v.y, c * v.x + d * v.y};
    }
    // The right operand acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)) up to rounding. A
    // parent's map therefore belongs on the left of its child's.
    [[nodiscard]] constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] Affine2 Inverse() const {
        float det = a * d - b * c;
        // A map flattened by a zero scale cannot be undone; the caller gets the identity, with no
        // other sign of it.
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone after the linear part, so it has to pass through the inverted
        // matrix before it is negated.
        return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
    }
    [[nodiscard]] Vec2 Translation() const { return {tx, ty}; }
    [[nodiscard]] float RotationDegrees() const { return std::atan2(c, a) * kRadToDeg; }
    [[nodiscard]] Vec2 Scale() const {
        // sx is a length and never negative, so a mirror shows up in y through the sign of the
        // determinant. Scale (-1, 1) without rotation reads back as (1, -1) with a half turn from
        // RotationDegrees, which together describe the same map.
        float det = a * d - b * c;
        float sx = std::sqrt(a * a + c * c);
        return {sx, sx > 1e-9f ? det / sx : 0.0f};
    }
};

// Needs lo <= hi. A NaN fails both comparisons and comes back unchanged.
[[nodiscard]] constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
[[nodiscard]] constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
[[nodiscard]] constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
