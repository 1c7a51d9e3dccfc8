// libFuzzer target: every server-to-client decoder, chosen by the input's first two bytes
// (taken modulo the number of such messages, so each input reaches a decoder), with the rest
// of the input as the body, in a buffer of exactly its size.
//
//   cmake -S . -B build-fuzz -G Ninja -DTOLVANE_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
//   cmake --build build-fuzz --target fuzz_records
//   build-fuzz/fuzz/fuzz_records -max_total_time=60 -max_len=4096 build-fuzz/fuzz/corpus_records

#include <cstdint>
#include <cstring>
#include <vector>

#include "protocol/Dispatch.h"

namespace {

std::vector<int> g_serverIds;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    int n = 0;
    const pk::MessageInfo* all = pk::messageCatalogue(&n);
    for (int i = 0; i < n; ++i)
        if (all[i].toClient) g_serverIds.push_back(all[i].id);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || g_serverIds.empty()) return 0;
    uint16_t pick;
    std::memcpy(&pick, data, 2);
    const int id = g_serverIds[pick % g_serverIds.size()];
    std::vector<char> body(data + 2, data + size);
    pk::dispatchToModules(id, body.data(), static_cast<int>(body.size()));
    return 0;
}
