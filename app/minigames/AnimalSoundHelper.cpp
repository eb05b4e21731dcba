/*
 * Turns an animal and a tone into a clip name and plays that clip. SoundName is a plain lookup
 * without state, and its empty answer means there is no clip. PlayAnimalSound stays silent on an
 * empty name or when there is no player.
 */
#include "app/minigames/AnimalSoundHelper.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

using Lesson::LessonAnimalType;

void AnimalSoundHelper::Start() {
    // A player set beforehand wins; the component on the same object is only the fallback.
    if (!soundPlayer) soundPlayer = gameObject()->GetComponent<TBCommon::SoundPlayer>();
}

std::string AnimalSoundHelper::SoundName(LessonAnimalType animal, AnimalToneType tone) {
    if (static_cast<int>(animal) > static_cast<int>(LessonAnimalType::Dru)) return {};
    const int toneIndex = static_cast<int>(tone);
    switch (animal) {
    case LessonAnimalType::Tobrik: {
        // "Nagetive" is how the sound lists spell it.
        static const char* const names[] = {"Tobrik_Hi", "Tobrik_Positive", "Tobrik_Nagetive"};
        // Yeah (1) gives "Tobrik_Positive"; a tone outside 0 to 2 gives an empty name instead of a
        // read past the array.
        return toneIndex >= 0 && toneIndex <= 2 ? names[toneIndex] : std::string();
    }
    case LessonAnimalType::Nubo:
    case LessonAnimalType::NuboCrawl: {
        static const char* const names[] = {"Nubo_Hi", "Nubo_Positive", "Nubo_Negative"};
        return toneIndex >= 0 && toneIndex <= 2 ? names[toneIndex] : std::string();
    }
    default:
        return "QL_VO_Role_" + Lesson::ToString(animal) + "_" + std::string(engine::EnumNames::Name(tone));
    }
}

void AnimalSoundHelper::PlayAnimalSound(LessonAnimalType animal, AnimalToneType tone) {
    const std::string name = SoundName(animal, tone);
    if (name.empty() || !soundPlayer) return;
    soundPlayer->Play(name);
}

}  // namespace TB::QL::Minigame
