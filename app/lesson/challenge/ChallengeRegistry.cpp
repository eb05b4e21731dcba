/*
 * Ties the component classes of a challenge lesson to string names in the engine's type registry.
 * One call to RegisterTypes enters them all; it keeps no state of its own and has to run before
 * anything looks one of these names up. Each string equals the name of its class, so the two are
 * easily checked against each other.
 */
#include "app/lesson/challenge/ChallengeRegistry.h"

#include "app/lesson/challenge/ChallengeActivity.h"
#include "app/lesson/challenge/ChallengeConnectWordCard.h"
#include "app/lesson/challenge/ChallengeConnectWordsActivity.h"
#include "app/lesson/challenge/ChallengeEndingSection.h"
#include "app/lesson/challenge/ChallengePinyinPrompt.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "app/lesson/challenge/ChallengeSector.h"
#include "app/lesson/challenge/ChallengeSentenceActivity.h"
#include "app/lesson/challenge/ChooseQuestionBoard.h"
#include "app/lesson/challenge/LessonModularizedChallengeDataHolder.h"
#include "app/lesson/challenge/ReviewCharacterPage.h"
#include "app/lesson/challenge/ReviewTapObject.h"
#include "app/lesson/challenge/ReviewTimeActivity.h"
#include "app/lesson/challenge/ReviewTimeBoard.h"
#include "app/lesson/challenge/ReviewTimeMainPage.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson::Challenge {

// A new component of the challenge needs its own line here, because a name is known to the
// registry only once registered. The string is a separate key: renaming a class in code does not
// change it, and changing it alters the name by which the type is found.
void ChallengeRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<ChallengeSector>("ChallengeSector");
    TypeRegistry::Register<ChallengeConnectWordCard>("ChallengeConnectWordCard");
    TypeRegistry::Register<ChallengeConnectWordsActivity>("ChallengeConnectWordsActivity");
    TypeRegistry::Register<ChallengeSentenceActivity>("ChallengeSentenceActivity");
    TypeRegistry::Register<ChallengeActivity>("ChallengeActivity");
    TypeRegistry::Register<ReviewTimeActivity>("ReviewTimeActivity");
    TypeRegistry::Register<ReviewTimeBoard>("ReviewTimeBoard");
    TypeRegistry::Register<ReviewTimeMainPage>("ReviewTimeMainPage");
    TypeRegistry::Register<ReviewCharacterPage>("ReviewCharacterPage");
    TypeRegistry::Register<ReviewTapObject>("ReviewTapObject");
    // ChallengePage, like ChooseQuestionPage, QuestionSlot and ChallengeResultBoard below, has no
    // header of its own name above; its declaration arrives through one of the included ones.
    TypeRegistry::Register<ChallengePage>("ChallengePage");
    TypeRegistry::Register<ChooseQuestionBoard>("ChooseQuestionBoard");
    TypeRegistry::Register<ChooseQuestionPage>("ChooseQuestionPage");
    TypeRegistry::Register<QuestionSlot>("QuestionSlot");
    TypeRegistry::Register<ChallengeScoreHandler>("ChallengeScoreHandler");
    // Declared together with its handler in ChallengeScoreHandler.h, as is the round status
    // display.
    TypeRegistry::Register<ChallengeScoreDisplay>("ChallengeScoreDisplay");
    TypeRegistry::Register<ChallengeRoundStatusDisplay>("ChallengeRoundStatusDisplay");
    TypeRegistry::Register<ChallengeResultBoard>("ChallengeResultBoard");
    TypeRegistry::Register<ChallengeEndingSection>("ChallengeEndingSection");
    TypeRegistry::Register<ChallengePinyinPrompt>("ChallengePinyinPrompt");
    TypeRegistry::Register<LessonModularizedChallengeDataHolder>("LessonModularizedChallengeDataHolder");
}

}  // namespace TB::QL::Lesson::Challenge
