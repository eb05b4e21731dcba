/*
 * Runs two panels that take an SMS code, one for account deletion and one for binding a
 * third-party account, along with their views and layout builders. Initialize hooks the lasting
 * button handlers and creates the delegates for the code field; opening a panel subscribes those
 * delegates and closing it removes them, so a panel can be reopened without hearing a change
 * twice. The deletion panel hands over the code as soon as its boxes are filled, while the binding
 * panel waits for its check button. The views pass these events to the flow as named actions and
 * bring descriptions, count-downs and errors back.
 */
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelValidateCode.h"

#include <charconv>

#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountLayoutParts.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace TB::Account::UI {

// Builds the line above the code field: the message, or SMSSent when it is empty, is localised
// first and then each MobileNumberKey in it is replaced by the number. The views below pass an
// empty number because their description already holds it; a key still left in such a text is
// simply erased.
std::string TBAccountValidationCodeDescription(const std::string& mobileNumber, const std::string& message) {
    std::string text = Core::TBAccountMessages::GetLocalizedMessage(message.empty() ? Core::TBAccountMessages::SMSSent : message);
    const std::string key = TBAccountUIPanelValidateMobileNumberCode::MobileNumberKey;
    // The search continues behind the inserted number, so the replacement text is not scanned
    // again.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + mobileNumber.size()))
        text.replace(at, key.size(), mobileNumber);
    return text;
}

// ---- deletion code ---------------------------------------------------------------------------

void TBAccountUIPanelValidateMobileNumberCode::Initialize() {
    TBAccountUIPanel::Initialize();
    _widgets = dynamic_cast<TBAccountUIPanelValidateMobileNumberCodeOrientationComponent*>(OrientationUiComponent());
    auto* w = _widgets.get();
    if (!w) return;
    if (auto* close = w->BtnClose.get()) close->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { OnBtnCloseClicked.Invoke(); }));
    OnPanelAndroidBackButtonTapped.Add(engine::Delegate<void()>(this, [this] { OnBtnCloseClicked.Invoke(); }));
    // This button's listener takes no owner, so the lambda holds a Ref and checks that the panel
    // is still there before it resends.
    if (auto* code = w->BtnSMSCode.get()) code->AddOnClickListener([self = engine::Ref<TBAccountUIPanelValidateMobileNumberCode>(this)] {
        if (auto* panel = self.get()) panel->Resend();
    });
    if (auto* boxes = w->NumberValidationInputFieldController.get()) boxes->Initialize(PanelCanvas());
    _errorPopup = w->ErrorPopupComponent;
    // Kept as a member because opening and closing must name the very same delegate for Contains
    // and Remove to find it. When the widgets are missing it is not created, but both of those
    // methods then leave early as well.
    _codeFilled = engine::Delegate<void(std::string)>(this, [this](std::string code) { OnCodeEntered.Invoke(code); });
}

// Each opening starts afresh: digits from an earlier visit are cleared before the filled event is
// subscribed, so an old code cannot be sent on.
void TBAccountUIPanelValidateMobileNumberCode::HandleOnPanelOpened() {
    auto* w = _widgets.get();
    if (!w) return;
    ClearAllText();
    if (auto* boxes = w->NumberValidationInputFieldController.get()) {
        boxes->RegisterCallbacks();
        // Guards against a second opening without a closing in between; two subscriptions would
        // raise OnCodeEntered twice for one code.
        if (!boxes->OnValidationCodeFilled.Contains(_codeFilled)) boxes->OnValidationCodeFilled.Add(_codeFilled);
    }
    // The count-down starts with the opening itself and raises no SendCode, so the user has to
    // wait before asking for another code.
    if (auto* code = w->BtnSMSCode.get()) code->StartRetryCountdown();
}

// Undoes what opening did: Dispose answers RegisterCallbacks, and the filled event is unsubscribed
// so that the next opening can add it again.
void TBAccountUIPanelValidateMobileNumberCode::HandleOnPanelClosed() {
    auto* w = _widgets.get();
    if (!w || !w->NumberValidationInputFieldController) return;
    w->NumberValidationInputFieldController->Dispose();
    w->NumberValidationInputFieldController->OnValidationCodeFilled.Remove(_codeFilled);
}

