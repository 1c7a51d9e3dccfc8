/*
 * Encrypts with a ChaCha20 keystream and authenticates with Poly1305, both keyed from one key and
 * nonce. Block 0 of the keystream supplies the one-time MAC key and the data uses blocks from 1
 * on, so the two never share keystream. The tag covers ciphertext rather than plaintext: sealing
 * encrypts before it computes the tag, and opening compares the tag before it decrypts. The store
 * writer lays its entries out as plaintext and seals them with the file's first five bytes as
 * associated data.
 */
#include "support/ChaChaPoly.h"

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "support/TempDir.h"

namespace testsupport::chachapoly {

namespace {

// Assembled byte by byte, so neither host byte order nor alignment matters; Poly1305 reads at odd
// offsets such as key + 3.
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void store32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// n must lie in 1 to 31, because a shift by 32 is undefined; the callers pass 16, 12, 8 and 7.
uint32_t rotl(uint32_t v, int n) {
    return (v << n) | (v >> (32 - n));
}

// Each step uses the words just changed by the one before, so the order is part of the cipher.
void quarterRound(uint32_t* x, int a, int b, int c, int d) {
    x[a] += x[b], x[d] = rotl(x[d] ^ x[a], 16);
    x[c] += x[d], x[b] = rotl(x[b] ^ x[c], 12);
    x[a] += x[b], x[d] = rotl(x[d] ^ x[a], 8);
    x[c] += x[d], x[b] = rotl(x[b] ^ x[c], 7);
}

// XORs in with the keystream, so the same call encrypts and decrypts. Each byte is read before its
// own position is written, which lets out equal in. For 100 bytes it makes two blocks and uses 36
// bytes of the second.
void xorStream(const uint8_t key[kKeySize], uint32_t counter, const uint8_t nonce[kNonceSize],
               const uint8_t* in, std::size_t size, uint8_t* out) {
    uint8_t block[64];
    for (std::size_t off = 0; off < size; off += 64, ++counter) {
        chacha20Block(key, counter, nonce, block);
        std::size_t n = size - off < 64 ? size - off : 64;
        for (std::size_t i = 0; i < n; ++i) out[off + i] = in[off + i] ^ block[i];
    }
    std::memset(block, 0, sizeof block);
}

// Poly1305 over 26-bit limbs, fed in chunks.
class Poly1305 {
public:
    explicit Poly1305(const uint8_t key[32]) {
        // Limb i starts at bit 26 * i: byte offset 3 is bit 24, and the shift by 2 reaches bit 26.
        // The uneven masks also clear the bits of r that Poly1305 requires to be zero.
        r[0] = le32(key + 0) & 0x3ffffff;
        r[1] = (le32(key + 3) >> 2) & 0x3ffff03;
        r[2] = (le32(key + 6) >> 4) & 0x3ffc0ff;
        r[3] = (le32(key + 9) >> 6) & 0x3f03fff;
        r[4] = (le32(key + 12) >> 8) & 0x00fffff;
        for (int i = 0; i < 4; ++i) pad[i] = le32(key + 16 + 4 * i);
    }
    ~Poly1305() {
        std::memset(r, 0, sizeof r);
        std::memset(pad, 0, sizeof pad);
    }

    // Whole blocks are taken straight from the input while the buffer is empty; the rest waits in
    // buf. From an empty buffer, 20 bytes process 16 and keep 4. bufLen is below 16 whenever this
    // returns, which finish needs for its extra byte.
    void update(const uint8_t* m, std::size_t n) {
        while (n > 0) {
            if (bufLen == 0 && n >= 16) {
                block(m, 1u << 24);
                m += 16, n -= 16;
                continue;
            }
            std::size_t take = 16 - bufLen < n ? 16 - bufLen : n;
            std::memcpy(buf + bufLen, m, take);
            bufLen += take, m += take, n -= take;
            if (bufLen == 16) {
                block(buf, 1u << 24);
                bufLen = 0;
            }
        }
    }
    // Zero bytes up to the next 16-byte boundary, as the AEAD construction asks.
    void padTo16() {
        if (bufLen) {
            std::memset(buf + bufLen, 0, 16 - bufLen);
            // The zeros count as message bytes here, so the block carries the full-block bit,
            // unlike the short last block in finish.
            block(buf, 1u << 24);
            bufLen = 0;
        }
    }

