#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/data/LessonConfigs.h"
#include "app/core/LessonType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

class LessonSectorBase;

// Where a content test's sectors come from.
enum class LessonTestMode {
    // The sector objects already in the scene, in name order.
    FindInstance = 0,
    // The catalogue's plan of the tester's lesson (optionally only the listed sector numbers).
    CreateInstance = 1,
    // The teaching-module tester sector with the lesson's characters.
    TeachingModule = 2,
    // No sectors.
    DoNothing = 3,
};
ENGINE_ENUM_NAMES(LessonTestMode, FindInstance, CreateInstance, TeachingModule, DoNothing)

// A sector found in the scene and the characters its name gives it.
struct SectorReference {
    engine::Ref<LessonSectorBase> Sector;
    std::vector<int32_t> Characters;
};

// A scene object for content tests run straight from the scene: it replaces the catalogue's
// choice of lesson and can hand the scene's own sectors to the lesson.
class LessonTester : public engine::Behaviour {
public:
    static constexpr const char* TeachingModuleTesterPath =
        "Lesson/LessonSectors/ModularizedLesson/TeachingModuleTester";

    LessonTestMode Mode = LessonTestMode::CreateInstance;
    TB::QL::LessonType LessonType = TB::QL::LessonType::Lesson;
    int LessonIndex = 1;
    int LessonId = 1;
    // The sector numbers to run, as any text holding them ("1, 3").
    std::string sectorIndex;

    // True when the sectors are scene objects rather than addresses.
    bool IsReferenceMode() const;
    std::vector<int> GetTestSectorIndexArray() const;
    // Every sector of the scene, sorted by object name, with its characters; the tester takes the
    // lesson type and index of the last one.
    std::vector<SectorReference> GetReferences();
    std::vector<SectorReference> FindSectorsInScene() { return GetReferences(); }
    // A sector's lesson by its object name ("LessonSector_12-3"): the first Latin word without
    // "Sector" names the type, the first number the index, the second the character's sector.
    static LessonInfo GetLessonInfoByName(std::string_view name);
    // A new instance of the teaching-module tester sector; none when it cannot be made.
    LessonSectorBase* GetTeachingModuleTester();
    // Registers the type for the scene files that hold a tester.
    static void RegisterContentType();

    ENGINE_FIELDS(Mode, LessonType, LessonIndex, LessonId, sectorIndex)
};

}  // namespace TB::QL::Lesson
