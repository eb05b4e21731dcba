#pragma once

#include <string>
#include <vector>

#include "app/lesson/modularized/IModularized.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Modularized {

// The main flow's intro: the intro content of its type, loaded under the module and given the
// lesson's characters. Type None loads nothing.
class ModularizedIntro : public engine::Behaviour, public IModularized {
public:
    static constexpr const char* AddressFormat =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/LessonModularized/General/Activity(Intro_{0}).prefab";

    IntroType myType = IntroType::Default;

    void Setup(IntroType type, std::vector<int> characters);
    engine::Task<void> Load() override;
    void Clear() override;
    engine::GameObject* IntroCache() const { return introCache.get(); }

private:
    engine::Ref<engine::GameObject> introCache;
    std::vector<int> _characters;

    ENGINE_FIELDS(myType)
};

}  // namespace TB::QL::Lesson::Modularized
