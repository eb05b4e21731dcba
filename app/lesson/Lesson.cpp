/*
 * Runs a lesson scene from its set-up to the return to the hub. BuildScene makes the camera,
 * screen and back button and wires them to the lesson prefab; DoInitialize picks the flow data and
 * starts LessonFlow, a coroutine that covers the screen, then loads, prepares and runs one sector
 * after another. Sectors report finished characters to MarkCharacterLearned, which updates the
 * child's data and records the lesson's completion once its characters are all learned. A running
 * lesson leaves through GoToHub, and _ending keeps LoadMainHub and the back button handler from
 * ending it twice.
 */
#include "app/lesson/Lesson.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivitySoundManager.h"
#include "TBFramework/remotecontent/TBRemoteContentManager.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/MusicPlayer.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/analytics/QLAnalytics.h"
#include "app/core/MainHubFlags.h"
#include "app/core/NewCharacterLearnedParams.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/core/SceneName.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterRedirection.h"
#include "app/data/CharactersData.h"
#include "app/data/ContinueStudyUtility.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "app/data/LessonReports.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/Word.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonEndSectorFlag.h"
#include "app/lesson/LessonFlowDataCreator.h"
#include "app/lesson/LessonLinks.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/UISkipButton.h"
#include "engine/graphics/TextMesh.h"
#include "app/lesson/LessonWriteImageSaver.h"
#include "app/lesson/PrefabPicturesAhead.h"
#include "engine/vector/SvgReadAhead.h"
#include "app/lesson/SkipCharacterController.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/TobrikHolder.h"
#include "app/lesson/activities/ReadCharacterStatistic.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/shell/LearningTask/EnergyStarUIController.h"
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/shell/SceneSounds.h"
#include "app/shell/UIOverlay.h"
#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "app/utils/StopwatchLogger.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson {
namespace {

using DataManagement::RuntimeDataManager;
using LearningTask::LearningTaskType;
using ::Utils::StopwatchLogger;
using ActionType = TB::QL::MainHubStartAction::ActionType;

// The one running lesson, behind Instance, SetLessonDoneFlag and PlaySound. DoInitialize fills it
// only when it is empty, and a lesson clears it only while it still points to that lesson, so a
// late teardown cannot wipe out a successor.
Lesson*& Current() {
    static Lesson* current = nullptr;
    static const engine::StaticStateReset reset("TB::QL::Lesson::Lesson", [] { Current() = nullptr; });
    return current;
}

// Listeners get the reason of the end as text: "quit" from the back button, "skip" from
// DoSkipLogic, otherwise what LoadMainHub was given. The static outlives a lesson, so the
// registered reset is what drops its listeners.
engine::Event<std::string>& LessonEndEvent() {
    static engine::Event<std::string> event;
    static const engine::StaticStateReset reset("TB::QL::Lesson::Lesson/OnLessonEnd", [] { LessonEndEvent().Clear(); });
    return event;
}

// Turns an unknown id into null, so callers have a single pointer to test.
const Character* CharacterOf(int id) {
    const Character* character = nullptr;
    return CharacterDictionary::GetCharacter(id, character) ? character : nullptr;
}

// "1,2,3": the distinct ids in their order.
std::string DistinctJoined(const std::vector<int32_t>& ids) {
    std::vector<int32_t> seen;
    std::string text;
    for (const int32_t id : ids) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        // The comma goes in front of every id but the first, so there is none at the end: 3, 1, 3,
        // 2 gives "3,1,2".
        text += (text.empty() ? "" : ",") + std::to_string(id);
    }
    return text;
}

// Missing character data counts as not learned.
bool IsLearned(int characterId) {
    const auto* characters = RuntimeDataManager::CurrentCharactersData();
    return characters && characters->IsLearned(characterId);
}

}  // namespace

Lesson* Lesson::Instance() { return Current(); }

Lesson::~Lesson() {
    if (Current() == this) Current() = nullptr;  // a world torn down skips OnDestroy
}

engine::Event<std::string>& Lesson::OnLessonEnd() { return LessonEndEvent(); }

engine::Event<std::string>& Lesson::OnLogLine() {
    static engine::Event<std::string> event;
    static const engine::StaticStateReset reset("TB::QL::Lesson::Lesson/OnLogLine", [] { OnLogLine().Clear(); });
    return event;
}

// The camera, screen and back button are made before the prefab is loaded, so that a failed load
// still leaves the child a way out.
void Lesson::BuildScene() {
    const std::string name = Common::ToString(Common::SceneName::Lesson);
    Core::SceneSounds::Place(name);
    // The world the sectors, backgrounds and mascots stand in, behind the scene's screen; taps
    // reach the sectors' receivers through it.
    auto* mainCamera = engine::GameObject::Create(name + "MainCamera")->AddComponent<engine::Camera>();
    // The scene's main camera: drags and the writing read the finger through it.
    mainCamera->gameObject()->SetTag("MainCamera");
    mainCamera->SetOrthographic(true);
    mainCamera->SetOrthographicSize(LessonUtils::DefaultCameraSize);
    mainCamera->SetDepth(-1.0f);
    // Draws every layer but the learning task's own: the shift sets that layer's bit and the
    // complement clears it. For layer 5, bit 5 would be 0 and the other bits 1.
    mainCamera->SetCullingMask(~(1 << LearningTask::UI::LearningTaskTemplates::Layer));
    mainCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    mainCamera->SetBackgroundColor(engine::Color(0.93f, 0.9f, 0.82f, 1.0f));
    mainCamera->transform()->SetPosition(engine::Vector3{0.0f, 0.0f, -10.0f});
    mainCamera->gameObject()->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode = TBCommon::TBRaycastMode::Raycast2D;
    const Core::UIOverlay screen = Core::UIOverlay::CreateForScene(name);
    // The world is the main camera's: the screen's camera drawing it again would double every
    // frame's cost and cover the back button.
    screen.KeepToCanvas();
    auto* backButton = Core::UIBackButton::Place(screen.canvas);
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(ScenePrefabPath);
    // Null is passed down these three lines, so a missing prefab and a root without a Lesson end
    // in the same branch below.
    engine::GameObject* root = prefab ? prefab->Instantiate() : nullptr;
    Lesson* lesson = root ? root->GetComponent<Lesson>() : nullptr;
    if (!lesson) {
        engine::Debug::LogError(engine::Format("Lesson: the scene's content {0} is missing or has no Lesson on its root; "
                                               "the back button leads to the hub.",
                                               ScenePrefabPath));
        if (root) engine::Destroy(root);
        // No lesson exists to run its ending here, so the button asks the loader for the hub
        // directly.
        backButton->Setup([] { Common::LoaderHelper::LoadScene(Common::SceneName::MainHub); });
        backButton->ToggleVisual(true, false);
        return;
    }
    lesson->WireScene(mainCamera, screen.camera, backButton);
}

