// libFuzzer target: the receive path (Net::DealData, cut into reads as the input says),
// every decoder behind the module dispatchers, also through the wait queue, and the decoder of
// every record (requests and nested records too), which must refuse the bytes or read a
// record that encodes back to exactly the bytes it read.
//
//   cmake -S . -B build-fuzz -G Ninja -DTOLVANE_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
//   cmake --build build-fuzz --target fuzz_net
//   build-fuzz/fuzz/fuzz_net -max_total_time=60 -max_len=70000 build-fuzz/fuzz/corpus-net
//
// With TOLVANE_FUZZ_SEEDS=<dir> in the environment, the target first writes a seed per record
// into <dir> (a filled sample of each, for the dispatch and the record modes).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/ClientSetup.h"
#include "common/Net/Net.h"
#include "protocol/Dispatch.h"
#include "support/RecordSamples.h"

namespace {

void writeSeed(const std::string& path, const std::string& bytes) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// Mode 1: [1][u16 id][body]; mode 3: [3][u16 record index][body].
void writeSeeds(const std::string& dir) {
    const auto& all = samples::allRecords();
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string body = all[i].run().bytes;
        if (all[i].id) {
            const char head[3] = {1, static_cast<char>(all[i].id & 0xFF), static_cast<char>(all[i].id >> 8)};
            writeSeed(dir + "/msg-" + std::to_string(all[i].id), std::string(head, 3) + body);
        }
        const char head[3] = {3, static_cast<char>(i & 0xFF), static_cast<char>(i >> 8)};
        writeSeed(dir + "/rec-" + all[i].name, std::string(head, 3) + body);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The connection's host differs from the login address, so frames are unscrambled too.
    (void)g_Net;  // built on the settings' login address, which then moves elsewhere
    g_ClientSetup.setLoginIP("login.invalid");
    g_ClientSetup.setLoginPort(1);
    if (const char* dir = std::getenv("TOLVANE_FUZZ_SEEDS")) writeSeeds(dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const int n = static_cast<int>(size - 1);

    switch (mode % 4) {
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
        case 3: {  // any record's decoder: [u16 record index][bytes]
            if (n < 2) break;
            uint16_t index;
            std::memcpy(&index, rest, 2);
            const auto& all = samples::allRecords();
            std::vector<char> bytes(rest + 2, rest + n);
            if (all[index % all.size()].decode(bytes.data(), static_cast<int>(bytes.size())) == -2)
                std::abort();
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
