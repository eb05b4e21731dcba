#include "app/shell/LearningTask/LessonTaskHubUITaskImage.h"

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
    // so the blend is drawn on each picture's own colour, kept from before the first blend: 0
    // leaves it as made, 1 turns it into a darkened grey of the same brightness.
    _lerp = lerp;
    if (_baseColours.size() != _images.size()) {
        _baseColours.clear();
        for (auto& image : _images) _baseColours.push_back(image ? image->color() : engine::Color::white());
    }
    const float shade = 1.0f - 0.45f * lerp;
    for (size_t i = 0; i < _images.size(); ++i) {
        if (!_images[i]) continue;
        const engine::Color base = _baseColours[i];
        const float luminance = 0.299f * base.r + 0.587f * base.g + 0.114f * base.b;
        const engine::Color grey(luminance, luminance, luminance, base.a);
        engine::Color color = engine::Color::Lerp(base, grey, lerp);
        color.r *= shade;
        color.g *= shade;
        color.b *= shade;
        color.a = _images[i]->color().a;
        _images[i]->SetColor(color);
    }
}

}  // namespace TB::QL::LearningTask::UI
