/*
 * Builds a small fixed group from the dictionary and hands it to the activity beside it, logging
 * whatever is absent.
 */
#include "app/lesson/practice/InjectCharacters.h"

#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void InjectCharacters::Awake() {
    auto* activity = GetComponent<CharacterActivity>();
    if (!activity) {
        LessonActivityLog::Log("InjectCharacters", gameObject()->name() + " has no character activity to give characters to");
        return;
    }
    std::vector<Character> group;
    // An unknown id is skipped, not replaced: without character 3 the group is 1, 2, 4, 5.
    for (int id = 1; id <= 5; ++id) {
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(id, character) && character) group.push_back(*character);
        else LessonActivityLog::Log("InjectCharacters", "the dictionary has no character " + std::to_string(id));
    }
    activity->SetCharacterGroup(group);
}

}  // namespace TB::QL::Lesson
