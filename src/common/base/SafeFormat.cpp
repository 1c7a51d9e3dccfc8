#include "common/base/SafeFormat.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "common/base/Log.h"

namespace {

void logProblem(const char* what, const char* format) {
    // Pool texts are not secret; cut long ones so the log line stays short.
    std::string shown(format, strnlen(format, 120));
    Log::GetInstance()->error_out("SafeFormat: %s in \"%s\"", what, shown.c_str());
}

struct Spec {
    char flags[8] = {};  // each of "-+ #0" at most once
    int flagCount = 0;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    char conv = 0;

    bool hasFlag(char f) const {
        for (int i = 0; i < flagCount; ++i)
            if (flags[i] == f) return true;
        return false;
    }
    void addFlag(char f) {
        if (!hasFlag(f) && flagCount < 7) flags[flagCount++] = f;
    }
};

// A printf conversion spec rebuilt from the parsed parts, with the length the argument needs.
struct SpecText {
    char text[48];
};

char* putNumber(char* at, int v) {
    char digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    while (n > 0) *at++ = digits[--n];
    return at;
}

SpecText buildSpec(const Spec& s, const char* length, char conv) {
    SpecText out;
    char* at = out.text;
    *at++ = '%';
    for (int i = 0; i < s.flagCount; ++i) *at++ = s.flags[i];
    if (s.width >= 0) at = putNumber(at, s.width);  // both at most kSafeFormatMaxWidth here
    if (s.precision >= 0) {
        *at++ = '.';
        at = putNumber(at, s.precision);
    }
    while (*length) *at++ = *length++;
    *at++ = conv;
    *at = '\0';
    return out;
}

// Appends snprintf(spec, value) to out; short results need no second pass.
template <typename T>
void appendPrintf(std::string& out, const SpecText& spec, T value) {
    char small[128];
    int n = std::snprintf(small, sizeof small, spec.text, value);
    if (n <= 0) return;
    if (static_cast<size_t>(n) < sizeof small) {
        out.append(small, static_cast<size_t>(n));
        return;
    }
    size_t at = out.size();
    out.resize(at + static_cast<size_t>(n) + 1);
    std::snprintf(&out[at], static_cast<size_t>(n) + 1, spec.text, value);
    out.resize(at + static_cast<size_t>(n));
}

void appendPlain(std::string& out, const FormatArg& a) {
    switch (a.kind()) {
        case FormatArg::KIND_INT:
            out += std::to_string(a.asInt());
            break;
        case FormatArg::KIND_UINT:
            out += std::to_string(a.asUInt());
            break;
        case FormatArg::KIND_DOUBLE:
            appendPrintf(out, SpecText{"%g"}, a.asDouble());
            break;
        case FormatArg::KIND_STRING:
            out += a.asString();
            break;
    }
}

unsigned long long asUnsigned(const FormatArg& a) {
    if (a.kind() == FormatArg::KIND_UINT) return a.asUInt();
    unsigned long long v = static_cast<unsigned long long>(a.asInt());
    // A negative int shown as unsigned keeps the width the caller gave it.
    if (a.size() < sizeof(unsigned long long)) v &= (1ULL << (a.size() * 8)) - 1;
    return v;
}

bool isInteger(const FormatArg& a) {
    return a.kind() == FormatArg::KIND_INT || a.kind() == FormatArg::KIND_UINT;
}

// Renders one conversion whose argument fits; false when it does not.
bool appendConversion(std::string& out, const Spec& s, const FormatArg& a) {
    switch (s.conv) {
        case 'd':
        case 'i':
            if (a.kind() == FormatArg::KIND_INT) {
                appendPrintf(out, buildSpec(s, "ll", 'd'), a.asInt());
                return true;
            }
            if (a.kind() == FormatArg::KIND_UINT) {
                appendPrintf(out, buildSpec(s, "ll", 'u'), a.asUInt());
                return true;
            }
            return false;
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            if (!isInteger(a)) return false;
            appendPrintf(out, buildSpec(s, "ll", s.conv), asUnsigned(a));
            return true;
        case 'c':
            if (!isInteger(a)) return false;
            appendPrintf(out, buildSpec(s, "", 'c'),
                         static_cast<int>(static_cast<unsigned char>(asUnsigned(a))));
            return true;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (a.kind() != FormatArg::KIND_DOUBLE) return false;
            appendPrintf(out, buildSpec(s, "", s.conv), a.asDouble());
            return true;
        case 's': {
            if (a.kind() != FormatArg::KIND_STRING) return false;
            std::string_view v = a.asString();
            if (s.precision >= 0 && v.size() > static_cast<size_t>(s.precision)) v = v.substr(0, s.precision);
            size_t pad = (s.width > 0 && v.size() < static_cast<size_t>(s.width)) ? s.width - v.size() : 0;
            bool left = s.hasFlag('-');
            if (!left) out.append(pad, ' ');
            out += v;
            if (left) out.append(pad, ' ');
            return true;
        }
        default:
            return false;
    }
}

// Reads a decimal number at p (advancing it); values past the limit saturate just above it.
int readNumber(const char*& p) {
    long v = 0;
    while (*p >= '0' && *p <= '9') {
        if (v <= kSafeFormatMaxWidth) v = v * 10 + (*p - '0');
        ++p;
    }
    return v > kSafeFormatMaxWidth ? kSafeFormatMaxWidth + 1 : static_cast<int>(v);
}

}  // namespace

