#pragma once

#include "engine/core/Camera.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

#include <optional>

namespace TB::QL {

// The point at the fractions (u, v) across the button (or any selectable: a toggle, a text field)
// on the screen, as its canvas's camera sees it.
inline engine::Vector2 ButtonScreenPoint(engine::ui::Selectable& button, float u, float v) {
    auto* rect = button.rectTransform();
    const auto r = rect->rect();
    const engine::Vector3 world = rect->TransformPoint(engine::Vector3(r.x + r.width * u, r.y + r.height * v, 0));
    auto* canvas = button.GetComponentInParent<engine::ui::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    return engine::ui::RectTransformUtility::WorldToScreenPoint(camera, world);
}

// Its middle: where a finger taps it.
inline engine::Vector2 ButtonScreenPoint(engine::ui::Selectable& button) { return ButtonScreenPoint(button, 0.5f, 0.5f); }

// Whether a tap at the point lands on the button: nothing else (a fading cover, another
// canvas) lies on top of it there. A tap that lands elsewhere is lost, so wait until it would not be.
inline bool TapReaches(engine::ui::Selectable& button, engine::Vector2 point) {
    const engine::ui::Graphic* top = engine::ui::UISystem::RaycastTop(point);
    if (!top) return false;
    for (const engine::Transform* t = top->transform(); t; t = t->parent())
        if (t == button.transform()) return true;
    return false;
}

// Where a finger taps a button part of which is covered (a tester's strip over its top): its
// middle when a tap lands there, else the first of a few points across it that a tap reaches.
inline std::optional<engine::Vector2> ReachablePoint(engine::ui::Selectable& button) {
    static constexpr float Points[][2] = {{0.5f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.5f}, {0.75f, 0.5f},
                                          {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (const auto& [u, v] : Points)
        if (const engine::Vector2 point = ButtonScreenPoint(button, u, v); TapReaches(button, point)) return point;
    return std::nullopt;
}

}  // namespace TB::QL
