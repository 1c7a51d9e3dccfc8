#pragma once
// The one GL context and engine start-up this program's drawing suites share, whichever runs
// first: a second context would reset the matrix stack the launch set up, which only a launch
// (not the start-up call made again) puts back.

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/AppDelegate.h"
#include "common/LibraryEntry.h"
#include "engine/FileUtils.h"
#include "support/GLTestContext.h"
#include "support/TempDir.h"

namespace contentui {

constexpr int kW = 1136, kH = 640;

inline testsupport::GLTestContext& engineContext() {
    static testsupport::GLTestContext* gl = [] {
        auto* made = new testsupport::GLTestContext(kW, kH);
        if (!made->ok()) return made;
        // The built assets are the resource root, as the app package's assets/ are on a device.
        eng::FileUtils::getInstance()->setResourceRoot(std::string(CONTENT_ASSETS) + "/");
        const char* root = std::getenv("TOLVANE_TEST_TMP");
        const std::string dir = std::string(root ? root : "/tmp") + "/content-sd-" + std::to_string(getpid());
        testsupport::writeFile(dir + "/.keep", "");
        setAndroid_sdcardpath(dir);
        Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(nullptr, nullptr, kW, kH, nullptr);
        return made;
    }();
    return *gl;
}

}  // namespace contentui
