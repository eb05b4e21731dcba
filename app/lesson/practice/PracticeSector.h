#pragma once

#include <string>

#include "TBFramework/common/SoundPlayer.h"
#include "app/lesson/LessonSector.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

// A sector of a practice lesson: a lesson sector whose first-time content plays only on the
// template's first run (remembered under `playerPrefsKey`), and which lends the scene's sound hub
// the practice games' sounds. Main thread only.
class PracticeSector : public LessonSector {
public:
    static constexpr const char* NotFirstTimeText = "not first time";
    static constexpr const char* PracticeSoundsList = "Sounds/Lists/PracticeSounds";

    std::string playerPrefsKey;
    engine::Ref<engine::GameObject> firstTimeIntro;

    void PreInitialize(const SectorRunData& runData) override;
    bool IsFirstTime() const;
    void MarkNotFirstTime();
    void CheckFirstTimeIntro();
    void DeleteFirstTimeIntro();

protected:
    void OnDestroy() override;

private:
    engine::Ref<TBCommon::SoundPlayer> _practiceSounds;

    ENGINE_DERIVED_FIELDS(LessonSector, playerPrefsKey, firstTimeIntro)
};

}  // namespace TB::QL::Lesson
