#pragma once

#include "app/activities/TapInteractListener.h"
#include "app/minigames/GameSkin.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame::Surfing {

// A tap gives one skin the look another shows.
class CopySkinBehaviour : public Core::TapInteractListener {
public:
    engine::Ref<GameSkin> fromSkin;
    engine::Ref<GameSkin> toSkin;

protected:
    void DoTapBehaviour() override;

private:
    ENGINE_DERIVED_FIELDS(Core::TapInteractListener, fromSkin, toSkin)
};

}  // namespace TB::QL::Minigame::Surfing
