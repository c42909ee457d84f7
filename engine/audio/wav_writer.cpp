/*
 * Builds a complete WAV file in memory, a 44-byte header followed by the samples, and can save it
 * to disk. Inputs are first brought into range, so the sizes in the header agree with the samples
 * that follow. Saving makes the parent folder first, then writes the bytes in one atomic step.
 */
#include "engine/audio/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/data/file_system.h"
#include "engine/log.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr double kFadeSeconds = 0.005;
constexpr int kMaxSampleRate = 384000;

// Low byte first, as WAV requires on any host.
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

std::string WavWriter::tone(float frequency, float seconds, int sampleRate, float amplitude) {
    sampleRate = std::clamp(sampleRate, 1, kMaxSampleRate);
    // NaN, infinite and negative lengths all become 0, which yields a header with no samples.
    const double length = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    // Kept well inside what a RIFF size field holds.
    const auto frames = static_cast<std::uint32_t>(std::min(std::llround(length * sampleRate), 0x3FFFFFFFLL));
    const bool audible = std::isfinite(frequency) && frequency > 0.0f;
    const double gain = std::isfinite(amplitude) ? Mathf::clamp01(amplitude) * 32767.0 : 0.0;
    // At least 1, so the division below is never by zero. A short tone fades over half its frames:
    // 100 frames at 44100 use 50 rather than 220.5.
    const double fadeFrames = std::max(1.0, std::min(kFadeSeconds * sampleRate, frames / 2.0));

    // Two bytes a frame. The frame cap keeps this, and the 36 added to it below, within 32 bits.
    const std::uint32_t dataBytes = frames * 2;
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the data.
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: the rate times the 2 bytes of a mono 16-bit frame.
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double s = 0.0;
        if (audible) {
            // Distance in frames to the nearer end, so the first and last samples are exactly 0.
            // The loop does not run for 0 frames, so `frames - 1` cannot wrap.
            const double edge = std::min<double>(i, frames - 1 - i);
            const double fade = std::min(1.0, edge / fadeFrames);
            s = std::sin(2.0 * Mathf::pi * frequency * i / sampleRate) * gain * fade;
        }
        // The gain keeps the value within -32767..32767, so it fits 16 signed bits; the unsigned
        // cast keeps the bit pattern.
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s))));
    }
    return out;
}

bool WavWriter::writeTone(const std::filesystem::path& file, float frequency, float seconds, int sampleRate,
                          float amplitude) {
    std::string error;
    if (file.has_parent_path() && !FileSystem::createDirectories(file.parent_path(), &error)) {
        Log::error("Cannot write " + file.string() + ": " + error);
        return false;
    }
    if (!FileSystem::writeFileAtomic(file, tone(frequency, seconds, sampleRate, amplitude), &error)) {
        Log::error("Cannot write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace engine
