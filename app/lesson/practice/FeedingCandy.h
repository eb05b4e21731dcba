#pragma once

#include "app/lesson/practice/FeedingCake.h"

namespace TB::QL::Lesson::Practise {

// A decorated candy of the candy feeding game, labelled with its character's pinyin: as a feeding
// cake, except that a guest of its character takes only its draggable part, and the candy itself
// stays. Main thread only.
class FeedingCandy : public FeedingCake {
public:
    engine::Ref<engine::GameObject> draggableCandy;

protected:
    void Awake() override {
        if (draggableCandy) draggableCake = draggableCandy;
        FeedingCake::Awake();
    }
    void OnEaten() override { SetDrawOrder(orgSortingOrder); }
    const char* LogName() const override { return "FeedingCandy"; }
    const char* Noun() const override { return "candy"; }

private:
    ENGINE_DERIVED_FIELDS(FeedingCake, draggableCandy)
};

}  // namespace TB::QL::Lesson::Practise
