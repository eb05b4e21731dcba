/*
 * Builds the popup canvas and the popup templates in code and registers each builder under a
 * resource path. Register must run before the first popup opens, because QLPopupManager finds
 * templates by path and answers false when there is none. A builder makes an object tree and links
 * its parts to the fields of the component it adds, with BuildFrame, AddButton and AddCloseButton
 * doing the repeated work. The texts of message popups are built empty and filled by
 * QLMessagePopupBase::Initialize.
 */
#include "app/shell/Popup/QLPopupTemplates.h"

#include <string>

#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "app/shell/Popup/AppPopupTemplates.h"
#include "app/shell/Popup/ChangeProgressPopup.h"
#include "app/shell/Popup/EncouragePopup.h"
#include "app/shell/Popup/LessonReportPopup.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/MessageConfirmNormalPopup.h"
#include "app/shell/Popup/MessageConfirmPositivePopup.h"
#include "app/shell/Popup/OperationAskPopup.h"
#include "app/shell/Popup/OperationHintNegativePopup.h"
#include "app/shell/Popup/OperationHintNormalPopup.h"
#include "app/shell/Popup/OperationHintPositivePopup.h"
#include "app/shell/Popup/QLAutoFitPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLUICanvas.h"
#include "app/shell/Popup/RestHintPopup.h"
#include "app/shell/Popup/ResumeWindowPopup.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Common::Popup {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;

// Alpha 0: a mask starts out invisible and shows nothing until its alpha is raised.
const Color MaskColor(0.0f, 0.0f, 0.0f, 0.0f);
// Texts on the cream card.
const Color InkColor(0.25f, 0.25f, 0.25f, 1.0f);

engine::ui::Text* LabelOf(engine::ui::Button* button) { return QLPopupTemplates::ButtonLabel(button); }

engine::GameObject* BuildCanvas(engine::Transform* parent) {
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create("QLUICanvas", parent);
    const Core::UIOverlay overlay = Core::UIOverlay::Create(root->transform(), QLPopupTemplates::CanvasCameraDepth);
    engine::Camera* camera = overlay.camera;
    const UINode& canvas = overlay.canvas;
    UINode uiRoot = canvas.Child("UIRoot");
    uiRoot.Stretch();
    auto* cover = uiRoot.Child("ScreenCover").Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, QLUICanvas::ScreenCoverShowAlpha));

    auto* component = root->AddComponent<QLUICanvas>();
    component->_camera = camera;
    component->_uiRoot = uiRoot.gameObject()->transform();
    component->_screenCover = cover;
    component->_canvasScaler = canvas.Get<engine::ui::CanvasScaler>();
    return root;
}

using PopupFrame = QLPopupTemplates::PopupFrame;

// A mask popup of type T on the frame, with its confirm and cancel buttons.
template <class T>
T* AddMaskPopup(const PopupFrame& frame, const char* confirmLabel, const char* cancelLabel, Color confirmColor) {
    auto* popup = frame.root->AddComponent<T>();
    popup->_popupMask = frame.mask;
    popup->_popupContent = frame.card.rectTransform();
    // Offsets count from the middle of the card's bottom edge. The two positions are 440 apart and
    // each button is 320 wide, which leaves a gap of 120 between them.
    popup->confirmButton = QLPopupTemplates::AddButton(frame.card, "ConfirmButton", confirmLabel, {220.0f, 90.0f}, confirmColor);
    popup->cancelButton = QLPopupTemplates::AddButton(frame.card, "CancelButton", cancelLabel, {-220.0f, 90.0f},
                                                      QLPopupTemplates::CancelColor);
    return popup;
}

// Builds one layout for the message popup types; only the type, its name and the accent differ.
// Both cancel controls are made here, and QLMessagePopupBase::Initialize hides what the message
// does not ask for.
template <class T>
engine::GameObject* BuildMessagePopup(engine::Transform* parent, Color accent) {
    PopupFrame frame = QLPopupTemplates::BuildFrame(engine::ShortTypeName(typeid(T)), parent, {1000.0f, 600.0f});
    UINode main = frame.card.Child("MainMessage");
    // A strip along the card's top edge. The anchors span the card's width, so the width given is
    // relative: 1000 - 120 = 880. With the pivot at the top it covers 60 to 220 below the edge.
    main.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -60.0f}).Size({-120.0f, 160.0f});
    auto* mainText = main.AddText("", 48);
    mainText->SetColor(accent);
    auto* subText = frame.card.Child("SubMessage").Stretch(60.0f).AddText("", 34);
    subText->SetColor(InkColor);
    auto* closeIcon = QLPopupTemplates::AddCloseButton(frame.card, "CloseIcon", {0.0f, 1.0f}, {40.0f, -40.0f});

    // Empty labels still give the buttons a text child, which LabelOf looks up below and
    // Initialize fills.
    auto* popup = AddMaskPopup<T>(frame, "", "", accent);
    popup->_mainMessage = mainText;
    popup->_subMessage = subText;
    popup->_mainButtonText = LabelOf(popup->confirmButton.get());
    popup->_subButtonText = LabelOf(popup->cancelButton.get());
    popup->_leftTopCancelButton = closeIcon;
    return frame.root;
}

