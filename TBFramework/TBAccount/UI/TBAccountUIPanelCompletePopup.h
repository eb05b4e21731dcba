#pragma once

#include <string>

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

enum class TBAccountUIPanelCompletePopupIconType { TobrikQuestion = 0, TobrikAndNubo = 1 };

// A completion message after an e-mail action, with one button (OK) and one of the template's
// pictures "Icons/Icon<N>": the step's text "IconType" (the icon type's number) shows exactly the
// picture at that position, a number past the pictures none.
class TBAccountUIPanelCompletePopup : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelCompletePopup";
    static constexpr const char* IconType = "IconType";

    static std::string IconText(TBAccountUIPanelCompletePopupIconType type) { return std::to_string(static_cast<int>(type)); }

protected:
    void HandleText(const std::string& name, const std::string& value) override;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
