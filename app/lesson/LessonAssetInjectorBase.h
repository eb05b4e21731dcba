#pragma once

#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"

namespace TB::QL::Lesson {

// A named asset slot of a sector template.
class LessonAssetInjectorBase : public engine::Behaviour {
public:
    virtual std::string AssetName() const = 0;
    virtual void Inject(const engine::AssetRef& assetTemplate) = 0;
};

}  // namespace TB::QL::Lesson
