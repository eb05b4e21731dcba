/*
 * Converts between RIFF/WAVE bytes and interleaved float samples. Decode walks the chunks, takes
 * the sample layout from the format chunk, and turns the first data chunk into floats through
 * Sample; `out` is written only on success. Encode goes the other way, with a fixed 44-byte header
 * followed by 16-bit PCM. The small read helpers check no bounds, so Decode must establish that
 * the bytes exist before calling them.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// Little-endian whatever the host's order: bytes 44 AC 00 00 give 0xAC44, 44100. Reading through
// unsigned char keeps bytes of 0x80 and above from being sign-extended.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Read16(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void Put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

// Returns false so that Decode can report and leave in one statement; without an `error` the text
// is dropped.
bool Fail(std::string* error, std::string text) {
    if (error) *error = "WAV: " + std::move(text);
    return false;
}

float Sample(std::string_view data, std::size_t at, int bits, bool isFloat) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
    if (isFloat) {
        float value = 0.0f;
        // Copied rather than cast, because the sample may lie at an unaligned address.
        std::memcpy(&value, p, sizeof value);
        // NaN and infinity become silence, since clamping would let a NaN through.
        if (!std::isfinite(value)) return 0.0f;
        return std::clamp(value, -1.0f, 1.0f);
    }
    switch (bits) {
        // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
        // 0.992.
        case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16: return static_cast<float>(static_cast<std::int16_t>(p[0] | p[1] << 8)) / 32768.0f;
        case 24: {
            std::int32_t value = p[0] | p[1] << 8 | p[2] << 16;
            // Extends the sign from bit 23: 0xFFFFFF is 16777215, less 16777216 is -1.
            if (value & 0x800000) value -= 0x1000000;
            return static_cast<float>(value) / 8388608.0f;
        }
        // Only 32-bit integers get here, as Decode refuses other sizes.
        default: return static_cast<float>(static_cast<std::int32_t>(Read32(data, at))) / 2147483648.0f;
    }
}

}  // namespace

std::vector<float> WavFile::Sound::Mono() const {
    if (channels <= 1) return samples;
    std::vector<float> mono(frames());
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        // Averaging instead of summing keeps the result within the range of the input channels.
        mono[f] = sum / static_cast<float>(channels);
    }
    return mono;
}

bool WavFile::Decode(std::string_view bytes, Sound& out, std::string* error) {
    // The RIFF size at offset 4 is not consulted; the walk is bounded by the actual byte count.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return Fail(error, "not a RIFF/WAVE file");
    bool haveFormat = false;
    std::uint16_t format = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, which cannot go below zero because the loop condition
        // guarantees body <= bytes.size(), whereas body + size could wrap where size_t has 32
        // bits.
        if (size > bytes.size() - body) {
            // A recorder that died before fixing its header leaves the data size too large:
            // the data there is still read, other chunks must be whole.
            if (id != "data") return Fail(error, "chunk \"" + std::string(id) + "\" runs past the end of the file");
        }
        const std::size_t length = std::min(size, bytes.size() - body);
        if (id == "fmt ") {
            if (length < 16) return Fail(error, "format chunk too short");
            format = Read16(bytes, body);
            channels = Read16(bytes, body + 2);
            // Capped so the cast cannot turn negative; a value that large is then refused by the
            // range check under "data".
            frequency = static_cast<int>(std::min<std::uint32_t>(Read32(bytes, body + 4), 0x7FFFFFFF));
            bits = Read16(bytes, body + 14);
            // Here the tag only says that the real format stands in the sub-format field, whose
            // first two bytes are at offset 24; hence the minimum of 26.
            if (format == FormatExtensible) {
                if (length < 26) return Fail(error, "extensible format chunk too short");
                format = Read16(bytes, body + 24);
            }
            haveFormat = true;
        } else if (id == "data") {
            // The samples cannot be interpreted without the layout, so the order of the two chunks
            // matters. The layout's values are also checked only from here on.
            if (!haveFormat) return Fail(error, "data before the format chunk");
            if (format != FormatPcm && format != FormatFloat)
                return Fail(error, "format " + std::to_string(format) + " is not PCM or float");
            const bool isFloat = format == FormatFloat;
            if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return Fail(error, std::to_string(bits) + "-bit samples are not read");
            if (channels < 1 || channels > MaxChannels)
                return Fail(error, std::to_string(channels) + " channels are not read");
            if (frequency < MinFrequency || frequency > MaxFrequency)
                return Fail(error, "frequency " + std::to_string(frequency) + " Hz is out of range");
            const std::size_t frameBytes = static_cast<std::size_t>(bits / 8) * static_cast<std::size_t>(channels);
            // The checks above make frameBytes at least 1. An incomplete last frame is dropped:
            // 4003 bytes of 16-bit stereo, 4 bytes a frame, give 1000 frames.
            const std::size_t frames = length / frameBytes;
            // Tested before the resize, so the limit also bounds the memory taken.
            if (frames > MaxFrames) return Fail(error, "longer than " + std::to_string(MaxFrames) + " frames");
            Sound sound;
            sound.channels = channels;
            sound.frequency = frequency;
            sound.samples.resize(frames * static_cast<std::size_t>(channels));
            const std::string_view data = bytes.substr(body, frames * frameBytes);
            for (std::size_t i = 0; i < sound.samples.size(); ++i)
                sound.samples[i] = Sample(data, i * static_cast<std::size_t>(bits / 8), bits, isFloat);
            out = std::move(sound);
            return true;
        }
        // Chunks are padded to an even size.
        const std::size_t next = body + length + (length & 1u);
        // Ends the walk if the sum ever wrapped, as the loop must always move forward.
        if (next <= at) break;
        at = next;
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::string WavFile::Encode(const Sound& sound) {
    const int channels = std::clamp(sound.channels, 1, MaxChannels);
    // Only whole frames are written: 7 stereo samples become 6.
    const std::size_t count = sound.samples.size() - sound.samples.size() % static_cast<std::size_t>(channels);
    const auto dataBytes = static_cast<std::uint32_t>(count * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own field and the tag before it: 44 - 8 = 36 header bytes plus
    // the data.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, FormatPcm);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sound.frequency));
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    Put32(out, static_cast<std::uint32_t>(sound.frequency) * static_cast<std::uint32_t>(channels) * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const float value = std::isfinite(sound.samples[i]) ? std::clamp(sound.samples[i], -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps +1 within 16 bits. Decode divides by 32768, so 1.0 comes back as
        // about 0.99997. Two bytes a sample keep the chunk even, so no pad byte is needed.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767.0f))));
    }
    return out;
}

}  // namespace engine
