#pragma once

#include <filesystem>
#include <future>
#include <span>
#include <string>
#include <vector>

namespace TB::QL::Utils {

// Encodes float samples as an MP3 file (the sound file library's MPEG layer III writer) on a
// worker thread. Samples are clamped to -1..1 before they become 16-bit values, so a loud sample
// saturates instead of wrapping to the other sign. The file appears whole or not at all (written
// beside it, then renamed).
class MP3Encoder {
public:
    static constexpr int MP3Quality = 128;  // kbit/s, average bit rate
    static constexpr int ScaleFactor = 32767;

    // Completes with true once the file is written; false (the reason logged) otherwise.
    static std::future<bool> Save(std::vector<float> clipData, int frequency, int channel, std::filesystem::path savePath,
                                  int kbps = MP3Quality);
    // The same on the calling thread; the reason in `error`.
    static bool Encode(std::span<const float> interleaved, int frequency, int channel, const std::filesystem::path& savePath,
                       int kbps, std::string* error = nullptr);
    // A sample as the 16-bit value written: clamped, scaled by 32767, cut toward zero.
    static short ToPcm16(float sample);
};

}  // namespace TB::QL::Utils
