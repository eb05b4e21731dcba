#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class AudioClip;
}

namespace TB::QL::Utils {

// How alike two recordings sound, by their short-time spectra: each frame of 512 values is
// band-passed to 500..4000 Hz (Blackman FIR), transformed (512-point radix-2 FFT) and put on a
// decibel scale relative to the frame's power range. Main thread or any one thread at a time.
class WaveCompareUtils {
public:
    static constexpr int FramePoints = 512;
    static constexpr int Bins = FramePoints / 2;
    static constexpr int Probes = 50;
    using Spectrum = std::array<float, Bins>;

    // Bins 1..255 in dB at or below 0; bin 0, and every bin of a silent frame, 0. `frame` is
    // filtered in place.
    static Spectrum FrameSpectrum(std::vector<float>& frame);
    // The share of 50 probe frames (spread over each clip's sounding part) whose spectra agree in
    // at least 70% of their bins (within 10 dB): 0..1. Null clips compare as 0.
    static float CompareClip(const std::shared_ptr<const engine::AudioClip>& clip1,
                             const std::shared_ptr<const engine::AudioClip>& clip2, bool loadAudioData);
    static float CompareSamples(std::span<const float> mono1, std::span<const float> mono2);
};

}  // namespace TB::QL::Utils
