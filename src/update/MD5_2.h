#pragma once
// MD5 digests (RFC 1321). Feed bytes with update, then read digest() or toString(). Reading a
// digest does not end the message: later updates continue it.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

class MD5_2 {
public:
    MD5_2();
    MD5_2(const void* data, size_t length);
    explicit MD5_2(const std::string& text);
    explicit MD5_2(std::ifstream& in);

    void reset();
    void update(const void* data, size_t length);
    void update(const unsigned char* data, size_t length);
    void update(const std::string& text);
    // Reads the stream to its end in blocks of 1024 bytes and closes it; a stream that is not
    // good is left alone.
    void update(std::ifstream& in);

    // The 16 digest bytes of everything fed so far.
    const unsigned char* digest();
    // The digest as 32 lower-case hexadecimal characters.
    std::string toString();

    static std::string bytesToHexString(const unsigned char* bytes, size_t n);

private:
    void final();
    void transform(const unsigned char block[64]);
    static void encode(const uint32_t* input, unsigned char* output, size_t length);
    static void decode(const unsigned char* input, uint32_t* output, size_t length);

    uint32_t m_state[4];
    uint32_t m_count[2];  // bit count, low word first
    unsigned char m_buffer[64];
    unsigned char m_digest[16];
    bool m_finished = false;
};
