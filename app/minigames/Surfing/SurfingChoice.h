#pragma once

#include "app/minigames/ChoiceRenderer.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Minigame::Surfing {

// One answer button of the surfing game: it rises out of the water with a candidate character,
// sparkles when right, shakes and sinks when wrong, and sinks at the end of the round.
class SurfingChoice : public ChoiceRenderer {
public:
    engine::Ref<engine::Transform> visual;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    engine::Ref<engine::GameObject> FX_Success;
    bool hasMoveDown = false;

    bool HasCharacter() const { return choiceData.Character != nullptr; }
    void DoInit() override;
    void DoStart() override;
    void DoReload() override;
    void DoEnd() override;
    void PlayCorrect() override;
    void PlayWrong() override;

private:
    void Refresh();
    void Restart(const char* animation);

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, visual, svgCharacterTextMesh, FX_Success)
};

}  // namespace TB::QL::Minigame::Surfing