namespace {
constexpr const char* WritingSoundsList = "Sounds/Lists/WritingSounds";
// The guides' praise and comfort, which the lesson plays by name through the sound hub.
constexpr const char* GuideVoicesList = "Sounds/Lists/GuideVoices";
// The sentences and numbers the sample lessons' steps read.
constexpr const char* LessonVoicesList = "Sounds/Lists/LessonVoices";
// The answer feedback and taps, on a source of their own so they never cut a voice short.
constexpr const char* LessonEffectsList = "Sounds/Lists/LessonEffects";
}  // namespace

// Joins the scene's own parts to the instantiated content. It runs before DoInitialize needs the
// back button and the utilities, which SetupLessonParameters takes up later.
void Lesson::WireScene(engine::Camera* mainCamera, engine::Camera* uiCamera, Core::UIBackButton* backButton) {
    uiBackButton = backButton;
    _uiCamera = uiCamera;
    // The lesson's general sounds: the interface's, the writing's finish chime and stroke names,
    // the guides' voices, the lessons' sentences and the answer feedback.
    auto* sounds = TBCommon::SoundPlayer::Create(engine::GameObject::Create("GeneralSoundPlayer", transform()),
                                                 {Core::SceneSounds::UISoundsList, WritingSoundsList, GuideVoicesList, LessonVoicesList, LessonEffectsList},
                                                 false);
    generalSoundPlayer = sounds;
    // The scene's sound hub, first of the scene: what activities play by name goes through it
    // (and a speaking mascot's mouth hears it); a sector's own hub lends it its player.
    auto* hub = engine::GameObject::Create("ActivitySoundManager", transform())->AddComponent<Core::ActivitySoundManager>();
    // The hub is given its player before it is initialised, so it never starts without one.
    hub->soundPlayer = sounds;
    hub->Initialize();
    // What the child writes is kept for the learning report.
    engine::GameObject::Create("LessonWriteImageSaver", transform())->AddComponent<LessonWriteImageSaver>();
    if (auto* utils = GetComponentInChildren<LessonUtils>(true)) {
        // Only empty slots are filled: a player, camera or skip button that the content brings
        // along is kept.
        if (!utils->soundPlayer) utils->soundPlayer = sounds;
        if (!utils->mainCamera) utils->mainCamera = mainCamera;
        // The skip-character button, top right of the world as in the mini-games; the skip
        // controller shows it when the settings allow a skip.
        if (!utils->skipButton && mainCamera) {
            utils->skipButton = UISkipButton::Build(mainCamera->transform(), engine::Vector3{6.9f, 2.9f, 10.0f});
            // Dark, as the back button, to stand out from the lesson's light background.
            for (auto* text : utils->skipButton->GetComponentsInChildren<engine::TextMesh>(true))
                text->SetColor(engine::Color(0.12f, 0.25f, 0.5f, 1.0f));
        }
    }
}

Core::UIBackButton* Lesson::BackButton() const { return uiBackButton.get(); }
Core::UIBackButton* Lesson::GetBackButton() const { return uiBackButton.get(); }
engine::Camera* Lesson::GetUICamera() const { return _uiCamera.get(); }
LessonSectorBase* Lesson::CurrentSector() const { return _currentSector.get(); }

void Lesson::Log(const std::string& text) const {
    QLLogger::Log(ClassName, text, QLLogger::Type::CachedLog);
    OnLogLine().Invoke(text);
}

bool Lesson::IsOCRAction() const { return RuntimeDataManager::MainHubStartAction.HasAction(ActionType::OCR); }

// Follows the offset redirection one step. An unknown character, or one with no offset character,
// keeps its own id, so the result can always be used in place of the input.
int Lesson::Redirected(int characterId) const {
    const Character* character = CharacterOf(characterId);
    const Character* offset = character ? CharacterRedirection::Instance().TryToGetNextOffsetCharacter(*character) : nullptr;
    return offset ? offset->ID : characterId;
}

// 0 covers missing data, a character without a record and a level of 0 alike; callers treat all
// three as not yet studied.
int Lesson::ProficiencyOf(int characterId) const {
    int proficiency = 0;
    const auto* characters = RuntimeDataManager::CurrentCharactersData();
    if (!characters || !characters->GetProficiency(characterId, proficiency)) return 0;
    return proficiency;
}

// 1. Initialisation.
engine::Routine Lesson::DoInitialize(std::function<void()> done) {
    StopwatchLogger::StartWatch(LoadLessonWatch);
    // The base gets an empty callback because the scene is not ready yet: the real one is kept in
    // _readyCallback and called when the first sector is prepared or the lesson ends early.
    co_await BaseScene::DoInitialize({});
    if (!Current()) Current() = this;
    // Must come before CheckTutorial, which already writes to the child's progress.
    if (RefuseUnknownLesson(done)) co_return;
    ReadCharacterStatistic::ResetReadPassScoreForLesson();
    CheckTutorial();
    _flowData = LessonFlowDataCreator().DecideLessonFlowData(RuntimeDataManager::CurrentLessonID(), IsInEditorTest);
    _sectorIndex = 0;
    // Sets the resume and continue flags and the list of remaining characters, which are handed to
    // the skip controller just below; the order cannot be swapped.
    SetupLessonParameters(_flowData);
    auto* skip = SkipCharacterController::Instance();
    engine::Ref<Lesson> self(this);
    // Both callbacks hold a Ref rather than the bare pointer, as the controller is reached through
    // a static instance and may call after this lesson is destroyed.
    skip->ConnectLesson({[self](int characterId, bool useSkip) {
                             if (self) self->MarkCharacterLearned(characterId, useSkip);
                         },
                         [self] {
                             if (self) self->BreakCurrentSectorFlow();
                         }});
    skip->HandleLessonInitialize(_flowData.LessonType, _flowData.LessonIndex, _flowData.LessonId, _flowData.Type,
                                 static_cast<int>(_flowData.SectorDataList.size()), _isInResumeMode, _isContinueStudy,
                                 std::vector<int32_t>(_continueStudyCharacters.begin(), _continueStudyCharacters.end()));
    StopwatchLogger::LogWatch(LoadLessonWatch, "before load ui animals");
    // Awaited before LessonFlow starts, so the mascots have been loaded, or given up on, by the
    // time the first sector is built.
    co_await PrepareNecessaryAssets();
    StopwatchLogger::LogWatch(LoadLessonWatch, "after load ui animals");
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<Core::ActivityManagerStartEvent>().Subscribe(
        engine::Bind(this, &Lesson::OnActivityManagerStart));
    // Tells OnDestroy that there is a subscription to undo; a lesson refused above never gets this
    // far.
    _subscribed = true;
    // Stored before the flow starts, since the flow is what calls it.
    _readyCallback = std::move(done);
    // Started on its own and not awaited: the sector loop lasts as long as the lesson, while
    // initialisation ends here.
    StartCoroutine(LessonFlow());
    // Sectors often share characters, so the ids of all entries are gathered first and repeats are
    // dropped by DistinctJoined.
    std::vector<int32_t> characters;
    for (const auto& entry : _flowData.SectorDataList)
        characters.insert(characters.end(), entry.CharacterArray.begin(), entry.CharacterArray.end());
    QLAnalytics::LogLessonStart(_flowData.LessonId, ToString(_flowData.LessonType), DistinctJoined(characters));
    QLAnalytics::RecordLessonStartTime();
    if (_isInResumeMode) QLAnalytics::LogLessonResumeStart(_flowData.LessonId, _continueStudyCharacters);
}

