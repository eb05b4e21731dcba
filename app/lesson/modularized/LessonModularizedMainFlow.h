#pragma once

#include "TBFramework/common/SoundPlayer.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/ModularizedChoosePath.h"
#include "app/lesson/modularized/ModularizedEnding.h"
#include "app/lesson/modularized/ModularizedIntro.h"
#include <memory>
#include <string>
#include <vector>

#include "app/lesson/modularized/LessonModularizedFlow.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Lesson {
class LoadAnimalAsyncHelper;
}

namespace TB::QL::Lesson::Modularized {

class LessonModularizedConfigs;
class ModularizedChoosePath;
class ModularizedEnding;
class ModularizedIntro;

// The main flow of a modularized lesson: intro, choose-path board and ending, set up from the
// lesson's configuration asset, which it keeps until it is cleared.
class LessonModularizedMainFlow : public LessonModularizedFlow {
public:
    ModularizedIntro* intro = nullptr;
    ModularizedChoosePath* choosePath = nullptr;
    ModularizedEnding* ending = nullptr;
    TBCommon::SoundPlayer* sectorSoundPlayer = nullptr;

    LessonModularizedMainFlow();
    ~LessonModularizedMainFlow() override;

    // A configuration that cannot be loaded or read fails the task: the lesson cannot run
    // without its board.
    engine::Task<void> LoadConfigs(LessonType type, int lessonIndex, int characterId) override;
    engine::Task<void> LoadActivities() override;
    engine::Task<void> Initialize(LessonUtilsHolder* utilsHolder) override;
    void Toggle(bool enable) override;
    void StartFlow(Callback callback, CharacterCallback mainActivityFinishCallback) override;
    void ResumeFlow() override;
    void TrySkip() override;
    void Clear() override;
    int MyCharacterID() override { return -1; }

    LessonModularizedConfigs* CachedConfigs() const { return _cachedMainFlowConfigs.get(); }

private:
    void HandleOnCharacterChosen(std::string character);
    void FindModules();

    engine::Ref<LessonModularizedConfigs> _cachedMainFlowConfigs;
    std::unique_ptr<LoadAnimalAsyncHelper> _loadAnimalAsyncHelper;

    ENGINE_DERIVED_FIELDS(LessonModularizedFlow, intro, choosePath, ending, sectorSoundPlayer)
};

}  // namespace TB::QL::Lesson::Modularized
