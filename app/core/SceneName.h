#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TB::QL::Common {

// The app's scenes; a value's name is the name of the scene that is loaded. There is no 4.
enum class SceneName : int32_t {
    StartScene = 0,
    MainHub = 1,
    Lesson = 2,
    MiniGame = 3,
    Book = 5,
    LessonSelect = 6,
    NuboFeeding = 7,
    PinyinLessonSelect = 8,
    CcLesson = 9,
    PoemLessonSelect = 10,
    QRCodeScan = 11,
};

inline constexpr std::array<SceneName, 11> AllSceneNames = {
    SceneName::StartScene,  SceneName::MainHub,  SceneName::Lesson,      SceneName::MiniGame,
    SceneName::Book,        SceneName::LessonSelect, SceneName::NuboFeeding, SceneName::PinyinLessonSelect,
    SceneName::CcLesson,    SceneName::PoemLessonSelect, SceneName::QRCodeScan,
};

// The value's name; the number for a value outside the list.
std::string ToString(SceneName scene);
// A value by its exact name; false (and StartScene) for anything else.
bool TryParseSceneName(std::string_view text, SceneName& scene);

}  // namespace TB::QL::Common
