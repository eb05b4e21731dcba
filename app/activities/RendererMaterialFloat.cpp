/*
 * Gathers renderers into two lists owned by the caller, then gives them a material, writes one
 * float to them or reads it back. It holds no state, so the same lists are passed to each call;
 * entries destroyed since collection are skipped.
 */
#include "app/activities/RendererMaterialFloat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Core {

void RendererMaterialFloat::CollectActive(engine::Transform* parent, Svgs& svgs, Sprites& sprites) {
    // Cleared before the parent is tested, so a null parent yields empty lists and not those of an
    // earlier call.
    svgs.clear();
    sprites.clear();
    if (!parent) return;
    for (auto* svg : parent->gameObject()->GetComponentsInChildren<engine::vector::VectorRenderer>(false)) svgs.emplace_back(svg);
    for (auto* sprite : parent->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) sprites.emplace_back(sprite);
}

void RendererMaterialFloat::AttachCopies(const engine::AssetRef& materialTemplate, const Svgs& svgs, const Sprites& sprites) {
    // Without a template, or when it fails to load, the renderers keep the materials they have.
    if (materialTemplate.empty()) return;
    const auto material = engine::Material::Load(materialTemplate.path);
    if (!material) return;
    for (const auto& svg : svgs)
        if (svg) svg->SetMaterial(*material);
    for (const auto& sprite : sprites)
        if (sprite) sprite->SetMaterial(*material);
}

void RendererMaterialFloat::Set(int propertyId, float value, const Svgs& svgs, const Sprites& sprites) {
    for (const auto& svg : svgs)
        if (svg) svg->material()->SetFloat(propertyId, value);
    for (const auto& sprite : sprites)
        if (sprite) sprite->material()->SetFloat(propertyId, value);
}

namespace {

// A property the material does not have reads as the shader's neutral 1.
float Read(const engine::Renderer& renderer, int propertyId) {
    // A renderer with no material also reads as 1.
    const auto& material = renderer.sharedMaterial();
    return material && material->HasProperty(propertyId) ? material->GetFloat(propertyId) : 1.0f;
}

}  // namespace

float RendererMaterialFloat::First(int propertyId, const Svgs& svgs, const Sprites& sprites) {
    // The first live renderer decides alone: if its material lacks the property the answer is 1,
    // and later renderers are not asked.
    for (const auto& svg : svgs)
        if (svg) return Read(*svg, propertyId);
    for (const auto& sprite : sprites)
        if (sprite) return Read(*sprite, propertyId);
    return 1.0f;
}

}  // namespace TB::QL::Core
