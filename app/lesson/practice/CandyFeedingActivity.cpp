/*
 * Hands the candy guests and candies to the general feeding round, which runs the game, and adds a
 * delayed wave after its finish.
 */
#include "app/lesson/practice/CandyFeedingActivity.h"

#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/DelayInvoker.h"

namespace TB::QL::Lesson::Practise {

FeedingCandy* CandyFeedingActivity::GetCorrectCandy(const CandyGuest& guest) const {
    for (const auto& candy : candys)
        if (candy && candy->charID == guest.charID) return candy.get();
    return nullptr;
}

void CandyFeedingActivity::Initialize() {
    // The base lists have to be filled before the base Initialize runs, as that is the set-up
    // working on them.
    guests.assign(candyGuests.begin(), candyGuests.end());
    cakes.assign(candys.begin(), candys.end());
    FeedingActivity::Initialize();
}

void CandyFeedingActivity::DoFinish() {
    FeedingActivity::DoFinish();
    // The guests wave goodbye a second later, those that are still there.
    std::vector<engine::Ref<CandyGuest>> waving = candyGuests;
    // The lambda holds its own copy of the list and does not use the activity, so it stays valid
    // if the activity is gone within that second.
    DelayInvoker::Invoke(nullptr, 1.0f, [waving] {
        bool any = false;
        for (const auto& guest : waving)
            if (guest) guest->Play("Wave"), any = true;
        if (any) LessonActivityLog::Log("CandyFeedingActivity", "the guests wave");
    });
}

}  // namespace TB::QL::Lesson::Practise