    void finish(uint8_t tag[16]) {
        if (bufLen) {
            // A short last block is marked by a 1 byte right after its data, so the bit above byte
            // 15 stays clear (hibit 0).
            buf[bufLen] = 1;
            std::memset(buf + bufLen + 1, 0, 16 - bufLen - 1);
            block(buf, 0);
            bufLen = 0;
        }
        const uint32_t mask26 = 0x3ffffff;
        uint32_t c;
        // block can leave h[1] slightly over 26 bits, so the carry starts there and goes once
        // round; what leaves h[4] returns to h[0] times 5.
        c = h[1] >> 26, h[1] &= mask26, h[2] += c;
        c = h[2] >> 26, h[2] &= mask26, h[3] += c;
        c = h[3] >> 26, h[3] &= mask26, h[4] += c;
        c = h[4] >> 26, h[4] &= mask26, h[0] += c * 5;
        c = h[0] >> 26, h[0] &= mask26, h[1] += c;

        uint32_t g[5];
        // g = h + 5 - 2^130, which is h - p for p = 2^130 - 5. If h is below p the subtraction
        // wraps and sets the top bit of g[4]; useG then becomes 0 and h is kept. The choice is
        // made by mask, without a branch.
        g[0] = h[0] + 5, c = g[0] >> 26, g[0] &= mask26;
        g[1] = h[1] + c, c = g[1] >> 26, g[1] &= mask26;
        g[2] = h[2] + c, c = g[2] >> 26, g[2] &= mask26;
        g[3] = h[3] + c, c = g[3] >> 26, g[3] &= mask26;
        g[4] = h[4] + c - (1u << 26);
        uint32_t useG = (g[4] >> 31) - 1;  // all ones when h >= p
        for (int i = 0; i < 5; ++i) h[i] = (h[i] & ~useG) | (g[i] & useG);

        // Repacks five 26-bit limbs into four 32-bit words: w0 takes all of h[0] and the low 6
        // bits of h[1], w1 the remaining 20 bits and so on. Bits from 128 up drop out.
        uint32_t w0 = h[0] | (h[1] << 26);
        uint32_t w1 = (h[1] >> 6) | (h[2] << 20);
        uint32_t w2 = (h[2] >> 12) | (h[3] << 14);
        uint32_t w3 = (h[3] >> 18) | (h[4] << 8);
        // Adds the second key half modulo 2^128; the high half of f carries into the next word and
        // the last carry is discarded.
        uint64_t f = uint64_t(w0) + pad[0];
        store32(tag, uint32_t(f));
        f = uint64_t(w1) + pad[1] + (f >> 32);
        store32(tag + 4, uint32_t(f));
        f = uint64_t(w2) + pad[2] + (f >> 32);
        store32(tag + 8, uint32_t(f));
        f = uint64_t(w3) + pad[3] + (f >> 32);
        store32(tag + 12, uint32_t(f));
        std::memset(h, 0, sizeof h);
    }

private:
    // One step of the MAC: h = (h + block) * r modulo 2^130 - 5. hibit 1 << 24 in limb 4 is bit
    // 128 (104 + 24), the 1 that follows a full 16-byte block.
    void block(const uint8_t* m, uint32_t hibit) {
        const uint32_t mask26 = 0x3ffffff;
        h[0] += le32(m + 0) & mask26;
        h[1] += (le32(m + 3) >> 2) & mask26;
        h[2] += (le32(m + 6) >> 4) & mask26;
        h[3] += (le32(m + 9) >> 6) & mask26;
        h[4] += (le32(m + 12) >> 8) | hibit;
        // Products that land at 2^130 or above wrap round with a factor of 5, since 2^130 equals 5
        // modulo p; hence the precomputed 5 * r[i].
        const uint64_t s1 = r[1] * 5ull, s2 = r[2] * 5ull, s3 = r[3] * 5ull, s4 = r[4] * 5ull;
        uint64_t d0 = uint64_t(h[0]) * r[0] + h[1] * s4 + h[2] * s3 + h[3] * s2 + h[4] * s1;
        uint64_t d1 = uint64_t(h[0]) * r[1] + uint64_t(h[1]) * r[0] + h[2] * s4 + h[3] * s3 + h[4] * s2;
        uint64_t d2 =
            uint64_t(h[0]) * r[2] + uint64_t(h[1]) * r[1] + uint64_t(h[2]) * r[0] + h[3] * s4 + h[4] * s3;
        uint64_t d3 = uint64_t(h[0]) * r[3] + uint64_t(h[1]) * r[2] + uint64_t(h[2]) * r[1] +
                      uint64_t(h[3]) * r[0] + h[4] * s4;
        uint64_t d4 = uint64_t(h[0]) * r[4] + uint64_t(h[1]) * r[3] + uint64_t(h[2]) * r[2] +
                      uint64_t(h[3]) * r[1] + uint64_t(h[4]) * r[0];
        uint64_t c;
        c = d0 >> 26, h[0] = uint32_t(d0) & mask26;
        d1 += c, c = d1 >> 26, h[1] = uint32_t(d1) & mask26;
        d2 += c, c = d2 >> 26, h[2] = uint32_t(d2) & mask26;
        d3 += c, c = d3 >> 26, h[3] = uint32_t(d3) & mask26;
        d4 += c, c = d4 >> 26, h[4] = uint32_t(d4) & mask26;
        h[0] += uint32_t(c) * 5;
        c = h[0] >> 26, h[0] &= mask26, h[1] += uint32_t(c);
    }

