/*
 * Runs serverCountFits over counts inside and outside a limit and compares its refusals with the
 * error log. The log goes to a temporary folder, so the file read back belongs to this test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "common/ServerCount.h"
#include "common/base/Log.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

namespace common_server_count {

// Returns the text after the last tab of each "[E]" line. Without a tab, rfind gives npos, and
// npos + 1 wraps to 0, so the whole line is kept.
std::vector<std::string> errorLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("[E]", 0) == 0) out.push_back(l.substr(l.rfind('\t') + 1));
    return out;
}

TEST(ServerCount, ACountPastItsWindowIsRefusedWithOneLogLine) {
    testsupport::TempDir dir;
    updateGlobal::getInstance()->set_sdCardPath_android(dir.path());
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    struct Case {
        long long count, most;
        bool fits;
    } cases[] = {
        {0, 10, true},      {10, 10, true},         {11, 10, false},        {-1, 10, false},
        {32767, 50, false}, {LLONG_MAX, 12, false}, {LLONG_MIN, 12, false}, {0, 0, true},
    };
    // Expected lines in case order; accepted counts add none.
    std::vector<std::string> want;
    for (const Case& c : cases) {
        EXPECT_EQ(serverCountFits("rows", c.count, c.most), c.fits) << c.count << " of " << c.most;
        if (!c.fits)
            want.push_back("rows: " + std::to_string(c.count) + " refused (at most " +
                           std::to_string(c.most) + ")");
    }
    // Flushed before the file is read back.
    log->flushLog();
    EXPECT_EQ(errorLines(testsupport::readFile(log->path())), want);
    log->closeLogFile();
}

}  // namespace common_server_count
