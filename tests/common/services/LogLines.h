#pragma once
// The lines (banners left out) that the run's log receives while a piece of code runs.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

// The lines of the run's log written while `body` runs.
template <class F>
inline std::vector<std::string> logLinesOf(F body) {
    testsupport::TempDir dir;
    updateGlobal::getInstance()->set_sdCardPath_android(dir.path());
    Log* log = Log::GetInstance();
    EXPECT_EQ(log->createLogFile(), 1);
    std::string path = log->path();
    body();
    log->closeLogFile();
    updateGlobal::getInstance()->set_sdCardPath_android("");
    std::vector<std::string> out;
    std::istringstream in(testsupport::readFile(path));
    for (std::string l; std::getline(in, l);) {
        if (l.find("--------") == std::string::npos) out.push_back(l);  // not the banners
    }
    return out;
}
