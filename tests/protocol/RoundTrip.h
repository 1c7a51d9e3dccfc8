#pragma once
// What the generated round-trip check of every record needs: the fill helpers (their values
// are worked out the same way by the generator, which also writes the expected bytes) and the
// check of one record type.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "protocol/Codec.h"

namespace roundtrip {

// The bytes of every filled byte block (its count is 3 to 7).
inline const char kBlock[8] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};

constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;

inline uint64_t mix(uint64_t constant, uint64_t salt) { return constant + salt * kMix; }

inline std::string text(uint64_t constant, uint64_t salt) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "s%x", static_cast<unsigned>((constant + salt) & 0xFFFF));
    return buf;
}

struct Results {
    int checked = 0;
    std::vector<std::string> failures;
    void add(const std::string& failure) {
        ++checked;
        if (!failure.empty()) failures.push_back(failure);
    }
};

template <class R, bool (*Write)(pk::Writer&, const R&)>
bool encodeInto(const R& r, std::vector<char>& buf, int* written) {
    pk::Writer w(buf.data(), buf.data() + buf.size());
    const bool ok = Write(w, r);
    *written = w.written();
    return ok;
}

// Empty when record R, filled with salt 0, encodes to exactly `expected`, decodes back from
// exactly those bytes (into a fresh record and into one already filled otherwise), and every
// shorter body or buffer is refused. Buffers are of exact size so that the sanitizers see
// any access past them.
template <class R, bool (*Write)(pk::Writer&, const R&), bool (*Read)(pk::Reader&, R&), void (*Fill)(R&, uint64_t),
          bool kHasByteBlock>
std::string check(const char* name, const char* expectedBytes, int size) {
    const std::string expected(expectedBytes, static_cast<size_t>(size));
    const std::string who = std::string(name) + ": ";
    R r{};
    Fill(r, 0);

    std::vector<char> exact(static_cast<size_t>(size));
    int written = -1;
    if (!encodeInto<R, Write>(r, exact, &written) || written != size) return who + "does not encode into its size";
    if (std::string(exact.begin(), exact.end()) != expected) return who + "encodes to other bytes";
    if (size > 0) {
        std::vector<char> small(static_cast<size_t>(size - 1));
        if (encodeInto<R, Write>(r, small, &written)) return who + "encodes into a buffer one byte short";
    }

    R back{};
    pk::Reader rd(exact.data(), size);
    if (!Read(rd, back) || rd.offset() != size) return who + "does not decode back exactly";
    if constexpr (!kHasByteBlock) {
        if (!(back == r)) return who + "decodes to another record";
    }
    std::vector<char> again(static_cast<size_t>(size));
    if (!encodeInto<R, Write>(back, again, &written) || again != exact) return who + "decoded record encodes differently";

    R reused{};
    Fill(reused, 5);
    pk::Reader rd2(exact.data(), size);
    if (!Read(rd2, reused) || !encodeInto<R, Write>(reused, again, &written) || again != exact)
        return who + "decoding over a filled record leaves old contents";

    for (int n = 0; n < size; ++n) {
        std::vector<char> cut(exact.begin(), exact.begin() + n);
        R t{};
        pk::Reader rd3(cut.data(), n);
        if (Read(rd3, t)) return who + "decodes a body cut to " + std::to_string(n) + " bytes";
    }
    return {};
}

extern const int kRecordCount;
void checkAll(Results& res);

}  // namespace roundtrip
