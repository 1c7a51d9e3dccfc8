#pragma once
// printf-style formatting for formats that come from outside the program (the downloadable
// text pools). Every conversion of the format is checked against the type of the argument it
// would take; the arguments' real types decide how they are read, never the format. A
// conversion that does not fit (a wrong type, a missing argument, "%n", "%p", an oversized
// width or precision, an unknown conversion) is replaced by a safe rendering and logged:
//   - a wrong type or a refused width: the argument in its own plain form ("%d" given "abc"
//     shows abc);
//   - no argument left, "%n", "%p": nothing;
//   - an unknown or unfinished conversion: its text as written.
// Positional conversions ("%2$s") and "*" widths taken from int arguments are understood.
// Length modifiers (h, l, ll, z, ...) are read and ignored, since the argument's type is known.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class FormatArg {
public:
    enum Kind { KIND_INT, KIND_UINT, KIND_DOUBLE, KIND_STRING };

    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    FormatArg(T v) : m_kind(KIND_INT), m_size(sizeof(T)) {
        m_int = v;
    }
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_signed_v<T>, int> = 0>
    FormatArg(T v) : m_kind(KIND_UINT), m_size(sizeof(T)) {
        m_uint = v;
    }
    template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T v) : m_kind(KIND_DOUBLE), m_size(sizeof(T)) {
        m_double = static_cast<double>(v);
    }
    FormatArg(const char* s) : m_kind(KIND_STRING), m_size(0), m_str(s ? s : "") {}
    FormatArg(const std::string& s) : m_kind(KIND_STRING), m_size(0), m_str(s) {}
    FormatArg(std::string_view s) : m_kind(KIND_STRING), m_size(0), m_str(s) {}
    // No other pointer types: formats from outside never get to print addresses.
    FormatArg(const void*) = delete;
    FormatArg(std::nullptr_t) = delete;

    Kind kind() const { return m_kind; }
    // Bytes of the integer the caller passed (for unsigned renderings of negative values).
    unsigned size() const { return m_size; }
    long long asInt() const { return m_int; }
    unsigned long long asUInt() const { return m_uint; }
    double asDouble() const { return m_double; }
    std::string_view asString() const { return m_str; }

private:
    Kind m_kind;
    unsigned m_size;
    union {
        long long m_int;
        unsigned long long m_uint;
        double m_double;
    };
    std::string_view m_str;
};

// Formats into out (replacing it). Returns true when every conversion fitted its argument;
// false after a substitution, which is also logged once per call. A null format gives "".
bool SafeFormatArgs(std::string& out, const char* format, const FormatArg* args, size_t count);

// Widths and precisions above this are refused (a format cannot make huge texts).
constexpr int kSafeFormatMaxWidth = 1024;

template <typename... Args>
std::string SafeFormat(const char* format, const Args&... args) {
    std::string out;
    if constexpr (sizeof...(Args) == 0) {
        SafeFormatArgs(out, format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        SafeFormatArgs(out, format, list, sizeof...(Args));
    }
    return out;
}

// The same into a fixed buffer, always terminated (nothing is written when size is 0);
// returns the length of the full result, as snprintf does.
template <typename... Args>
size_t SafeFormatTo(char* buf, size_t size, const char* format, const Args&... args) {
    std::string s = SafeFormat(format, args...);
    if (buf && size > 0) {
        size_t n = s.size() < size - 1 ? s.size() : size - 1;
        s.copy(buf, n);
        buf[n] = '\0';
    }
    return s.size();
}
