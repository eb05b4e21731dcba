/*
 * One helper builds the camera and the canvas it draws under the same parent. Create then limits
 * the camera to that canvas, while CreateForScene leaves its camera's view unlimited.
 */
#include "app/shell/UIOverlay.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core {

namespace {

UIOverlay Make(engine::Transform* parent, float depth, float match, const std::string& cameraName, const std::string& canvasName) {
    auto* camera = engine::GameObject::Create(cameraName, parent)->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clearing depth alone leaves the picture of the cameras below in place.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(depth);
    return {camera, engine::ui::UIBuilder::CreateCanvas(canvasName, parent, camera, {1920.0f, 1080.0f}, match)};
}

}  // namespace

UIOverlay UIOverlay::Create(engine::Transform* parent, float depth, float match) {
    const UIOverlay overlay = Make(parent, depth, match, "Camera", "Canvas");
    overlay.KeepToCanvas();
    return overlay;
}

// Needs a built overlay, as the camera of a default one is null. It is const because it changes
// the camera pointed to, not the struct.
void UIOverlay::KeepToCanvas() const { engine::ui::UIBuilder::KeepCameraToCanvas(*camera, canvas); }

UIOverlay UIOverlay::CreateForScene(const std::string& name) { return Make(nullptr, 0.0f, 0.5f, name + "Camera", name + "Canvas"); }

}  // namespace TB::QL::Core
