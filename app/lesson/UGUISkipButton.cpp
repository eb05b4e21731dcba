#include "app/lesson/UGUISkipButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::Lesson {

void UGUISkipButton::SetupText(const std::string&) {}
void UGUISkipButton::InitializeTrigger() {}

}  // namespace TB::QL::Lesson
