/*
 * Implements the engine's 2D value types, colour conversions, 2D affine transforms and 4x4
 * matrices. The functions keep no state beyond the constants, and apart from setIdentity() and the
 * output pointers they return new values. Affine transforms and matrices compose in opposite
 * argument orders: AffineTransformConcat(t1, t2) applies t1 first, while A * B applies B first.
 * Matrices are stored column by column, with the translation in m[12] to m[14], and fromAffine()
 * and toAffine() link the two forms. Degenerate input mostly gives a zero vector or an identity,
 * but Mat4::inverse() reports it by returning false.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {

const Vec2 Vec2::ZERO(0.f, 0.f);
const Size Size::ZERO(0.f, 0.f);
const Rect Rect::ZERO(0.f, 0.f, 0.f, 0.f);
const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);
const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::TRANSPARENT(0, 0, 0, 0);
const Color4F Color4F::WHITE(1.f, 1.f, 1.f, 1.f);
const Color4F Color4F::BLACK(0.f, 0.f, 0.f, 1.f);
const AffineTransform AffineTransform::IDENTITY = {1.f, 0.f, 0.f, 1.f, 0.f, 0.f};

namespace {
// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128. The early returns
// also keep the cast within the range of uint8_t.
uint8_t toByte(float v) {
    if (!(v > 0.f)) return 0;  // also NaN
    if (v >= 1.f) return 255;
    return static_cast<uint8_t>(v * 255.f + 0.5f);
}
}  // namespace

// The tolerance holds per axis and includes its limit; it is not a distance. With epsilon 4, (0,
// 0) equals (3, 4) although they lie 5 apart.
bool Vec2::equals(const Vec2& o, float epsilon) const {
    return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
}

float Vec2::getLength() const { return std::sqrt(x * x + y * y); }

Vec2 Vec2::getNormalized() const {
    float len = getLength();
    // A zero vector has no direction; returning early avoids dividing by zero.
    if (len == 0.f) return Vec2();
    return Vec2(x / len, y / len);
}

// Radians from the positive x axis, between -pi and pi; atan2 also accepts x = 0.
float Vec2::getAngle() const { return std::atan2(y, x); }

// Moves the pivot to the origin, rotates, and moves back. (2, 1) around (1, 1) by pi/2 becomes (1,
// 2).
Vec2 Vec2::rotateByAngle(const Vec2& pivot, float radians) const {
    float c = std::cos(radians), s = std::sin(radians);
    Vec2 r = *this - pivot;
    return Vec2(r.x * c - r.y * s, r.x * s + r.y * c) + pivot;
}

bool Size::equals(const Size& o, float epsilon) const {
    return std::fabs(width - o.width) <= epsilon && std::fabs(height - o.height) <= epsilon;
}

// A negative size is allowed and extends the other way: origin 10 with width -4 spans 6 to 10. The
// tests and the union below use these getters, so they work for such rectangles too.
float Rect::getMinX() const { return std::min(origin.x, origin.x + size.width); }
float Rect::getMaxX() const { return std::max(origin.x, origin.x + size.width); }
float Rect::getMinY() const { return std::min(origin.y, origin.y + size.height); }
float Rect::getMaxY() const { return std::max(origin.y, origin.y + size.height); }

// All four edges belong to the rectangle, so one of zero size still contains its own origin.
bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

// True unless a gap separates the two on some axis; rectangles that merely share an edge or a
// corner intersect.
bool Rect::intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

// An empty rectangle still counts as a point: (0, 0, 0, 0) joined with (10, 10, 5, 5) gives (0, 0,
// 15, 15). The result has no negative size.
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Alpha is dropped when converting to three components.
Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color3B::Color3B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)) {}
Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
// The alpha argument is taken as given, without clamping.
Color4F::Color4F(const Color3B& c, float aa) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(aa) {}
Color4F::Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
    AffineTransform t;
    t.a = a;
    t.b = b;
    t.c = c;
    t.d = d;
    t.tx = tx;
    t.ty = ty;
    return t;
}

// (a, b) is where the x axis goes and (c, d) where the y axis goes; the translation is added last.
Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t) {
    return Vec2(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

// Leaves out the translation, since a size has no position. The result can be negative: (10, 20)
// turned by 90 degrees gives (-20, 10).
Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t) {
    return Size(t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height);
}

// Gives the upright box around the transformed rectangle. All four corners are needed, because
// under rotation any of them can become an extreme. (0, 0, 10, 20) turned by 90 degrees gives
// (-20, 0, 20, 10).
Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t) {
    float left = r.getMinX(), right = r.getMaxX(), bottom = r.getMinY(), top = r.getMaxY();
    Vec2 p[4] = {PointApplyAffineTransform(Vec2(left, bottom), t),
                 PointApplyAffineTransform(Vec2(right, bottom), t),
                 PointApplyAffineTransform(Vec2(left, top), t), PointApplyAffineTransform(Vec2(right, top), t)};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransformMakeIdentity() { return AffineTransform::IDENTITY; }

// The offset is applied before t, so it passes through t's scale and rotation: after a scale of 2,
// translating by 5 adds 10 to tx.
AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty) {
    return AffineTransformMake(t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty);
}

// Rotates points before t acts on them, which is why tx and ty stay as they are.
AffineTransform AffineTransformRotate(const AffineTransform& t, float radians) {
    float s = std::sin(radians), c = std::cos(radians);
    return AffineTransformMake(t.a * c + t.c * s, t.b * c + t.d * s, t.c * c - t.a * s, t.d * c - t.b * s, t.tx,
                               t.ty);
}

// Scales points before t acts on them. With tx 10 and a scale of 2, x = 1 goes to 12, not 22.
AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy) {
    return AffineTransformMake(t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty);
}

// The result applies t1 first and then t2, so t1's translation goes through t2. Moving by 5 and
// then scaling by 2 sends x = 1 to 12; swapping the arguments sends it to 7.
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
    return AffineTransformMake(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d, t1.c * t2.a + t1.d * t2.c,
                               t1.c * t2.b + t1.d * t2.d, t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                               t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

// Exact comparison without a tolerance; transforms reached by different roundings may differ.
bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2) {
    return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}

// Scale 2 with tx 10 has determinant 4 and inverts to scale 0.5 with tx -5, so 12 goes back to 1.
AffineTransform AffineTransformInvert(const AffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    // A transform that flattens the plane has no inverse. The identity returned here looks like
    // any other result, so callers that care must test the determinant themselves.
    if (det == 0.f || !std::isfinite(det)) return AffineTransform::IDENTITY;
    float inv = 1.f / det;
    return AffineTransformMake(inv * t.d, -inv * t.b, -inv * t.c, inv * t.a, inv * (t.c * t.ty - t.d * t.tx),
                               inv * (t.b * t.tx - t.a * t.ty));
}

// A default-built Mat4 is the identity. The factories below rely on this and write only the
// entries that differ from it.
void Mat4::setIdentity() { *this = Mat4(); }

bool Mat4::isIdentity() const { return *this == Mat4(); }

// The product applies o first. translation(10, 0, 0) * scaling(2, 2, 2) sends x = 1 to 12; the
// reverse order sends it to 22.
Mat4 Mat4::operator*(const Mat4& o) const {
    // Collected in a separate matrix, because the sums still read both operands; this also makes m
    // = m * m work.
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float s = 0.f;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    }
    return r;
}

bool Mat4::operator==(const Mat4& o) const {
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i]) return false;
    return true;
}

bool Mat4::equals(const Mat4& o, float epsilon) const {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(m[i] - o.m[i]) > epsilon) return false;
    return true;
}

void Mat4::transformPoint(float x, float y, float z, float* outX, float* outY, float* outZ) const {
    float rx = m[0] * x + m[4] * y + m[8] * z + m[12];
    float ry = m[1] * x + m[5] * y + m[9] * z + m[13];
    float rz = m[2] * x + m[6] * y + m[10] * z + m[14];
    float w = m[3] * x + m[7] * y + m[11] * z + m[15];
    // Perspective divide. It is skipped for w = 1, where it changes nothing, and for w = 0, where
    // the undivided values are returned.
    if (w != 0.f && w != 1.f) {
        rx /= w;
        ry /= w;
        rz /= w;
    }
    // Each output is optional and may be null.
    if (outX) *outX = rx;
    if (outY) *outY = ry;
    if (outZ) *outZ = rz;
}

// Treats the point as lying at z = 0 and drops the resulting z.
Vec2 Mat4::transformPoint(const Vec2& p) const {
    Vec2 r;
    transformPoint(p.x, p.y, 0.f, &r.x, &r.y, nullptr);
    return r;
}

// Returns false for a singular matrix or a determinant that is not finite, and then leaves out
// untouched. A null out just tests whether an inverse exists.
bool Mat4::inverse(Mat4* out) const {
    // Cofactor expansion, as in the usual GLU implementation.
    const float* a = m;
    // Kept apart from out, so a matrix can be inverted into itself.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first row of the matrix times the first column of cofactors gives the determinant, so it
    // needs no expansion of its own.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    if (det == 0.f || !std::isfinite(det)) return false;
    if (out) {
        float d = 1.f / det;
        for (int i = 0; i < 16; ++i) out->m[i] = inv[i] * d;
    }
    return true;
}

Mat4 Mat4::transposed() const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r.at(row, c) = at(c, row);
    return r;
}

Mat4 Mat4::translation(float x, float y, float z) {
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::scaling(float x, float y, float z) {
    Mat4 r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

// Rotation by an angle in degrees around an axis through the origin. 90 degrees around (0, 0, 1)
// sends (1, 0, 0) to (0, 1, 0).
Mat4 Mat4::rotation(float degrees, float ax, float ay, float az) {
    float len = std::sqrt(ax * ax + ay * ay + az * az);
    Mat4 r;
    // Without an axis there is nothing to turn around, so the identity is returned.
    if (len == 0.f) return r;
    // The formula below holds only for an axis of length 1; a longer one would also scale.
    ax /= len;
    ay /= len;
    az /= len;
    float rad = degreesToRadians(degrees);
    float c = std::cos(rad), s = std::sin(rad), t = 1.f - c;
    r.at(0, 0) = t * ax * ax + c;
    r.at(0, 1) = t * ax * ay - s * az;
    r.at(0, 2) = t * ax * az + s * ay;
    r.at(1, 0) = t * ax * ay + s * az;
    r.at(1, 1) = t * ay * ay + c;
    r.at(1, 2) = t * ay * az - s * ax;
    r.at(2, 0) = t * ax * az - s * ay;
    r.at(2, 1) = t * ay * az + s * ax;
    r.at(2, 2) = t * az * az + c;
    return r;
}

// Maps the box to -1..1 on each axis. With left 0 and right 960, x = 480 lands on 0 and x = 960 on
// 1. The view looks down -z, so z = -nearZ becomes -1 and z = -farZ becomes 1.
Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Mat4 r;
    // A box without extent on some axis would divide by zero; the identity is returned instead.
    if (right == left || top == bottom || farZ == nearZ) return r;
    r.m[0] = 2.f / (right - left);
    r.m[5] = 2.f / (top - bottom);
    r.m[10] = -2.f / (farZ - nearZ);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

// fovyDegrees is the full vertical angle, hence the halving. At 90 degrees the cotangent is 1, and
// an aspect of 2 makes m[0] 0.5. With near 1 and far 3, z = -1 maps to -1 and z = -3 to 1 after
// the divide.
Mat4 Mat4::perspective(float fovyDegrees, float aspect, float nearZ, float farZ) {
    Mat4 r;
    float rad = degreesToRadians(fovyDegrees) * 0.5f;
    float s = std::sin(rad);
    if (farZ == nearZ || s == 0.f || aspect == 0.f) return r;
    float cot = std::cos(rad) / s;
    r.m[0] = cot / aspect;
    r.m[5] = cot;
    r.m[10] = -(farZ + nearZ) / (farZ - nearZ);
    // Together with m[15] = 0 this makes w equal to -z, so the divide by w shrinks distant points.
    r.m[11] = -1.f;
    r.m[14] = -2.f * nearZ * farZ / (farZ - nearZ);
    r.m[15] = 0.f;
    return r;
}

// Builds a view matrix that puts the eye at the origin looking down -z. With the eye at (0, 0,
// 10), the centre at the origin and up along y, the world origin lands at (0, 0, -10). The
// identity is returned when eye and centre coincide, up is zero, or up is parallel to the view
// direction.
Mat4 Mat4::lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX,
                  float upY, float upZ) {
    float fx = centerX - eyeX, fy = centerY - eyeY, fz = centerZ - eyeZ;
    float fl = std::sqrt(fx * fx + fy * fy + fz * fz);
    Mat4 r;
    if (fl == 0.f) return r;
    fx /= fl;
    fy /= fl;
    fz /= fl;
    float ul = std::sqrt(upX * upX + upY * upY + upZ * upZ);
    if (ul == 0.f) return r;
    upX /= ul;
    upY /= ul;
    upZ /= ul;
    // s = f x up, u = s x f
    float sx = fy * upZ - fz * upY, sy = fz * upX - fx * upZ, sz = fx * upY - fy * upX;
    float sl = std::sqrt(sx * sx + sy * sy + sz * sz);
    if (sl == 0.f) return r;
    // up need not be perpendicular to f, so the cross product can be shorter than 1. Once s has
    // unit length, u needs no scaling, as s and f are perpendicular.
    sx /= sl;
    sy /= sl;
    sz /= sl;
    float ux = sy * fz - sz * fy, uy = sz * fx - sx * fz, uz = sx * fy - sy * fx;
    r.at(0, 0) = sx;
    r.at(0, 1) = sy;
    r.at(0, 2) = sz;
    r.at(1, 0) = ux;
    r.at(1, 1) = uy;
    r.at(1, 2) = uz;
    r.at(2, 0) = -fx;
    r.at(2, 1) = -fy;
    r.at(2, 2) = -fz;
    // The translation stands on the right and so applies first: the eye moves to the origin before
    // the axes are turned.
    return r * translation(-eyeX, -eyeY, -eyeZ);
}

// Spreads the 2D columns over the 4x4 layout; z only shifts points in depth and leaves x and y
// alone.
Mat4 Mat4::fromAffine(const AffineTransform& t, float z) {
    Mat4 r;
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    r.m[14] = z;
    return r;
}

// Keeps just the six entries fromAffine() fills from the transform. Depth and perspective are
// lost, so only a matrix of that form survives the way back.
AffineTransform Mat4::toAffine() const { return AffineTransformMake(m[0], m[1], m[4], m[5], m[12], m[13]); }

}  // namespace eng
