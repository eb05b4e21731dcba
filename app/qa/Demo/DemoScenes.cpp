/*
 * Turns one table of names and builders into registered scenes, a list of names and the QL.Demo
 * console command. Register stores a function per entry under the prefixed name, and the demo is
 * built when the scene manager calls that function. The command takes a name without the prefix,
 * looks up the registered scene and loads it. A new entry in the table therefore reaches all three
 * without other changes.
 */
#include "app/qa/Demo/DemoScenes.h"

#include <functional>
#include <utility>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/core/SceneName.h"
#include "app/qa/Demo/PaintingExampleScenes.h"
#include "app/qa/Demo/ProgressChoiceTest.h"
#include "app/qa/Demo/SonelVoiceDemo.h"
#include "app/qa/Demo/TBGesturesExample.h"
#include "app/qa/Demo/TBNativeUtilityDemo.h"
#include "app/qa/Demo/TBOrientationControllerDemo.h"
#include "app/qa/Demo/TBSortingProxyExample.h"
#include "app/qa/Demo/TBWeChatExample.h"
#include "app/qa/Demo/WebViewOrientationExample.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/diagnostics/Debug.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/SceneSounds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::QA {

namespace {

// Each demo by name, with what builds its scene.
const std::vector<std::pair<std::string, std::function<void()>>>& Demos() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid. The order here is the order in which Names and the console list the demos.
    static const std::vector<std::pair<std::string, std::function<void()>>> demos = {
        {"SonelVoice", [] { SonelVoiceDemo::Create(); }},
        {"OrientationController", [] { Base::OrientationController::Demo::TBOrientationControllerDemo::Create(); }},
        {"ProgressChoice", [] { engine::GameObject::Create("Test")->AddComponent<::Test::Test>(); }},
        {"Gestures", [] { TBGesturesExample::Create(); }},
        {"WebViewOrientation", [] { WebViewOrientationExample::Create(); }},
        {"NativeUtility", [] { TBNativeUtilityDemo::Create(); }},
        {"SortingProxy", [] { TBSortingProxyExample::CreateScene(); }},
        {"WeChat", [] { TBWeChatExample::Create(); }},
        {"Painting", [] { PaintingExampleScenes::BuildChooser(); }},
    };
    return demos;
}

// Every demo scene's way out: the app's back button, over the demo, to the hub (the back key too).
void AddBackButton() {
    engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas("DemoBackCanvas", nullptr, nullptr, {1920, 1080}, 0.5f);
    // 900 lies above the 800 that PaintingExampleScenes gives its canvases, which keeps the button
    // on top of them.
    if (auto* sorting = canvas.Get<engine::ui::Canvas>()) sorting->SetSortingOrder(900);
    auto* back = Core::UIBackButton::Place(canvas);
    back->ToggleDoubleTap(false);
    back->Setup([] { Common::LoaderHelper::LoadScene(Common::SceneName::MainHub); });
}

}  // namespace

std::vector<std::string> DemoScenes::Names() {
    std::vector<std::string> names;
    for (const auto& [name, build] : Demos()) names.push_back(name);
    return names;
}

void DemoScenes::Register() {
    // The painting chooser exists twice: as "ParentScene", registered here, and as
    // "Demo_Painting", from the table. Both open the drawing scenes this call registers, and those
    // lead back to "ParentScene". Without the call the chooser's buttons would have no scenes to
    // go to.
    PaintingExampleScenes::Register();
    for (const auto& [name, build] : Demos()) {
        // The function outlives this loop, so it keeps its own copies of the builder and of the
        // joined name, e.g. "Demo_Gestures" for "Gestures".
        engine::SceneManager::Register(ScenePrefix + name, [build = build, scene = ScenePrefix + name](engine::Scene) {
            engine::ui::UIBuilder::EnsureEventSystem();
            // The shell's button sounds, for the back button's click.
            Core::SceneSounds::Place(scene);
            // The builder's result is dropped. One that makes nothing, as when
            // SonelVoiceDemo::Create returns null, still leaves a scene with a way out.
            build();
            AddBackButton();
        });
    }
    Base::TBConsole::RegisterCommand("QL.Demo", "Opens a demo scene by name; no name lists them (test mode only).",
                                     [](const std::vector<std::string>& args) {
                                         // Asked on each call and not at registration, so the
                                         // command follows test mode being switched on or off
                                         // later.
                                         if (!Base::TBBaseTestMode::Instance()->IsEnabled()) {
                                             engine::Debug::LogWarning("QL.Demo: the demo scenes need test mode.");
                                             return;
                                         }
                                         // Built before the arguments are looked at, because both
                                         // the call without a name and the one with an unknown
                                         // name print it.
                                         std::string list;
                                         for (const auto& name : Names()) list += (list.empty() ? "" : ", ") + name;
                                         if (args.empty()) {
                                             engine::Debug::Log("QL.Demo: " + list);
                                             return;
                                         }
                                         // Words after the first are ignored. The prefix also
                                         // limits the command to the demos: "ParentScene" is
                                         // looked up as "Demo_ParentScene" and refused, although a
                                         // scene of the bare name is registered.
                                         const std::string scene = ScenePrefix + args.front();
                                         if (!engine::SceneManager::IsRegistered(scene)) {
                                             engine::Debug::LogWarning("QL.Demo: no demo \"" + args.front() + "\"; there are " + list + ".");
                                             return;
                                         }
                                         engine::Debug::Log("QL.Demo: opening " + scene);
                                         engine::SceneManager::LoadSceneAsync(scene);
                                     });
}

}  // namespace TB::QL::QA
