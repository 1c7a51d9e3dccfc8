// A server that sends the same fault without end cannot fill the storage with log lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/Net/Net.h"
#include "common/base/Log.h"
#include "engine/Clock.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

namespace {

double fixedTime() {
    return 1425762309.0;
}

// One frame: a 32-bit length, the command word (sequence << 12 | id), then the body.
std::string frame(int id, int seq, const std::string& body) {
    std::string f(6, '\0');
    int32_t len = static_cast<int32_t>(6 + body.size());
    uint16_t cmd = static_cast<uint16_t>((seq & 15) << 12 | (id & 0x0FFF));
    std::memcpy(&f[0], &len, 4);
    std::memcpy(&f[4], &cmd, 2);
    return f + body;
}

TEST(LogFlood, MalformedBodiesGiveAFewLinesWithCounts) {
    testsupport::TempDir dir;
    updateGlobal::getInstance()->set_sdCardPath_android(dir.path());
    eng::Clock::setWallSource(&fixedTime);
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);

    // 20,000 game-server info messages (501) with a body too short to hold one, numbered in turn.
    std::string flood;
    const int kFrames = 20000;
    for (int i = 0; i < kFrames; ++i) flood += frame(501, i & 15, std::string("\x00\x01\x02\x03\x04", 5));
    g_Net.discardPendingBytes();
    g_Net.m_nNextRecvPackCount = 0;
    for (size_t at = 0; at < flood.size(); at += 4096) {
        size_t n = std::min<size_t>(4096, flood.size() - at);
        g_Net.DealData(flood.data() + at, static_cast<int>(n));
    }
    log->closeLogFile();
    eng::Clock::setWallSource(nullptr);

    std::string text;
    {
        FILE* f = fopen(log->path(), "rb");
        ASSERT_NE(f, nullptr);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        fclose(f);
    }
    EXPECT_LT(text.size(), 2048u) << text.substr(0, 2048);
    EXPECT_NE(text.find("malformed body: " + std::to_string(kFrames - 1) + " more like this in one second"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ReceiveMessage ID:501 dropped: body of 5 bytes is malformed"), std::string::npos);
    g_Net.m_nNextRecvPackCount = 0;
}

}  // namespace
