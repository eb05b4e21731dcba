/*
 * Gives audio tests a clip with known contents and an output that remembers what was mixed, so
 * that sums can be checked frame by frame. Samples are interleaved stereo: frame n sits at indices
 * 2n and 2n + 1.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace engine::testing {

// Keeps every block the mixer hands out.
class CapturedAudio : public AudioOutput {
public:
    void Write(const float* interleaved, int frames) override { samples.insert(samples.end(), interleaved, interleaved + frames * 2); }
    // Asking for a frame that was not captured throws from at() instead of reading past the end.
    float Left(int frame) const { return samples.at(static_cast<size_t>(frame) * 2); }
    float Right(int frame) const { return samples.at(static_cast<size_t>(frame) * 2 + 1); }
    int frames() const { return static_cast<int>(samples.size() / 2); }
    std::vector<float> samples;
};

// A clip of `frames` frames holding one value per channel throughout.
inline std::shared_ptr<AudioClip> ConstantClip(const std::string& name, int frames, std::vector<float> perChannel,
                                               int frequency = 48000) {
    // The number of values sets the channel count: {0.25f, -0.25f} gives a stereo clip.
    std::vector<float> samples;
    samples.reserve(static_cast<size_t>(frames) * perChannel.size());
    for (int i = 0; i < frames; ++i) samples.insert(samples.end(), perChannel.begin(), perChannel.end());
    return AudioClip::Create(name, static_cast<int>(perChannel.size()), frequency, std::move(samples));
}

}  // namespace engine::testing
