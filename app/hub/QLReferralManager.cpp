/*
 * Opens the referral page and reports back once its flow has ended, and guards the hub's referral
 * popup with a stored mark. Callers' completions wait in one process-wide list, and a single web
 * view handler, subscribed while that list is in use, empties it. The popup path runs from the
 * daily check, which may clear an old mark, through the eligibility test to the picture popup,
 * whose Confirm leads into the same page opening. State is shared without locks, so calls must
 * stay on one thread.
 */
#include "app/hub/QLReferralManager.h"

#include <optional>
#include <vector>

#include "TBFramework/TBReferral2/TBReferral2.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/media/WebViewHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/Popup/MessageConfirmNegativePopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/QLABTest.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/data/TimeFormatHelper.h"
#include "app/shell/Popup/ImagePopupHelper.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/shell/UserGuide/AfterShareReferralPopup.h"
#include "app/shell/UserGuide/ReferralPopup.h"
#include "app/shell/UserStateHelper.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::QL {
namespace {

// Completions waiting for the page flow to end; each runs once, at its first report.
std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

// Declared ahead because the handler and the function it wraps refer to each other.
const engine::Event<int>::Handler& FlowFinishedHandler();

// Unsubscribes and takes the whole list before running anything, so a completion that opens the
// page again finds an empty list, subscribes anew and waits for the next finish instead of being
// run in this loop. The event's number is ignored.
void HandleFlowFinished(int) {
    WebViewHelper::OnWebPageFlowFinished().Remove(FlowFinishedHandler());
    auto completions = std::move(Pending());
    // A moved-from vector has no guaranteed content, so it is emptied explicitly; the emptiness
    // test in OpenReferral depends on it.
    Pending().clear();
    for (auto& completion : completions)
        if (completion) completion();
}

const engine::Event<int>::Handler& FlowFinishedHandler() {
    // One shared instance, so that Remove is given the very handler that Add was given.
    static const engine::Event<int>::Handler handler(&HandleFlowFinished);
    return handler;
}

// The day of the last daily check; none before the first one of the process.
std::optional<LocalDateTime>& LastDayChecked() {
    static std::optional<LocalDateTime> day;
    return day;
}

const engine::StaticStateReset reset("TB::QL::QLReferralManager", [] {
    Pending().clear();
    LastDayChecked().reset();
});

constexpr const char* PopupSound = "Sub02";
constexpr int PopupCameraDepth = 80;

// The popup still opens when there are no game settings; only the shown flag is skipped. However
// the popup closes, the sound stops before the caller's callback runs, so a sound started by that
// callback is not cut off.
template <class Popup>
void ShowPopup(const std::string& accessPoint, std::function<void()> callback) {
    if (auto* settings = DataManagement::RuntimeDataManager::GameSettings())
        settings->SetItem(DataManagement::QLGameSettings::ReferralPopupShownKey, 1);
    Common::GeneralSoundPlayer::PlaySoundNoOverlap(PopupSound);
    Common::Popup::QLPopupManager::ShowPopup<Popup>(
        std::any(accessPoint),
        std::function<void(bool)>([callback = std::move(callback)](bool) {
            Common::GeneralSoundPlayer::StopSound(PopupSound);
            if (callback) callback();
        }),
        PopupCameraDepth);
}

}  // namespace

std::string QLReferralManager::H5From(const std::string& accessPoint) {
    if (accessPoint == "UIReferralButton") return "referral_hub_tap_button";
    if (accessPoint == "MessageCenter") return "referral_message_center";
    // Any other access point counts as a popup: "MainHubPopup" gives "referral_popup".
    return "referral_popup";
}

