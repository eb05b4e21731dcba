#pragma once

#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Modularized {

// A radical's assets in a comprehensive lesson: the picture its board element and attach scene
// show, and its teaching template.
struct RadicalModularizedAssetsData {
    std::string RadicalName;
    engine::AssetRef Teaching;
    engine::AssetRef TeachingModule;
};
ENGINE_JSON_RECORD(RadicalModularizedAssetsData, RadicalName, Teaching, TeachingModule)

// One radical's configuration asset, the root component of the content file at the radical's
// per-character address.
class RadicalModularizedAssetsDataHolder : public engine::Behaviour {
public:
    RadicalModularizedAssetsData Data;

private:
    ENGINE_FIELDS(Data)
};

}  // namespace TB::QL::Lesson::Modularized
