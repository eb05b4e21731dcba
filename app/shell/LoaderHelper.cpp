#include "app/shell/LoaderHelper.h"

#include "app/data/RuntimeDataManager.h"
#include "app/core/MiniGameType.h"
#include "app/shell/Loader.h"
#include "app/core/QLLogger.h"
#include "engine/text/Format.h"

namespace TB::QL::Common {
namespace {


MiniGameContext CurrentMiniGameContext() { return DataManagement::RuntimeDataManager::CurrentMiniGameContext; }

Core::LoadingScreenType TypeFor(SceneName scene) {
    switch (scene) {
        case SceneName::LessonSelect: return Core::LoadingScreenType::LessonSelect;
        case SceneName::Book: return Core::LoadingScreenType::GradeRead;
        case SceneName::MiniGame:
            switch (CurrentMiniGameContext()) {
                case MiniGameContext::Practise: return Core::LoadingScreenType::PracticeAfterLesson;
                case MiniGameContext::Review: return Core::LoadingScreenType::LessonReview;
                default: return Core::LoadingScreenType::Normal;
            }
        default: return Core::LoadingScreenType::Normal;
    }
}

}  // namespace

void LoaderHelper::LoadScene(Core::LoaderConfiguration configs) {
    SceneName scene = SceneName::StartScene;
    if (TryParseSceneName(configs.SceneName, scene)) configs.Type = TypeFor(scene);
    QLLogger::Log("LoaderHelper",
                  engine::Format("load scene from {0} to {1}.", Core::Loader::LastLoadedScene(), ToString(scene)),
                  QLLogger::Type::CachedLog);
    Core::Loader::LoadScene(configs);
}

void LoaderHelper::LoadScene(SceneName sceneName, float delayBeforeStartLoading) {
    LoadScene(Core::LoaderConfiguration{ToString(sceneName), Core::LoadingScreenType::Normal, false, 0.0f,
                                        delayBeforeStartLoading});
}

void LoaderHelper::LoadScene(SceneName sceneName) { LoadScene(sceneName, 0.0f); }

}  // namespace TB::QL::Common
