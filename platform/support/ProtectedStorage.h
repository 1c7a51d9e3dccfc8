#pragma once
// The platform's protected storage: a few named secrets kept encrypted in one file, with the
// key in a second file, both readable only by the owner (0600) in a private folder (0700).
// Each write re-encrypts the whole store with libsodium's XChaCha20-Poly1305 under a fresh
// random nonce and replaces the file atomically. A damaged, foreign or key-less file reads as an
// empty store, never as garbage. A file of the earlier format (ChaCha20-Poly1305, 12-byte
// nonce) is read once and written again in the current one; one that does not verify is
// dropped with a line on the system log. Values never reach the log.

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace support {

class ProtectedStorage {
public:
    // The store in <directory>/protected/.
    explicit ProtectedStorage(const std::string& directory);
    // The store under the file utility's writable path.
    static ProtectedStorage forWritablePath();

    // True and the value when the secret is stored.
    bool get(const std::string& name, std::string& value) const;
    // False when the store could not be written (the old file then stays as it was).
    bool set(const std::string& name, const std::string& value);
    // Deletes the secret; true when it is gone afterwards (also when it was never there).
    bool remove(const std::string& name);

    // The data file is read up to this size; a set that would write a larger one is refused
    // (false, with a line on the system log) and the stored file stays as it was.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    const std::string& dataPath() const { return m_dataPath; }
    const std::string& keyPath() const { return m_keyPath; }

private:
    using Entries = std::map<std::string, std::string>;
    bool load(Entries& out) const;
    bool save(const Entries& entries) const;

    std::string m_dir, m_dataPath, m_keyPath;
};

}  // namespace support
