#pragma once
// Wire codec of the message records: little-endian integers, strings as a 16-bit length and
// the bytes, lists as a 16-bit count and the elements, nested records in place.
//
// Both cursors know where their memory ends. A read past the end of the body, a negative
// (top bit set) count or length, or a write past the end of the buffer fails: the cursor
// stops, the operation returns false and the generated Read/Write report it to the caller.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "the wire codec copies integers as they lie in memory");

namespace pk {

// Counts and lengths on the wire are 16-bit and read as signed: 32767 is the most.
constexpr int kMaxWireCount = 32767;

class Reader {
public:
    Reader(const char* begin, int size) : m_p(begin), m_end(begin + (size > 0 ? size : 0)), m_begin(begin) {}

    template <class T>
    bool num(T& v) {
        static_assert(std::is_integral_v<T>);
        if (m_end - m_p < static_cast<std::ptrdiff_t>(sizeof(T))) return stop();
        std::memcpy(&v, m_p, sizeof(T));
        m_p += sizeof(T);
        return true;
    }

    bool str(std::string& s) {
        int n;
        if (!count(n) || m_end - m_p < n) return stop();
        s.assign(m_p, static_cast<size_t>(n));
        m_p += n;
        return true;
    }

    // The same string field as a view into the body, valid while the message is handled: a
    // handler that keeps the text copies it once, where it keeps it.
    bool view(std::string_view& s) {
        int n;
        if (!count(n) || m_end - m_p < n) return stop();
        s = std::string_view(m_p, static_cast<size_t>(n));
        m_p += n;
        return true;
    }

    // Raw bytes whose count travelled in an int32 field before them; the pointer points into
    // the body and is valid while the message is handled.
    bool raw(const char*& out, int32_t n) {
        if (n < 0 || m_end - m_p < n) return stop();
        out = m_p;
        m_p += n;
        return true;
    }

    template <class T>
    bool numList(std::vector<T>& v) {
        int n;
        if (!count(n) || (m_end - m_p) / static_cast<std::ptrdiff_t>(sizeof(T)) < n) return stop();
        v.resize(static_cast<size_t>(n));
        if (n) std::memcpy(v.data(), m_p, sizeof(T) * static_cast<size_t>(n));
        m_p += sizeof(T) * static_cast<size_t>(n);
        return true;
    }

    // minElementSize bounds the count by the bytes left before anything is allocated.
    template <class T>
    bool list(std::vector<T>& v, bool (*read)(Reader&, T&), int minElementSize) {
        int n;
        if (!count(n)) return false;
        if (minElementSize > 0 && (m_end - m_p) / minElementSize < n) return stop();
        v.clear();
        v.resize(static_cast<size_t>(n));
        for (T& e : v)
            if (!read(*this, e)) return false;
        return true;
    }

    bool failed() const { return m_failed; }
    int offset() const { return static_cast<int>(m_p - m_begin); }
    int size() const { return static_cast<int>(m_end - m_begin); }

private:
    bool count(int& n) {
        int16_t c;
        if (!num(c) || c < 0) return stop();
        n = c;
        return true;
    }
    bool stop() {
        m_failed = true;
        m_p = m_end;
        return false;
    }

    const char* m_p;
    const char* m_end;
    const char* m_begin;
    bool m_failed = false;
};

class Writer {
public:
    Writer(char* begin, char* end) : m_p(begin), m_end(end), m_begin(begin) {}

    template <class T>
    bool num(T v) {
        static_assert(std::is_integral_v<T>);
        if (m_end - m_p < static_cast<std::ptrdiff_t>(sizeof(T))) return stop();
        std::memcpy(m_p, &v, sizeof(T));
        m_p += sizeof(T);
        return true;
    }

    bool str(std::string_view s) {
        if (s.size() > static_cast<size_t>(kMaxWireCount)) return stop();
        const auto n = static_cast<int16_t>(s.size());
        if (m_end - m_p < 2 + n) return stop();
        num(n);
        if (n) std::memcpy(m_p, s.data(), static_cast<size_t>(n));
        m_p += n;
        return true;
    }

    bool raw(const char* data, int32_t n) {
        if (n < 0 || m_end - m_p < n || (n > 0 && data == nullptr)) return stop();
        if (n) std::memcpy(m_p, data, static_cast<size_t>(n));
        m_p += n;
        return true;
    }

    template <class T>
    bool numList(const std::vector<T>& v) {
        if (v.size() > static_cast<size_t>(kMaxWireCount)) return stop();
        const size_t bytes = sizeof(T) * v.size();
        if (static_cast<size_t>(m_end - m_p) < 2 + bytes) return stop();
        num(static_cast<int16_t>(v.size()));
        if (bytes) std::memcpy(m_p, v.data(), bytes);
        m_p += bytes;
        return true;
    }

    template <class T>
    bool list(const std::vector<T>& v, bool (*write)(Writer&, const T&)) {
        if (v.size() > static_cast<size_t>(kMaxWireCount)) return stop();
        if (!num(static_cast<int16_t>(v.size()))) return false;
        for (const T& e : v)
            if (!write(*this, e)) return false;
        return true;
    }

    bool failed() const { return m_failed; }
    char* pos() const { return m_p; }
    int written() const { return static_cast<int>(m_p - m_begin); }

private:
    bool stop() {
        m_failed = true;
        m_p = m_end;
        return false;
    }

    char* m_p;
    char* m_end;
    char* m_begin;
    bool m_failed = false;
};

}  // namespace pk
