#pragma once

#include <functional>
#include <string>

#include "app/activities/CharacterWriting.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorRenderer.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine {
class Transform;
}

namespace TB::QL::SVGCharacter {

// The first character a child writes: while it is written a hint star runs between two points
// every 2 s and the hint voice-over plays every 8 s; both stop when the character is done.
class FirstCharacterWriting : public CharacterWriting {
public:
    static constexpr float StarPeriod = 2.0f;
    static constexpr float VoicePeriod = 8.0f;

    engine::Ref<engine::Transform> hintStarStartTransform;
    engine::Ref<engine::Transform> hintStarEndTransform;
    engine::Ref<engine::vector::VectorRenderer> hintStarSVG;
    // The hint sound's name.
    std::string hintVO;
    engine::Color displayColor = engine::Color(1.0f, 202.0f / 255.0f, 34.0f / 255.0f, 0.7f);
    engine::Color hideColor = engine::Color(1.0f, 202.0f / 255.0f, 34.0f / 255.0f, 0.0f);

    void DoStart(bool showAutoWrite, std::function<void()> callback) override;
    void StartWriting() override;
    void ShowHintStar(bool show);
    void ToggleHint(bool show);
    bool HintStarRunning() const { return CoMoveHintStar.IsRunning(); }
    bool HintVoiceRunning() const { return coPlayHintVO.IsRunning(); }

    ENGINE_DERIVED_FIELDS(CharacterWriting, hintStarStartTransform, hintStarEndTransform, hintStarSVG, hintVO, displayColor,
                          hideColor)

private:
    engine::Routine StarLoop();
    engine::Routine VoiceLoop();

    engine::Coroutine CoMoveHintStar;
    engine::Coroutine coPlayHintVO;
};

}  // namespace TB::QL::SVGCharacter
