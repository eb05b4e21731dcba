#pragma once

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/SVGAnimator.h"
#include "app/minigames/ChoiceRenderer.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// A balloon carrying a framed character. It rises from below, sways and floats; a wrong tap bursts
// it, a won one turns special before the controller ties it to the house. A balloon without a
// character stays hidden.
class BalloonHouseChoice : public ChoiceRenderer {
public:
    engine::Ref<engine::Transform> waveNode;
    engine::Ref<engine::Transform> bottomWaveNode;
    engine::Ref<engine::Transform> gridForPhoto;
    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    engine::Ref<engine::TextMesh> _svgCharacterTextMesh;
    engine::Ref<engine::Transform> balloon;
    engine::Ref<engine::Transform> specialBalloon;
    engine::Ref<engine::GameObject> stringStraight, stringCurve;
    engine::Ref<Core::SVGAnimator> explodeAnimator;
    engine::Ref<Utils::EffectPlayer> effectPlayer;
    engine::Ref<TBCommon::SoundPlayer> TheSoundPlayer;
    float waveAngle = 6.0f;

    // Run-time.
    tween::Tween waveTweener, floatTweener;
    engine::Vector3 oriPhotoGridScale = engine::Vector3::one();

    engine::vector::VectorRenderer* CharacterSVG() const { return characterSVG.get(); }
    engine::TextMesh* SvgCharacterTextMesh() const { return _svgCharacterTextMesh.get(); }
    bool HasCharacter() const { return choiceData.Character != nullptr; }
    // Burst by a wrong tap this question.
    bool IsBurst() const { return _burst; }

    void DoInit() override;
    void DoReload() override;
    void PlayWrong() override;
    void SetTextMesh() {}

    engine::Routine RiseToShow(engine::Vector3 target);
    engine::Routine FlyOutAndReload(engine::Vector3 target);
    engine::Routine corPlayCorrect();
    void startWave();
    void stopWave();
    void startFloat();
    void stopFloat();

protected:
    void OnDestroy() override;

private:
    void RefreshView();
    void SetNoraml();
    void Keep(engine::Transform* moved, const tween::Tween& tween);

    bool _burst = false;

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, waveNode, bottomWaveNode, gridForPhoto, characterSVG, _svgCharacterTextMesh, balloon, specialBalloon,
                          stringStraight, stringCurve, explodeAnimator, effectPlayer, waveAngle)
};

}  // namespace TB::QL::Minigame
