#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "engine/core/Behaviour.h"

namespace TBCommon {

class SoundList;

// Plays sounds by name from the ordered sound lists among its children. A sound plays for the
// length of the clip it draws, in scaled game time; completion and stop callbacks get the
// sound's event id. Main thread only.
class SoundPlayer : public engine::Behaviour {
public:
    using SoundCallback = std::function<void(int eventId)>;

    // Finds the player's lists (children, in depth-first order).
    void Initialize();
    // The event id, or -1 when no list holds the name.
    int Play(const std::string& soundName, SoundCallback onComplete = {}, SoundCallback onStop = {});
    bool IsSoundPlaying(const std::string& soundName) const;
    void StopAll();
    // The first entry of that name in list order; none when absent.
    std::shared_ptr<SoundInfo> GetSound(const std::string& soundName) const;

    const std::vector<SoundList*>& Lists() const { return _lists; }

private:
    struct Playing {
        int eventId;
        std::string name;
        engine::Coroutine routine;
        SoundCallback onStop;
    };

    engine::Routine PlayFor(int eventId, float seconds, SoundCallback onComplete);
    void Forget(int eventId);

    std::vector<SoundList*> _lists;
    std::vector<Playing> _playing;
    int _nextEventId = 1;
};

}  // namespace TBCommon