// The count-down starts at the tap, before the event is raised, and does not wait to learn whether
// the sending worked.
void TBAccountUIPanelValidateMobileNumberCode::Resend() {
    if (auto* w = _widgets.get(); w && w->BtnSMSCode) w->BtnSMSCode->StartRetryCountdown();
    OnBtnSendCodeClicked.Invoke();
}

void TBAccountUIPanelValidateMobileNumberCode::SetMobileNumber(const std::string& mobileNumber, const std::string& message) {
    if (auto* w = _widgets.get(); w && w->DescriptionText) w->DescriptionText->SetText(TBAccountValidationCodeDescription(mobileNumber, message));
}

void TBAccountUIPanelValidateMobileNumberCode::ClearAllText() {
    if (auto* w = _widgets.get(); w && w->NumberValidationInputFieldController) w->NumberValidationInputFieldController->ClearAllText();
}

// ---- binding code ----------------------------------------------------------------------------

void TBAccountUIPanelValidateThirdPartyBindCode::Initialize() {
    TBAccountUIPanel::Initialize();
    _widgets = dynamic_cast<TBAccountUIPanelValidateThirdPartyBindCodeOrientationComponent*>(OrientationUiComponent());
    auto* w = _widgets.get();
    if (!w) return;
    // Unlike the deletion panel, this one closes itself and raises no event of its own here. The
    // flow hears of it through OnPanelHidden, which the view turns into its Close action.
    if (auto* close = w->BtnClose.get()) close->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { Close(); }));
    OnPanelAndroidBackButtonTapped.Add(engine::Delegate<void()>(this, [this] { Close(); }));
    // Initialised like the sign-in panels' code button, so its count-down labels and its return
    // to usable have their texts.
    if (auto* code = w->BtnValidationCode.get()) {
        code->Initialize();
        code->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] {
            // The default count-down has to start before the event. If a listener answers at once
            // with its own time through RetryCountdown, that later call is the one that stands.
            StartRetryCountdownWithCountdownTime(TBAccountAuthenticationSMSCodeButton::DefaultCountdownTime);
            OnBtnSendCodeClicked.Invoke();
        }));
    }
    if (auto* check = w->BtnCheckValidationCode.get())
        check->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] { OnBtnCheckValidationCode.Invoke(); }));
    if (auto* field = w->SMSValidationInputFieldController.get()) field->Initialize(PanelCanvas());
    _errorPopup = w->ErrorPopupComponent;
    // Both delegates lead to FollowCodeField, which reads the field afresh, so the text handed to
    // the second one can be ignored. They are members so that closing can remove exactly what
    // opening added.
    _validChanged = engine::Delegate<void()>(this, [this] { FollowCodeField(); });
    _textChanged = engine::Delegate<void(std::string)>(this, [this](std::string) { FollowCodeField(); });
}

// Clearing happens before the listeners are attached, so the check button is brought into line by
// hand with FollowCodeField. That also covers a missing field, for which the code counts as empty
// and the button is made unusable.
void TBAccountUIPanelValidateThirdPartyBindCode::HandleOnPanelOpened() {
    ClearAllText();
    FollowCodeField();
    auto* w = _widgets.get();
    auto* field = w ? w->SMSValidationInputFieldController.get() : nullptr;
    if (!field) return;
    field->RegisterCallbacks();
    if (!field->OnInputValidChanged.Contains(_validChanged)) field->OnInputValidChanged.Add(_validChanged);
    // Every change of the text, not only of its validity: a field emptied again after a valid
    // code leaves nothing to check.
    if (auto* listened = field->_inputFieldChangedListener.get(); listened && !listened->OnInputFieldValueChanged.Contains(_textChanged))
        listened->OnInputFieldValueChanged.Add(_textChanged);
}

