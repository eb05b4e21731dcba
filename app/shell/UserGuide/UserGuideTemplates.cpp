/*
 * Builds the guide popups' object trees in code and registers a build function for each under the
 * template folder. A build function takes the parent, lays out the card with its message and
 * buttons, adds the popup component, fills in the references that component uses, and returns the
 * root object. The login and referral reminders share BuildCard, while the other three are laid
 * out by hand because they need a mask, two pages or a picture. Layout numbers are in the parent's
 * UI units.
 */
#include "app/shell/UserGuide/UserGuideTemplates.h"

#include <string>
#include <typeinfo>

#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/UserGuide/AfterShareReferralPopup.h"
#include "app/shell/UserGuide/BindWeChatReminderPopup.h"
#include "app/shell/UserGuide/FollowOfficialWeChatAccountPopup.h"
#include "app/shell/UserGuide/LoginReminderPopup.h"
#include "app/shell/UserGuide/ReferralPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Core::UserGuide {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

using Common::Popup::QLPopupTemplates;

const Color CardColor = Color::white();
constexpr Color ConfirmColor = QLPopupTemplates::ConfirmColor;
constexpr Color CancelColor = QLPopupTemplates::CancelColor;
const Color TextColor(0.25f, 0.25f, 0.25f, 1.0f);

engine::ui::Button* AddButton(const UINode& parent, const char* name, const char* label, Vector2 position, Color color) {
    return QLPopupTemplates::AddButton(parent, name, label, position, color);
}

// Anchored to the parent's top right corner and moved 50 units in on both axes.
engine::ui::Button* AddCloseIcon(const UINode& parent) {
    return QLPopupTemplates::AddCloseButton(parent, "CloseButton", {1.0f, 1.0f}, {-50.0f, -50.0f});
}

void AddMessage(const UINode& card, const char* text, float top, float height, int fontSize) {
    UINode node = card.Child("Message");
    // Stretched along the parent's top edge, so the width is relative and the height is absolute.
    // On a card 1000 wide the text is 1000 - 120 = 880 wide, 60 free on either side. The pivot is
    // at the top, so a top of 80 and a height of 280 cover the strip from 80 to 360 below the
    // edge.
    node.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -top}).Size({-120.0f, height});
    node.AddText(text, fontSize)->SetColor(TextColor);
}

// A card that grows in and out, with its message and its confirm and cancel controls.
template <class T>
T* BuildCard(engine::Transform* parent, const char* message, const char* confirmLabel, const char* cancelLabel,
             engine::GameObject** root) {
    // The root is named after the popup's type, which keeps it in line with the name the template
    // is registered under.
    UINode card(engine::GameObject::CreateUI(engine::ShortTypeName(typeid(T)), parent));
    card.Size({1000.0f, 600.0f});
    card.AddImage(CardColor, QLPopupTemplates::CardPicture);
    AddMessage(card, message, 80.0f, 280.0f, 44);
    auto* popup = card.template Add<T>();
    // With a cancel label the two buttons sit 220 to the right and left of the middle. Without one
    // the confirm button is centred, and the close icon below becomes the cancel control, so
    // cancelButton is set either way.
    popup->confirmButton = AddButton(card, "ConfirmButton", confirmLabel, {cancelLabel ? 220.0f : 0.0f, 90.0f}, ConfirmColor);
    popup->cancelButton = cancelLabel ? AddButton(card, "CancelButton", cancelLabel, {-220.0f, 90.0f}, CancelColor)
                                      : AddCloseIcon(card);
    *root = card.gameObject();
    return popup;
}

engine::GameObject* BuildLoginReminderPopup(engine::Transform* parent) {
    engine::GameObject* root = nullptr;
    BuildCard<LoginReminderPopup>(parent, "登录账号，学习进度不丢失", "去登录", "以后再说", &root);
    return root;
}

engine::GameObject* BuildReferralPopup(engine::Transform* parent) {
    engine::GameObject* root = nullptr;
    // The null cancel label selects the close icon and a single centred button.
    BuildCard<ReferralPopup>(parent, "邀请好友一起学，领取学习好礼", "去邀请", nullptr, &root);
    return root;
}

engine::GameObject* BuildAfterShareReferralPopup(engine::Transform* parent) {
    const auto frame = QLPopupTemplates::BuildFrame("AfterShareReferralPopup", parent, {1000.0f, 600.0f});
    AddMessage(frame.card, "分享成功！看看好友有没有接受邀请吧", 80.0f, 280.0f, 44);
    // The component goes on the frame's root, not on the card, and is given the mask and the card
    // separately.
    auto* popup = frame.root->AddComponent<AfterShareReferralPopup>();
    popup->_popupMask = frame.mask;
    popup->_popupContent = frame.card.rectTransform();
    popup->confirmButton = AddButton(frame.card, "ConfirmButton", "去看看", {0.0f, 90.0f}, ConfirmColor);
    popup->cancelButton = AddCloseIcon(frame.card);
    return frame.root;
}