bool SafeFormatArgs(std::string& out, const char* format, const FormatArg* args, size_t count) {
    out.clear();
    if (!format) return true;
    const char* problem = nullptr;
    auto note = [&problem](const char* what) {
        if (!problem) problem = what;
    };
    size_t next = 0;  // next sequential argument
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            const char* q = std::strchr(p, '%');
            size_t n = q ? static_cast<size_t>(q - p) : std::strlen(p);
            out.append(p, n);
            p += n;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        // Optional position "n$".
        long position = -1;
        {
            const char* q = p;
            if (*q >= '1' && *q <= '9') {
                int v = readNumber(q);
                if (*q == '$') {
                    position = v;
                    p = q + 1;
                }
            }
        }
        Spec s;
        while (*p && std::strchr("-+ #0", *p)) s.addFlag(*p++);
        bool badWidth = false;
        bool starWidth = false, starPrecision = false;
        if (*p == '*') {
            starWidth = true;
            ++p;
        } else if (*p >= '0' && *p <= '9') {
            s.width = readNumber(p);
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                starPrecision = true;
                ++p;
            } else {
                s.precision = readNumber(p);
            }
        }
        while (*p && std::strchr("hlLqjzt", *p)) ++p;
        if (!*p) {
            // Unfinished conversion at the end: keep its text.
            note("unfinished conversion");
            out.append(start);
            break;
        }
        s.conv = *p++;
        if (s.conv == 'n') {
            note("%n refused");
            if (position < 0 && next < count) ++next;
            continue;
        }
        if (!std::strchr("diuoxXceEfFgGaAsp", s.conv)) {
            note("unknown conversion");
            out.append(start, static_cast<size_t>(p - start));
            continue;
        }
        // "*" takes an int argument before the value; not with positions.
        auto takeStar = [&](int& field, bool isWidth) {
            if (position >= 0 || next >= count || !isInteger(args[next])) {
                note("bad * argument");
                if (position < 0 && next < count) ++next;
                return;
            }
            long long v = args[next].kind() == FormatArg::KIND_INT
                              ? args[next].asInt()
                              : static_cast<long long>(args[next].asUInt());
            ++next;
            if (v < 0) {
                if (!isWidth) return;  // a negative precision means none
                s.addFlag('-');
                v = v == LLONG_MIN ? LLONG_MAX : -v;
            }
            field = v > kSafeFormatMaxWidth ? kSafeFormatMaxWidth + 1 : static_cast<int>(v);
        };
        if (starWidth) takeStar(s.width, true);
        if (starPrecision) takeStar(s.precision, false);
        if (s.width > kSafeFormatMaxWidth || s.precision > kSafeFormatMaxWidth) badWidth = true;

        const FormatArg* arg = nullptr;
        if (position >= 0) {
            if (static_cast<size_t>(position) <= count) arg = &args[position - 1];
        } else if (next < count) {
            arg = &args[next++];
        }
        if (!arg) {
            note("missing argument");
            continue;
        }
        if (s.conv == 'p') {
            note("%p refused");
            continue;
        }
        if (badWidth) {
            note("width or precision too large");
            appendPlain(out, *arg);
            continue;
        }
        if (!appendConversion(out, s, *arg)) {
            note("argument type does not fit");
            appendPlain(out, *arg);
        }
    }
    if (problem) logProblem(problem, format);
    return problem == nullptr;
}
