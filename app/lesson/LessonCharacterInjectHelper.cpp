/*
 * Looks up the lesson character, draws the others from two bags shared by the injectors, passes
 * them on and waits for the injections to end.
 */
#include "app/lesson/LessonCharacterInjectHelper.h"

#include "TBFramework/common/RandomList.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/ILessonCharacterInjector.h"
#include "app/lesson/LessonInjectUtility.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

engine::Task<void> LessonCharacterInjectHelper::Inject(int lessonCharacterID) {
    const Character* lesson = nullptr;
    CharacterDictionary::GetCharacter(lessonCharacterID, lesson);
    TBCommon::RandomList<const Character*> correctBag(LessonInjectUtility::Lookup(correctCharacters, "LessonCharacterInjectHelper"));
    TBCommon::RandomList<const Character*> jamBag(LessonInjectUtility::Lookup(jamCharacters, "LessonCharacterInjectHelper"));
    std::vector<engine::Task<void>> injections;
    for (auto* injector : gameObject()->GetComponentsInChildren<ILessonCharacterInjector>(true)) {
        ILessonCharacterInjector::Characters correct;
        ILessonCharacterInjector::Characters jam;
        // The bags live outside the loop, so draws carry over from one injector to the next. An
        // empty list is not drawn from, and the injector gets an empty set.
        if (!correctCharacters.empty()) correct = correctBag.GetMany(injector->GetCorrectCharacterCount());
        if (!jamCharacters.empty()) jam = jamBag.GetMany(injector->GetJamCharacterCount());
        injections.push_back(injector->Inject(lesson, correct, jam));
    }
    // Inject has been called on every injector before the first wait, so a slow one does not hold
    // back the calls to the rest.
    for (auto& injection : injections) co_await injection;
}

}  // namespace TB::QL::Lesson
