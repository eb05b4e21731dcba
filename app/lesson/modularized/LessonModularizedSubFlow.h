#pragma once

#include "app/lesson/modularized/LessonModularizedAssetsDataHolder.h"
#include "app/lesson/modularized/LoadingScreenHelper.h"
#include "app/lesson/modularized/ModularizedInteraction.h"
#include "app/lesson/modularized/ModularizedMiniReading.h"
#include "app/lesson/modularized/ModularizedReadWrite.h"
#include "app/lesson/modularized/ModularizedTeaching.h"
#include <string>

#include "app/lesson/modularized/LessonModularizedFlow.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Modularized {

class LessonModularizedAssetsDataHolder;
class LoadingScreenHelper;
class ModularizedInteraction;
class ModularizedMiniReading;
class ModularizedReadWrite;
class ModularizedTeaching;

// One character's part of a modularized lesson, run in a fresh copy of the template behind the
// loading screen: its modules are set up from the character's row and assets, and its
// activities report the character learnt when the main one ends.
class LessonModularizedSubFlow : public LessonModularizedFlow {
public:
    ModularizedInteraction* interaction = nullptr;
    ModularizedTeaching* teaching = nullptr;
    ModularizedReadWrite* readWrite = nullptr;
    ModularizedMiniReading* miniReading = nullptr;
    LoadingScreenHelper* loadingScreenHelper = nullptr;

    int CharacterId() const { return _myCharacterId; }

    engine::Task<void> ShowLoadingScreen() override;
    // A configuration that cannot be loaded or read, or a character without its row, fails the
    // task: nothing of the character could run.
    engine::Task<void> LoadConfigs(LessonType type, int lessonIndex, int characterId) override;
    engine::Task<void> Initialize(LessonUtilsHolder* utilsHolder) override;
    void Toggle(bool enable) override;
    void StartFlow(Callback callback, CharacterCallback mainActivityFinishCallback) override;
    void ResumeFlow() override {}
    void TrySkip() override;
    void Clear() override;
    int MyCharacterID() override { return _myCharacterId; }

    LessonModularizedAssetsDataHolder* ConfigsCache() const { return _subFlowConfigsCache.get(); }

private:
    void FindModules();

    engine::Ref<LessonModularizedAssetsDataHolder> _subFlowConfigsCache;
    int _myCharacterId = 0;
    LessonUtilsHolder* _utilsHolder = nullptr;

    ENGINE_DERIVED_FIELDS(LessonModularizedFlow, interaction, teaching, readWrite, miniReading, loadingScreenHelper)
};

}  // namespace TB::QL::Lesson::Modularized
