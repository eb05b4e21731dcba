#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/LearningTask/LessonTask.h"
#include "app/core/SceneName.h"
#include "engine/core/Task.h"

namespace TB::QL::LearningTask {

// Sends the child to the screen where a learning task is done: the lesson, the practice or
// review mini-game, the lesson selection, the hub's mini-game menu. A successful jump ends in a
// scene load; only failures are reported, through the jump-result callback. Main thread only.
class LearningTaskJumpHelper {
public:
    static constexpr const char* ClassName = "LearningTaskJumpHelper";
    static constexpr float LoadDelay = 1.2f;

    void JumpToTask(LearningTaskType type, int lessonId, std::function<void(bool)> jumpResult);

private:
    struct Load {
        Common::SceneName target = Common::SceneName::MainHub;
        std::string hintVoice = "Task03";
        std::vector<std::string> packages;
        std::string accessPoint;
    };
    // Waits out the hint voice, prepares the packages and loads the target, or reports false.
    static engine::Task<void> LoadTarget(Load load, std::shared_ptr<std::function<void(bool)>> jumpResult);

    // Shared with a load that is under way, which may outlive this object.
    std::shared_ptr<std::function<void(bool)>> _jumpResult = std::make_shared<std::function<void(bool)>>();
};

}  // namespace TB::QL::LearningTask
