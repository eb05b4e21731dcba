/*
 * Loads the ending content chosen by Setup, hands it the characters and hides it until it is
 * wanted. Setup must come before Load, and Clear releases what Load kept.
 */
#include "app/lesson/modularized/ModularizedEnding.h"

#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/modularized/EndingSeries.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson::Modularized {

using Core::DownloadContents::RemoteContentsManager;

void ModularizedEnding::Setup(EndingType type, std::vector<int> characters) {
    _type = type;
    _characterArray = std::move(characters);
}

engine::Task<void> ModularizedEnding::Load() {
    // Returns before anything is hidden, so with None the module's object keeps its active state.
    if (_type == EndingType::None) co_return;
    const std::string address = engine::Format(AddressFormat, ToString(_type));
    engine::GameObject* made = co_await RemoteContentsManager::InstantiateContentsAsync(address, transform());
    if (!made) throw std::runtime_error("the ending " + address + " could not be loaded");
    _endingCache = made;
    // Content without an EndingSeries on its root is still kept, just without the characters.
    if (auto* series = made->GetComponent<EndingSeries>()) series->Setup(_characterArray);
    // Hides the module's own object, and with it the content loaded beneath.
    gameObject()->SetActive(false);
}

void ModularizedEnding::Clear() {
    if (!_endingCache) return;
    RemoteContentsManager::ReleaseContent(_endingCache.get());
    _endingCache = {};
}

}  // namespace TB::QL::Lesson::Modularized
