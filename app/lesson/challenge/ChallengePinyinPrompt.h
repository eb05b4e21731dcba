#pragma once

#include "app/lesson/ILessonSetup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Challenge {

// A question's prompt: the pinyin, with tone marks, of the character the question asks for,
// written into the text mesh on its object when the question is filled.
class ChallengePinyinPrompt : public engine::Behaviour, public ILessonSetup {
public:
    void Setup(int characterID) override;
    void ForceSetup(int characterID) override { Setup(characterID); }

private:
    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson::Challenge