// A lesson the catalogue does not hold ends at the hub before anything of the child's data
// changes: the stand-in lesson played in its place would be marked instead (the tutorial's lesson 1
// among them). Review lessons and the editor's direct runs name no catalogue lesson of their own.
bool Lesson::RefuseUnknownLesson(std::function<void()>& done) {
    // Takes the callback by reference and moves it only when it refuses. On false the caller still
    // owns it and stores it later; on true it is already in _readyCallback, where GoToHub finds it
    // to release the cover.
    if (IsInEditorTest || RuntimeDataManager::ReviewCharacterID) return false;
    const int requested = RuntimeDataManager::CurrentLessonID();
    LessonConfigs record;
    if (LessonConfigsContainer::GetLessonConfigs(requested, record)) return false;
    const std::string error = engine::Format("lesson {0} is not in the lesson catalogue; back to the hub.", requested);
    QLLogger::Log(ClassName, error, QLLogger::Type::Error);
    OnLogLine().Invoke(error);
    _readyCallback = std::move(done);
    LoadMainHub("unknown lesson");
    return true;
}

// 2.
void Lesson::CheckTutorial() {
    // Starting a lesson during the tutorial ends the tutorial: lesson 1's state is updated, then
    // the game goes over to free play. A start from OCR leaves both as they are.
    if (!RuntimeDataManager::IsInTutorial() || IsOCRAction()) return;
    if (auto* progress = RuntimeDataManager::LessonsData())
        progress->UpdateLessonState(1, DataManagement::LessonData::Type::Review, true);
    RuntimeDataManager::CurrentGameState = DataManagement::GameState::FreePlay;
    MainHubFlags::ShouldPlayShowMainHubUIAnimation = true;
}

// 3.
void Lesson::SetupLessonParameters(const LessonFlowData& flowData) {
    _isInResumeMode = ContinueStudyUtility::InResumeMode;
    _isContinueStudy = ContinueStudyUtility::ContinueStudyCharacterId > 0;
    _isQRCodeLesson = RuntimeDataManager::MainHubStartAction.HasAction(ActionType::QRCodeLesson);
    // A QR code lesson counts as single character practice too, which keeps it from marking the
    // whole lesson's characters and from the first completion's celebration.
    _isSingleCharacterPractice =
        RuntimeDataManager::MainHubStartAction.HasAction(ActionType::CharacterLibrary) || _isQRCodeLesson;
    std::string prefix;
    if (LessonConfigsContainer::GetLessonConfigs(flowData.LessonId, _myLessonConfigs)) {
        _myLessonInfo = _myLessonConfigs.MyLessonInfo;
        Word::SetupCurrentPackageState(_myLessonConfigs.Chapter,
                                       Common::RemotePackageHelper::IsLessonAssetsInIpa(flowData.LessonId));
    } else {
        // RefuseUnknownLesson lets review and editor runs pass, so an id without a record can
        // still arrive here. It plays as lesson 1 with characters 1 to 5, and the prefix notes
        // this in the log line below.
        _myLessonInfo = LessonInfo{LessonType::Lesson, 1, {1, 2, 3, 4, 5}, ""};
        _myLessonConfigs = LessonConfigs(1, _myLessonInfo, {}, 1, {}, -1);
        Word::SetupCurrentPackageState(1, true);
        prefix = engine::Format("Failed to find configs for {0}. ", flowData.LessonId);
    }
    // The first LessonUtils found is taken, inactive objects included; without one, _utils stays
    // null and the transitions do nothing.
    for (auto* utils : gameObject()->GetComponentsInChildren<LessonUtils>(true)) {
        _utils = utils;
        break;
    }
    if (_utils) _utils->Initialize();
    // Paired with RemoveBackListener in OnDestroy, which must bind the same method to find this
    // entry.
    Common::MobileKeyboardManager::Instance()->AddBackListener(engine::Bind(this, &Lesson::UiBackButton_OnConfirmClickCallback),
                                                               BackKeyPriority);
    if (uiBackButton) {
        engine::Ref<Lesson> self(this);
        uiBackButton->Setup([self] {
            if (self) self->UiBackButton_OnConfirmClickCallback();
        });
        // Switched off while the scene loads; DoStart switches it on.
        uiBackButton->ToggleVisual(false, false);
    }
    // The characters still to be studied. For a lesson of 1 to 5, resuming with 2 and 4 learned
    // gives 1, 3, 5, and continuing from 3 gives 3, 4, 5. Resume mode wins when both flags are
    // set, and a continue id that is not in the lesson leaves the list empty.
    _continueStudyCharacters.clear();
    const auto& lessonCharacters = _myLessonInfo.CharacterIDArray;
    if (_isInResumeMode) {
        for (const int32_t id : lessonCharacters)
            if (!IsLearned(id)) _continueStudyCharacters.push_back(id);
    } else if (_isContinueStudy) {
        const auto from = std::find(lessonCharacters.begin(), lessonCharacters.end(), ContinueStudyUtility::ContinueStudyCharacterId);
        _continueStudyCharacters.assign(from, lessonCharacters.end());
    }
    // Opening the lesson uses up the pending unlock that RecordLessonFinish left for the hub.
    if (RuntimeDataManager::GetUnlockLessonId() == flowData.LessonId) RuntimeDataManager::SetUnlockLessonId(-1);
    // A practice or challenge lesson counts towards the challenge task of the lesson after it, so
    // lesson 7 of that kind is a first completion while the challenge of lesson 8 is open. This
    // must agree with TaskOfCompletion. Other lessons ask whether they were learned before, which
    // has to be read now, ahead of any marking.
    if (IsPracticeOrChallengeLesson(_myLessonInfo.MyLessonType)) {
        _isFirstTimeDone = LearningTask::LessonTask::IsTaskOpen(flowData.LessonId + 1, LearningTask::LessonTaskType::Challenge);
    } else {
        _isFirstTimeDone = !RuntimeDataManager::IsLessonLearned(flowData.LessonId);
    }
    ShouldShowTaskStar = _isFirstTimeDone;
    Log(engine::Format("SetupLessonParameters, {0}setup lesson {1}, firstTimeDone is {2}.", prefix, _myLessonConfigs.ID,
                       _isFirstTimeDone));
}

