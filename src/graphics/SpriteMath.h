/*
 * Compares floats within a tolerance and rotates vertices on the CPU. A matrix starts as the
 * identity, SetRotationRadians writes its rotation part, and TransformVect then applies it to one
 * vertex at a time, in place.
 */
#pragma once
// The small maths of sprite rotation: tolerant comparison, and a 4x4 matrix that turns
// vertices about the three axes (translation in M12..M14).

#include <cmath>

#include "graphics/TVector.h"

// Both bounds count as equal, and a NaN on either side gives false.
inline bool Equals(float a, float b, float tolerance) {
    return a - tolerance <= b && b <= a + tolerance;
}
inline double Sin(double v) {
    return std::sin(v);
}
inline double Cos(double v) {
    return std::cos(v);
}

template <typename T>
bool VEquals(const TVector3D<T>& a, const TVector3D<T>& b, T tolerance) {
    return Equals(a.x, b.x, tolerance) && Equals(a.y, b.y, tolerance) && Equals(a.z, b.z, tolerance);
}

template <typename T>
struct TMatrix4 {
    T M[16];

    TMatrix4() { MakeIdentity(); }

    void MakeIdentity() {
        for (int i = 0; i < 16; ++i) M[i] = T(0);
        M[0] = M[5] = M[10] = M[15] = T(1);
    }

    // Only the rotation elements change; the others keep their values.
    void SetRotationRadians(const TVector3D<T>& v) {
        // The angles act about x first, then y, then z. With only z at a quarter turn, M[1] is 1
        // and M[4] is -1, so (1, 0, 0) turns into (0, 1, 0).
        const double cx = Cos(v.x), sx = Sin(v.x);
        const double cy = Cos(v.y), sy = Sin(v.y);
        const double cz = Cos(v.z), sz = Sin(v.z);
        M[0] = static_cast<T>(cy * cz);
        M[1] = static_cast<T>(cy * sz);
        M[2] = static_cast<T>(-sy);
        M[4] = static_cast<T>(sx * sy * cz - cx * sz);
        M[5] = static_cast<T>(sx * sy * sz + cx * cz);
        M[6] = static_cast<T>(sx * cy);
        M[8] = static_cast<T>(cx * sy * cz + sx * sz);
        M[9] = static_cast<T>(cx * sy * sz - sx * cz);
        M[10] = static_cast<T>(cx * cy);
    }

    void TransformVect(TVector3D<T>& v) const {
        // The results wait in locals because each sum needs the old x, y and z.
        const T x = v.x * M[0] + v.y * M[4] + v.z * M[8] + M[12];
        const T y = v.x * M[1] + v.y * M[5] + v.z * M[9] + M[13];
        const T z = v.x * M[2] + v.y * M[6] + v.z * M[10] + M[14];
        v.x = x;
        v.y = y;
        v.z = z;
    }
};
