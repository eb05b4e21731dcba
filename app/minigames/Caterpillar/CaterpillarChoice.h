#pragma once

#include <optional>

#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/minigames/AttachPointModel.h"
#include "app/minigames/ChoiceRenderer.h"
#include "app/utils/EffectPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// One caterpillar of the caterpillar game: it comes up holding a billboard with its choice's
// character, jumps away into butterflies when it is the right one and gets dizzy and falls back
// when tapped wrongly.
class CaterpillarChoice : public ChoiceRenderer {
public:
    static constexpr float RaisedAngle = 192.1588f;
    static constexpr float BillboardMoveTime = 0.3f;
    static constexpr float ReloadHeight = 0.59f;
    static constexpr const char* CorrectSound = "QL_SFX_ButterflyParticle";
    static constexpr const char* WrongSound = "QL_SFX_CartoonDizzy";

    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    engine::Ref<engine::TextMesh> _svgCharacterTextMesh;
    engine::Ref<engine::Animation> animation;
    engine::Ref<engine::Transform> animalHolder;
    engine::Ref<AttachPointModel> caterpillarModel;
    engine::Ref<engine::Transform> Billboard;
    engine::Ref<engine::GameObject> WormModel;
    engine::Ref<TBCommon::SoundPlayer> TheSoundPlayer;
    engine::Ref<Utils::EffectPlayer> startEffect;
    bool isFallback = false;

    engine::vector::VectorRenderer* CharacterSVG() const { return characterSVG.get(); }
    void SetWormModel(engine::GameObject* model) { WormModel = model; }
    void SetTextMesh() {}
    // Where along the row this caterpillar stands in the round: taken at once before the first
    // round, and after a reload's fallback, so no caterpillar slides sideways while it is seen.
    void SetPlaceX(float x) { _placeX = x; }

    void SetData(const ChoiceData& data) override;
    void DoInit() override;
    void DoStart() override;
    void DoReload() override;
    void PlayCorrect() override;
    void PlayWrong() override;

protected:
    void OnDestroy() override;

private:
    void WriteCharacter();
    void PlayModel(const char* state);
    void MoveBillboard(bool raise, float delay);
    void TakePlace();
    engine::Routine CorrectRoutine();
    engine::Routine WrongRoutine();
    engine::Routine ReloadRoutine();
    engine::Routine BillboardRoutine(bool raise, float delay);

    std::vector<tween::Tween> _tweeners;
    bool _hooked = false;
    std::optional<float> _placeX;

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, characterSVG, _svgCharacterTextMesh, animation, animalHolder, Billboard, WormModel,
                          startEffect)
};

}  // namespace TB::QL::Minigame
