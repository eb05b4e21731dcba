#pragma once

#include <vector>

#include "app/lesson/EndFlagActivity.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/TobrikHolder.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {

// The practice lesson's ending: it records the lesson done, and the mascots say goodbye over a
// board of the practised characters, each spoken and turned red in turn. Main thread only.
class PracticeEnding : public EndFlagActivity {
public:
    PracticeEnding() { MyName = "PracticeEnding"; }

    std::vector<engine::Ref<engine::TextMesh>> characterMeshes;
    // The lesson's mascots when unset.
    engine::Ref<TobrikHolder> tobrikHolder;
    engine::Ref<LessonAnimalHolder> nuboHolder;
    std::vector<engine::AssetRef> firstVOs;
    std::vector<engine::AssetRef> secondVOs;

    // The group's entry at the index, modulo the group's size.
    const Character* GetCharacter(std::size_t index) const;

protected:
    void Initialize() override;
    void DoStart() override;

private:
    engine::Routine EndingFlow();
    engine::Routine PlayRandomVoice(const std::vector<engine::AssetRef>& voices);
    LessonAnimalHolder* Tobrik() const;
    LessonAnimalHolder* Nubo() const;

    ENGINE_DERIVED_FIELDS(EndFlagActivity, characterMeshes, tobrikHolder, nuboHolder, firstVOs, secondVOs)
};

}  // namespace TB::QL::Lesson
