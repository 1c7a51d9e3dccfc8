#pragma once
// The window tests that draw: the sample content's built pictures copied into the test's
// resource root, and the game scene drawn into the test's GL surface and read back. With
// TOLVANE_TEST_TMP set, each drawn frame is also kept there as <png>.png for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/GameScene.h"
#include "engine/FileUtils.h"
#include "support/GLTestContext.h"

namespace gameuitest {

// Copies whole folders of the built pictures (CONTENT_ASSETS) into the resource root.
inline void copyContentFolders(const std::string& root, std::initializer_list<const char*> folders) {
    namespace fs = std::filesystem;
    const fs::path assets(CONTENT_ASSETS);
    for (const char* dir : folders)
        fs::copy(assets / dir, fs::path(root) / dir,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The pictures arrive as a download's would: what was looked for before is found now.
    eng::FileUtils::noteFileWritten(root);
}

// Copies single files of the built pictures, by their path under the content root; `optional`
// skips the ones the content does not have.
inline void copyContentFiles(const std::string& root, std::initializer_list<const char*> files,
                             bool optional = false) {
    namespace fs = std::filesystem;
    const fs::path assets(CONTENT_ASSETS);
    for (const char* f : files) {
        if (optional && !fs::exists(assets / f)) continue;
        fs::create_directories((fs::path(root) / f).parent_path());
        fs::copy_file(assets / f, fs::path(root) / f, fs::copy_options::overwrite_existing);
    }
    eng::FileUtils::noteFileWritten(root);
}

// Copies the files of one folder of the built pictures whose names start with one of the prefixes.
inline void copyContentPrefixed(const std::string& root, const char* folder,
                                std::initializer_list<const char*> prefixes) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(CONTENT_ASSETS) / folder, to = fs::path(root) / folder;
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        for (const char* p : prefixes)
            if (name.rfind(p, 0) == 0) {
                fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing);
                break;
            }
    }
    eng::FileUtils::noteFileWritten(to.string());
}

// Draws the game scene on black and reads the frame back.
inline void drawScene(testsupport::GLTestContext& gl, const char* png) {
    gl.clear(0, 0, 0, 1);
    GameScene::GetScene()->visit();
    gl.read();
    if (const char* tmp = std::getenv("TOLVANE_TEST_TMP"))
        gl.context().writePng(std::string(tmp) + "/" + png + ".png");
}

// Pixels of the read frame in columns x0..x1 - 1 and rows y0..y1 - 1 (from the top) that pass.
inline int countPixels(const testsupport::GLTestContext& gl,
                       const std::function<bool(const testsupport::RGBA&)>& keep, int x0, int y0, int x1,
                       int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += keep(gl.pixel(x, y)) ? 1 : 0;
    return n;
}

// The scene drawn as drawScene does, all of its width x height pixels read back row by row.
inline std::vector<testsupport::RGBA> drawnPixels(testsupport::GLTestContext& gl, const char* png, int width,
                                                  int height) {
    drawScene(gl, png);
    std::vector<testsupport::RGBA> px;
    px.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) px.push_back(gl.pixel(x, y));
    return px;
}

// Pixels that differ between two frames of that width, in columns x0..x1 - 1 and rows y0..y1 - 1.
inline int changedPixels(const std::vector<testsupport::RGBA>& a, const std::vector<testsupport::RGBA>& b,
                         int width, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = static_cast<size_t>(y * width + x);
            n += a[i] == b[i] ? 0 : 1;
        }
    return n;
}

}  // namespace gameuitest
