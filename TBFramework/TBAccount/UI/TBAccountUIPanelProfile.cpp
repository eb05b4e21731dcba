/*
 * Lets a kid's name, age and gender be edited and hands them to the step. HandleAttached loads
 * them from the shared CurrentKidForEditing, and the buttons then change _age and _gender and
 * redraw. ActionArgs reads the name from its field but the other two from those members. The
 * shared kid is not written to here.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelProfile.h"

#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

void TBAccountUIPanelProfile::HandleAttached() {
    const auto& kid = Core::TBAccountHelper::CurrentKidForEditing;
    if (auto* name = FindInput("Name")) name->SetTextWithoutNotify(kid.name);
    // The stored age is taken as it is; the limits are applied only by the plus and minus buttons.
    SetAge(kid.age);
    _gender = kid.gender;
    ShowGender();
}

TBAccountStandInPanel::Args TBAccountUIPanelProfile::ActionArgs(const std::string& action) {
    if (action != "Continue" && action != "Skip") return {};
    // The order is name, age, gender. "Skip" sends the same three values as "Continue", and the
    // gender is empty when none is chosen.
    return {InputText("Name"), std::to_string(_age), _gender};
}

void TBAccountUIPanelProfile::SetAge(int age) {
    _age = age;
    if (auto* text = FindText("Age")) text->SetText(std::to_string(age));
}

void TBAccountUIPanelProfile::HandleButton(const std::string& action) {
    if (action == "GenderM" || action == "GenderF") {
        // A second tap on the chosen gender leaves it unchosen.
        const std::string tapped = action.substr(6);
        // The tapped letter is what follows "Gender": with "M" chosen, "GenderM" empties _gender
        // and "GenderF" changes it to "F".
        _gender = _gender == tapped ? std::string() : tapped;
        return ShowGender();
    }
    if (action == "AgePlus") {
        // At the limit the tap is used up without effect. An age loaded from above MaxAge cannot
        // grow, but the minus button still lowers it.
        if (_age < MaxAge) SetAge(_age + 1);
        return;
    }
    if (action == "AgeMinus") {
        if (_age > MinAge) SetAge(_age - 1);
        return;
    }
    TBAccountModelPanel::HandleButton(action);
}

void TBAccountUIPanelProfile::ShowGender() {
    // Both buttons are repainted each time, so the one no longer chosen loses its green; with an
    // empty _gender both are light.
    for (const char* gender : {"M", "F"}) {
        auto* button = FindButton(std::string("Gender") + gender);
        if (!button) continue;
        const bool chosen = _gender == gender;
        button->GetComponent<engine::ui::Image>()->SetColor(chosen ? engine::Color(0.16f, 0.55f, 0.3f, 1.0f)
                                                                   : engine::Color(0.93f, 0.9f, 0.84f, 1.0f));
        // The word follows its face: white on the chosen green, dark ink on the light one.
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
            label->SetColor(chosen ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.22f, 0.17f, 0.12f, 1.0f));
    }
}

}  // namespace TB::Account::UI
