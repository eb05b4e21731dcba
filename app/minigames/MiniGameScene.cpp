/*
 * Puts together the scene a mini-game is played in and drives one run from loading to the return
 * to the main hub. Build creates the objects; DoInitialize has the manager start a run and loads
 * its view, plus a character practice when one was asked for. DoStart then plays the practice
 * first, if there is one, and StartPlayMiniGame hands over to the game's controller. Finish, skip
 * and back meet in GoToNextScene. What to play and what came of it travel through
 * RuntimeDataManager and MiniGameManager, while _leaving keeps a second exit from starting.
 */
#include "app/minigames/MiniGameScene.h"

#include <any>
#include <cmath>
#include <vector>

#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "app/activities/MusicPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "app/core/QLLogger.h"
#include "app/minigames/MiniGameLog.h"
#include "app/core/SceneName.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/TobrikHolder.h"
#include "app/minigames/MiniGameActivity.h"
#include "app/minigames/MiniGameManager.h"
#include "app/minigames/UI/MainUI.h"
#include "app/shell/GameManager.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/SceneSounds.h"
#include "app/shell/ShellLinks.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace TB::QL::Minigame {

using DataManagement::CharacterData;
using DataManagement::RuntimeDataManager;
using ActionType = MainHubStartAction::ActionType;

namespace {

// Joins the pairs for the log as id:change, with a comma before each but the first: {12, 1} and
// {15, -2} give "12:1,15:-2". An empty list gives an empty text.
std::string ChangesText(const std::vector<std::pair<int, int>>& changes) {
    std::string text;
    for (const auto& [id, change] : changes) text += (text.empty() ? "" : ",") + std::to_string(id) + ":" + std::to_string(change);
    return text;
}

// Counts as 0 when there is no current characters data, so the log calls need no check of their
// own.
int CharacterProgress() {
    const auto* data = RuntimeDataManager::CurrentCharactersData();
    return data ? data->GetCharacterProgress() : 0;
}

// The practised character of a single-character practice: the start action's character.
bool PracticeCharacter(int& characterId) {
    // A false result leaves characterId untouched, so callers may read it only after true.
    if (RuntimeDataManager::CurrentMiniGameContext != MiniGameContext::CharacterReview) return false;
    const auto& action = RuntimeDataManager::MainHubStartAction;
    if (action.HasAction(ActionType::CharacterLibrary)) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
        // action carrying something other than an int ends in false. The comma expression stores
        // the id first and then returns true.
        if (const auto* id = std::any_cast<int>(&action.Parameter())) return characterId = *id, true;
    } else if (action.HasAction(ActionType::QRCodePractice)) {
        // The QR code action carries a whole character record rather than a bare id, so the id is
        // taken out of it.
        if (const auto* record = std::any_cast<CharacterData>(&action.Parameter())) return characterId = record->characterID, true;
    }
    return false;
}

}  // namespace

void MiniGameScene::Log(const std::string& text) { MiniGameLog::Log("MiniGameScene", text); }

