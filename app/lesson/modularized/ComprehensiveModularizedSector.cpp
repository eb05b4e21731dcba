/*
 * Runs a comprehensive lesson from loading to the chest scene. PreInitialize looks up the lesson's
 * record, DoInstantiate loads the assets it leads to, Initialize wires them into the scene's
 * setupers and the two activity managers, and StartSector sets the run going. From there control
 * travels through callbacks: an optional review, the begin activities with the board, then the end
 * activities with the chest. A choice on the board makes a detour through OnEnterRadicalFlow and
 * OnRadicalDone, which swap the board for a radical's view and back. Configuration rows, radical
 * assets and radical characters share one index.
 */
#include "app/lesson/modularized/ComprehensiveModularizedSector.h"

#include <stdexcept>

#include "app/data/CharacterDictionary.h"
#include "app/data/ContinueStudyUtility.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LoadAnimalAsyncHelper.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/LessonModularizedFlow.h"
#include "app/lesson/modularized/LessonModularizedSector.h"
#include "app/lesson/modularized/ModularizedContentLoader.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

namespace {

constexpr const char* LogHeader = "ComprehensiveModularizedSector";

// Passes on nothing from the task itself; callers read Result or IsFaulted afterwards, which lets
// DoInstantiate decide for each load whether a failure ends the lesson.
template <class T>
engine::Routine Wait(const engine::Task<T>& task) {
    co_await ::Utils::CoroutineTaskHelper::AsCoroutine(task);
}

// Activities that do not implement ICharacterActivity are passed over by the cast. The manager's
// list has to be filled before this runs, so Initialize calls it after InitList and
// FindActivities.
void GiveUtils(Core::ActivityManager* manager, LessonUtilsHolder* holder) {
    if (!manager) return;
    for (auto* activity : manager->ActivityList())
        if (auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity)) characterActivity->SetUtils(holder);
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// LoadAnimalAsyncHelper, and unique_ptr needs the complete type to destroy it.
ComprehensiveModularizedSector::ComprehensiveModularizedSector() : _loadAnimalAsyncHelper(std::make_unique<LoadAnimalAsyncHelper>()) {}
ComprehensiveModularizedSector::~ComprehensiveModularizedSector() = default;

void ComprehensiveModularizedSector::PreInitialize(const SectorRunData& runData) {
    _sectorData = runData;
    LessonConfigs record;
    LessonConfigsContainer::GetLessonConfigs(runData.LessonType, runData.LessonIndex, record);
    _lessonId = record.ID;
    _lessonType = record.MyLessonInfo.MyLessonType;
    _lessonIndex = record.MyLessonInfo.LessonIndex;
    _chapter = record.Chapter;
    // Has to follow the assignment of _lessonId, which NeedReview passes on. Without a review
    // object the flag stays false, which is why later steps may use _review untested once they
    // have seen the flag set.
    _needReview = _review && NeedReview();
    if (_needReview) _review->SetUtils(_utilsHolder);
}

bool ComprehensiveModularizedSector::NeedReview() const { return LessonModularizedSector::NeedReview(_lessonId); }

engine::Routine ComprehensiveModularizedSector::DoInstantiate() {
    // The template is requested before the first wait, so its load need not queue behind that of
    // the configuration.
    engine::Task<engine::GameObject*> radicalTemplate = ModularizedContentLoader::LoadObject(RadicalModulePath);
    engine::Task<LessonModularizedConfigs*> configs =
        ModularizedContentLoader::Load<LessonModularizedConfigs>(LessonAssetsPathUtil::GetLessonConfigPath(_lessonType, _lessonIndex));
    co_await Wait(configs);
    // The asset is loaded as the base type, so this cast is what turns away a lesson whose
    // configuration is of another kind.
    _configs = dynamic_cast<ComprehensiveModularizedConfigs*>(configs.Result());
    if (!_configs) {
        engine::Debug::LogError("config type does not compare!");
        ModularizedContentLoader::Release(configs.Result());
        // The template is waited for although the lesson is about to fail: no member holds it yet,
        // so Clear could not release it. A load that did not succeed has nothing to release.
        co_await Wait(radicalTemplate);
        if (radicalTemplate.IsCompletedSuccessfully()) ModularizedContentLoader::Release(radicalTemplate.Result());
        throw std::runtime_error("the comprehensive lesson " + std::to_string(_lessonIndex) + " has no comprehensive configuration");
    }
    // One load per row, in row order. The loops below keep that order, which makes
    // _radicalConfigList[i] the assets of RadicalExcelData[i].
    std::vector<engine::Task<RadicalModularizedAssetsDataHolder*>> holders;
    for (const auto& row : _configs->RadicalExcelData)
        holders.push_back(ModularizedContentLoader::Load<RadicalModularizedAssetsDataHolder>(
            LessonAssetsPathUtil::GetCharacterConfigPath(_lessonType, _lessonIndex, row.RadicalName)));
    engine::Task<void> review;
    if (_needReview) review = _review->Load(_lessonId);
    engine::Task<LoadAnimalAsyncHelper::Data> mascots = _loadAnimalAsyncHelper->LoadAnimalsAsync(_assetRoot ? _assetRoot : gameObject());
    co_await Wait(radicalTemplate);
    // All holders are waited for before one of them is judged, so a failure in one does not leave
    // the others unaccounted for.
    for (auto& holder : holders) co_await Wait(holder);
    // The task stays default-constructed when no review is needed, and IsValid tells that case
    // from a review that was requested.
    if (review.IsValid()) {
        co_await Wait(review);
        if (review.IsFaulted()) {
            // A review that cannot be loaded is left out (its failure is logged); the lesson goes on.
            _review->Clear();
            // With the flag down, Initialize shows the intro scene at once, StartSector goes
            // straight to the lesson, and Clear does not clear the review a second time.
            _needReview = false;
            LessonActivityLog::Log("ModularizedReview", "the review is left out");
        }
    }
    co_await Wait(mascots);
    // Whatever loaded is kept before a failure is raised, so that Clear releases it.
    for (auto& holder : holders) {
        if (holder.IsCompletedSuccessfully()) _radicalHolders.push_back(holder.Result());
    }
    _radicalPrefab = radicalTemplate.Result();
    for (auto& holder : holders) {
        // If the second of three holders failed, _radicalHolders already has the first and third
        // for Clear, _radicalConfigList has just the first, and the failure leaves the coroutine
        // here.
        if (holder.IsFaulted()) std::rethrow_exception(holder.Exception());
        _radicalConfigList.push_back(holder.Result()->Data);
    }
    const auto& animals = mascots.Result();
    _tobrikList = animals.tobriks;
    _nuboList = animals.nubos;
}

engine::Routine ComprehensiveModularizedSector::Initialize() {
    const std::size_t radicalCount = _configs ? _configs->RadicalExcelData.size() : 0;
    Core::Activity* intro = _talkSetuper ? _talkSetuper->Setup(static_cast<int>(radicalCount)) : nullptr;
    std::vector<engine::AssetRef> pictures;
    _radicalCharacterList.clear();
    // Characters and pictures are filled in one pass, so entry i of both belongs to the same
    // radical when they reach the board.
    for (const auto& assets : _radicalConfigList) {
        _radicalCharacterList.push_back(CharacterDictionary::FindCharacter(assets.RadicalName, true));
        pictures.push_back(assets.Teaching);
    }
    // The board calls back long after this method has ended, so it gets a Ref that can be tested
    // before use rather than a bare this.
    engine::Ref<ComprehensiveModularizedSector> self(this);
    Core::Activity* board = _chooseBoardSetuper ? _chooseBoardSetuper->Setup(_radicalCharacterList, pictures,
                                                                              [self](int index, std::function<void()> done) {
                                                                                  if (self) self->OnEnterRadicalFlow(index, std::move(done));
                                                                              })
                                                : nullptr;
    std::vector<const Character*> chapterCharacters;
    // Ids that the dictionary cannot resolve are left out, so the chest may get fewer characters
    // than the chapter has ids.
    for (const int id : CharacterDictionary::GetChapterCharacterIds(_chapter)) {
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(id, character)) chapterCharacters.push_back(character);
    }
    if (_chestSetuper) {
        _chestSetuper->Setup(_radicalCharacterList, chapterCharacters);
        // The chest stays hidden until DelayChangeScene brings it up.
        _chestSetuper->ToggleVisual(false);
        _chestSetuper->ResetAnimalItems();
    }
    if (_beginActivityManager) {
        _beginActivityManager->InitList();
        auto& list = _beginActivityManager->ActivityList();
        // Fixes the list order: the sector's intro, the radical intro, then the board. An absent
        // one is skipped, so no null is added to the list.
        for (Core::Activity* activity : {_introActivity, intro, board})
            if (activity) list.push_back(activity);
    }
    if (_endActivityManager) _endActivityManager->FindActivities();
    if (LessonUtils* utils = _sectorData.Utils.get()) {
        if (_utilsHolder) _utilsHolder->SetUtils(utils);
        LessonModularizedFlow::HideMascots(utils);
        utils->TobriksInLessonSector = _tobrikList;
        utils->NubosInLessonSector = _nuboList;
    }
    // With a review ahead the intro scene stays off until DelayStartFlow switches it on.
    if (_introScene) _introScene->SetActive(!_needReview);
    ToggleChooseRadicalScene(false);
    // The holder goes out before InitializeActivities, so the character activities already have it
    // when they are initialised.
    GiveUtils(_beginActivityManager, _utilsHolder);
    GiveUtils(_endActivityManager, _utilsHolder);
    if (_beginActivityManager) co_await _beginActivityManager->InitializeActivities(-1);
    if (_endActivityManager) co_await _endActivityManager->InitializeActivities(-1);
    // When a study is resumed, the board marks what was learnt before; this comes after the begin
    // activities have been initialised.
    if (ContinueStudyUtility::InResumeMode && _chooseBoardSetuper) _chooseBoardSetuper->MarkLearnedCharacters();
    if (_soundManager) _soundManager->Initialize();
    if (LessonUtils* utils = _sectorData.Utils.get())
        if (utils->GeneralSoundPlayer()) Core::ActivitySoundManager::AddSoundPlayer(utils->GeneralSoundPlayer());
}

