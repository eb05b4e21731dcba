/*
 * Drives the sorting station's robot and the parcels it grabs. The robot's parts are optional, and
 * a missing one just leaves its effect out. A parcel remembers its place in DoInit and returns
 * there in DoReload, so DoInit has to come first.
 */
#include "app/minigames/Postman/PostmanChoice.h"

#include "app/data/Character.h"
#include "app/minigames/BaseSceneControl.h"

namespace TB::QL::Minigame {

void PostmanRobot::DoInit() {
    // The flag keeps a repeated DoInit from loading Nubo twice; the lamps are still reset.
    if (nuboHolder && !_loading) {
        _loading = true;
        // The station works while Nubo comes, and without him.
        StartCoroutine(BaseSceneControl::LoadMascot(nuboHolder, "PostmanSceneCtrl"));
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
    // Without a timeline the caller still gets a length to wait, 1 second.
    if (!catchPlayable) return DefaultCatchSeconds;
    catchPlayable->SetTime(0.0);
    catchPlayable->Play();
    // Applies the rewound timeline's first pose at once instead of on the next update.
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
    // The grab may have moved the parcel to another parent, so the parent is restored before the
    // local position that is measured from it.
    transform()->SetParent(originParent.get(), false);
    transform()->SetLocalPosition(originLocalPos);
    transform()->SetLocalEulerAngles(engine::Vector3::zero());
    transform()->SetLocalScale(engine::Vector3::one());
}

}  // namespace TB::QL::Minigame
