#include "app/lesson/UISkipButton.h"

#include "app/activities/TapChecker.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {

UISkipButton* UISkipButton::Build(engine::Transform*, const engine::Vector3&) { return nullptr; }
Core::TapChecker* UISkipButton::GetTapChecker() const { return nullptr; }
void UISkipButton::InitializeTrigger() {}
void UISkipButton::BeforeShowNotice() {}

}  // namespace TB::QL::Lesson
