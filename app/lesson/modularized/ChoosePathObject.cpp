/*
 * Fills one book and turns its visual between back and front. Setup records the visual's pose, and
 * the turns and ResetPosition work from that record rather than from the current pose, so Setup
 * has to come first. Whether the character is learned is not stored but read from the runtime data
 * at each call.
 */
#include "app/lesson/modularized/ChoosePathObject.h"

#include "app/data/CharacterDictionary.h"
#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextMesh.h"
#include "engine/vector/SvgPicture.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson::Modularized {

void ChoosePathObject::Setup(const std::string& character, const engine::AssetRef& coverPicture, int /*slotIndex*/) {
    _character = character;
    _isEmpty = character.empty();
    for (auto* element : _enableElements)
        if (element) element->SetActive(!_isEmpty);
    for (auto* element : _emptyElements)
        if (element) element->SetActive(_isEmpty);
    if (!_isEmpty) {
        if (text) text->SetText(character);
        // A character the dictionary does not know still shows its text, but is not drawn by
        // characterDisplay.
        const Character* known = CharacterDictionary::FindCharacter(character, false);
        if (characterDisplay && known) DelayInvoker::Instance()->StartCoroutine(characterDisplay->Setup(known->VisualAsset, "", true, {}));
        if (cover && !coverPicture.empty()) {
            auto* picture = engine::GameObject::Create("CoverPicture", cover->transform());
            // Kept inactive until the picture, scale and order are set, so the component does not
            // become active half configured.
            picture->SetActive(false);
            auto* svg = picture->AddComponent<engine::vector::SvgPicture>();
            svg->picture = coverPicture;
            svg->pixelsPerUnit = 36.0f / 1.6f;
            svg->sortingOrder = 12;
            picture->SetActive(true);
        }
    }
    // This pose counts as the front, so the visual must not be turned away yet when Setup runs.
    if (visual) _originalInfo = {visual->localPosition(), visual->localRotation(), visual->localScale()};
    _hasSetup = true;
}

void ChoosePathObject::TurnFront(float delay, float duration, Callback callback) {
    if (!visual) {
        // The callback runs even with nothing to turn; a caller that counts finished turns would
        // otherwise wait forever.
        if (callback) callback();
        return;
    }
    // An earlier tween left running would compete with this one for the same rotation.
    tween::Kill(visual);
    auto turn = tween::LocalRotate(visual, _originalInfo.localRotation.eulerAngles(), duration).SetEase(tween::Ease::InOutQuad);
    turn.SetDelay(delay);
    turn.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void ChoosePathObject::TurnFrontImmediately() {
    if (visual) visual->SetLocalRotation(_originalInfo.localRotation);
}

// Half a turn about y from the recorded front: a front of 0 degrees gives -180. As it starts from
// the record, a second call does not turn the book to the front again.
void ChoosePathObject::TurnBack() {
    if (visual) visual->SetLocalEulerAngles(_originalInfo.localRotation.eulerAngles() - engine::Vector3{0, 180, 0});
}

void ChoosePathObject::ToggleSignature(bool on) {
    if (signature) signature->SetActive(on);
}

void ChoosePathObject::ResetPosition() {
    if (!visual) return;
    visual->SetLocalPosition(_originalInfo.localPosition);
    visual->SetLocalRotation(_originalInfo.localRotation);
    visual->SetLocalScale(_originalInfo.localScale);
}

bool ChoosePathObject::CheckIsEmpty() const {
    if (!_hasSetup) {
        engine::Debug::LogError(gameObject()->name() + " not set up !");
        // A book that was not set up counts as empty, so the board shows it at once and does not
        // check it for learning.
        return true;
    }
    return _isEmpty;
}

// Learned means a recorded proficiency above 0. An unknown character, absent data or a missing
// record all give false.
bool ChoosePathObject::CheckHasLearned() const {
    const Character* character = CharacterDictionary::FindCharacter(_character, false);
    if (!character) return false;
    const auto* data = DataManagement::RuntimeDataManager::CurrentCharactersData();
    int proficiency = 0;
    return data && data->GetProficiency(character->ID, proficiency) && proficiency > 0;
}

}  // namespace TB::QL::Lesson::Modularized
