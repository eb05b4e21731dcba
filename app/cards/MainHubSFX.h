#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Cards {

// The cards edition's interface sounds, played on the hub scene's sound player. Once the hub is
// unloaded its player is gone and every call is silent. Main thread only.
class MainHubSFX {
public:
    enum class Type {
        ButtonTap = 0,
        ButtonTapLite = 1,
        ButtonBack = 2,
        CharacterUnlock = 3,
        ScoreUp = 4,
        ScoreDown = 5,
        MiniGameResult = 6,
        StarFill = 7,
        CardTurn = 8,
        CardSlide = 9,
        ScanDone = 10,
        MiniGameLocked = 11,
        MiniGameLockedVO = 12,
    };

    explicit MainHubSFX(TBCommon::SoundPlayer* soundPlayer);

    // Empty for a type without a sound.
    std::string SoundName(Type type) const;
    // With noOverlap, nothing while a sound of that name still plays.
    void PlaySound(Type type, bool noOverlap = false);

private:
    engine::Ref<TBCommon::SoundPlayer> _soundPlayer;
    std::map<Type, std::string> _sfxDictionary;
};

}  // namespace TB::QL::Cards
