#pragma once

#include "app/lesson/modularized/ChoosePathActivity.h"
#include <string>
#include <vector>

#include "app/lesson/modularized/IModularized.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Modularized {

class ChoosePathActivity;

// The main flow's board: the choose-path content of its type, loaded under the module, with one
// book per character of the lesson. A chosen book is passed on as OnCharacterChosen.
class ModularizedChoosePath : public engine::Behaviour, public IModularized {
public:
    static constexpr const char* AddressFormat =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/LessonModularized/General/Activity(ChoosePath_{0}).prefab";
    // The lesson whose board plays the long intro voice.
    static constexpr int LongIntroLessonId = 115;

    engine::Event<std::string> OnCharacterChosen;
    ChooseCharacterType myType = ChooseCharacterType::Default;
    bool longIntroVO = false;

    void Setup(int lessonId, ChooseCharacterType type, std::vector<std::string> characters, std::vector<engine::AssetRef> assets);
    engine::Task<void> Load() override;
    void Clear() override;
    void Pause();
    void Resume();
    ChoosePathActivity* Activity() const { return _activity.get(); }
    const std::vector<std::string>& Characters() const { return _characters; }

private:
    void HandlePathChosen(std::string character);

    engine::Ref<engine::GameObject> _cache;
    engine::Ref<ChoosePathActivity> _activity;
    std::vector<std::string> _characters;
    std::vector<engine::AssetRef> _assets;

    ENGINE_FIELDS(myType)
};

}  // namespace TB::QL::Lesson::Modularized
