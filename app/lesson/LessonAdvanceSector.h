#pragma once

#include <string>
#include <vector>

#include "app/lesson/LessonSector.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// The three scene objects of one character position of an advance sector.
struct IconCharacterPair {
    engine::Ref<engine::GameObject> Icon;
    engine::Ref<engine::GameObject> Character;
    engine::Ref<engine::GameObject> relatedAnimal;
};
ENGINE_JSON_RECORD(IconCharacterPair, Icon, Character, relatedAnimal)

// A sector that teaches several characters, each under its own nested activity manager (sub k
// teaches character k), below a main manager that runs the sector's frame. Main thread only.
class LessonAdvanceSector : public LessonSector {
public:
    std::vector<IconCharacterPair> CharacterPairs;
    std::vector<int32_t> m_Ids;

    engine::Routine Initialize() override;
    void StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) override;
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) override;

    // The nested managers in hierarchy order (inactive ones too), without the main one.
    std::vector<Core::ActivityManager*> SubManagers() const;
    Core::ActivityManager* CurrentSubActivityManager() const { return _currentSubActivityManager; }

protected:
    void FindActivities() override;
    void DoCharacterReviewInitialize() override;
    engine::Routine SetupCharacterGroup(std::vector<int32_t> ids, LessonUtilsHolder* utilsHolder) override;
    // Learned positions of a resumed lesson leave the sector's frame.
    void ProcessResumeState(const std::vector<int32_t>& ids);

private:
    void HandleOnSubActivityManagerBegin(Core::ActivityManager* manager);
    void HandleOnSubActivityManagerFinish(Core::ActivityManager* manager);
    void HandleOnSubActivityManagerMainActivityFinish(int characterId);

    Core::ActivityManager* _currentSubActivityManager = nullptr;
    // The character each initialised sub teaches.
    std::vector<std::pair<Core::ActivityManager*, int32_t>> _subCharacters;

    ENGINE_DERIVED_FIELDS(LessonSector, CharacterPairs, m_Ids)
};

}  // namespace TB::QL::Lesson
