// GB2312 <-> UTF-8 with the C library's iconv, and the UTF-8 test.
#include <errno.h>
#include <iconv.h>

#include <cstring>
#include <string>

#include "common/base/Language.h"

namespace {

// Converts the text (up to its first zero byte, as a C text ends) from one encoding to the
// other. 0 and the text replaced on success; -1 and the text untouched otherwise.
int convertInPlace(std::string& text, const char* from, const char* to) {
    size_t inLen = strnlen(text.c_str(), text.size());
    if (inLen == 0) {
        text.clear();
        return 0;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return -1;

    std::string out(inLen * 4, '\0');
    char* in = text.data();
    size_t inLeft = inLen;
    size_t done = 0;
    int result = 0;
    for (;;) {
        char* o = out.data() + done;
        size_t oLeft = out.size() - done;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        done = out.size() - oLeft;
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        result = -1;  // EILSEQ or EINVAL: invalid or incomplete input
        break;
    }
    if (result == 0) {
        // Flush any shift state (none for these encodings, but harmless).
        for (;;) {
            char* o = out.data() + done;
            size_t oLeft = out.size() - done;
            size_t r = iconv(cd, nullptr, nullptr, &o, &oLeft);
            done = out.size() - oLeft;
            if (r != static_cast<size_t>(-1)) break;
            if (errno != E2BIG) {
                result = -1;
                break;
            }
            out.resize(out.size() * 2);
        }
    }
    iconv_close(cd);
    if (result != 0) return -1;
    out.resize(done);
    text.swap(out);
    return 0;
}

}  // namespace

int GBKToUTF8(std::string& text) {
    return convertInPlace(text, "gb2312", "utf-8");
}

int UTF8ToGBK(std::string& text) {
    return convertInPlace(text, "utf-8", "gb2312");
}

std::string ANSI2UTF8(const std::string& text) {
    if (text.empty()) return text;
    std::string copy = text;
    GBKToUTF8(copy);
    return copy;
}

std::string UTF82ANSI(const std::string& text) {
    if (text.empty()) return text;
    std::string copy = text;
    UTF8ToGBK(copy);
    return copy;
}

bool _isTextUTF8(const char* bytes, size_t count) {
    if (!bytes) return false;
    int expected = 0;
    bool allAscii = true;
    for (size_t i = 0; i < count; ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x80) allAscii = false;
        if (expected > 0) {
            if ((c & 0xC0) != 0x80) return false;
            --expected;
            continue;
        }
        if (c < 0x80) continue;
        int length;
        if (c == 0xFC || c == 0xFD) {
            length = 6;
        } else if (c >= 0xF8) {
            length = 5;  // 0xF8..0xFB, 0xFE, 0xFF
        } else if (c >= 0xF0) {
            length = 4;
        } else if (c >= 0xE0) {
            length = 3;
        } else if (c >= 0xC0) {
            length = 2;
        } else {
            return false;  // a continuation byte cannot lead
        }
        expected = length - 1;
    }
    if (expected > 0) return false;
    return !allAscii;
}
