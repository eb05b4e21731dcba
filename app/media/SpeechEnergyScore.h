#pragma once

#include <span>
#include <string>
#include <string_view>

namespace TB::QL {

// Stand-in scoring until the speech issue brings a real evaluator: it cannot tell which syllable
// was said, only whether something like one utterance of the expected length was. The rule:
// the recording is cut into 20 ms frames; a frame is voiced when its RMS level is at least 0.02
// (about -34 dBFS). Fewer than three voiced frames (60 ms) score 0. Otherwise r = voiced time /
// expected time, the expected time being 0.3 s per Chinese character of the text (1 syllable for
// pinyin or other text): r below 1 scores 100·r, 1 to 4 scores 100, and from 4 the score falls
// linearly to 0 at 8, so a sound that never stops (a held tone, noise) fails. The utterance has
// ended once 0.5 s of silence follows a voiced frame.
class SpeechEnergyScore {
public:
    static constexpr float FrameSeconds = 0.02f;
    static constexpr float VoicedLevel = 0.02f;
    static constexpr int MinVoicedFrames = 3;
    static constexpr float SecondsPerSyllable = 0.3f;
    static constexpr float EndSilenceSeconds = 0.5f;

    struct Judgement {
        int score = 0;
        float voicedSeconds = 0.0f;
        float expectedSeconds = SecondsPerSyllable;
        bool utteranceEnded = false;
        // "voiced 0.42 s of 0.30 s expected"
        std::string Details() const;
    };

    static Judgement Judge(std::span<const float> mono, int frequency, std::string_view text);
    static int Syllables(std::string_view text);
    // RMS level of the samples mapped to the 0..100 the volume callback reports.
    static int Volume(std::span<const float> mono);
};

}  // namespace TB::QL
