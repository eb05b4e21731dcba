#pragma once

#include <vector>

#include "app/activities/ChangeAlphaBehaviour.h"
#include "app/activities/CharacterCard.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "app/data/Word.h"
#include "app/lesson/activities/WordCard.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson {
class LessonUtilsHolder;
}

namespace TB::QL::Lesson::Challenge {

class ReviewTimeBoard;

// The page a review card opens: the character with its sound button, its teaching-board
// picture and a word card for each of its first three words, each playing the word's voice and
// its description. While a voice plays the page's other taps are off. Its back button closes
// it. Main thread only.
class ReviewCharacterPage : public engine::Behaviour {
public:
    // The page has room for three word cards; a character with more words shows its first three.
    static constexpr int MaxWordCards = 3;
    static constexpr float offset = 3.0f;

    engine::Ref<CharacterCard> characterCard;
    std::vector<engine::Ref<WordCard>> wordCards;
    engine::Ref<engine::Transform> wordsParent;
    std::vector<Word> words;
    engine::Ref<Core::TapChecker> backButton;
    engine::Ref<engine::Transform> firstWordPos;
    // Draws the teaching-board picture (through its vector renderer, added when it has none).
    engine::Ref<engine::GameObject> characterTeachingSVG;
    engine::Ref<Core::ChangeAlphaBehaviour> fadeIn;
    engine::Ref<Core::ChangeAlphaBehaviour> fadeOut;
    engine::Ref<engine::Transform> displayBG;
    engine::Ref<Core::PlayEffectBehaviour> playCharacterTapEffect;
    engine::Ref<engine::GameObject> wordCardPrefab;
    bool initCardTap = false;

    // The words the page shows for a character: its first three known ones, in order.
    static std::vector<Word> ShownWords(const Character& character);
    // The x of word card `i` of `count`, from the first slot's x: two lie either side of the
    // middle slot, three on the three slots, one on the middle slot.
    static float WordCardX(int count, int i, float x0);

    void Init(const Character& character, ReviewTimeBoard* board, const engine::AssetRef& teachingPicture,
              Core::ChangeAlphaBehaviour* fadeInBehaviour, Core::ChangeAlphaBehaviour* fadeOutBehaviour,
              Core::PlayEffectBehaviour* stopEffect, LessonUtilsHolder* utils);
    void DoStart();
    void DoFinish();
    // Turns the sound button's and every word card's taps on or off.
    void ToggleTapEnable(bool enable);

private:
    void ShowTeachingPicture(const engine::AssetRef& picture);
    void RefreshWordCards();
    void OnSoundButtonTap(const Core::TapInfo& info);
    engine::Routine PlayCharacterTapEffect();
    engine::Routine HideLater();

    engine::Coroutine _hide;

    ENGINE_FIELDS(characterCard, wordsParent, backButton, firstWordPos, characterTeachingSVG, displayBG, playCharacterTapEffect,
                  wordCardPrefab)
};

}  // namespace TB::QL::Lesson::Challenge
