/*
 * Builds a sound from its stored record and draws its clips and pitch. There are two separate ways
 * to draw: GetAudioClip goes through a RandomList, while GetCurrentClip and GetClipAndMoveNext use
 * up a shuffled copy.
 */
#include "TBFramework/common/SoundInfo.h"

#include <utility>

#include "engine/core/Random.h"

namespace TBCommon {

std::shared_ptr<SoundInfo> SoundInfo::Create(std::string name, const SoundInfoData& data) {
    auto info = std::make_shared<SoundInfo>();
    info->name = std::move(name);
    info->showHelp = data.showHelp;
    for (const auto& path : data.audioClips) {
        if (auto clip = engine::AudioClip::Load(path)) info->audioClips.push_back(std::move(clip));
    }
    // Assigns just the SoundPlayback part, so a field added to that struct is carried over without
    // a change here.
    static_cast<SoundPlayback&>(*info) = data;
    return info;
}

std::shared_ptr<SoundInfo> SoundInfo::Load(const std::string& resourcePath) {
    SoundInfoData data;
    auto name = ReadSoundRecord("SoundInfo", resourcePath, data);
    return name ? Create(std::move(*name), data) : nullptr;
}

SoundInfo::Clip SoundInfo::GetAudioClip() {
    // Returns before the random list is made, so clips added later still count at the first draw.
    if (audioClips.empty()) return nullptr;
    if (!randomAudioClips) randomAudioClips.emplace(audioClips);
    return randomAudioClips->GetAny();
}

void SoundInfo::RefillShuffle() {
    _shuffleClips = audioClips;
    // With three clips k runs 2, 1; with none it starts at -1 and the loop is skipped.
    for (int k = static_cast<int>(_shuffleClips.size()) - 1; k >= 1; --k) {
        const int j = engine::Random::Sounds().Range(0, k);
        std::swap(_shuffleClips[static_cast<size_t>(j)], _shuffleClips[static_cast<size_t>(k)]);
    }
}

// Only looks: repeated calls give the same clip until GetClipAndMoveNext removes it.
SoundInfo::Clip SoundInfo::GetCurrentClip() {
    if (_shuffleClips.empty()) RefillShuffle();
    return _shuffleClips.empty() ? nullptr : _shuffleClips.front();
}

SoundInfo::Clip SoundInfo::GetClipAndMoveNext() {
    auto clip = GetCurrentClip();
    if (!_shuffleClips.empty()) _shuffleClips.erase(_shuffleClips.begin());
    return clip;
}

float SoundInfo::GetRandomPitch() const { return engine::Random::Sounds().Range(minPitch, maxPitch); }

float SoundInfo::Duration() const {
    float longest = 0.0f;
    for (const auto& clip : audioClips) {
        if (clip && clip->length() > longest) longest = clip->length();
    }
    return longest;
}

}  // namespace TBCommon
