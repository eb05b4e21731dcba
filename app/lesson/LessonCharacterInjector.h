#pragma once

#include <vector>

#include "app/activities/CharacterCard.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/ILessonCharacterInjector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// Question/answer pairs: the first pair shows the lesson character, the next ones jam
// characters; then questions and answers are shuffled apart. Main thread only.
class LessonCharacterInjector : public engine::Behaviour, public ILessonCharacterInjector {
public:
    struct InteractPair {
        engine::Ref<engine::Transform> QuestionVisual;
        engine::Ref<CharacterCard> qustionCard;
        engine::Ref<engine::Transform> AnswerVisual;
        engine::Ref<SVGCharacter::SVGCharacterCreator> _answerCharacter;

        SVGCharacter::SVGCharacterCreator* NewAnswerCharacter() const { return _answerCharacter.get(); }
    };

    std::vector<InteractPair> interactPairs;

    engine::Task<void> Inject(const Character* character, const Characters& correctCharacters,
                              const Characters& jamCharacters) override;
    int GetCorrectCharacterCount() override { return 1; }
    int GetJamCharacterCount() override;

private:
    ENGINE_FIELDS(interactPairs)
};

ENGINE_JSON_RECORD(LessonCharacterInjector::InteractPair, QuestionVisual, qustionCard, AnswerVisual, _answerCharacter)

}  // namespace TB::QL::Lesson
