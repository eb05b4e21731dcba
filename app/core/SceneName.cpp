/*
 * Converts scene values to names and back through one switch, so both directions share the same
 * spelling.
 */
#include "app/core/SceneName.h"

namespace TB::QL::Common {
namespace {

const char* NameOf(SceneName scene) {
    switch (scene) {
        case SceneName::StartScene: return "StartScene";
        case SceneName::MainHub: return "MainHub";
        case SceneName::Lesson: return "Lesson";
        case SceneName::MiniGame: return "MiniGame";
        case SceneName::Book: return "Book";
        case SceneName::LessonSelect: return "LessonSelect";
        case SceneName::NuboFeeding: return "NuboFeeding";
        case SceneName::PinyinLessonSelect: return "PinyinLessonSelect";
        case SceneName::CcLesson: return "CcLesson";
        case SceneName::PoemLessonSelect: return "PoemLessonSelect";
        case SceneName::QRCodeScan: return "QRCodeScan";
    }
    // Null marks a value without a case; ToString then writes its number, so 4 becomes "4".
    return nullptr;
}

}  // namespace

std::string ToString(SceneName scene) {
    const char* name = NameOf(scene);
    return name ? std::string(name) : std::to_string(static_cast<int32_t>(scene));
}

bool TryParseSceneName(std::string_view text, SceneName& scene) {
    for (const SceneName candidate : AllSceneNames) {
        // The comparison needs a real name, so each entry of AllSceneNames must have a case in
        // NameOf: a null pointer here would be undefined behaviour.
        if (text == NameOf(candidate)) {
            scene = candidate;
            return true;
        }
    }
    scene = SceneName::StartScene;
    return false;
}

}  // namespace TB::QL::Common
