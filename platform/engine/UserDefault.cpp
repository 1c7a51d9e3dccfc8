/*
 * Holds settings as texts in one sorted map, loaded from an XML file when the instance is made and
 * written back as a whole by flush. The typed setters format a value and hand it to put; the typed
 * getters fetch the text with lookup and parse it, falling back to the caller's default. The type
 * is not stored, so a value set as integer 7 reads as the string "7" and, as a boolean, gives the
 * default. One mutex guards the instance pointer, another the map, which flush holds during the
 * file write as well.
 */
#include "engine/UserDefault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "android/log.h"
#include "engine/FileUtils.h"
#include "support/TempName.h"

namespace eng {

namespace {

constexpr const char* kTag = "UserDefault";
constexpr const char* kFileName = "UserDefault.xml";
// The constructor looks for the same names that flush writes; with another root name, existing
// files would load as an empty store without a log line.
constexpr const char* kRoot = "userDefaultRoot";
constexpr const char* kEntry = "entry";

UserDefault* g_instance = nullptr;
std::mutex g_instanceMutex;

// write may take less than asked: if 60 of 100 bytes go out, the next round starts at p + 60 with
// 40 left. A result of zero counts as failure, so the loop cannot spin without progress.
bool writeAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Writes next to the target and renames over it, so a crash mid-write leaves the old file.
bool writeFileAtomically(const std::string& path, const char* data, std::size_t size) {
    // A name of its own: another client on the same storage may be writing its copy now.
    const std::string tmp = support::uniqueTempPath(path);
    // O_EXCL makes the open fail if the name already exists, instead of writing into someone
    // else's copy.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data has to reach the storage before the rename; otherwise a power loss could leave the
    // new name on incomplete content.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        // unlink may change errno, which flush still needs for its log message.
        int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
    }
    return ok;
}

// XML cannot carry a carriage return or most control characters unchanged; such texts are
// stored as hex digits with a marker attribute.
bool needsHex(const std::string& s) {
    // Unsigned matters: as a signed char, a UTF-8 byte such as 0xC3 would be negative and count as
    // a control character. A zero byte also gives true, since c_str() would end the text there.
    for (unsigned char c : s)
        if (c < 0x20 && c != '\t' && c != '\n') return true;
    return false;
}

// Two digits a byte, high half first: a carriage return, 13, becomes "0d".
std::string toHex(const std::string& s) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) out += digits[c >> 4], out += digits[c & 15];
    return out;
}

// Empty input gives an empty text and true. On false, out may hold the bytes decoded so far, so
// callers must discard it.
bool fromHex(const char* h, std::string& out) {
    out.clear();
    auto val = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (; h[0]; h += 2) {
        // h[1] is checked for the terminator, so an odd length such as "0d1" fails here and the
        // loop never steps past the end.
        int hi = val(h[0]), lo = h[1] ? val(h[1]) : -1;
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi << 4 | lo);
    }
    return true;
}

}  // namespace

// The file is read under the lock, so a second thread waits for a loaded store.
UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) g_instance = new UserDefault();
    return g_instance;
}

// Pointers handed out earlier by getInstance dangle after this.
void UserDefault::destroyInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
}

std::string UserDefault::getXMLFilePath() {
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

bool UserDefault::isXMLFileExist() {
    struct stat st {};
    return ::stat(getXMLFilePath().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Every early return leaves an empty store that still works in memory; a later flush writes just
// what was set since.
UserDefault::UserDefault() : m_path(getXMLFilePath()) {
    struct stat st {};
    if (::stat(m_path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot read %s: %s; starting with an empty store",
                                m_path.c_str(), std::strerror(errno));
        return;  // first run
    }
    if (!S_ISREG(st.st_mode)) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "%s is not a file (a folder?): settings cannot be kept",
                            m_path.c_str());
        return;
    }
    // Checked before reading, so an oversized file is never brought into memory.
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) {
        __android_log_print(ANDROID_LOG_ERROR, kTag,
                            "%s holds %lld bytes, over %zu: starting with an empty store", m_path.c_str(),
                            static_cast<long long>(st.st_size), kMaxFileBytes);
        return;
    }
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getFileBytes(m_path, bytes)) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot read %s; starting with an empty store",
                            m_path.c_str());
        return;
    }
    tinyxml2::XMLDocument doc;
    // An empty file ends up here too, as tinyxml2 reports an empty document as an error.
    if (doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS) {
        __android_log_print(ANDROID_LOG_WARN, kTag, "%s is damaged; starting with an empty store",
                            m_path.c_str());
        return;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement(kRoot);
    if (!root) return;
    int refused = 0;
    for (const auto* e = root->FirstChildElement(kEntry); e; e = e->NextSiblingElement(kEntry)) {
        std::string key, value;
        if (const char* k = e->Attribute("key")) {
            key = k;
        } else if (const char* kh = e->Attribute("keyhex")) {
            if (!fromHex(kh, key)) continue;
        } else {
            continue;
        }
        // Null for an element without text, which is how an empty value comes back; it is turned
        // into "" below.
        const char* text = e->GetText();
        // Hex takes two characters a byte, so the limit of 65,536 bytes allows 131,072 characters
        // of text.
        const bool hex = e->BoolAttribute("hex");
        // Measured before anything is copied: an oversized value is never held.
        if (key.size() > kMaxValueBytes || (text && std::strlen(text) > (hex ? 2 : 1) * kMaxValueBytes)) {
            ++refused;
            continue;
        }
        if (hex) {
            if (!fromHex(text ? text : "", value)) continue;
        } else {
            value = text ? text : "";
        }
        // If a key occurs twice in the file, the later entry wins.
        m_values[key] = std::move(value);
    }
    if (refused > 0)
        __android_log_print(ANDROID_LOG_WARN, kTag, "%s: %d entries over %zu bytes refused", m_path.c_str(),
                            refused, kMaxValueBytes);
}

