#pragma once
// ChaCha20-Poly1305 authenticated encryption (RFC 8439) as the protected storage used it before
// it moved to libsodium, kept to write files of that earlier format for the tests.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace testsupport::chachapoly {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// out receives size bytes of ciphertext (out may equal in), tag the 16-byte tag.
void seal(const uint8_t key[kKeySize], const uint8_t nonce[kNonceSize], const uint8_t* aad,
          std::size_t aadSize, const uint8_t* in, std::size_t size, uint8_t* out, uint8_t tag[kTagSize]);

// Checks the tag first; only when it matches is the plaintext written to out. False on any
// mismatch (damaged data, another key, another nonce or aad).
bool open(const uint8_t key[kKeySize], const uint8_t nonce[kNonceSize], const uint8_t* aad,
          std::size_t aadSize, const uint8_t* in, std::size_t size, const uint8_t tag[kTagSize],
          uint8_t* out);

// The building blocks, exposed for their published test vectors.
void chacha20Block(const uint8_t key[kKeySize], uint32_t counter, const uint8_t nonce[kNonceSize],
                   uint8_t out[64]);
void poly1305(const uint8_t key[32], const uint8_t* msg, std::size_t size, uint8_t tag[kTagSize]);

// Writes <directory>/protected/secrets.key (the key) and secrets.bin in the earlier format:
// "TVPS", version byte 1, a 12-byte nonce, the ciphertext and its tag (the first five bytes are
// the associated data); the plaintext is a u32 count, then per entry a u32 length and the name,
// a u32 length and the value (little-endian). True when both files were written.
bool writeOldStore(const std::string& directory, const std::map<std::string, std::string>& entries,
                   const uint8_t key[kKeySize], const uint8_t nonce[kNonceSize]);

}  // namespace testsupport::chachapoly
