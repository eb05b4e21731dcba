/*
 * Judges mono samples by loudness alone. One RMS helper serves both the frame test in Judge and
 * the volume figure, and Syllables turns the text into the duration to expect. Nothing is kept
 * between calls, so voiced time and closing silence are counted only within the samples passed in.
 */
#include "app/media/SpeechEnergyScore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace TB::QL {
namespace {

float Rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace

std::string SpeechEnergyScore::Judgement::Details() const {
    char text[96];
    std::snprintf(text, sizeof text, "voiced %.2f s of %.2f s expected", voicedSeconds, expectedSeconds);
    return text;
}

int SpeechEnergyScore::Syllables(std::string_view text) {
    int chinese = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Lead bytes of three-byte UTF-8 sequences from U+3400 (E3 90) to U+9FFF (E9 BF).
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0xE3 && byte <= 0xE9 && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // E3 with a second byte below 90 covers kana and CJK punctuation: the three bytes are
            // skipped but not counted.
            if (byte > 0xE3 || second >= 0x90) ++chinese;
            i += 2;
        }
    }
    // At least 1, which also keeps the expected time Judge divides by above zero.
    return std::max(chinese, 1);
}

int SpeechEnergyScore::Volume(std::span<const float> mono) {
    // A level of 0.1 reports 30; from about 0.33 upwards the result stays at 100.
    return std::clamp(static_cast<int>(std::lround(Rms(mono) * 300.0f)), 0, 100);
}

SpeechEnergyScore::Judgement SpeechEnergyScore::Judge(std::span<const float> mono, int frequency, std::string_view text) {
    Judgement judgement;
    judgement.expectedSeconds = SecondsPerSyllable * static_cast<float>(Syllables(text));
    if (frequency <= 0) return judgement;
    // At 16000 Hz a frame is 320 samples. The minimum of one sample keeps the loop below advancing
    // at very low rates.
    const auto frameLength = static_cast<std::size_t>(std::max(1.0f, FrameSeconds * static_cast<float>(frequency)));
    int voiced = 0;
    std::size_t lastVoicedEnd = 0;
    std::size_t at = 0;
    for (; at + frameLength <= mono.size(); at += frameLength) {
        if (Rms(mono.subspan(at, frameLength)) < VoicedLevel) continue;
        ++voiced;
        lastVoicedEnd = at + frameLength;
    }
    judgement.voicedSeconds = static_cast<float>(voiced) * FrameSeconds;
    // A click alone does not end anything.
    if (voiced >= MinVoicedFrames) {
        const float silence = static_cast<float>(at - lastVoicedEnd) / static_cast<float>(frequency);
        // The small tolerance lets a silence that rounds to just under the limit still count.
        judgement.utteranceEnded = silence >= EndSilenceSeconds - 1e-4f;
    }
    if (voiced < MinVoicedFrames) return judgement;
    // With one syllable (0.3 s), 0.24 s voiced gives r = 0.8 and scores 80, 0.6 s scores 100, and
    // 1.8 s gives r = 6 and scores 50.
    const float r = judgement.voicedSeconds / judgement.expectedSeconds;
    float score = 100.0f;
    if (r < 1.0f) score = 100.0f * r;
    else if (r > 8.0f) score = 0.0f;
    else if (r > 4.0f) score = 100.0f * (8.0f - r) / 4.0f;
    judgement.score = std::clamp(static_cast<int>(std::lround(score)), 0, 100);
    return judgement;
}

}  // namespace TB::QL