// The listeners are removed before Dispose, so a change raised during the clean-up would no longer
// reach the check button.
void TBAccountUIPanelValidateThirdPartyBindCode::HandleOnPanelClosed() {
    auto* w = _widgets.get();
    auto* field = w ? w->SMSValidationInputFieldController.get() : nullptr;
    if (!field) return;
    field->OnInputValidChanged.Remove(_validChanged);
    if (auto* listened = field->_inputFieldChangedListener.get()) listened->OnInputFieldValueChanged.Remove(_textChanged);
    field->Dispose();
}

// The check button depends only on whether GetValidationCode returns some text, not on which of
// the two events led here.
void TBAccountUIPanelValidateThirdPartyBindCode::FollowCodeField() { SetCheckButton(!GetValidationCode().empty()); }

void TBAccountUIPanelValidateThirdPartyBindCode::SetCheckButton(bool usable) {
    if (auto* w = _widgets.get(); w && w->BtnCheckValidationCode) w->BtnCheckValidationCode->SetInteractable(usable);
}

void TBAccountUIPanelValidateThirdPartyBindCode::SetMobileNumber(const std::string& mobileNumber, const std::string& message) {
    if (auto* w = _widgets.get(); w && w->DescriptionText) w->DescriptionText->SetText(TBAccountValidationCodeDescription(mobileNumber, message));
}

// Shared by the button's own tap, which passes the default time, and by the view, which passes the
// time carried over by the flow.
void TBAccountUIPanelValidateThirdPartyBindCode::StartRetryCountdownWithCountdownTime(int seconds) {
    if (auto* w = _widgets.get(); w && w->BtnValidationCode) w->BtnValidationCode->StartRetryCountdownWithCountdownTime(seconds);
}

// Gives an empty string when the widgets or the field are missing, so callers handle that case
// like a field with nothing typed.
std::string TBAccountUIPanelValidateThirdPartyBindCode::GetValidationCode() const {
    const auto* w = _widgets.get();
    return w && w->SMSValidationInputFieldController ? w->SMSValidationInputFieldController->GetText() : std::string();
}

void TBAccountUIPanelValidateThirdPartyBindCode::ClearAllText() {
    if (auto* w = _widgets.get(); w && w->SMSValidationInputFieldController) w->SMSValidationInputFieldController->ClearAllText();
}

// ---- views and templates ---------------------------------------------------------------------

namespace {

using LayoutParts::Add;
using LayoutParts::At;
using LayoutParts::Node;

// The flow's deletion step: its description (already holding the masked number), its code
// clearing ("Code"), the code and the resend as its actions.
class ValidateMobileNumberCodeView final : public TBAccountPanelViewOf<TBAccountUIPanelValidateMobileNumberCode> {
    void Wire(TBAccountUIPanelValidateMobileNumberCode& p, TBAccountStandInPanel& handle) override {
        const auto raise = Raise();
        p.OnBtnCloseClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("Close"); }));
        p.OnBtnSendCodeClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("SendCode"); }));
        p.OnCodeEntered.Add(engine::Delegate<void(std::string)>(&p, [raise](std::string code) { raise("CodeEntered", {code}); }));
        // An empty description is skipped here, because SetMobileNumber would otherwise replace
        // the layout's text with the SMSSent default.
        if (!handle.Text("Description").empty()) p.SetMobileNumber("", handle.Text("Description"));
    }

public:
    void Text(const std::string& name, const std::string& value) override {
        auto* p = panel.get();
        if (!p) return;
        if (name == "Description") p->SetMobileNumber("", value);
        // The value is not looked at: whatever comes with Code, the boxes are emptied.
        if (name == "Code") p->ClearAllText();
    }
    void Error(const std::string& message, const std::string& code) override {
        if (auto* p = panel.get(); p && p->ErrorPopup()) p->ErrorPopup()->Show(message, code);
    }
};

