/*
 * Fills the privacy page: a list whose items depend on region, configured addresses and account or
 * analytics settings, plus a popup for illegal reports. Initialize sets the visibility and binds
 * the taps; an item's tap leaves through OnItemPressed, except the report item, which opens the
 * popup inside the page. Parts are looked up by path at each use and not cached, so the object
 * names in the template are the contract, and a part that is absent is skipped. The active flags
 * of the objects are the state the query methods read.
 */
#include "TBFramework/TBMyCenter/PrivacyServices/TBMyCenterPrivacyServicesOverlay.h"

#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"

namespace TB::MyCenter::PrivacyServices {
namespace {

using Item = TBMyCenterPrivacyServicesOverlay::Item;

// Ends in a slash because item and block names are appended directly.
constexpr const char* ListPath = "Canvas/Page/List/Viewport/Content/";
constexpr const char* PopupPath = "Canvas/Page/IllegalReportPopup";
// Initialize walks this table to bind the taps, so an item left out of it would show but not
// react.
constexpr Item AllItems[] = {Item::PrivacyPolicySummary, Item::PrivacyPolicy,   Item::ChildProtectionRules,  Item::TermsOfService,
                             Item::ThirdPartySDKList,    Item::PermissionDescription, Item::UserProfileList, Item::AnalyticsOptOut,
                             Item::DeleteAccountGuidance, Item::IllegalReport};

// An address made of spaces or line breaks counts as absent and hides its item.
bool Present(const std::string& url) { return url.find_first_not_of(" \t\r\n") != std::string::npos; }

}  // namespace

// These are the names of the list's child objects and must match the template letter for letter; a
// differing name makes the lookup give null and the item drops out quietly. The final return
// serves values outside the enum.
const char* TBMyCenterPrivacyServicesOverlay::ItemName(Item item) {
    switch (item) {
        case Item::PrivacyPolicySummary: return "PrivacyPolicySummaryItem";
        case Item::PrivacyPolicy: return "PrivacyPolicyItem";
        case Item::ChildProtectionRules: return "ChildProtectionRulesItem";
        case Item::TermsOfService: return "TermsOfServiceItem";
        case Item::ThirdPartySDKList: return "ThirdPartySDKListItem";
        case Item::PermissionDescription: return "PermissionDescriptionItem";
        case Item::UserProfileList: return "UserProfileListItem";
        case Item::AnalyticsOptOut: return "AnalyticsOptOutItem";
        case Item::DeleteAccountGuidance: return "DeleteAccountGuidanceItem";
        case Item::IllegalReport: return "IllegalReportItem";
    }
    return "";
}

TBMyCenterPrivacyServicesOverlay* TBMyCenterPrivacyServicesOverlay::Create() {
    auto* object = Instantiate(LandscapeName, PortraitName, ClassName);
    if (!object) return nullptr;
    // The component is added at run time to the instantiated template, and Initialize must follow,
    // since it looks up children of that object.
    auto* page = object->AddComponent<TBMyCenterPrivacyServicesOverlay>();
    page->Initialize();
    return page;
}

// Null for an absent child, so callers test the result before using it.
engine::GameObject* TBMyCenterPrivacyServicesOverlay::Child(const std::string& path) const {
    auto* found = gameObject()->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

engine::GameObject* TBMyCenterPrivacyServicesOverlay::ItemObject(Item item) const { return Child(std::string(ListPath) + ItemName(item)); }

void TBMyCenterPrivacyServicesOverlay::Initialize() {
    // Comes first: it hides the page, so the list and popup are arranged out of sight.
    InitializePage();
    // The list starts in its China form; another region needs a further call with false.
    ToggleButtonsWithRegion(true);
    if (auto* popup = Child(PopupPath)) {
        // Every button found inside the popup closes it, so one added there for another purpose
        // would close it as well.
        for (auto* close : popup->GetComponentsInChildren<engine::ui::Button>(true)) {
            close->onClick().AddListener(engine::Delegate<void()>(this, [this] { HideIllegalReportPopup(); }));
        }
        popup->SetActive(false);
    }
    for (const Item item : AllItems) {
        auto* object = ItemObject(item);
        auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
        // An absent item, or one without a button, is passed over and the rest are still bound.
        if (!button) continue;
        // The item is captured by value, because the loop variable is gone by the time of a tap.
        // The popup is looked up then too, not held from here.
        button->onClick().AddListener(engine::Delegate<void()>(this, [this, item] {
            if (item != Item::IllegalReport) {
                OnItemPressed.Invoke(item);
            } else if (auto* popup = Child(PopupPath)) {
                popup->SetActive(true);
            }
        }));
    }
}

void TBMyCenterPrivacyServicesOverlay::Show() {
    TBMyCenterServicePage::Show();
    // The list goes back to its top end at each opening, wherever it was left scrolled.
    if (auto* list = Part<engine::ui::ScrollRect>("Canvas/Page/List")) list->SetVerticalNormalizedPosition(1.0f);
}

// Sets all ten items anew at each call, so it can be repeated when the region changes. With china
// false at most three remain: the terms of service, the analytics opt-out if analytics is enabled,
// and the account deletion guidance if accounts are. With china true the opt-out is hidden, and
// the five items tied to an optional address also need that address to be present.
void TBMyCenterPrivacyServicesOverlay::ToggleButtonsWithRegion(bool china) {
    using Base::TBPrivacyPolicy;
    const auto& data = Base::TBBase::RuntimeCoreDataIfAny();
    const auto show = [this](Item item, bool visible) {
        if (auto* object = ItemObject(item)) object->SetActive(visible);
    };
    const auto detail = [this](Item item, bool visible) {
        if (auto* text = Child(std::string(ListPath) + ItemName(item) + "/Detail")) text->SetActive(visible);
    };
    show(Item::PrivacyPolicySummary, china && Present(TBPrivacyPolicy::GetUrlPrivacyPolicySummary()));
    show(Item::PrivacyPolicy, china && Present(TBPrivacyPolicy::GetURL()));
    show(Item::ChildProtectionRules, china && Present(TBPrivacyPolicy::GetUrlPrivacyChildProtection()));
    show(Item::TermsOfService, true);
    show(Item::ThirdPartySDKList, china && Present(TBPrivacyPolicy::GetUrlThirdPartySdkList()));
    show(Item::PermissionDescription, china && Present(TBPrivacyPolicy::GetUrlPermissionDescription()));
    show(Item::UserProfileList, china && Present(TBPrivacyPolicy::GetUrlUserProfileList()));
    show(Item::AnalyticsOptOut, !china && data.analyticsInformationData.enabled);
    show(Item::DeleteAccountGuidance, data.accountInformationData.enabled);
    show(Item::IllegalReport, china);
    // These three are the items that can appear with china false; their detail text is turned on
    // for China alone.
    for (const Item item : {Item::AnalyticsOptOut, Item::TermsOfService, Item::DeleteAccountGuidance}) detail(item, china);
    if (auto* block = Child(std::string(ListPath) + "PushNotificationsBlock")) {
        block->SetActive(china && !data.myCenterInformationData.privacyServicesPersonalizedPushNotificationsDisabled);
    }
    // Tests the configured region, not the parameter, so in the Global region the changes below
    // already apply at the call with true from Initialize. They are not undone by a later call.
    if (data.gameInformationData.region != Base::TBBaseRegion::Global) return;
    if (auto* optOut = ItemObject(Item::AnalyticsOptOut)) {
        if (auto* layout = optOut->GetComponent<engine::ui::LayoutElement>()) {
            layout->SetMinHeight(OverseaLayoutMinHeight);
            layout->SetPreferredHeight(OverseaLayoutPreferredHeight);
        }
    }
    if (auto* description = Child(std::string(ListPath) + "OptOutDescriptionBlock")) description->SetActive(false);
}

bool TBMyCenterPrivacyServicesOverlay::IsItemShown(Item item) const {
    auto* object = ItemObject(item);
    // Reads the item's own flag, so the answer also holds while the whole page is hidden.
    return object && object->activeSelf();
}

bool TBMyCenterPrivacyServicesOverlay::IsDetailShown(Item item) const {
    auto* text = Child(std::string(ListPath) + ItemName(item) + "/Detail");
    // The text's own flag again: with china true the opt-out's detail is on although the item
    // around it is hidden.
    return text && text->activeSelf();
}

bool TBMyCenterPrivacyServicesOverlay::IsBlockShown(const std::string& name) const {
    auto* block = Child(std::string(ListPath) + name);
    return block && block->activeSelf();
}

bool TBMyCenterPrivacyServicesOverlay::IsIllegalReportPopupShowing() const {
    auto* popup = Child(PopupPath);
    return popup && popup->activeSelf();
}

void TBMyCenterPrivacyServicesOverlay::HideIllegalReportPopup() {
    if (auto* popup = Child(PopupPath)) popup->SetActive(false);
}

// With the popup up, a first press takes it away and leaves the page; a second one hides the page,
// which reports the close to the service.
void TBMyCenterPrivacyServicesOverlay::OnBackKey() {
    // The back key closes the report popup alone while it shows.
    if (IsIllegalReportPopupShowing()) {
        HideIllegalReportPopup();
    } else {
        Hide();
    }
}

}  // namespace TB::MyCenter::PrivacyServices