// The path is the one QLPopupManager::ShowPopup<T> asks for when no popup name is given, for
// example QLPopup/OperationAskPopup. Both sides derive the name from the type, so a renamed class
// stays in step.
template <class T>
void RegisterMessagePopup(Color accent) {
    engine::Resources::RegisterPrefab(QLPopupManager::TemplateFolder + engine::ShortTypeName(typeid(T)),
                                      [accent](engine::Transform* parent) { return BuildMessagePopup<T>(parent, accent); });
}

// The texts are fixed here. The cancel button reads "start over" and confirm "continue learning",
// so cancel is worded as a second choice, not as a dismissal.
engine::GameObject* BuildResumeWindowPopup(engine::Transform* parent) {
    PopupFrame frame = QLPopupTemplates::BuildFrame("ResumeWindowPopup", parent, {1000.0f, 600.0f});
    frame.card.Child("Message").Stretch(80.0f).AddText("要继续上次的学习吗？", 44)->SetColor(InkColor);
    AddMaskPopup<ResumeWindowPopup>(frame, "继续学习", "重新开始", QLPopupTemplates::ConfirmColor);
    return frame.root;
}

engine::GameObject* BuildChangeProgressPopup(engine::Transform* parent) {
    PopupFrame frame = QLPopupTemplates::BuildFrame("ChangeProgressPopup", parent, {1300.0f, 800.0f});
    UINode title = frame.card.Child("Title");
    title.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -40.0f}).Size({-80.0f, 100.0f});
    auto* popup = AddMaskPopup<ChangeProgressPopup>(frame, "确定", "取消", QLPopupTemplates::ConfirmColor);
    popup->_title = title.AddText("", 44);
    popup->_title->SetColor(InkColor);
    // Two empty 400 by 400 holders, placed 640 apart, so 240 stays free between them; only their
    // transforms go to the popup.
    popup->_currentCardTransform = frame.card.Child("CurrentCard").Position({-320.0f, 40.0f}).Size({400.0f, 400.0f}).gameObject()->transform();
    popup->_jumpCardTransform = frame.card.Child("JumpCard").Position({320.0f, 40.0f}).Size({400.0f, 400.0f}).gameObject()->transform();
    return frame.root;
}

// Builds its own root instead of using BuildFrame: the background is a button as well as an image,
// and the popup component has to be added last.
engine::GameObject* BuildAutoFitPopup(engine::Transform* parent) {
    using Quillora::Popup::QLAutoFitPopup;
    UINode root(engine::GameObject::CreateUI("QLAutoFitPopup", parent));
    root.Stretch();
    UINode background = root.Child("Background");
    background.Stretch();
    auto* backgroundImage = background.AddImage(MaskColor);
    auto* maskButton = background.Add<engine::ui::Button>();
    maskButton->SetTargetGraphic(backgroundImage);
    UINode card = root.Child("Content");
    card.Size({1100.0f, 640.0f});
    card.AddImage(Color::white(), QLPopupTemplates::CardPicture);

    UINode header = card.Child("Header");
    // With its pivot at the bottom and its anchor on the card's top edge, the header stands on top
    // of the card, 220 high, and leaves the message area free.
    header.Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 0.0f}).Size({320.0f, 220.0f});
    std::vector<QLAutoFitPopup::HeaderIconConfig> headers;
    // The number is both the HeaderImage value and the picture's name, so value 3 pairs with
    // QLPopup/Header/3; the enum and the pictures must keep the same numbering. All ten lie in the
    // same place, so they start inactive.
    for (int value = 1; value <= 10; ++value) {
        UINode picture = header.Child("Header" + std::to_string(value));
        picture.Stretch();
        picture.AddImage(Color::white(), "QLPopup/Header/" + std::to_string(value))->SetRaycastTarget(false);
        picture.Active(false);
        headers.push_back({static_cast<QLAutoFitPopup::HeaderImage>(value), picture.gameObject()});
    }

    UINode message = card.Child("Message");
    message.Stretch();
    // Insets from the card's edges: 60 left and right, 180 at the bottom, 50 at the top, so a card
    // of 1100 by 640 leaves 980 by 410. The bottom inset keeps the text above the buttons.
    message.rectTransform()->SetOffsetMin(Vector2(60.0f, 180.0f));
    message.rectTransform()->SetOffsetMax(Vector2(-60.0f, -50.0f));
    auto* messageText = message.Add<Base::UIClickableText>();
    messageText->SetFontSize(40);
    messageText->SetColor(InkColor);
    messageText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);

    auto* right = QLPopupTemplates::AddButton(card, "RightButton", "", {220.0f, 90.0f}, QLPopupTemplates::ConfirmColor);
    auto* left = QLPopupTemplates::AddButton(card, "LeftButton", "", {-220.0f, 90.0f}, QLPopupTemplates::CancelColor);
    auto* cancel = QLPopupTemplates::AddCloseButton(card, "CancelButton", {1.0f, 1.0f}, {-40.0f, -40.0f});

    // Last, once the tree is complete: it hides the popup as it wakes.
    auto* popup = root.Add<QLAutoFitPopup>();
    popup->_backgroundImage = backgroundImage;
    popup->_popupContent = card.rectTransform();
    popup->_messageText = messageText;
    popup->_rightButton = right;
    popup->_rightButtonText = LabelOf(right);
    popup->_leftButton = left;
    popup->_leftButtonText = LabelOf(left);
    popup->_maskButton = maskButton;
    // cancelButton is the corner close button here; the left button has fields of its own.
    popup->cancelButton = cancel;
    popup->_headerIconConfigs = std::move(headers);
    return root.gameObject();
}

}  // namespace