void MiniGameScene::Build() {
    // Also the stem of the object names: the root is "MiniGame" and the camera
    // "MiniGameMainCamera".
    const std::string name = SceneName;
    Core::SceneSounds::Place(name);
    // The world the game's template stands in; taps reach its answer objects through it.
    auto* camera = engine::GameObject::Create(name + "MainCamera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(Lesson::LessonUtils::DefaultCameraSize);
    camera->SetDepth(-1.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.8f, 0.93f, 0.78f, 1.0f));
    camera->transform()->SetPosition(engine::Vector3{0.0f, 0.0f, -10.0f});
    camera->gameObject()->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode = TBCommon::TBRaycastMode::Raycast2D;
    const Core::UIOverlay screen = Core::UIOverlay::CreateForScene(name);
    // The game camera's moves (a house flying off) show only when the screen's camera leaves the
    // world to it.
    screen.KeepToCanvas();

    auto* root = engine::GameObject::Create(name);
    // Must sit on the same object as the scene controller, which finds it again through
    // GetComponent on its own game object.
    auto* utils = root->AddComponent<Lesson::LessonUtils>();
    utils->mainCamera = camera;
    // The two mascots of a practice of one character, standing bottom left and right when shown.
    const auto mascot = [root](const char* holderName, Lesson::LessonAnimalType type, float x) {
        auto* holder = engine::GameObject::Create(holderName, root->transform())->AddComponent<Lesson::TobrikHolder>();
        holder->Type = type;
        holder->transform()->SetPosition({x, -3.0f, 0.0f});
        auto* hide = engine::GameObject::Create("Hide", holder->transform());
        // The hiding place keeps the holder's x and lies 9 units lower, at -12 against -3, so a
        // mascot sent there goes straight down.
        hide->transform()->SetPosition({x, -12.0f, 0.0f});
        holder->positions = {{Lesson::TobrikHolder::AnimalPosition::Hide, engine::Ref<engine::Transform>(hide->transform())}};
        return holder;
    };
    utils->tobrikHolder = mascot("TobrikHolder", Lesson::LessonAnimalType::Tobrik, -6.5f);
    utils->nuboHolder = mascot("NuboHolder", Lesson::LessonAnimalType::Nubo, 6.5f);
    auto* holder = root->AddComponent<Lesson::LessonUtilsHolder>();
    auto* sounds = TBCommon::SoundPlayer::Create(engine::GameObject::Create("GeneralSoundPlayer", root->transform()),
                                                 {Core::SceneSounds::UISoundsList, "Sounds/Lists/LessonTaskSounds", "Sounds/Lists/MiniGameSounds"}, false);
    // The utilities and the scene controller share this one player.
    utils->soundPlayer = sounds;
    engine::GameObject::Create("MainUI", root->transform())->AddComponent<Common::MainUI>();
    // The references below are set after AddComponent has returned, so code that runs inside that
    // call must not count on them.
    auto* scene = root->AddComponent<MiniGameScene>();
    scene->_utilHolder = holder;
    scene->_generalSoundPlayer = sounds;
    scene->_returnBtn = Core::UIBackButton::Place(screen.canvas);
    // Top right of the game's world, clear of the star bar.
    scene->skipButton = Lesson::UISkipButton::Build(camera->transform(), engine::Vector3{6.9f, 2.9f, 10.0f});
}

// Runs in steps over several frames. The base gets an empty callback because done belongs at the
// very end, once the game's view and the practice are loaded.
engine::Routine MiniGameScene::DoInitialize(std::function<void()> done) {
    auto base = BaseScene::DoInitialize({});
    co_await base;
    // Kept from the start, so the finish reports the lesson the run began with even if the current
    // one has changed by then.
    _miniGameLessonId = RuntimeDataManager::CurrentLessonID();
    if (_returnBtn) {
        _returnBtn->Setup([this] { DoBackLogic(); });
        // Stays hidden while loading; DoStart brings it in.
        _returnBtn->ToggleVisual(false, false);
    }
    if (skipButton) skipButton->gameObject()->SetActive(false);
    if (_utilHolder) _utilHolder->SetUtils(gameObject()->GetComponent<Lesson::LessonUtils>());

    auto& manager = MiniGameManager::Instance();
    const auto context = RuntimeDataManager::CurrentMiniGameContext;
    // Checked once a frame until it completes. The type, level and controller are read after this
    // wait, so they include whatever the start has set.
    auto starting = manager.StartMiniGame(context);
    while (!starting.IsCompleted()) co_await engine::NextFrame();

    const MiniGameType type = RuntimeDataManager::CurrentMiniGameType;
    // The track's name is the prefix plus the type's text: a type written "Fishing" would ask for
    // "BGM_MiniGame_Fishing".
    Core::MusicPlayer::PlayMusic(MusicPrefix + std::string(ToString(type)));
    QLAnalytics::LogMiniGameStart(ToString(type), ToString(context), manager.CurrentMiniGameDifficultyLevel,
                                  RuntimeDataManager::MiniGameEnterSource);
    manager.CurLessonUtilHolder = _utilHolder.get();
    // Without a controller the error is logged and initialization still completes, so the scene
    // opens with a working back button instead of hanging in loading.
    if (auto ctrl = manager.CurMiniGameCtrl) {
        Log("run of " + ctrl->RunName() + " at level " + std::to_string(manager.CurrentMiniGameDifficultyLevel) +
            ": " + std::to_string(ctrl->RoundList.size()) + " rounds");
        auto loading = ctrl->LoadMiniGameView();
        co_await loading;
    } else {
        QLLogger::Log("MiniGameScene", "CurMiniGameSeries == null!", QLLogger::Type::Error);
    }

    int practised = 0;
    if (PracticeCharacter(practised)) {
        auto* utils = gameObject()->GetComponent<Lesson::LessonUtils>();
        if (utils) {
            // The template's own mascots are the sector's, as in a lesson sector.
            auto [tobriks, nubos] = manager.GetAnimals();
            utils->TobriksInLessonSector = std::move(tobriks);
            utils->NubosInLessonSector = std::move(nubos);
            for (Lesson::LessonAnimalHolder* holder : {utils->TobrikHolder(), utils->NuboHolder()}) {
                if (!holder) continue;
                // The try stands inside the loop, so a failure on the first holder still lets the
                // second one load. The move to Hide below runs in either case.
                try {
                    auto loading = holder->LoadAnimal(false);
                    co_await loading;
                } catch (const std::exception& e) {
                    // The practice still plays, without that mascot.
                    QLLogger::Log("MiniGameScene", std::string("the practice's mascot could not be loaded: ") + e.what(), QLLogger::Type::Error);
                }
                if (auto* mascot = dynamic_cast<Lesson::TobrikHolder*>(holder))
                    mascot->ChangeAnimalPosition(Lesson::TobrikHolder::AnimalPosition::Hide, false, tween::Ease::InOutQuad);
            }
            Log(std::string("practice mascots: Tobrik ") + (utils->TobrikHolder() && utils->TobrikHolder()->Animal() ? "loaded" : "missing") +
                ", Nubo " + (utils->NuboHolder() && utils->NuboHolder()->Animal() ? "loaded" : "missing") + ", both hidden");
        }
        // When no instance comes back, _characterPractice stays empty and DoStart goes straight to
        // the game.
        if (auto* practice = Cards::CharacterPracticeManager::CreateInstance(transform())) {
            _characterPractice = practice;
            auto initializing = practice->Initialize(practised);
            co_await initializing;
        }
    }
    if (done) done();
}

