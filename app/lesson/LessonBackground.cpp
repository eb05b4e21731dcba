/*
 * Turns the SVG text that a background carries into a renderer on its own object when it wakes,
 * and shows or hides that object as a whole.
 */
#include "app/lesson/LessonBackground.h"

#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/vector/SvgDocument.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {

void LessonBackground::Toggle(bool enable) { gameObject()->SetActive(enable); }

void LessonBackground::Awake() {
    // An object that already has a vector renderer keeps it, so no second one is added.
    if (picture.empty() || GetComponent<engine::vector::VectorRenderer>()) return;
    std::string error;
    engine::vector::SvgImportSettings settings;
    // Zero or a negative value falls back to the import settings' own default scale.
    settings.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : settings.pixelsPerUnit;
    auto graphic = engine::vector::SvgDocument::Load(picture, "LessonBackground_" + ToString(Type), &error, settings);
    if (!graphic) {
        QLLogger::Log("LessonBackground", "the picture of " + ToString(Type) + " cannot be drawn: " + error,
                      QLLogger::Type::Error);
        return;
    }
    auto* renderer = gameObject()->AddComponent<engine::vector::VectorRenderer>();
    renderer->SetVectorGraphics(std::move(graphic));
    renderer->SetSortingOrder(SortingOrder);
}

}  // namespace TB::QL::Lesson
