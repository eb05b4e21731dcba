/*
 * Plays a list of mini-games unattended and ends the app with exit code 0 when all pass and 1
 * otherwise. ParseGames turns the option's text into the list, and the constructor hands it to a
 * driver on an object that survives scene loads. The driver's coroutine plays one game at a time,
 * while activity events tell it which game started and finished and start the handlers that play
 * it. Both sides meet in the driver's members, which Play resets for each game.
 */
#include "app/runner/AutoTestMiniGames.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/activities/Activity.h"
#include "app/core/SceneName.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/minigames/MiniGameActivity.h"
#include "app/minigames/MiniGameManager.h"
#include "app/qa/LessonActivityAutoHandler.h"
#include "app/qa/LessonTestController.h"
#include "app/qa/MiniGameAutoHandler.h"
#include "app/runner/AutoTestStart.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace TB::QL {

namespace {

using Bus = Base::EventAggregator::TBBaseEventAggregator;
using DataManagement::RuntimeDataManager;

using AutoTestStart::Say;

bool InScene(Common::SceneName scene) { return AutoTestStart::InScene(Common::ToString(scene)); }

// Plays the games one after another from a hidden object kept across scene loads.
class MiniGameTestDriver : public engine::Behaviour {
public:
    std::vector<AutoTestMiniGames::Game> games;

protected:
    void Start() override { StartCoroutine(Drive()); }
    // Covers a driver destroyed in the middle of a run, whose subscriptions would otherwise stay
    // on the bus. After a normal end it repeats a removal already made, which Listen allows.
    void OnDestroy() override { Listen(false); }

private:
    engine::Routine Drive() {
        bool ready = false;
        // The routine reports through the reference, as awaiting it yields no value. If the hub is
        // not reached, no game is tried and the app ends with code 1.
        co_await AutoTestStart::HubInTestMode(ready);
        if (!ready) {
            engine::Application::Quit(1);
            co_return;
        }
        Listen(true);
        std::string failed;
        for (const auto& game : games) {
            co_await Play(game);
            // A failed game does not stop the run; its name is collected, as in "A, B", and
            // decides the exit code at the end.
            if (!_pass) failed += (failed.empty() ? "" : ", ") + game.name;
        }
        Listen(false);
        Say(failed.empty() ? "every mini-game passed" : "failed mini-games: " + failed);
        engine::Application::Quit(failed.empty() ? 0 : 1);
    }

    engine::Routine Play(AutoTestMiniGames::Game game) {
        const std::string name = game.name;
        const MiniGameType type = game.type;
        // Lowered first, so each early return below counts as a failure without setting anything.
        _pass = false;
        _finished = false;
        _game = nullptr;
        _unplayed.clear();
        while (Core::Loader::IsLoading()) co_await engine::NextFrame();
        // As the menu's card stays grey: a game for more characters than the child knows would
        // ask nothing and end at once.
        const auto unlocked = MiniGameManager::GetUnlockedList();
        if (std::find(unlocked.begin(), unlocked.end(), type) == unlocked.end()) {
            Say("mini-game " + name + " Fail: locked, the child has learnt too few characters for it");
            co_return;
        }
        // A game with its own template address skips this check; the others need their content
        // only when it is not built into the app.
        if (game.templateAddress.empty() && !Common::RemotePackageHelper::IsMiniGameInIPA(type)) {
            std::vector<std::string> addresses = {MiniGameManager::TemplateAddress(type)};
            const auto prepared = co_await Core::DownloadContents::RemoteContentsManager::PrepareContents(addresses, "AutoTest");
            if (!prepared.Succeedded) {
                Say("mini-game " + name + " Fail: its content is not on the device");
                co_return;
            }
        }
        // As the menu opens a card's game.
        RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::Normal;
        RuntimeDataManager::CurrentMiniGameType = type;
        // Set for every game: the empty address of an ordinary game also clears the one left by a
        // template game before it.
        MiniGameManager::NextTemplateAddress = game.templateAddress;
        Common::LoaderHelper::LoadScene(Common::SceneName::MiniGame);
        const float asked = engine::Time::time();
        while (!InScene(Common::SceneName::MiniGame) && engine::Time::time() - asked < AutoTestMiniGames::TimeoutSeconds)
            co_await engine::NextFrame();
        // Taken after the scene has arrived, so loading is not part of the reported seconds, and
        // the game gets a full timeout of its own.
        const float start = engine::Time::time();
        while (!_finished && engine::Time::time() - start < AutoTestMiniGames::TimeoutSeconds) co_await engine::NextFrame();
        const float seconds = engine::Time::time() - start;
        // Stopped before the scene is left, so no handler of this game acts on the next one.
        StopHandlers();
        std::string why;
        if (!_finished) {
            // The round index counts from zero, so index 2 is reported as round 3.
            why = _game ? (_game->IsFinish() ? " (it never ended)" : " (it never ended, at round " + std::to_string(_game->CurRoundIndex + 1) + ")")
                        : " (no game started)";
            if (!_unplayed.empty()) why += "; no handler plays " + _unplayed;
            // Left for the hub, as a tester's skip leaves a game that blocks.
            while (Core::Loader::IsLoading()) co_await engine::NextFrame();
            Common::LoaderHelper::LoadScene(Common::SceneName::MainHub);
        }
        // The game takes the child back to the hub's menu by itself.
        const float leaving = engine::Time::time();
        while (!InScene(Common::SceneName::MainHub) && engine::Time::time() - leaving < AutoTestMiniGames::TimeoutSeconds)
            co_await engine::NextFrame();
        // Only a finished game can get this reason; an unfinished one keeps the reason found
        // above.
        if (_finished && !InScene(Common::SceneName::MainHub)) why = " (the hub never came back)";
        _pass = why.empty();
        char text[200];
        // The buffer cuts an overlong name, but the reason is appended afterwards and stays whole.
        std::snprintf(text, sizeof text, "mini-game %s %s in %.1f s", name.c_str(), _pass ? "Pass" : "Fail", static_cast<double>(seconds));
        Say(text + why);
    }