// The clock starts before the practice, so the duration reported at the end includes the time
// spent practising. The practice starts the game through its callback; without one the game starts
// at once.
void MiniGameScene::DoStart() {
    if (_returnBtn) _returnBtn->ToggleVisual(true, true);
    _startTime = engine::Time::realtimeSinceStartup();
    if (_characterPractice) {
        // Falls back to the scene's own transform when the manager has no game root.
        engine::Transform* root = MiniGameManager::Instance().GetGameRoot();
        _characterPractice->DoStart(root ? root : transform(), [this] { StartPlayMiniGame(); });
    } else {
        StartPlayMiniGame();
    }
    _ready = true;
}

// Also called when no practice was held, and again when back is tapped after play has begun, so
// UnloadAnimal meets holders this scene has put nothing into.
void MiniGameScene::UnloadMascots() {
    auto* utils = gameObject()->GetComponent<Lesson::LessonUtils>();
    if (!utils) return;
    for (Lesson::LessonAnimalHolder* holder : {utils->TobrikHolder(), utils->NuboHolder()})
        if (holder) holder->UnloadAnimal();
}

// Clears away what the practice used before the game starts: mascots, teaching board, then the
// practice object itself. Without a practice those steps find little to do and the game simply
// starts.
void MiniGameScene::StartPlayMiniGame() {
    UnloadMascots();
    if (auto* utils = gameObject()->GetComponent<Lesson::LessonUtils>())
        if (auto* board = utils->TeachingBoard()) board->SimpleHide();
    if (_characterPractice) {
        engine::Destroy(_characterPractice->gameObject());
        _characterPractice = nullptr;
    }
    auto ctrl = MiniGameManager::Instance().CurMiniGameCtrl;
    // Nothing will call DoFinishLogic in this case; the back button is the way out, as it needs no
    // controller.
    if (!ctrl) {
        QLLogger::Log("MiniGameScene", "CurMiniGameSeries == null!", QLLogger::Type::Error);
        return;
    }
    ctrl->StartMinigame([this] { DoFinishLogic(); });
    // The button needs both a review context and leave to skip; otherwise it stays inactive, as
    // DoInitialize left it.
    if (skipButton && RuntimeDataManager::CurrentMiniGameContext == MiniGameContext::Review && RuntimeDataManager::CanSkipLessonReview()) {
        skipButton->gameObject()->SetActive(true);
        skipButton->Init();
        // The button hangs under the camera, not under this object, so its handler holds a Ref and
        // checks it before use. An unconfirmed tap does nothing here.
        engine::Ref<MiniGameScene> self(this);
        skipButton->SetupOnTap([self](bool confirmed) {
            if (self && confirmed) self->DoSkipLogic();
        });
        skipButton->SetupText(SkipNotice);
        skipButton->ToggleVisual(true);
    }
}

