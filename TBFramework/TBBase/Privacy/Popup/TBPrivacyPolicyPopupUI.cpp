/*
 * Builds the popup's template and leads the user through its panels. Wire ties each panel's agree,
 * quit and hidden events to three handlers: an agreeing tap sets a static flag and hides the
 * panel, and the hidden handler picks the next step. Panels follow one another through ShowLater,
 * and the flow ends in OnAgreePrivacyPolicy or OnDisagreePrivacyPolicy. LoadUI does the wiring, so
 * it has to run before StartFlowFromUpdatePrivacyPopup.
 */
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUI.h"

#include "TBFramework/TBBase/ParentsLock/TBBaseLanguageTextSnippetParentsLock.h"
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUIAnimation.h"
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUIPanel.h"
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUIPanelAnimation.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyPopupAnalytics.h"
#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Base {
namespace {

using Flags = TBPrivacyPolicyPopupAnalytics;
using engine::Color;
using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;

// `name` becomes the panel object's name; the other four are English source texts that are also
// handed to the localiser.
struct PanelText {
    const char* name;
    const char* header;
    const char* message;
    const char* cancel;
    const char* agree;
};

// The template's texts (content of the template, in English), localised from the framework root's
// language table when the panel first shows.
constexpr PanelText FirstStep{"FirstStepPanel", "Before we begin",
                              "Welcome! Please read our <a href=\"tos\">Terms of Service</a> and "
                              "<a href=\"privacy\">Privacy Policy</a>. Tap Agree to accept them and start learning.",
                              "Disagree", "Agree"};
// Follows a refusal on the first or the update panel; quitting here ends the flow as disagreed.
constexpr PanelText SecondStep{"SecondStepPanel", "Are you sure?",
                               "The app needs your agreement to its <a href=\"privacy\">Privacy Policy</a> to run. "
                               "Without it the app will close.",
                               "Quit", "Agree"};
// Takes the first panel's place when the flow is started through StartFlowFromUpdatePrivacyPopup.
constexpr PanelText UpdateStep{"UpdatePrivacyStepPanel", "Our policy has changed",
                               "We have updated our <a href=\"privacy\">Privacy Policy</a>. Please read it and tap Agree "
                               "to go on.",
                               "Disagree", "Agree"};
// Comes after an agreement on any of the three panels above; a yes here completes the flow.
constexpr PanelText AgeGuard{"AgeGuardPanel", "For grown-ups",
                             "Are you a parent or guardian, at least 14 years old? Read how we protect "
                             "<a href=\"childrenprotection\">children's privacy</a>.",
                             "No", "Yes"};
// Follows a no on the age panel. Its agreeing button completes the flow directly, without going
// back to the age question.
constexpr PanelText AgeGuardCancel{"AgeGuardCancelPanel", "A grown-up is needed",
                                   "Please ask a parent or guardian to agree for you. Without their agreement the app "
                                   "will close.",
                                   "Quit", "I am a grown-up"};

// The UI text on `object` shows the localised form of `source`.
void Localised(engine::GameObject* object, const char* source) {
    object->AddComponent<TBBaseLanguageTextSnippetParentsLock>()->SetText(source);
}

// `x` is measured from the middle of the card's bottom edge. The panels pass -240 and 240, which
// with a width of 380 leaves a gap of 100 between the two buttons. The label's text component is
// handed back through `text`.
engine::ui::Button* AddButton(const UINode& card, const char* name, const char* label, float x, engine::ui::Text** text, Color face) {
    UINode node = card.Child(name);
    node.Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({x, 90.0f}).Size({380.0f, 110.0f});
    auto* button = node.AddButton(label, 40);
    // The label lives in a child named "Text", and both lookups in this function depend on that
    // name.
    Localised(node.gameObject()->transform()->Find("Text")->gameObject(), label);
    // A white-labelled button: the picture's white face takes the colour.
    auto* image = node.Get<engine::ui::Image>();
    image->SetSprite("TBBase/UI/Button");
    image->SetColor(face);
    *text = node.gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    return button;
}

// Builds one card with its header, message and two buttons, and fills in the panel's references to
// them. The entrance animation scales the whole card, so everything on it grows together.
TBPrivacyPolicyPopupUIPanel* BuildPanel(const UINode& canvas, const PanelText& texts) {
    UINode card = canvas.Child(texts.name).Size({1200.0f, 720.0f});
    card.AddImage(Color::white(), "TBPrivacyPolicyPopup/Card");
    auto* panel = card.Add<TBPrivacyPolicyPopupUIPanel>();
    auto* animation = card.Add<TBPrivacyPolicyPopupUIPanelAnimation>();
    animation->_popupTransform = card.gameObject()->transform();
    panel->_uiPanelAnimation = animation;

    // Stretched along the card's top edge: the width of -80 is relative to the card, so 1200 gives
    // 1120, starting 40 below the top.
    UINode header = card.Child("Header").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f});
    header.Position({0.0f, -40.0f}).Size({-80.0f, 90.0f});
    // Dark ink on the light card.
    panel->HeaderText = header.AddText(texts.header, 56);
    Localised(header.gameObject(), texts.header);
    panel->HeaderText->SetColor(Color(0.12f, 0.25f, 0.45f, 1.0f));

    UINode message = card.Child("Message").Stretch();
    // These insets leave 1060 by 360 on the 1200 by 720 card. The top inset of 150 clears the
    // header, which ends at 130, and the bottom one of 210 leaves room for the buttons.
    message.rectTransform()->SetOffsetMin(Vector2(70.0f, 210.0f));
    message.rectTransform()->SetOffsetMax(Vector2(-70.0f, -150.0f));
    auto* text = message.Add<UIClickableText>();
    text->SetFontSize(40);
    text->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text->hyperlinkColor = engine::Color32(30, 120, 230, 255);
    text->SetText(texts.message);
    Localised(message.gameObject(), texts.message);
    panel->ClickableText = text;

    // The two choices read as the framework's other popups' do: going on, and declining.
    panel->_cancelButton = AddButton(card, "CancelButton", texts.cancel, -240.0f, &panel->CancelButtonText, UI::TBBasePopupButtonColors::Cancel);
    panel->_agreeButton = AddButton(card, "AgreeButton", texts.agree, 240.0f, &panel->AgreeButtonText, UI::TBBasePopupButtonColors::Confirm);
    // Panels start inactive; Show activates the one whose turn it is.
    card.Active(false);
    return panel;
}

}  // namespace

