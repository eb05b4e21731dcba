#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TBFramework/common/RandomList.h"
#include "engine/text/Json.h"

namespace TBCommon {

// One clip of a sound description: the clip's name and its length in seconds. The engine has
// no audio output yet, so a clip is what plays and for how long.
struct SoundClip {
    std::string name;
    float length = 0.0f;
};
ENGINE_JSON_RECORD(SoundClip, name, length)

// A named sound: its clips, drawn at random without repeat. Read from JSON resources as a plain
// record (name, audioClips).
class SoundInfo {
public:
    std::string name;
    std::vector<SoundClip> audioClips;

    // One clip drawn at random without repeat until every clip was drawn; none without clips.
    std::optional<SoundClip> GetAudioClip() {
        if (audioClips.empty()) return std::nullopt;
        if (!_drawList) _drawList.emplace(Mathf2::createNumberList(static_cast<int>(audioClips.size())));
        const int index = _drawList->GetAny();
        if (index < 0 || index >= static_cast<int>(audioClips.size())) return std::nullopt;
        return audioClips[static_cast<size_t>(index)];
    }

    // The longest clip's length; 0 without clips.
    float Duration() const {
        float longest = 0.0f;
        for (const auto& clip : audioClips) longest = clip.length > longest ? clip.length : longest;
        return longest;
    }

private:
    std::optional<SoundInternal::RandomList<int>> _drawList;
};
ENGINE_JSON_RECORD(SoundInfo, name, audioClips)

}  // namespace TBCommon
