#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/media/ReadingEvaluator.h"
#include "app/media/SonelVoiceDesktop.h"
#include "app/media/SonelVoiceSDK.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "sdk/speech/SpeechSdk.h"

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

inline std::string SourceFile(const std::string& relative) { return std::string(QUILLORA_SOURCE_DIR) + "/" + relative; }

// A committed pronunciation clip ("ma-3") or recording ("docs/read-aloud-ma.wav").
inline std::shared_ptr<engine::AudioClip> PinyinClip(const std::string& pinyin) {
    return engine::AudioClip::Decode(SourceFile("content/Resources/CharacterAssets/PinYin/Clips/QL_Tex_Char_" + pinyin + ".ogg"));
}
inline std::shared_ptr<engine::AudioClip> SpokenMa() { return engine::AudioClip::Decode(SourceFile("docs/read-aloud-ma.wav")); }

// The sample content's readings of a few characters, without a dictionary in the test's content.
inline std::vector<Utils::ReadingEvaluator::Unit> SampleReferences(const std::string& text) {
    static const std::map<std::string, std::string> pinyin = {{"马", "ma-3"}, {"一", "yi-1"}, {"人", "re-2n"}, {"大", "da-4"}};
    std::vector<Utils::ReadingEvaluator::Unit> units;
    for (const auto& character : SonelVoice::SonelVoiceDesktop::Characters(text)) {
        const auto found = pinyin.find(character);
        const auto clip = found == pinyin.end() ? nullptr : PinyinClip(found->second);
        units.push_back(Utils::ReadingEvaluator::UnitOf(character, clip.get()));
    }
    return units;
}

// The desktop SDK, scoring against SampleReferences.
inline void InstallSampleSpeechSdk() {
    sdk::speech::SpeechSdk::Install([] { return std::make_shared<SonelVoice::SonelVoiceDesktop>(&SampleReferences); });
}

// An answer as the SDK sends it to its bridge.
inline void SendSdkMessage(const std::string& method, const std::string& argument) {
    SonelVoice::SonelVoiceSDK::Instance().gameObject()->SendMessage(method, argument);
}
inline std::string SingleSentenceAnswer(int score, const std::string& word = "马") {
    return R"({"code":0,"data":{"fluency":{"overall":)" + std::to_string(score) + R"(},"words":[{"word":")" + word +
           R"(","score":)" + std::to_string(score) + "}]}}";
}
inline void SendPartialAnswer(int score) {
    SendSdkMessage(SonelVoice::SonelVoiceSDK::OnSDKEvalAsrPartialResultsMethod, SingleSentenceAnswer(score));
}
inline void SendFinalAnswer(int score) {
    SendSdkMessage(SonelVoice::SonelVoiceSDK::OnSDKEvalAsrFinalResultsMethod, SingleSentenceAnswer(score));
}

}  // namespace TB::QL::testing