// The flow's binding step: the description it sets before the panel opens, the count-down it
// carries over ("RetryCountdown"), the check with the typed code; the panel's own close ends the step.
class ValidateThirdPartyBindCodeView final : public TBAccountPanelViewOf<TBAccountUIPanelValidateThirdPartyBindCode> {
    void Wire(TBAccountUIPanelValidateThirdPartyBindCode& p, TBAccountStandInPanel& handle) override {
        const auto raise = Raise();
        engine::Ref<TBAccountUIPanelValidateThirdPartyBindCode> self(&p);
        p.OnBtnSendCodeClicked.Add(engine::Delegate<void()>(&p, [raise] { raise("SendCode"); }));
        // The code is read at the moment of the tap, not when the handler is wired, so the action
        // carries what the field holds then. The Ref is tested because the handler reaches back
        // into the panel.
        p.OnBtnCheckValidationCode.Add(engine::Delegate<void()>(&p, [raise, self] {
            if (auto* panel = self.get()) raise("CheckValidationCode", {panel->GetValidationCode()});
        }));
        // Hooked to hiding and not to the button, so the close button, the back button and any
        // other way of hiding the panel end the step through one action.
        p.OnPanelHidden.Add(engine::Delegate<void()>(&p, [raise] { raise("Close"); }));
        // Set without a test for an empty text, so a step with no description shows the localised
        // SMSSent message.
        p.SetMobileNumber("", handle.Text("Description"));
    }

public:
    void Text(const std::string& name, const std::string& value) override {
        auto* p = panel.get();
        if (!p) return;
        if (name == "Description") p->SetMobileNumber("", value);
        if (name == "RetryCountdown") {
            // from_chars leaves the variable alone when it cannot read a number, so the default
            // stands for an empty or non-numeric value. "45" gives 45, "30s" gives 30 because
            // reading stops at the first character that is not a digit, and "abc" keeps the
            // default.
            int seconds = TBAccountAuthenticationSMSCodeButton::DefaultCountdownTime;
            std::from_chars(value.data(), value.data() + value.size(), seconds);
            p->StartRetryCountdownWithCountdownTime(seconds);
        }
    }
    void Error(const std::string& message, const std::string& code) override {
        if (auto* p = panel.get(); p && p->ErrorPopup()) p->ErrorPopup()->Show(message, code);
    }
};

constexpr const char* MobileNumberCodeLayout = "TBAccount/Layouts/TBAccountUIPanelValidateMobileNumberCode";
constexpr const char* BindCodeLayout = "TBAccount/Layouts/TBAccountUIPanelValidateThirdPartyBindCode";

// "CodeRow" holds "CodeInput" (the one hidden field) and the boxes "CodeInput/Box0"... with a "Text" each.
bool AttachMobileNumberCode(engine::Transform* layout, engine::Transform* card, TBAccountUIPanelValidateMobileNumberCode&) {
    auto* w = layout->gameObject()->AddComponent<TBAccountUIPanelValidateMobileNumberCodeOrientationComponent>();
    engine::GameObject* row = Node(card, "CodeRow");
    auto* field = Add<TBAccountUIInputFieldNumberValidation>(card, "CodeRow/CodeInput");
    if (!row || !field) return false;
    // The number of boxes comes from the layout, and the loop ends at the first index that lacks
    // its image or its text. Numbering must therefore start at 0 without gaps: with Box0, Box1 and
    // Box3 only two boxes are used.
    for (int i = 0;; ++i) {
        const std::string box = "CodeRow/CodeInput/Box" + std::to_string(i);
        auto* background = At<engine::ui::Image>(card, box);
        auto* digit = At<engine::ui::Text>(card, box + "/Text");
        if (!background || !digit) break;
        // The two lists run in parallel, entry i of each belonging to the same box, which is why
        // both parts are checked before either is added.
        field->_inputFieldTextBGs.emplace_back(background);
        field->_inputFieldTexts.emplace_back(digit);
    }
    // A row without a single complete box could not show a code, so the build is reported as
    // failed.
    if (field->_inputFieldTexts.empty()) return false;
    field->_inputFieldTextBGSelectedColor = engine::Color(1.0f, 0.97f, 0.86f, 1.0f);
    field->_inputFieldTextBGUnselectedColor = engine::Color(0.95f, 0.93f, 0.89f, 1.0f);
    // The digits get the same colour whether or not their box is selected; only the background
    // marks the selection.
    field->_inputFieldTextSelectedColor = field->_inputFieldTextUnselectedColor = engine::Color(0.22f, 0.17f, 0.12f, 1.0f);
    auto* boxes = row->AddComponent<TBAccountUIInputFieldControllerNumberValidation>();
    boxes->numberValidationInputField = field;
    w->NumberValidationInputFieldController = boxes;
    if (engine::GameObject* code = Node(card, "BtnSMSCode")) {
        auto* button = code->AddComponent<TBAccountSMSCodeButton>();
        button->buttonText = At<engine::ui::Text>(card, "BtnSMSCode/Text");
        w->BtnSMSCode = button;
    }
    w->BtnClose = At<engine::ui::Button>(card, "BtnClose");
    w->DescriptionText = At<engine::ui::Text>(card, "DescriptionText");
    w->ErrorPopupComponent = LayoutParts::AddErrorBox(card);
    // The close button and the error box are not demanded here. Without a close button the panel
    // can still be left with the back button, which Initialize hooks separately.
    return w->BtnSMSCode && w->DescriptionText;
}

