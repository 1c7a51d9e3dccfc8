#pragma once
// Byte-string services: every function works byte by byte and knows nothing of UTF-8.

#include <string>

namespace StringUtil {

// An empty string. Inline, so it is built before any static object of a unit that includes
// this header and can be used from their constructors.
inline const std::string BLANK;

// The C library's case-insensitive comparison; the same pointer twice gives 0 and a null
// text sorts before any other.
int stricmp(const char* a, const char* b);

// Removes spaces, tabs and CRs (never LFs): from the end when `right`, then from the start
// when `left`.
void trim(std::string& str, bool left = true, bool right = true);

size_t countOf(const std::string& str, char c);

void toLowerCase(std::string& str);
void toUpperCase(std::string& str);

// False for an empty pattern or one longer than the string. With `lowerCase` the string's
// bytes are lower-cased before the compare, the pattern is not.
bool startsWith(const std::string& str, const std::string& pattern, bool lowerCase = true);
bool endsWith(const std::string& str, const std::string& pattern, bool lowerCase = true);

// Backslashes become '/', and a non-empty result ends with '/'.
std::string standardisePath(const std::string& path);

// "dir/sub/file.txt" -> base "file.txt", path "dir/sub/" ('\\' counts as '/').
void splitFilename(const std::string& qualifiedName, std::string& outBaseName, std::string& outPath);
// "archive.tar.gz" -> base "archive.tar", extension "gz".
void splitBaseFilename(const std::string& fullName, std::string& outBaseName, std::string& outExtension);
void splitFullFilename(const std::string& qualifiedName, std::string& outBaseName, std::string& outExtension,
                       std::string& outPath);

// A file name made from an outside value (a device id, a server's voice id, a name in a
// downloaded list): letters, digits, '.', '_', '-' and '+' are kept, every other byte and a
// leading '.' become '_', and the result is cut to maxBytes (at least 1); an empty text gives
// "_". Such a name never climbs out of its folder, hides itself or holds control bytes, and it
// always fits the file system.
constexpr size_t kMaxFileNameBytes = 128;
std::string safeFileName(const std::string& text, size_t maxBytes = kMaxFileNameBytes);
// True when the text is such a name already, so it can be used as it is.
bool isSafeFileName(const std::string& text, size_t maxBytes = kMaxFileNameBytes);

// A player-supplied text (a name, a guild name, a chat sender) made safe to place inside
// rich-text markup: '<' and '>' become the single angle quotation marks U+2039 and U+203A,
// which the game's fonts draw and the markup never reads as a tag, and line breaks become
// spaces, so it cannot start a line of its own. Every name that reaches a UIText or UITextEx
// goes through this.
std::string escapeRichText(const std::string& text);

// Every byte outside a URI's unreserved characters (letters, digits, "-_.~") and `alsoKept`
// as "%XX"; a space becomes `space` instead when that is not 0.
std::string percentEncode(const std::string& text, const char* alsoKept = "", char space = 0);

// The longest prefix of at most maxBytes that does not end inside a UTF-8 sequence.
std::string cutUtf8(const std::string& text, size_t maxBytes);

// Splits at any byte of `delims`. Leading, trailing and repeated delimiters give no empty
// pieces; an empty string gives one empty piece. With maxSplits N > 0, the last piece holds
// everything after the N-th cut.
template <class Container>
Container& split(Container& out, const std::string& str, const std::string& delims = "\t\n ",
                 unsigned maxSplits = 0) {
    out.clear();
    size_t start = 0;
    unsigned splits = 0;
    size_t pos;
    do {
        pos = str.find_first_of(delims, start);
        if (pos == start) {
            // a delimiter at the start: nothing to add
        } else if (pos == std::string::npos || (maxSplits != 0 && splits == maxSplits)) {
            out.push_back(str.substr(start));
            break;
        } else {
            out.push_back(str.substr(start, pos - start));
        }
        start = str.find_first_not_of(delims, pos + 1);
        ++splits;
    } while (pos != std::string::npos && start != std::string::npos);
    return out;
}

// Wildcard match where only '*' is special.
bool match(const std::string& str, const std::string& pattern, bool caseSensitive = true);

// Every occurrence of `what` replaced by `with`, scanning on after each replacement, so a
// replacement that contains `what` is never searched again. An empty `what` changes nothing.
std::string replaceAll(const std::string& source, const std::string& what, const std::string& with);

// Multibyte text of the current locale to wide text and back; an invalid sequence ends the
// conversion.
std::wstring ansiToUnicode(const std::string& str);
std::string unicodeToAnsi(const std::wstring& wstr);

}  // namespace StringUtil
