/*
 * Runs lessons unattended from a first to a last id and logs the outcome of the scenes it
 * measures. CheckEnvironment validates the configuration and reads the daily lesson limit that
 * StartTest uses; StartTest then prepares progress, date and engine settings and loads the first
 * scene. From there the loader's events drive the run: leaving a scene closes its measurement and
 * may advance the lesson, a loaded scene subscribes to activity events, and a finished fade-out
 * starts the scene's test. Activity events start simulated play, watched by an activity and a
 * lesson time-out. StopTest undoes the engine settings and subscriptions.
 */
#include "app/qa/LessonTestController.h"

#include <algorithm>
#include <random>
#include <set>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/activities/Activity.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/TapChecker.h"
#include "app/core/MainHubMenuType.h"
#include "app/core/SceneName.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/UISkipButton.h"
#include "app/media/SonelVoiceManager.h"
#include "app/qa/LessonActivityAutoHandler.h"
#include "app/shell/BaseScene.h"
#include "app/shell/DownloadContents/QLRemoteContentCacheUtil.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/LearningTask/NextTaskBoard.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/utils/AutoTouchSimulator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "tween/TweenSettings.h"

namespace Quillora::ContentTester {

namespace {

using TB::QL::LessonType;
using TB::QL::MiniGameContext;
using TB::QL::Common::SceneName;
using TB::QL::Core::Activity;
using TB::QL::DataManagement::RuntimeDataManager;
using Bus = TB::Base::EventAggregator::TBBaseEventAggregator;

constexpr const char* Tag = "LessonTestController: ";

std::string NameOf(SceneName scene) { return TB::QL::Common::ToString(scene); }

bool IsPracticeOrChallenge(LessonType type) { return type == LessonType::Practice || type == LessonType::Challenge; }

LessonType TypeOf(int lessonId) { return TB::QL::LessonConfigsContainer::GetLessonTypeById(lessonId); }

// The generator is seeded once, on first use, and shared by later draws.
std::mt19937& Random() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

// A max below 1 is raised to 1, because the distribution needs its lower bound not to exceed the
// upper one. With max 3 the result is 1, 2 or 3.
int RandomCount(int max) { return std::uniform_int_distribution<int>(1, std::max(1, max))(Random()); }

}  // namespace

// Returns null outside test mode, so callers must check the result. An existing controller is
// reused before a new one is created.
LessonTestController* LessonTestController::Instance() {
    if (!TB::Base::TBBaseTestMode::Instance()->IsEnabled()) {
        engine::Debug::LogError("LessonTestController: ContentTest can only be used in test mode!");
        return nullptr;
    }
    const auto found = engine::GameObject::FindObjectsOfType<LessonTestController>();
    if (!found.empty()) return found.front();
    auto* go = engine::GameObject::Create(ObjectName);
    // A run spans many scene loads, and the object holding its state and coroutines has to survive
    // them.
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<LessonTestController>();
}

LessonTestController::~LessonTestController() {
    *_alive = false;
    // The sink captures this, so it must not outlive the controller.
    if (_logSink >= 0) engine::Debug::RemoveSink(_logSink);
}

void LessonTestController::OnDestroy() {
    // Destroying the object in mid-run still restores the time scale, tween mode and day offset.
    // This has to happen before the alive flag drops and suspended routines give up.
    if (InTesting) StopTest(false);
    *_alive = false;
}

// Drops radicals, whose ids start at MinRadicalId, and repeated ids, keeping first-seen order: 5,
// 7, 5 becomes 5, 7. The order matters because UpdateSkipConfig matches characters to skip flags
// by position.
std::vector<int> LessonTestController::TestedCharacters(const std::vector<int>& characterIds) {
    std::vector<int> tested;
    for (int id : characterIds)
        if (id < MinRadicalId && std::find(tested.begin(), tested.end(), id) == tested.end()) tested.push_back(id);
    return tested;
}

// Returns the text of the first problem found, or an empty string when the configuration can run.
// It depends on its arguments alone, so the device's state is left to CheckEnvironmentRoutine.
std::string LessonTestController::CheckConfiguration(const LessonTestConfigData& config, bool inTesting, int lessonCount,
                                                     int maxLessonPerDay) {
    if (inTesting) return RunningText;
    if (config.StartLessonId < 1 || config.EndLessonId < config.StartLessonId || config.EndLessonId > lessonCount)
        return "课程ID设置有误！";
    if (config.TestMode == LessonTestMode::ReviewCharacter && config.UnlockMode != LessonTestUnlockMode::UnlockAll)
        return "测试字库跳转复习时，解锁模式只能选择一次解锁所有课程。";
    // The count must lie within 1 to 3 and also within the daily limit: with a limit of 2, a count
    // of 3 passes the first test and fails the second.
    if (config.UnlockMode == LessonTestUnlockMode::FixedCount) {
        if (config.FixedUnlockCount < 1 || config.FixedUnlockCount > 3) return "每日解锁课程数量设置有误！";
        if (config.FixedUnlockCount > maxLessonPerDay)
            return "每日解锁课程数量设置高于每日可学课程上限，请至学习设置中修改每日上限。";
    }
    // With a limit of 1 each draw would be 1, so nothing would be random.
    if (config.UnlockMode == LessonTestUnlockMode::RandomCount && maxLessonPerDay <= 1)
        return "每日可学课程上限为1，无法进行随机，请至学习设置中修改每日上限。";
    if (config.TestSkipCharacter) {
        if (config.TestMode == LessonTestMode::ReviewCharacter) return "如需测试跳字功能，测试模式只能选择常规模式。";
        if (config.SkipCharacterConfigs.empty()) return "如需测试跳字功能，请配置跳字组合。";
    }
    // The limits are 30 and 120 minutes in seconds; the default of 2700 is 45 minutes.
    if (config.TimeOutSeconds < 1800 || config.TimeOutSeconds > 7200) return "超时时间只能设为30-120分钟。";
    if (config.TimeScale < 0 || config.TimeScale > 20) return "TimeScale只能设为0-20";
    return {};
}

// The answer comes through the callback, possibly many frames later, since the checks may wait for
// the cache states and for the user's reply on the microphone.
void LessonTestController::CheckEnvironment(const LessonTestConfigData& config, std::function<void(bool, std::string)> callback) {
    _checkResultCallback = std::move(callback);
    StartCoroutine(CheckEnvironmentRoutine(config));
}

void LessonTestController::Answer(bool pass, const std::string& message) {
    // The callback is taken out of the member before it is called, so it may start another check
    // without its new callback being wiped, and a second Answer finds nothing to call.
    auto callback = std::move(_checkResultCallback);
    _checkResultCallback = nullptr;
    if (callback) callback(pass, message);
}

engine::Routine LessonTestController::CheckEnvironmentRoutine(LessonTestConfigData config) {
    auto* settings = RuntimeDataManager::GameSettings();
    // The setting is stored counting from zero: a stored 0, or no settings, means one lesson a day
    // and a stored 2 means three.
    _maxLessonPerDay = (settings ? settings->GetItem(TB::QL::DataManagement::QLGameSettings::LessonsPerDayKey, 0) : 0) + 1;
    const std::string problem = CheckConfiguration(config, InTesting,
                                                   TB::QL::LessonConfigsContainer::GetAllLessonCount(),
                                                   _maxLessonPerDay);
    if (!problem.empty()) {
        Answer(false, problem);
        co_return;
    }
    // The lessons' packs must be on the device: a run must not stop for a download.
    TB::QL::LessonConfigs first, last;
    TB::QL::LessonConfigsContainer::GetLessonConfigs(config.StartLessonId, first);
    TB::QL::LessonConfigsContainer::GetLessonConfigs(config.EndLessonId, last);
    // This copy of the shared flag lives in the coroutine's frame. After an await the controller
    // may be gone, so the flag is tested before members are touched.
    const auto alive = _alive;
    const auto states = co_await TB::QL::Utils::QLRemoteContentCacheUtil::GetChapterCacheStates();
    if (!*alive) co_return;
    // A chapter fails only when the states list it as not cached; a chapter without an entry
    // passes. For lessons in chapters 2 to 4, chapter 3 is tested as well.
    for (int chapter = first.Chapter; chapter <= last.Chapter; ++chapter) {
        const auto it = states.find(chapter);
        if (it != states.end() && !it->second) {
            Answer(false, "请使用离线缓存功能提前下载要测试课程的资源包。");
            co_return;
        }
    }
    auto& voice = TB::SonelVoice::SonelVoiceManager::Instance();
    // The permission must match the configuration in both directions. One that is already granted
    // has to be turned off by the user in the system settings, so this case ends with a message.
    if (!config.HasReadPermission && voice.HasPermissions()) {
        Answer(false, "如需测试麦克风权限关闭状态下的课程内容，请至系统设置页面手动关闭麦克风权限。");
        co_return;
    }
    if (config.HasReadPermission && !voice.HasPermissions()) {
        // The answer is shared with the callback, which captures nothing else, so a late reply
        // stays valid even if this routine has ended. An empty optional means the user has not
        // replied yet.
        auto answer = std::make_shared<std::optional<bool>>();
        const int id = voice.AddPermissionsUpdated([answer](bool granted) { *answer = granted; });
        voice.RequestNeededPermissions();
        while (!answer->has_value() && *alive) co_await engine::NextFrame();
        if (!*alive) co_return;
        voice.RemovePermissionsUpdated(id);
        if (!**answer) {
            Answer(false, "如需测试麦克风权限打开状态下的课程内容，请允许开启麦克风权限！");
            co_return;
        }
    }
    Answer(true, "");
}

// Refreshes the cached type and characters for _lessonId. It must follow each change of the id, or
// scene handling would work with the previous lesson's data.
void LessonTestController::ReadLesson() {
    TB::QL::LessonInfo info;
    TB::QL::LessonConfigsContainer::GetLessonInfo(_lessonId, info);
    _lessonType = info.MyLessonType;
    _characterIds.assign(info.CharacterIDArray.begin(), info.CharacterIDArray.end());
}

// Expects a configuration that has passed CheckEnvironment. A call during a run is logged and
// ignored, leaving the current run untouched.
void LessonTestController::StartTest(const LessonTestConfigData& config, std::function<void()> finishCallback) {
    if (InTesting) {
        engine::Debug::LogError(std::string(Tag) + RunningText);
        return;
    }
    InTesting = true;
    _configData = config;
    _testFinishCallback = std::move(finishCallback);
    // The controller outlives a run, so leftovers of the previous one are cleared before the first
    // scene is chosen.
    _failIdList.clear();
    _characterList.clear();
    _skipConfigGroup.clear();
    _skipConfig.clear();
    _timeoutRoutines.clear();
    _logger = std::make_unique<ContentTestLogger>();
    _lessonId = config.StartLessonId;
    ReadLesson();
    auto* settings = RuntimeDataManager::GameSettings();
    if (config.TestSkipCharacter && settings) settings->SetItem(TB::QL::DataManagement::QLGameSettings::SkipCharacterKey, 2);

    const int lessonCount = TB::QL::LessonConfigsContainer::GetAllLessonCount();
    // Target is the lesson that should come next for the learner. Unlocking everything takes the
    // last lesson, so with 50 lessons 1 to 49 are marked done; the daily modes take the start
    // lesson, so a start at 10 marks 1 to 9.
    int target = lessonCount;
    if (config.UnlockMode == LessonTestUnlockMode::RandomCount) {
        _leftLessonCount = RandomCount(_maxLessonPerDay);
        target = config.StartLessonId;
    } else if (config.UnlockMode == LessonTestUnlockMode::FixedCount) {
        _leftLessonCount = config.FixedUnlockCount;
        target = config.StartLessonId;
    }
    // The target becomes the next lesson to learn.
    if (auto* lessons = RuntimeDataManager::LessonsData()) {
        for (int id = 1; id < target; ++id)
            lessons->UpdateLessonState(id, TB::QL::DataManagement::LessonData::Type::Practice, true);
        // Tasks are derived from the lesson states, so they are rebuilt after the loop has marked
        // them.
        if (auto* tasks = RuntimeDataManager::LessonTaskData()) tasks->ModifyTasksBasedOnLessonData(*lessons);
    }
    if (config.UnlockMode != LessonTestUnlockMode::UnlockAll) TB::QL::QLDateTime::AddDayOffset(1);

    _logger->StartListenSystemException();
    // Exceptions logged while a scene is measured are counted here and reported with its result by
    // CloseMeasurement.
    _logSink = engine::Debug::AddSink([this](engine::LogType type, const std::string&) {
        if (type == engine::LogType::Exception) ++_exceptionCount;
    });
    engine::Time::SetTimeScale(config.TimeScale);
    // The previous mode is kept so that StopTest can put it back.
    _originTweenSafeMode = tween::SafeMode();
    tween::SetSafeMode(config.TweenSafeMode);
    TB::QL::Core::Loader::AddListener(this);
    TB::QL::LearningTask::LessonTask::OnTaskBoardShown += engine::Bind(this, &LessonTestController::HandleTaskBoard);
    // The listeners are in place before this load, because the first scene's events already have
    // to reach the controller. Normal runs begin at lesson selection, character reviews at the
    // hub.
    TB::QL::Common::LoaderHelper::LoadScene(config.TestMode == LessonTestMode::Normal ? SceneName::LessonSelect
                                                                                        : SceneName::MainHub);
}

void LessonTestController::OnEvent(TB::QL::Core::LoaderEventType type) {
    using TB::QL::Core::Loader;
    using TB::QL::Core::LoaderEventType;
    switch (type) {
        case LoaderEventType::FadeInStart:
            // The previous scene is passed as the one being left and the last loaded one as the
            // target, which HandleSceneFinish needs to decide whether the lesson advances.
            StartCoroutine(HandleSceneFinish(Loader::PrevioutsLoadedScene(), Loader::LastLoadedScene()));
            break;
        case LoaderEventType::SceneLoaded: StartCoroutine(HandleSceneLoaded(Loader::LastLoadedScene())); break;
        case LoaderEventType::FadeOutFinish:
            // An earlier start routine may still be waiting for its scene; left running, it could
            // open a second measurement.
            if (_sceneStartRoutine) StopCoroutine(_sceneStartRoutine);
            _sceneStartRoutine = StartCoroutine(HandleSceneStart());
            break;
        default: break;
    }
}

// The two events are chosen separately because a mini-game needs the activity event alone, while a
// lesson also needs to know which character begins.
void LessonTestController::Subscribe(bool managerStart, bool activityStart) {
    if (managerStart)
        Bus::GetEvent<TB::QL::Core::ActivityManagerStartEvent>().Subscribe(engine::Bind(this, &LessonTestController::OnActivityManagerStart));
    if (activityStart)
        Bus::GetEvent<TB::QL::Core::ActivityStartEvent>().Subscribe(engine::Bind(this, &LessonTestController::OnActivityStart));
}

void LessonTestController::Unsubscribe() {
    Bus::GetEvent<TB::QL::Core::ActivityManagerStartEvent>().Unsubscribe(engine::Bind(this, &LessonTestController::OnActivityManagerStart));
    Bus::GetEvent<TB::QL::Core::ActivityStartEvent>().Unsubscribe(engine::Bind(this, &LessonTestController::OnActivityStart));
}

engine::Routine LessonTestController::HandleSceneLoaded(std::string scene) {
    if (scene == NameOf(SceneName::Lesson)) {
        // A skip still pending from the last scene must not press the button in this one.
        _inSkipLogic = _skipPressing = false;
        Subscribe(true, true);
    } else if (scene == NameOf(SceneName::MiniGame) && NeedHandleLessonPractice()) {
        Subscribe(false, true);
    }
    // The await also makes this function a coroutine; without one it would be a plain function
    // that returns no routine.
    co_await engine::NextFrame();
}

// Tells whether a mini-game is played or passed over. Both the subscription at load and the start
// of the scene ask it, so they agree on which mini-games get handlers.
bool LessonTestController::NeedHandleLessonPractice() const {
    const auto context = RuntimeDataManager::CurrentMiniGameContext;
    return (context == MiniGameContext::Review || context == MiniGameContext::Practise) && !_configData.SkipOtherContent;
}

bool LessonTestController::IsPracticeAfterLesson(const std::string& scene) {
    return scene == NameOf(SceneName::MiniGame) && RuntimeDataManager::CurrentMiniGameContext == MiniGameContext::Practise;
}

// Resets what belongs to one scene. The steady clock gives the time cost for the log, while the
// engine's time gives the duration passed to OnSceneResult.
void LessonTestController::OpenMeasurement() {
    _startTime = std::chrono::steady_clock::now();
    _startGameTime = engine::Time::time();
    _exceptionCount = 0;
    _passTest = true;
    // Reset here and set again afterwards for a challenge, so HandleSceneStart must call this
    // first.
    _onlyTapWrong = false;
    _measuring = true;
}

void LessonTestController::SkipScene() { TB::QL::DataManagement::BaseScene::TrySkip(); }

engine::Routine LessonTestController::HandleSceneStart() {
    // Passes false because the run is stopped by whoever advanced the lesson; here it is enough
    // not to start another scene.
    if (CheckTestFinish(false)) co_return;
    auto* current = TB::QL::DataManagement::BaseScene::BaseInstance();
    if (!current) {
        engine::Debug::LogError("LessonTestController: scene manager is empty!");
        co_return;
    }
    // The reference is tested on each pass of the loop, so a scene destroyed while it is waited
    // for ends the wait instead of being used.
    engine::Ref<TB::QL::DataManagement::BaseScene> scene = current;
    while (scene && !scene->ReadyForInteraction()) {
        // Repeated each frame until the scene is ready, since a popup may appear after an earlier
        // call.
        TB::QL::Common::Popup::QLPopupManager::HideAll();
        co_await engine::NextFrame();
    }
    while (TB::QL::Core::Loader::IsLoading()) co_await engine::NextFrame();
    if (!scene) co_return;
    // Opened after the waits, so loading time does not count towards the scene's duration.
    OpenMeasurement();
    const std::string name = TB::QL::Core::Loader::LastLoadedScene();
    if (name == NameOf(SceneName::MiniGame)) {
        if (NeedHandleLessonPractice()) {
            _logger->LogPracticeStart(RuntimeDataManager::CurrentMiniGameContext);
            _lessonTimeoutCounter = StartCoroutine(LessonTimeoutRoutine(static_cast<float>(_configData.TimeOutSeconds)));
        } else {
            SkipScene();
        }
        co_return;
    }
    int timeout = _configData.TimeOutSeconds;
    if (_lessonType == LessonType::Challenge) {
        // A challenge is played twice, first with wrong answers and then as a replay, so it gets
        // twice the time: 2700 seconds become 5400.
        timeout *= 2;
        _onlyTapWrong = true;
    }
    if (_configData.TestMode == LessonTestMode::ReviewCharacter)
        co_await HandleReviewCharacterTest(name, scene.get());
    else
        HandleNormalLessonTest(name, scene.get(), timeout);
}

// Chooses the step by scene: a lesson is timed, the selection screen opens the lesson under test,
// the book is skipped, and other scenes lead back to selection.
void LessonTestController::HandleNormalLessonTest(const std::string& scene, TB::QL::DataManagement::BaseScene*, int timeout) {
    if (scene == NameOf(SceneName::Lesson)) {
        if (_configData.SkipOtherContent && IsPracticeOrChallenge(TypeOf(_lessonId))) {
            SkipScene();
            return;
        }
        _logger->LogLessonStart(_lessonId);
        _lessonTimeoutCounter = StartCoroutine(LessonTimeoutRoutine(static_cast<float>(timeout)));
    } else if (scene == NameOf(SceneName::LessonSelect)) {
        // The queue is filled when it is empty, which is at a lesson's first pass or after the
        // previous lesson used up its combinations. Three combinations mean that the lesson is
        // entered three times.
        if (_configData.TestSkipCharacter && _skipConfigGroup.empty() && !IsPracticeOrChallenge(_lessonType)) {
            _skipConfigGroup = _configData.SkipCharacterConfigs;
            if (!_skipConfigGroup.empty()) UpdateSkipConfig(_skipConfigGroup.front());
            // No character has id -1, so the first one of the lesson counts as new in
            // OnActivityManagerStart.
            _currentCharacterId = _previousCharacterId = -1;
        }
        // The selection screen opens the lesson under test, as its child would.
        TB::QL::Common::GameJumpHelper::JumpToLesson(_lessonId, -1, {}, {});
    } else if (scene == NameOf(SceneName::Book)) {
        SkipScene();
    } else {
        TB::QL::Common::LoaderHelper::LoadScene(SceneName::LessonSelect);
    }
}

// Pairs flags with characters by position and stops at the shorter list. Characters 11, 12, 13
// with flags true, false give 11 play and 12 skip; 13 has no entry and is therefore played.
void LessonTestController::UpdateSkipConfig(const std::vector<bool>& combination) {
    const auto characters = TestedCharacters(_characterIds);
    _skipConfig.clear();
    for (std::size_t i = 0; i < characters.size() && i < combination.size(); ++i) _skipConfig[characters[i]] = combination[i];
}

// Reviews the characters of a lesson one at a time: the hub opens the front of _characterList, and
// HandleSceneFinish removes it when the lesson scene is left. An empty list at the hub means that
// the current lesson's characters have to be read.
engine::Routine LessonTestController::HandleReviewCharacterTest(std::string scene, TB::QL::DataManagement::BaseScene*) {
    if (scene == NameOf(SceneName::MainHub)) {
        if (_characterList.empty()) {
            while (IsPracticeOrChallenge(_lessonType) && _lessonId <= _configData.EndLessonId) TryToIncreaseLesson();
            if (CheckTestFinish(true)) co_return;
            _characterList = TestedCharacters(_characterIds);
        }
        if (CheckTestFinish(false)) co_return;
        // A lesson of radicals only has nothing to review: on to the next.
        if (_characterList.empty()) {
            // With an empty list the advance is not held back. Loading the hub again brings the
            // next lesson through this same branch.
            TryToIncreaseLesson();
            if (!CheckTestFinish(true)) TB::QL::Common::LoaderHelper::LoadScene(SceneName::MainHub);
            co_return;
        }
        // The hub's delay runs at normal speed; the configured scale returns before the jump to
        // the review.
        engine::Time::SetTimeScale(1);
        const auto alive = _alive;
        co_await engine::WaitForSeconds(AutoFinishDelaySeconds);
        // The run may have been stopped during the wait. Going on would set the test's time scale
        // again after StopTest had reset it.
        if (!*alive || !InTesting) co_return;
        Bus::GetEvent<TB::QL::CloseModuleWindowEvent>().Publish(TB::QL::MainHubMenuType::CharacterLibrary);
        engine::Time::SetTimeScale(_configData.TimeScale);
        // Both ids are set because HandleSceneFinish logs the previous one, and
        // OnActivityManagerStart leaves them alone in this mode.
        _currentCharacterId = _previousCharacterId = _characterList.front();
        RuntimeDataManager::MainHubStartAction.SetAction(TB::QL::MainHubStartAction::ActionType::CharacterLibrary,
                                                         _currentCharacterId);
        TB::QL::Common::GameJumpHelper::JumpToReviewCharacterSector(_currentCharacterId);
    } else if (scene == NameOf(SceneName::Lesson)) {
        _logger->LogCharacterStart(_lessonId, _currentCharacterId);
        _lessonTimeoutCounter = StartCoroutine(LessonTimeoutRoutine(static_cast<float>(_configData.TimeOutSeconds)));
    } else {
        TB::QL::Common::LoaderHelper::LoadScene(SceneName::MainHub);
    }
}

void LessonTestController::OnActivityManagerStart(int characterId) {
    auto* lesson = TB::QL::Lesson::Lesson::Instance();
    const int sectorIndex = lesson ? lesson->SectorIndex() : 1;
    // A completed press clears the flag, so finding it still set when the next manager starts
    // means that the character was not skipped. It is logged under the current id, which has not
    // moved on yet.
    if (_inSkipLogic) {
        _logger->LogSkipFail(_lessonId, sectorIndex, _currentCharacterId);
        _inSkipLogic = false;
    }
    // Skipping concerns real characters of ordinary lessons. A further manager of the same
    // character is ignored too, so one character does not begin a second skip.
    if (IsPracticeOrChallenge(_lessonType) || characterId < 1 || characterId >= MinRadicalId ||
        _configData.TestMode == LessonTestMode::ReviewCharacter || characterId == _currentCharacterId)
        return;
    if (_configData.TestSkipCharacter) {
        const auto it = _skipConfig.find(characterId);
        // A character without an entry is played; an explicit false is what asks for a skip.
        if (it != _skipConfig.end() && !it->second) {
            _inSkipLogic = true;
            StartCoroutine(TryToSkipCharacter());
        }
    }
    _previousCharacterId = _currentCharacterId;
    _currentCharacterId = characterId;
}

void LessonTestController::OnActivityStart(Activity* activity) {
    _lastActivity = activity;
    // The watchdogs compare this count over their waiting time to tell an activity that is playing
    // inner ones from one that hangs.
    ++_activityStarts;
    // The same activity can start again while still watched. Its old watchdog and handler are
    // stopped first, or two handlers would touch it at once.
    if (const auto it = _watches.find(activity); it != _watches.end()) {
        StopCoroutine(it->second.watchdog);
        if (it->second.handler) StopCoroutine(*it->second.handler);
        _watches.erase(it);
    }
    StartCoroutine(AutoFinishActivityRoutine(activity, false, false, std::make_shared<engine::Coroutine>()));
    // The skip button may not have been available at the previous start, so each new activity
    // gives a pending skip another chance.
    if (_inSkipLogic) StartCoroutine(TryToSkipCharacter());
}

// Starts the handler and puts it in the slot shared with the watchdog. A restart comes from that
// watchdog, so it creates no second one; pool also records the handler in _timeoutRoutines so that
// StopRoutines can end it.
engine::Routine LessonTestController::AutoFinishActivityRoutine(engine::Ref<Activity> activity, bool restart, bool pool,
                                                                std::shared_ptr<engine::Coroutine> handlerSlot) {
    const auto alive = _alive;
    co_await engine::WaitForSeconds(AutoFinishDelaySeconds);
    if (!*alive || !activity || !InTesting) co_return;
    // Both the wrong-answers flag and the replay flag come from _onlyTapWrong. Once a handler has
    // taken the replay, the member is cleared and the second pass is answered normally.
    TB::QL::ContentTester::HandlerFlags flags{_onlyTapWrong, _onlyTapWrong};
    // StalledActivity names an activity type that is given an idle handler, which lets the
    // time-out path be exercised on purpose.
    const bool stalled = !StalledActivity.empty() && TB::QL::Core::IActivity::ShortTypeName(*activity) == StalledActivity;
    auto handler = stalled ? StalledHandler(activity) : TB::QL::ContentTester::LessonActivityAutoHandler::Dispatch(activity.get(), flags);
    if (flags.replayConsumed) _onlyTapWrong = false;
    // Without a handler the activity is left to the lesson time-out, whose line names it.
    if (!handler) co_return;
    _activityHandlerRoutine = StartCoroutine(std::move(handler));
    *handlerSlot = _activityHandlerRoutine;
    if (!restart) {
        auto* lesson = TB::QL::Lesson::Lesson::Instance();
        // The location is noted now, because by the time of a time-out the lesson may already be
        // at another sector or character.
        Place place;
        if (lesson) {
            place.lessonId = lesson->MyLessonConfigs().ID;
            place.sectorIndex = lesson->SectorIndex();
            place.characterId = lesson->LastStartedCharacterId();
        }
        place.activityName = TB::QL::Core::IActivity::ShortTypeName(*activity);
        place.objectName = activity->gameObject()->name();
        _activityTimeoutCounter = StartCoroutine(ActivityTimeoutRoutine(activity, handlerSlot, place));
        _watches[activity.get()] = {_activityTimeoutCounter, handlerSlot};
    }
    if (pool) _timeoutRoutines.push_back(_activityHandlerRoutine);
}

// Touches nothing and lasts until the activity is gone, so the watchdog sees an activity that
// makes no progress.
engine::Routine LessonTestController::StalledHandler(engine::Ref<Activity> activity) {
    while (activity) co_await engine::NextFrame();
}

// Waits one interval at a time and restarts the handler if the activity is still unfinished. After
// RetryCount restarts it gives up, and the lesson time-out has to end the scene.
engine::Routine LessonTestController::ActivityTimeoutRoutine(engine::Ref<Activity> activity, std::shared_ptr<engine::Coroutine> handler,
                                                             Place place) {
    const auto alive = _alive;
    // The plain pointer serves as the key into _watches, since the reference may be empty by the
    // time the entry is erased.
    const Activity* watched = activity.get();
    // The loop header does not increment, so an interval in which inner activities started costs
    // no attempt.
    for (int attempt = 0; attempt < RetryCount;) {
        const int starts = _activityStarts;
        co_await engine::WaitForSeconds(ActivityTimeoutSeconds);
        if (!*alive) co_return;
        if (!activity || activity->State() == Activity::ActivityState::Finished) {
            StopCoroutine(*handler);
            _watches.erase(watched);
            co_return;
        }
        // Activities started inside it meanwhile: it is playing them, not hanging.
        if (_activityStarts != starts) continue;
        // Logged and counted at the first stall only; later restarts of the same activity would
        // repeat the same line.
        if (attempt == 0) {
            _logger->LogActivityTimeout(place.lessonId, place.sectorIndex, place.characterId, place.activityName, place.objectName);
            ++_exceptionCount;
        }
        // The old handler must stop before the restart, which overwrites the slot and with it the
        // handle needed to stop it.
        StopCoroutine(*handler);
        // The restart writes its handler into the same slot: the next watch is on it.
        engine::CatchAndLog([&] { StartCoroutine(AutoFinishActivityRoutine(activity, true, attempt == 2, handler)); });
        ++attempt;
    }
}

// One wait covers the whole scene. StopRoutines cancels it when the scene closes in time.
engine::Routine LessonTestController::LessonTimeoutRoutine(float seconds) {
    const auto alive = _alive;
    co_await engine::WaitForSeconds(seconds);
    if (*alive) SkipBlockLesson();
}

void LessonTestController::SkipBlockLesson() {
    // While a scene is loading the blocked one is already being left, and a skip could hit the
    // next scene.
    if (!InTesting || TB::QL::Core::Loader::IsLoading()) return;
    // Set before the skip, because leaving the scene makes CloseMeasurement report the flag and
    // HandleSceneFinish add the lesson to the failed ones.
    _passTest = false;
    if (auto* lesson = TB::QL::Lesson::Lesson::Instance()) {
        const bool has = static_cast<bool>(_lastActivity);
        _logger->LogLessonTimeout(lesson->MyLessonConfigs().ID, lesson->SectorIndex(), lesson->LastStartedCharacterId(),
                                  has ? TB::QL::Core::IActivity::ShortTypeName(*_lastActivity) : "", has ? _lastActivity->gameObject()->name() : "");
    }
    SkipScene();
}

// Presses the skip button twice, the second click confirming the first. Until the button can be
// pressed it tries again after each delay, up to RetryCount times.
engine::Routine LessonTestController::TryToSkipCharacter() {
    auto* lesson = TB::QL::Lesson::Lesson::Instance();
    if (!lesson) co_return;
    // The lesson's UI camera is the fallback for a button that has no camera among its parents.
    engine::Ref<engine::Camera> camera = lesson->GetUICamera();
    const auto alive = _alive;
    for (int attempt = 0; attempt < RetryCount; ++attempt) {
        co_await engine::WaitForSeconds(AutoFinishDelaySeconds);
        if (!*alive) co_return;
        // Each activity start of the character starts a press: one presses, and none once the
        // character is skipped, or a late press would skip the next character too.
        if (!_inSkipLogic || _skipPressing) co_return;
        auto* utils = TB::QL::Lesson::LessonUtils::Instance();
        auto* button = utils && utils->skipButton ? utils->skipButton->GetTapChecker() : nullptr;
        if (button && button->gameObject()->activeInHierarchy() && button->GetCollider()) {
            engine::Ref<TB::QL::Core::TapChecker> checker = button;
            // Set before the next wait, so that a routine started by another activity sees the
            // press under way and leaves.
            _skipPressing = true;
            // The button is pressed through the camera that draws it.
            if (auto* drawing = button->GetComponentInParent<engine::Camera>()) camera = drawing;
            auto* simulator = TB::QL::AutoTouchSimulator::Instance();
            simulator->TriggerClick(checker->GetCollider(), TB::QL::AutoTouchEventType::TBInput, 0, camera.get());
            co_await engine::WaitForSeconds(DoubleClickInterval);
            if (!*alive) co_return;
            // The button takes no taps while its notice moves out (as long as the interval): the
            // confirming click waits for it, or it would be lost and the character played.
            for (float waited = 0; checker && !checker->gameObject()->activeInHierarchy() && waited < AutoFinishDelaySeconds;
                 waited += engine::Time::deltaTime()) {
                co_await engine::NextFrame();
                if (!*alive) co_return;
            }
            if (checker && checker->GetCollider())
                simulator->TriggerClick(checker->GetCollider(), TB::QL::AutoTouchEventType::TBInput, 0, camera.get());
            // Clearing both flags ends the waiting routines and keeps the next manager start from
            // being logged as a failed skip.
            _inSkipLogic = false;
            _skipPressing = false;
            co_return;
        }
    }
}

void LessonTestController::HandleTaskBoard(TB::QL::LearningTask::UI::NextTaskBoard* board) {
    StartCoroutine(TapTaskBoardRoutine(board));
}

// Confirms the board after a short delay. The board is held by reference because it may close in
// the meantime.
engine::Routine LessonTestController::TapTaskBoardRoutine(engine::Ref<TB::QL::LearningTask::UI::NextTaskBoard> board) {
    const auto alive = _alive;
    co_await engine::WaitForSeconds(AutoFinishDelaySeconds);
    if (!*alive || !board) co_return;
    auto* button = board->ConfirmTapChecker();
    if (button && button->GetCollider())
        TB::QL::AutoTouchSimulator::Instance()->TriggerClick(button->GetCollider(), TB::QL::AutoTouchEventType::TBInput, 0);
}

// Ends the handlers and time-outs of the current scene. It runs when a measurement closes and
// again in StopTest, so it has to cope with there being nothing left to stop.
void LessonTestController::StopRoutines() {
    for (const auto& [activity, watch] : _watches) {
        // The slot holds the handler of the latest restart, so stopping through it reaches the one
        // now playing.
        StopCoroutine(watch.watchdog);
        if (watch.handler) StopCoroutine(*watch.handler);
    }
    _watches.clear();
    _activityStarts = 0;
    if (_activityTimeoutCounter) StopCoroutine(_activityTimeoutCounter);
    if (_activityHandlerRoutine) StopCoroutine(_activityHandlerRoutine);
    for (const auto& routine : _timeoutRoutines) StopCoroutine(routine);
    _timeoutRoutines.clear();
    if (_lessonTimeoutCounter) StopCoroutine(_lessonTimeoutCounter);
}

void LessonTestController::CloseMeasurement(const std::string& scene) {
    // Unsubscribed before the routines stop, so an activity starting late cannot add a handler
    // behind the clean-up.
    Bus::GetEvent<TB::QL::Core::ActivityStartEvent>().Unsubscribe(engine::Bind(this, &LessonTestController::OnActivityStart));
    StopRoutines();
    // A scene left before it was ready has no measurement open, and its figures would belong to an
    // earlier scene.
    if (!_measuring) return;
    _measuring = false;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _startTime);
    _logger->LogTimeCost(took, TB::QL::QLDateTime::Today());
    _logger->LogTestResult(_passTest, _exceptionCount);
    if (OnSceneResult) OnSceneResult(_lessonId, scene, _passTest, engine::Time::time() - _startGameTime);
}

