#pragma once

#include <vector>

#include "app/shell/LearningTask/LessonTask.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Graphic;
}

namespace TB::QL::LearningTask::UI {

// A task row's pictures: in colour for a finished task, greyed for the others. The grey blend
// ("_Lerp": 0 colour, 1 grey) is applied one frame after the state is set, as the row's layout
// settles.
class LessonTaskHubUITaskImage : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::Graphic>> _images;

    void UpdateState(LessonTaskState state);
    // Does nothing: the row keeps the pictures of its template.
    void SetBookCover(int /*lessonId*/) {}
    // The blend given to the pictures; -1 until it has been applied.
    float Lerp() const { return _lerp; }

private:
    void Apply(float lerp);

    float _lerp = -1.0f;
    std::vector<engine::Color> _baseColours;
};

}  // namespace TB::QL::LearningTask::UI
