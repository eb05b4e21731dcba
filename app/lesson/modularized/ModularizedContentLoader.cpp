/*
 * Creates configuration objects from their addresses, switches them off and hands them to the
 * caller, who gives them back through Release.
 */
#include "app/lesson/modularized/ModularizedContentLoader.h"

#include "app/downloads/RemoteContentsManager.h"

namespace TB::QL::Lesson::Modularized {

// The address is taken by value so that it stays alive in the coroutine across the wait and can be
// named in the error.
engine::Task<engine::GameObject*> ModularizedContentLoader::LoadObject(std::string address) {
    if (address.empty()) throw std::runtime_error("a configuration asset without address");
    engine::GameObject* made = co_await Core::DownloadContents::RemoteContentsManager::InstantiateContentsAsync(address);
    if (!made) throw std::runtime_error("the configuration asset " + address + " could not be loaded");
    made->SetActive(false);
    co_return made;
}

void ModularizedContentLoader::Release(engine::GameObject* object) {
    if (object) Core::DownloadContents::RemoteContentsManager::ReleaseContent(object);
}

}  // namespace TB::QL::Lesson::Modularized
