/*
 * Feeds Ogg Vorbis bytes held in memory to vorbisfile through callbacks and returns interleaved
 * 16-bit frames. open checks the layout of every chained stream before accepting the data, read
 * then pulls frames until the end, and decodeAll runs both on a local decoder. State keeps the
 * bytes and the OggVorbis_File together, because vorbisfile reads through a pointer to the source
 * while it is open. Errors of open go to the caller's string, those of read to m_error.
 */
#include "engine/SoundDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

// The file's bytes as vorbisfile's data source; every read and seek stays inside them.
struct MemorySource {
    std::vector<unsigned char> bytes;
    // Never passes bytes.size(); equal to it means the end of the data.
    size_t pos = 0;
};

size_t readMemory(void* ptr, size_t size, size_t count, void* source) {
    auto* m = static_cast<MemorySource*>(source);
    if (size == 0 || m->pos >= m->bytes.size()) return 0;
    // Follows fread: whole items only, and the result counts items, not bytes. With 10 bytes left,
    // size 4 and count 5, it copies 2 items and moves pos by 8. Dividing what is left, instead of
    // multiplying count by size, avoids an overflow.
    const size_t items = std::min(count, (m->bytes.size() - m->pos) / size);
    std::memcpy(ptr, m->bytes.data() + m->pos, items * size);
    m->pos += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemorySource*>(source);
    const auto size = static_cast<ogg_int64_t>(m->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(m->pos);
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    // Bounding the offset first keeps the sum below from overflowing. In 100 bytes, SEEK_END with
    // -30 lands on 70; SEEK_CUR from 90 with 20 gives 110 and is refused, leaving pos at 90.
    if (offset > size || offset < -size) return -1;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > size) return -1;
    m->pos = static_cast<size_t>(to);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->pos);
}

const char* openError(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "not Ogg Vorbis data";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_EBADHEADER:
            return "bad Vorbis headers";
        case OV_EREAD:
            return "the data ends early";
        default:
            return "unreadable Vorbis data";
    }
}

// Interruptions in the data that vorbisfile skips over before a read counts as broken.
constexpr int kMaxHolesInARow = 64;

}  // namespace

struct SoundDecoder::State {
    MemorySource source;
    OggVorbis_File file;
    // Set only once ov_open_callbacks has succeeded, so ov_clear never gets a file that did not
    // open.
    bool fileOpen = false;

    ~State() {
        if (fileOpen) ov_clear(&file);
    }
};

SoundDecoder::SoundDecoder() = default;
// Defined here, where State is complete, as unique_ptr needs that to delete it.
SoundDecoder::~SoundDecoder() = default;

void SoundDecoder::close() {
    m_state.reset();
    m_open = false;
    m_channels = m_rate = 0;
    m_error.clear();
}

bool SoundDecoder::open(std::vector<unsigned char> bytes, std::string& error) {
    // Closing first means a failed open leaves the decoder closed, whatever it held before; the
    // members are set only after every check has passed.
    close();
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    // On the heap because vorbisfile keeps the address of source: moving the unique_ptr into
    // m_state later does not move the State.
    auto state = std::make_unique<State>();
    state->source.bytes = std::move(bytes);
    // No close callback: the bytes belong to State and are freed with it.
    const ov_callbacks callbacks = {readMemory, seekMemory, nullptr, tellMemory};
    const int rc = ov_open_callbacks(&state->source, &state->file, nullptr, 0, callbacks);
    if (rc != 0) {
        error = openError(rc);
        return false;
    }
    state->fileOpen = true;
    const vorbis_info* info = ov_info(&state->file, 0);
    if (!info) {
        error = "bad Vorbis headers";
        return false;
    }
    if (info->channels < 1 || info->channels > kMaxChannels) {
        error = std::to_string(info->channels) + " channels (1 or 2 are played)";
        return false;
    }
    if (info->rate < kMinRate || info->rate > kMaxRate) {
        error = "sample rate " + std::to_string(info->rate) + " outside 8000 to 192000";
        return false;
    }
    // A chained file whose later streams change the layout would be played wrongly.
    for (long link = 1; link < ov_streams(&state->file); ++link) {
        const vorbis_info* other = ov_info(&state->file, static_cast<int>(link));
        if (!other || other->channels != info->channels || other->rate != info->rate) {
            error = "its streams change channels or rate";
            return false;
        }
    }
    m_channels = info->channels;
    m_rate = static_cast<int>(info->rate);
    m_state = std::move(state);
    m_open = true;
    return true;
}

