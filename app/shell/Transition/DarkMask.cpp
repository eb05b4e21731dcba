/*
 * Show and Hide only set a target alpha and switch the collider; Update then moves the mask's
 * alpha towards that target each frame and turns the renderer off when it reaches zero. A call in
 * mid-fade carries on from the alpha reached.
 */
#include "app/shell/Transition/DarkMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::Common {

void DarkMask::Show(std::optional<int> sortingOrder, std::optional<float> position, bool disableTouch) {
    if (!mask) return;
    auto* maskTransform = mask->transform();
    // Noted once, before the first change, so a later Show without arguments does not take over an
    // earlier caller's values.
    if (!originalSortingOrder) originalSortingOrder = mask->sortingOrder();
    if (!originalPosition) originalPosition = maskTransform->position().z;
    mask->SetSortingOrder(sortingOrder.value_or(*originalSortingOrder));
    auto world = maskTransform->position();
    world.z = position.value_or(*originalPosition);
    maskTransform->SetPosition(world);
    mask->SetEnabled(true);
    targetAlpha = ShownAlpha;
    if (disableTouch && blockCollider) blockCollider->SetEnabled(true);
}

void DarkMask::Hide() {
    targetAlpha = 0.0f;
    if (blockCollider) blockCollider->SetEnabled(false);
}

int DarkMask::GetMaskSortingOrder() const { return mask ? mask->sortingOrder() : 0; }

void DarkMask::Update() {
    if (currentAlpha == targetAlpha || !mask) return;
    // At one unit a second, the way from 0 to 0.5 takes half a second.
    currentAlpha = engine::Mathf::MoveTowards(currentAlpha, targetAlpha, engine::Time::deltaTime());
    auto color = mask->color();
    color.a = currentAlpha;
    mask->SetColor(color);
    if (currentAlpha <= 0.0f) mask->SetEnabled(false);
}

}  // namespace TB::QL::Common
