#include "TBFramework/TBAccount/UI/TBAccountUIPanelProfile.h"

#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace TB::Account::UI {
namespace {

using engine::ui::UINode;
using L = TBAccountPanelLayout;

void Build(UINode& root, bool landscape) {
    UINode card = L::Card(root, landscape, landscape ? engine::Vector2(1100.0f, 960.0f) : engine::Vector2(940.0f, 1200.0f));
    UINode column = L::Column(card, 70.0f, 24.0f);
    L::Line(column, "Header", 60, 90.0f, "孩子的资料");
    L::Line(column, "NameLabel", 36, 50.0f, "昵称");
    L::Input(column, "Name", "孩子的昵称");
    L::Line(column, "AgeLabel", 36, 50.0f, "年龄");
    L::Input(column, "Age", "0 - 18");
    UINode genders = L::Row(column, "Genders", L::ButtonHeight, 40.0f);
    L::Button(genders, "GenderM", "男孩", 300.0f, true);
    L::Button(genders, "GenderF", "女孩", 300.0f, true);
    UINode buttons = L::Row(column, "Buttons", L::ButtonHeight, 40.0f);
    L::Button(buttons, "Continue", "保存", 400.0f);
    L::CloseButton(card);
    L::ErrorBox(card);
}

}  // namespace

void TBAccountUIPanelProfile::RegisterTemplate() { L::RegisterTemplate<TBAccountUIPanelProfile>(&Build); }

void TBAccountUIPanelProfile::HandleAttached() {
    const auto& kid = Core::TBAccountHelper::CurrentKidForEditing;
    if (auto* name = FindInput("Name")) name->SetTextWithoutNotify(kid.name);
    if (auto* age = FindInput("Age")) age->SetTextWithoutNotify(kid.age > 0 ? std::to_string(kid.age) : std::string());
    _gender = kid.gender;
    ShowGender();
}

TBAccountStandInPanel::Args TBAccountUIPanelProfile::ActionArgs(const std::string& action) {
    if (action != "Continue" && action != "Skip") return {};
    return {InputText("Name"), InputText("Age"), _gender};
}

void TBAccountUIPanelProfile::HandleButton(const std::string& action) {
    if (action == "GenderM" || action == "GenderF") {
        _gender = action.substr(6);
        return ShowGender();
    }
    TBAccountModelPanel::HandleButton(action);
}

void TBAccountUIPanelProfile::ShowGender() {
    for (const char* gender : {"M", "F"}) {
        auto* button = FindButton(std::string("Gender") + gender);
        if (!button) continue;
        const bool chosen = _gender == gender;
        button->GetComponent<engine::ui::Image>()->SetColor(chosen ? engine::Color(0.16f, 0.55f, 0.3f, 1.0f)
                                                                   : engine::Color(0.93f, 0.9f, 0.84f, 1.0f));
    }
}

}  // namespace TB::Account::UI