long SoundDecoder::read(int16_t* out, long maxFrames) {
    // A closed decoder is an error, while a request for no frames is not.
    if (!m_open || maxFrames <= 0) return m_open ? 0 : -1;
    const long frameBytes = 2L * m_channels;
    char* dst = reinterpret_cast<char*>(out);
    long done = 0;
    int holes = 0;
    while (done < maxFrames) {
        // The cap of 1 MiB keeps the cast to int in range and is a whole number of frames, mono (2
        // bytes) or stereo (4).
        const long room = std::min<long>((maxFrames - done) * frameBytes, 1L << 20);
        int link = 0;
        // Asks for little-endian, 2-byte, signed samples. ov_read may return less than the room
        // given, hence the loop.
        const long got =
            ov_read(&m_state->file, dst + done * frameBytes, static_cast<int>(room), 0, 2, 1, &link);
        if (got == 0) break;
        if (got == OV_HOLE) {
            // After a hole the next ov_read carries on behind it. 64 in a row are tolerated, the
            // 65th ends the sound; a good block resets the count.
            if (++holes > kMaxHolesInARow) {
                m_error = "the data is broken";
                return -1;
            }
            continue;
        }
        if (got < 0) {
            m_error = "the data is broken";
            return -1;
        }
        holes = 0;
        const vorbis_info* info = ov_info(&m_state->file, link);
        if (!info || info->channels != m_channels || info->rate != m_rate) {
            // As with the errors above, frames already decoded in this call are not reported: the
            // result is -1, not done.
            m_error = "its streams change channels or rate";
            return -1;
        }
        // ov_read hands out whole frames; a stray odd byte count is dropped.
        done += got / frameBytes;
    }
    return done;
}

bool SoundDecoder::rewind() {
    if (!m_open) return false;
    return ov_raw_seek(&m_state->file, 0) == 0;
}

bool SoundDecoder::decodeAll(std::vector<unsigned char> bytes, size_t maxFrames, std::vector<int16_t>& pcm,
                             int& channels, int& rate, std::string& error) {
    SoundDecoder d;
    if (!d.open(std::move(bytes), error)) return false;
    channels = d.channels();
    rate = d.rate();
    pcm.clear();
    // Only a hint for reserve. An unknown total (negative) or one above maxFrames reserves
    // nothing, and the loop below enforces the limit by what is really decoded.
    const long long total = ov_pcm_total(&d.m_state->file, -1);
    if (total > 0 && static_cast<unsigned long long>(total) <= maxFrames)
        pcm.reserve(static_cast<size_t>(total) * channels);
    constexpr long kBlock = 4096;
    size_t frames = 0;
    for (;;) {
        const size_t at = pcm.size();
        // Grows by a full block, then shrinks to what arrived: in stereo the first block makes
        // room for 8192 values, and 1000 frames leave 2000.
        pcm.resize(at + static_cast<size_t>(kBlock) * channels);
        const long got = d.read(pcm.data() + at, kBlock);
        if (got < 0) {
            error = d.error();
            return false;
        }
        pcm.resize(at + static_cast<size_t>(got) * channels);
        frames += static_cast<size_t>(got);
        if (frames > maxFrames) {
            // open has ensured a rate of at least 8000, so this cannot divide by zero. 441000
            // frames at 44100 read "longer than 10 s".
            error = "longer than " + std::to_string(maxFrames / static_cast<size_t>(rate)) + " s";
            return false;
        }
        if (got == 0) break;
    }
    // Valid headers with no audio behind them count as a failure.
    if (frames == 0) {
        error = "no sound data";
        return false;
    }
    return true;
}

}  // namespace eng
