/*
 * Fills the account message popup from a config and fits its message into the room the other lines
 * leave. Initialize must come first: it finds the widget set and notes the message's font size,
 * from which FitMessage works. SetGenericPopupConfig then passes the parts to the single setters,
 * of which SetMessage and SetErrorCode trigger the fitting. The popup serves once: a button with
 * auto-close calls Close, and HandleOnPanelClosed destroys the panel.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

namespace {

// Switches the component's whole game object, and takes null for a widget that is not there.
void Show(engine::Component* component, bool visible) {
    if (component) component->gameObject()->SetActive(visible);
}

}  // namespace

std::string TBAccountUIGenericPopup::ConvertLineFeeds(const std::string& text) {
    return Core::TBAccountMessages::ConvertLiteralLineFeeds(text);
}

bool TBAccountUIGenericPopup::HasMultipleLines(const engine::ui::Text& label) {
    // Also keeps the division below from dividing by zero. At font size 20, a height of 23 gives 1
    // and counts as one line; 46 gives 2 and counts as several.
    if (label.fontSize() < 1) return false;
    return std::floor(label.preferredHeight() / static_cast<float>(label.fontSize())) > 1.0f;
}

std::string TBAccountUIGenericPopup::WithSizesScaled(const std::string& text, float factor) {
    static constexpr std::string_view Tag = "<size=";
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (auto at = text.find(Tag); at != std::string::npos; at = text.find(Tag, from)) {
        const std::size_t digits = at + Tag.size();
        std::size_t end = digits;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // Copies up to and including "<size=", so only the number is left to decide. With factor
        // 0.8, "<size=30>Hi" gives "<size=", then 24, and the next piece goes on from the ">".
        out.append(text, from, digits - from);
        // At most five digits are taken, which keeps stoi within int; a longer number, or one not
        // closed by ">", stays as written.
        if (end > digits && end < text.size() && text[end] == '>' && end - digits < 6) {
            const int size = std::stoi(text.substr(digits, end - digits));
            out += std::to_string(std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * factor))));
            from = end;
        } else {
            from = digits;  // not a whole size: left as it is
        }
    }
    out.append(text, from, std::string::npos);
    return out;
}

void TBAccountUIGenericPopup::Initialize() {
    TBAccountUIPanel::Initialize();
    // A component of another type gives null here, and the setters that go through Widgets() then
    // do nothing.
    _orientationComponent = dynamic_cast<TBAccountUIGenericPopupOrientationComponent*>(OrientationUiComponent());
    // Has to be read before the first fit, which changes the label's font size.
    if (auto* widgets = Widgets(); widgets && widgets->Message) _messageFontSize = widgets->Message->fontSize();
}

// Works out the free height, gives it to the message's box, then lowers the font size until the
// text fits. Each run starts from _message and _messageFontSize, not from the label, so repeated
// fits do not shrink the text further and further.
void TBAccountUIGenericPopup::FitMessage() {
    auto* widgets = Widgets();
    auto* label = widgets ? widgets->Message.get() : nullptr;
    if (!label) return;
    auto* column = widgets->LayoutContentRoot ? widgets->LayoutContentRoot->GetComponent<engine::ui::VerticalLayoutGroup>() : nullptr;
    auto* box = label->GetComponent<engine::ui::LayoutElement>();
    // Without a column, a layout element or a known font size there is nothing to fit by; the text
    // goes in at the label's present size.
    if (!column || !box || _messageFontSize < 1) {
        label->SetText(_message);
        return;
    }
    // Each line shown takes its height and one spacing. A column of 400 with spacing 10, a title
    // of 50 and an error code of 30 leaves 400 - 60 - 40 = 300.
    float room = widgets->LayoutContentRoot->rect().height;
    for (auto* line : {widgets->Title.get(), widgets->ErrorCode.get()}) {
        if (!line || !line->gameObject()->activeSelf() || (line == widgets->ErrorCode.get() && line->text().empty())) continue;
        const auto* element = line->GetComponent<engine::ui::LayoutElement>();
        room -= (element ? element->preferredHeight() : line->rectTransform()->rect().height) + column->spacing();
    }
    // Minimum and preferred height are set alike to ask the column for just this height; the
    // rectangle below is set directly too, without waiting for a layout pass.
    box->SetMinHeight(room);
    box->SetPreferredHeight(room);
    label->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, room);
    // Down to half size in small steps; past that the text is cut as any other is.
    for (int step = 0; step <= 10; ++step) {
        // Step 0 is full size and step 10 is half: a 40-point message is tried at 40, 38, 36 and
        // so on down to 20. Sizes written in the text are scaled too, as they do not follow the
        // label's font size.
        const float factor = 1.0f - 0.05f * static_cast<float>(step);
        label->SetFontSize(std::max(1, static_cast<int>(std::lround(static_cast<float>(_messageFontSize) * factor))));
        label->SetText(step == 0 ? _message : WithSizesScaled(_message, factor));
        if (label->preferredHeight() <= room) return;
    }
}

void TBAccountUIGenericPopup::SetGenericPopupConfig(const TBAccountUIGenericPopupConfig* config) {
    if (!config) {
        Core::TBAccountLogger::LogError(ClassName, "When SetGenericPopupConfig, genericPopupConfig is null!!");
        return;
    }
    // The title goes before the message because fitting subtracts the title's height if it is
    // shown, and SetTitle does not fit the message again. The error code may come last, as
    // SetErrorCode does.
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
    _message = ConvertLineFeeds(message);
    FitMessage();
    // In landscape the template's alignment stays.
    if (Base::TBBaseOrientationController::Instance().IsLandscape()) return;
    // Comes after the fitting, which settles the text and font size that the line count is
    // measured from.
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
    if (auto* face = target->GetComponent<engine::ui::Image>())
        face->SetColor(config->IsSafeChoice ? Base::UI::TBBasePopupButtonColors::Cancel : Base::UI::TBBasePopupButtonColors::Confirm);
    // Drops the action of an earlier config; otherwise one tap would run both.
    target->onClick().RemoveAllListeners();
    engine::Ref<TBAccountUIGenericPopup> self(this);
    // Action and flag are copied into the listener, so the config need not outlive this call. The
    // action may itself get rid of the popup, which is why `self` is tested after it has run.
    target->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [self, action = config->OnButtonClick,
                                                                        autoClose = config->AutoClose] {
        if (action) action();
        if (autoClose && self) self->Close();
    }));
}

void TBAccountUIGenericPopup::SetIcon(TBAccountUIGenericPopupIconType iconType) {
    auto* widgets = Widgets();
    if (!widgets) return;
    // The enum value is the index into Icons; at most one icon is shown, and none if the list is
    // too short.
    const auto index = static_cast<size_t>(iconType);
    for (size_t i = 0; i < widgets->Icons.size(); ++i)
        if (auto* icon = widgets->Icons[i].get()) icon->SetActive(i == index);
}

void TBAccountUIGenericPopup::SetErrorCode(const std::string& errorCode) {
    auto* label = Widgets() ? Widgets()->ErrorCode.get() : nullptr;
    if (!label) return;
    // Compared before the label is overwritten. Only a changed code can alter the room left for
    // the message, and a hidden message needs no fitting.
    const bool changed = label->text() != errorCode;
    label->SetText(errorCode);
    Show(label, !errorCode.empty());
    if (auto* message = Widgets()->Message.get(); changed && message && message->gameObject()->activeSelf()) FitMessage();
}

void TBAccountUIGenericPopup::ClearButtonAction() {
    auto* widgets = Widgets();
    if (!widgets) return;
    // The auto-close goes as well, being part of the same listener: a tap on either button then
    // does nothing until SetButton is called again.
    for (auto* button : {widgets->ButtonOne.Button.get(), widgets->ButtonTwo.Button.get()})
        if (button) button->onClick().RemoveAllListeners();
}

void TBAccountUIGenericPopup::HandleOnPanelOpened() {
    TBAccountUIPanel::HandleOnPanelOpened();
    if (auto* widgets = Widgets(); widgets && widgets->LayoutContentRoot)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(widgets->LayoutContentRoot.get());
}

void TBAccountUIGenericPopup::HandleOnPanelClosed() {
    // The base handles the closing while the panel still exists; destroying it comes last.
    TBAccountUIPanel::HandleOnPanelClosed();
    DestroyUIPanel();
}

bool TBAccountUIGenericPopup::IsBackKeyBlocked() const { return IsFrameworkUIUp(); }

}  // namespace TB::Account::UI
