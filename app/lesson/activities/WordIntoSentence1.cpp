/*
 * Play runs the whole game as one routine: opening animation, drag set-up, a wait for all words,
 * the splash and the finish. The flag isAllDone links the drag manager's event to the waiting
 * loop, so DoStart clears it before starting Play; clearing it later could erase a completion
 * already reported.
 */
#include "app/lesson/activities/WordIntoSentence1.h"

#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void WordIntoSentence1::Initialize() {
    if (modelLoader) {
        // The type is set before LoadAnimal starts, and the loader itself hosts the routine.
        modelLoader->Type = LessonAnimalType::Tobrik;
        modelLoader->StartCoroutine(modelLoader->LoadAnimal(false));
    }
}

void WordIntoSentence1::DoToggleEnable(bool enable) {
    if (visual) visual->SetActive(enable);
}

void WordIntoSentence1::DoStart() {
    isAllDone = false;
    StartCoroutine(Play());
}

engine::Routine WordIntoSentence1::Play() {
    if (StartAnimation) StartAnimation->Play();
    co_await engine::WaitForSeconds(StartWait);
    if (DragManager) {
        // Both handlers are added before Setup, so an event raised during the set-up is not
        // missed.
        engine::Ref<WordIntoSentence1> self(this);
        DragManager->OnCorrectMatch.Add(engine::Delegate<void(DragMatchManager::Drag*, engine::Collider2D*)>(
            this, [self](DragMatchManager::Drag*, engine::Collider2D*) {
                LessonActivityLog::Log("WordIntoSentence1", self->gameObject()->name() + " pairs a word");
                if (self->utilHolder) self->utilHolder->PlaySound("Pair", self->transform(), true);
            }));
        DragManager->OnAllDone.Add(engine::Delegate<void()>(this, [self] { self->isAllDone = true; }));
        DragManager->Setup({0, -1, 1});
        // With no card that belongs anywhere there is nothing to wait for.
        if (DragManager->CorrectAnswerNum() == 0) isAllDone = true;
    } else {
        isAllDone = true;
    }
    while (!isAllDone) co_await engine::NextFrame();
    LessonActivityLog::Log("WordIntoSentence1", gameObject()->name() + " has every word in place");
    if (Splasher) {
        Splasher->DoSplashTime();
        // One frame passes before IsRunning is first asked; the loop then tests Splasher each
        // time, as it may disappear during the wait.
        co_await engine::NextFrame();
        while (Splasher && Splasher->IsRunning()) co_await engine::NextFrame();
    }
    // The splash ends the game: without a finish the lesson would wait here for good.
    DoFinish();
}

}  // namespace TB::QL::Lesson
