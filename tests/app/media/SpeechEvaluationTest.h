#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace TB::QL::testing {

// What a child's microphone hears: `before` s of quiet, `voiced` s of a voice-like 180 Hz sound
// at amplitude `level`, then `after` s of quiet, at 16 kHz.
inline std::vector<float> Utterance(float before, float voiced, float after, float level = 0.3f) {
    constexpr int rate = 16000;
    std::vector<float> samples(static_cast<std::size_t>((before + voiced + after) * rate));
    const auto start = static_cast<std::size_t>(before * rate);
    const auto end = start + static_cast<std::size_t>(voiced * rate);
    for (std::size_t i = start; i < end && i < samples.size(); ++i)
        samples[i] = level * static_cast<float>(((i / 44) % 2) ? 1.0 : -1.0) * 0.8f;
    return samples;
}

inline std::shared_ptr<engine::AudioClip> UtteranceClip(float before, float voiced, float after, float level = 0.3f) {
    return engine::AudioClip::Create("heard", 1, 16000, Utterance(before, voiced, after, level));
}

}  // namespace TB::QL::testing
