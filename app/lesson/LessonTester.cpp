/*
 * Works out which sectors and characters a content test runs. GetReferences collects the scene's
 * sectors and passes each object name to GetLessonInfoByName, which reads type and numbers from
 * the name and takes the rest from the lesson catalogue. A name that doesn't fit is logged as a
 * warning and the test goes on with what could be read.
 */
#include "app/lesson/LessonTester.h"

#include <algorithm>

#include "app/data/LessonConfigsContainer.h"
#include "app/data/RegularExpressionHelper.h"
#include "app/lesson/LessonSectorBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson {

bool LessonTester::IsReferenceMode() const {
    return Mode == LessonTestMode::FindInstance || Mode == LessonTestMode::TeachingModule;
}

std::vector<int> LessonTester::GetTestSectorIndexArray() const { return RegularExpressionHelper::GetIntArray(sectorIndex); }

std::vector<SectorReference> LessonTester::GetReferences() {
    std::vector<LessonSectorBase*> sectors = engine::GameObject::FindObjectsOfType<LessonSectorBase>(true);
    // Names compare as text, so "LessonSector_10" comes before "LessonSector_2". The stable sort
    // leaves sectors with equal names in the order they were found.
    std::stable_sort(sectors.begin(), sectors.end(), [](const LessonSectorBase* a, const LessonSectorBase* b) {
        return a->gameObject()->name() < b->gameObject()->name();
    });
    std::vector<SectorReference> references;
    for (LessonSectorBase* sector : sectors) {
        const LessonInfo info = GetLessonInfoByName(sector->gameObject()->name());
        LessonType = info.MyLessonType;
        LessonIndex = info.LessonIndex;
        references.push_back({sector, info.CharacterIDArray});
    }
    return references;
}

LessonInfo LessonTester::GetLessonInfoByName(std::string_view name) {
    const std::vector<int> numbers = RegularExpressionHelper::GetIntArray(name);
    const std::vector<std::string> words = RegularExpressionHelper::GetEnglishArray(name);
    std::string typeName = words.empty() ? std::string() : words.front();
    // Cuts the six letters of "Sector" wherever they stand in the word, so "LessonSector" becomes
    // "Lesson".
    if (const auto at = typeName.find("Sector"); at != std::string::npos) typeName.erase(at, 6);
    LessonInfo info;
    if (!TryParseLessonType(typeName.c_str(), info.MyLessonType)) {
        engine::Debug::LogWarning("LessonTester: the sector \"" + std::string(name) + "\" names no lesson type; Lesson is taken");
        info.MyLessonType = TB::QL::LessonType::Lesson;
    }
    // A name without numbers gets lesson 1 with character 1, and the catalogue isn't asked.
    if (numbers.empty()) {
        info.LessonIndex = 1;
        info.CharacterIDArray = {1};
        return info;
    }
    LessonInfo lesson;
    if (!LessonConfigsContainer::GetLessonInfo(info.MyLessonType, numbers[0], lesson)) {
        engine::Debug::LogWarning("LessonTester: the catalogue has no lesson for the sector \"" + std::string(name) + "\"");
    }
    info.LessonIndex = lesson.LessonIndex;
    info.BGM = lesson.BGM;
    // Here a sector covers the whole lesson, so it gets the full character list and a second
    // number in the name is ignored.
    if (!LessonTypes::IsSingleCharacterLesson(info.MyLessonType, info.LessonIndex)) {
        info.CharacterIDArray = lesson.CharacterIDArray;
        return info;
    }
    // Sector numbers count from 1, list positions from 0: "LessonSector_12-3" gives position 2,
    // the third character. Without a second number the first character is taken.
    const int position = numbers.size() > 1 ? numbers[1] - 1 : 0;
    // A 0 in the name gives position -1 and is caught here, as is a number past the end of the
    // list.
    if (position < 0 || position >= static_cast<int>(lesson.CharacterIDArray.size())) {
        engine::Debug::LogWarning("LessonTester: the sector \"" + std::string(name) + "\" names no character of its lesson");
        return info;
    }
    info.CharacterIDArray = {lesson.CharacterIDArray[static_cast<std::size_t>(position)]};
    return info;
}

LessonSectorBase* LessonTester::GetTeachingModuleTester() {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(TeachingModuleTesterPath);
    engine::GameObject* instance = prefab ? prefab->Instantiate() : nullptr;
    auto* sector = instance ? instance->GetComponent<LessonSectorBase>() : nullptr;
    // A missing prefab, a failed instance and an instance without a sector all arrive here as
    // null. The last one is destroyed, so no useless object stays in the scene.
    if (!sector) {
        engine::Debug::LogError(std::string("LessonTester: \"") + TeachingModuleTesterPath + "\" holds no lesson sector");
        if (instance) engine::Destroy(instance);
    }
    return sector;
}

void LessonTester::RegisterContentType() { engine::TypeRegistry::Register<LessonTester>("LessonTester"); }

}  // namespace TB::QL::Lesson
