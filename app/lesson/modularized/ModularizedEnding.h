#pragma once

#include <vector>

#include "app/lesson/modularized/IModularized.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Modularized {

// The main flow's ending: the ending content of its type, loaded under the module, which then
// stays hidden until the main flow's content shows it. Type None loads nothing.
class ModularizedEnding : public engine::Behaviour, public IModularized {
public:
    static constexpr const char* AddressFormat =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/LessonModularized/General/EndingSeries_{0}.prefab";

    void Setup(EndingType type, std::vector<int> characters);
    engine::Task<void> Load() override;
    void Clear() override;
    engine::GameObject* EndingCache() const { return _endingCache.get(); }

private:
    EndingType _type = EndingType::Default;
    engine::Ref<engine::GameObject> _endingCache;
    std::vector<int> _characterArray;

    ENGINE_FIELDS(_type)
};

}  // namespace TB::QL::Lesson::Modularized
