#pragma once
// Every record of the protocol, filled with a value of its own in each field (see
// tools/protogen/samples.py, which writes the table), and the checks run on each.

#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "protocol/Codec.h"

namespace samples {

using pk::Reader;
using pk::Writer;

// Gives each field a different value whose bytes all differ, so a swapped, missing or
// mis-sized field shows up in the decoded record. Lists get two elements.
class Filler {
public:
    // Every integer at its type's minimum and every text empty instead, as a hostile server
    // might send them.
    bool minimum = false;
    // Every integer at its type's maximum and every list three long instead: sums, products
    // and differences of server numbers overflow here.
    bool maximum = false;

    template <class T>
    requires std::is_integral_v<T>
    void value(T& v) {
        if (minimum) {
            v = std::numeric_limits<T>::min();
            ++m_k;
            return;
        }
        if (maximum) {
            v = std::numeric_limits<T>::max();
            ++m_k;
            return;
        }
        unsigned char b[sizeof(T)];
        for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>(m_k * 29 + i * 7 + 3);
        std::memcpy(&v, b, sizeof v);
        ++m_k;
    }
    void value(std::string& s) { s = minimum ? std::string() : "s" + std::to_string(m_k++); }
    void value(std::string_view& s) {
        if (minimum) {
            s = {};
            return;
        }
        m_blocks.push_back("s" + std::to_string(m_k++));
        s = m_blocks.back();
    }
    template <class T>
    void value(std::vector<T>& v) {
        v.resize(maximum ? 3 : 2);
        for (T& e : v) value(e);
    }
    void bytes(int32_t& count, const char*& data) {
        m_blocks.push_back("voice" + std::to_string(m_k++));
        count = static_cast<int32_t>(m_blocks.back().size());
        data = m_blocks.back().data();
    }

private:
    unsigned m_k = 1;
    std::deque<std::string> m_blocks;  // what byte-block and text-view fields point at
};

enum class Direction { Nested, ToClient, ToServer, Both };

struct Result {
    std::string bytes;      // the filled record's encoding
    bool decoded = false;   // it decoded back
    int consumed = -1;      // bytes the decoder read
    bool equal = false;     // the decoded record equals the filled one
    std::string reencoded;  // the decoded record encoded again
    int shortDecoded = -1;  // the first cut-short length that still decoded (-1: none did)
};

// Room for one encoding, shared by every record type: a buffer per type would be a megabyte
// for each of more than a thousand records.
inline std::vector<char>& encodeBuffer() {
    static std::vector<char> buf(1 << 20);
    return buf;
}

// The record's encoding ("<did not fit>" past 1 MB, the most a frame holds).
template <class R>
std::string encodeRecord(const R& r) {
    std::vector<char>& buf = encodeBuffer();
    Writer w(buf.data(), buf.data() + buf.size());
    if (!write(w, r)) return "<did not fit>";
    return std::string(buf.data(), static_cast<size_t>(w.written()));
}

// Decodes any bytes as the record: -1 when they do not hold it, else the bytes read, after
// checking that the decoded record encodes back to exactly those bytes (-2 when it does not).
template <class R>
int decodeAny(const char* data, int size) {
    R r{};
    Reader rd(data, size);
    if (!read(rd, r)) return -1;
    const std::string again = encodeRecord(r);
    if (again.size() != static_cast<size_t>(rd.offset()) ||
        (!again.empty() && std::memcmp(again.data(), data, again.size()) != 0))
        return -2;
    return rd.offset();
}

// The record filled at its fields' minimum, encoded.
template <class R>
std::string minimumBytes() {
    Filler f;
    f.minimum = true;
    R a{};
    fill(f, a);
    return encodeRecord(a);
}

// The record filled at its fields' maximum, encoded.
template <class R>
std::string maximumBytes() {
    Filler f;
    f.maximum = true;
    R a{};
    fill(f, a);
    return encodeRecord(a);
}

template <class R>
Result check() {
    Result s;
    Filler f;
    R a{};
    fill(f, a);
    s.bytes = encodeRecord(a);
    {
        std::vector<char> exact(s.bytes.begin(), s.bytes.end());  // exact size, so ASan sees over-reads
        R b{};
        Reader rd(exact.data(), static_cast<int>(exact.size()));
        s.decoded = read(rd, b);
        s.consumed = rd.offset();
        s.equal = (a == b);
        s.reencoded = encodeRecord(b);
    }
    for (size_t n = 0; n < s.bytes.size(); ++n) {
        std::vector<char> cut(s.bytes.begin(), s.bytes.begin() + static_cast<std::ptrdiff_t>(n));
        R c{};
        Reader rd(cut.data(), static_cast<int>(n));
        if (read(rd, c)) {
            s.shortDecoded = static_cast<int>(n);
            break;
        }
    }
    return s;
}

struct RecordCase {
    const char* name;
    const char* module;
    int id;  // 0 for a nested record
    Direction direction;
    bool hasBytes;  // decoded byte blocks point into the body, so compare encodings only
    Result (*run)();
    int (*decode)(const char* data, int size);  // decodeAny of this record
    std::string (*minimum)() = nullptr;         // minimumBytes of this record
    std::string (*maximum)() = nullptr;         // maximumBytes of this record
};

const std::vector<RecordCase>& allRecords();

}  // namespace samples
