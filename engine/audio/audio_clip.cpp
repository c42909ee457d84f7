/*
 * Works out how long a WAV file lasts without decoding or keeping its samples. The loader walks
 * the RIFF chunks, gathers the format, the optional frame count and the size of the sound data,
 * then picks the most exact timing those allow and builds a clip that remembers its file. The JSON
 * functions tie clips to documents: a clip is written as its resource path, and reading that path
 * asks the current engine's audio for the clip, so an engine must exist when a non-null clip field
 * is read.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

// WAV numbers are little-endian whatever the host is. Each byte is widened to unsigned 32 bits
// before shifting, as a top byte of 128 or more would overflow a signed int. Bytes 68, 172, 0, 0
// give 172 * 256 + 68 = 44100.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// True only when all `count` bytes arrived; `count` must not exceed N, the size of the buffer.
template <std::size_t N>
bool readAt(std::ifstream& in, std::uint64_t offset, std::array<unsigned char, N>& out, std::size_t count = N) {
    // A read past the end leaves the stream in a failed state, in which the seek and every later
    // read would fail too.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

bool tagIs(const unsigned char* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// Formats whose frames all have the same size, so the data size gives the length exactly.
bool isFixedFrame(std::uint16_t format) { return format == 1 || format == 3 || format == 0xFFFE; }

}  // namespace

// The sample count is computed from the cleaned length and frequency, so those members must stay
// declared before `_samples`. A length that is negative, infinite or NaN becomes 0; half a second
// at 44100 gives 22050 frames.
AudioClip::AudioClip(std::string name, double lengthSeconds, int frequency, int channels)
    : _name(std::move(name)),
      _length(std::isfinite(lengthSeconds) ? std::max(0.0, lengthSeconds) : 0.0),
      _frequency(std::max(1, frequency)),
      _channels(std::max(1, channels)),
      _samples(static_cast<std::int64_t>(std::llround(_length * _frequency))) {}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::filesystem::path& file, std::string name) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        Log::error("Audio clip " + file.string() + " cannot be read: " + why);
        return nullptr;
    };
    std::error_code ec;
    const std::uint64_t fileSize = std::filesystem::file_size(file, ec);
    if (ec) return fail(ec.message());
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("it cannot be opened");

    std::array<unsigned char, 16> buf{};
    if (!readAt(in, 0, buf, 12)) return fail("too short for a RIFF header");
    if (!tagIs(buf.data(), "RIFF") || !tagIs(buf.data() + 8, "WAVE")) return fail("not a RIFF WAVE file");

    std::optional<std::uint16_t> format;
    std::uint16_t channels = 0;
    std::uint16_t blockAlign = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::optional<std::uint32_t> factFrames;
    std::optional<std::uint64_t> dataBytes;

    std::uint64_t pos = 12;
    // Eight bytes are a chunk's tag and size. Positions are 64-bit, so adding a 32-bit chunk size
    // cannot wrap and send the walk backwards.
    while (pos + 8 <= fileSize) {
        if (!readAt(in, pos, buf, 8)) break;
        const std::uint32_t size = le32(buf.data() + 4);
        const std::uint64_t body = pos + 8;
        if (tagIs(buf.data(), "fmt ")) {
            if (size < 16 || !readAt(in, body, buf, 16)) return fail("the format chunk is too short");
            format = le16(buf.data());
            channels = le16(buf.data() + 2);
            rate = le32(buf.data() + 4);
            byteRate = le32(buf.data() + 8);
            blockAlign = le16(buf.data() + 12);
        } else if (tagIs(buf.data(), "fact") && size >= 4 && readAt(in, body, buf, 4)) {
            factFrames = le32(buf.data());
        } else if (tagIs(buf.data(), "data") && !dataBytes) {
            // The loop condition keeps `body` within the file, so the subtraction cannot go below
            // zero. Only the first data chunk counts.
            const std::uint64_t available = std::min<std::uint64_t>(size, fileSize - body);
            if (available < size) {
                Log::warning("Audio clip " + file.string() + " is cut short: " + std::to_string(available) + " of " +
                             std::to_string(size) + " data bytes; timed by what is there");
            }
            dataBytes = available;
        }
        // The pad byte is not part of the stored size: a chunk of 5 bytes moves on by 8 + 5 + 1 =
        // 14. Without it, every later tag would be read one byte off.
        pos = body + size + (size & 1u);  // chunks are padded to an even size
    }

    if (!format) return fail("no format chunk");
    if (!dataBytes) return fail("no data chunk");
    if (rate == 0 || channels == 0) return fail("no sample rate or no channels");
    double length = 0.0;
    // From exact to approximate: whole frames by size, then the stored frame count, then the
    // average byte rate, which is all that is left for a compressed format without a count.
    if (isFixedFrame(*format)) {
        if (blockAlign == 0) return fail("frames of size 0");
        // Integer division drops a frame cut off at the end: 10 bytes in frames of 4 count as 2
        // frames.
        length = static_cast<double>(*dataBytes / blockAlign) / rate;
    } else if (factFrames) {
        length = static_cast<double>(*factFrames) / rate;
    } else if (byteRate > 0) {
        length = static_cast<double>(*dataBytes) / byteRate;
    } else {
        return fail("format " + std::to_string(*format) + " cannot be timed");
    }

    // The rate is capped at 2^30 so that it stays positive as an int; the length was already
    // worked out from the rate as stored.
    auto clip = std::make_shared<AudioClip>(name.empty() ? file.stem().string() : std::move(name), length,
                                            static_cast<int>(std::min<std::uint32_t>(rate, 1u << 30)), channels);
    clip->_file = file;
    return clip;
}

Json JsonValue<AudioClipHandle>::write(const AudioClipHandle& clip) {
    // A clip without a resource path cannot be found again from a document, so it is written as
    // null and reads back as no clip.
    if (!clip || clip->resourcePath().empty()) return nullptr;
    return clip->resourcePath();
}

void JsonValue<AudioClipHandle>::read(const Json& j, AudioClipHandle& out) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) detail::mismatch(j, "an audio clip's resource path");
    // A clip that cannot be loaded is logged there and leaves the field empty; the other fields
    // of the record still read.
    out = Engine::current().audio().loadClip(j.get<std::string>());
}

}  // namespace engine