// 4.
engine::Routine Lesson::PrepareNecessaryAssets() {
    bool initialized = false;
    auto initializing = TB::Common::RemoteContent::TBRemoteContentManager::InitializeAsync([&initialized] { initialized = true; });
    // A failed initialisation never calls back; the sectors' own loads then report what is missing.
    while (!initialized && !initializing.IsCompleted()) co_await engine::NextFrame();
    // Only practice lessons ask for the lite mascots; challenge lessons load the full ones.
    const bool lite = _myLessonInfo.MyLessonType == LessonType::Practice;
    for (auto* holder : {tobrikHolder.get(), nuboHolder.get()}) {
        if (!holder) continue;
        // The try block sits inside the loop, so one mascot failing does not keep the next from
        // loading.
        try {
            co_await holder->LoadAnimal(lite);
        } catch (const std::exception& error) {
            // A lesson goes on without its mascot: the activities ask the holders before playing them.
            Log(std::string("a mascot did not load: ") + error.what());
        }
    }
    co_await PrepareInIPAAssets();
}

engine::Routine Lesson::PrepareInIPAAssets() {
    LessonPhase phase = LessonPhase::Phase1;
    // Lessons outside the first phase, or with no known phase, need no pin and start without this
    // wait.
    if (!LessonConfigsContainer::GetLessonPhase(_myLessonConfigs.ID, phase) || phase != LessonPhase::Phase1) co_return;
    auto loading = Core::DownloadContents::RemoteContentsManager::InstantiateContentsAsync(InIPAPackage, transform());
    while (!loading.IsCompleted()) co_await engine::NextFrame();
    engine::GameObject* pinned = loading.IsFaulted() ? nullptr : loading.Result();
    if (!pinned) {
        // Only a pin: the lesson plays from what is on disk without it.
        Log(engine::Format("the in-package assets {0} did not load.", InIPAPackage));
        co_return;
    }
    // Kept inactive and held until DoEnd: the object is never shown, it only has to exist while
    // the lesson runs.
    pinned->SetActive(false);
    _inIPAAssets = pinned;
}

// 5. The sector loop.
engine::Routine Lesson::LessonFlow() {
    // The frame's wait lets DoInitialize send the lesson start to the analytics before any sector
    // event.
    co_await engine::NextFrame();
    _sectorIndex = 0;
    bool firstSector = true;
    _useCommonEnd = false;
    while (_sectorIndex < static_cast<int>(_flowData.SectorDataList.size())) {
        co_await TransitionIn();
        // True when the sector just run was skipped into the common ending. That sector may have
        // lent its ending and reward templates, so it is only switched off and kept in
        // _retiredSector for DoEnd to release; otherwise it is cleared right away.
        if (_useCommonEnd) {
            if (_currentSector) {
                _currentSector->gameObject()->SetActive(false);
                _retiredSector = _currentSector;
            }
            // Has to be empty before LoadSector, because a null sector afterwards is how a failed
            // load is recognised.
            _currentSector = {};
        } else {
            ClearSector();
        }
        const SectorRunData runData = GetRunData(_flowData, _sectorIndex);
        // A skipped entry leaves the cover up for the next round and firstSector untouched, so the
        // first sector that really runs is the one that raises the ready callback.
        if (ShouldSkipEntry(runData)) {
            ++_sectorIndex;
            continue;
        }
        if (firstSector) StopwatchLogger::LogWatch(LoadLessonWatch, "before load sector");
        const SectorLoadData entry = _flowData.SectorDataList[static_cast<size_t>(_sectorIndex)];
        // Collects why an entry cannot run: the text of an exception from InitializeSector, or one
        // of the two reasons set below. Left empty, it means the sector is ready, so an old reason
        // must not stay.
        _sectorFailure.clear();
        co_await LoadSector(_flowData.Type, entry);
        LessonSectorBase* sector = _currentSector.get();
        if (sector) {
            if (firstSector) StopwatchLogger::LogWatch(LoadLessonWatch, "after load sector");
            // The controller learns of the sector before it is initialised.
            SkipCharacterController::Instance()->HandleSectorLoad(sector);
            co_await InitializeSector(sector, runData, _sectorIndex);
        } else {
            _sectorFailure = "not loaded";
        }
        // The Ref turns null if the sector was destroyed during the waits; an exception's text, if
        // there is one, is kept as the better reason.
        if (!_currentSector && _sectorFailure.empty()) _sectorFailure = "destroyed while it was prepared";
        if (!_sectorFailure.empty()) {
            // Nothing can run behind the cover: back to the hub rather than waiting for ever.
            const std::string error = engine::Format("sector {0} of lesson {1} failed ({2}: {3}); back to the hub.",
                                                     _sectorIndex, _flowData.LessonId, entry.Path, _sectorFailure);
            QLLogger::Log(ClassName, error, QLLogger::Type::Error);
            OnLogLine().Invoke(error);
            CallReadyCallback();
            LessonEndFlow("failed to load");
            co_return;
        }
        if (firstSector) {
            StopwatchLogger::LogWatch(LoadLessonWatch, "after initialize sector");
            StopwatchLogger::StopWatch(LoadLessonWatch);
            // The scene's loading cover is released only now, with the first sector complete, so
            // the child never sees it being built.
            CallReadyCallback();
            co_await engine::WaitForSeconds(ReadyForInteractionDelay);
            _readyForInteraction = true;
        }
        co_await TransitionOut();
        co_await LearningTask::EnergyStarUIController::Instance().TryToShowLessonEnergyStarBoard(_flowData, _sectorIndex,
                                                                                                  firstSector);
        co_await RunSector(runData.BGM, _currentSector.get());
        // Returns at once unless a transition in was begun while the sector ran, in which case the
        // cover is taken off here.
        co_await TransitionOut();
        // Raised before the log line, so sectors are counted from 1 there: the first sector of
        // lesson index 3 logs "3-1".
        ++_sectorIndex;
        firstSector = false;
        Log(engine::Format("{0}-{1}-{2} finish at {3}.", ToString(runData.LessonType), runData.LessonIndex, _sectorIndex,
                           QLDateTime::ToCultureString(QLDateTime::Now())));
    }
    // Nothing ran (an empty plan, or every entry skipped): the cover still has to come down.
    CallReadyCallback();
    // Editor runs stop here, with no lesson end event and no return to the hub.
    if (IsInEditorTest) {
        Log("Editor test mode is done.");
        co_return;
    }
    QLAnalytics::LogLessonSectorEnd();
    LessonEndFlow("lesson done");
}

