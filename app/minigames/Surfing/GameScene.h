#pragma once

#include "app/minigames/Surfing/GameContent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Minigame::Surfing {

// One scene of a course stage: the kinds of content it accepts and the content placed in it.
class GameScene : public engine::Behaviour {
public:
    // The bitwise or of the accepted kinds.
    int AcceptableType = static_cast<int>(GameContentType::None);
    engine::Ref<GameContent> TheGameContent;

    bool AcceptsNothing() const { return AcceptableType == static_cast<int>(GameContentType::None); }
    // The box collider on the scene's object, looked up once.
    engine::BoxCollider2D* Bound();
    // Half the scene's width from its bound, 0 without one.
    float HalfWidth();
    // A copy of `content` placed at the scene's origin, with a random look for each of its skins.
    void AddGameContent(const GameContent* content);

private:
    engine::Ref<engine::BoxCollider2D> _bound;

    ENGINE_FIELDS(AcceptableType, TheGameContent)
};

}  // namespace TB::QL::Minigame::Surfing
