/*
 * Shifts a target so that its renderer's bounding box meets the chosen edge, corner or centre line
 * of the view. UpdateAnchor fills in absent references, measures the view at the target's depth,
 * derives the margins and adds one offset to the target's position. The box and the view are both
 * in world units, so the target and the renderer may be different objects.
 */
#include "TBFramework/common/Layout/AutoAnchorEdge.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Renderer.h"

namespace TBCommon {

void AutoAnchorEdge::Start() {
    if (UpdateOnStart) UpdateAnchor();
}

void AutoAnchorEdge::UpdateAnchor() {
    // Defaults are looked up on the first call only; if a reference is null after that, later
    // calls return without moving anything.
    if (!inited) {
        inited = true;
        if (!AdjustTarget) AdjustTarget = transform();
        if (!BaseRenderer) BaseRenderer = GetComponentInChildren<engine::Renderer>();
        if (!BaseCamera) BaseCamera = engine::Camera::main();
    }
    engine::Transform* target = AdjustTarget.get();
    engine::Renderer* renderer = BaseRenderer.get();
    engine::Camera* camera = BaseCamera.get();
    if (!target || !renderer || !camera) return;

    const engine::Transform* eye = camera->transform();
    // Distance along the camera's forward axis. A perspective view widens with distance, so the
    // corner must be taken at the target's own depth.
    const float depth = engine::Vector3::Dot(target->position() - eye->position(), eye->forward());
    const engine::Vector3 corner = camera->ScreenToWorldPoint(engine::Vector3(
        static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), depth));
    // With the view centred on the origin, the upper right corner gives half the width and half
    // the height, and the opposite edges are -c and -d.
    const float c = corner.x;
    const float d = corner.y;
    // Twice the half width is the full width: c = 5 and SpacePercent = 2 give a margin of 0.2.
    const float mx = 2.0f * c * SpacePercent / 100.0f;
    const float my = 2.0f * d * SpacePercent / 100.0f;
    // Corner anchors use the smaller margin on both axes, so the gap is equal on both sides.
    const float mm = std::min(mx, my);

    const engine::Bounds box = renderer->bounds();
    const engine::Vector3 lo = box.min();
    const engine::Vector3 hi = box.max();
    // Each lambda returns the move needed, not a position: with c = 5, m = 0.2 and lo.x = -3, left
    // gives -4.8 + 3 = -1.8.
    const auto left = [&](float m) { return (-c + m) - lo.x; };
    const auto right = [&](float m) { return (c - m) - hi.x; };
    const auto bottom = [&](float m) { return (-d + m) - lo.y; };
    const auto top = [&](float m) { return (d - m) - hi.y; };
    const float centre = OffsetX - box.center.x;
    const float middle = OffsetY - box.center.y;

    float dx = 0.0f;
    float dy = 0.0f;
    // The Custom anchors set one axis and leave the other offset at 0, so the object keeps its
    // place on that axis.
    switch (AnchorEdge) {
        case AnchorType::BottomCenter: dx = centre, dy = bottom(my); break;
        case AnchorType::TopCenter: dx = centre, dy = top(my); break;
        case AnchorType::LeftMiddle: dx = left(mx), dy = middle; break;
        case AnchorType::RightMiddle: dx = right(mx), dy = middle; break;
        case AnchorType::CustomLeft: dx = left(mx); break;
        case AnchorType::CustomCenter: dx = centre; break;
        case AnchorType::CustomRight: dx = right(mx); break;
        case AnchorType::CustomTop: dy = top(my); break;
        case AnchorType::CustomMiddle: dy = middle; break;
        case AnchorType::CustomBottom: dy = bottom(my); break;
        case AnchorType::LeftTop: dx = left(mm), dy = top(mm); break;
        case AnchorType::RightTop: dx = right(mm), dy = top(mm); break;
        case AnchorType::LeftBottom: dx = left(mm), dy = bottom(mm); break;
        case AnchorType::RightBottom: dx = right(mm), dy = bottom(mm); break;
        case AnchorType::MiddleCenter: dx = centre, dy = middle; break;
        default: return;  // a value the content should not hold: nothing moves
    }
    target->SetPosition(target->position() + engine::Vector3(dx, dy, 0.0f));
}

}  // namespace TBCommon
