#pragma once

#include <vector>

#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/practice/FoodMaterial.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "tween/Tween.h"

namespace TB::QL::Lesson::Practise {

// The food-material game: the mascot's bubble shows a character and the child drags the food
// material of that character into the bowl; the others carry other characters of the group.
// Only the bubble's character is marked: right once, or wrong at the first wrong drop. Main
// thread only.
class DragFoodMaterialActivity : public GeneralAttachActivity {
public:
    // Entry 0 gets the bubble's character.
    std::vector<engine::Ref<FoodMaterial>> foodMaterials;
    int characterGroupIndex = 0;
    engine::Ref<engine::GameObject> targetBubble;
    engine::Ref<SVGCharacter::SVGCharacterCreator> _targetCharacter;
    engine::Ref<LessonAnimalHolder> tobrikHolder;
    engine::Ref<engine::Transform> foodOutsidePos;
    engine::Ref<engine::GameObject> fxCorrect;
    engine::Ref<engine::GameObject> fxWrong;
    engine::Ref<engine::Transform> fxCorrectPos;
    float bubbleDelayTime = 0.0f;

    SVGCharacter::SVGCharacterCreator* TargetCharacter() const { return _targetCharacter.get(); }
    void SetTargetCharacter(SVGCharacter::SVGCharacterCreator* value) { _targetCharacter = value; }
    const Character& CorrectCharacter() const { return correctCharacter; }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    void DoCorrectInteract() override;
    void DoWrongInteract() override;
    void OnDestroy() override;

private:
    void ResetBubble();
    LessonAnimalHolder* Mascot() const;

    Character correctCharacter;
    tween::Tween tween;
    std::vector<engine::Vector3> foodsPos;
    std::vector<int> foodsFacade;
    bool isMarkedWrong = false;
    bool _markedRight = false;
    std::vector<engine::Ref<engine::GameObject>> fxTrash;

    ENGINE_DERIVED_FIELDS(GeneralAttachActivity, foodMaterials, characterGroupIndex, targetBubble, _targetCharacter, tobrikHolder, foodOutsidePos,
                          fxCorrect, fxWrong, fxCorrectPos, bubbleDelayTime)
};

}  // namespace TB::QL::Lesson::Practise
