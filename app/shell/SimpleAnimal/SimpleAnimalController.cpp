#include "app/shell/SimpleAnimal/SimpleAnimalController.h"

#include "app/shell/SimpleAnimal/SimpleAnimalView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/Format.h"

namespace TB::QL::SimpleAnimal {
namespace {

SimpleAnimalController* instance = nullptr;

const engine::StaticStateReset reset("TB::QL::SimpleAnimal::SimpleAnimalController", [] {
    if (instance) instance->DisposeAssetField();
});

// The picture's name when the content has it, else empty.
std::string Picture(const std::string& path) { return engine::TextureCache::Find(path) ? path : std::string(); }

}  // namespace

SimpleAnimalController& SimpleAnimalController::Instance() {
    static SimpleAnimalController controller;
    instance = &controller;
    return controller;
}

SimpleAnimalCharacterVisualData SimpleAnimalController::CharacterVisual(SimpleAnimalType type) {
    const std::string name = ToString(type);
    auto part = [&name](const char* kind) { return Picture(engine::Format("SimpleAnimal/Character/{0}/{1}_{0}", name, kind)); };
    return {type, part("Arm"), part("Body"), part("Face"), part("Leg")};
}

SimpleAnimalClothesVisualData SimpleAnimalController::ClothesVisual(const SimpleAnimalData& data) {
    const std::string top = "SimpleAnimal/Clothes/Top/Top_" + data.TopName + "/Outfit_Top_" + data.TopName;
    // The bottom folder has no underscore after "Bot".
    const std::string bottom = "SimpleAnimal/Clothes/Bot/Bot" + data.BottomName + "/Outfit_Bot_" + data.BottomName;
    return {Picture(top + "_Body_1"), Picture(top + "_Body"),  Picture(top + "_Arm"),
            Picture(bottom + "_Base_1"), Picture(bottom + "_Base"), Picture(bottom + "_Leg")};
}

engine::GameObject* SimpleAnimalController::GetAnimal(const SimpleAnimalData& data, SimpleAnimalLoadType loadType) {
    for (size_t i = 0; i < _animalPool.size(); ++i) {
        // A pooled figure destroyed meanwhile stays listed and is passed over.
        if (!_animalPool[i] || !(_poolDataList[i] == data) || _poolTypeList[i] != loadType) continue;
        engine::GameObject* figure = _animalPool[i].get();
        figure->SetActive(true);
        _animalPool.erase(_animalPool.begin() + static_cast<std::ptrdiff_t>(i));
        _poolDataList.erase(_poolDataList.begin() + static_cast<std::ptrdiff_t>(i));
        _poolTypeList.erase(_poolTypeList.begin() + static_cast<std::ptrdiff_t>(i));
        return figure;
    }
    const char* path = loadType == SimpleAnimalLoadType::Clickable ? ClickableTemplatePath : SimpleTemplatePath;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    engine::GameObject* figure = prefab ? prefab->Instantiate(nullptr) : nullptr;
    auto* view = figure ? figure->GetComponentInChildren<SimpleAnimalView>(true) : nullptr;
    if (!view) {
        engine::Debug::LogError(engine::Format("SimpleAnimalController: the figure template {0} is missing.", path));
        if (figure) engine::Destroy(figure);
        return nullptr;
    }
    view->Initialize(CharacterVisual(data.AnimalType), ClothesVisual(data));
    view->CacheData(data, loadType);
    return figure;
}

void SimpleAnimalController::RecycleAnimal(engine::GameObject* figure) {
    if (!figure) return;
    auto* view = figure->GetComponentInChildren<SimpleAnimalView>(true);
    if (!view) return;
    figure->SetActive(false);
    figure->transform()->SetParent(nullptr, false);
    figure->transform()->SetLocalPosition(engine::Vector3::zero());
    figure->transform()->SetLocalRotation(engine::Quaternion::identity());
    figure->transform()->SetLocalScale(engine::Vector3::one());
    _animalPool.emplace_back(figure);
    _poolDataList.push_back(view->AnimalData());
    _poolTypeList.push_back(view->LoadType());
}

void SimpleAnimalController::RegisterTemplates() {
    // A figure of sprite parts, back to front: legs, bottom, body, top, arms, face.
    auto build = [](engine::Transform* parent, const char* name) {
        auto* root = engine::GameObject::Create(name, parent);
        auto* view = root->AddComponent<SimpleAnimalView>();
        int order = 0;
        auto part = [&](const char* partName, float x, float y) {
            auto* go = engine::GameObject::Create(partName, root->transform());
            go->transform()->SetLocalPosition(engine::Vector3(x, y, 0.0f));
            auto* sprite = go->AddComponent<engine::SpriteRenderer>();
            sprite->SetSortingOrder(order++);
            return engine::Ref<engine::SpriteRenderer>(sprite);
        };
        view->_legs = {part("LegL", -0.3f, -1.0f), part("LegR", 0.3f, -1.0f)};
        view->_bottomLegs = {part("BottomLegL", -0.3f, -1.0f), part("BottomLegR", 0.3f, -1.0f)};
        view->_bottomBackground = part("BottomBackground", 0.0f, -0.6f);
        view->_bottomForeground = part("BottomForeground", 0.0f, -0.6f);
        view->_body = part("Body", 0.0f, 0.0f);
        view->_topBackground = part("TopBackground", 0.0f, 0.0f);
        view->_topForeground = part("TopForeground", 0.0f, 0.0f);
        view->_arms = {part("ArmL", -0.6f, 0.1f), part("ArmR", 0.6f, 0.1f)};
        view->_topArms = {part("TopArmL", -0.6f, 0.1f), part("TopArmR", 0.6f, 0.1f)};
        view->_face = part("Face", 0.0f, 0.9f);
        return root;
    };
    engine::Resources::RegisterPrefab(SimpleTemplatePath, [build](engine::Transform* parent) { return build(parent, "SimpleAnimal"); });
    engine::Resources::RegisterPrefab(ClickableTemplatePath,
                                      [build](engine::Transform* parent) { return build(parent, "ClickableSimpleAnimal"); });
}

void SimpleAnimalController::DisposeAssetField() {
    _animalPool.clear();
    _poolDataList.clear();
    _poolTypeList.clear();
}

}  // namespace TB::QL::SimpleAnimal
