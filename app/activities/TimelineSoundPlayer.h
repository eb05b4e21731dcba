#pragma once

#include "app/activities/TimelineMonoBehaviour.h"
#include "TBFramework/common/SoundPlayer.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {

// Sounds from a timeline: a clip's start with the event "PlaySound" plays the sound named by its
// parameter through the scene's sound hub; "StopSound" stops that sound on this player. Only
// while the app plays and with a sound player set.
class TimelineSoundPlayer : public TimelineMonoBehaviour {
public:
    static constexpr const char* PLAY_SOUND_EVENT = "PlaySound";
    static constexpr const char* STOP_SOUND_EVENT = "StopSound";

    engine::Ref<TBCommon::SoundPlayer> soundPlayer;

    void OnStart(const std::string& eventName, const std::string& eventParam) override;

protected:
    void Awake() override;

private:
    ENGINE_DERIVED_FIELDS(TimelineMonoBehaviour, soundPlayer)
};

}  // namespace TB::QL::Core