// Copies the value out under the lock, so the getters can parse it after the lock is released.
// value is untouched when false is returned.
bool UserDefault::lookup(const char* key, std::string& value) {
    if (!key) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return false;
    value = it->second;
    return true;
}

void UserDefault::put(const char* key, std::string value) {
    if (!key) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values[key] = std::move(value);
}

// Only the exact texts setBoolForKey writes are accepted; "1" or "TRUE" gives the default.
bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    std::string v;
    if (!lookup(key, v)) return defaultValue;
    if (v == "true") return true;
    if (v == "false") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    std::string v;
    if (!lookup(key, v)) return defaultValue;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    // long may be wider than int, hence the explicit range: "3000000000" gives the default, while
    // "12abc" gives 12 because trailing text is ignored.
    if (end == v.c_str() || errno == ERANGE || n < INT32_MIN || n > INT32_MAX) return defaultValue;
    return static_cast<int>(n);
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    std::string v;
    if (!lookup(key, v)) return defaultValue;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    if (end == v.c_str()) return defaultValue;
    return d;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    std::string v;
    return lookup(key, v) ? v : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    put(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    put(key, std::to_string(value));
}

void UserDefault::setFloatForKey(const char* key, float value) {
    char buf[32];
    // Nine significant digits identify any finite float: 0.1f is stored as 0.100000001 and reads
    // back as the same value.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    put(key, buf);
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    char buf[40];
    // A double needs 17 digits for the same; the longest result, with sign and exponent, is 24
    // characters and fits the buffer.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    put(key, buf);
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    put(key, value);
}

bool UserDefault::hasKey(const char* key) {
    std::string v;
    return lookup(key, v);
}

// Changes memory only; the entry stays in the file until the next flush.
void UserDefault::deleteValueForKey(const char* key) {
    if (!key) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.erase(key);
}

// Getters and setters on other threads wait until the file is written.
bool UserDefault::flush() {
    // Held throughout, so two flushes never share the temporary file.
    std::lock_guard<std::mutex> lock(m_mutex);
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement(kRoot);
    doc.InsertEndChild(root);
    for (const auto& [key, value] : m_values) {
        tinyxml2::XMLElement* e = doc.NewElement(kEntry);
        if (needsHex(key))
            e->SetAttribute("keyhex", toHex(key).c_str());
        else
            e->SetAttribute("key", key.c_str());
        if (needsHex(value)) {
            // Tells the constructor to decode the text; without it the digits themselves would
            // load as the value.
            e->SetAttribute("hex", true);
            e->SetText(toHex(value).c_str());
        } else {
            e->SetText(value.c_str());
        }
        root->InsertEndChild(e);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the terminating zero.
    std::size_t size = printer.CStrSize() > 0 ? static_cast<std::size_t>(printer.CStrSize() - 1) : 0;
    // A load reads no larger file: written, it would cost every setting at the next start.
    if (size > kMaxFileBytes) {
        __android_log_print(
            ANDROID_LOG_ERROR, kTag,
            "%s would take %zu bytes, over %zu: not written; the stored settings stay as they were",
            m_path.c_str(), size, kMaxFileBytes);
        return false;
    }
    if (!writeFileAtomically(m_path, printer.CStr(), size)) {
        // Said once until a write succeeds again; the file on the storage stays as it was.
        if (!m_writeFailureSaid)
            __android_log_print(ANDROID_LOG_ERROR, kTag,
                                "cannot write %s: %s; the stored settings stay as they were", m_path.c_str(),
                                std::strerror(errno));
        m_writeFailureSaid = true;
        return false;
    }
    // Cleared so that the next failure after a good write is logged again.
    m_writeFailureSaid = false;
    return true;
}

}  // namespace eng
