/*
 * Carries one prepared mini-game run from loading its template to handing back its results.
 * LoadMiniGameView stores the activity in _curActivity and sets it up, and this has to be complete
 * before StartMinigame, which otherwise finds nothing to start. Whenever the activity reports its
 * end, OnActivityFinish either restarts it for the next round or closes the run. Answers come in
 * through MarkCharacterScore during play: a character review gathers them in a tally that becomes
 * proficiency at the close, while other contexts pass them to the child's character data at once.
 */
#include "app/minigames/MiniGameCtrl.h"

#include <algorithm>
#include <any>

#include <fmt/format.h>

#include "app/analytics/QLAnalytics.h"
#include "app/core/QLLogger.h"
#include "app/minigames/MiniGameLog.h"
#include "app/data/Character.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/minigames/MiniGameActivity.h"
#include "app/minigames/MiniGameManager.h"
#include "app/shell/GameManager.h"
#include "engine/core/GameObject.h"

namespace TB::QL {

using DataManagement::CharacterData;
using DataManagement::RuntimeDataManager;
using ActionType = MainHubStartAction::ActionType;

namespace {
constexpr const char* LogTag = "MiniGameCtrl";
}

std::string MiniGameCtrl::TemplateToLoad() const { return IsTypeless() ? TemplateAddress : MiniGameManager::TemplateAddress(GameType); }

std::string MiniGameCtrl::RunName() const {
    // Keeps the part after the last slash, so "A/B/Foo" gives "template Foo". Without a slash
    // rfind answers npos, and npos + 1 wraps to 0, which keeps the whole address.
    return IsTypeless() ? "template " + TemplateAddress.substr(TemplateAddress.rfind('/') + 1) : std::string(ToString(GameType));
}

engine::Routine MiniGameCtrl::LoadMiniGameView() {
    auto instantiating = RemoteContentsManager::InstantiateContentsAsync<Minigame::MiniGameActivity>(TemplateToLoad());
    while (!instantiating.IsCompleted()) co_await engine::NextFrame();
    Minigame::MiniGameActivity* activity = instantiating.Result();
    if (!activity) {
        QLLogger::Log(LogTag, "no game activity in the template " + TemplateToLoad() + "; the run has nothing to play",
                      QLLogger::Type::Error);
        co_return;
    }
    auto setup = SetupActivity(activity);
    co_await setup;
}

engine::Routine MiniGameCtrl::SetupActivity(Minigame::MiniGameActivity* activity) {
    _curActivity = activity;
    auto setup = activity->Setup(this, MiniGameManager::Instance().CurLessonUtilHolder);
    co_await setup;
    // Setup can take several frames, and ReleaseMiniGameActivityInstance may have cleared the
    // reference meanwhile, so it is tested again before use.
    if (_curActivity) _curActivity->InitializeActivity();
}

void MiniGameCtrl::StartMinigame(std::function<void()> callback) {
    // The tally is cleared once per run. Later rounds go through RestartGame, not through here, so
    // their answers add up with the earlier ones.
    _characterPracticeScoreDictionary.clear();
    _finishCallback = std::move(callback);
    if (!_curActivity) {
        QLLogger::Log(LogTag, "StartMinigame: no game activity to start", QLLogger::Type::Error);
        return;
    }
    // The handler holds a bare this, so the controller has to outlive the activity's last report.
    _curActivity->StartActivity([this](Core::IActivity*) { OnActivityFinish(); });
}

void MiniGameCtrl::OnActivityFinish() {
    auto* activity = _curActivity.get();
    if (!activity) return;
    const int rounds = static_cast<int>(RoundList.size());
    MiniGameLog::Log(LogTag, fmt::format("on activity finish, {}, {}", activity->CurRoundIndex, rounds));
    // With 3 rounds, indexes 0 and 1 restart the activity and 2 closes the run. Nothing here
    // advances CurRoundIndex; that is left to the activity. The count is an int so that an empty
    // RoundList gives 0 < -1 and closes the run, where an unsigned size would wrap to a huge
    // number.
    if (activity->CurRoundIndex < rounds - 1) {
        activity->RestartGame();
        return;
    }
    MiniGameLog::Log(LogTag, "on mini game finish");
    // The tally has to be turned into proficiency before the upload, so that the update logic runs
    // on the changed values.
    if (RuntimeDataManager::CurrentMiniGameContext == MiniGameContext::CharacterReview) CalculateCharacterPracticeScore();
    UploadCharactersData();
    // The member is emptied before the call, so a callback that itself calls StartMinigame can
    // store a new one without having it wiped on return.
    auto callback = std::move(_finishCallback);
    _finishCallback = nullptr;
    if (callback) callback();
}

void MiniGameCtrl::MarkCharacterScore(bool isCorrect, int characterId, int operateIndex) {
    const auto context = RuntimeDataManager::CurrentMiniGameContext;
    MiniGameLog::Log(LogTag, fmt::format("MarkCharacterScore: character {} {}, operation {}", characterId, isCorrect ? "right" : "wrong",
                                      operateIndex));
    if (context == MiniGameContext::CharacterReview) {
        // A new id starts at 0, so right, right, wrong leaves 1 and a single wrong answer leaves
        // -1.
        _characterPracticeScoreDictionary[characterId] += isCorrect ? 1 : -1;
    } else if (auto* data = RuntimeDataManager::CurrentCharactersData()) {
        if (isCorrect) data->MarkCorrect(characterId);
        else data->MarkWrong(characterId);
    }
    auto& manager = MiniGameManager::Instance();
    // Counts right answers in every context; a wrong one takes nothing off.
    if (isCorrect) ++manager.LessonReportScore;
    if (isCorrect) QLAnalytics::LogMiniGameInGameRight(ToString(GameType), ToString(context), characterId, operateIndex);
    else QLAnalytics::LogMiniGameInGameWrong(ToString(GameType), ToString(context), characterId, operateIndex);
}

void MiniGameCtrl::CalculateCharacterPracticeScore() {
    auto* data = RuntimeDataManager::CurrentCharactersData();
    const auto& action = RuntimeDataManager::MainHubStartAction;
    for (const auto& [id, tally] : _characterPracticeScoreDictionary) {
        // Each net answer is worth 25 points, up to four either way: a tally of 3 gives 75, 6 is
        // cut to 4 and gives 100, and -5 gives -100.
        const int delta = std::clamp(tally, -4, 4) * 25;
        if (data) data->ChangeProficiency(id, delta);
        int practised = 0;
        // Tells "no practised character" apart from an id of 0. The pointer form of any_cast
        // answers null for a parameter of another type instead of throwing, so the flag then stays
        // false.
        bool named = false;
        if (action.HasAction(ActionType::CharacterLibrary)) {
            if (const auto* character = std::any_cast<int>(&action.Parameter())) practised = *character, named = true;
        } else if (action.HasAction(ActionType::QRCodePractice)) {
            if (const auto* record = std::any_cast<CharacterData>(&action.Parameter())) practised = record->characterID, named = true;
        }
        if (named && practised == id) RuntimeDataManager::CharacterLibraryPracticeResult = delta;
    }
}

void MiniGameCtrl::UploadCharactersData() {
    // A character can recur within a round and across rounds, as in a single-character practice,
    // so each id is collected once, in the order first met.
    std::vector<int> ids;
    for (const auto& round : RoundList)
        for (const auto* character : round.CharacterList)
            if (character && std::find(ids.begin(), ids.end(), character->ID) == ids.end()) ids.push_back(character->ID);
    if (ids.empty()) return;
    GameManager::DoCharactersUpdateLogic(std::move(ids));
}

void MiniGameCtrl::ReleaseMiniGameActivityInstance() {
    if (!_curActivity) return;
    RemoteContentsManager::ReleaseContent(_curActivity->gameObject());
    // Clearing the reference makes a second release return at once and CurrentActivity answer
    // null.
    _curActivity = nullptr;
}

}  // namespace TB::QL
