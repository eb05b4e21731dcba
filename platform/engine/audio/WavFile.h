#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The plain RIFF/WAVE files recordings are kept in, read and written here without the sound
// file library: 8, 16, 24 and 32-bit integer PCM and 32-bit float, any channel count up to 8.
// Reading is meant for files from outside (a file given to the runner, a recording left on
// disk), so every size in the header is checked against the bytes there are.
class WavFile {
public:
    static constexpr int MaxChannels = 8;
    static constexpr int MinFrequency = 1000;
    static constexpr int MaxFrequency = 384000;
    // A file longer than this is refused (ten minutes at 48 kHz).
    static constexpr std::size_t MaxFrames = 48000u * 600u;

    struct Sound {
        int channels = 1;
        int frequency = 16000;
        std::vector<float> samples;  // interleaved, -1..1
        std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
        // The channels averaged into one.
        std::vector<float> Mono() const;
    };

    // False, with the reason in `error`, for bytes that are not such a file.
    static bool Decode(std::string_view bytes, Sound& out, std::string* error = nullptr);
    // 16-bit PCM; values beyond ±1 are clipped.
    static std::string Encode(const Sound& sound);
};

}  // namespace engine
