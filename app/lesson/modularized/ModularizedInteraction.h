#pragma once

#include <string>
#include <vector>

#include "app/activities/PlayVOBehaviour.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/modularized/IModularized.h"
#include "app/lesson/modularized/InteractionObject.h"
#include "app/lesson/modularized/InteractionShowWordBehaviour.h"
#include "app/lesson/modularized/LessonModularizedAssetsDataHolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Modularized {

// The sub flow's warm-up: a question picture, three answer pictures (the right one at a random
// slot), each saying its voice as it comes in, and the lesson word shown once it is answered.
// Main thread only.
class ModularizedInteraction : public engine::Behaviour, public IModularized {
public:
    // The objects the question's and the answer's pictures are drawn under.
    engine::GameObject* backgroundQuestion = nullptr;
    engine::GameObject* backgroundAnswer = nullptr;
    GeneralTapActivity* activity = nullptr;
    Core::PlayVOBehaviour* questionVO = nullptr;
    Core::PlayVOBehaviour* answerVO = nullptr;
    InteractionShowWordBehaviour* showWord = nullptr;
    std::vector<InteractionObject*> tapObjects;
    Core::ShowUIBehaviour* showUiBehaviour = nullptr;

    // The voices of `data.vos` by position: 0 question and hint, 1 answer, 2 word, 3 right item,
    // 4 and 5 the wrong items.
    void Setup(const std::string& character, const std::string& word, const LessonModularizedInteractionData& data);
    void OnUiReadyToShow(engine::Transform* shown);

    engine::Task<void> Load() override { co_return; }
    void Clear() override {}

    // The show intervals the last set-up gave.
    const std::vector<float>& Intervals() const { return _intervals; }

private:
    std::vector<float> _intervals;
    bool _listening = false;

    ENGINE_FIELDS(backgroundQuestion, backgroundAnswer, activity, questionVO, answerVO, showWord, tapObjects, showUiBehaviour)
};

}  // namespace TB::QL::Lesson::Modularized
