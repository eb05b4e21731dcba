#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace TB::Account::Core::Flow::Unified {

// The China sign-in's agreement, on the framework's generic popup: a fixed sentence with links to
// the terms, the privacy policy and the children's rules (for one-click, the carrier's terms
// first), and the buttons 取消 and 同意. A tapped link opens its page and leaves the popup open.
// Callers add themselves to OnPopUpClose before showing it and remove themselves when it comes.
// Main thread only.
class TBAccountChinaAuthenticationAgreementPopup {
public:
    static constexpr const char* ClassName = "TBAccountChinaAuthenticationAgreementPopup";
    // The link ids as the popup's text hands them back: with their double quotes.
    static constexpr const char* TOSTextID = "\"tos\"";
    static constexpr const char* PrivacyPolicyTextID = "\"pp\"";
    static constexpr const char* ChildProtectionTextID = "\"childrenprotection\"";
    static constexpr const char* OneClickPrivacyPolicyTextID = "\"pponeclick\"";
    // In the one-click sentence, replaced by the carrier's terms title.
    static constexpr const char* OperatorAgreementText = "OperatorAgreement";
    static constexpr const char* PopupMessageMobileSignIn =
        "感谢您使用Tobrik产品。为了保护您的合法权益，创建账号前请务必仔细阅读、充分理解"
        "<a href=\"tos\">《服务条款》</a><a href=\"pp\">《隐私协议》</a><a href=\"childrenprotection\">《儿童个人信息保护规则》</a>"
        "。如您同意上述文件的全部内容，请点击 “同意” 按钮以继续。";
    static constexpr const char* PopupMessageOneClick =
        "感谢您使用Tobrik产品。为了保护您的合法权益，创建账号前请务必仔细阅读、充分理解"
        "<a href=\"pponeclick\">《OperatorAgreement》</a>"
        "<a href=\"tos\">《服务条款》</a><a href=\"pp\">《隐私协议》</a><a href=\"childrenprotection\">《儿童个人信息保护规则》</a>"
        "。如您同意上述文件的全部内容，请点击 “同意” 按钮以继续。";
    static constexpr const char* ChineseAgreeText = "同意";
    static constexpr const char* ChineseCancelText = "取消";
    static constexpr int FontSize = 72;

    // True when the parent tapped 同意, false for 取消 or the back key.
    static engine::Event<bool>& OnPopUpClose();

    static void ShowMobileAgreement();
    // With the held masked number's terms title in the carrier's link.
    static void ShowOneClickAgreement();
    static void OnPopupClose(bool accepted);
    // Opens the page of a link id (with its quotes); any other id does nothing.
    static void OnMessageUrlClicked(const std::string& linkId);

private:
    static void Show(const std::string& message);
};

}  // namespace TB::Account::Core::Flow::Unified