void QLReferralManager::OpenReferral(const std::string& accessPoint, std::function<void()> completion) {
    const std::string h5From = H5From(accessPoint);
    if (!GameManager::UserState().IsOnline()) {
        using Common::Popup::QLMessagePopupBase;
        QLMessagePopupBase::MessagePopupProxyParam param("网络离线", "啊哦~设备没有联网，无法打开页面哦。", "确定", "",
                                                         QLMessagePopupBase::CancelButtonType::None);
        Common::Popup::QLPopupManager::ShowPopup<Common::Popup::MessageConfirmNegativePopup>(
            param,
            [completion](bool) {
                if (completion) completion();
            },
            80);
        // Leaves before anything is queued, so the notice's callback is the sole place an offline
        // completion runs.
        return;
    }
    // The helper hears the web view from here on, also of a page sent to the outside browser.
    WebViewHelper::Initialize();
    // Must come before the push: two opens in a row subscribe once and queue two completions, and
    // both run at the next finish.
    if (Pending().empty()) WebViewHelper::OnWebPageFlowFinished().Add(FlowFinishedHandler());
    Pending().push_back(std::move(completion));
    QLLogger::Log(ClassName, "open referral page for " + accessPoint + ".", QLLogger::Type::CachedLog);
    // A finish reported during this call has already emptied the list, and the emptiness test
    // below then keeps the completions from being handled twice.
    const int view = Referral2::TBReferral2::OpenReferralPage(accessPoint, {{"h5_from", h5From}, {"ReferralPopup", GetABTestGroup()}});
    // No page shows and the browser took none (no address, or a page already up): the flow is
    // over, and the completions waiting for it come now rather than never.
    if (view < 0 && !WebViewHelper::IsOpen() && !Pending().empty()) HandleFlowFinished(view);
}

bool QLReferralManager::CanShowReferralButton() {
    auto& user = GameManager::UserState();
    // An overseas user who is offline passes this test and gets the platform's answer.
    if (user.IsOverseaUser() && user.IsOnline()) return false;
    return GameManager::Platform().IsReferralAllowedPlatform();
}

bool QLReferralManager::CanShowMainHubPopup() {
    // Only the mark's presence counts here, not its age, so an expired mark blocks the popup until
    // TryResetMainHubPopupMark deletes it.
    return !QLPlayerPrefsHelper::HasKey(MainHubPopupKey) && GameManager::Platform().IsReferralAllowedPlatform() &&
           !DataManagement::RuntimeDataManager::MainHubStartAction.HasAction();
}

void QLReferralManager::ShowMainHubPopup(std::function<void()> completion) {
    // Marked before the popup is shown, so dismissing it uses up the offer just as confirming
    // does.
    QLPlayerPrefsHelper::SetString(MainHubPopupKey, DataManagement::TimeFormatHelper::GetString(QLDateTime::Today()));
    using Common::Popup::ImagePopupHelper;
    ImagePopupHelper::TryShowImagePopup(ImagePopupId, {},
                                        [completion = std::move(completion)](ImagePopupHelper::ImagePopupResult result) {
                                            if (result == ImagePopupHelper::ImagePopupResult::Confirm) {
                                                OpenReferral(MainHubPopupAccessPoint, completion);
                                            } else if (completion) {
                                                completion();
                                            }
                                        });
}

void QLReferralManager::TryResetMainHubPopupMark() {
    // With no mark stored, the current time stands in, the age comes out near zero and nothing is
    // deleted. The comparison is strict: an age of exactly 7.0 keeps the mark.
    const std::string stored = QLPlayerPrefsHelper::GetString(MainHubPopupKey, DataManagement::TimeFormatHelper::GetString(QLDateTime::Now()));
    const LocalDateTime marked = DataManagement::TimeFormatHelper::GetDate(stored);
    if (DataManagement::TimeFormatHelper::CompareDate(marked, QLDateTime::Now()) > MainHubPopupMarkDays)
        QLPlayerPrefsHelper::DeleteKey(MainHubPopupKey);
}

bool QLReferralManager::CheckNewDay() {
    const LocalDateTime now = QLDateTime::Now();
    auto& last = LastDayChecked();
    // Calls at 09:00 and 21:00 on one day run the check once; a call at 00:05 the next day runs it
    // again. True means the check ran, not that a mark was deleted.
    if (last && DataManagement::TimeFormatHelper::IsSameDay(*last, now)) return false;
    last = now;
    TryResetMainHubPopupMark();
    return true;
}

std::string QLReferralManager::GetABTestGroup() { return GameManagement::QLABTest::GetGroup(GameManagement::QLABTestKey::Referral); }

void QLReferralManager::ShowReferralPopup(const std::string& accessPoint, std::function<void()> callback) {
    ShowPopup<Core::UserGuide::ReferralPopup>(accessPoint, std::move(callback));
}

void QLReferralManager::ShowAfterShareReferralPopup(const std::string& accessPoint, std::function<void()> callback) {
    ShowPopup<Core::UserGuide::AfterShareReferralPopup>(accessPoint, std::move(callback));
}

}  // namespace TB::QL
