/*
 * Checks an encrypted store of named secrets from the outside, through its set, get and remove
 * calls and through the bytes and modes of the data and key files it leaves in a temporary folder.
 * The first test proves the suite's own ChaCha20-Poly1305 against known answers, because later
 * tests use that code to build files in the earlier format. The store tests then edit, swap or
 * delete the two files between calls and look at what get returns. Decrypting a file directly with
 * libsodium gives a view of the current format that does not depend on the store's own reader.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/ChaChaPoly.h"
#include "support/ProtectedStorage.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"

using support::ProtectedStorage;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
namespace cp = testsupport::chachapoly;

namespace {

// Takes two digits per step, so "0a1" gives the single byte 0x0a and the odd last digit is
// dropped. std::stoi throws when a pair does not start with a hex digit.
std::vector<uint8_t> unhex(const std::string& h) {
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2)
        out.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
    return out;
}

std::string hex(const uint8_t* p, std::size_t n) {
    static const char d[] = "0123456789abcdef";
    std::string s;
    // The comma keeps both appends in the loop body, high half first: 0xa8 becomes 'a' and then
    // '8'.
    for (std::size_t i = 0; i < n; ++i) s += d[p[i] >> 4], s += d[p[i] & 15];
    return s;
}

// Published vectors of RFC 8439 (sections 2.3.2, 2.5.2 and 2.8.2).
TEST(ChaChaPoly, PublishedVectors) {
    std::vector<uint8_t> key(32);
    for (int i = 0; i < 32; ++i) key[i] = uint8_t(i);
    auto nonce = unhex("000000090000004a00000000");
    uint8_t block[64];
    cp::chacha20Block(key.data(), 1, nonce.data(), block);
    EXPECT_EQ(hex(block, 64),
              "10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4e"
              "d2826446079faa0914c2d705d98b02a2b5129cd1de164eb9cbd083e8a2503c4e");

    auto polyKey = unhex("85d6be7857556d337f4452fe42d506a80103808afb0db2fd4abff6af4149f51b");
    std::string msg = "Cryptographic Forum Research Group";
    uint8_t tag[16];
    cp::poly1305(polyKey.data(), reinterpret_cast<const uint8_t*>(msg.data()), msg.size(), tag);
    EXPECT_EQ(hex(tag, 16), "a8061dc1305136c6c22b8baf0c0127a9");

    // The key is refilled with 0x80 to 0x9f for the combined seal; the earlier 0x00 to 0x1f
    // belonged to the bare block function.
    for (int i = 0; i < 32; ++i) key[i] = uint8_t(0x80 + i);
    nonce = unhex("070000004041424344454647");
    auto aad = unhex("50515253c0c1c2c3c4c5c6c7");
    std::string pt =
        "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, "
        "sunscreen would be it.";
    // The ciphertext is as long as the text, since the cipher is a stream cipher and the 16-byte
    // tag goes into its own buffer.
    std::vector<uint8_t> ct(pt.size());
    cp::seal(key.data(), nonce.data(), aad.data(), aad.size(), reinterpret_cast<const uint8_t*>(pt.data()),
             pt.size(), ct.data(), tag);
    EXPECT_EQ(
        hex(ct.data(), ct.size()),
        "d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d63dbea45e8ca9671282fafb69da92728b"
        "1a71de0a9e060b2905d6a5b67ecd3b3692ddbd7f2d778b8c9803aee328091b58fab324e4fad675945585808b4831d7bc"
        "3ff4def08e4b7a9de576d26586cec64b6116");
    EXPECT_EQ(hex(tag, 16), "1ae10b594f09e26a7e902ecbd0600691");

    std::vector<uint8_t> back(ct.size());
    ASSERT_TRUE(
        cp::open(key.data(), nonce.data(), aad.data(), aad.size(), ct.data(), ct.size(), tag, back.data()));
    EXPECT_EQ(std::string(back.begin(), back.end()), pt);

    // Any changed bit of ciphertext, tag, nonce or aad is refused and nothing is written.
    auto refuses = [&](std::vector<uint8_t> c, std::vector<uint8_t> t, std::vector<uint8_t> n,
                       std::vector<uint8_t> a) {
        // The output is filled with 0xee first, so a call that refuses but has already written
        // some plaintext is caught as well as one that accepts.
        std::vector<uint8_t> out(c.size(), 0xee);
        bool ok =
            cp::open(key.data(), n.data(), a.data(), a.size(), c.data(), c.size(), t.data(), out.data());
        return !ok && out == std::vector<uint8_t>(c.size(), 0xee);
    };
    std::vector<uint8_t> t(tag, tag + 16);
    // With 114 bytes of ciphertext these are the first byte, the last byte of the first 64-byte
    // cipher block, and byte 113 at the end of the partial second block.
    for (std::size_t i : {std::size_t{0}, std::size_t{63}, ct.size() - 1}) {
        auto c = ct;
        c[i] ^= 1;
        EXPECT_TRUE(refuses(c, t, nonce, aad)) << i;
    }
    auto t2 = t;
    // The top bit of the last tag byte is changed, so a comparison that stops before all 16 bytes
    // would let this through.
    t2[15] ^= 0x80;
    EXPECT_TRUE(refuses(ct, t2, nonce, aad));
    auto n2 = nonce;
    n2[0] ^= 1;
    EXPECT_TRUE(refuses(ct, t, n2, aad));
    auto a2 = aad;
    // Shortening is a different case from a changed bit: the authenticated length drops from 12 to
    // 11 and the byte 0xc7 gives way to zero padding.
    a2.pop_back();
    EXPECT_TRUE(refuses(ct, t, nonce, a2));
}

// Returns 0 when stat fails, so a missing file fails a comparison with 0600 instead of passing by
// accident. The mask drops the file type bits, which lets a folder compare equal to plain 0700.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

bool exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// The first instance is gone before the second is created, so the values read back must have come
// from disk and not from memory.
TEST(ProtectedStorage, RoundTripAcrossInstancesAndRemove) {
    TempDir tmp;
    const std::string secret = "hunter2-\xE5\xAF\x86\xE7\xA0\x81";
    {
        ProtectedStorage ps(tmp.path());
        // A get that finds nothing must leave the caller's string alone, which a preset default
        // value depends on.
        std::string v = "untouched";
        EXPECT_FALSE(ps.get("ClientSetup.OldPassword", v));
        EXPECT_EQ(v, "untouched");
        ASSERT_TRUE(ps.set("ClientSetup.OldPassword", secret));
        // The length 3 is given explicitly because building the string from the bare literal would
        // stop at the zero byte and test only "a".
        ASSERT_TRUE(ps.set("other", std::string("a\0b", 3)));
        ASSERT_TRUE(ps.set("empty", ""));
    }
    ProtectedStorage ps(tmp.path());
    std::string v;
    ASSERT_TRUE(ps.get("ClientSetup.OldPassword", v));
    EXPECT_EQ(v, secret);
    ASSERT_TRUE(ps.get("other", v));
    EXPECT_EQ(v, std::string("a\0b", 3));
    // v still holds the three bytes of the previous read, so this shows both that an empty value
    // counts as present and that get replaces the old content.
    ASSERT_TRUE(ps.get("empty", v));
    EXPECT_EQ(v, "");

    // Files: private, separate, and never the secret in clear.
    EXPECT_EQ(modeOf(tmp.path() + "/protected"), 0700u);
    EXPECT_EQ(modeOf(ps.dataPath()), 0600u);
    EXPECT_EQ(modeOf(ps.keyPath()), 0600u);
    EXPECT_NE(ps.dataPath(), ps.keyPath());
    EXPECT_EQ(readFile(ps.dataPath()).find("hunter2"), std::string::npos);
    // The names of the entries are encrypted along with their values, so the file does not tell
    // which secrets it holds.
    EXPECT_EQ(readFile(ps.dataPath()).find("OldPassword"), std::string::npos);

    // A fresh nonce per write: the same content never gives the same bytes.
    std::string before = readFile(ps.dataPath());
    ASSERT_TRUE(ps.set("other", std::string("a\0b", 3)));
    EXPECT_NE(readFile(ps.dataPath()), before);
    // The size must stay equal, which shows the difference in bytes comes from re-encryption and
    // not from a second copy of "other" being appended.
    EXPECT_EQ(readFile(ps.dataPath()).size(), before.size());

    ASSERT_TRUE(ps.remove("ClientSetup.OldPassword"));
    EXPECT_FALSE(ps.get("ClientSetup.OldPassword", v));
    EXPECT_TRUE(ps.get("other", v));
    // Removing a name that is not stored counts as success, so callers need not ask first.
    EXPECT_TRUE(ps.remove("never-there"));
    ASSERT_TRUE(ps.remove("other"));
    ASSERT_TRUE(ps.remove("empty"));
    EXPECT_FALSE(exists(ps.dataPath()));  // nothing left: no file left
}

// Every damaged pair of files must look like an absent entry, with the output untouched. The same
// instance is used throughout, so get has to read the files again on each call for these cases to
// pass.
TEST(ProtectedStorage, TamperedOrForeignFilesReadAsAbsent) {
    TempDir tmp;
    ProtectedStorage ps(tmp.path());
    ASSERT_TRUE(ps.set("pw", "secret-value"));
    const std::string good = readFile(ps.dataPath());
    const std::string key = readFile(ps.keyPath());
    ASSERT_EQ(key.size(), 32u);

    // Works on a copy of the good file, so damage does not add up between cases. XOR with 1 is
    // certain to change the byte: version 2 becomes 3, which is neither of the two known versions.
    auto flip = [&](std::size_t at) {
        std::string s = good;
        s[at] ^= 0x01;
        return s;
    };
    struct Case {
        const char* what;
        std::string data, key;
    } cases[] = {
        {"magic", flip(0), key},
        {"version", flip(4), key},
        {"nonce", flip(6), key},
        {"ciphertext", flip(20), key},
        {"tag", flip(good.size() - 1), key},
        {"truncated", good.substr(0, good.size() - 1), key},
        {"appended", good + "x", key},
        {"short", good.substr(0, 10), key},
        {"empty", "", key},
        {"other key", good, std::string(32, '\x42')},
        {"short key", good, key.substr(0, 16)},
    };
    // Both files are written in every round, because the previous case may have replaced either of
    // them.
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(ps.dataPath(), c.data));
        ASSERT_TRUE(writeFile(ps.keyPath(), c.key));
        std::string v = "unchanged";
        EXPECT_FALSE(ps.get("pw", v)) << c.what;
        EXPECT_EQ(v, "unchanged") << c.what;
    }
    // Without its key file the store is unreadable too; a new write starts over cleanly.
    ASSERT_TRUE(writeFile(ps.dataPath(), good));
    ASSERT_EQ(::unlink(ps.keyPath().c_str()), 0);
    std::string v;
    EXPECT_FALSE(ps.get("pw", v));
    // The old data cannot be decrypted without its key, so this write must succeed with a new key
    // and a store holding "pw2" alone, not fail for good on the unreadable file.
    ASSERT_TRUE(ps.set("pw2", "x"));
    EXPECT_FALSE(ps.get("pw", v));
    ASSERT_TRUE(ps.get("pw2", v));
    EXPECT_EQ(v, "x");
    EXPECT_EQ(modeOf(ps.keyPath()), 0600u);
}

TEST(ProtectedStorage, UnwritableDirectoryFails) {
    TempDir tmp;
    // Two levels of the path are absent, and the store is expected to report failure instead of
    // creating its parent folders.
    ProtectedStorage ps(tmp.path() + "/missing/dir");
    EXPECT_FALSE(ps.set("a", "b"));
    std::string v;
    EXPECT_FALSE(ps.get("a", v));
}

// The current file is standard XChaCha20-Poly1305: "TVPS", version 2, a 24-byte nonce, then the
// ciphertext with its tag, under the first five bytes as associated data.
TEST(ProtectedStorage, FileIsXChaCha20Poly1305OfLibsodium) {
    TempDir tmp;
    ProtectedStorage ps(tmp.path());
    ASSERT_TRUE(ps.set("pw", "secret-value"));
    const std::string file = readFile(ps.dataPath()), key = readFile(ps.keyPath());
    // The 2 is the length of "pw" and the 12 that of "secret-value"; three 4-byte fields make up
    // the rest, 26 bytes in all. The whole file is then 5 + 24 + 26 + 16 = 71 bytes.
    const std::size_t plainSize = 4 + 4 + 2 + 4 + 12;
    ASSERT_EQ(file.size(), 5 + 24 + plainSize + 16);
    EXPECT_EQ(file.substr(0, 5), std::string("TVPS\x02", 5));
    std::vector<uint8_t> plain(plainSize);
    unsigned long long got = 0;
    const auto* f = reinterpret_cast<const uint8_t*>(file.data());
    // The ciphertext starts at 5 + 24 = 29 and its 42 bytes include the 16-byte tag. The header is
    // passed as associated data, so decryption gives 0 only if the magic and version are
    // authenticated too.
    ASSERT_EQ(
        crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &got, nullptr, f + 29, file.size() - 29, f,
                                                   5, f + 5, reinterpret_cast<const uint8_t*>(key.data())),
        0);
    // The value sits at the end of the plaintext, so its last 12 bytes can be compared without
    // parsing the fields before it.
    EXPECT_EQ(std::string(plain.end() - 12, plain.end()), "secret-value");
}

TEST(ProtectedStorage, FileOfTheEarlierFormatIsReadOnceAndWrittenAgain) {
    TempDir tmp;
    std::vector<uint8_t> key(32), nonce(12);
    for (int i = 0; i < 32; ++i) key[i] = uint8_t(7 * i + 1);
    for (int i = 0; i < 12; ++i) nonce[i] = uint8_t(200 - i);
    ASSERT_TRUE(cp::writeOldStore(tmp.path(), {{"ClientSetup.OldPassword", "typed-once"}, {"other", "x"}},
                                  key.data(), nonce.data()));
    ProtectedStorage ps(tmp.path());
    // Constructing the store must not convert the file: the version byte is still 1 here and
    // changes at the first get.
    ASSERT_EQ(readFile(ps.dataPath())[4], '\x01');

    std::string v;
    ASSERT_TRUE(ps.get("ClientSetup.OldPassword", v));
    EXPECT_EQ(v, "typed-once");
    const std::string rewritten = readFile(ps.dataPath());
    EXPECT_EQ(rewritten[4], '\x02');
    EXPECT_EQ(modeOf(ps.dataPath()), 0600u);
    // Read again from the new file, under the same key; nothing is rewritten any more.
    ASSERT_TRUE(ProtectedStorage(tmp.path()).get("other", v));
    EXPECT_EQ(v, "x");
    // Equal bytes prove that no write took place, since even a write of the same content would use
    // a new nonce.
    EXPECT_EQ(readFile(ps.dataPath()), rewritten);
    // The conversion keeps the existing key file; only the data file is replaced.
    EXPECT_EQ(readFile(ps.keyPath()), std::string(key.begin(), key.end()));
}

TEST(ProtectedStorage, FileOfTheEarlierFormatThatDoesNotVerifyIsDroppedWithALine) {
    TempDir tmp;
    std::vector<uint8_t> key(32, 0x11), nonce(12, 0x22);
    ASSERT_TRUE(
        cp::writeOldStore(tmp.path(), {{"ClientSetup.OldPassword", "lost"}}, key.data(), nonce.data()));
    ProtectedStorage ps(tmp.path());
    ASSERT_TRUE(writeFile(ps.keyPath(), std::string(32, '\x12')));  // another key
    std::string v;
    {
        testsupport::SystemLogCatcher sys;
        // The first read drops the file and logs one line. The second finds no file, so it fails
        // silently and the total stays at 1.
        EXPECT_FALSE(ps.get("ClientSetup.OldPassword", v));
        EXPECT_EQ(sys.count("typed again"), 1);
        EXPECT_FALSE(exists(ps.dataPath()));
        EXPECT_FALSE(ps.get("ClientSetup.OldPassword", v));
        EXPECT_EQ(sys.total(), 1);
    }
    ASSERT_TRUE(ps.set("ClientSetup.OldPassword", "typed again"));
    ASSERT_TRUE(ps.get("ClientSetup.OldPassword", v));
    EXPECT_EQ(v, "typed again");
}

// Read-only storage and a full disk: the write fails, is said once, and the stored secret stays.
// The data file is read only up to its limit: a write that would pass it is refused, so the
// store never holds a file it cannot read back, and what was stored stays.
TEST(ProtectedStorage, AStoreOfExactlyItsLimitIsKeptAndOneByteMoreIsRefused) {
    TempDir tmp;
    ProtectedStorage ps(tmp.path());
    ASSERT_TRUE(ps.set("pw", "kept"));
    ASSERT_TRUE(ps.set("big", ""));
    // Measured with "big" present but empty, so it covers everything except the bytes of that
    // value, including the "pw" entry.
    const std::size_t overhead = readFile(ps.dataPath()).size();
    // The order matters: the refused second case must find the value stored by the first one still
    // in place.
    const struct {
        std::size_t fileBytes;
        bool stored;
    } cases[] = {{ProtectedStorage::kMaxFileBytes, true}, {ProtectedStorage::kMaxFileBytes + 1, false}};
    std::string last;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileBytes);
        // Each value byte adds one byte to the file, so filling up with fileBytes - overhead
        // characters hits the wanted size exactly.
        const std::string value(c.fileBytes - overhead, 'v');
        const std::string before = readFile(ps.dataPath());
        testsupport::SystemLogCatcher sys;
        EXPECT_EQ(ps.set("big", value), c.stored);
        if (c.stored) {
            last = value;
            EXPECT_EQ(readFile(ps.dataPath()).size(), c.fileBytes);
        } else {
            EXPECT_TRUE(readFile(ps.dataPath()) == before);  // not printed: a megabyte
            EXPECT_EQ(sys.count("over"), 1);
        }
        // A new instance reads from disk, which shows that a file of exactly the limit can be
        // loaded again.
        ProtectedStorage again(tmp.path());
        std::string v;
        ASSERT_TRUE(again.get("pw", v));
        EXPECT_EQ(v, "kept");
        ASSERT_TRUE(again.get("big", v));
        // After the refused write this is the value of the first case, one character shorter than
        // the one just tried.
        EXPECT_EQ(v, last);
    }
}

TEST(ProtectedStorage, FailedWritesKeepTheStoredSecretAndAreSaidOnce) {
    TempDir tmp;
    ProtectedStorage ps(tmp.path());
    ASSERT_TRUE(ps.set("pw", "kept"));
    const std::string stored = readFile(ps.dataPath());
    const std::string folder = tmp.path() + "/protected";
    struct Case {
        const char* name;
        // Puts the fault in place inside the child and returns false if it could not, which is
        // reported apart from a failure of the store.
        std::function<bool()> fault;
    } cases[] = {
        {"full disk", [] { return testsupport::limitFileSize(0); }},
        {"read-only folder",
         [&] {
             // The folder stays root's, so the store cannot make it writable again.
             return ::chown(tmp.path().c_str(), 65534, 65534) == 0 &&
                    ::chown(ps.dataPath().c_str(), 65534, 65534) == 0 &&
                    ::chown(ps.keyPath().c_str(), 65534, 65534) == 0 && ::chmod(folder.c_str(), 0555) == 0 &&
                    testsupport::dropRoot();
         }},
    };
    for (const Case& c : cases) {
        // The size limit and the dropped privileges cannot be undone in the same process, so they
        // are confined to a child. The folder's mode is on disk and outlives the child, hence the
        // chmod back to 0700 afterwards.
        int result = testsupport::runInChild([&] {
            // The exit codes tell the failures apart: 10 for a fault that could not be set up, 11
            // for a write that succeeded, 12 for wrong log output.
            if (!c.fault()) return 10;
            testsupport::SystemLogCatcher sys;
            // The second set runs only after the first has failed, so reaching the next line means
            // two failed writes, for which exactly one log line is expected.
            if (ps.set("pw", "new value") || ps.set("other", "x")) return 11;
            return sys.count("cannot write the protected store") == 1 && sys.total() == 1 ? 0 : 12;
        });
        ::chmod(folder.c_str(), 0700);
        EXPECT_EQ(result, 0) << c.name;
        // Comparing the raw bytes also catches a rewrite of the same secret, because a new nonce
        // would change them.
        EXPECT_EQ(readFile(ps.dataPath()), stored) << c.name;
    }
    std::string v;
    ASSERT_TRUE(ps.get("pw", v));
    EXPECT_EQ(v, "kept");
}

}  // namespace