// Several paths call this, whichever comes first, yet the callback runs once: it is moved out and
// the member emptied before the call, so a nested or later call finds nothing.
void Lesson::CallReadyCallback() {
    if (!_readyCallback) return;
    auto callback = std::move(_readyCallback);
    _readyCallback = nullptr;
    callback();
}

engine::Routine Lesson::TransitionIn() {
    LessonBackgroundLoader* loader = _utils ? _utils->BackgroundLoader() : nullptr;
    if (!loader) co_return;
    // A transition that is already under way is not started again, only waited for, as happens
    // when an entry was skipped.
    if (!loader->transitionIn) loader->TransitionIn(Common::CameraTransitionType::ZoomIn);
    // The loader may be destroyed during the wait; the Ref then turns null and ends the loop
    // instead of leaving a dangling pointer.
    engine::Ref<LessonBackgroundLoader> kept(loader);
    while (kept && !kept->IsScreenCovered) co_await engine::NextFrame();
}

engine::Routine Lesson::TransitionOut() {
    LessonBackgroundLoader* loader = _utils ? _utils->BackgroundLoader() : nullptr;
    // With no transition in there is no cover to remove. Otherwise the cover stays until the
    // background has loaded, so it does not open on an unfinished one.
    if (!loader || !loader->transitionIn) co_return;
    engine::Ref<LessonBackgroundLoader> kept(loader);
    while (kept && kept->IsBackgroundLoading) co_await engine::NextFrame();
    if (kept) kept->TransitionOut();
}

bool Lesson::ShouldSkipEntry(const SectorRunData& runData) const {
    // The common ending is always played, whatever character its entry names.
    if (_useCommonEnd) return false;
    const bool skippable = runData.LessonType == LessonType::Lesson ||
                           (runData.LessonType == LessonType::Comprehensive && runData.LessonIndex <= 18);
    // Sectors without characters, and lesson kinds other than those above, are never skipped.
    if (!skippable || runData.CharacterArray.empty()) return false;
    // Only the first character of an entry decides. Resuming skips it once it has any proficiency;
    // continuing skips it when it is not in the remaining list, so with 3, 4, 5 left an entry
    // starting with 2 is skipped and one starting with 4 runs.
    const int first = runData.CharacterArray.front();
    if (_isInResumeMode && ProficiencyOf(first) > 0) return true;
    return _isContinueStudy &&
           std::find(_continueStudyCharacters.begin(), _continueStudyCharacters.end(), first) == _continueStudyCharacters.end();
}

SectorRunData Lesson::GetRunData(const LessonFlowData& flowData, int index) const {
    SectorRunData data;
    data.LessonType = flowData.LessonType;
    data.LessonIndex = flowData.LessonIndex;
    const auto& entry = flowData.SectorDataList[static_cast<size_t>(index)];
    data.CharacterArray = entry.CharacterArray;
    data.ReviewCharacterIndex = entry.ReviewCharacterIndex;
    data.Utils = _utils;
    data.IsFirstTime = flowData.IsFirstTime;
    // Main lessons take their music from the catalogue and keep the default when there is no
    // record; other kinds use the name of their type. RunSector puts the common prefix in front.
    if (IsMainLesson(flowData.LessonType)) {
        LessonInfo info;
        if (LessonConfigsContainer::GetLessonInfo(flowData.LessonType, flowData.LessonIndex, info)) data.BGM = info.BGM;
    } else {
        data.BGM = ToString(flowData.LessonType);
    }
    return data;
}

// The entry is taken by value because a coroutine keeps its parameters in its own frame: the path
// stays valid across the waits, whatever happens to the caller's list.
engine::Routine Lesson::LoadSector(SectorLoadType loadType, SectorLoadData entry) {
    LessonSectorBase* sector = nullptr;
    if (loadType == SectorLoadType::Reference) {
        sector = entry.Reference.get();
        if (sector) sector->gameObject()->SetActive(true);
    } else {
        // The sector's pictures are read on workers while the cover moves, rather than all in
        // the frame that builds it; those not read in time are read as the sector wakes.
        _sectorPictures = nullptr;
        PrefabPicturesAhead ahead;
        co_await PrefabPicturesAhead::ReadAhead(entry.Path, ahead);
        if (ahead.pictures) Log(engine::Format("{0}: {1} pictures read ahead", entry.Path, ahead.pictures->queued()));
        // Held by the lesson itself, so the pictures read ahead last beyond this coroutine, until
        // ClearSector or the next load lets them go.
        _sectorPictures = ahead.pictures;
        auto loading = Core::DownloadContents::RemoteContentsManager::InstantiateContentsAsync(entry.Path);
        while (!loading.IsCompleted()) co_await engine::NextFrame();
        engine::GameObject* made = loading.IsFaulted() ? nullptr : loading.Result();
        sector = made ? made->GetComponent<LessonSectorBase>() : nullptr;
        if (made && !sector) {
            // Made, but not a sector: nothing of it stays.
            Log(engine::Format("{0} holds no lesson sector on its root.", entry.Path));
            Core::DownloadContents::RemoteContentsManager::ReleaseContent(made);
        }
    }
    // _currentSector stays empty, which LessonFlow reports as "not loaded".
    if (!sector) co_return;
    sector->transform()->SetParent(transform(), false);
    sector->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    _currentSector = sector;
    // Kept as text because the quit event reports the sector's name even if the sector is gone by
    // then.
    _sectorName = sector->gameObject()->name();
}

