#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/common/AudioSourcePool.h"
#include "TBFramework/common/Sound.h"
#include "TBFramework/common/SoundInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/text/Json.h"

namespace TBCommon {

// A sound list as content stores it: the sounds by resource path and the source template.
struct SoundListData {
    bool showHelp = false;
    bool advanced = false;
    AudioSourceTemplate standardAudioSource;
    int poolSize = -1;
    std::vector<std::string> sounds;
};
ENGINE_JSON_RECORD(SoundListData, showHelp, advanced, standardAudioSource, poolSize, sounds)

// An ordered list of sounds on an object under a SoundPlayer, with the pools of audio sources
// its sounds play through: one shared pool from the standard template, and one of its own for a
// sound that brings its own template. Sounds added after initialisation are given the shared
// pool when first played. Main thread only.
class SoundList : public engine::Behaviour {
public:
    bool showHelp = false;
    bool advanced = false;
    AudioSourceTemplate standardAudioSource;
    int poolSize = -1;  // -1: the player's soundEventPoolSize
    std::vector<std::shared_ptr<SoundInfo>> sounds;

    // Takes standardPoolSize when poolSize is -1, then builds the pools.
    void Initialize(int standardPoolSize);
    // Builds the pools of the sounds that have none yet; earlier pools are kept.
    void InitializeAudioSourcePools();
    // The first sound of that name (exact), with a source taken from its pool; none when the
    // list does not hold it.
    std::optional<Sound> GetSound(const std::string& soundName);
    std::shared_ptr<SoundInfo> GetSoundInfo(const std::string& soundName) const;

    // Fills the list from a content record ("Sounds/Lists/UISounds"); false (logged) when the
    // record is missing or unreadable. Sounds that cannot be loaded are logged and left out.
    bool LoadFrom(const std::string& resourcePath);
    // A new object under `parent`, named after the record (the last part of its path), holding
    // the list the record describes (empty, logged, when it cannot be read). A player takes the
    // lists below it when it initialises, so they go in place before it.
    static SoundList* CreateFrom(engine::Transform* parent, const std::string& resourcePath);
    // The same list on another object: settings and sounds, not the pools.
    void CopyTo(SoundList& other) const;

    const std::map<const SoundInfo*, AudioSourcePool*>& soundPoolDic() const { return _soundPoolDic; }

private:
    AudioSourcePool* StandardPool();

    std::unique_ptr<AudioSourcePool> _standardPool;
    std::vector<std::unique_ptr<AudioSourcePool>> _ownPools;
    std::map<const SoundInfo*, AudioSourcePool*> _soundPoolDic;
};

}  // namespace TBCommon