// Closes the scene being left and decides whether the lesson is done. Subscriptions end here
// because the next scene makes its own when it has loaded.
engine::Routine LessonTestController::HandleSceneFinish(std::string leaving, std::string target) {
    if (!InTesting) co_return;
    if (leaving == NameOf(SceneName::MiniGame)) {
        _lastActivity = nullptr;
        CloseMeasurement(leaving);
        _logger->LogPracticeFinish(RuntimeDataManager::CurrentMiniGameContext);
        // The practice belongs to the lesson before it, so that lesson advances now. A mini-game
        // in another context leaves the lesson as it is.
        if (IsPracticeAfterLesson(leaving)) {
            TryToIncreaseLesson();
            if (CheckTestFinish(true)) co_return;
        }
    } else if (leaving == NameOf(SceneName::Lesson)) {
        _lastActivity = nullptr;
        Bus::GetEvent<TB::QL::Core::ActivityManagerStartEvent>().Unsubscribe(
            engine::Bind(this, &LessonTestController::OnActivityManagerStart));
        CloseMeasurement(leaving);
        if (!_passTest) _failIdList.push_back(_lessonId);
        if (_configData.TestMode == LessonTestMode::ReviewCharacter) {
            // The character is removed whether its review passed or timed out, so a blocked one is
            // not tried again.
            if (!_characterList.empty()) _characterList.erase(_characterList.begin());
            _logger->LogCharacterFinish(_lessonId, _previousCharacterId);
        } else {
            // The used combination is dropped and the next one made ready. While one remains,
            // TryToIncreaseLesson refuses and the selection screen opens the same lesson again.
            if (!_skipConfigGroup.empty()) _skipConfigGroup.erase(_skipConfigGroup.begin());
            if (!_skipConfigGroup.empty()) UpdateSkipConfig(_skipConfigGroup.front());
            _logger->LogLessonFinish(_lessonId);
        }
        // A practice or challenge lesson under test moves on as any other: kept, it would be
        // entered again and again.
        if (target != NameOf(SceneName::Book) && !IsPracticeAfterLesson(target)) {
            TryToIncreaseLesson();
            if (CheckTestFinish(true)) co_return;
        }
    }
    co_await engine::NextFrame();
}

