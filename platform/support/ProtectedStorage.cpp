/*
 * Keeps a small set of named secret strings in one encrypted file, with the random key in a second
 * file beside it. get(), set() and remove() hold g_mutex while they decrypt the whole store
 * through load(), work on a map in memory and wipe their copies; a change goes back through
 * save(), which encrypts the whole map again. load() and save() take no lock themselves, and
 * load() calls save() on finding the earlier format. Both files are replaced by renaming a
 * finished temporary file, so a reader finds either the old content or the new.
 */
#include "support/ProtectedStorage.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "android/log.h"
#include "engine/FileUtils.h"
#include "support/TempName.h"

namespace support {

namespace {

constexpr const char* kTag = "ProtectedStorage";
// Name and format version; the first five bytes are the associated data. Version 2 is
// XChaCha20-Poly1305 with a 24-byte random nonce; version 1 (ChaCha20-Poly1305 of RFC 8439,
// 12-byte nonce) is only read, once, and then written again as version 2.
constexpr uint8_t kMagic[5] = {'T', 'V', 'P', 'S', 2};
constexpr uint8_t kVersion1 = 1;
constexpr std::size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kNonce1Size = crypto_aead_chacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// One key file and one size calculation serve both formats, which holds only while their key and
// tag sizes agree.
static_assert(kKeySize == crypto_aead_chacha20poly1305_ietf_KEYBYTES &&
              kTagSize == crypto_aead_chacha20poly1305_ietf_ABYTES);
// Not recursive: locking it inside load() or save() would deadlock, because get(), set() and
// remove() call them with it held.
std::mutex g_mutex;               // one writer at a time in this process
bool g_writeFailureSaid = false;  // under g_mutex

// Said once until a write succeeds again; the file on the storage stays as it was.
void sayWriteFailure() {
    if (!g_writeFailureSaid)
        __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot write the protected store: %s",
                            std::strerror(errno));
    g_writeFailureSaid = true;
}

using Bytes = std::vector<uint8_t>;

// sodium_memzero is not optimised away, as a plain memset just before the memory is freed could
// be.
void wipe(void* p, std::size_t n) {
    if (p && n) sodium_memzero(p, n);
}
void wipe(Bytes& b) {
    wipe(b.data(), b.size());
}
void wipe(std::string& s) {
    wipe(s.data(), s.size());
}

// Reads the whole file or nothing: on false, out is empty.
bool readSmallFile(const std::string& path, Bytes& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // The type and size are checked before the buffer is allocated, so an oversized file costs no
    // memory.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
              static_cast<std::size_t>(st.st_size) <= ProtectedStorage::kMaxFileBytes;
    if (ok) {
        out.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < out.size()) {
            ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            // An end of file before the size fstat gave leaves got short, and the read counts as
            // failed.
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ok = got == out.size();
    }
    ::close(fd);
    if (!ok) {
        // A partial read may already hold key bytes, and clear() alone would leave them in memory.
        wipe(out);
        out.clear();
    }
    return ok;
}

// Temporary file (0600) in the same folder, synced, then renamed over the target.
bool writePrivateFileAtomically(const std::string& dir, const std::string& path, const uint8_t* data,
                                std::size_t size) {
    const std::string tmp = support::uniqueTempPath(path);
    // O_EXCL makes the open fail if the name already exists, so no existing file is written into.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The umask can take bits away from the mode given to open; this sets exactly 0600.
    bool ok = ::fchmod(fd, 0600) == 0;
    std::size_t off = 0;
    while (ok && off < size) {
        ssize_t w = ::write(fd, data + off, size - off);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0)
            ok = false;
        else
            off += static_cast<std::size_t>(w);
    }
    // The data must reach the storage before the rename, or a power loss could leave the final
    // name on an incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when an earlier step failed.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself durable. Its result does not count, since the new
    // file is already in place.
    int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return true;
}

// Least significant byte first, whatever the machine's own order: 258 is stored as 2, 1, 0, 0.
void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

bool get32(const Bytes& b, std::size_t& at, uint32_t& v) {
    // at never passes b.size(), so the subtraction cannot wrap; at + 4 is not computed before the
    // check.
    if (b.size() - at < 4) return false;
    v = uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
    at += 4;
    return true;
}

bool getText(const Bytes& b, std::size_t& at, std::string& s) {
    uint32_t n;
    // The length comes from the file, so it is compared with the bytes that remain before any are
    // copied.
    if (!get32(b, at, n) || b.size() - at < n) return false;
    s.assign(reinterpret_cast<const char*>(b.data() + at), n);
    at += n;
    return true;
}

