/*
 * Checks gl::EglContext by drawing with GL clears, which need no shaders or geometry, and
 * comparing the pixels read back or the PNG written. GL calls name no context and act on the
 * current one, so a test asserts that create succeeded before it draws. Scissored clears make the
 * top of a picture differ from the rest, which is how row order shows. Other tests cover refused
 * sizes, the fall back from window to headless mode, file replacement and key mapping.
 */
#include <GLES2/gl2.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "gl/EglContext.h"
#include "support/TempDir.h"

namespace {

// Restores an environment variable when the test ends.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : m_name(name) {
        const char* v = std::getenv(name);
        // An unset variable gives null and one set to nothing gives an empty string; m_had keeps
        // the two apart so that the destructor can restore either.
        m_had = v != nullptr;
        // Copied, because a later setenv or unsetenv may invalidate the text getenv returned.
        if (v) m_value = v;
    }
    ~EnvGuard() {
        if (m_had)
            setenv(m_name, m_value.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* m_name;
    bool m_had = false;
    std::string m_value;
};

// Expects tightly packed rows of four bytes a pixel: with width 16, (5, 4) starts at byte (4 * 16
// + 5) * 4 = 276. Nothing is range checked, so callers assert the buffer's size first.
const uint8_t* pixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
}

}  // namespace

TEST(EglContext, HeadlessClearsToColourAndReadsItBack) {
    gl::EglContext ctx;
    ASSERT_TRUE(ctx.create(64, 32)) << ctx.error();
    EXPECT_FALSE(ctx.isWindow());
    EXPECT_EQ(ctx.width(), 64);
    EXPECT_EQ(ctx.height(), 32);
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_NE(version.find("OpenGL ES"), std::string::npos) << version;

    glClearColor(1.f, 0.5f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<uint8_t> px = ctx.readPixels();
    ASSERT_EQ(px.size(), 64u * 32u * 4u);
    // The first pixel, the last one (bytes 8188 to 8191 of 8192) and one inside.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 31}, std::pair{20, 10}}) {
        const uint8_t* p = pixelAt(px, 64, x, y);
        EXPECT_EQ(p[0], 255);
        // 0.5 * 255 is 127.5, which may be stored as 127 or 128.
        EXPECT_NEAR(p[1], 128, 1);
        EXPECT_EQ(p[2], 0);
        EXPECT_EQ(p[3], 255);
    }
}