engine::GameObject* TBPrivacyPolicyPopupUI::BuildTemplate(engine::Transform* parent) {
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(ClassName, parent);
    auto* camera = engine::GameObject::Create("UiCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clearing depth alone keeps what earlier cameras have drawn, until the popup's own background
    // covers it.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera, {1920.0f, 1080.0f}, 1.0f);
    UIBuilder::KeepCameraToCanvas(*camera, canvas);

    // Created ahead of the panels, so it comes before them among the canvas's children.
    UINode background = canvas.Child("Background").Stretch();
    background.AddImage(Color(0.1f, 0.2f, 0.35f, 1.0f));
    auto* animation = background.Add<TBPrivacyPolicyPopupUIAnimation>();
    animation->_backgroundContainer = background.gameObject()->transform();
    // Lies inside the container that the animation searches for images, so a picture placed here
    // fades together with the background.
    UINode custom = background.Child("CustomBackground").Stretch();

    auto* ui = root->AddComponent<TBPrivacyPolicyPopupUI>();
    ui->UiCamera = camera;
    ui->_customBackgroundRectTransform = custom.rectTransform();
    ui->_uiAnimation = animation;
    ui->_canvasScaler = canvas.Get<engine::ui::CanvasScaler>();
    ui->_firstStepPanel = BuildPanel(canvas, FirstStep);
    ui->_secondStepPanel = BuildPanel(canvas, SecondStep);
    ui->_updatePrivacyStepPanel = BuildPanel(canvas, UpdateStep);
    ui->_ageGuardPanel = BuildPanel(canvas, AgeGuard);
    ui->_ageGuardCancelPanel = BuildPanel(canvas, AgeGuardCancel);
    return root;
}

// The hidden handler runs inside the panel's Hide call, so whatever it reads must be set before
// Hide.
void TBPrivacyPolicyPopupUI::Wire(TBPrivacyPolicyPopupUIPanel* panel, void (TBPrivacyPolicyPopupUI::*agree)(),
                                  void (TBPrivacyPolicyPopupUI::*quit)(), void (TBPrivacyPolicyPopupUI::*hidden)()) {
    panel->OnAgreeButtonTapped.Add(engine::Bind(this, agree));
    panel->OnQuitButtonTapped.Add(engine::Bind(this, quit));
    panel->OnHrefTextTapped.Add(engine::Bind(this, &TBPrivacyPolicyPopupUI::HandleHref));
    panel->OnPopupHidden.Add(engine::Bind(this, hidden));
}

void TBPrivacyPolicyPopupUI::LoadUI(const engine::Prefab* backgroundTemplate) {
    // A match of 1 scales the canvas by screen height and 0 by width, so each orientation follows
    // its shorter side.
    if (_canvasScaler) _canvasScaler->SetMatchWidthOrHeight(TBBaseOrientationController::Instance().IsLandscape() ? 1.0f : 0.0f);
    Wire(_firstStepPanel, &TBPrivacyPolicyPopupUI::FirstAgree, &TBPrivacyPolicyPopupUI::FirstCancel,
         &TBPrivacyPolicyPopupUI::FirstHidden);
    Wire(_secondStepPanel, &TBPrivacyPolicyPopupUI::SecondAgree, &TBPrivacyPolicyPopupUI::SecondCancel,
         &TBPrivacyPolicyPopupUI::SecondHidden);
    Wire(_updatePrivacyStepPanel, &TBPrivacyPolicyPopupUI::UpdateAgree, &TBPrivacyPolicyPopupUI::UpdateCancel,
         &TBPrivacyPolicyPopupUI::UpdateHidden);
    Wire(_ageGuardPanel, &TBPrivacyPolicyPopupUI::AgeAgree, &TBPrivacyPolicyPopupUI::AgeCancel,
         &TBPrivacyPolicyPopupUI::AgeHidden);
    Wire(_ageGuardCancelPanel, &TBPrivacyPolicyPopupUI::AgeCancelAgree, &TBPrivacyPolicyPopupUI::AgeCancelCancel,
         &TBPrivacyPolicyPopupUI::AgeCancelHidden);
    // Has to come before Initialize below, which collects the images once: a background added
    // later would be left out of the fades.
    if (backgroundTemplate && _customBackgroundRectTransform) backgroundTemplate->Instantiate(_customBackgroundRectTransform);
    // Only a root object can be kept across scene loads by itself; under a parent the popup shares
    // the parent's lifetime.
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    // Sets the images to their starting alpha, from which AnimateIn then fades them up.
    _uiAnimation->Initialize();
    _uiAnimation->AnimateIn();
    _firstStepPanel->Show(false);
}

void TBPrivacyPolicyPopupUI::StartFlowFromUpdatePrivacyPopup() {
    // Put away at once, without their hidden events: nothing follows from them.
    for (auto* panel : {_firstStepPanel, _secondStepPanel, _ageGuardPanel, _ageGuardCancelPanel}) {
        panel->gameObject()->SetActive(false);
    }
    // From here the answers join the ordinary flow: agreeing leads to the age panel, refusing to
    // the second step.
    _updatePrivacyStepPanel->Show(true);
}

void TBPrivacyPolicyPopupUI::Dispose() {
    // A panel still waiting for its delay must not appear on a popup that is being taken down.
    if (_delayedPanel) StopCoroutine(_delayedPanel);
    for (auto* panel : {_firstStepPanel, _secondStepPanel, _updatePrivacyStepPanel, _ageGuardPanel, _ageGuardCancelPanel}) {
        panel->Dispose();
    }
    // Gone from the screen at once; the object itself goes at the end of the frame, as the
    // answer that leads here may still be inside one of its buttons.
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}

engine::Routine TBPrivacyPolicyPopupUI::ShowAfterDelay(TBPrivacyPolicyPopupUIPanel* panel) {
    co_await engine::WaitForSeconds(_delayToShowPopupTime);
    panel->Show(true);
}

// At most one panel waits at a time: a new request cancels the pending one and starts the delay
// afresh.
void TBPrivacyPolicyPopupUI::ShowLater(TBPrivacyPolicyPopupUIPanel* panel) {
    if (_delayedPanel) StopCoroutine(_delayedPanel);
    _delayedPanel = StartCoroutine(ShowAfterDelay(panel));
}

void TBPrivacyPolicyPopupUI::FirstAgree() {
    // Set before Hide, because Hide raises the hidden event at once and FirstHidden reads this
    // flag.
    Flags::PrivacyPolicyPopup_1_Agree = true;
    _firstStepPanel->Hide();
    _uiAnimation->AnimateOut();
}
void TBPrivacyPolicyPopupUI::FirstCancel() {
    // The flag is static and can outlive a popup, so the refusal is written explicitly. The
    // background stays up for the second step.
    Flags::PrivacyPolicyPopup_1_Agree = false;
    _firstStepPanel->Hide();
}
void TBPrivacyPolicyPopupUI::FirstHidden() {
    // An agreement still needs the age confirmation; a refusal gets a second chance first.
    ShowLater(Flags::PrivacyPolicyPopup_1_Agree ? _ageGuardPanel : _secondStepPanel);
}

// Joins the same path as an agreement on the first panel: SecondHidden sees the flag and queues
// the age panel.
void TBPrivacyPolicyPopupUI::SecondAgree() {
    Flags::PrivacyPolicyPopup_2_Agree = true;
    _secondStepPanel->Hide();
    _uiAnimation->AnimateOut();
}
// A final refusal: the panel is not hidden, so SecondHidden does not run and the result goes out
// directly. The fade is started first because a listener may dispose of the popup during the
// event.
void TBPrivacyPolicyPopupUI::SecondCancel() {
    _uiAnimation->AnimateOut();
    OnDisagreePrivacyPolicy.Invoke();
}
void TBPrivacyPolicyPopupUI::SecondHidden() {
    if (Flags::PrivacyPolicyPopup_2_Agree) ShowLater(_ageGuardPanel);
}

void TBPrivacyPolicyPopupUI::UpdateAgree() {
    Flags::PrivacyPolicyPopup_3_Agree = true;
    _updatePrivacyStepPanel->Hide();
    _uiAnimation->AnimateOut();
}
void TBPrivacyPolicyPopupUI::UpdateCancel() {
    Flags::PrivacyPolicyPopup_3_Agree = false;
    _updatePrivacyStepPanel->Hide();
}
void TBPrivacyPolicyPopupUI::UpdateHidden() {
    // The same choice as after the first panel, so a user who refuses the update also gets the
    // second step.
    ShowLater(Flags::PrivacyPolicyPopup_3_Agree ? _ageGuardPanel : _secondStepPanel);
}

void TBPrivacyPolicyPopupUI::AgeAgree() {
    Flags::PrivacyPolicyPopup_AgeGuard_Agree = true;
    // Hide runs AgeHidden, which sends the agreement out before AnimateOut is reached. If a
    // listener calls Dispose there, the object still exists for the rest of this method, as its
    // destruction waits for the end of the frame.
    _ageGuardPanel->Hide();
    _uiAnimation->AnimateOut();
}
void TBPrivacyPolicyPopupUI::AgeCancel() { _ageGuardPanel->Hide(); }
void TBPrivacyPolicyPopupUI::AgeHidden() {
    if (!Flags::PrivacyPolicyPopup_AgeGuard_Agree) {
        ShowLater(_ageGuardCancelPanel);
    } else {
        OnAgreePrivacyPolicy.Invoke();
    }
}

void TBPrivacyPolicyPopupUI::AgeCancelAgree() {
    Flags::PrivacyPolicyPopup_AgeGuardCancel_Agree = true;
    // AgeCancelHidden runs within this call and reports the agreement, so the flag above has to be
    // set by now.
    _ageGuardCancelPanel->Hide();
    _uiAnimation->AnimateOut();
}
// Ends the flow as SecondCancel does, reporting the refusal without hiding the panel.
void TBPrivacyPolicyPopupUI::AgeCancelCancel() {
    _uiAnimation->AnimateOut();
    OnDisagreePrivacyPolicy.Invoke();
}
void TBPrivacyPolicyPopupUI::AgeCancelHidden() {
    if (Flags::PrivacyPolicyPopup_AgeGuardCancel_Agree) OnAgreePrivacyPolicy.Invoke();
}

}  // namespace TB::Base