// Decrypts a file of either version into plain; false when it does not verify.
bool decrypt(const Bytes& file, const Bytes& key, Bytes& plain, bool& oldFormat) {
    oldFormat = false;
    // Only the four letters are compared here; the fifth byte is the version and selects the nonce
    // size and the cipher.
    if (file.size() < sizeof kMagic || std::memcmp(file.data(), kMagic, sizeof kMagic - 1) != 0) return false;
    const uint8_t version = file[sizeof kMagic - 1];
    const std::size_t nonceSize = version == kVersion1 ? kNonce1Size : kNonceSize;
    // The shortest file accepted is 5 + 24 + 16 = 45 bytes for version 2 and 5 + 12 + 16 = 33 for
    // version 1. This also keeps the size subtractions below from wrapping.
    if ((version != kVersion1 && version != kMagic[4]) || file.size() < sizeof kMagic + nonceSize + kTagSize)
        return false;
    const uint8_t* nonce = file.data() + sizeof kMagic;
    const uint8_t* sealed = nonce + nonceSize;
    const std::size_t sealedSize = file.size() - sizeof kMagic - nonceSize;
    plain.resize(sealedSize - kTagSize);
    unsigned long long got = 0;
    // The header passed as associated data is the one read from the file, so a changed version
    // byte makes the tag check fail.
    int rc = version == kVersion1
                 ? crypto_aead_chacha20poly1305_ietf_decrypt(plain.data(), &got, nullptr, sealed, sealedSize,
                                                             file.data(), sizeof kMagic, nonce, key.data())
                 : crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &got, nullptr, sealed, sealedSize,
                                                              file.data(), sizeof kMagic, nonce, key.data());
    // Set even when verification failed: load() uses it to tell a version 1 file that does not
    // verify from other failures. The early returns above leave it false.
    oldFormat = version == kVersion1;
    return rc == 0 && got == plain.size();
}

}  // namespace

// Only builds the paths; the folder is made by save(). With "/data" the store is
// /data/protected/secrets.bin, and an empty directory gives ./protected/secrets.bin.
ProtectedStorage::ProtectedStorage(const std::string& directory) {
    // Safe to call from any thread and more than once.
    if (sodium_init() < 0) __android_log_print(ANDROID_LOG_ERROR, kTag, "the crypto library cannot start");
    std::string base = directory.empty() ? std::string(".") : directory;
    if (base.back() != '/') base += '/';
    m_dir = base + "protected";
    m_dataPath = m_dir + "/secrets.bin";
    m_keyPath = m_dir + "/secrets.key";
}

ProtectedStorage ProtectedStorage::forWritablePath() {
    return ProtectedStorage(eng::FileUtils::getInstance()->getWritablePath());
}

// Returns true only when the whole store was decrypted and parsed; otherwise out is empty. A
// missing data file also gives false, but without a log message.
bool ProtectedStorage::load(Entries& out) const {
    out.clear();
    Bytes key, file;
    const bool present = readSmallFile(m_dataPath, file);
    // Without a usable key the data file is left alone, even if it is there.
    if (!readSmallFile(m_keyPath, key) || key.size() != kKeySize) {
        wipe(key);
        return false;
    }
    Bytes plain;
    bool oldFormat = false;
    bool ok = present && decrypt(file, key, plain, oldFormat);
    wipe(key);
    if (present && !ok) {
        if (oldFormat) {
            // Nothing in it can be used any more: better gone than read as garbage later.
            ::unlink(m_dataPath.c_str());
            __android_log_print(
                ANDROID_LOG_WARN, kTag,
                "secrets of the earlier format do not verify and are dropped; the password must be "
                "typed again");
        } else {
            __android_log_print(ANDROID_LOG_WARN, kTag, "stored secrets do not verify; treated as absent");
        }
    }
    if (ok) {
        std::size_t at = 0;
        uint32_t count = 0;
        ok = get32(plain, at, count);
        // The count reserves no memory; a count larger than the data ends the loop at the first
        // entry that cannot be read.
        for (uint32_t i = 0; ok && i < count; ++i) {
            std::string name, value;
            ok = getText(plain, at, name) && getText(plain, at, value);
            if (ok) out[name] = value;
            wipe(value);
        }
        // Bytes left over after the last entry make the whole store invalid.
        ok = ok && at == plain.size();
    }
    wipe(plain);
    if (!ok) {
        // Parsing may have stopped midway, so entries already taken over are wiped before they are
        // dropped.
        for (auto& e : out) wipe(e.second);
        out.clear();
        return false;
    }
    // A failed rewrite does not change the result: the entries are valid, and the next load tries
    // again.
    if (oldFormat) {
        bool moved = save(out);
        __android_log_print(
            moved ? ANDROID_LOG_INFO : ANDROID_LOG_WARN, kTag,
            moved ? "secrets of the earlier format written again in the current one"
                  : "secrets of the earlier format could not be written again; read as they are");
    }
    return true;
}

