#pragma once

#include <string>
#include <vector>

#include "app/data/Character.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}
namespace engine::ui {
class Button;
class Image;
}

namespace TB::QL::Cards {

// One new character's card in the hint: the character, its stars that come in one by one, and
// its chapter's badge that pops up after them.
class NewCharacterCard : public engine::Behaviour {
public:
    static constexpr const char* BadgePath = "Lesson/Badges/UI_Icon_Badge";

    std::vector<engine::GameObject*> stars;
    engine::GameObject* badge = nullptr;
    // The badge picture: BadgePath and the chapter of the lesson that teaches the character.
    std::string badgePicture;

    void Setup(const Character& character);
    void PrepareToPlayPerformance();
    engine::Routine PlayPerformance();
};

// The full-screen celebration of characters learned for the first time: a darkened background,
// the panel bouncing in, one card per character, a title; it removes itself 6.25 s later or at
// the close button. A Show while one is up adds the cards to it. Main thread only.
class NewCharacterLearnedHintController : public engine::Behaviour {
public:
    // The parameter of the hub start action NewCharactersLearned.
    struct NewCharacterLearnedParams {
        std::vector<Character> Characters;
    };

    static void Show(const std::vector<Character>& characters);
    // The hint on screen; none when there is none.
    static NewCharacterLearnedHintController* Instance();

    engine::ui::Image* _mask = nullptr;
    engine::Transform* _visual = nullptr;
    engine::Transform* _titleText = nullptr;
    engine::Transform* _characterCardGroup = nullptr;
    engine::ui::Button* _closeButton = nullptr;
    std::vector<NewCharacterCard*> _newCharacterCards;
    engine::GameObject* _camera = nullptr;

    void Setup(const std::vector<Character>& characters);
    void Hide();

protected:
    void OnDestroy() override;

private:
    engine::Routine HintRoutine();
};

}  // namespace TB::QL::Cards