// Mascots and board change together here. DelayChangeScene sets them one by one instead, since
// there the board goes while the mascots stay.
void ComprehensiveModularizedSector::ToggleChooseRadicalScene(bool active) {
    if (_tobrik) _tobrik->SetActive(active);
    if (_nubo) _nubo->SetActive(active);
    if (_chooseBoardSetuper) _chooseBoardSetuper->ToggleVisual(active);
}

void ComprehensiveModularizedSector::StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) {
    _characterFinishCallback = std::move(characterFinished);
    LessonActivityLog::Log(LogHeader, std::to_string(_radicalCharacterList.size()) + " radicals on the board");
    // Both ways lead to DelayStartFlow with the same finish callback: after 0.2 seconds without a
    // review, or 0.5 seconds after the review reports its end.
    if (!_needReview) {
        StartCoroutine(DelayStartFlow(0.2f, std::move(finished)));
        return;
    }
    engine::Ref<ComprehensiveModularizedSector> self(this);
    // The lambda is mutable because it moves the finish callback onward, so it serves for one
    // call.
    _review->StartReview([self, finished = std::move(finished)]() mutable {
        if (self) self->StartCoroutine(self->DelayStartFlow(0.5f, std::move(finished)));
    });
}

engine::Routine ComprehensiveModularizedSector::DelayStartFlow(float delay, FinishCallback callback) {
    // Matters after a review, for which Initialize left the intro scene off; otherwise the scene
    // is on already.
    if (_introScene) _introScene->SetActive(true);
    co_await engine::WaitForSeconds(delay);
    engine::Ref<ComprehensiveModularizedSector> self(this);
    // Runs when the begin activities, the board among them, are over, and carries the finish
    // callback on to the chest scene. Without a begin manager it is called directly, so the lesson
    // still gets to its end.
    auto allDone = [self, callback = std::move(callback)]() mutable {
        if (self) self->StartCoroutine(self->DelayChangeScene(1.0f, std::move(callback)));
    };
    if (_beginActivityManager) {
        _beginActivityManager->BeginActivity(std::move(allDone), nullptr);
    } else {
        allDone();
    }
}

