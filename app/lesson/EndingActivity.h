#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/activities/SVGCharacterCreator.h"
#include "app/data/Character.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/vector/VectorRenderer.h"

namespace engine {
class GameObject;
class Transform;
}
namespace TBCommon {
class SoundInfo;
class SoundPlayer;
}

namespace TB::QL::Lesson {

// The closing scene of a lesson: it marks the lesson done as it starts, places both mascots,
// uncovers the screen, offers the energy-star board, plays the ending voice-overs and a cheer,
// and then lets the child tap the lesson's characters, drawn in its character places, to hear
// them; the tap activity finishes by its own rules. Voices are sound records by resource path.
// Main thread only.
class EndingActivity : public GeneralTapActivity {
public:
    static constexpr const char* AccessPoint = "EndingActivity";
    static constexpr float EnergyStarDelay = 0.5f;
    static constexpr float CheerTime = 1.0f;

    engine::Ref<engine::Transform> tobrikReference;
    engine::Ref<engine::Transform> nuboReference;
    std::vector<std::string> vos;
    engine::Ref<engine::GameObject> visual;
    engine::Ref<LessonAnimalHolder> tobrik;
    engine::Ref<LessonAnimalHolder> nubo;
    std::vector<engine::Ref<engine::vector::VectorRenderer>> characters;
    std::vector<engine::Ref<SVGCharacter::SVGCharacterCreator>> svgCharacters;

    const std::vector<engine::Ref<engine::vector::VectorRenderer>>& Characters() const { return characters; }
    void SetCharacters(std::vector<engine::Ref<engine::vector::VectorRenderer>> value) { characters = std::move(value); }
    const std::vector<engine::Ref<SVGCharacter::SVGCharacterCreator>>& SvgCharacters() const { return svgCharacters; }
    void SetSvgCharacters(std::vector<engine::Ref<SVGCharacter::SVGCharacterCreator>> value) { svgCharacters = std::move(value); }
    // The lesson's characters, without repeats and radicals.
    const std::vector<Character>& CharacterList() const { return _characterList; }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoOnCorrectTapSpecialLogic(int index) override;

private:
    engine::Routine EndingRoutine();

    std::vector<Character> _characterList;
    std::vector<std::shared_ptr<TBCommon::SoundInfo>> _voices;
    engine::Ref<TBCommon::SoundPlayer> _voicePlayer;

    ENGINE_DERIVED_FIELDS(GeneralTapActivity, tobrikReference, nuboReference, vos, visual, tobrik, nubo, characters,
                          svgCharacters)
};

}  // namespace TB::QL::Lesson
