/*
 * Drives one caterpillar through a round. DoInit builds the model and hooks the tap events,
 * DoStart brings it up with its billboard, and PlayCorrect or PlayWrong runs the reaction as a
 * coroutine. DoReload then brings it down and resets it for the next choice. The flag isFallback
 * tells the reload whether the caterpillar is down already, and _tweeners keeps the tweens so that
 * OnDestroy can stop them.
 */
#include "app/minigames/Caterpillar/CaterpillarChoice.h"

#include "app/minigames/TapObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

void CaterpillarChoice::SetData(const ChoiceData& data) {
    ChoiceRenderer::SetData(data);
    // An empty slot cannot be tapped.
    if (auto* tap = gameObject()->GetComponent<TapObject>()) tap->SetEnabled(data.Character != nullptr);
}

void CaterpillarChoice::WriteCharacter() {
    if (_svgCharacterTextMesh) _svgCharacterTextMesh->SetText(choiceData.Character ? choiceData.Character->CharacterName : std::string());
}

void CaterpillarChoice::PlayModel(const char* state) {
    if (caterpillarModel && caterpillarModel->animator) caterpillarModel->animator->Play(state);
}

void CaterpillarChoice::DoInit() {
    WriteCharacter();
    // The model is made once and kept for later rounds. The billboard hangs from its hand, so it
    // follows the model's animation.
    if (!caterpillarModel && WormModel && animalHolder) {
        engine::GameObject* model = engine::Instantiate(WormModel.get(), animalHolder.get(), false);
        model->SetActive(true);
        caterpillarModel = model->GetComponent<AttachPointModel>();
        model->transform()->SetLocalPosition(engine::Vector3::zero());
        model->transform()->SetLocalRotation(engine::Quaternion::identity());
        model->transform()->SetLocalScale(engine::Vector3::one());
        if (caterpillarModel && caterpillarModel->HandTran && Billboard) {
            Billboard->SetParent(caterpillarModel->HandTran.get(), false);
            Billboard->SetLocalPosition(engine::Vector3::zero());
            Billboard->SetLocalRotation(engine::Quaternion::identity());
        }
    }
    if (!_hooked) {
        // The tap activity judges; this caterpillar answers with its reaction.
        if (auto* tap = gameObject()->GetComponent<TapObject>()) {
            // Set only once a TapObject is found; until then a later DoInit tries again, and
            // afterwards the handlers are not added twice.
            _hooked = true;
            tap->OnCorrectEvent.Add(engine::Event<>::Handler([this] { PlayCorrect(); }));
            tap->OnWrongEvent.Add(engine::Event<>::Handler([this] { PlayWrong(); }));
        }
    }
    PlayModel("hide");
    TakePlace();
}

// Only x changes; y and z stay as the scene has them. Without a place set, the caterpillar stays
// where it is.
void CaterpillarChoice::TakePlace() {
    if (!_placeX) return;
    engine::Vector3 at = transform()->localPosition();
    at.x = *_placeX;
    transform()->SetLocalPosition(at);
}

void CaterpillarChoice::DoStart() {
    if (!choiceData.Character) {
        // An empty slot never comes up, so it counts as down and the reload skips its fallback.
        isFallback = true;
        return;
    }
    if (animalHolder) animalHolder->gameObject()->SetActive(true);
    PlayModel("appear");
    MoveBillboard(true, 0.0f);
    isFallback = false;
}

void CaterpillarChoice::MoveBillboard(bool raise, float delay) { StartCoroutine(BillboardRoutine(raise, delay)); }

engine::Routine CaterpillarChoice::BillboardRoutine(bool raise, float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    if (!Billboard) co_return;
    _tweeners.push_back(tween::LocalRotate(Billboard.get(), {0.0f, 0.0f, raise ? RaisedAngle : 0.0f}, BillboardMoveTime));
}

void CaterpillarChoice::PlayCorrect() { StartCoroutine(CorrectRoutine()); }

engine::Routine CaterpillarChoice::CorrectRoutine() {
    if (animation) animation->Play("JumpUp");
    if (animalHolder) _tweeners.push_back(tween::LocalMoveY(animalHolder.get(), 3.0f, 0.5f).SetEase(tween::Ease::OutExpo));
    if (TheSoundPlayer) TheSoundPlayer->Play(CorrectSound);
    co_await engine::WaitForSeconds(0.3f);
    if (startEffect) startEffect->Play();
    // The holder is hidden 0.3 s into its 0.5 s rise, so it vanishes on the way up as the effect
    // starts.
    if (animalHolder) animalHolder->gameObject()->SetActive(false);
}

void CaterpillarChoice::PlayWrong() { StartCoroutine(WrongRoutine()); }

engine::Routine CaterpillarChoice::WrongRoutine() {
    // Set before the first wait, so a reload starting meanwhile does not play the fallback a
    // second time.
    isFallback = true;
    PlayModel("dizzy");
    if (TheSoundPlayer) TheSoundPlayer->Play(WrongSound);
    co_await engine::WaitForSeconds(1.0f);
    PlayModel("fallback");
    MoveBillboard(false, 0.0f);
    co_await engine::WaitForSeconds(1.0f);
}

void CaterpillarChoice::DoReload() { StartCoroutine(ReloadRoutine()); }

engine::Routine CaterpillarChoice::ReloadRoutine() {
    // After a right answer or no tap the billboard is still raised and has to come down here,
    // because the next DoStart raises it again.
    if (!isFallback) {
        PlayModel("fallback");
        MoveBillboard(false, 0.0f);
    }
    // Place, height and text change only after the fallback has had its second, so the old
    // character stays on the sign until then.
    co_await engine::WaitForSeconds(1.0f);
    TakePlace();
    if (animalHolder) {
        engine::Vector3 at = animalHolder->localPosition();
        // Undoes the rise to 3.0 from CorrectRoutine; without it the next round would begin with
        // the caterpillar in the air.
        at.y = ReloadHeight;
        animalHolder->SetLocalPosition(at);
        _tweeners.push_back(tween::Scale(animalHolder.get(), engine::Vector3::one(), 0.0f));
        // An empty slot stays away: shown, it would carry a blank sign all round.
        animalHolder->gameObject()->SetActive(choiceData.Character != nullptr);
    }
    WriteCharacter();
}

void CaterpillarChoice::OnDestroy() {
    // The tweens move the holder and the billboard, not this object, so those still active are
    // stopped explicitly.
    for (auto& tweener : _tweeners)
        if (tweener.IsActive()) tweener.Kill();
    _tweeners.clear();
}

}  // namespace TB::QL::Minigame
