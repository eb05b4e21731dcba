#include "TBFramework/remotecontent/TBRemoteContentManager.h"

#include "TBFramework/remotecontent/TBRemoteContentUIGeneric.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/SceneFile.h"

namespace TB::Common::RemoteContent {

TBRemoteContentDeclinedError::TBRemoteContentDeclinedError()
    : std::runtime_error("The download of the content was declined, so it was not loaded.") {}

namespace {
template <class T>
TBAsyncOperationHandle<T> NotYet() {
    engine::TaskCompletionSource<T> source;
    source.TrySetException(std::make_exception_ptr(std::runtime_error("not built yet")));
    return TBAsyncOperationHandle<T>(source.GetTask());
}
}  // namespace

bool TBRemoteContentManager::Initialized() { return false; }
engine::Task<void> TBRemoteContentManager::InitializeAsync(std::function<void()>) { return {}; }
TBAsyncOperationHandle<AssetLoadingResult> TBRemoteContentManager::PrepareContentForLoadAsync(std::string) { return NotYet<AssetLoadingResult>(); }
TBAsyncOperationHandle<AssetLoadingResult> TBRemoteContentManager::PrepareContentForLoadAsync(std::vector<std::string>) { return NotYet<AssetLoadingResult>(); }
TBAsyncOperationHandle<bool> TBRemoteContentManager::VerifyContentOnDiskAsync(std::string) { return NotYet<bool>(); }
TBAsyncOperationHandle<bool> TBRemoteContentManager::VerifyContentOnDiskAsync(std::vector<std::string>) { return NotYet<bool>(); }
TBAsyncOperationHandle<float> TBRemoteContentManager::GetDownloadSizeAsync(std::vector<std::string>) { return NotYet<float>(); }
template <class T>
TBAsyncOperationHandle<std::shared_ptr<const T>> TBRemoteContentManager::LoadContentAsync(std::string, bool) { return NotYet<std::shared_ptr<const T>>(); }
TBAsyncOperationHandle<engine::GameObject*> TBRemoteContentManager::InstantiateAsync(std::string) { return NotYet<engine::GameObject*>(); }
TBAsyncOperationHandle<engine::GameObject*> TBRemoteContentManager::InstantiateAsync(std::string, engine::Transform*) { return NotYet<engine::GameObject*>(); }
TBAsyncOperationHandle<engine::GameObject*> TBRemoteContentManager::InstantiateAsync(std::string, engine::Vector3, engine::Quaternion) { return NotYet<engine::GameObject*>(); }
TBAsyncOperationHandle<engine::Scene> TBRemoteContentManager::LoadSceneAsync(std::string, engine::LoadSceneMode) { return NotYet<engine::Scene>(); }
engine::GameObject* TBRemoteContentManager::Instantiate(std::string) { return nullptr; }
engine::Scene TBRemoteContentManager::LoadScene(std::string, engine::LoadSceneMode) { return {}; }
template <class T>
std::shared_ptr<const T> TBRemoteContentManager::LoadContent(std::string) { return nullptr; }
template <class T>
std::vector<std::shared_ptr<const T>> TBRemoteContentManager::LoadContent(std::vector<std::string>, std::function<void(const std::shared_ptr<const T>&)>) { return {}; }
void TBRemoteContentManager::Release(const std::shared_ptr<const engine::TextAsset>&) {}
void TBRemoteContentManager::Release(const std::shared_ptr<const engine::PrefabFile>&) {}
void TBRemoteContentManager::Release(const std::shared_ptr<const engine::SceneFile>&) {}
void TBRemoteContentManager::Release(engine::GameObject*) {}
void TBRemoteContentManager::DeleteCache(std::string) {}
void TBRemoteContentManager::DeleteCache(std::vector<std::string>) {}
void TBRemoteContentManager::KillAllTasks() {}
ITBRemoteContentUI& TBRemoteContentManager::UserInterface() { static TBRemoteContentUIGeneric ui; return ui; }
int TBRemoteContentManager::ActiveTaskCount() { return 0; }

template TBAsyncOperationHandle<std::shared_ptr<const engine::TextAsset>> TBRemoteContentManager::LoadContentAsync<engine::TextAsset>(std::string, bool);
template TBAsyncOperationHandle<std::shared_ptr<const engine::PrefabFile>> TBRemoteContentManager::LoadContentAsync<engine::PrefabFile>(std::string, bool);
template TBAsyncOperationHandle<std::shared_ptr<const engine::SceneFile>> TBRemoteContentManager::LoadContentAsync<engine::SceneFile>(std::string, bool);
template std::shared_ptr<const engine::TextAsset> TBRemoteContentManager::LoadContent<engine::TextAsset>(std::string);
template std::shared_ptr<const engine::PrefabFile> TBRemoteContentManager::LoadContent<engine::PrefabFile>(std::string);
template std::shared_ptr<const engine::SceneFile> TBRemoteContentManager::LoadContent<engine::SceneFile>(std::string);
template std::vector<std::shared_ptr<const engine::TextAsset>> TBRemoteContentManager::LoadContent<engine::TextAsset>(
    std::vector<std::string>, std::function<void(const std::shared_ptr<const engine::TextAsset>&)>);
template std::vector<std::shared_ptr<const engine::PrefabFile>> TBRemoteContentManager::LoadContent<engine::PrefabFile>(
    std::vector<std::string>, std::function<void(const std::shared_ptr<const engine::PrefabFile>&)>);

}  // namespace TB::Common::RemoteContent
