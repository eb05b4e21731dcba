#pragma once

#include <functional>
#include <vector>

#include "tween/Tween.h"

namespace engine::ui {
class Button;
class Image;
class UINode;
}  // namespace engine::ui

namespace TB::QL::Cards::PageSteps {

// The steps the result and star pages share: a mask fading, their tweens killed with them, and an
// end that calls back once.
void FadeAlpha(std::vector<tween::Tween>& tweeners, engine::ui::Image* image, float alpha, float duration);
void KillAll(std::vector<tween::Tween>& tweeners);
// Calls the callback (once, forgotten after) and answers true the first time; false after.
bool EndOnce(bool& ended, std::function<void()>& callback);
// The page's skip button at its bottom right: the shared button face, dark enough for its white
// label, not tappable until the performance allows it.
engine::ui::Button* AddSkipButton(const engine::ui::UINode& page);

}  // namespace TB::QL::Cards::PageSteps
