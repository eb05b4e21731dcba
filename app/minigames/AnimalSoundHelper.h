#pragma once

#include <string>

#include "TBFramework/common/SoundPlayer.h"
#include "app/lesson/LessonAnimalType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Minigame {

enum class AnimalToneType { Hi = 0, Yeah = 1, Confused = 2 };
ENGINE_ENUM_NAMES(AnimalToneType, Hi, Yeah, Confused)

// The mascot's reaction voices in a mini-game: a greeting when a round starts, a cheer at a right
// answer, a puzzled sound at a wrong one.
class AnimalSoundHelper : public engine::Behaviour {
public:
    engine::Ref<TBCommon::SoundPlayer> soundPlayer;

    void SetSoundPlayer(TBCommon::SoundPlayer* player) { soundPlayer = player; }
    // Nothing for an animal without voices or a tone it has no clip for.
    void PlayAnimalSound(Lesson::LessonAnimalType animal, AnimalToneType tone);
    // The clip name, or empty when that animal has none for the tone.
    static std::string SoundName(Lesson::LessonAnimalType animal, AnimalToneType tone);

protected:
    void Start() override;

private:
    ENGINE_FIELDS(soundPlayer)
};

}  // namespace TB::QL::Minigame
