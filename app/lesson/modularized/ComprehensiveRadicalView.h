#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivityManager.h"
#include "app/data/Character.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedFlowController.h"
#include "app/lesson/modularized/ModularizedTeaching.h"
#include "app/lesson/modularized/RadicalAttachSetuper.h"
#include "app/lesson/modularized/RadicalModularizedAssetsDataHolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace TB::QL::Lesson {
class LessonUtils;
}

namespace TB::QL::Lesson::Modularized {

// One radical of a comprehensive lesson (the root of the radical template): first the radical's
// own activities (attaching the characters that contain it, its teaching), then a modularized
// main flow whose board offers the radical's sub-characters. The radical is reported learnt when
// that flow ends. Main thread only.
class ComprehensiveRadicalView : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using CharacterCallback = std::function<void(int characterId, bool usedSkip)>;

    LessonModularizedFlowController* _flowController = nullptr;
    LessonUtilsHolder* _utilsHolder = nullptr;
    TBCommon::SoundPlayer* _soundPlayer = nullptr;
    Core::ActivityManager* _activityManager = nullptr;
    RadicalAttachSetuper* _radicalAttachSetuper = nullptr;
    ModularizedTeaching* _teaching = nullptr;
    std::vector<engine::Component*> _lessonSetups;
    std::vector<engine::GameObject*> _hideAssets;

    const Character* RadicalCharacter() const { return _radicalCharacter; }

    // A radical the dictionary does not know, or a main flow that cannot be made, fails the task.
    engine::Task<void> Initialize(int lessonId, LessonUtils* utils, const RadicalModularizedExcelData& excelData,
                                  const RadicalModularizedAssetsData& assetsData, const std::vector<std::string>& radicalSounds,
                                  Callback finishCallback);
    void DoStart(Callback callback, CharacterCallback characterFinishCallback);
    void Clear();
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId);

private:
    void OnOwnActivitiesDone();
    void OnFlowEnd();

    const Character* _radicalCharacter = nullptr;
    Callback _callback;
    CharacterCallback _characterFinishCallback;

    ENGINE_FIELDS(_flowController, _utilsHolder, _soundPlayer, _activityManager, _radicalAttachSetuper, _teaching, _lessonSetups,
                  _hideAssets)
};

}  // namespace TB::QL::Lesson::Modularized
