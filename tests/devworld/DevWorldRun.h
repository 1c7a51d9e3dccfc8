#pragma once
// Runs of the development world for the tests of this folder: the servers, the app package
// and the desktop host played through scripts of content/scripts/ on a run folder, and what
// the run leaves there (states reached, logs, screenshots).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "support/Command.h"
#include "support/TempDir.h"

namespace devworld {

namespace fs = std::filesystem;

using RoadRun = testsupport::CommandResult;

inline RoadRun runRoad(const std::string& runDir, const std::vector<std::string>& scripts = {}) {
    std::string inputs;
    for (const std::string& s : scripts)
        inputs += " --input " + std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/" + s;
    return testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                   TOLVANE_TEST_BINARY_DIR + " --run " + runDir + inputs);
}

// The game states the host reported, in order ("state N ..." lines).
inline std::vector<int> statesOf(const std::string& output) {
    std::vector<int> states;
    static const std::regex line(R"(^state (\d+)\b)");
    std::istringstream in(output);
    std::string l;
    while (std::getline(in, l)) {
        std::smatch m;
        if (std::regex_search(l, m, line)) states.push_back(std::stoi(m[1]));
    }
    return states;
}

// How many "frames of state N name: longest X ms (CPU C ms) at frame F of K" lines the host
// printed.
inline size_t framesLinesOf(const std::string& output) {
    static const std::regex line(
        R"(^frames of state \d+ \S+: longest [0-9]+\.[0-9] ms \(CPU [0-9]+\.[0-9] ms\) at frame \d+ of \d+$)");
    size_t n = 0;
    std::istringstream in(output);
    std::string l;
    while (std::getline(in, l))
        if (std::regex_search(l, line)) ++n;
    return n;
}

// The GL draws of the frame a screenshot ending in `shot` took ("screenshot <file> draws N"
// lines of the host); -1 when there is no such line.
inline int drawsAt(const std::string& output, const std::string& shot) {
    static const std::regex line(R"(^screenshot (\S+) draws (\d+)\b)");
    std::istringstream in(output);
    std::string l;
    while (std::getline(in, l)) {
        std::smatch m;
        if (!std::regex_search(l, m, line)) continue;
        const std::string file = m[1];
        if (file.size() >= shot.size() && file.compare(file.size() - shot.size(), shot.size(), shot) == 0 &&
            (file.size() == shot.size() || file[file.size() - shot.size() - 1] == '/'))
            return std::stoi(m[2]);
    }
    return -1;
}

// The log of the client whose storage folder is `sdcard` (sdcard2 for the second client).
inline std::string clientLogOf(const std::string& runDir, const std::string& sdcard) {
    for (const auto& e : fs::directory_iterator(runDir + "/" + sdcard)) {
        const fs::path log = e.path() / "zorawen_log.txt";
        if (e.is_directory() && fs::exists(log)) return testsupport::readFile(log.string());
    }
    return "";
}

inline std::string clientLog(const std::string& runDir) {
    return clientLogOf(runDir, "sdcard");
}

inline std::string updateLog(const std::string& runDir) {
    for (const auto& e : fs::directory_iterator(runDir + "/sdcard")) {
        const fs::path log = e.path() / "updateReslog.txt";
        if (e.is_directory() && fs::exists(log)) return testsupport::readFile(log.string());
    }
    return "";
}

// Number of distinct colours in a PNG (capped), 0 when it cannot be read.
inline size_t colourCount(const std::string& png) {
    eng::Image image;
    if (!image.initWithImageFile(png)) return 0;
    const unsigned char* px = image.getData();
    const size_t n = static_cast<size_t>(image.getWidth()) * image.getHeight();
    std::set<uint32_t> colours;
    for (size_t i = 0; i < n && colours.size() < 64; i += 7) {
        const unsigned char* p = px + i * 4;
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    return colours.size();
}

inline bool contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Whether the lines appear in the text in this order.
inline bool inOrder(const std::string& text, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& l : lines) {
        at = text.find(l, at);
        if (at == std::string::npos) return false;
        at += l.size();
    }
    return true;
}

inline std::string devserverLog(const std::string& runDir) {
    return testsupport::readFile(runDir + "/devserver.log");
}

inline void expectScreens(const std::string& runDir, std::initializer_list<const char*> shots,
                          const std::string& output) {
    for (const char* shot : shots) {
        const std::string png = runDir + "/" + shot;
        ASSERT_TRUE(fs::exists(png)) << png << "\n" << output;
        EXPECT_GT(colourCount(png), 20u) << png << " is (nearly) one colour";
    }
}

inline std::vector<unsigned char> pixelsOf(const std::string& png) {
    eng::Image image;
    if (!image.initWithImageFile(png)) return {};
    const unsigned char* px = image.getData();
    return {px, px + static_cast<size_t>(image.getWidth()) * image.getHeight() * 4};
}

// The share of pixels that differ within the rectangle [x0, x1) x [y0, y1) (origin top left) of
// two screenshots of the same size (1 when either cannot be read or their sizes differ).
inline double changed(const std::string& a, const std::string& b, int x0, int y0, int x1, int y1) {
    eng::Image ia, ib;
    if (!ia.initWithImageFile(a) || !ib.initWithImageFile(b) || ia.getWidth() != ib.getWidth() ||
        ia.getHeight() != ib.getHeight())
        return 1.0;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, ia.getWidth());
    y1 = std::min(y1, ia.getHeight());
    if (x1 <= x0 || y1 <= y0) return 1.0;
    size_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t at = (static_cast<size_t>(y) * ia.getWidth() + x) * 4;
            const unsigned char *p = ia.getData() + at, *q = ib.getData() + at;
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) ++n;
        }
    return static_cast<double>(n) / static_cast<double>((x1 - x0) * (y1 - y0));
}

// The same share over the whole of both.
inline double changed(const std::string& a, const std::string& b) {
    return changed(a, b, 0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
}

// How many pixels of the rectangle [x0, x1) x [y0, y1) of a screenshot (origin top left) the
// predicate takes, given a pixel's red, green and blue; -1 when the picture cannot be read.
template <typename Pred>
long countPixels(const std::string& png, int x0, int y0, int x1, int y1, Pred take) {
    eng::Image image;
    if (!image.initWithImageFile(png)) return -1;
    const unsigned char* px = image.getData();
    long n = 0;
    for (int y = std::max(y0, 0); y < y1 && y < image.getHeight(); ++y)
        for (int x = std::max(x0, 0); x < x1 && x < image.getWidth(); ++x) {
            const unsigned char* p = px + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
            if (take(p[0], p[1], p[2])) ++n;
        }
    return n;
}

}  // namespace devworld
