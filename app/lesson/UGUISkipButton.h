#pragma once

#include <string>
#include <vector>

#include "app/lesson/SkipButtonBase.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::Lesson {

// The canvas skip button: taps come from its buttons, the text is written at once.
class UGUISkipButton : public SkipButtonBase {
public:
    std::vector<engine::Ref<engine::ui::Button>> TapButtons;
    engine::Ref<engine::ui::Text> PopupText;

    void SetupText(const std::string& noticeText) override;

protected:
    void InitializeTrigger() override;

    ENGINE_DERIVED_FIELDS(SkipButtonBase, TapButtons, PopupText)
};

}  // namespace TB::QL::Lesson
