/*
 * Moves its object by the offsets a Scroller works out from the pointer. Start builds the Scroller
 * from two world-space boxes, the camera's view and the object's collider; Update then feeds it
 * the pointer and applies what it returns. Without a camera at Start no Scroller is made and
 * Update does nothing.
 */
#include "TBFramework/common/Components/ColliderScroller.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TBCommon {
namespace {

float DepthOf(const engine::Camera& camera, const engine::Vector3& point) {
    return camera.worldToCameraMatrix().MultiplyPoint3x4(point).z;
}

}  // namespace

void ColliderScroller::Start() {
    if (!_camera) _camera = engine::Camera::main();
    if (!_camera) return;
    const float depth = DepthOf(*_camera, transform()->position());
    const engine::Vector3 bottomLeft = _camera->ViewportToWorldPoint({0, 0, depth});
    const engine::Vector3 topRight = _camera->ViewportToWorldPoint({1, 1, depth});
    const engine::Vector3 bottomRight = _camera->ViewportToWorldPoint({1, 0, depth});
    const engine::Bounds screen((bottomLeft + topRight) * 0.5f,
                                engine::Vector3(bottomRight.x - bottomLeft.x, topRight.y - bottomRight.y, 0.0f));
    // With neither collider present the container stays a zero-size box at the object's position;
    // the 2D collider wins when both are there.
    engine::Bounds container(transform()->position(), engine::Vector3::zero());
    if (auto* box2D = GetComponent<engine::BoxCollider2D>()) {
        container = box2D->bounds();
    } else if (auto* box = GetComponent<engine::BoxCollider>()) {
        container = box->bounds();
    }
    _scroller = std::make_unique<Scroller>(screen, container, 30.0f, 30.0f);
}

engine::Vector3 ColliderScroller::GetWorldPosition(engine::Vector2 screenPoint) const {
    if (!_camera) return transform()->position();
    const float depth = DepthOf(*_camera, transform()->position());
    engine::Vector3 world = _camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
    // Puts the point on the object's own z, so it differs from the object's position in x and y
    // alone.
    world.z = transform()->position().z;
    return world;
}

void ColliderScroller::Update() {
    if (!_scroller) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 world = GetWorldPosition({mouse.x, mouse.y});
    // The press and the step below use the same world point, taken before the object moves in this
    // frame.
    if (engine::Input::GetMouseButtonDown(0)) _scroller->DoTouch({world.x, world.y});
    if (engine::Input::GetMouseButtonUp(0)) _scroller->DoUntouch();
    const engine::Vector2 offset = _scroller->DoUpdate({world.x, world.y}, engine::Time::deltaTime());
    transform()->SetPosition(transform()->position() + engine::Vector3(offset.x, offset.y, 0.0f));
}

}  // namespace TBCommon
