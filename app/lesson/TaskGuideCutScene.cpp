#include "app/lesson/TaskGuideCutScene.h"

namespace TB::QL::Lesson {

void TaskGuideCutScene::DoStart() {
    if (skipButton) {
        // Its other handlers go: the button now only ends the guide.
        skipButton->OnTap.Clear();
        engine::Ref<TaskGuideCutScene> self(this);
        skipButton->OnTap.Add([self](const Core::TapInfo&) {
            if (self) self->OnSkipTap();
        });
    }
    CutScene::DoStart();
}

void TaskGuideCutScene::OnSkipTap() { DoFinish(); }

}  // namespace TB::QL::Lesson