// Covers the view for true and opens it for false, and completes once the loader has reported the
// end. Without utilities or a background loader it completes at once, so callers then swap their
// scenes with no effect in between.
engine::Routine ComprehensiveModularizedSector::Transition(bool cover) {
    LessonUtils* utils = _sectorData.Utils.get();
    LessonBackgroundLoader* loader = utils ? utils->BackgroundLoader() : nullptr;
    if (!loader) co_return;
    // Shared with the loader's callback, so the flag outlives whichever of the two ends first. The
    // loop below looks at it every 0.025 seconds, so the return can come about that much after the
    // transition's end.
    auto over = std::make_shared<bool>(false);
    if (cover) {
        loader->TransitionIn(Common::CameraTransitionType::ZoomIn, [over] { *over = true; });
    } else {
        loader->TransitionOut([over] { *over = true; });
    }
    while (!*over) co_await engine::WaitForSeconds(0.025f);
}

engine::Routine ComprehensiveModularizedSector::DelayChangeScene(float delay, FinishCallback callback) {
    co_await engine::WaitForSeconds(delay);
    // The swap from board to chest sits between the covering and the opening transition to keep it
    // out of sight; the end activities begin after the view has opened.
    co_await Transition(true);
    if (_chooseBoardSetuper) _chooseBoardSetuper->ToggleVisual(false);
    if (_tobrik) _tobrik->SetActive(true);
    if (_nubo) _nubo->SetActive(true);
    if (_chestSetuper) {
        _chestSetuper->ToggleVisual(true);
        _chestSetuper->SetAnimalPosition();
    }
    LessonActivityLog::Log(LogHeader, "chest scene");
    co_await Transition(false);
    // Without an end manager the finish callback is called from here, as otherwise nobody would
    // report the end of the lesson.
    if (_endActivityManager) {
        _endActivityManager->BeginActivity(std::move(callback), nullptr);
    } else if (callback) {
        callback();
    }
}

