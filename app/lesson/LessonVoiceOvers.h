#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Component;
}
namespace TBCommon {
class SoundInfo;
class SoundPlayer;
}

namespace TB::QL::Lesson {

class LessonUtilsHolder;

// The voice-overs of an intro or an ending: sound records merged once into the hosting sector's
// sound list, so that playing them later loads nothing, and played by name. A sector without a
// player of its own gets one on the activity that needs it. Main thread only.
class LessonVoiceOvers {
public:
    static constexpr int StandardPoolSize = 10;

    // The records at those resource paths; missing ones are logged and left out.
    static std::vector<std::shared_ptr<TBCommon::SoundInfo>> Load(const std::vector<std::string>& paths);
    // Appends each voice the sector's first list lacks (by name), in order, and initialises the
    // list again; answers the player that holds them.
    static TBCommon::SoundPlayer* Merge(LessonUtilsHolder* holder, engine::Component* owner,
                                        const std::vector<std::shared_ptr<TBCommon::SoundInfo>>& voices);
    // Through the sector's holder when it has a player, else through `player`.
    static void Play(LessonUtilsHolder* holder, TBCommon::SoundPlayer* player, const std::string& name);
    // What the flows wait after a voice: its first clip's length (0 without a clip).
    static float FirstClipLength(const TBCommon::SoundInfo& voice);
};

}  // namespace TB::QL::Lesson
