/*
 * Picks a reader by the file's ending, matched case-sensitively, and works out the seconds from
 * the contents. A WAV's length is its sample bytes over the bytes per second, an Ogg file's is its
 * last usable granule position over the sample rate. Whatever can't be read or recognised gives
 * -1.
 */
#include "platform/audio/clip_length.h"
#include <SDL.h>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace qv {
namespace {

// The top byte is widened first, since 0x80 or more shifted by 24 would not fit a signed int.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint64_t le64(const unsigned char* p) { return le32(p) | uint64_t(le32(p + 4)) << 32; }

double wavSeconds(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) return -1;
    SDL_FreeWAV(data);
    double perSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    // 16-bit stereo at 44100 Hz takes 176400 bytes per second, so 352800 bytes last 2 seconds.
    return perSecond > 0 ? bytes / perSecond : -1;
}

// The sample rate is in the identification header on the first page; the last page's
// granule position is the number of samples per channel.
double oggSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr size_t kHeader = 27;
    if (b.size() < kHeader || std::memcmp(b.data(), "OggS", 4) != 0) return -1;
    // Byte 26 counts the one-byte segment entries after the header; with 1 entry the packet starts
    // at 28.
    size_t packet = kHeader + b[26];
    if (b.size() < packet + 16 || b[packet] != 1 || std::memcmp(&b[packet + 1], "vorbis", 6) != 0) return -1;
    uint32_t rate = le32(&b[packet + 12]);
    if (rate == 0) return -1;
    // Begins at the last offset where a whole header still fits, so reading the granule stays
    // inside the buffer.
    for (size_t i = b.size() - kHeader + 1; i-- > 0;) {
        if (std::memcmp(&b[i], "OggS", 4) != 0) continue;
        uint64_t granule = le64(&b[i + 6]);
        if (granule == ~uint64_t(0)) continue;  // a page where no packet ends
        return double(granule) / rate;
    }
    return -1;
}

bool endsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

} // namespace

double soundFileSeconds(const std::string& file) {
    if (endsWith(file, ".wav")) return wavSeconds(file);
    if (endsWith(file, ".ogg")) return oggSeconds(file);
    return -1;
}

} // namespace qv
