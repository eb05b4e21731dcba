#pragma once

#include "app/activities/Activity.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/DragMatchManager.h"
#include "app/lesson/practice/CandySplasher.h"
#include "engine/animation/Animation.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// Put words into a sentence: after the start animation the first and third cards go to the
// first and second blanks (the second card is a jam card), each match says "Pair", and when
// both are in, candies rain down; the activity finishes when the splash has ended. Main thread only.
class WordIntoSentence1 : public Core::Activity {
public:
    static constexpr float StartWait = 1.0f;

    engine::Ref<LessonUtilsHolder> utilHolder;
    engine::Ref<engine::GameObject> visual;
    engine::Ref<DragMatchManager> DragManager;
    engine::Ref<engine::Animation> StartAnimation;
    engine::Ref<LessonAnimalHolder> modelLoader;
    engine::Ref<CandySplasher> Splasher;

    bool IsAllDone() const { return isAllDone; }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;

private:
    engine::Routine Play();

    bool isAllDone = false;

    ENGINE_DERIVED_FIELDS(Core::Activity, utilHolder, visual, DragManager, StartAnimation, modelLoader, Splasher)
};

}  // namespace TB::QL::Lesson
