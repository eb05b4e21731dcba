#pragma once

#include <functional>
#include <vector>

#include "app/lesson/activities/WriteCharacterLesson.h"

namespace TB::QL::Lesson {

// A stroke writing that ends with its rice grains flying to a target: grain i leaves after
// i × 0.05 s, the last one after n × 0.05 s, each flying 0.5 s; the step goes on once the last
// has arrived. Content must give it at least one grain. Main thread only.
class CollectRiceWriting : public WriteCharacterLesson {
public:
    static constexpr float GrainInterval = 0.05f;
    static constexpr float FlyDuration = 0.5f;

    std::vector<engine::Ref<engine::Transform>> rices;
    engine::Ref<engine::Transform> flyTarget;

    bool ActivityShouldSaveWriteImage() const override { return false; }
    // Each grain's delay before it flies, for `count` grains.
    static std::vector<float> GrainDelays(int count);

    ENGINE_DERIVED_FIELDS(WriteCharacterLesson, rices, flyTarget)

protected:
    void DoFinishSpecialLogic(std::function<void()> continuation) override;
    void OnDestroy() override;
};

}  // namespace TB::QL::Lesson
