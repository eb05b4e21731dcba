#pragma once

#include "app/lesson/practice/Guest.h"

namespace TB::QL::Lesson::Practise {

// A guest of the candy feeding game: as a cake guest, and happy after eating.
class CandyGuest : public Guest {
protected:
    void AfterEating() override { Play("Happy"); }

private:
    ENGINE_DERIVED_FIELDS(Guest)
};

}  // namespace TB::QL::Lesson::Practise
