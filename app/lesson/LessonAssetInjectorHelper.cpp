/*
 * Hands out assets in one of two ways: a non-empty jam list gives both lists to the overriders and
 * ends there, so the named slots are not visited; otherwise slots are matched to assets by name.
 */
#include "app/lesson/LessonAssetInjectorHelper.h"

#include <algorithm>

#include "app/lesson/LessonAssetInjectorBase.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void LessonAssetInjectorHelper::Inject() {
    if (!jamAssets.empty()) {
        for (auto* overrider : gameObject()->GetComponentsInChildren<ILessonAssetInjectorOverrider>(true)) {
            overrider->OverrideInject(injectAssets, jamAssets);
        }
        return;
    }
    for (auto* slot : gameObject()->GetComponentsInChildren<LessonAssetInjectorBase>(true)) {
        const std::string name = slot->AssetName();
        auto asset = std::find_if(injectAssets.begin(), injectAssets.end(), [&](const InjectAsset& a) { return a.AssetName() == name; });
        // A slot with no match, or whose first match has an empty prefab, is not called.
        if (asset != injectAssets.end() && !asset->AssetPrefab().empty()) slot->Inject(asset->AssetPrefab());
    }
}

}  // namespace TB::QL::Lesson
