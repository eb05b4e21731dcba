#include "app/minigames/Postman/PostmanChoice.h"

#include <exception>

#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"

namespace TB::QL::Minigame {

namespace {
// The mascot loads in its own time; the station works without him.
engine::Routine LoadNubo(engine::Ref<Lesson::LessonAnimalHolder> holder) {
    try {
        co_await holder->LoadAnimal(false);
    } catch (const std::exception& error) {
        MiniGameLog::Log("PostmanSceneCtrl", std::string("Nubo did not load: ") + error.what());
    }
}
}  // namespace

void PostmanRobot::DoInit() {
    if (nuboHolder && !_loading) {
        _loading = true;
        StartCoroutine(LoadNubo(nuboHolder));
    }
    ToggleGreenLight(false);
    ToggleRedLight(false);
}

void PostmanRobot::Nubo(const char* animation) {
    if (nuboHolder) nuboHolder->PlayAnimalAnimation(animation);
}

void PostmanRobot::PlayClip(const char* clip) {
    if (armAnimator) armAnimator->Play(clip, true);
}

float PostmanRobot::PlayCatch() {
    PlayClip("RobotCatch");
    if (!catchPlayable) return DefaultCatchSeconds;
    catchPlayable->SetTime(0.0);
    catchPlayable->Play();
    catchPlayable->Evaluate();
    return static_cast<float>(catchPlayable->duration());
}

void PostmanRobot::Toggle(engine::GameObject* on, engine::GameObject* off, bool lit) {
    if (on) on->SetActive(lit);
    if (off) off->SetActive(!lit);
}

void PostmanChoice::SetData(const ChoiceData& data) {
    choiceData = data;
    if (!data.Character) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (svgCharacterTextMesh) svgCharacterTextMesh->SetText(data.Character->CharacterName);
}

void PostmanChoice::DoInit() {
    ChoiceRenderer::DoInit();
    originParent = transform()->parent();
    originLocalPos = transform()->localPosition();
}

void PostmanChoice::DoReload() {
    ChoiceRenderer::DoReload();
    transform()->SetParent(originParent.get(), false);
    transform()->SetLocalPosition(originLocalPos);
    transform()->SetLocalEulerAngles(engine::Vector3::zero());
    transform()->SetLocalScale(engine::Vector3::one());
}

}  // namespace TB::QL::Minigame