    uint32_t r[5];
    uint32_t h[5] = {0, 0, 0, 0, 0};
    uint32_t pad[4];
    uint8_t buf[16];
    std::size_t bufLen = 0;
};

// MAC input is the associated data and the ciphertext, each zero-padded to 16 bytes, then both
// lengths as 64-bit little-endian numbers. The lengths keep apart inputs that padding would make
// alike.
void aeadTag(const uint8_t key[kKeySize], const uint8_t nonce[kNonceSize], const uint8_t* aad,
             std::size_t aadSize, const uint8_t* ct, std::size_t size, uint8_t tag[kTagSize]) {
    uint8_t block0[64];
    chacha20Block(key, 0, nonce, block0);
    Poly1305 mac(block0);
    std::memset(block0, 0, sizeof block0);
    mac.update(aad, aadSize);
    mac.padTo16();
    mac.update(ct, size);
    mac.padTo16();
    uint8_t lengths[16];
    uint64_t a = aadSize, c = size;
    for (int i = 0; i < 8; ++i) lengths[i] = uint8_t(a >> (8 * i)), lengths[8 + i] = uint8_t(c >> (8 * i));
    mac.update(lengths, 16);
    mac.finish(tag);
}

}  // namespace

void chacha20Block(const uint8_t key[kKeySize], uint32_t counter, const uint8_t nonce[kNonceSize],
                   uint8_t out[64]) {
    // State layout: four constant words, eight of key, the counter, three of nonce.
    uint32_t s[16] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};
    for (int i = 0; i < 8; ++i) s[4 + i] = le32(key + 4 * i);
    s[12] = counter;
    for (int i = 0; i < 3; ++i) s[13 + i] = le32(nonce + 4 * i);
    uint32_t x[16];
    std::memcpy(x, s, sizeof x);
    // Ten passes make the 20 rounds: four quarter rounds down the columns, then four along the
    // diagonals.
    for (int i = 0; i < 10; ++i) {
        quarterRound(x, 0, 4, 8, 12);
        quarterRound(x, 1, 5, 9, 13);
        quarterRound(x, 2, 6, 10, 14);
        quarterRound(x, 3, 7, 11, 15);
        quarterRound(x, 0, 5, 10, 15);
        quarterRound(x, 1, 6, 11, 12);
        quarterRound(x, 2, 7, 8, 13);
        quarterRound(x, 3, 4, 9, 14);
    }
    // Adding the starting state back keeps the block from being undone by running the rounds in
    // reverse.
    for (int i = 0; i < 16; ++i) store32(out + 4 * i, x[i] + s[i]);
    std::memset(x, 0, sizeof x);
    std::memset(s, 0, sizeof s);
}

