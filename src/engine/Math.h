/*
 * Small value types for positions and colours, with componentwise arithmetic, and a factor for
 * turning degrees into radians.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
    // Compares the floats exactly, with no tolerance, so two calculations of the same point may
    // differ.
    friend bool operator==(Vector2 a, Vector2 b) = default;
    // Skips the square root, which is enough for comparing lengths: (3, 4) gives 25 where
    // Magnitude gives 5.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static Vector3 One() { return {1, 1, 1}; }
};

struct Color {
    // Opaque white by default, whereas the vectors start at zero.
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(Color x, Color y) = default;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
};

// Multiply degrees by it: 90 becomes about 1.5708.
inline constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

}  // namespace engine