// Page 0 ("Button") binds; page 1 ("QR"), drawn over it, shows the official account's code.
engine::GameObject* BuildBindWeChatReminderPopup(engine::Transform* parent) {
    UINode card(engine::GameObject::CreateUI("BindWeChatReminderPopup", parent));
    card.Size({1100.0f, 800.0f});
    card.AddImage(CardColor, QLPopupTemplates::CardPicture);
    auto* popup = card.Add<BindWeChatReminderPopup>();

    UINode buttonPage = card.Child("ButtonPage");
    buttonPage.Stretch();
    AddMessage(buttonPage, "绑定微信，订阅孩子的学习报告", 120.0f, 300.0f, 44);
    AddButton(buttonPage, "BindButton", "绑定微信", {0.0f, 110.0f}, ConfirmColor);
    // Both pages start inactive, so the built template shows neither until one is switched on.
    buttonPage.Active(false);

    UINode qrPage = card.Child("QRPage");
    qrPage.Stretch();
    qrPage.AddImage(CardColor, QLPopupTemplates::CardPicture);
    AddMessage(qrPage, "微信扫码关注公众号，完成订阅", 60.0f, 100.0f, 40);
    qrPage.Child("QRCode").Position({0.0f, 30.0f}).Size({400.0f, 400.0f}).AddImage(Color::white(),
                                                                                   UserGuideTemplates::OfficialAccountQRCodeSprite);
    AddButton(qrPage, "FollowButton", "我已关注", {0.0f, 90.0f}, ConfirmColor);
    qrPage.Active(false);

    // The order is the page index: the binding page has to stay first and the QR page second.
    popup->pages = {buttonPage.gameObject(), qrPage.gameObject()};
    // Added after the pages, so the icon is drawn over them and stays within reach on either one.
    popup->cancelButton = AddCloseIcon(card);
    return card.gameObject();
}

engine::GameObject* BuildFollowOfficialWeChatAccountPopup(engine::Transform* parent) {
    UINode root(engine::GameObject::CreateUI("FollowOfficialWeChatAccountPopup", parent));
    root.Stretch();
    // A black sheet at 60 percent opacity fills the parent behind the card.
    root.AddImage(Color(0.0f, 0.0f, 0.0f, 0.6f));
    UINode card = root.Child("Content");
    card.Size({1100.0f, 900.0f});
    card.AddImage(CardColor, QLPopupTemplates::CardPicture);
    AddMessage(card, "保存二维码，用微信扫一扫关注公众号", 50.0f, 100.0f, 42);
    UINode code = card.Child("QRCode");
    code.Position({0.0f, 40.0f}).Size({460.0f, 460.0f});
    auto* qrImage = code.AddImage(Color::white(), UserGuideTemplates::OfficialAccountQRCodeSprite);
    // The component sits on the stretched root, so when the popup deactivates its own object the
    // dark sheet disappears together with the card.
    auto* popup = root.Add<FollowOfficialWeChatAccountPopup>();
    // The popup shows this image and also looks up its sprite's texture to write the file for the
    // gallery, so the reference serves both.
    popup->qrCode = qrImage;
    popup->saveButton = AddButton(card, "SaveButton", "保存二维码", {0.0f, 90.0f}, ConfirmColor);
    popup->_closeButton = AddCloseIcon(card);
    return root.gameObject();
}

// The name must equal the popup's type name, as the popup manager looks templates up by type under
// this folder. A renamed class needs its entry in Register changed too.
void RegisterTemplate(const char* name, engine::GameObject* (*build)(engine::Transform*)) {
    engine::Resources::RegisterPrefab(std::string(Common::Popup::QLPopupManager::TemplateFolder) + name, build);
}

}  // namespace

void UserGuideTemplates::Register() {
    RegisterTemplate("ReferralPopup", &BuildReferralPopup);
    RegisterTemplate("AfterShareReferralPopup", &BuildAfterShareReferralPopup);
    RegisterTemplate("BindWeChatReminderPopup", &BuildBindWeChatReminderPopup);
    RegisterTemplate("LoginReminderPopup", &BuildLoginReminderPopup);
    RegisterTemplate("FollowOfficialWeChatAccountPopup", &BuildFollowOfficialWeChatAccountPopup);
}

}  // namespace TB::QL::Core::UserGuide