// Reached from the controller's end callback and from DoSkipLogic. An end that comes after the
// scene has begun to leave is dropped, so nothing is reported once back has been taken.
void MiniGameScene::DoFinishLogic() {
    if (_leaving) return;
    auto& manager = MiniGameManager::Instance();
    const float elapsed = engine::Time::realtimeSinceStartup() - _startTime;
    const auto context = RuntimeDataManager::CurrentMiniGameContext;
    const MiniGameType type = RuntimeDataManager::CurrentMiniGameType;
    if (context == MiniGameContext::None || context == MiniGameContext::Normal) {
        const auto changes = manager.GetProficiencyChanges();
        // The hub's start action carries the proficiency changes back to the mini-game menu. Back
        // sets the same action without them.
        RuntimeDataManager::MainHubStartAction.SetAction(ActionType::MiniGameMenu, changes);
        Common::ShellLinks::LogGameEnd(ToString(type), CharacterProgress(), changes);
        auto ctrl = manager.CurMiniGameCtrl;
        Log("run of " + (ctrl ? ctrl->RunName() : std::string(ToString(type))) + " ended: rank " + std::to_string(manager.LastFinishedMiniGameRank) +
            ", right answers " + std::to_string(manager.LessonReportScore) + ", proficiency changes " + ChangesText(changes));
    }
    if (context == MiniGameContext::CharacterReview) Common::ShellLinks::LogPracticeEnd();
    // A mini-game's end is a save point, as a lesson's is.
    GameManager::Save();
    // Whole seconds plus one, so the duration is never below 1: 0.3 s counts as 1, 59.2 s as 60
    // and exactly 60 s as 61.
    const int duration = static_cast<int>(std::floor(elapsed)) + 1;
    // The hub follows whatever the answer's bool says, as it is ignored. The Ref covers an answer
    // that arrives after the scene is gone.
    GameManager::DoMiniGameFinishingLogic(static_cast<int>(context), manager.LessonReportScore, duration, _miniGameLessonId,
                                          [self = engine::Ref<MiniGameScene>(this)](bool) {
                                              if (self) self->GoToNextScene();
                                          });
}

// Leaves without the save, score and duration of a finished run, though GoToNextScene still runs
// the finished logic that both ways out share.
void MiniGameScene::DoBackLogic() {
    if (_leaving) return;
    const auto context = RuntimeDataManager::CurrentMiniGameContext;
    const MiniGameType type = RuntimeDataManager::CurrentMiniGameType;
    QLAnalytics::LogMiniGameInGameTapBack(ToString(type), ToString(context));
    if (context == MiniGameContext::Normal) {
        RuntimeDataManager::MainHubStartAction.SetAction(ActionType::MiniGameMenu);
        Common::ShellLinks::LogGameQuit(ToString(type), CharacterProgress());
    }
    if (context == MiniGameContext::CharacterReview) Common::ShellLinks::LogPracticeQuit();
    UnloadMascots();
    Log("back to the hub");
    GoToNextScene();
}

// A skipped review ends like a finished one, with the score and time reached so far.
void MiniGameScene::DoSkipLogic() {
    BaseScene::DoSkipLogic();
    DoFinishLogic();
}

void MiniGameScene::GoToNextScene() {
    if (_leaving) return;
    // Both flags are set before the load is asked for: _leaving shuts out further taps and a late
    // end, and _releaseOnCover must be up when the loader's fade event comes.
    _leaving = true;
    _releaseOnCover = true;
    if (_returnBtn) _returnBtn->ToggleVisual(false, true);
    GameManager::DoMiniGameFinishedLogic(static_cast<int>(RuntimeDataManager::CurrentMiniGameContext));
    Common::LoaderHelper::LoadScene(Common::SceneName::MainHub);
}

void MiniGameScene::OnLoaderEvent(Core::LoaderEventType type) {
    BaseScene::OnLoaderEvent(type);
    // The game's view is released only once the loader's fade-in has finished, so it does not
    // vanish before the child's eyes. A fade-in that finishes before GoToNextScene releases
    // nothing, and clearing the flag makes the release happen once.
    if (type != Core::LoaderEventType::FadeInFinish || !_releaseOnCover) return;
    _releaseOnCover = false;
    if (auto ctrl = MiniGameManager::Instance().CurMiniGameCtrl) ctrl->ReleaseMiniGameActivityInstance();
}

// The end is logged here rather than in the finish, so it is sent after back as well as after a
// finished or skipped run.
void MiniGameScene::OnDestroy() {
    BaseScene::OnDestroy();
    auto& manager = MiniGameManager::Instance();
    QLAnalytics::LogMiniGameInGameEnd(ToString(RuntimeDataManager::CurrentMiniGameType),
                                      ToString(RuntimeDataManager::CurrentMiniGameContext), manager.CurrentMiniGameDifficultyLevel,
                                      manager.LastFinishedMiniGameRank);
}

}  // namespace TB::QL::Minigame
