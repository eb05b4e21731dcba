/*
 * Runs the base load, then hands the override character and the board flag to the loaded activity,
 * provided the id is not -1, resolves to a character and the activity is a ReadCharacterLesson.
 */
#include "app/lesson/ReadActivityLoader.h"

#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/ReadCharacterLesson.h"

namespace TB::QL::Lesson {

void ReadActivityLoader::LoadActivity() {
    ActivityLoader::LoadActivity();
    if (overrideCharacterID == -1) return;
    const Character* character = nullptr;
    if (!CharacterDictionary::GetCharacter(overrideCharacterID, character) || !character) return;
    if (auto* reading = dynamic_cast<ReadCharacterLesson*>(Activity())) {
        reading->_myCharacter = character;
        reading->useTeachingBoard = useTeachingBoard;
    }
}

}  // namespace TB::QL::Lesson
