#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

namespace {

void Show(engine::Component* component, bool visible) {
    if (component) component->gameObject()->SetActive(visible);
}

}  // namespace

std::string TBAccountUIGenericPopup::ConvertLineFeeds(const std::string& text) {
    return Core::TBAccountMessages::ConvertLiteralLineFeeds(text);
}

bool TBAccountUIGenericPopup::HasMultipleLines(const engine::ui::Text& label) {
    if (label.fontSize() < 1) return false;
    return std::floor(label.preferredHeight() / static_cast<float>(label.fontSize())) > 1.0f;
}

void TBAccountUIGenericPopup::Initialize() {
    TBAccountUIPanel::Initialize();
    _orientationComponent = dynamic_cast<TBAccountUIGenericPopupOrientationComponent*>(OrientationUiComponent());
}

void TBAccountUIGenericPopup::SetGenericPopupConfig(const TBAccountUIGenericPopupConfig* config) {
    if (!config) {
        Core::TBAccountLogger::LogError(ClassName, "When SetGenericPopupConfig, genericPopupConfig is null!!");
        return;
    }
    SetTitle(config->Title);
    SetMessage(config->Message);
    if (auto* widgets = Widgets()) {
        SetButton(widgets->ButtonOne, config->ButtonOne);
        SetButton(widgets->ButtonTwo, config->ButtonTwo);
    }
    SetIcon(config->GenericPopupIconType);
    SetErrorCode(config->ErrorCode);
}

void TBAccountUIGenericPopup::SetTitle(const std::string& title) {
    auto* label = Widgets() ? Widgets()->Title.get() : nullptr;
    if (!label) return;
    if (engine::Utf::IsBlank(title)) {
        Show(label, false);
        return;
    }
    label->SetText(title);
    Show(label, true);
}

void TBAccountUIGenericPopup::SetMessage(const std::string& message) {
    auto* label = Widgets() ? Widgets()->Message.get() : nullptr;
    if (!label) return;
    if (message.empty()) {
        Show(label, false);
        return;
    }
    Show(label, true);
    label->SetText(ConvertLineFeeds(message));
    // In landscape the template's alignment stays.
    if (Base::TBBaseOrientationController::Instance().IsLandscape()) return;
    label->SetAlignment(HasMultipleLines(*label) ? engine::ui::TextAnchor::MiddleLeft : engine::ui::TextAnchor::MiddleCenter);
}

void TBAccountUIGenericPopup::SetButton(const TBAccountUIGenericPopupButton& button,
                                        const std::optional<TBAccountUIGenericPopupButtonConfig>& config) {
    auto* target = button.Button.get();
    if (!target) return;
    if (!config) {
        Show(target, false);
        return;
    }
    Show(target, true);
    if (auto* label = button.ButtonText.get()) label->SetText(config->ButtonText);
    target->onClick().RemoveAllListeners();
    engine::Ref<TBAccountUIGenericPopup> self(this);
    target->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [self, action = config->OnButtonClick,
                                                                        autoClose = config->AutoClose] {
        if (action) action();
        if (autoClose && self) self->Close();
    }));
}

void TBAccountUIGenericPopup::SetIcon(TBAccountUIGenericPopupIconType iconType) {
    auto* widgets = Widgets();
    if (!widgets) return;
    const auto index = static_cast<size_t>(iconType);
    for (size_t i = 0; i < widgets->Icons.size(); ++i)
        if (auto* icon = widgets->Icons[i].get()) icon->SetActive(i == index);
}

void TBAccountUIGenericPopup::SetErrorCode(const std::string& errorCode) {
    auto* label = Widgets() ? Widgets()->ErrorCode.get() : nullptr;
    if (!label) return;
    label->SetText(errorCode);
    Show(label, !errorCode.empty());
}

void TBAccountUIGenericPopup::ClearButtonAction() {
    auto* widgets = Widgets();
    if (!widgets) return;
    for (auto* button : {widgets->ButtonOne.Button.get(), widgets->ButtonTwo.Button.get()})
        if (button) button->onClick().RemoveAllListeners();
}

void TBAccountUIGenericPopup::HandleOnPanelOpened() {
    TBAccountUIPanel::HandleOnPanelOpened();
    if (auto* widgets = Widgets(); widgets && widgets->LayoutContentRoot)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(widgets->LayoutContentRoot.get());
}

void TBAccountUIGenericPopup::HandleOnPanelClosed() {
    TBAccountUIPanel::HandleOnPanelClosed();
    DestroyUIPanel();
}

bool TBAccountUIGenericPopup::IsBackKeyBlocked() const { return IsFrameworkUIUp(); }

}  // namespace TB::Account::UI
