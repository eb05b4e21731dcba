/*
 * Shared support for the shell tests: a listener that logs loader events, a scene controller the
 * test can hold back, and a fixture that registers the scenes they need. SetUp points the
 * controller's static journal at the fixture's own vector. A scene registered through
 * RegisterScriptedScene then creates a ScriptedScene when it is built, and its life steps land in
 * that journal as "name:step". Tests load through LoadAndFinish or the loader itself and
 * afterwards read the journal, the recorder's lists or the controller found by name.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/BaseScene.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderTemplates.h"
#include "app/core/SceneName.h"
#include "app/shell/SceneStandIn.h"
#include "app/utils/IEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "platform/engine/ui/UITest.h"

namespace TB::QL::testing {

// Hears the loader's events as "Event@frame".
class LoaderEventRecorder : public Utils::IEventListener<Core::LoaderEventType> {
public:
    // The loader is handed this object's address, so the recorder has to leave the list before it
    // dies. Tying both to the lifetime makes a local recorder enough.
    LoaderEventRecorder() { Core::Loader::AddListener(this); }
    ~LoaderEventRecorder() override { Core::Loader::RemoveListener(this); }

    // The three lists grow together, so one index describes one event. The callback comes last and
    // therefore finds its own event already recorded.
    void OnEvent(Core::LoaderEventType type) override {
        events.push_back(type);
        frames.push_back(engine::Time::frameCount());
        times.push_back(engine::Time::time());
        if (onEvent) onEvent(type);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto type : events) names.push_back(Core::ToString(type));
        return names;
    }
    // Frame of the first event of that type, -1 when none came.
    int FrameOf(Core::LoaderEventType type) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == type) return frames[i];
        return -1;
    }
    // The scan runs from the front: with the same type at 0.5 and 2.0 it gives 0.5. A missing
    // event gives -1, which would pass a plain "came earlier than" comparison, so check that the
    // event came first.
    float TimeOf(Core::LoaderEventType type) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == type) return times[i];
        return -1.0f;
    }

    std::vector<Core::LoaderEventType> events;
    std::vector<int> frames;
    std::vector<float> times;
    std::function<void(Core::LoaderEventType)> onEvent;
};

// A scene controller whose initialisation the test decides: it releases the loader only when
// told to, and records its life.
class ScriptedScene : public DataManagement::BaseScene {
public:
    // Static because the scene builder creates the controllers, leaving the test no instance to
    // configure beforehand. Scenes share it, so their entries stand in the order they happened;
    // null turns noting off.
    static inline std::vector<std::string>* journal = nullptr;
    // When false, DoInitialize keeps the callback for the test to call.
    static inline bool releaseAtOnce = true;

    bool ReadyForInteraction() const override { return started; }
    void SetReadyForInteraction(bool ready) override { started = ready; }

    std::function<void()> pendingDone;
    bool started = false;
    int skips = 0;

protected:
    // The base gets an empty callback, which leaves the release of the loader to this override.
    // The flag is read after the base has finished, so a test may still change it until then.
    engine::Routine DoInitialize(std::function<void()> done) override {
        Note("initialize");
        co_await BaseScene::DoInitialize({});
        if (releaseAtOnce) {
            if (done) done();
        } else {
            // May be empty if the caller passed no callback; calling it then would throw
            // std::bad_function_call.
            pendingDone = std::move(done);
        }
    }
    void DoStart() override {
        started = true;
        Note("start");
    }
    // Noted after the base has ended, whereas "initialize" is noted before the base begins.
    void DoEnd() override {
        BaseScene::DoEnd();
        Note("end");
    }
    void DoSkipLogic() override { ++skips; }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(gameObject()->name() + ":" + what);
    }
};

// A world with the app's scenes (stand-ins), the scene "Empty" and the loader's templates.
class ShellTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        ScriptedScene::journal = &journal;
        // A static outlives the test, so a test that set it to false would otherwise hold back the
        // scenes of the next one.
        ScriptedScene::releaseAtOnce = true;
        engine::SceneManager::Register(Core::Loader::EmptySceneName, [](engine::Scene) {});
        for (const auto scene : Common::AllSceneNames) {
            // The builder runs later, when the scene loads, so it keeps its own copy of the name.
            engine::SceneManager::Register(Common::ToString(scene),
                                           [name = Common::ToString(scene)](engine::Scene) { Core::SceneStandIn::Build(name); });
        }
        Core::LoaderTemplates::Register();
    }
    // The journal is detached first: the vector dies with the fixture, and scenes ending during
    // the base's tear-down must not write to it.
    void TearDown() override {
        ScriptedScene::journal = nullptr;
        UITest::TearDown();
    }

    // A scene whose controller is a ScriptedScene on a root object of the scene's name.
    static void RegisterScriptedScene(const std::string& name) {
        // The object bears the scene's name because Scripted looks it up by that name and Note
        // uses it as the prefix.
        engine::SceneManager::Register(name, [name](engine::Scene) {
            engine::GameObject::Create(name)->AddComponent<ScriptedScene>();
        });
    }
    static ScriptedScene* Scripted(const std::string& name) {
        auto* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<ScriptedScene>() : nullptr;
    }
    // False means either that the loader refused the request, which returns without running a
    // frame, or that loading outlasted the timeout.
    bool LoadAndFinish(const std::string& scene, float timeout = 5.0f) {
        if (!Core::Loader::LoadScene({scene})) return false;
        return RunUntil([] { return !Core::Loader::IsLoading(); }, timeout);
    }

    std::vector<std::string> journal;
};

}  // namespace TB::QL::testing
