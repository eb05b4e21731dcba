#pragma once

#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson {

// An asset for an injected slot: its slot name and the object template placed there.
struct InjectAsset {
    std::string _assetName;
    engine::AssetRef _assetPrefab;

    const std::string& AssetName() const { return _assetName; }
    const engine::AssetRef& AssetPrefab() const { return _assetPrefab; }
};
ENGINE_JSON_RECORD(InjectAsset, _assetName, _assetPrefab)

// An injector that places the assets of its correct and jam items itself.
class ILessonAssetInjectorOverrider {
public:
    virtual ~ILessonAssetInjectorOverrider() = default;
    virtual void OverrideInject(const std::vector<InjectAsset>& correctAssets, const std::vector<InjectAsset>& jamAssets) = 0;
};

}  // namespace TB::QL::Lesson
