#pragma once

#include "engine/core/Camera.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace TB::QL {

// The middle of the button (or any selectable: a toggle, a text field) on the screen, as its canvas's camera sees it: where a finger taps it.
inline engine::Vector2 ButtonScreenPoint(engine::ui::Selectable& button) {
    auto* rect = button.rectTransform();
    const engine::Vector3 world = rect->TransformPoint(engine::Vector3(rect->rect().center().x, rect->rect().center().y, 0));
    auto* canvas = button.GetComponentInParent<engine::ui::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    return engine::ui::RectTransformUtility::WorldToScreenPoint(camera, world);
}

// Whether a tap at the point lands on the button: nothing else (a fading cover, another
// canvas) lies on top of it there. A tap that lands elsewhere is lost, so wait until it would not be.
inline bool TapReaches(engine::ui::Selectable& button, engine::Vector2 point) {
    const engine::ui::Graphic* top = engine::ui::UISystem::RaycastTop(point);
    if (!top) return false;
    for (const engine::Transform* t = top->transform(); t; t = t->parent())
        if (t == button.transform()) return true;
    return false;
}

}  // namespace TB::QL
