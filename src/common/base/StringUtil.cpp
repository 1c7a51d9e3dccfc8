/*
 * Edits, splits, compares and converts byte strings with plain functions that share no state: some
 * change their argument in place, others build a new string. The prefix and suffix tests and match
 * lower-case copies through toLowerCase, splitFullFilename runs the two smaller splits in turn,
 * and isSafeFileName compares a text with its safeFileName form. Case changes, stricmp and the
 * wide-text conversions follow the process's C locale, while path splitting, file names and
 * percent encoding go by fixed byte values.
 */
#include "common/base/StringUtil.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace StringUtil {

int stricmp(const char* a, const char* b) {
    if (a == b) return 0;
    if (a == nullptr) return -1;
    if (b == nullptr) return 1;
    return strcasecmp(a, b);
}

void trim(std::string& str, bool left, bool right) {
    static const char kBlanks[] = " \t\r";
    if (right) {
        size_t last = str.find_last_not_of(kBlanks);
        // A text of blanks alone finds no last character and is emptied; the left pass then erases
        // nothing.
        str.erase(last == std::string::npos ? 0 : last + 1);
    }
    if (left) {
        size_t first = str.find_first_not_of(kBlanks);
        str.erase(0, first == std::string::npos ? str.size() : first);
    }
}

size_t countOf(const std::string& str, char c) {
    size_t n = 0;
    for (char ch : str) n += ch == c ? 1 : 0;
    return n;
}

