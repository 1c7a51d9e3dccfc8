#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/FileUtils.h"

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    fs::path root = base ? fs::path(base) : fs::temp_directory_path() / "tolvane-tests";
    std::string name = "t";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
    }
    fs::path p = root / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p, ec);
    m_path = p.string();
}

TempDir::~TempDir() {
    // TOLVANE_KEEP_FAILED=1 keeps a failed test's folder for a look at what it left.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (std::getenv("TOLVANE_KEEP_FAILED") && info && info->result()->Failed()) {
        std::fprintf(stderr, "kept %s\n", m_path.c_str());
        return;
    }
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::string TempDir::file(const std::string& name) const {
    return m_path + "/" + name;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Fixtures arrive as the game's downloads do: a file looked for before is found now.
    eng::FileUtils::noteFileWritten(path);
    return static_cast<bool>(out);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testsupport