void poly1305(const uint8_t key[32], const uint8_t* msg, std::size_t size, uint8_t tag[kTagSize]) {
    Poly1305 mac(key);
    mac.update(msg, size);
    mac.finish(tag);
}

void seal(const uint8_t key[kKeySize], const uint8_t nonce[kNonceSize], const uint8_t* aad,
          std::size_t aadSize, const uint8_t* in, std::size_t size, uint8_t* out, uint8_t tag[kTagSize]) {
    xorStream(key, 1, nonce, in, size, out);
    aeadTag(key, nonce, aad, aadSize, out, size, tag);
}

bool open(const uint8_t key[kKeySize], const uint8_t nonce[kNonceSize], const uint8_t* aad,
          std::size_t aadSize, const uint8_t* in, std::size_t size, const uint8_t tag[kTagSize],
          uint8_t* out) {
    uint8_t expected[kTagSize];
    // Computed over the input before anything is written, so out may equal in and stays untouched
    // on a mismatch.
    aeadTag(key, nonce, aad, aadSize, in, size, expected);
    uint8_t diff = 0;
    for (std::size_t i = 0; i < kTagSize; ++i) diff |= expected[i] ^ tag[i];  // constant time
    if (diff != 0) return false;
    xorStream(key, 1, nonce, in, size, out);
    return true;
}

bool writeOldStore(const std::string& directory, const std::map<std::string, std::string>& entries,
                   const uint8_t key[kKeySize], const uint8_t nonce[kNonceSize]) {
    std::vector<uint8_t> plain;
    auto put32 = [&plain](uint32_t v) {
        for (int i = 0; i < 4; ++i) plain.push_back(uint8_t(v >> (8 * i)));
    };
    put32(static_cast<uint32_t>(entries.size()));
    // The map iterates in name order, so equal entries give equal plaintext. One entry "a" = "xy"
    // takes 4 + 4 + 1 + 4 + 2 = 15 bytes, and the file 5 + 12 + 15 + 16 = 48.
    for (const auto& [name, value] : entries) {
        put32(static_cast<uint32_t>(name.size()));
        plain.insert(plain.end(), name.begin(), name.end());
        put32(static_cast<uint32_t>(value.size()));
        plain.insert(plain.end(), value.begin(), value.end());
    }
    const uint8_t magic[5] = {'T', 'V', 'P', 'S', 1};
    std::vector<uint8_t> file(sizeof magic + kNonceSize + plain.size() + kTagSize);
    std::memcpy(file.data(), magic, sizeof magic);
    std::memcpy(file.data() + sizeof magic, nonce, kNonceSize);
    uint8_t* ct = file.data() + sizeof magic + kNonceSize;
    seal(key, nonce, magic, sizeof magic, plain.data(), plain.size(), ct, ct + plain.size());
    const std::string dir = directory + "/protected";
    ::mkdir(dir.c_str(), 0700);
    // If the key file cannot be written, secrets.bin is not attempted.
    return writeFile(dir + "/secrets.key", std::string(reinterpret_cast<const char*>(key), kKeySize)) &&
           writeFile(dir + "/secrets.bin", std::string(file.begin(), file.end()));
}

}  // namespace testsupport::chachapoly
