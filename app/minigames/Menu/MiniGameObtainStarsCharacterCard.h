#pragma once

#include <vector>

#include "app/data/Character.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace TB::QL::Cards {

// A character on the star page with the stars it has reached: lit slots up to its count, and the
// effect of that count.
class MiniGameObtainStarsCharacterCard : public engine::Behaviour {
public:
    static constexpr int SlotCount = 3;

    std::vector<engine::Ref<engine::ui::Text>> _stars;
    std::vector<engine::Ref<Utils::EffectPlayer>> _effectPlayers;
    engine::Color _lightAsset{1.0f, 0.78f, 0.1f, 1.0f};
    engine::Color _darkAsset{0.78f, 0.76f, 0.72f, 1.0f};

    // A card under `parent` showing `character`.
    static MiniGameObtainStarsCharacterCard* Create(engine::Transform* parent, const Character& character, engine::Vector2 at);

    void SetStars(int count);
    int StarCount() const { return _starCount; }
    // The effect of the card's count; none for 0 stars or a count past the effects.
    void PlayEffect();

private:
    int _starCount = 0;

    ENGINE_FIELDS(_stars, _effectPlayers)
};

}  // namespace TB::QL::Cards
