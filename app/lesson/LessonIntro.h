#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/activities/PopupBehaviour.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"

namespace engine {
class GameObject;
}
namespace TBCommon {
class SoundInfo;
class SoundPlayer;
}

namespace TB::QL::Lesson {

// A sector's opening: in front of the intro picture its items pop up one after another
// (0.5 s, then every 0.3 s), the intro's two mascots wave and dance, the voice-overs play each
// for its first clip's length, and the screen is covered and uncovered onto the sector. While it
// runs the sector's own mascots are hidden. Voices are sound records by resource path. Main
// thread only.
class LessonIntro : public CharacterActivity {
public:
    enum class EnumIntroBackgroundType { Grass = 1, Beach = 2, Indoor = 3, Street = 4, Sand = 5 };
    static constexpr float FirstPopupDelay = 0.5f;
    static constexpr float PopupInterval = 0.3f;
    static constexpr float DanceDelay = 1.0f;
    static constexpr float UncoverDelay = 0.5f;

    engine::Ref<LessonAnimalHolder> tobrik;
    engine::Ref<LessonAnimalHolder> nubo;
    engine::Ref<engine::GameObject> visual;
    std::vector<std::string> defaultVoices;
    std::vector<engine::Ref<engine::GameObject>> backgroundList;
    std::vector<engine::Ref<Core::PopupBehaviour>> popups;
    std::vector<std::string> voices;

    void SetupIntro(const std::vector<Core::PopupBehaviour*>& items, EnumIntroBackgroundType backgroundType);
    void SetVOs(std::vector<std::string> vos) { voices = std::move(vos); }

    // When the greeting starts after the popups: 0.5 + 0.3 × n seconds.
    static float GreetingDelay(std::size_t popupCount) { return FirstPopupDelay + PopupInterval * static_cast<float>(popupCount); }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;

private:
    engine::Routine IntroRoutine(float delay);
    void PlayBoth(const std::string& animation);
    void ToggleSectorMascots(bool on);
    void ToggleIntroMascots(bool on);

    std::vector<std::shared_ptr<TBCommon::SoundInfo>> _voices;
    engine::Ref<TBCommon::SoundPlayer> _voicePlayer;

    ENGINE_DERIVED_FIELDS(CharacterActivity, tobrik, nubo, visual, defaultVoices, backgroundList, popups, voices)
};

ENGINE_ENUM_NAMES(LessonIntro::EnumIntroBackgroundType, Grass, Beach, Indoor, Street, Sand)

}  // namespace TB::QL::Lesson
