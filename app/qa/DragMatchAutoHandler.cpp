#include "app/qa/DragMatchAutoHandler.h"

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/lesson/activities/DragMatchComponent.h"
#include "app/lesson/activities/DragMatchInLessonReview.h"
#include "app/lesson/activities/DragMatchManager.h"
#include "app/lesson/activities/WordIntoSentence1.h"
#include "app/qa/AutoHandlerGestures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::ContentTester {

namespace {

using namespace Gestures;
using engine::Ref;

engine::Routine Drop(engine::Collider2D* item, engine::Collider2D* place) {
    Drag(item, place, 0.1f, 0.1f, 0.1f);
    co_await GestureDone();
    // A card dropped on the wrong place flies back before it can be picked up again.
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::Two);
}

// A card is on its target when its own point (not its collider's middle) lies inside it: the finger
// takes the card by the middle and lets go where that point lands on the target's middle.
engine::Routine Place(engine::Collider2D* card, engine::Collider2D* target) {
    if (!card || !target) co_return;
    const engine::Vector3 grip = card->bounds().center;
    const engine::Vector3 point = card->transform()->position();
    const engine::Vector3 onTarget = target->bounds().center + (grip - point);
    Touch().TriggerTBInputDrag(Screen(grip), Screen({onTarget.x, onTarget.y, grip.z}), 0.1f, 0.6f, 0.1f);
    co_await GestureDone();
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::Two);
}

// The words into the sentence: the manager is set up after the game's start animation.
engine::Routine AutoFinishWordIntoSentence(Ref<Lesson::WordIntoSentence1> activity) {
    co_await WaitInProgress(Ref<Core::Activity>(activity.get()));
    while (activity && !Finished(Ref<Core::Activity>(activity.get())) &&
           (!activity->DragManager || activity->DragManager->Answers().empty()))
        co_await engine::NextFrame();
    if (!activity || !activity->DragManager) co_return;
    Ref<Lesson::DragMatchManager> manager = activity->DragManager;
    const std::vector<int> answers = manager->Answers();
    const int places = static_cast<int>(manager->DropAreaList.size());
    const std::vector<int> wrong = DragMatchAutoHandler::WrongPlaces(answers, places);
    const auto card = [&](std::size_t i) { return manager && i < manager->DragList.size() ? ColliderUnder(manager->DragList[i].get()) : nullptr; };
    const auto place = [&](int i) { return manager && i >= 0 && i < places ? manager->DropAreaList[static_cast<std::size_t>(i)].get() : nullptr; };
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!activity || !manager) co_return;
        if (wrong[i] >= 0 && Usable(card(i))) co_await Drop(card(i), place(wrong[i]));
    }
    // Each right card until the sentence is whole: a drop that missed is tried again.
    for (int attempt = 0; attempt < 3 && activity && manager && !activity->IsAllDone(); ++attempt) {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (!activity || !manager || activity->IsAllDone()) co_return;
            if (answers[i] >= 0 && Usable(card(i))) co_await Drop(card(i), place(answers[i]));
        }
    }
}

// The review game: each card is dealt, then its drag is switched on; a card on another card's
// target first, then every card on its own.
engine::Routine AutoFinishDragMatchReview(Ref<Lesson::DragMatchInLessonReview> activity) {
    co_await WaitInProgress(Ref<Core::Activity>(activity.get()));
    if (!activity) co_return;
    const std::vector<Ref<Lesson::DragMatchComponent>> cards(activity->DragComponents().begin(), activity->DragComponents().end());
    const auto open = [&cards] {
        for (const auto& card : cards)
            if (card && !card->IsAttached() && !Usable(card->DragCollider())) return false;
        return true;
    };
    while (activity && !Finished(Ref<Core::Activity>(activity.get())) && !open()) co_await engine::NextFrame();
    if (cards.size() >= 2 && activity && cards[0] && cards[1]) co_await Drop(cards[0]->DragCollider(), cards[1]->attachArea.get());
    std::vector<Ref<Lesson::DragMatchComponent>> order = cards;
    Shuffle(order);
    for (int attempt = 0; attempt < 3 && activity && activity->UnmatchedCount() > 0; ++attempt) {
        for (Ref<Lesson::DragMatchComponent> card : order) {
            if (!activity || Finished(Ref<Core::Activity>(activity.get()))) co_return;
            while (card && !card->IsAttached() && !Usable(card->DragCollider())) co_await engine::NextFrame();
            if (card && !card->IsAttached()) co_await Place(card->DragCollider(), card->attachArea.get());
        }
    }
}

}  // namespace

std::vector<int> DragMatchAutoHandler::WrongPlaces(const std::vector<int>& answers, int places) {
    std::vector<int> wrong;
    for (int answer : answers) {
        int found = -1;
        for (int p = 0; p < places && found < 0; ++p)
            if (p != answer) found = p;
        wrong.push_back(found);
    }
    return wrong;
}

std::string DragMatchAutoHandler::HandlerName(Core::Activity* activity) {
    if (dynamic_cast<Lesson::WordIntoSentence1*>(activity)) return "AutoFinishWordIntoSentence";
    if (dynamic_cast<Lesson::DragMatchInLessonReview*>(activity)) return "AutoFinishDragMatchReview";
    return {};
}

engine::Routine DragMatchAutoHandler::Dispatch(Core::Activity* activity) {
    if (auto sentence = As<Lesson::WordIntoSentence1>(activity)) return AutoFinishWordIntoSentence(sentence);
    if (auto review = As<Lesson::DragMatchInLessonReview>(activity)) return AutoFinishDragMatchReview(review);
    return {};
}

}  // namespace TB::QL::ContentTester