engine::Routine Lesson::InitializeSector(LessonSectorBase* sector, SectorRunData runData, int index) {
    // The sector can be destroyed while either step is awaited, so the Ref is tested before each
    // further use.
    engine::Ref<LessonSectorBase> kept(sector);
    // The run data must be in place before the sector builds its content and initialises.
    sector->PreInitialize(runData);
    try {
        co_await sector->DoInstantiate();
        if (kept) co_await sector->Initialize();
    } catch (const std::exception& error) {
        // Handed over as text instead of being rethrown, so LessonFlow can log it and end the
        // lesson in one place.
        _sectorFailure = error.what();
        co_return;
    }
    if (!kept) co_return;
    SVGCharacter::SVGCharacterCreator::DispatchAwake(sector->gameObject());
    QLAnalytics::LogLessonSectorStart(_flowData.LessonId, ToString(runData.LessonType), index, sector->gameObject()->name(),
                                      runData.CharacterArray.empty() ? 0 : runData.CharacterArray.front());
}

engine::Routine Lesson::RunSector(std::string bgm, LessonSectorBase* sector) {
    if (!sector) co_return;
    engine::Ref<LessonSectorBase> kept(sector);
    SkipCharacterController::Instance()->HandleSectorStarting(sector, _sectorIndex);
    // A lesson with the music name "Forest" would play "BGM_Lesson_Forest".
    Core::MusicPlayer::PlayMusic("BGM_Lesson_" + bgm);
    // Shared with the callback, because a sector whose flow was broken off may still report its
    // end after this coroutine has finished; a plain local would be gone by then.
    auto over = std::make_shared<bool>(false);
    const bool endSector = sector->gameObject()->GetComponent<LessonEndSectorFlag>() != nullptr;
    engine::Ref<Lesson> self(this);
    sector->StartSector([over] { *over = true; },
                        [self, endSector](int characterId, bool useSkip) {
                            // What an ending sector reports is not counted as a character learned.
                            if (!self || endSector) return;
                            self->MarkCharacterLearned(characterId, useSkip);
                        });
    SkipCharacterController::Instance()->HandleSectorStarted();
    // The wait ends in three ways: the sector reports that it is over, it is destroyed, or a break
    // was asked for. The flag is cleared when used, or it would cut the next sector short as well.
    while (!*over && kept) {
        if (_breakCurrentSector) {
            _breakCurrentSector = false;
            break;
        }
        co_await engine::NextFrame();
    }
    // The answer decides what LessonFlow does with this sector on its next round: true retires it,
    // false releases it. The controller gets null if the sector was destroyed.
    _useCommonEnd = SkipCharacterController::Instance()->HandleSectorFinish(kept.get(), _flowData.SectorDataList);
}

void Lesson::ClearSector() {
    // The read-ahead pictures are dropped even when there is no sector. With none, nothing else
    // happens, so DoEnd can call this after the loop has already cleared.
    _sectorPictures = nullptr;
    if (!_currentSector) return;
    LessonSectorBase* sector = _currentSector.get();
    // Emptied before Clear runs, so whatever Clear sets off no longer finds this sector as the
    // current one.
    _currentSector = {};
    sector->Clear();
    Core::DownloadContents::RemoteContentsManager::ReleaseContent(sector->gameObject());
    QLAnalytics::LogLessonSectorEnd();
}

// 6.
void Lesson::OnActivityManagerStart(int characterId) {
    // Notes the level before the activity can raise it, for MarkCharacterLearned to compare with.
    // The id as reported is kept beside the redirected one, because the quit event sends the
    // former.
    _lastCharacterId = characterId;
    _lastStartedCharacterId = Redirected(characterId);
    _lastCharacterProficiencyBeforeStart = ProficiencyOf(_lastStartedCharacterId);
}

// 7. The character reported is the one marked (after its offset redirection): a sector whose
// manager started with another character (the comprehensive lesson's radical after its
// character) still marks what it finished. The last started character stays for the events.
void Lesson::MarkCharacterLearned(int characterId, bool useSkip) {
    const int markId = Redirected(characterId);
    const Character* character = CharacterOf(markId);
    const Character* twin = character ? CharacterRedirection::Instance().TryToGetNextTwinCharacter(*character) : nullptr;
    // For the character that was just started, the level noted at its start is used, since the
    // activities may have raised the current one. Any other character, such as a second one in the
    // same sector, is read now.
    const int proficiencyBefore = markId == _lastStartedCharacterId ? _lastCharacterProficiencyBeforeStart : ProficiencyOf(markId);
    // Stands before the return below so that a QR code lesson of any kind can tell the hub about
    // its new characters, the twin included.
    if (_isQRCodeLesson && proficiencyBefore == 0) {
        NewCharacterLearnedParams params;
        params.Characters.push_back(markId);
        if (twin) params.Characters.push_back(twin->ID);
        RuntimeDataManager::MainHubStartAction.SetAction(ActionType::NewCharactersLearned, params);
    }
    // Practice and challenge lessons, and OCR starts, leave the characters' data alone.
    if (IsPracticeOrChallengeLesson(_myLessonInfo.MyLessonType) || IsOCRAction()) return;
    auto* characters = RuntimeDataManager::CurrentCharactersData();
    if (!characters) return;
    QLAnalytics::SetCharacterLearned(markId, useSkip);
    // Read before it is set, so only the first character ever finished reports true.
    const bool isFirstTime = QLPlayerPrefsHelper::GetInt(KeyIsFirstTimeFinishStudy, 0) < 1;
    QLPlayerPrefsHelper::SetInt(KeyIsFirstTimeFinishStudy, 1);
    if (twin) QLAnalytics::SetCharacterLearned(twin->ID, useSkip);
    // Has to be read before the marking below, as it decides between a new character and a
    // repeated one.
    const bool wasLearned = characters->IsLearned(markId);
    const char* state = wasLearned ? "learned" : "unlearned";
    std::string log = engine::Format("MarkCharacterLearned: character {0}({1}) end.\n", markId, state);
    if (twin) log += engine::Format("MarkCharacterLearned: character {0}({1}) end.\n", twin->ID, state);
    // Done for learned characters too: a repeat that only brings the data up to date still runs
    // the update logic below, while a repeat that changes nothing does not.
    const bool versionChanged = characters->UpdateCharacterDataVersion(markId);
    std::vector<int> upload{markId};
    if (twin) upload.push_back(twin->ID);
    if (!wasLearned) {
        // A skipped character is still marked learned, but it raises no event and earns no energy
        // star mark. The event carries the id as reported, not the redirected one.
        if (!useSkip) {
            LearningTask::EnergyStarUIController::Instance().LastMarkedCharacterId = markId;
            OnNewCharacterMarkEvent.Invoke(characterId);
        }
        characters->SetCharacterToLearned(markId);
        if (twin) characters->SetCharacterToLearned(twin->ID);
        GameManager::DoCharactersUpdateLogic(upload);
    } else if (versionChanged) {
        GameManager::DoCharactersUpdateLogic(upload);
    }
    // Logged once the lesson has raised the proficiency, so the event carries the new level.
    LessonLinks::LogLessonEnd(ClassName, isFirstTime, markId, proficiencyBefore, ProficiencyOf(markId));
    if (twin) LessonLinks::LogLessonEnd(ClassName, isFirstTime, twin->ID, proficiencyBefore, ProficiencyOf(twin->ID));
    // Comes last because this character may be the one that completes the lesson: with 1 to 4
    // learned, marking 5 makes the check succeed.
    if (CheckIsLessonFinish(log)) DoLessonFinishLogic(useSkip, log);
    Log(log);
}

