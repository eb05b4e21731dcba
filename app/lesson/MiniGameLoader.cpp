/*
 * Runs the base load first, so that the cast tests the activity just loaded; other kinds get no
 * list.
 */
#include "app/lesson/MiniGameLoader.h"

#include "app/activities/IActivity.h"
#include "app/lesson/ICharacterIDList.h"

namespace TB::QL::Lesson {

void MiniGameLoader::LoadActivity() {
    Core::ActivityLoader::LoadActivity();
    if (auto* game = dynamic_cast<ICharacterIDList*>(Activity())) game->SetCharacterIDListStr(characterIDList);
}

}  // namespace TB::QL::Lesson
