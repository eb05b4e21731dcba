/*
 * Turns a scene name into a loader request and, on demand, calls back once the cover is in. The
 * overloads end in the one that takes a LoaderConfiguration, which replaces the type when the name
 * parses and hands the request to Loader. Callers that want the covered moment share one waiter,
 * which listens to the loader only while callbacks are pending.
 */
#include "app/shell/LoaderHelper.h"

#include <utility>
#include <vector>

#include "app/data/RuntimeDataManager.h"
#include "app/core/MiniGameType.h"
#include "app/shell/Loader.h"
#include "app/core/QLLogger.h"
#include "app/utils/IEventListener.h"
#include "engine/core/StaticState.h"
#include "engine/text/Format.h"

namespace TB::QL::Common {
namespace {

// Hears the running load until its cover is in, for the callers waiting for that moment.
class CoverWaiter : public Utils::IEventListener<Core::LoaderEventType> {
public:
    // An empty list means the waiter is not listening, so the first callback registers it; a
    // second one before FadeInFinish only joins the list and runs after the first.
    void Wait(std::function<void()> covered) {
        if (_waiting.empty()) Core::Loader::AddListener(this);
        _waiting.push_back(std::move(covered));
    }
    void OnEvent(Core::LoaderEventType type) override {
        if (type != Core::LoaderEventType::FadeInFinish) return;
        // Leaving and emptying the list come before the callbacks: one that waits again then finds
        // the list empty, registers the waiter anew and is kept for the next cover instead of
        // running in this loop.
        Core::Loader::RemoveListener(this);
        for (auto& covered : std::exchange(_waiting, {})) {
            if (covered) covered();
        }
    }

private:
    std::vector<std::function<void()>> _waiting;
};

CoverWaiter& Waiter() {
    static CoverWaiter waiter;
    static const engine::StaticStateReset reset("TB::QL::Common::LoaderHelper.CoverWaiter", [] { waiter = CoverWaiter(); });
    return waiter;
}

MiniGameContext CurrentMiniGameContext() { return DataManagement::RuntimeDataManager::CurrentMiniGameContext; }

Core::LoadingScreenType TypeFor(SceneName scene) {
    switch (scene) {
        case SceneName::LessonSelect: return Core::LoadingScreenType::LessonSelect;
        case SceneName::Book: return Core::LoadingScreenType::GradeRead;
        case SceneName::MiniGame:
            // The context is read at the moment of the request, so it has to be set before
            // LoadScene is called for a mini-game.
            switch (CurrentMiniGameContext()) {
                case MiniGameContext::Practise: return Core::LoadingScreenType::PracticeAfterLesson;
                case MiniGameContext::Review: return Core::LoadingScreenType::LessonReview;
                default: return Core::LoadingScreenType::Normal;
            }
        default: return Core::LoadingScreenType::Normal;
    }
}

}  // namespace

bool LoaderHelper::LoadScene(Core::LoaderConfiguration configs) {
    SceneName scene = SceneName::StartScene;
    if (TryParseSceneName(configs.SceneName, scene)) configs.Type = TypeFor(scene);
    QLLogger::Log("LoaderHelper",
                  engine::Format("load scene from {0} to {1}.", Core::Loader::LastLoadedScene(), ToString(scene)),
                  QLLogger::Type::CachedLog);
    return Core::Loader::LoadScene(configs);
}

bool LoaderHelper::LoadScene(SceneName sceneName, float delayBeforeStartLoading) {
    return LoadScene(Core::LoaderConfiguration{ToString(sceneName), Core::LoadingScreenType::Normal, false, 0.0f,
                                        delayBeforeStartLoading});
}

bool LoaderHelper::LoadScene(SceneName sceneName) { return LoadScene(sceneName, 0.0f); }

bool LoaderHelper::LoadScene(SceneName sceneName, std::function<void()> covered) {
    // Waiting starts only after the loader took the request; otherwise the callback would fire on
    // the cover of the load already running.
    if (!LoadScene(sceneName)) return false;
    // The load has only begun: its first fade step, and so FadeInFinish, comes on a later frame.
    Waiter().Wait(std::move(covered));
    return true;
}

}  // namespace TB::QL::Common
