#pragma once

#include "app/activities/TapInteractListener.h"
#include "app/minigames/GameSkin.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame::Surfing {

// A tap shows the skin's next look, wrapping round after the last.
class ChangeSkinBehaviour : public Core::TapInteractListener {
public:
    engine::Ref<GameSkin> mainSkin;

protected:
    void DoTapBehaviour() override;

private:
    ENGINE_DERIVED_FIELDS(Core::TapInteractListener, mainSkin)
};

}  // namespace TB::QL::Minigame::Surfing