std::vector<std::string> ComprehensiveModularizedSector::RadicalSounds(const std::string& radicalName) const {
    std::vector<std::string> sounds;
    // An empty name must be turned away, because find matches an empty text in every string and
    // the whole sound list would be returned.
    if (!_configs || radicalName.empty()) return sounds;
    // A plain substring test: the name "mu" takes both "mu_1" and "shumu_2".
    for (const auto& sound : _configs->soundList)
        if (sound.find(radicalName) != std::string::npos) sounds.push_back(sound);
    return sounds;
}

// A bad index and a template without a view still pass done on, so the board gets its answer and
// the lesson can continue.
void ComprehensiveModularizedSector::OnEnterRadicalFlow(int radicalIndex, std::function<void()> done) {
    // The previous radical's view and object stay in place after the return to the board; they are
    // removed here, at the next choice, before the new one is made.
    if (_radicalView) {
        _radicalView->Clear();
        _radicalView = {};
    }
    if (_radicalGo) {
        engine::Destroy(_radicalGo.get());
        _radicalGo = {};
    }
    // Both lists are checked because they can differ in length: _radicalConfigList stops short of
    // the rows when DoInstantiate fails partway.
    if (!_configs || radicalIndex < 0 || static_cast<std::size_t>(radicalIndex) >= _configs->RadicalExcelData.size() ||
        static_cast<std::size_t>(radicalIndex) >= _radicalConfigList.size() || !_radicalPrefab) {
        engine::Debug::LogError(std::string(LogHeader) + ": there is no radical " + std::to_string(radicalIndex));
        if (done) done();
        return;
    }
    const auto& row = _configs->RadicalExcelData[static_cast<std::size_t>(radicalIndex)];
    const auto sounds = RadicalSounds(row.RadicalName);
    if (_radicalRoot) _radicalRoot->gameObject()->SetActive(true);
    ToggleChooseRadicalScene(false);
    engine::GameObject* made = engine::Instantiate(_radicalPrefab, _radicalRoot);
    // Places the copy at the origin of _radicalRoot, whatever offset or rotation the template was
    // saved with.
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalRotation(engine::Quaternion::identity());
    made->SetActive(true);
    _radicalGo = made;
    _radicalView = made->GetComponent<ComprehensiveRadicalView>();
    LessonActivityLog::Log(LogHeader, "radical " + row.RadicalName + " chosen");
    if (!_radicalView) {
        engine::Debug::LogError(std::string(LogHeader) + ": the radical template has no radical view");
        OnRadicalDone(std::move(done));
        return;
    }
    engine::Ref<ComprehensiveModularizedSector> self(this);
    // The board's callback sits behind a shared pointer because two closures can come to need it,
    // the end of the radical's flow and the failure handler below; the one that runs moves it out.
    auto shared = std::make_shared<std::function<void()>>(std::move(done));
    engine::Task<void> ready = _radicalView->Initialize(_lessonId, _sectorData.Utils.get(), row,
                                                        _radicalConfigList[static_cast<std::size_t>(radicalIndex)], sounds,
                                                        [self, shared] {
                                                            if (!self) return;
                                                            // The coroutine takes its state as parameters, not
                                                            // captures: parameters are copied into its frame,
                                                            // while captures would stay in a temporary closure
                                                            // that is gone when the coroutine resumes.
                                                            self->StartCoroutine([](engine::Ref<ComprehensiveModularizedSector> sector,
                                                                                    std::shared_ptr<std::function<void()>> done) -> engine::Routine {
                                                                co_await sector->Transition(false);
                                                                // Sector and view are tested after the wait because
                                                                // either may have gone during the transition.
                                                                if (!sector || !sector->_radicalView) co_return;
                                                                engine::Ref<ComprehensiveModularizedSector> again = sector;
                                                                sector->_radicalView->DoStart(
                                                                    [again, done] {
                                                                        if (again) again->OnRadicalDone(std::move(*done));
                                                                    },
                                                                    [again](int characterId, bool usedSkip) {
                                                                        if (again && again->_characterFinishCallback)
                                                                            again->_characterFinishCallback(characterId, usedSkip);
                                                                    });
                                                            }(self, shared));
                                                        });
    // Handles failure alone; success goes on through the ready callback above. The task is
    // captured as well, so that its exception can be read here.
    ready.OnCompleted([self, ready, shared] {
        if (!ready.IsFaulted() || !self) return;
        // A radical that cannot be shown is passed over, so the board goes on.
        engine::Debug::LogError(std::string(LogHeader) + ": the radical view failed (" + engine::Debug::Describe(ready.Exception()) + ")");
        self->OnRadicalDone(std::move(*shared));
    });
}