// Replaces the whole store with entries; anything not in the map is gone afterwards.
bool ProtectedStorage::save(const Entries& entries) const {
    if (::mkdir(m_dir.c_str(), 0700) != 0 && errno != EEXIST) {
        sayWriteFailure();
        return false;
    }
    ::chmod(m_dir.c_str(), 0700);

    if (entries.empty()) {
        // An empty map is stored as no data file, and one already missing counts as success. The
        // key file stays for later saves.
        return ::unlink(m_dataPath.c_str()) == 0 || errno == ENOENT;
    }

    Bytes key;
    if (!readSmallFile(m_keyPath, key) || key.size() != kKeySize) {
        // No usable key: whatever was stored under an old one is unreadable anyway.
        key.assign(kKeySize, 0);
        crypto_aead_xchacha20poly1305_ietf_keygen(key.data());
        // The key must be on the storage before any data sealed with it, or a failure in between
        // would leave secrets that nothing can open.
        if (!writePrivateFileAtomically(m_dir, m_keyPath, key.data(), key.size())) {
            wipe(key);
            sayWriteFailure();
            return false;
        }
    }

    // Layout: the entry count, then for each entry the name's length and bytes and the value's
    // length and bytes. One entry "pw" = "abc" takes 4 + 4 + 2 + 4 + 3 = 17 bytes, and its file 5
    // + 24 + 17 + 16 = 62.
    Bytes plain;
    put32(plain, static_cast<uint32_t>(entries.size()));
    for (const auto& [name, value] : entries) {
        put32(plain, static_cast<uint32_t>(name.size()));
        plain.insert(plain.end(), name.begin(), name.end());
        put32(plain, static_cast<uint32_t>(value.size()));
        plain.insert(plain.end(), value.begin(), value.end());
    }

    // The store reads no larger file: writing one would lose every secret at the next read.
    const std::size_t fileSize = sizeof kMagic + kNonceSize + plain.size() + kTagSize;
    if (fileSize > kMaxFileBytes) {
        wipe(key);
        wipe(plain);
        __android_log_print(ANDROID_LOG_ERROR, kTag,
                            "the protected store would take %zu bytes, over %zu: not written", fileSize,
                            kMaxFileBytes);
        return false;
    }
    Bytes file(fileSize);
    std::memcpy(file.data(), kMagic, sizeof kMagic);
    uint8_t* nonce = file.data() + sizeof kMagic;
    // The key is reused between saves, so each save needs a new nonce; 24 random bytes make a
    // repeat practically impossible without keeping a counter.
    randombytes_buf(nonce, kNonceSize);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, &sealedSize, plain.data(), plain.size(),
                                               kMagic, sizeof kMagic, nullptr, nonce, key.data());
    bool ok = sealedSize == plain.size() + kTagSize &&
              writePrivateFileAtomically(m_dir, m_dataPath, file.data(), file.size());
    wipe(key);
    wipe(plain);
    if (ok)
        g_writeFailureSaid = false;
    else
        sayWriteFailure();
    return ok;
}

// value is changed only when the name is found. A failed load leaves the map empty and so reads as
// not found.
bool ProtectedStorage::get(const std::string& name, std::string& value) const {
    std::lock_guard<std::mutex> lock(g_mutex);
    Entries entries;
    load(entries);
    auto it = entries.find(name);
    bool found = it != entries.end();
    if (found) value = it->second;
    for (auto& e : entries) wipe(e.second);
    return found;
}

// Adds the name or replaces its value. On false the change was not stored.
bool ProtectedStorage::set(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Entries entries;
    load(entries);
    entries[name] = value;
    bool ok = save(entries);
    for (auto& e : entries) wipe(e.second);
    return ok;
}

bool ProtectedStorage::remove(const std::string& name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Entries entries;
    bool readable = load(entries);
    bool ok = true;
    // Removing an unknown name from a readable store writes nothing and returns true. After a
    // failed load the map is empty, so save() deletes the data file instead.
    if (entries.erase(name) || !readable)
        ok = save(entries);  // an unreadable file holds nothing worth keeping
    for (auto& e : entries) wipe(e.second);
    return ok;
}

}  // namespace support
