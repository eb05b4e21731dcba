/*
 * Plays the challenge activities in place of a child during an automatic test. Dispatch picks a
 * routine by the activity's type, and HandlerName gives that routine's name. The routines share
 * one pattern: wait frame by frame until the activity can be used, pause in real time, check again
 * that it is still there and unfinished, then click. The activity can end or be destroyed during
 * any wait, which is why they hold Refs and test them after resuming.
 */
#include "app/qa/ChallengeAutoHandler.h"

#include "app/activities/Activity.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/challenge/ChallengeActivity.h"
#include "app/lesson/challenge/ChallengeEndingSection.h"
#include "app/lesson/challenge/ChooseQuestionBoard.h"
#include "app/lesson/challenge/ReviewTimeActivity.h"
#include "app/lesson/challenge/ReviewTimeBoard.h"
#include "app/lesson/challenge/ReviewTimeMainPage.h"
#include "app/qa/AutoHandlerGestures.h"

namespace TB::QL::ContentTester {

namespace {

using engine::Ref;
using namespace Gestures;
namespace Challenge = Lesson::Challenge;

// Null as soon as one link from activity to board to page to button is missing.
Core::TapChecker* StartButton(Challenge::ReviewTimeActivity* activity) {
    auto* board = activity ? activity->reviewTimeBoard.get() : nullptr;
    auto* page = board ? board->mainPage.get() : nullptr;
    return page ? page->buttonGotoSelectQuestion.get() : nullptr;
}

// The Ref is taken by value so that it lives in the coroutine, which outlasts the call that made
// it.
engine::Routine AutoFinishReviewTime(Ref<Challenge::ReviewTimeActivity> activity) {
    while (activity && !activity->Isrunning() && !Finished(activity)) co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
    if (!activity || Finished(activity)) co_return;
    Click(StartButton(activity.get()));
}

// A copy of the list, so the loop that walks it over many frames does not depend on the page's own
// container. Without a board or page it is empty and the challenge routine ends at once.
std::vector<Ref<Challenge::QuestionSlot>> Slots(Challenge::ChallengeActivity* activity) {
    auto* board = activity ? activity->chooseQuestionBoard.get() : nullptr;
    auto* page = board ? board->chooseQuestionPage.get() : nullptr;
    if (!page) return {};
    return {page->questionSlots.begin(), page->questionSlots.end()};
}

// Each slot is entered once it opens; its question's activities start on their own and get
// their own handlers, and the next slot opens when that question has ended.
engine::Routine AutoFinishChallenge(Ref<Challenge::ChallengeActivity> activity) {
    using Status = Challenge::QuestionSlot::SlotStatus;
    for (Ref<Challenge::QuestionSlot> slot : Slots(activity.get())) {
        // Success ends the wait as well; a slot already passed that no longer opens would
        // otherwise hold the loop until the activity finishes.
        while (activity && slot && !Finished(activity) && !slot->CanGetIn() && slot->status != Status::Success)
            co_await engine::NextFrame();
        if (!activity || Finished(activity)) co_return;
        // One lost slot is passed over and the rest are still played, while a lost activity ends
        // the routine.
        if (!slot) continue;
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        if (!activity || !slot) co_return;
        Click(slot->jumpInButton.get());
    }
}

// Clicks one of two buttons: replay starts the challenge again, otherwise the section is left.
engine::Routine AutoFinishChallengeEndingSection(Ref<Challenge::ChallengeEndingSection> activity, bool replay) {
    while (activity && !activity->CanInteraction() && !Finished(activity)) co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
    if (!activity || Finished(activity)) co_return;
    Click(replay ? activity->GetReplayTapChecker() : activity->GetExitTapChecker());
}

}  // namespace

// Tests the same types in the same order as Dispatch; a handler added to one belongs in the other,
// or name and routine disagree.
std::string ChallengeAutoHandler::HandlerName(Core::Activity* activity) {
    if (dynamic_cast<Challenge::ReviewTimeActivity*>(activity)) return "AutoFinishReviewTime";
    if (dynamic_cast<Challenge::ChallengeActivity*>(activity)) return "AutoFinishChallenge";
    if (dynamic_cast<Challenge::ChallengeEndingSection*>(activity)) return "AutoFinishChallengeEndingSection";
    return {};
}

engine::Routine ChallengeAutoHandler::Dispatch(Core::Activity* activity, HandlerFlags& flags) {
    if (auto review = As<Challenge::ReviewTimeActivity>(activity)) return AutoFinishReviewTime(review);
    if (auto challenge = As<Challenge::ChallengeActivity>(activity)) return AutoFinishChallenge(challenge);
    if (auto ending = As<Challenge::ChallengeEndingSection>(activity)) {
        // The replay flag is spent here: the replayed challenge is answered rightly and exits.
        flags.replayConsumed = true;
        // The flag's value is copied into the routine, so a later change to the flags does not
        // alter a handler already waiting.
        return AutoFinishChallengeEndingSection(ending, flags.replay);
    }
    return {};
}

}  // namespace TB::QL::ContentTester
