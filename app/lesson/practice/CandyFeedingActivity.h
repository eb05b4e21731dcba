#pragma once

#include <vector>

#include "app/lesson/practice/PracticeMarks.h"
#include "app/lesson/practice/CandyGuest.h"
#include "app/lesson/practice/FeedingActivity.h"
#include "app/lesson/practice/FeedingCandy.h"

namespace TB::QL::Lesson::Practise {

// One round of the candy feeding game: as the cake feeding round, with the decorated candies
// (decorations only, no jam, coming in 0.3 s apart) and candy guests, who wave a second after the
// round has finished. Main thread only.
class CandyFeedingActivity : public FeedingActivity {
public:
    std::vector<engine::Ref<CandyGuest>> candyGuests;
    std::vector<engine::Ref<FeedingCandy>> candys;

    std::vector<CandyGuest*> CandyGuests() const { return Present(candyGuests); }
    // The first candy of the guest's character, or none.
    FeedingCandy* GetCorrectCandy(const CandyGuest& guest) const;

protected:
    void Initialize() override;
    void DoFinish() override;
    float BringInStep() const override { return 0.3f; }
    bool LoadsJam() const override { return false; }
    const char* Header() const override { return "CandyFeedingActivity"; }
    const char* PiecesOnTable() const override { return "the candies are on the table"; }

private:
    ENGINE_DERIVED_FIELDS(FeedingActivity, candyGuests, candys)
};

}  // namespace TB::QL::Lesson::Practise
