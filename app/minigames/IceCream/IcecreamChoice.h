#pragma once

#include <vector>

#include "app/minigames/ChoiceRenderer.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "tween/Tween.h"

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Minigame {

// A scoop of the ice-cream game: its toppings (hidden until the last scoop of an order gets one)
// and the points where the toppings land.
class IcecreamBall : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> DecoKiwi, DecoStrawberry, DecoCherry, DecoChocolaterRoll;
    engine::Ref<engine::Transform> KiwiNode1, KiwiNode2, StrawberryNode, CherryNode, ChocolateRollNode1, ChocolateRollNode2,
        CandyNode;

    // Shows only the topping of that index (0 kiwi, 1 strawberry, 2 cherry, 3 chocolate roll).
    void ShowDeco(int index);

private:
    ENGINE_FIELDS(DecoKiwi, DecoStrawberry, DecoCherry, DecoChocolaterRoll, KiwiNode1, KiwiNode2, StrawberryNode, CherryNode,
                  ChocolateRollNode1, ChocolateRollNode2, CandyNode)
};

// One offered scoop: it carries its choice's character on a two-faced label that turns at each
// reload, sparkles when right and wobbles when wrong. An empty choice cannot be tapped and
// shrinks away.
class IcecreamChoice : public ChoiceRenderer {
public:
    static constexpr const char* RightSound = "QL_SFX_TapRight";
    static constexpr const char* WrongSound = "QL_SFX_TapWrong";

    engine::Ref<Minigame::IcecreamBall> IcecreamBall;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    engine::Ref<engine::GameObject> FX_Succ;
    engine::Ref<engine::Transform> RotateNode;
    engine::Ref<engine::GameObject> characterPanel1, characterPanel2;
    TBCommon::SoundPlayer* TheSoundPlayer = nullptr;
    bool panelFaceIndex = false;

    void SetData(const ChoiceData& data) override;
    void DoInit() override;
    void DoReload() override;
    void PlayCorrect() override;
    void PlayWrong() override;

protected:
    void OnDestroy() override;

private:
    void Refresh();
    void TurnLabel();
    void Play(const char* sound) const;
    engine::Routine ReloadRoutine();

    std::vector<tween::Tween> _tweeners;
    tween::Tween _wrongTween;
    bool _hooked = false;

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, IcecreamBall, svgCharacterTextMesh, FX_Succ, RotateNode, characterPanel1, characterPanel2)
};

}  // namespace TB::QL::Minigame
