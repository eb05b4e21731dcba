#pragma once

#include <string>

#include "app/lesson/LessonBackgroundType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// The root of a loaded lesson background; the loader shows one at a time. Its art travels in the
// background's own content file: `picture` holds an SVG document, drawn behind the lesson
// (sorting order -100) at `pixelsPerUnit` picture units per world unit, centred on the object.
// Main thread only.
class LessonBackground : public engine::Behaviour {
public:
    static constexpr int SortingOrder = -100;

    LessonBackgroundType Type = LessonBackgroundType::None;
    std::string picture;
    float pixelsPerUnit = 108.0f;

    void Toggle(bool enable);
    // Backgrounds stay for the whole lesson; remote content releases them.
    void Destroy() {}
    // The background's blend, for backgrounds that carry a transition; nothing here.
    void TrySetTransition(float lerp) { (void)lerp; }

protected:
    void Awake() override;

    ENGINE_FIELDS(Type, picture, pixelsPerUnit)
};

}  // namespace TB::QL::Lesson
