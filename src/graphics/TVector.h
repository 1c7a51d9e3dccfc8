#pragma once
// Small value vectors of the drawing code: corner positions and texture coordinates.

template <typename T>
struct TVector2D {
    T x{};
    T y{};
    constexpr TVector2D() = default;
    constexpr TVector2D(T ax, T ay) : x(ax), y(ay) {}
};

template <typename T>
struct TVector3D {
    T x{};
    T y{};
    T z{};
    constexpr TVector3D() = default;
    constexpr TVector3D(T ax, T ay, T az = T{}) : x(ax), y(ay), z(az) {}
};
