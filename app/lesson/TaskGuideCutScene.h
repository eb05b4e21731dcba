#pragma once

#include "app/activities/TapChecker.h"
#include "app/lesson/CutScene.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// A cut scene the child may cut short: a tap on its skip button finishes it at once.
class TaskGuideCutScene : public CutScene {
public:
    engine::Ref<Core::TapChecker> skipButton;

protected:
    void DoStart() override;

private:
    void OnSkipTap();

    ENGINE_DERIVED_FIELDS(CutScene, skipButton)
};

}  // namespace TB::QL::Lesson
