/*
 * Leads every canvas button to the shared tap logic of the base class, skipping empty entries in
 * the list.
 */
#include "app/lesson/UGUISkipButton.h"

namespace TB::QL::Lesson {

void UGUISkipButton::SetupText(const std::string& noticeText) {
    if (PopupText) PopupText->SetText(noticeText);
}

void UGUISkipButton::InitializeTrigger() {
    for (const auto& button : TapButtons)
        if (button) button->onClick().AddListener(engine::Delegate<void()>(this, [this] { HandleTapLogic(); }));
}

}  // namespace TB::QL::Lesson
