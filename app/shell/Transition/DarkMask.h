#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace TB::QL::Common {

// Dims the scene behind a highlighted object, fading at one alpha unit a second, and can
// swallow the touches meant for what lies behind it.
class DarkMask : public engine::Behaviour {
public:
    static constexpr float ShownAlpha = 0.5f;

    // Set on the template.
    engine::Ref<engine::SpriteRenderer> mask;
    engine::Ref<engine::Collider2D> blockCollider;

    // Without a sorting order or a position, the ones the mask had at its first Show.
    void Show(std::optional<int> sortingOrder = std::nullopt, std::optional<float> position = std::nullopt,
              bool disableTouch = false);
    // Stops swallowing touches at once; the mask fades out.
    void Hide();
    int GetMaskSortingOrder() const;

protected:
    void Update() override;

private:
    std::optional<int> originalSortingOrder;
    std::optional<float> originalPosition;
    float currentAlpha = 0.0f;
    float targetAlpha = 0.0f;
};

}  // namespace TB::QL::Common
