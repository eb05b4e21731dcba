#pragma once

#include <vector>

#include "app/minigames/ChoiceRenderer.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Tween.h"

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Minigame {

// The claw's two halves and their open and closed angles.
class Claw : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> LeftClaw, RightClaw;
    engine::Vector3 LeftLooseRotate, RightLooseRotate, LeftTightRotate, RightTightRotate;

    void recordLoose();
    void recordTight();
    void PlayCatch(float duration);
    void PlayLoose(float duration);

private:
    void TurnTo(const engine::Vector3& left, const engine::Vector3& right, float duration);

    ENGINE_FIELDS(LeftClaw, RightClaw, LeftLooseRotate, RightLooseRotate, LeftTightRotate, RightTightRotate)
};

// An answer button of the claw machine's panel: its character fades in at the round's start under
// a flash of its white ring; a tap dips it. A blank button answers a tap only with the wrong sound.
class PrizeClawChoice : public ChoiceRenderer {
public:
    static constexpr const char* RightSound = "QL_SFX_TapRight";
    static constexpr const char* WrongSound = "QL_SFX_TapWrong";
    static constexpr const char* ClickSound = "QL_SFX_Click";

    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    // The ring's object; its drawing is the vector renderer on it.
    engine::Ref<engine::GameObject> whiteCircleSVG;
    engine::Ref<engine::GameObject> FX_Succ;
    // The scene's sound player, handed over by the game.
    TBCommon::SoundPlayer* TheSoundPlayer = nullptr;

    engine::vector::VectorRenderer* CharacterSVG() const { return characterSVG.get(); }

    void DoInit() override;
    void DoStart() override;
    void DoReload() override;
    void PlayCorrect() override;
    void PlayWrong() override;

protected:
    void OnDestroy() override;

private:
    engine::vector::VectorRenderer* Ring() const;
    void showBtnLight();
    void Dip();
    void ShowText(bool shown) const;
    void Play(const char* sound) const;

    tween::Tween _characterTweener;
    std::vector<tween::Tween> _tweeners;
    bool _hooked = false;

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, characterSVG, svgCharacterTextMesh, whiteCircleSVG, FX_Succ)
};

}  // namespace TB::QL::Minigame