void toLowerCase(std::string& str) {
    for (char& c : str) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void toUpperCase(std::string& str) {
    for (char& c : str) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool startsWith(const std::string& str, const std::string& pattern, bool lowerCase) {
    if (pattern.empty() || pattern.size() > str.size()) return false;
    std::string start = str.substr(0, pattern.size());
    // Only the string's side is folded, so a pattern with capitals fails by default: "Data/x"
    // against "Data" compares "data" with "Data".
    if (lowerCase) toLowerCase(start);
    return start == pattern;
}

bool endsWith(const std::string& str, const std::string& pattern, bool lowerCase) {
    if (pattern.empty() || pattern.size() > str.size()) return false;
    std::string end = str.substr(str.size() - pattern.size());
    if (lowerCase) toLowerCase(end);
    return end == pattern;
}

std::string standardisePath(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    if (!out.empty() && out.back() != '/') out.push_back('/');
    return out;
}

void splitFilename(const std::string& qualifiedName, std::string& outBaseName, std::string& outPath) {
    std::string path = qualifiedName;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    size_t i = path.find_last_of('/');
    if (i == std::string::npos) {
        // Cleared before the name is read, so outPath must not be the same string as
        // qualifiedName.
        outPath.clear();
        outBaseName = qualifiedName;
    } else {
        outBaseName = path.substr(i + 1);
        outPath = path.substr(0, i + 1);
    }
}

void splitBaseFilename(const std::string& fullName, std::string& outBaseName, std::string& outExtension) {
    size_t i = fullName.find_last_of('.');
    if (i == std::string::npos) {
        outExtension.clear();
        outBaseName = fullName;
    } else {
        // The extension is written first: outBaseName may be the same string as fullName, but
        // outExtension may not. A leading dot counts too, so ".cfg" gives an empty base and
        // extension "cfg".
        outExtension = fullName.substr(i + 1);
        outBaseName = fullName.substr(0, i);
    }
}

void splitFullFilename(const std::string& qualifiedName, std::string& outBaseName, std::string& outExtension,
                       std::string& outPath) {
    std::string fileName;
    // The folder is split off first so that its dots are not taken for an extension: "v1.2/readme"
    // gives path "v1.2/", base "readme" and no extension.
    splitFilename(qualifiedName, fileName, outPath);
    splitBaseFilename(fileName, outBaseName, outExtension);
}

namespace {
bool fileNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == '+';
}
}  // namespace

std::string safeFileName(const std::string& text, size_t maxBytes) {
    std::string out = text.substr(0, std::max<size_t>(maxBytes, 1));
    if (out.empty()) return "_";
    // One '_' per byte, so the length stays. "../a" becomes ".._a" here and "_._a" after the next
    // step. Different texts can end in the same name, as "a/b" and "a?b" do.
    for (char& c : out)
        if (!fileNameByte(c)) c = '_';
    if (out[0] == '.') out[0] = '_';
    return out;
}

bool isSafeFileName(const std::string& text, size_t maxBytes) {
    return !text.empty() && safeFileName(text, maxBytes) == text;
}

bool match(const std::string& str, const std::string& pattern, bool caseSensitive) {
    std::string s = str;
    std::string p = pattern;
    if (!caseSensitive) {
        toLowerCase(s);
        toLowerCase(p);
    }
    size_t si = 0, pi = 0;
    size_t star = std::string::npos;
    while (si < s.size() && pi < p.size()) {
        if (p[pi] == '*') {
            star = pi;
            ++pi;
            if (pi == p.size()) {
                si = s.size();
            } else {
                while (si < s.size() && s[si] != p[pi]) ++si;
            }
        } else if (s[si] == p[pi]) {
            ++si;
            ++pi;
        } else if (star != std::string::npos) {
            pi = star;
            star = std::string::npos;
        } else {
            return false;
        }
    }
    return pi == p.size() && si == s.size();
}

std::string replaceAll(const std::string& source, const std::string& what, const std::string& with) {
    // An empty text is found at every position, so the first loop below would never advance or
    // end.
    if (what.empty()) return source;
    if (with.find(what) != std::string::npos) {
        // Replacing again from the start would never end: one left-to-right pass instead.
        std::string result;
        result.reserve(source.size());
        size_t from = 0;
        for (;;) {
            size_t pos = source.find(what, from);
            if (pos == std::string::npos) break;
            result.append(source, from, pos - from);
            result.append(with);
            // Continues behind the match in the source, so "a" to "aa" turns "aba" into "aabaa".
            from = pos + what.size();
        }
        result.append(source, from, std::string::npos);
        return result;
    }
    // Replace the first occurrence until none is left. Nothing before the last replacement
    // matched, so a new occurrence can only begin within what.size() - 1 characters of it.
    std::string result = source;
    size_t pos = result.find(what);
    while (pos != std::string::npos) {
        result.replace(pos, what.size(), with);
        // Removing "ab" from "aabb" first hits at 1 and leaves "ab"; back is 1, so the search
        // resumes at 0 and finds the pair that the removal joined.
        size_t back = std::min(pos, what.size() - 1);
        pos = result.find(what, pos - back);
    }
    return result;
}

std::wstring ansiToUnicode(const std::string& str) {
    // Each wide character takes at least one input byte, so this has room for all of them and the
    // terminator.
    std::vector<wchar_t> buf(str.size() + 1, L'\0');
    size_t n = mbstowcs(buf.data(), str.c_str(), buf.size());
    if (n == static_cast<size_t>(-1)) {
        // An invalid sequence: keep what was converted before it.
        return std::wstring(buf.data());
    }
    buf.back() = L'\0';
    return std::wstring(buf.data());
}

std::string unicodeToAnsi(const std::wstring& wstr) {
    std::vector<char> buf(2 * wstr.size() + 1, '\0');
    // The limit stops one short of the buffer, so the last byte stays zero and ends the text even
    // when the output fills the rest.
    size_t n = wcstombs(buf.data(), wstr.c_str(), buf.size() - 1);
    if (n == static_cast<size_t>(-1)) return std::string(buf.data());
    return std::string(buf.data());
}

std::string percentEncode(const std::string& text, const char* alsoKept, char space) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // Tested before the kept sets, so `space` wins even when alsoKept holds a blank. With '+'
        // a blank becomes "+", and a real '+' becomes "%2B" unless alsoKept holds it.
        if (c == ' ' && space != 0) {
            out.push_back(space);
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                   c == '_' || c == '.' || c == '~' || (c != 0 && std::strchr(alsoKept, c))) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string escapeRichText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "\xE2\x80\xB9";  // U+2039
        else if (c == '>')
            out += "\xE2\x80\xBA";  // U+203A
        else if (c == '\n' || c == '\r')
            out += ' ';
        else
            out += c;
    }
    return out;
}

std::string cutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte left out, and it exists because the text is longer than
    // maxBytes. For the bytes 61 E2 82 AC and a limit of 3, end steps back over AC and 82 to E2 at
    // index 1, so only 61 is kept.
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace StringUtil
