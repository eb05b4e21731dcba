#pragma once

#include <functional>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SortingGroup;
}

namespace TB::QL::Cards {

// The short teaching sequence for one character that the mini-game scene plays before a
// one-character practice game: lesson activities on the scene's teaching board with both mascots.
class CharacterPracticeManager : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "Practice/CharacterPractice";

    engine::Ref<Core::ActivityManager> _activityManager;
    engine::Ref<Lesson::LessonUtilsHolder> _utilsHolder;
    engine::Ref<Core::ActivitySoundManager> _soundManager;
    engine::Ref<TBCommon::SoundPlayer> _soundPlayer;

    // A practice made from its template under `parent`; none (and an error) without the template.
    static CharacterPracticeManager* CreateInstance(engine::Transform* parent);

    int MyCharacter() const { return _character; }
    // Sets the practice up for the character; the caller waits for it to end.
    engine::Routine Initialize(int characterId);
    // Plays the practice over the game, which waits below it; `callback` once every activity ended.
    void DoStart(engine::Transform* gameRoot, std::function<void()> callback);

private:
    int _character = 0;
    engine::Ref<engine::SortingGroup> _gameRootOrder;

    ENGINE_FIELDS(_activityManager, _utilsHolder, _soundManager, _soundPlayer)
};

}  // namespace TB::QL::Cards
