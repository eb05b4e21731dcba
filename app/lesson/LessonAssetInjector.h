#pragma once

#include <string>

#include "app/lesson/LessonAssetInjectorBase.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// Places its asset under `assetHolder`, at the holder's origin and unit scale. A built-in
// template is placed at once; a downloadable one when it has come. Main thread only.
class LessonAssetInjector : public LessonAssetInjectorBase {
public:
    std::string assetName;
    engine::Ref<engine::Transform> assetHolder;

    std::string AssetName() const override { return assetName; }
    void Inject(const engine::AssetRef& assetTemplate) override;

private:
    ENGINE_FIELDS(assetName, assetHolder)
};

}  // namespace TB::QL::Lesson
