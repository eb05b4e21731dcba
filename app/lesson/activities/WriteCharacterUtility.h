#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace TB::QL::Lesson {

// The materials stroke writing masks backgrounds with, loaded from the built-in resources on
// first use (the cache is cleared with the other static assets by StaticFieldManager), and the
// material swaps over everything under a background. Objects tagged "Ignore" keep their look.
// Main thread only.
class WriteCharacterUtility {
public:
    static constexpr const char* SVGMaterialPath = "Materials/SVGSolidColor";
    static constexpr const char* MaskMaterialPath = "Materials/CharacterMasked";
    static constexpr const char* WritingMaterialPath = "Materials/StrokeWriting";
    static constexpr const char* DrawInMaskMaterialPath = "Materials/StrokeDrawInMask";
    static constexpr const char* IgnoreTag = "Ignore";

    static std::shared_ptr<engine::Material> SVGMaterial();
    static std::shared_ptr<engine::Material> MaskMaterial();
    static std::shared_ptr<engine::Material> WritingMaterial();
    static std::shared_ptr<engine::Material> DrawInMaskMaterial();

    // Every vector character under `root` (itself included, inactive ones too) gets the material
    // in `color`; one tagged "Ignore" gets the material and keeps its colour. Answers how many
    // were found.
    static int UpdateStrokeMaterials(engine::GameObject* root, const std::shared_ptr<engine::Material>& material,
                                     const engine::Color& color);
    // Every vector-graphic renderer under `root` not tagged "Ignore" draws with the material.
    static void UpdateSvgRendererMaterials(engine::GameObject* root, const std::shared_ptr<engine::Material>& material);
    // The glyph of every character card under `root` takes the colour.
    static void UpdateCharacterCardColor(engine::GameObject* root, const engine::Color& color);

    // The built-in materials and the default writing mask template ("DefaultWritingMask": an
    // object with a vector character).
    static void RegisterBuiltIns();

private:
    static void DisposeStaticField();
};

}  // namespace TB::QL::Lesson
