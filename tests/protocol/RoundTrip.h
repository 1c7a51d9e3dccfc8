#pragma once
// What the generated encoding check of every record needs: the fill helpers (their values
// are worked out the same way by the generator, which also writes the expected bytes) and the
// check of one record type, which works on any record through a small table of operations.

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Codec.h"

namespace roundtrip {

// The bytes of every filled byte block (its count is 3 to 7).
inline const char kBlock[8] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};

constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;

inline uint64_t mix(uint64_t constant, uint64_t salt) {
    return constant + salt * kMix;
}

inline std::string text(uint64_t constant, uint64_t salt) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "s%x", static_cast<unsigned>((constant + salt) & 0xFFFF));
    return buf;
}

// The same text, kept for the run: string_view fields point at it.
inline std::string_view keptText(uint64_t constant, uint64_t salt) {
    static std::set<std::string> kept;
    return *kept.insert(text(constant, salt)).first;
}

// One record type, erased.
struct Ops {
    void* (*make)();
    void (*drop)(void*);
    void (*fill)(void*, uint64_t salt);
    bool (*write)(pk::Writer&, const void*);
    bool (*read)(pk::Reader&, void*);
    bool (*equal)(const void*, const void*);  // null when the record holds a byte block (a pointer)
};

template <class R, bool (*Write)(pk::Writer&, const R&), bool (*Read)(pk::Reader&, R&),
          void (*Fill)(R&, uint64_t), bool kHasByteBlock>
const Ops& opsOf() {
    static const Ops ops = {
        [] { return static_cast<void*>(new R{}); },
        [](void* p) { delete static_cast<R*>(p); },
        [](void* p, uint64_t salt) { Fill(*static_cast<R*>(p), salt); },
        [](pk::Writer& w, const void* p) { return Write(w, *static_cast<const R*>(p)); },
        [](pk::Reader& rd, void* p) { return Read(rd, *static_cast<R*>(p)); },
        kHasByteBlock ? nullptr
                      : +[](const void* a,
                            const void* b) { return *static_cast<const R*>(a) == *static_cast<const R*>(b); },
    };
    return ops;
}

// Empty when the record, filled with salt 0, encodes to exactly `expected` (and not into a
// buffer one byte short) and decodes back from exactly those bytes, into a fresh record and
// into one filled otherwise; else what went wrong. Buffers are of exact size so that the
// sanitizers see any access past them. (Cut and damaged bodies: records_test.cpp.)
std::string check(const char* name, const Ops& ops, const char* expected, int size);

struct Results {
    int checked = 0;
    std::vector<std::string> failures;
    void add(const std::string& failure) {
        ++checked;
        if (!failure.empty()) failures.push_back(failure);
    }
};

// The generated parts; each returns how many records it checked.
int checkPart0(Results& res);
int checkPart1(Results& res);
int checkPart2(Results& res);
int checkPart3(Results& res);
int checkPart4(Results& res);
int checkPart5(Results& res);
int checkPart6(Results& res);
int checkPart7(Results& res);

}  // namespace roundtrip
