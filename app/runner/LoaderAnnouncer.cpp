/*
 * Logs loader events and turns the first arrival at the quit scene into a quit request, whether
 * the loader or a direct load brought it in; both routes end in Reached, whose recorded time
 * outlives the object.
 */
#include "app/runner/LoaderAnnouncer.h"

#include <cstdio>
#include <string>

#include "app/shell/Loader.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

namespace {
double reachedQuitSceneAt = -1.0;
}

LoaderAnnouncer::LoaderAnnouncer(std::string quitAtScene) : _quitAtScene(std::move(quitAtScene)) {
    reachedQuitSceneAt = -1.0;
    Core::Loader::AddListener(this);
    // The IsLoading test leaves a scene the loader is still bringing in to OnEvent, which waits
    // for FadeOutFinish; without it the quit would come while the cover is still up.
    _loadedDirectly = [this](engine::Scene scene, engine::LoadSceneMode) {
        if (!_quitAtScene.empty() && scene.name() == _quitAtScene && !Core::Loader::IsLoading()) Reached();
    };
    engine::SceneManager::sceneLoaded() += _loadedDirectly;
}

double LoaderAnnouncer::ReachedQuitSceneAt() { return reachedQuitSceneAt; }

LoaderAnnouncer::~LoaderAnnouncer() {
    engine::SceneManager::sceneLoaded() -= _loadedDirectly;
    Core::Loader::RemoveListener(this);
}

void LoaderAnnouncer::OnEvent(Core::LoaderEventType type) {
    engine::Debug::Log(std::string("quillora: loader: ") + Core::ToString(type) + " (" +
                       Core::Loader::PrevioutsLoadedScene() + " -> " + Core::Loader::LastLoadedScene() + ")");
    if (type != Core::LoaderEventType::FadeOutFinish || _quitAtScene.empty() || Core::Loader::LastLoadedScene() != _quitAtScene)
        return;
    Reached();
}

void LoaderAnnouncer::Reached() {
    // Both routes can fire and a scene can be entered twice, so only the first arrival sets the
    // time and quits.
    if (reachedQuitSceneAt >= 0.0) return;
    reachedQuitSceneAt = engine::Time::realtimeSinceStartupAsDouble();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", reachedQuitSceneAt);
    engine::Debug::Log("quillora: reached " + _quitAtScene + " after " + seconds + " s of game time; quitting");
    engine::Application::Quit(0);
}

}  // namespace TB::QL