bool AttachBindCode(engine::Transform* layout, engine::Transform* card, TBAccountUIPanelValidateThirdPartyBindCode&) {
    auto* w = layout->gameObject()->AddComponent<TBAccountUIPanelValidateThirdPartyBindCodeOrientationComponent>();
    engine::GameObject* row = Node(card, "SmsCodeRow");
    auto* field = Add<TBAccountUIInputFieldValueChangedListener>(card, "SmsCodeRow/SmsCodeInput");
    if (!row || !field) return false;
    auto* controller = row->AddComponent<TBAccountUIInputFieldControllerLengthValidation>();
    // The panel also subscribes to this listener directly when it opens, so it must be set for
    // plain text changes to reach the check button.
    controller->_inputFieldChangedListener = field;
    controller->_minValidLength = 4;
    w->SMSValidationInputFieldController = controller;
    if (engine::GameObject* code = Node(card, "BtnValidationCode")) {
        auto* button = code->AddComponent<TBAccountAuthenticationSMSCodeButton>();
        // The button is added in code to a node that already has its picture, so it is given that
        // node's Image as the graphic to work on.
        button->SetTargetGraphic(code->GetComponent<engine::ui::Image>());
        w->BtnValidationCode = button;
    }
    w->BtnClose = At<engine::ui::Button>(card, "BtnClose");
    w->BtnCheckValidationCode = At<engine::ui::Button>(card, "BtnCheckValidationCode");
    w->DescriptionText = At<engine::ui::Text>(card, "DescriptionText");
    w->ErrorPopupComponent = LayoutParts::AddErrorBox(card);
    // Sending, checking and the description are the parts this step needs; a layout lacking one of
    // them makes the builder return false.
    return w->BtnValidationCode && w->BtnCheckValidationCode && w->DescriptionText;
}

}  // namespace

std::shared_ptr<TBAccountPanelView> MakeValidateMobileNumberCodeView() { return std::make_shared<ValidateMobileNumberCodeView>(); }
std::shared_ptr<TBAccountPanelView> MakeValidateThirdPartyBindCodeView() { return std::make_shared<ValidateThirdPartyBindCodeView>(); }

// Registers each builder under PanelsPath plus the panel's ClassName. The lambdas capture nothing
// and use only names of namespace scope, so they stay usable after this function has returned.
void RegisterValidationCodeTemplates() {
    const std::string panels = TBAccountUIManager::PanelsPath;
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelValidateMobileNumberCode::ClassName, [](engine::Transform* parent) {
        return LayoutParts::Build<TBAccountUIPanelValidateMobileNumberCode>(parent, MobileNumberCodeLayout, &AttachMobileNumberCode);
    });
    engine::Resources::RegisterPrefab(panels + TBAccountUIPanelValidateThirdPartyBindCode::ClassName, [](engine::Transform* parent) {
        return LayoutParts::Build<TBAccountUIPanelValidateThirdPartyBindCode>(parent, BindCodeLayout, &AttachBindCode);
    });
}

}  // namespace TB::Account::UI