TEST(EglContext, ReadPixelsRowsRunTopDown) {
    gl::EglContext ctx;
    ASSERT_TRUE(ctx.create(16, 16)) << ctx.error();
    glClearColor(0.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL's y runs upwards: the top four rows of the picture are y 12..15 in GL.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 12, 16, 4);
    glClearColor(1.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    std::vector<uint8_t> px = ctx.readPixels();
    ASSERT_EQ(px.size(), 16u * 16u * 4u);
    EXPECT_EQ(pixelAt(px, 16, 5, 0)[0], 255);  // top row red
    // Rows 3 and 4 straddle the edge: GL y 12 is picture row 15 - 12 = 3, and y 11 is row 4.
    EXPECT_EQ(pixelAt(px, 16, 5, 3)[0], 255);
    EXPECT_EQ(pixelAt(px, 16, 5, 4)[2], 255);  // below it blue
    EXPECT_EQ(pixelAt(px, 16, 5, 15)[2], 255);
}

TEST(EglContext, TwoContextsLiveSideBySide) {
    gl::EglContext a, b;
    ASSERT_TRUE(a.create(8, 8)) << a.error();
    ASSERT_TRUE(b.create(4, 4)) << b.error();
    // b was created last, so a has to be made current before the GL calls below.
    ASSERT_TRUE(a.makeCurrent());
    glClearColor(0.f, 1.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(a.readPixels()[1], 255);
    b.destroy();  // must not pull the shared display out from under the other context
    ASSERT_TRUE(a.makeCurrent());
    // The clear colour belongs to the context, so a still clears to green without setting it
    // again.
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(a.readPixels()[1], 255);
}

TEST(EglContext, WindowWithoutDisplayFallsBackToHeadless) {
    // Built before the unsetenv, or there would be no old value left to restore.
    EnvGuard guard("DISPLAY");
    unsetenv("DISPLAY");
    gl::EglContext ctx;
    ASSERT_TRUE(ctx.create(32, 24, gl::EglContext::Mode::Window));
    EXPECT_FALSE(ctx.isWindow());
    // create has succeeded, yet error() still gives the reason for the fallback.
    EXPECT_NE(ctx.error().find("DISPLAY"), std::string::npos) << ctx.error();
    EXPECT_EQ(ctx.width(), 32);
    EXPECT_TRUE(ctx.pollEvents().empty());
    EXPECT_TRUE(ctx.swapBuffers());
}

TEST(EglContext, BadSizesAreRefused) {
    // A zero, a negative and an oversized dimension.
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{100000, 10}}) {
        gl::EglContext ctx;
        EXPECT_FALSE(ctx.create(w, h)) << w << "x" << h;
        EXPECT_FALSE(ctx.valid());
        EXPECT_FALSE(ctx.error().empty());
        EXPECT_TRUE(ctx.readPixels().empty());
    }
}

TEST(EglContext, WritesThePictureAsPng) {
    testsupport::TempDir dir;
    gl::EglContext ctx;
    ASSERT_TRUE(ctx.create(20, 10)) << ctx.error();
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 9, 1, 1);  // the top-left pixel of the picture
    glClearColor(1.f, 1.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const std::string path = dir.file("shot.png");
    ASSERT_TRUE(ctx.writePng(path));

    eng::Image img;
    ASSERT_TRUE(img.initWithImageFile(path)) << img.error();
    EXPECT_EQ(img.getWidth(), 20);
    EXPECT_EQ(img.getHeight(), 10);
    const unsigned char* p = img.getData();
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[4], 0);  // its neighbour stays black
    // First pixel of the bottom row, byte 720; a picture written upside down would have its yellow
    // pixel here.
    EXPECT_EQ(p[(9 * 20) * 4 + 0], 0);
    EXPECT_FALSE(ctx.writePng(dir.file("no/such/dir/shot.png")));
}

// A picture is replaced whole: whoever has the file open (another client of the same run
// writing or reading it) keeps the previous picture intact, and nothing else is left beside it.
TEST(EglContext, APictureWrittenAgainReplacesTheFileWhole) {
    testsupport::TempDir dir;
    const std::string path = dir.file("shot.png");
    // Size and fill both differ, so the two files cannot be mistaken for each other.
    const std::vector<uint8_t> wide(64 * 48 * 4, 200), narrow(16 * 8 * 4, 40);
    ASSERT_TRUE(gl::writePngRgba(path, 64, 48, wide.data(), 64 * 4));
    const std::string before = testsupport::readFile(path);
    std::ifstream held(path, std::ios::binary);
    ASSERT_TRUE(held.good());
    ASSERT_TRUE(gl::writePngRgba(path, 16, 8, narrow.data(), 16 * 4));
    // The open stream stays tied to the file it opened. Had the second write reused that file in
    // place, the new bytes would show up here.
    const std::string seen((std::istreambuf_iterator<char>(held)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, before);
    eng::Image img;
    ASSERT_TRUE(img.initWithImageFile(path)) << img.error();
    EXPECT_EQ(img.getWidth(), 16);
    EXPECT_EQ(img.getHeight(), 8);
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++files;
        EXPECT_EQ(e.path().filename(), "shot.png");
    }
    // A temporary file left behind by either write would raise the count.
    EXPECT_EQ(files, 1u);
}

TEST(EglContext, KeysMapToTheGameKeys) {
    struct Case {
        unsigned long sym;
        gl::Key key;
    } cases[] = {
        {XK_Escape, gl::Key::Back}, {XK_BackSpace, gl::Key::Back}, {XK_F1, gl::Key::Menu},
        {XK_m, gl::Key::Menu},      {XK_M, gl::Key::Menu},         {XK_Left, gl::Key::Left},
        {XK_Right, gl::Key::Right}, {XK_Up, gl::Key::Up},          {XK_Down, gl::Key::Down},
        {XK_a, gl::Key::Other},     {XK_Return, gl::Key::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(gl::EglContext::keyForKeysym(c.sym), c.key) << c.sym;
}
