#include "app/qa/Demo/TBSortingProxyExample.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::QA {

int TBSortingProxyExample::GetSortingLayerValue() {
    return spriteRenderer ? engine::SortingLayer::GetLayerValueFromID(spriteRenderer->sortingLayerID()) : 0;
}

int TBSortingProxyExample::GetOrderInLayer() { return spriteRenderer ? spriteRenderer->sortingOrder() : 0; }

void TBSortingProxyExample::CreateScene() {
    const struct {
        const char* name;
        float x;
        int order;
        engine::Color color;
    } squares[] = {{"BackSquare", -0.5f, 0, engine::Color(0.9f, 0.5f, 0.3f, 1)}, {"FrontSquare", 0.5f, 1, engine::Color(0.3f, 0.6f, 0.9f, 1)}};
    for (const auto& square : squares) {
        auto* object = engine::GameObject::Create(square.name);
        object->transform()->SetPosition({square.x, 0, 0});
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetColor(square.color);
        sprite->SetSortingOrder(square.order);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* proxy = object->AddComponent<TBSortingProxyExample>();
        proxy->spriteRenderer = sprite;
        engine::Debug::Log(std::string("TBSortingProxyExample: ") + square.name + " answers layer " +
                           std::to_string(proxy->GetSortingLayerValue()) + ", order " + std::to_string(proxy->GetOrderInLayer()));
    }
}

}  // namespace TB::QL::QA