    // Always unsubscribes first, so calling it twice with true still leaves one subscription per
    // event.
    void Listen(bool on) {
        auto& started = Bus::GetEvent<Core::ActivityStartEvent>();
        auto& finished = Bus::GetEvent<Core::ActivityFinishEvent>();
        started.Unsubscribe(engine::Bind(this, &MiniGameTestDriver::OnActivityStart));
        finished.Unsubscribe(engine::Bind(this, &MiniGameTestDriver::OnActivityFinish));
        if (!on) return;
        started.Subscribe(engine::Bind(this, &MiniGameTestDriver::OnActivityStart));
        finished.Subscribe(engine::Bind(this, &MiniGameTestDriver::OnActivityFinish));
    }

    void OnActivityStart(Core::Activity* activity) {
        if (auto* game = dynamic_cast<Minigame::MiniGameActivity*>(activity)) {
            _game = game;
            // A game without a handler is only noted here; it fails if it then does not finish in
            // time.
            if (ContentTester::MiniGameAutoHandler::HandlerName(game).empty()) _unplayed = Core::IActivity::ShortTypeName(*game);
        }
        _handlers.push_back(StartCoroutine(Hand(activity)));
    }

    void OnActivityFinish(Core::Activity* activity) {
        // Other activities can finish during a game, so only the finish of the remembered
        // mini-game counts.
        if (activity && activity == _game.get()) _finished = true;
    }

    // As the content auto-tester hands an activity on: a second after it started.
    engine::Routine Hand(engine::Ref<Core::Activity> activity) {
        co_await engine::WaitForSeconds(Quillora::ContentTester::LessonTestController::AutoFinishDelaySeconds);
        // The activity may have been destroyed during the wait, which empties the reference.
        if (!activity) co_return;
        ContentTester::HandlerFlags flags;
        auto handler = ContentTester::LessonActivityAutoHandler::Dispatch(activity.get(), flags);
        // Kept in the list as well, so that StopHandlers reaches the dispatched routine and not
        // just this one.
        if (handler) _handlers.push_back(StartCoroutine(std::move(handler)));
    }

    void StopHandlers() {
        for (auto& handler : _handlers) StopCoroutine(handler);
        _handlers.clear();
    }

    bool _pass = false;
    bool _finished = false;
    engine::Ref<Minigame::MiniGameActivity> _game;
    std::string _unplayed;
    std::vector<engine::Coroutine> _handlers;
};

engine::Ref<engine::GameObject>& DriverObject() {
    static engine::Ref<engine::GameObject> object;
    return object;
}

}  // namespace

// Accepts "all" or exact names separated by commas. Spaces are not trimmed, a repeated name is
// played again, and on failure the caller's list is left untouched.
bool AutoTestMiniGames::ParseGames(const std::string& text, std::vector<Game>& games) {
    std::vector<Game> known;
    for (MiniGameType type : MiniGameManager::GameTypes) known.push_back({ToString(type), type, ""});
    // Templates run as the Caterpillar type with their own address, so the unlocked check in Play
    // tests Caterpillar for them.
    for (const char* name : Templates) known.push_back({name, MiniGameType::Caterpillar, MiniGameManager::TemplateFolder + std::string(name)});
    if (text == "all") {
        games = std::move(known);
        return true;
    }
    std::vector<Game> parsed;
    std::istringstream names(text);
    for (std::string name; std::getline(names, name, ',');) {
        const auto found = std::find_if(known.begin(), known.end(), [&name](const Game& game) { return game.name == name; });
        if (found == known.end()) return false;
        parsed.push_back(*found);
    }
    // getline yields no empty piece after a final comma, so "A," would pass as "A" without this
    // test; "A,,B" already fails above on its empty name.
    if (parsed.empty() || text.back() == ',') return false;
    games = std::move(parsed);
    return true;
}

AutoTestMiniGames::AutoTestMiniGames(std::vector<Game> games) {
    auto* go = engine::GameObject::Create("AutoTestMiniGames");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<MiniGameTestDriver>()->games = std::move(games);
    DriverObject() = go;
}

AutoTestMiniGames::~AutoTestMiniGames() {
    // The reference is empty if the object is already gone. Destroying it runs OnDestroy, which
    // ends the subscriptions.
    if (DriverObject()) engine::DestroyImmediate(DriverObject().get());
    DriverObject() = nullptr;
}

}  // namespace TB::QL
