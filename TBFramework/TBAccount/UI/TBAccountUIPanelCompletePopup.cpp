#include "TBFramework/TBAccount/UI/TBAccountUIPanelCompletePopup.h"

#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "engine/ui/Image.h"

namespace TB::Account::UI {
namespace {

using engine::ui::UINode;
using L = TBAccountPanelLayout;

void Build(UINode& root, bool landscape) {
    UINode card = L::Card(root, landscape, landscape ? engine::Vector2(1100.0f, 700.0f) : engine::Vector2(900.0f, 900.0f));
    UINode icon = card.Child("Icon").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 0.0f}).Size({360.0f, 240.0f});
    icon.AddImage(engine::Color::white(), "TBGenericPopup/Header/Tobrik_Nubo_Wave")->SetRaycastTarget(false);
    UINode column = L::Column(card, 70.0f, 30.0f);
    L::Line(column, "Message", 44, landscape ? 320.0f : 480.0f);
    UINode buttons = L::Row(column, "Buttons", L::ButtonHeight, 0.0f);
    L::Button(buttons, "OK", Core::TBAccountMessages::GetLocalizedMessage(Core::TBAccountMessages::OK), 360.0f);
}

}  // namespace

void TBAccountUIPanelCompletePopup::RegisterTemplate() { L::RegisterTemplate<TBAccountUIPanelCompletePopup>(&Build); }

}  // namespace TB::Account::UI
