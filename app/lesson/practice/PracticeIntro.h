#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/vector/SvgPicture.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {

// The practice lesson's intro: out of a white flash onto a board of the practice's characters and
// pictures of their words, the two mascots say what comes (four voices the first time, until an
// intro has once run to its end; one each later), then a flash into the games. Main thread only.
class PracticeIntro : public CharacterActivity {
public:
    static constexpr const char* FirstTimePlayKey = "TB.QL.Leeson.PractiveIntro.FirstTimePlay";
    static constexpr float ChangeAlphaSpeed = 10.0f;
    static constexpr int PhotoCount = 5;

    engine::Ref<engine::vector::SvgPicture> whiteMask;
    engine::Ref<engine::vector::SvgPicture> backgroundCover;
    engine::Ref<engine::GameObject> firstTransition;
    engine::Ref<engine::GameObject> intro;
    engine::Ref<engine::GameObject> secondTransition;
    engine::Ref<Core::InteractBehaviourTrigger> firstTransitionAnimation;
    engine::Ref<Core::InteractBehaviourTrigger> secondTransitionAnimation;
    std::vector<engine::Ref<engine::TextMesh>> characterMeshes;
    std::vector<engine::Ref<engine::Transform>> photoParents;
    std::vector<engine::AssetRef> _firstTimeVOs;
    std::vector<engine::AssetRef> _normalTobrikVOs;
    std::vector<engine::AssetRef> _normalNuboVOs;
    // The lesson's mascots when unset.
    engine::Ref<LessonAnimalHolder> tobrikHolder;
    engine::Ref<LessonAnimalHolder> nuboHolder;

    static void SetAlpha(engine::vector::VectorRenderer& renderer, float alpha);
    static float GetAlpha(const engine::vector::VectorRenderer& renderer);
    // The characters on the board, in board order (the five with pictures first).
    const std::vector<Character>& BoardCharacters() const { return _boardCharacters; }
    const std::vector<engine::Ref<engine::GameObject>>& LoadedPhotos() const { return _loadedPhotos; }

protected:
    void Initialize() override;
    void DoStart() override;
    void OnDestroy() override;

private:
    engine::Routine IntroFLow();
    engine::Routine FirstTransition();
    engine::Routine Intro();
    engine::Routine SecondTransition();
    engine::Routine PlayVO(const std::string& mascot, LessonAnimalHolder* holder, const std::string& animation,
                           engine::AssetRef voice);
    engine::Routine ToggleRenderWithTransition(engine::vector::VectorRenderer* renderer, bool on);
    engine::Routine ChangeRenderAlpha(engine::vector::VectorRenderer* renderer, float target);
    engine::Routine WaitForTrigger(Core::InteractBehaviourTrigger* trigger);
    engine::Routine SetCharactersAndPhotos();
    void ReleasePhotos();
    engine::vector::VectorRenderer* Mask() const;
    engine::vector::VectorRenderer* Cover() const;
    LessonAnimalHolder* Tobrik() const;
    LessonAnimalHolder* Nubo() const;

    std::vector<Character> _boardCharacters;
    std::vector<engine::Ref<engine::GameObject>> _loadedPhotos;

    ENGINE_DERIVED_FIELDS(CharacterActivity, whiteMask, backgroundCover, firstTransition, intro, secondTransition,
                          firstTransitionAnimation, secondTransitionAnimation, characterMeshes, photoParents, _firstTimeVOs,
                          _normalTobrikVOs, _normalNuboVOs, tobrikHolder, nuboHolder)
};

}  // namespace TB::QL::Lesson
