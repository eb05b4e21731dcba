#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/data/CharacterDictionary.h"

namespace QuilloraContent {

// The scene lesson: a lesson whose sectors play the scene activities of the lesson kit rather
// than the tap, drag and writing steps of the others, each in a row below the sector's board:
//   1. choose the character's card, hang its picture past a distractor, pack a cake in its box;
//   2. dig three holes with Kesh, count three apples (one a scarecrow whose hat flies off), count
//      three scarecrows with their numbers spoken;
//   3. let four animals board the bus in pairs (each pair flashing the character over the bus),
//      watch the bus drive off, find Nubo behind the last bush, watch three pictures pop up;
//   4. a cut scene of tween animations, a timeline cut scene, one the child may cut short, and the
//      character written while its rice grains fly to a bowl;
//   5. the teaching board pulled down and pushed up, a picture book of two pages and a sentence
//      read with its characters turning red (the karaoke).
// Every place a finger goes is a constant here, so the touch script (Script) is made from the
// same numbers.
struct ContentSceneActivities {
    using Json = nlohmann::ordered_json;

    static bool HasSceneActivities(int lessonIndex) { return lessonIndex == LessonIndex; }
    static constexpr int LessonIndex = 6;

    // The steps of sector `sector` (0 to 4) of the lesson's `characters`, played after the
    // sector's first look at its board.
    static Json Steps(std::size_t sector, const std::vector<std::string>& characters, const std::set<std::string>& pictures);

    // The voices the scene lesson reads (tools/soundgen writes them and their list).
    static constexpr const char* PageVoices[2] = {"QL_VO_Lesson_王_Page1", "QL_VO_Lesson_王_Page2"};
    static constexpr const char* KaraokeVoice = "QL_VO_Lesson_王_Karaoke";
    static constexpr const char* CountVoices[3] = {"QL_VO_Count_1", "QL_VO_Count_2", "QL_VO_Count_3"};

    // The touch script that plays the lesson at 1280 x 800, every step anchored on its activity's
    // start line; the writing traces the fourth character from its glyph data under `resources`.
    static std::string Script(const std::vector<std::string>& characters, const TB::QL::CharacterDictionary& dictionary,
                              const std::filesystem::path& resources);
};

}  // namespace QuilloraContent