// 8.
bool Lesson::CheckIsLessonFinish(std::string& log) const {
    // Missing data means not finished, and a learned character whose data version is old does not
    // count. An empty character list counts as finished. The log text tells about the characters
    // alone: in the editor it can say that all are learned while the result is false.
    const auto* characters = RuntimeDataManager::CurrentCharactersData();
    bool all = characters != nullptr;
    for (const int32_t id : _myLessonInfo.CharacterIDArray) {
        if (!all) break;
        all = characters->IsLearned(id) && !characters->IsOldDataVersion(id);
    }
    log += all ? "all characters learned." : "not all characters learned.";
    return all && !IsInEditorTest;
}

void Lesson::DoLessonFinishLogic(bool useSkip, std::string& log) {
    RecordLessonFinish(useSkip, log);
    // The completion is the child's progress: written now, not at the next pause, so a killed
    // app after the lesson's end loses nothing.
    GameManager::Save();
}

void Lesson::RecordLessonFinish(bool useSkip, std::string& log) {
    const int id = _myLessonConfigs.ID;
    // Read before the game manager opens the next lesson.
    const int progressLesson = RuntimeDataManager::ProgressLessonID();
    log += std::string("\nDoLessonFinishLogic: ") + (_isFirstTimeDone ? "Is first time done." : "Is not first time done.");
    MarkAllCharacterLearned();
    if (!RuntimeDataManager::IsInTutorial()) MainHubFlags::ShouldShowHintAfterLessonDone = true;
    auto* reports = RuntimeDataManager::LessonReports();
    const auto* report = reports ? reports->GetLessonReport(id) : nullptr;
    // The game's completion logic runs on a first completion, and also when the lesson has no
    // report or just a dummy one. Practising a single character and OCR starts never complete a
    // lesson.
    if ((!report || report->IsDummyReport() || _isFirstTimeDone) && !_isSingleCharacterPractice && !IsOCRAction())
        GameManager::DoLessonFinishLogic(id);
    // A repeat stops here: it unlocks nothing and finishes no task.
    if (!_isFirstTimeDone) return;
    // Only the lesson at the front of the child's progress opens the next one. With progress at 7,
    // finishing 7 prepares the unlock of 8, while a first completion of any other lesson prepares
    // none.
    if (id == progressLesson) {
        log += engine::Format("\nPrepare lesson {0} unlock animation.", id + 1);
        RuntimeDataManager::SetUnlockLessonId(id + 1);
    }
    int taskLesson = id;
    LearningTaskType task = LearningTaskType::MainLesson;
    TaskOfCompletion(taskLesson, task);
    // Asked before SetTaskDone below changes the answer; DoSkipLogic passes it on when it shows
    // the tasks.
    _firstTimeFinishTask = LearningTask::LearningTaskManager::HasUnfinishedTask(task, taskLesson);
    // Lesson 1 finished through a skip is the one case that leaves its task undone.
    if (!(id == 1 && useSkip)) {
        LearningTask::LessonTaskType kind;
        // The conversion comes first because it fills kind, which is not read when it fails.
        // Whether the task is open is noted before it is set done, so _finishedTask, and with it
        // the celebration in LoadMainHub, is kept only for the completion that really closes the
        // task.
        const bool open = LearningTask::LessonTask::ConvertLearningTypeToLessonType(task, kind) &&
                          LearningTask::LessonTask::IsTaskOpen(taskLesson, kind);
        LearningTask::LessonTask::SetTaskDone(taskLesson, task);
        if (open && LearningTask::LessonTask::IsTaskFinished(taskLesson, kind)) {
            _finishedTask = std::make_pair(taskLesson, task);
            log += engine::Format("\ntask {0} of lesson {1} done.", ToString(task), taskLesson);
        }
    }
    if (!_myLessonConfigs.SpecialActions.empty()) log += "\nAdd special action to RuntimeData.";
}

// Brings the whole lesson up to date, not just the character that finished it.
void Lesson::MarkAllCharacterLearned() {
    if (_isSingleCharacterPractice || IsOCRAction()) return;
    auto* characters = RuntimeDataManager::CurrentCharactersData();
    if (!characters) return;
    std::vector<int> changed;
    std::vector<int> all;
    for (const int32_t id : _myLessonInfo.CharacterIDArray) {
        if (std::find(all.begin(), all.end(), id) != all.end()) continue;
        all.push_back(id);
        // The changed characters must be gathered before the two calls below, after which none
        // would look new. For 1, 2, 2, 3 with 2 already up to date, all holds 1, 2, 3 and changed
        // holds 1, 3.
        if (!characters->IsLearned(id) || characters->IsOldDataVersion(id)) changed.push_back(id);
    }
    characters->UpdateCharactersDataVersion(all);
    characters->SetCharactersToLearned(all);
    if (!changed.empty()) GameManager::DoCharactersUpdateLogic(changed);
}

void Lesson::TaskOfCompletion(int& lessonId, LearningTaskType& task) const {
    lessonId = _myLessonConfigs.ID;
    task = LearningTaskType::MainLesson;
    // A practice or challenge lesson 7 completes the challenge of lesson 8, while another lesson 7
    // completes its own main lesson task.
    if (IsPracticeOrChallengeLesson(_myLessonInfo.MyLessonType)) {
        lessonId = _myLessonConfigs.ID + 1;
        task = LearningTaskType::Challenge;
    }
}

