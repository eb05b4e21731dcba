/*
 * ChangePage flips one flag and drives both pages from it: opening shuts off the main page's input
 * at once, closing hands it back through a delayed coroutine whose handle a reopening cancels.
 */
#include "app/lesson/challenge/ReviewTimeBoard.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Lesson::Challenge {

void ReviewTimeBoard::Awake() {
    // The main page's field list leaves `board` out, so it is set here.
    if (mainPage) mainPage->board = this;
}

void ReviewTimeBoard::ChangePage() {
    if (_pageOpen) {
        _pageOpen = false;
        StopCoroutine(_enableMainPage);
        _enableMainPage = StartCoroutine(EnableMainPageLater());
        if (characterPage) characterPage->DoFinish();
        return;
    }
    _pageOpen = true;
    // A page opened again before the cards came back keeps them off.
    StopCoroutine(_enableMainPage);
    _enableMainPage = {};
    if (mainPage) mainPage->HandleInteract(false);
    if (characterPage) {
        characterPage->gameObject()->SetActive(true);
        characterPage->DoStart();
    }
}

engine::Routine ReviewTimeBoard::EnableMainPageLater() {
    co_await engine::WaitForSeconds(1.0f);
    if (mainPage) mainPage->HandleInteract(true);
}

}  // namespace TB::QL::Lesson::Challenge
