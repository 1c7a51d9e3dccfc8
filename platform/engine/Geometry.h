#pragma once
// Value types of the 2D engine: points, sizes, rectangles, colours, affine transforms
// and a column-major 4x4 matrix.

#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    void setPoint(float ax, float ay) {
        x = ax;
        y = ay;
    }
    constexpr Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    constexpr Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    constexpr Vec2 operator-() const { return Vec2(-x, -y); }
    constexpr Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    constexpr Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    // Equal within a small tolerance (float arithmetic of transforms).
    bool equals(const Vec2& o, float epsilon = 1e-4f) const;
    constexpr bool isZero() const { return x == 0.f && y == 0.f; }
    float getLength() const;
    constexpr float getLengthSq() const { return x * x + y * y; }
    float getDistance(const Vec2& o) const { return (*this - o).getLength(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const;
    // Angle of the vector in radians, from the x axis counter-clockwise.
    float getAngle() const;
    // Rotated about the origin by the given radians, counter-clockwise.
    Vec2 rotateByAngle(const Vec2& pivot, float radians) const;
    Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }

    static const Vec2 ZERO;
};

typedef Vec2 Point;

inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    explicit constexpr Size(const Vec2& p) : width(p.x), height(p.y) {}

    void setSize(float w, float h) {
        width = w;
        height = h;
    }
    constexpr Size operator*(float s) const { return Size(width * s, height * s); }
    constexpr Size operator/(float s) const { return Size(width / s, height / s); }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o, float epsilon = 1e-4f) const;

    static const Size ZERO;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    void setRect(float x, float y, float w, float h) {
        origin.setPoint(x, y);
        size.setSize(w, h);
    }
    // Extents work with negative sizes too (min and max are taken, not origin and origin + size).
    float getMinX() const;
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const;
    float getMinY() const;
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const;
    // Edges count as inside.
    bool containsPoint(const Vec2& p) const;
    bool intersectsRect(const Rect& r) const;
    // The smallest rectangle that holds both.
    Rect unionWithRect(const Rect& r) const;
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    bool operator!=(const Rect& r) const { return !equals(r); }

    static const Rect ZERO;
};

struct Color4B;
struct Color4F;

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t ar, uint8_t ag, uint8_t ab) : r(ar), g(ag), b(ab) {}
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t ar, uint8_t ag, uint8_t ab, uint8_t aa) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    explicit Color4B(const Color4F& c);
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, TRANSPARENT;
};

struct Color4F {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float ar, float ag, float ab, float aa) : r(ar), g(ag), b(ab), a(aa) {}
    explicit Color4F(const Color3B& c, float aa = 1.f);
    explicit Color4F(const Color4B& c);
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE, BLACK;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static const AffineTransform IDENTITY;
};

AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty);
Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t);
Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t);
// Bounding box of the transformed rectangle.
Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t);
AffineTransform AffineTransformMakeIdentity();
AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty);
// Rotates counter-clockwise by the given radians.
AffineTransform AffineTransformRotate(const AffineTransform& t, float radians);
AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy);
// t1 applied first, then t2.
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2);
// A singular transform (zero determinant) gives the identity rather than infinities.
AffineTransform AffineTransformInvert(const AffineTransform& t);

// A 4x4 matrix, column-major as OpenGL takes it: element (row r, column c) is m[c * 4 + r].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    void setIdentity();
    bool isIdentity() const;
    // this * o
    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4& o) const;
    bool equals(const Mat4& o, float epsilon = 1e-4f) const;
    // Transforms (x, y, z, 1) and divides by w when w is not 0 or 1.
    void transformPoint(float x, float y, float z, float* outX, float* outY, float* outZ) const;
    Vec2 transformPoint(const Vec2& p) const;
    // False (and this left unchanged in *out) when the matrix is singular.
    bool inverse(Mat4* out) const;
    Mat4 transposed() const;

    static Mat4 identity() { return Mat4(); }
    static Mat4 translation(float x, float y, float z);
    static Mat4 scaling(float x, float y, float z);
    // Counter-clockwise by degrees about the axis (normalised inside; a zero axis gives the identity).
    static Mat4 rotation(float degrees, float ax, float ay, float az);
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Mat4 perspective(float fovyDegrees, float aspect, float nearZ, float farZ);
    static Mat4 lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ,
                       float upX, float upY, float upZ);
    // The 2D affine transform as a 4x4 matrix, with the given z translation.
    static Mat4 fromAffine(const AffineTransform& t, float z = 0.f);
    AffineTransform toAffine() const;
};

inline float degreesToRadians(float deg) { return deg * 0.01745329252f; }
inline float radiansToDegrees(float rad) { return rad * 57.29577951f; }

}  // namespace eng