// Moves on once the lesson has no passes left: remaining characters in review mode, remaining skip
// combinations otherwise. Returns false when the lesson stays.
bool LessonTestController::TryToIncreaseLesson() {
    if (_configData.TestMode == LessonTestMode::ReviewCharacter ? !_characterList.empty() : !_skipConfigGroup.empty()) return false;
    ++_lessonId;
    // One practice or challenge lesson directly after is passed over: from 4, with 5 a practice,
    // the next is 6.
    if (IsPracticeOrChallenge(TypeOf(_lessonId))) ++_lessonId;
    ReadLesson();
    if (_configData.UnlockMode == LessonTestUnlockMode::UnlockAll) return true;
    // Counts down the lessons unlocked for the day. With a fixed count of 2 the first advance
    // leaves 1 and stays on the day; the second reaches 0, refills the count to 2 and moves to the
    // next day.
    if (--_leftLessonCount >= 1) return true;
    _leftLessonCount = _configData.UnlockMode == LessonTestUnlockMode::RandomCount ? RandomCount(_maxLessonPerDay)
                                                                                    : _configData.FixedUnlockCount;
    TB::QL::QLDateTime::AddDayOffset(1);
    return true;
}

// The run is over once the id has gone past the last one, which may be by two: with the end at 10
// and 11 a practice, the id becomes 12.
bool LessonTestController::CheckTestFinish(bool stopWhenFinish) {
    const bool finished = _lessonId > _configData.EndLessonId;
    if (finished && stopWhenFinish) StopTest(true);
    return finished;
}

