#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TBFramework/common/AudioSourcePool.h"
#include "TBFramework/common/RandomList.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Json.h"

namespace TBCommon {

// How a sound plays, as content gives it and the sound keeps it.
struct SoundPlayback {
    bool looping = false;
    float delayAtStart = 0.0f;  // real seconds between Play and playback
    bool fading = false;
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;
    bool customVolume = false;
    float volume = 1.0f;
    bool randomPitch = false;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    AudioSourceTemplate audioSource;  // when set, the sound gets a pool of its own
    int poolSize = 0;
    int interruptOrder = 0;  // carried with the asset; no operation reads it
};

// A sound as content stores it (a JSON resource whose name is the sound's name): its clips by
// resource path and how to play them.
struct SoundInfoData : SoundPlayback {
    bool showHelp = false;
    std::vector<std::string> audioClips;
};
ENGINE_JSON_RECORD(SoundInfoData, showHelp, audioClips, looping, delayAtStart, fading, fadeInTime, fadeOutTime,
                   customVolume, volume, randomPitch, minPitch, maxPitch, audioSource, poolSize, interruptOrder)

// Reads a sound record (a JSON text resource) into `record`, answering the resource's name; empty
// (logged as `owner`'s error) when it is missing or unreadable.
template <class T>
std::optional<std::string> ReadSoundRecord(std::string_view owner, const std::string& resourcePath, T& record) {
    auto asset = engine::Resources::LoadText(resourcePath);
    if (!asset) {
        engine::Debug::LogError(std::string(owner) + ": no sound record " + resourcePath);
        return std::nullopt;
    }
    std::string error;
    if (!engine::Json::FromJson(asset->text(), record, &error)) {
        engine::Debug::LogError(std::string(owner) + ": the sound record " + resourcePath + " is unreadable: " + error);
        return std::nullopt;
    }
    return asset->name();
}

// A named sound: one or more clips and how to play them. Main thread only (draws use the
// sound stream).
class SoundInfo : public SoundPlayback {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    std::string name;  // the asset's name
    bool showHelp = false;
    std::vector<Clip> audioClips;
    std::optional<SoundInternal::RandomList<Clip>> randomAudioClips;  // made on the first draw
    std::vector<Clip> _shuffleClips;

    // The sound described by a record; clips that cannot be loaded are logged and left out.
    static std::shared_ptr<SoundInfo> Create(std::string name, const SoundInfoData& data);
    // The sound record at a resource path ("Sounds/Infos/QL_SFX_Tap"); empty, logged, when it
    // is missing or unreadable.
    static std::shared_ptr<SoundInfo> Load(const std::string& resourcePath);

    // Each clip once in random order, then again; none without clips.
    Clip GetAudioClip();
    // The shuffle draw: the first of a shuffled copy of the clips, refilled when used up.
    Clip GetCurrentClip();
    Clip GetClipAndMoveNext();
    float GetVolume() const { return customVolume ? volume : 1.0f; }
    float GetRandomPitch() const;
    bool AudioSourceNotNull() const { return audioSource.IsSet(); }
    // The longest clip's length (the first of equal ones), 0 without clips.
    float Duration() const;
    std::string ToString() const { return name; }

private:
    void RefillShuffle();
};

}  // namespace TBCommon
