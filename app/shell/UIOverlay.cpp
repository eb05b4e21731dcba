#include "app/shell/UIOverlay.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core {

UIOverlay UIOverlay::Create(engine::Transform* parent, float depth, float match) {
    auto* camera = engine::GameObject::Create("Camera", parent)->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(depth);
    return {camera, engine::ui::UIBuilder::CreateCanvas("Canvas", parent, camera, {1920.0f, 1080.0f}, match)};
}

}  // namespace TB::QL::Core
