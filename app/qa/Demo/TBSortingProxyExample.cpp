/*
 * Reports a sprite's layer and order as the sorting answers for touches, and builds a scene to try
 * it in. CreateScene sets up an orthographic camera and two overlapping squares, each with a
 * sprite, a collider and this behaviour. The proxy reads the renderer at every call, so a later
 * change of sorting order shows in its answers.
 */
#include "app/qa/Demo/TBSortingProxyExample.h"

#include <string>

#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::QA {

int TBSortingProxyExample::GetSortingLayerValue() {
    // The ID only identifies a layer; its value gives the layer's place in the drawing order,
    // which is what can be compared. Without a renderer the answer is 0.
    return spriteRenderer ? engine::SortingLayer::GetLayerValueFromID(spriteRenderer->sortingLayerID()) : 0;
}

int TBSortingProxyExample::GetOrderInLayer() { return spriteRenderer ? spriteRenderer->sortingOrder() : 0; }

void TBSortingProxyExample::CreateScene() {
    auto* camera = engine::GameObject::Create("SortingProxyMainCamera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // Set back along z so that the squares, at z 0, lie in front of the camera.
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.36f, 0.5f, 0.62f, 1.0f));
    const struct {
        const char* name;
        float x;
        int order;
        engine::Color color;
    } squares[] = {{"BackSquare", -1.0f, 0, engine::Color(0.95f, 0.6f, 0.35f, 1)}, {"FrontSquare", 1.0f, 1, engine::Color(0.45f, 0.7f, 0.95f, 1)}};
    for (const auto& square : squares) {
        auto* object = engine::GameObject::Create(square.name);
        object->transform()->SetPosition({square.x, 0, 0});
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(Common::Popup::QLPopupTemplates::CardPicture);
        sprite->SetColor(square.color);
        sprite->SetSortingOrder(square.order);
        // Three world units wide, so the two overlap by one.
        const engine::Vector2 size = sprite->size();
        // A sprite 1.5 wide gets scale 2. With centres at -1 and 1, the squares span -2.5 to 0.5
        // and -0.5 to 2.5. A width of 0 keeps scale 1, avoiding a division by zero.
        const float scale = size.x > 0 ? 3.0f / size.x : 1.0f;
        object->transform()->SetLocalScale({scale, scale, 1});
        // The size is in local units, so the object's scale brings the collider to the same three
        // units; with no sprite width, 3 by 3 at scale 1 does that.
        object->AddComponent<engine::BoxCollider2D>()->SetSize(size.x > 0 ? size : engine::Vector2{3, 3});
        auto* proxy = object->AddComponent<TBSortingProxyExample>();
        // Must be set before the log line below, which asks the proxy for both answers.
        proxy->spriteRenderer = sprite;
        engine::Debug::Log(std::string("TBSortingProxyExample: ") + square.name + " answers layer " +
                           std::to_string(proxy->GetSortingLayerValue()) + ", order " + std::to_string(proxy->GetOrderInLayer()));
    }
}

}  // namespace TB::QL::QA
