#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace TBCommon::testing {

// A clip of `seconds` of a quiet constant signal, at the mixer's rate.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::Create(name, 1, 48000, std::vector<float>(static_cast<size_t>(seconds * 48000), 0.1f));
}

// A sound with one clip per given length.
inline std::shared_ptr<SoundInfo> Info(const std::string& name, std::vector<float> clipLengths = {1.0f}) {
    auto info = std::make_shared<SoundInfo>();
    info->name = name;
    for (size_t i = 0; i < clipLengths.size(); ++i) {
        info->audioClips.push_back(Clip(name + "_" + std::to_string(i), clipLengths[i]));
    }
    return info;
}

// An object "name" whose children are lists of the given sounds, and a player on it that takes
// them as it is created.
inline SoundPlayer* MakePlayer(const std::vector<std::vector<std::shared_ptr<SoundInfo>>>& lists,
                               const std::string& name = "Player") {
    auto* go = engine::GameObject::Create(name);
    int n = 0;
    for (const auto& sounds : lists) {
        engine::GameObject::Create("List" + std::to_string(n++), go->transform())->AddComponent<SoundList>()->sounds = sounds;
    }
    return go->AddComponent<SoundPlayer>();
}

}  // namespace TBCommon::testing
