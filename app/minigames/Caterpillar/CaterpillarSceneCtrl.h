#pragma once

#include <vector>

#include "app/minigames/BaseSceneControl.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Minigame {

// The caterpillar game's scene: a row of caterpillars comes up one after another under the
// asked character's pinyin, which is then pronounced.
class CaterpillarSceneCtrl : public BaseSceneControl {
public:
    static constexpr float StartStagger = 0.25f;
    static constexpr float StartPause = 1.0f;
    static constexpr float ReloadTime = 2.0f;
    static constexpr float EndTime = 1.5f;

    engine::Ref<engine::TextMesh> PinYinText;
    engine::Ref<engine::GameObject> WormModel;

    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;

private:
    void ShowPinyin();
    void PlaceChoices();
    engine::Routine StaggeredStart();

    std::vector<float> _slotX;  // the row's places as the scene lays them out, left to right

    ENGINE_DERIVED_FIELDS(BaseSceneControl, PinYinText, WormModel)
};

}  // namespace TB::QL::Minigame
