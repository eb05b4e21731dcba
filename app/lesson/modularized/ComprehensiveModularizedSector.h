/*
 * Declares the stages of the sector and the state they share. PreInitialize, DoInstantiate,
 * Initialize and StartSector belong in this order, as each relies on what an earlier one stored,
 * and Clear ends the use. The public pointers are the registered engine fields, links to scene
 * objects, while the private members hold what was loaded, looked up or chosen at run time.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/activities/Activity.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/core/LessonType.h"
#include "app/data/Character.h"
#include "app/data/LessonFlowData.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/modularized/ComprehensiveChestSetuper.h"
#include "app/lesson/modularized/ComprehensiveModularizedConfigs.h"
#include "app/lesson/modularized/ComprehensiveRadicalView.h"
#include "app/lesson/modularized/ModularizedReview.h"
#include "app/lesson/modularized/RadicalChooseBoardSetuper.h"
#include "app/lesson/modularized/RadicalIntroSetuper.h"
#include "app/lesson/modularized/RadicalModularizedAssetsDataHolder.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson {
class LessonTobrik;
class LessonAnimal;
class LoadAnimalAsyncHelper;
}  // namespace TB::QL::Lesson

namespace TB::QL::Lesson::Modularized {

// The one sector of a comprehensive modularized lesson, which closes a chapter with its radicals:
// an intro, a board with one element per radical, and for each chosen radical its view (the
// radical's own activities, then a modularized main flow over its sub-characters); when the board
// is done, a chest into which the chapter's characters fly. A review may come first. Main thread
// only.
class ComprehensiveModularizedSector : public LessonSectorBase {
public:
    // Address of the template from which each chosen radical's view is instantiated; it is loaded
    // once in DoInstantiate and released in Clear.
    static constexpr const char* RadicalModulePath =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/ComprehensiveModularized/General/RadicalModule.prefab";

    ModularizedReview* _review = nullptr;
    LessonUtilsHolder* _utilsHolder = nullptr;
    // Initialize fills this manager's list by hand with the intros and the board, whereas
    // _endActivityManager gathers its own through FindActivities.
    Core::ActivityManager* _beginActivityManager = nullptr;
    Core::ActivityManager* _endActivityManager = nullptr;
    Core::ActivitySoundManager* _soundManager = nullptr;
    Core::Activity* _introActivity = nullptr;
    RadicalIntroSetuper* _talkSetuper = nullptr;
    RadicalChooseBoardSetuper* _chooseBoardSetuper = nullptr;
    ComprehensiveChestSetuper* _chestSetuper = nullptr;
    engine::Transform* _radicalRoot = nullptr;
    // Handed to the loading of the mascots; the sector's own object is handed over instead when
    // this is null.
    engine::GameObject* _assetRoot = nullptr;
    engine::GameObject* _introScene = nullptr;
    engine::GameObject* _tobrik = nullptr;
    engine::GameObject* _nubo = nullptr;

    ComprehensiveModularizedSector();
    ~ComprehensiveModularizedSector() override;

    void PreInitialize(const SectorRunData& runData) override;
    engine::Routine DoInstantiate() override;
    engine::Routine Initialize() override;
    void StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) override;
    void Clear() override;
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) override;

    bool NeedReview() const;
    engine::Routine DelayStartFlow(float delay, FinishCallback callback);
    engine::Routine DelayChangeScene(float delay, FinishCallback callback);
    // The index counts from 0 into RadicalExcelData. One out of range is logged and done is called
    // at once.
    void OnEnterRadicalFlow(int radicalIndex, std::function<void()> done);
    void ToggleChooseRadicalScene(bool active);

    const std::vector<const Character*>& RadicalCharacters() const { return _radicalCharacterList; }
    // Can be null, as it is before the first choice and after Clear.
    ComprehensiveRadicalView* RadicalView() const { return _radicalView.get(); }
    const ComprehensiveModularizedConfigs* Configs() const { return _configs; }
    // The configuration's sounds whose names contain the radical's text, in list order.
    std::vector<std::string> RadicalSounds(const std::string& radicalName) const;

private:
    engine::Routine Transition(bool cover);
    void OnRadicalReady();
    void OnRadicalDone(std::function<void()> done);

    SectorRunData _sectorData;
    int32_t _lessonId = 0;
    LessonType _lessonType = LessonType::ComprehensiveModularized;
    int32_t _lessonIndex = 0;
    int32_t _chapter = 0;
    // Set only when a review object exists, and lowered again if the review fails to load.
    bool _needReview = false;
    std::vector<LessonTobrik*> _tobrikList;
    std::vector<LessonAnimal*> _nuboList;
    engine::GameObject* _radicalPrefab = nullptr;
    ComprehensiveModularizedConfigs* _configs = nullptr;
    // Copies of the holders' Data in row order, one per radical once DoInstantiate has succeeded.
    std::vector<RadicalModularizedAssetsData> _radicalConfigList;
    // The holders that did load, kept for their release; after a failed load there can be more of
    // them than entries in _radicalConfigList.
    std::vector<RadicalModularizedAssetsDataHolder*> _radicalHolders;
    // Rebuilt by Initialize from _radicalConfigList, so the same index applies to both.
    std::vector<const Character*> _radicalCharacterList;
    // Refs and not plain pointers, since the object behind them is destroyed when the next radical
    // is chosen.
    engine::Ref<ComprehensiveRadicalView> _radicalView;
    engine::Ref<engine::GameObject> _radicalGo;
    std::unique_ptr<LoadAnimalAsyncHelper> _loadAnimalAsyncHelper;
    CharacterFinishCallback _characterFinishCallback;

    ENGINE_FIELDS(_review, _utilsHolder, _beginActivityManager, _endActivityManager, _soundManager, _introActivity, _talkSetuper,
                  _chooseBoardSetuper, _chestSetuper, _radicalRoot, _assetRoot, _introScene, _tobrik, _nubo)
};

}  // namespace TB::QL::Lesson::Modularized
