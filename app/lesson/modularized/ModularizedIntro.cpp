/*
 * Loads the intro content of the type given to Setup and passes it the lesson's characters. Setup
 * must run before Load, which reads both values; Clear releases the content and may be called when
 * nothing was loaded.
 */
#include "app/lesson/modularized/ModularizedIntro.h"

#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/modularized/IModularizedIntro.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson::Modularized {

using Core::DownloadContents::RemoteContentsManager;

void ModularizedIntro::Setup(IntroType type, std::vector<int> characters) {
    myType = type;
    _characters = std::move(characters);
}

engine::Task<void> ModularizedIntro::Load() {
    if (myType == IntroType::None) co_return;
    const std::string address = engine::Format(AddressFormat, ToString(myType));
    engine::GameObject* made = co_await RemoteContentsManager::InstantiateContentsAsync(address, transform());
    if (!made) throw std::runtime_error("the intro " + address + " could not be loaded");
    introCache = made;
    // The interface is found by casting each component on the content's root. The first match gets
    // the characters and ends the search; content without one is kept all the same.
    for (auto* component : made->GetComponents<engine::Component>()) {
        if (auto* intro = dynamic_cast<IModularizedIntro*>(component)) {
            intro->SetCharacters(_characters);
            break;
        }
    }
}

void ModularizedIntro::Clear() {
    if (!introCache) return;
    // Released before the reference is emptied, since the reference is the only hold this module
    // has on the content.
    RemoteContentsManager::ReleaseContent(introCache.get());
    introCache = {};
}

}  // namespace TB::QL::Lesson::Modularized