// The board is restored and done is called while the view is covered, so what the board changes in
// reply happens before the opening transition. The state again goes in as parameters, and the Ref
// is tested anew after the first wait.
void ComprehensiveModularizedSector::OnRadicalDone(std::function<void()> done) {
    engine::Ref<ComprehensiveModularizedSector> self(this);
    StartCoroutine([](engine::Ref<ComprehensiveModularizedSector> sector, std::function<void()> done) -> engine::Routine {
        if (!sector) co_return;
        co_await sector->Transition(true);
        if (!sector) co_return;
        if (sector->_radicalRoot) sector->_radicalRoot->gameObject()->SetActive(false);
        sector->ToggleChooseRadicalScene(true);
        LessonActivityLog::Log(LogHeader, "back to the radical board");
        if (done) done();
        co_await sector->Transition(false);
    }(self, std::move(done)));
}

void ComprehensiveModularizedSector::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    if (_radicalView) {
        _radicalView->GetCurrentActivityInfo(activityId, activityType, characterId);
        return;
    }
    // Before a radical has been chosen the board answers for itself, with -1 standing for no
    // character.
    activityId = activityType = "choose radical";
    characterId = -1;
}

void ComprehensiveModularizedSector::Clear() {
    // A review that DoInstantiate left out was cleared there, and the lowered flag keeps it from
    // being cleared again.
    if (_review && _needReview) _review->Clear();
    _review = nullptr;
    if (_radicalView) {
        _radicalView->Clear();
        _radicalView = {};
    }
    // Each pointer is nulled once released, and the holder list is emptied, so a repeated Clear
    // does not release an asset twice.
    if (_radicalPrefab) ModularizedContentLoader::Release(_radicalPrefab);
    _radicalPrefab = nullptr;
    if (_configs) ModularizedContentLoader::Release(_configs);
    _configs = nullptr;
    // The holders are what was loaded; _radicalConfigList has copies of their Data and takes no
    // part in the release.
    for (auto* holder : _radicalHolders) ModularizedContentLoader::Release(holder);
    _radicalHolders.clear();
    _radicalCharacterList.clear();
    _loadAnimalAsyncHelper->UnloadAnimals();
}

}  // namespace TB::QL::Lesson::Modularized
