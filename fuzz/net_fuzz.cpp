// libFuzzer target: the receive path (Net::DealData, cut into reads as the input says) and
// every decoder behind the module dispatchers, also through the wait queue.
//
//   cmake -S . -B build-fuzz -G Ninja -DTOLVANE_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
//   cmake --build build-fuzz --target fuzz_net
//   build-fuzz/fuzz/fuzz_net -max_total_time=60 -max_len=70000 build-fuzz/fuzz/corpus-net

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/ClientSetup.h"
#include "common/Net/Net.h"
#include "protocol/Dispatch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The connection's host differs from the login address, so frames are unscrambled too.
    (void)g_Net;  // built on the settings' login address, which then moves elsewhere
    g_ClientSetup.setLoginIP("login.invalid");
    g_ClientSetup.setLoginPort(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const int n = static_cast<int>(size - 1);

    switch (mode % 3) {
        case 0: {  // a byte stream, read in pieces of a size taken from the input
            g_Net.setEncryptKey((mode & 8) ? "k\x91y" : "");
            const int piece = 1 + (mode >> 3) * 97;
            for (int at = 0; at < n; at += piece) {
                std::vector<char> chunk(rest + at, rest + std::min(n, at + piece));  // exact size, for ASan
                if (!g_Net.DealData(chunk.data(), static_cast<int>(chunk.size())))
                    g_Net.clearFrameSkipCounter();
            }
            break;
        }
        case 1: {  // one message body for the id in its first two bytes
            if (n < 2) break;
            uint16_t id;
            std::memcpy(&id, rest, 2);
            std::vector<char> body(rest + 2, rest + n);
            pk::dispatchToModules(id & 0x0FFF, body.data(), static_cast<int>(body.size()));
            break;
        }
        case 2: {  // messages held by a wait and replayed: [u16 length][message]...
            g_Net.waitUntilReceived(4095);
            int at = 0;
            while (at + 2 <= n) {
                uint16_t len;
                std::memcpy(&len, rest + at, 2);
                at += 2;
                const int take = std::min<int>(len, n - at);
                std::vector<char> message(rest + at, rest + at + take);
                at += take;
                DoMessage(message.data(), take);
            }
            const char awaited[2] = {static_cast<char>(0xFF), 0x0F};
            std::vector<char> last(awaited, awaited + 2);
            DoMessage(last.data(), 2);
            break;
        }
    }
    // Leave nothing for the next input.
    g_Net.discardPendingBytes();
    g_Net.waitUntilReceived(-1);
    clearMessageWaitQueue();
    g_Net.clearFrameSkipCounter();
    return 0;
}
