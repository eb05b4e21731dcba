/*
 * Builds a skip button in code and connects its taps and notice to the base class. Build creates
 * the objects and fills in the references; InitializeTrigger later listens to the listed checkers.
 * The notice text is held in a string until the notice is about to show.
 */
#include "app/lesson/UISkipButton.h"

#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Lesson {

// Everything hangs below one root, so moving the root moves icon, tap area and notice together.
// The result is a raw pointer to a component on that root.
UISkipButton* UISkipButton::Build(engine::Transform* parent, const engine::Vector3& position) {
    auto* root = engine::GameObject::Create("SkipButton", parent);
    root->transform()->SetLocalPosition(position);
    auto* button = root->AddComponent<UISkipButton>();

    auto* icon = engine::GameObject::Create("Icon", root->transform());
    auto* iconText = icon->AddComponent<engine::TextMesh>();
    iconText->SetText("跳过");
    iconText->SetCharacterSize(0.35f);
    button->ButtonIcon = icon->transform();

    // The tap area goes with the icon, so taps are only where the icon is.
    auto* tap = engine::GameObject::Create("TapObject", icon->transform());
    tap->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 0.8f});
    tap->AddComponent<TBCommon::TBRaycastReceiver>();
    auto* checker = tap->AddComponent<Core::TapChecker>();
    button->TapObject = tap;
    // InitializeTrigger listens only to the checkers in this list, while GetTapChecker looks on
    // TapObject; both have to lead to the same checker.
    button->TapCheckers = {engine::Ref<Core::TapChecker>(checker)};

    // The notice slides out to the left of the icon.
    auto* start = engine::GameObject::Create("PopupStart", root->transform());
    // The start marker stays at the root's origin, so the notice's path is 2.2 units long.
    auto* end = engine::GameObject::Create("PopupEnd", root->transform());
    end->transform()->SetLocalPosition({-2.2f, 0, 0});
    auto* popup = engine::GameObject::Create("Popup", root->transform());
    auto* popupText = popup->AddComponent<engine::TextMesh>();
    popupText->SetCharacterSize(0.3f);
    button->PopupObject = popup->transform();
    button->PopupStartPosition = start->transform();
    button->PopupEndPosition = end->transform();
    button->PopupText = popupText;
    return button;
}

Core::TapChecker* UISkipButton::GetTapChecker() const {
    // Null when there is no tap object or it carries no checker.
    return TapObject ? TapObject->GetComponent<Core::TapChecker>() : nullptr;
}

void UISkipButton::InitializeTrigger() {
    for (const auto& checker : TapCheckers) {
        if (!checker) continue;
        checker->Setup();
        checker->OnTap.Add(engine::Delegate<void(const Core::TapInfo&)>(this, [this](const Core::TapInfo&) { HandleTapLogic(); }));
    }
}

void UISkipButton::BeforeShowNotice() {
    // The last text given to SetupText is the one shown, even if it was set before PopupText was
    // assigned.
    if (PopupText) PopupText->SetText(_noticeText);
}

}  // namespace TB::QL::Lesson