void QLPopupTemplates::Register() {
    engine::Resources::RegisterPrefab(QLUICanvas::TemplatePath, &BuildCanvas);
    const Color negative(0.85f, 0.35f, 0.3f, 1.0f);
    const Color normal(0.3f, 0.55f, 0.85f, 1.0f);
    const Color positive = QLPopupTemplates::ConfirmColor;
    RegisterMessagePopup<MessageConfirmNegativePopup>(negative);
    RegisterMessagePopup<MessageConfirmNormalPopup>(normal);
    RegisterMessagePopup<MessageConfirmPositivePopup>(positive);
    RegisterMessagePopup<OperationAskPopup>(normal);
    RegisterMessagePopup<OperationHintNegativePopup>(negative);
    RegisterMessagePopup<OperationHintNormalPopup>(normal);
    RegisterMessagePopup<OperationHintPositivePopup>(positive);
    RegisterMessagePopup<EncouragePopup>(positive);
    RegisterMessagePopup<LessonReportPopup>(normal);
    RegisterMessagePopup<RestHintPopup>(normal);
    // These names are written out, so each must equal the short type name that ShowPopup<T> looks
    // for. The std::string is needed because a char pointer and a literal cannot be added.
    engine::Resources::RegisterPrefab(std::string(QLPopupManager::TemplateFolder) + "ResumeWindowPopup", &BuildResumeWindowPopup);
    engine::Resources::RegisterPrefab(std::string(QLPopupManager::TemplateFolder) + "ChangeProgressPopup", &BuildChangeProgressPopup);
    engine::Resources::RegisterPrefab(std::string(QLPopupManager::TemplateFolder) + "QLAutoFitPopup", &BuildAutoFitPopup);
    AppPopupTemplates::Register();
}

// Mask is created before Content, so it is the earlier sibling and the card is drawn over it. No
// popup component is added here; the caller does that and hangs its own parts on the returned
// card.
QLPopupTemplates::PopupFrame QLPopupTemplates::BuildFrame(const std::string& name, engine::Transform* parent,
                                                          Vector2 cardSize) {
    UINode root(engine::GameObject::CreateUI(name, parent));
    root.Stretch();
    auto* mask = root.Child("Mask").Stretch().AddImage(MaskColor);
    UINode card = root.Child("Content");
    card.Size(cardSize);
    card.AddImage(Color::white(), CardPicture);
    return {root.gameObject(), mask, card};
}

engine::ui::Text* QLPopupTemplates::ButtonLabel(engine::ui::Button* button) {
    return button->transform()->Find("Text")->GetComponent<engine::ui::Text>();
}

// Equal anchors pin the button to the middle of the parent's bottom edge, so position counts from
// there and the size is absolute.
engine::ui::Button* QLPopupTemplates::AddButton(const UINode& parent, const char* name, const char* label,
                                                Vector2 position, Color color) {
    UINode node = parent.Child(name);
    node.Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position(position).Size({320.0f, 100.0f});
    auto* button = node.AddButton(label, 38);
    auto* face = node.Get<engine::ui::Image>();
    face->SetSprite(ButtonPicture);
    face->SetColor(color);
    return button;
}

// corner runs from (0, 0) at the bottom left to (1, 1) at the top right, and offset counts from
// it: (1, 1) with (-40, -40) lies 40 in and 40 down. The sign's font is 60 percent of size, cut to
// a whole number, so 64 gives 38.
engine::ui::Button* QLPopupTemplates::AddCloseButton(const UINode& parent, const char* name, Vector2 corner, Vector2 offset,
                                                     float size) {
    UINode node = parent.Child(name);
    node.Anchors(corner, corner).Position(offset).Size({size, size});
    auto* button = node.AddButton("×", static_cast<int>(size * 0.6f));
    node.Get<engine::ui::Image>()->SetSprite(CloseButtonPicture);
    return button;
}

}  // namespace TB::QL::Common::Popup
