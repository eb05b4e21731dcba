#include "app/data/LearningTask/LessonTaskHubUITaskImage.h"

#include "app/utils/DelayInvoker.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace TB::QL::LearningTask::UI {

void LessonTaskHubUITaskImage::UpdateState(LessonTaskState state) {
    const float lerp = state == LessonTaskState::Finish ? 0.0f : 1.0f;
    DelayInvoker::Invoke(this, engine::Time::deltaTime(), [this, lerp] { Apply(lerp); });
}

void LessonTaskHubUITaskImage::Apply(float lerp) {
    // One grey blend shared by all the row's pictures. The renderer has no material parameters,
    // so the blend is drawn as a tint from white (colour) to grey.
    _lerp = lerp;
    const float shade = 1.0f - 0.45f * lerp;
    for (auto& image : _images) {
        if (!image) continue;
        engine::Color color = image->color();
        image->SetColor(engine::Color(shade, shade, shade, color.a));
    }
}

}  // namespace TB::QL::LearningTask::UI
