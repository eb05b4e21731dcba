#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace TB::QL::Utils {

// Scores a recording against reference readings of the units of a text (one clip per character),
// with the recording comparison's frame spectra (WaveCompareUtils): both are brought to 11025 Hz,
// cut to their voiced frames, each frame's spectrum is pooled into bands and levelled (its shape,
// not its loudness, counts), and the recording is aligned to the joined references by dynamic
// time warping, over both the spectral envelope (what was said) and the pitch contour (the tone). The mean distance along the path gives the overall score, the stretch of the path
// on each unit's reference that unit's score. Silence scores 0; a reading far longer or shorter
// than the references loses in proportion. Any thread, no shared state.
class ReadingEvaluator {
public:
    static constexpr int Rate = 11025;
    static constexpr int Hop = 256;
    static constexpr int Bands = 12;
    // Mean band distance (dB) that scores 100, and the one that scores 0.
    static constexpr float PerfectDistance = 3.0f;
    static constexpr float FailingDistance = 12.0f;
    // The share of a unit's reference frames that counts as its onset.
    static constexpr float OnsetShare = 0.2f;
    static constexpr float VoicedLevel = 0.015f;
    static constexpr int MinVoicedFrames = 3;

    struct Unit {
        std::string text;
        std::vector<float> mono;
        int frequency = Rate;
    };
    struct Result {
        int overall = 0;
        std::vector<int> units;  // one per unit, in order
        float voicedSeconds = 0.0f;
        float referenceSeconds = 0.0f;
        float distance = 0.0f;  // mean along the path; 0 when nothing was compared
    };
    // Cepstral coefficients 1..Bands, then the pitch in semitones against the utterance's mean
    // (the tone's contour; 0 where no pitch was found).
    static constexpr int Values = Bands + 1;
    using Frame = std::array<float, Values>;
    // Distance per semitone of pitch-contour difference.
    static constexpr float ToneWeight = 1.0f;
    // Pitch search range (Hz) and the normalised autocorrelation a pitched frame reaches.
    static constexpr float MinPitch = 70.0f;
    static constexpr float MaxPitch = 450.0f;
    static constexpr float PitchClarity = 0.5f;
    // The frame's pitch in Hz, or 0 when it has none.
    static float Pitch(std::span<const float> frame);

    // A clip's first channel as a unit; empty for no clip.
    static Unit UnitOf(std::string text, const engine::AudioClip* clip);
    static Result Evaluate(std::span<const Unit> references, std::span<const float> recording, int frequency);
    // Linear interpolation after a box average over the rate ratio (no aliasing of a downsample).
    static std::vector<float> Resample(std::span<const float> mono, int from, int to);
    // The voiced stretch's levelled band spectra, at Rate.
    static std::vector<Frame> Features(std::span<const float> monoAtRate);
    static float Distance(const Frame& a, const Frame& b);
    static int ScoreOf(float distance);
};

}  // namespace TB::QL::Utils
