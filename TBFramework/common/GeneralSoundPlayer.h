#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Common {

// Plays a sound by name over every registered sound player, so app code need not know which
// scene object holds it. Each instance sits next to a SoundPlayer (its own, or the first on its
// object or children), initialises it and registers itself in one app-wide list, in the order
// the front-ends were made. Ids are per player: a stop by id reaches every registered player.
// Main thread only.
class GeneralSoundPlayer : public engine::Behaviour {
public:
    TBCommon::SoundPlayer* soundPlayer = nullptr;

    TBCommon::SoundPlayer* SingleSoundPlayer() const { return soundPlayer; }

    // The first player that knows the name plays it; the event id, or -1. Without a parent the
    // sound follows the first registered front-end's object.
    static int PlaySound(const std::string& name, engine::Transform* parent = nullptr);
    // Nothing while the name plays; otherwise stops the last name played this way and plays
    // this one. Always 0.
    static int PlaySoundNoOverlap(const std::string& name, engine::Transform* parent = nullptr);
    static bool IsPlaying(const std::string& name);
    static void StopSound(const std::string& name);
    static void StopSound(int id);
    // The longest clip of the first sound of that name, in seconds; 0 when none is found.
    static float GetSoundDuration(const std::string& name);
    // Names playing, once per player and list that holds them.
    static std::vector<std::string> GetCurrentPlayingSoundArray();

    static std::vector<GeneralSoundPlayer*> Registered();

    // A scene object of that name holding a front-end over a player of the sound-effects group
    // with the sound lists of those content records, in order, registered at once.
    static GeneralSoundPlayer* Create(const std::string& objectName, const std::vector<std::string>& listPaths,
                                      engine::Transform* parent = nullptr);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<TBCommon::SoundPlayer> _player;  // soundPlayer, as long as it lives
};

}  // namespace TB::QL::Common
