#pragma once

#include "app/lesson/challenge/ChooseQuestionBoard.h"
#include "app/lesson/challenge/ReviewCharacterPage.h"
#include "app/lesson/challenge/ReviewTimeMainPage.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson::Challenge {

// Review time's two pages: the cards with the start button, and one character's page over them.
// While the character page is open the cards and the start button take no taps, and they come
// back 1 s after it has closed. Main thread only.
class ReviewTimeBoard : public engine::Behaviour {
public:
    engine::Ref<ReviewTimeMainPage> mainPage;
    engine::Ref<ReviewCharacterPage> characterPage;
    engine::Ref<ChooseQuestionBoard> chooseBoard;

    void Awake() override;
    // Opens the character page when it is closed, else closes it.
    void ChangePage();
    bool PageOpen() const { return _pageOpen; }

private:
    engine::Routine EnableMainPageLater();

    bool _pageOpen = false;
    engine::Coroutine _enableMainPage;

    ENGINE_FIELDS(mainPage, characterPage, chooseBoard)
};

}  // namespace TB::QL::Lesson::Challenge
