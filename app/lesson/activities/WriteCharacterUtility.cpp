/*
 * Hands out four shared materials and applies materials or colours to whole object trees. The
 * getters go through Get, which fills a cache slot on first demand and signs Dispose up with
 * StaticFieldManager, so the cache can be emptied and filled again later. RegisterBuiltIns
 * registers materials under the same paths that Get loads, along with the mask template used for
 * backgrounds that have no vector character.
 */
#include "app/lesson/activities/WriteCharacterUtility.h"

#include <array>
#include <string>

#include "app/activities/CharacterCard.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "app/utils/StaticFieldManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/graphics/Material.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {
namespace {

using SVGCharacter::SVGCharacterCreator;

// The order must match Paths, since a slot indexes both arrays: Mask is 1 and so loads
// MaskMaterialPath.
enum Slot { Svg, Mask, Writing, DrawInMask };
constexpr std::array<const char*, 4> Paths = {WriteCharacterUtility::SVGMaterialPath, WriteCharacterUtility::MaskMaterialPath,
                                              WriteCharacterUtility::WritingMaterialPath,
                                              WriteCharacterUtility::DrawInMaskMaterialPath};

std::array<std::shared_ptr<engine::Material>, 4>& Cache() {
    static std::array<std::shared_ptr<engine::Material>, 4> cache;
    static const engine::StaticStateReset reset("TB::QL::Lesson::WriteCharacterUtility", [] { cache = {}; });
    return cache;
}

// Declared ahead because Get and Dispose both need it, while its definition needs Dispose.
const engine::Delegate<void()>& DisposeMethod();

std::shared_ptr<engine::Material> Get(Slot slot) {
    auto& cached = Cache()[slot];
    // A failed load leaves the slot null and registers nothing, so the next call tries again.
    if (!cached) {
        cached = engine::Material::Load(Paths[slot]);
        if (cached) ::Utils::StaticFieldManager::RegisterDisposeMethod(DisposeMethod());
    }
    return cached;
}

void Dispose() {
    ::Utils::StaticFieldManager::UnregisterDisposeMethod(DisposeMethod());
    // Drops only the cache's own shares; a material that someone still holds through a shared_ptr
    // lives on.
    Cache() = {};
}

// Registering and unregistering go through this one delegate, so that the two calls match.
const engine::Delegate<void()>& DisposeMethod() {
    static const engine::Delegate<void()> method(&Dispose);
    return method;
}

}  // namespace

std::shared_ptr<engine::Material> WriteCharacterUtility::SVGMaterial() { return Get(Svg); }
std::shared_ptr<engine::Material> WriteCharacterUtility::MaskMaterial() { return Get(Mask); }
std::shared_ptr<engine::Material> WriteCharacterUtility::WritingMaterial() { return Get(Writing); }
std::shared_ptr<engine::Material> WriteCharacterUtility::DrawInMaskMaterial() { return Get(DrawInMask); }

void WriteCharacterUtility::DisposeStaticField() { Dispose(); }

// Tagged characters count too. PrepareBackground builds its default mask only on 0, so a
// background whose single character is tagged returns 1 and gets none.
int WriteCharacterUtility::UpdateStrokeMaterials(engine::GameObject* root, const std::shared_ptr<engine::Material>& material,
                                                 const engine::Color& color) {
    if (!root) return 0;
    const auto characters = root->GetComponentsInChildren<SVGCharacterCreator>(true);
    for (auto* character : characters) {
        if (character->gameObject()->CompareTag(IgnoreTag)) {
            character->ChangeCharacterMaterial(material);
        } else {
            character->ChangeCharacterMaterial(material, color);
        }
    }
    return static_cast<int>(characters.size());
}

void WriteCharacterUtility::UpdateSvgRendererMaterials(engine::GameObject* root, const std::shared_ptr<engine::Material>& material) {
    if (!root) return;
    for (auto* renderer : root->GetComponentsInChildren<engine::vector::VectorRenderer>(true))
        if (!renderer->gameObject()->CompareTag(IgnoreTag)) renderer->SetSharedMaterial(material);
}

// Cards without a glyph are passed over, and the ignore tag plays no part here.
void WriteCharacterUtility::UpdateCharacterCardColor(engine::GameObject* root, const engine::Color& color) {
    if (!root) return;
    for (auto* card : root->GetComponentsInChildren<CharacterCard>(true))
        if (auto* glyph = card->SVGCharacter()) glyph->UpdateCharacterColor(color);
}

void WriteCharacterUtility::RegisterBuiltIns() {
    for (const char* path : Paths) {
        auto material = std::make_shared<engine::Material>(path);
        engine::Material::Register(path, std::move(material));
    }
    engine::Resources::RegisterPrefab(WriteCharacterLesson::DefaultWritingMask, [](engine::Transform* parent) {
        auto* mask = engine::GameObject::Create(WriteCharacterLesson::DefaultWritingMask, parent);
        // CreateDefaultMask looks for this component on the instance and gives up without it.
        mask->AddComponent<SVGCharacterCreator>();
        return mask;
    });
}

}  // namespace TB::QL::Lesson
