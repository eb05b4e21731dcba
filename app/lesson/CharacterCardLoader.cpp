/*
 * Builds a card from a prefab and draws a character on it. Both set-up calls destroy the old card,
 * build a new one and then show the character, so none of the old card's state carries over.
 */
#include "app/lesson/CharacterCardLoader.h"

#include "app/activities/CharacterCard.h"
#include "app/activities/SVGCharacterCreator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Lesson {

CharacterCard* CharacterCardLoader::Card() const { return _card.get(); }

void CharacterCardLoader::Setup(int characterID) {
    Rebuild();
    // Only ids from 1 up count as forced; the default -1 lets the lesson character through.
    Show(overrideCharacterID >= 1 ? overrideCharacterID : characterID);
}

void CharacterCardLoader::ForceSetup(int characterID) {
    overrideCharacterID = characterID;
    Rebuild();
    Show(characterID);
}

void CharacterCardLoader::Rebuild() {
    if (_card) engine::Destroy(_card->gameObject());
    // Emptied before the load, so that after a failed load Show finds no card and does nothing.
    _card = nullptr;
    const engine::Prefab* cardTemplate = engine::Resources::LoadPrefab(RESOURCES_PATH);
    if (!cardTemplate) {
        engine::Debug::LogError(std::string("CharacterCardLoader on ") + gameObject()->name() + ": no card at " + RESOURCES_PATH);
        return;
    }
    engine::GameObject* instance = cardTemplate->Instantiate();
    instance->transform()->SetParent(transform(), true);
    // Position and scale are set after parenting, since they are relative to the new parent.
    instance->transform()->SetLocalPosition(engine::Vector3::zero());
    instance->transform()->SetLocalScale(engine::Vector3::one());
    _card = instance->GetComponent<CharacterCard>();
    if (auto* group = instance->GetComponent<engine::SortingGroup>()) group->SetSortingOrder(_orderInLayer);
}

void CharacterCardLoader::Show(int characterID) {
    if (!_card) return;
    _card->Setup(characterID);
    _card->ToggleCharacterRenderer(_toggleCharacterRenderer);
}

void CharacterCardLoader::ToggleShowCharacterRenderer(bool on) {
    if (_card) {
        _card->ToggleCharacterRenderer(on);
    } else {
        // With no card yet, the choice waits in the field until Show applies it.
        _toggleCharacterRenderer = on;
    }
}

}  // namespace TB::QL::Lesson