// Ends a run, finished or broken off; a second call returns at once. The global settings changed
// by StartTest must be restored here, since the app goes on after the test.
void LessonTestController::StopTest(bool testFinished) {
    if (!InTesting) return;
    // A lesson broken off does not get as far as HandleSceneFinish, which otherwise records the
    // failure.
    if (!testFinished && !_passTest) _failIdList.push_back(_lessonId);
    // A lesson that failed in several passes is listed once, at the place of its first failure: 3,
    // 5, 3 gives 3, 5.
    std::vector<int> distinct;
    for (int id : _failIdList)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    _failIdList = distinct;
    _logger->LogFailList(distinct);
    engine::Time::SetTimeScale(1);
    _lastActivity = nullptr;
    Bus::GetEvent<TB::QL::CloseModuleWindowEvent>().Publish(TB::QL::MainHubMenuType::CharacterLibrary);
    Unsubscribe();
    TB::QL::LearningTask::LessonTask::OnTaskBoardShown -= engine::Bind(this, &LessonTestController::HandleTaskBoard);
    TB::QL::Core::Loader::RemoveListener(this);
    StopRoutines();
    if (_sceneStartRoutine) StopCoroutine(_sceneStartRoutine);
    tween::SetSafeMode(_originTweenSafeMode);
    // Takes back the days added during the run in one step, however many there were.
    TB::QL::QLDateTime::SetDayOffset(0);
    _logger->StopListenSystemException();
    if (_logSink >= 0) engine::Debug::RemoveSink(_logSink);
    _logSink = -1;
    // Moved out first, so the stored callback is already empty when it runs. InTesting is still
    // true during the call, so a StartTest made from inside it is refused.
    auto finish = std::move(_testFinishCallback);
    _testFinishCallback = nullptr;
    if (finish) finish();
    InTesting = false;
}

}  // namespace Quillora::ContentTester
