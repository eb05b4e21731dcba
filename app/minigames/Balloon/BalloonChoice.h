#pragma once

#include "app/activities/SVGCharacterCreator.h"
#include "app/minigames/ChoiceRenderer.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace TB::QL::Minigame {

// One balloon of the balloon game: it carries its choice's character, rises from its start into
// the fenced play area and drifts there on its physics body. A wrong tap sends it off spinning
// and shrinking, out of the physics; at the round's end it floats away upwards.
class BalloonChoice : public ChoiceRenderer {
public:
    static constexpr float WrongFlightTime = 1.0f;
    static constexpr float WrongFlightSpeed = 40.0f;
    static constexpr float WrongSpinSpeed = 1000.0f;

    engine::Ref<engine::Transform> BalloonStartPos;
    engine::Vector2 balloonStartVelocity;
    engine::Ref<engine::Rigidbody2D> rig;
    engine::Ref<engine::Collider2D> col;
    // The drawn character's and the balloon's looks, by their objects: their vector renderers
    // are made when the pictures wake.
    engine::Ref<engine::GameObject> characterSVG;
    engine::Ref<SVGCharacter::SVGCharacterCreator> _svgCharacter;
    engine::Ref<engine::GameObject> balloonSVG;
    engine::Ref<engine::GameObject> resultGO;

    // Run-time.
    engine::Coroutine animationCor;

    SVGCharacter::SVGCharacterCreator* SVGCharacterCreator() const { return _svgCharacter.get(); }

    void DoInitlize() override {}
    void DoInit() override { Reset(); }
    void DoStart() override;
    void DoReload() override { Reset(); }
    void DoEnd() override;
    void PlayCorrect() override {}
    void PlayWrong() override;

    // Whether a wrong tap's flight is under way.
    bool IsFlyingOff() const { return animationCor.IsRunning(); }

private:
    void Reset();
    void HookTapObject();
    engine::Routine FlyOff();

    bool _hooked = false;

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, BalloonStartPos, balloonStartVelocity, rig, col, characterSVG, _svgCharacter, balloonSVG, resultGO)
};

}  // namespace TB::QL::Minigame