// 9.
void Lesson::SetLessonDoneFlag(const std::string& accessPoint) {
    Lesson* lesson = Current();
    if (!lesson) {
        QLLogger::Log(ClassName, "there is no lesson instance!", QLLogger::Type::CachedLog);
        OnLogLine().Invoke("there is no lesson instance!");
        return;
    }
    std::string log =
        engine::Format("set lesson done flag by {0} at {1}.", accessPoint, QLDateTime::ToCultureString(QLDateTime::Now()));
    // Practice lessons finish here because MarkCharacterLearned returns before its completion
    // check for them. The characters must already be learned, or only the log line is written.
    if (lesson->_myLessonInfo.MyLessonType == LessonType::Practice) {
        log += "\n";
        if (lesson->CheckIsLessonFinish(log)) lesson->DoLessonFinishLogic(false, log);
    }
    lesson->Log(log);
}

void Lesson::PlaySound(const std::string& name) {
    Lesson* lesson = Current();
    // Without a running lesson or a player the request is dropped silently.
    if (lesson && lesson->generalSoundPlayer) lesson->generalSoundPlayer->Play(name);
}

// 10.
void Lesson::UiBackButton_OnConfirmClickCallback() {
    // The button and the device's back key both lead here, and an ending may already be on its
    // way; the guard keeps the hub from being asked for twice.
    if (_ending) return;
    QLAnalytics::LogLessonQuit(_myLessonConfigs.ID, _sectorIndex, _sectorName, _isInResumeMode, _continueStudyCharacters);
    const bool isFirstTime = QLPlayerPrefsHelper::GetInt(KeyIsFirstTimeQuit, 0) < 1;
    QLPlayerPrefsHelper::SetInt(KeyIsFirstTimeQuit, 1);
    // Stays empty in the quit event when no sector is loaded, for example while the first one is
    // still on its way.
    std::string activityId;
    if (_currentSector) {
        int character = 0;
        std::string type;
        _currentSector->GetCurrentActivityInfo(activityId, type, character);
    }
    LessonLinks::LogLessonQuit("LessonBackButton", isFirstTime, _lastCharacterId, activityId);
    Log("On back button confirm.\n");
    _ending = true;
    LessonEndEvent().Invoke("quit");
    // Goes to the hub directly: unlike LoadMainHub, quitting plays no task celebration.
    GoToHub();
}

// 11.
void Lesson::LessonEndFlow(const std::string& reason) {
    Log(engine::Format("on lesson {0} {1} finish by {2}.\n", _isSingleCharacterPractice ? "Character review" : "",
                       _myLessonConfigs.ID, reason));
    // Cleared so that LoadMainHub takes the direct way: these runs never show the first
    // completion's celebration.
    if (_isSingleCharacterPractice || IsOCRAction()) _isFirstTimeDone = false;
    LoadMainHub(reason);
}

void Lesson::LoadMainHub(const std::string& reason) {
    if (_ending) return;
    _ending = true;
    LessonEndEvent().Invoke(reason);
    // Both are needed for the celebration: a task closed by this run, and a first completion that
    // LessonEndFlow has not withdrawn.
    if (!_finishedTask || !_isFirstTimeDone) {
        GoToHub();
        return;
    }
    // The first completion's task celebration plays before the hub; it answers however it ends.
    const auto [lessonId, task] = *_finishedTask;
    engine::Ref<Lesson> self(this);
    LearningTask::LessonTask::Show(
        lessonId, task,
        [self](LearningTask::LearningTaskResult, LearningTask::LessonTaskType next) {
            if (!self) return;
            self->_nextTaskType = LearningTask::LessonTask::ConvertLessonTypeToLearningType(next);
            // The hub is asked for only once the task view has been hidden, so the two do not
            // overlap.
            LearningTask::LessonTask::Hide([self] {
                if (self) self->GoToHub();
            });
        },
        false, true);
}

void Lesson::GoToHub() {
    // The scene's own load may still hold the cover (an end before the first sector ran): it is
    // released first, and the hub asked for once the loader is free.
    CallReadyCallback();
    StartCoroutine(LoadHubWhenLoaderIsFree());
}

engine::Routine Lesson::LoadHubWhenLoaderIsFree() {
    while (Core::Loader::IsLoading()) co_await engine::NextFrame();
    Common::LoaderHelper::LoadScene(Common::SceneName::MainHub);
}

void Lesson::DoStart() {
    if (uiBackButton) uiBackButton->ToggleVisual(true, true);
}

// Releases what the lesson still holds: the current sector, the one retired for the common ending,
// the backgrounds, and last the pinned package, which so outlasts the sectors.
void Lesson::DoEnd() {
    BaseScene::DoEnd();
    ClearSector();
    if (_retiredSector) {
        LessonSectorBase* retired = _retiredSector.get();
        _retiredSector = {};
        retired->Clear();
        Core::DownloadContents::RemoteContentsManager::ReleaseContent(retired->gameObject());
    }
    if (_utils && _utils->BackgroundLoader()) _utils->BackgroundLoader()->UnloadAllBackgrounds();
    if (_inIPAAssets) {
        engine::GameObject* pinned = _inIPAAssets.get();
        _inIPAAssets = {};
        Core::DownloadContents::RemoteContentsManager::ReleaseContent(pinned);
    }
}

// 12.
void Lesson::DoSkipLogic() {
    std::string log;
    // Completes the lesson without asking whether its characters are learned. It has to run before
    // Show, which receives _firstTimeFinishTask, a value set in there. Passing false for the skip
    // lets even lesson 1 have its task done.
    DoLessonFinishLogic(false, log);
    Log(log);
    int lessonId = 0;
    LearningTaskType task = LearningTaskType::MainLesson;
    TaskOfCompletion(lessonId, task);
    engine::Ref<Lesson> self(this);
    LearningTask::LearningTaskManager::Show(
        lessonId, task,
        [self](LearningTask::LearningTaskResult, LearningTaskType next) {
            if (!self) return;
            self->_nextTaskType = next;
            // Set when the task view answers, so a back key pressed after that no longer starts an
            // ending of its own.
            self->_ending = true;
            LessonEndEvent().Invoke("skip");
            self->GoToHub();
        },
        false, _firstTimeFinishTask);
    QLAnalytics::LogTask(QLAnalytics::GetGameState(), "TaskJump");
}

void Lesson::OnDestroy() {
    if (_subscribed) {
        Base::EventAggregator::TBBaseEventAggregator::GetEvent<Core::ActivityManagerStartEvent>().Unsubscribe(
            engine::Bind(this, &Lesson::OnActivityManagerStart));
    }
    // If there is no keyboard manager, there is no listener left to remove.
    if (auto* keyboard = Common::MobileKeyboardManager::Existing())
        keyboard->RemoveBackListener(engine::Bind(this, &Lesson::UiBackButton_OnConfirmClickCallback));
    if (Current() == this) Current() = nullptr;
    BaseScene::OnDestroy();
}

}  // namespace TB::QL::Lesson
