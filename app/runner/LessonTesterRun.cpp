/*
 * Prepares a freshly loaded lesson scene for trying out one teaching module. The constructor
 * registers a scene-loaded handler, and the first lesson scene it sees gets the module and a
 * configured tester under the root of its lesson. Everything is looked up before anything is
 * created, so a missing lesson, catalogue entry or prefab is logged and leaves the scene as it
 * was.
 */
#include "app/runner/LessonTesterRun.h"

#include "app/core/SceneName.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/LessonTester.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

bool LessonTesterRun::IsModuleName(std::string_view name) {
    const auto underscore = name.find('_');
    // Both sides of the underscore must be non-empty: "Abc_" has its underscore at 3, and 3 + 1
    // equals the size, so it is refused, as is "_A".
    if (underscore == std::string_view::npos || underscore == 0 || underscore + 1 == name.size()) return false;
    for (std::size_t i = 0; i < underscore; ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    for (std::size_t i = underscore + 1; i < name.size(); ++i) {
        const char c = name[i];
        // A second underscore is refused too, so "Abc_d" passes and "Abc_d_e" does not. The cast
        // keeps bytes from 0x80 up from counting as control characters where char is signed.
        if (c == '/' || c == '\\' || c == '.' || c == '_' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

// The handler captures this and is kept as a member, so the destructor can remove the same
// delegate that was added here.
LessonTesterRun::LessonTesterRun(int lessonId, std::string moduleName)
    : _lessonId(lessonId), _moduleName(std::move(moduleName)), _handler([this](engine::Scene scene, engine::LoadSceneMode mode) {
          OnSceneLoaded(scene, mode);
      }) {
    engine::SceneManager::sceneLoaded().Add(_handler);
}

LessonTesterRun::~LessonTesterRun() { engine::SceneManager::sceneLoaded().Remove(_handler); }

void LessonTesterRun::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (_placed || scene.name() != Common::ToString(Common::SceneName::Lesson)) return;
    // Set before the checks, so a failed attempt is not repeated on a later load.
    _placed = true;
    auto* lesson = engine::GameObject::FindObjectOfType<Lesson::Lesson>(true);
    if (!lesson) {
        engine::Debug::LogError("quillora: --lesson-tester: the lesson scene has no lesson");
        return;
    }
    LessonInfo info;
    if (!LessonConfigsContainer::GetLessonInfo(_lessonId, info)) {
        engine::Debug::LogError("quillora: --lesson-tester: the catalogue has no lesson " + std::to_string(_lessonId));
        return;
    }
    const engine::Prefab* module = engine::Resources::LoadPrefab(ModuleFolder + _moduleName);
    if (!module) {
        engine::Debug::LogError("quillora: --lesson-tester: there is no teaching module " + _moduleName + " (" + ModuleFolder + _moduleName + ")");
        return;
    }
    // Both stay with the lesson scene, under its lesson.
    engine::Transform* parent = lesson->transform()->root();
    engine::GameObject* placed = module->Instantiate(parent);
    placed->SetName(_moduleName);
    auto* testerObject = engine::GameObject::Create("LessonTester", parent);
    auto* tester = testerObject->AddComponent<Lesson::LessonTester>();
    tester->Mode = Lesson::LessonTestMode::TeachingModule;
    tester->LessonType = info.MyLessonType;
    tester->LessonIndex = info.LessonIndex;
    tester->LessonId = _lessonId;
    // Switched on last, once the module and the tester are both in place; the early returns above
    // leave the flag untouched.
    lesson->IsInEditorTest = true;
    engine::Debug::Log("quillora: --lesson-tester: trying " + _moduleName + " with the lessons of " + std::string(ToString(info.MyLessonType)) + " " +
                       std::to_string(info.LessonIndex));
}

}  // namespace TB::QL
