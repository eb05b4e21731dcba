/*
 * Places an asset under assetHolder, or under the component's own transform when that is unset.
 * Address references load asynchronously through remote content, others are instantiated at once
 * from resources, and PlaceUnder finishes both.
 */
#include "app/lesson/LessonAssetInjector.h"

#include "app/downloads/RemoteContentsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

namespace {

void PlaceUnder(engine::GameObject* asset, engine::Transform* holder) {
    asset->transform()->SetParent(holder, false);
    asset->transform()->SetLocalPosition(engine::Vector3::zero());
    asset->transform()->SetLocalRotation(engine::Quaternion::identity());
    asset->transform()->SetLocalScale(engine::Vector3::one());
}

// Both parameters are held by value because the coroutine runs on after Inject has returned. The
// Ref shows whether the holder was destroyed meanwhile.
engine::Task<void> PlaceWhenLoaded(std::string address, engine::Ref<engine::Transform> holder) {
    auto instantiating = RemoteContentsManager::InstantiateContentsAsync(address, nullptr);
    engine::GameObject* asset = co_await instantiating;
    if (!asset) {
        engine::Debug::LogError("LessonAssetInjector: no asset at " + address);
    } else if (!holder) {
        // With the holder gone nothing would own the asset, so it is handed back.
        RemoteContentsManager::ReleaseContent(asset);
    } else {
        PlaceUnder(asset, holder.get());
    }
}

}  // namespace

void LessonAssetInjector::Inject(const engine::AssetRef& assetTemplate) {
    engine::Transform* holder = assetHolder ? assetHolder.get() : transform();
    if (assetTemplate.source == engine::AssetRef::Source::Address) {
        // Not awaited: Inject returns before the asset is in place.
        PlaceWhenLoaded(assetTemplate.path, holder);
        return;
    }
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(assetTemplate.path);
    if (!prefab) {
        engine::Debug::LogError("LessonAssetInjector on " + gameObject()->name() + ": no template " + assetTemplate.path);
        return;
    }
    PlaceUnder(prefab->Instantiate(holder), holder);
}

}  // namespace TB::QL::Lesson
