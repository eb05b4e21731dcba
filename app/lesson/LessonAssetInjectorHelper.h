#pragma once

#include <vector>

#include "app/lesson/InjectAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// Places assets into the slots on its object and below (inactive ones included). With jam
// assets the injectors that place their own items' assets do it; otherwise each named slot
// takes the first asset of its name. Main thread only.
class LessonAssetInjectorHelper : public engine::Behaviour {
public:
    std::vector<InjectAsset> injectAssets;
    std::vector<InjectAsset> jamAssets;

    void Inject();

private:
    ENGINE_FIELDS(injectAssets, jamAssets)
};

}  // namespace TB::QL::Lesson
