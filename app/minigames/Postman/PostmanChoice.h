#pragma once

#include "app/activities/FinishListener.h"
#include "app/activities/SVGAnimator.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/minigames/ChoiceRenderer.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"
#include "engine/vector/VectorRenderer.h"
#include "engine/timeline/PlayableDirector.h"

namespace TB::QL::Minigame {

// The sorting station's big robot arm with Nubo at its controls and its own pair of lamps.
class PostmanRobot : public engine::Behaviour {
public:
    // The grab's length when the arm has no grab timeline.
    static constexpr float DefaultCatchSeconds = 1.0f;

    engine::Ref<engine::Transform> CatchTarget;
    engine::Ref<Lesson::LessonAnimalHolder> nuboHolder;
    engine::Ref<Core::SVGAnimator> armAnimator;
    engine::Ref<engine::timeline::PlayableDirector> catchPlayable;
    engine::Ref<engine::GameObject> GreenLightOn, GreenLightOff, RedLightOn, RedLightOff;

    void DoInit();
    void PlayIdle() { PlayClip("RobotIdle"); }
    // The grab's length in seconds.
    float PlayCatch();
    void PlayError() { PlayClip("RobotError"); }
    void PlayCelebrate() { PlayClip("RobotCelebrate"); }
    void ToggleGreenLight(bool on) { Toggle(GreenLightOn.get(), GreenLightOff.get(), on); }
    void ToggleRedLight(bool on) { Toggle(RedLightOn.get(), RedLightOff.get(), on); }
    bool GreenLit() const { return GreenLightOn && GreenLightOn->activeSelf(); }
    bool RedLit() const { return RedLightOn && RedLightOn->activeSelf(); }
    // Nubo's animation, when he has come.
    void Nubo(const char* animation);

private:
    void PlayClip(const char* clip);
    static void Toggle(engine::GameObject* on, engine::GameObject* off, bool lit);

    bool _loading = false;

    ENGINE_FIELDS(CatchTarget, nuboHolder, armAnimator, catchPlayable, GreenLightOn, GreenLightOff, RedLightOn, RedLightOff)
};

// A parcel on the belt labelled with a candidate character; one without a character is hidden.
class PostmanChoice : public ChoiceRenderer {
public:
    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;

    // Run-time.
    engine::Ref<engine::Transform> originParent;
    engine::Vector3 originLocalPos = engine::Vector3::zero();

    engine::vector::VectorRenderer* CharacterSVG() const { return characterSVG.get(); }
    void SetData(const ChoiceData& data) override;
    void DoInit() override;
    void DoReload() override;

private:
    ENGINE_DERIVED_FIELDS(ChoiceRenderer, characterSVG, svgCharacterTextMesh)
};

}  // namespace TB::QL::Minigame
