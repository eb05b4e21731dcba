#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/vector/VectorRenderer.h"

namespace engine {
class Transform;
}

namespace TB::QL::Core {

// One float property of the materials of a set of vector and sprite renderers, as the shader
// effects (exposure, grey level) drive it: each renderer gets its own copy of a template.
class RendererMaterialFloat {
public:
    using Svgs = std::vector<engine::Ref<engine::vector::VectorRenderer>>;
    using Sprites = std::vector<engine::Ref<engine::SpriteRenderer>>;

    // The active renderers below the parent (itself included).
    static void CollectActive(engine::Transform* parent, Svgs& svgs, Sprites& sprites);
    // A copy of the template (a material resource path) for every renderer; nothing without one.
    static void AttachCopies(const engine::AssetRef& materialTemplate, const Svgs& svgs, const Sprites& sprites);
    static void Set(int propertyId, float value, const Svgs& svgs, const Sprites& sprites);
    // The first vector renderer's value, else the first sprite's, else 1.
    static float First(int propertyId, const Svgs& svgs, const Sprites& sprites);
};

}  // namespace TB::QL::Core
