#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBMyCenter/Pages/TBMyCenterServicePage.h"

namespace TB::MyCenter::PrivacyServices {

// The privacy services' page: a vertical list of legal and privacy items, which show by region
// (the China layout until backend data says otherwise), by the addresses the framework's privacy
// data gives and by the modules enabled; and the illegal-content report popup. Made from
// "TBMyCenterPrivacyServicesOverlay_Landscape" or "_Portrait"; each item is a child of the list
// named after it, with a button, a "Title" and, for some, a "Detail" text.
class TBMyCenterPrivacyServicesOverlay : public TBMyCenterServicePage {
public:
    static constexpr const char* LandscapeName = "TBMyCenterPrivacyServicesOverlay_Landscape";
    static constexpr const char* PortraitName = "TBMyCenterPrivacyServicesOverlay_Portrait";
    static constexpr const char* ClassName = "TBMyCenterPrivacyServicesOverlay";
    static constexpr float OverseaLayoutMinHeight = 250.0f;
    static constexpr float OverseaLayoutPreferredHeight = 76.8f;

    enum class Item {
        PrivacyPolicySummary,
        PrivacyPolicy,
        ChildProtectionRules,
        TermsOfService,
        ThirdPartySDKList,
        PermissionDescription,
        UserProfileList,
        AnalyticsOptOut,
        DeleteAccountGuidance,
        IllegalReport,
    };
    // The child name of an item in the list.
    static const char* ItemName(Item item);

    // Raised with the tapped item (every item but the report, which opens the popup).
    engine::Event<Item> OnItemPressed;

    static TBMyCenterPrivacyServicesOverlay* Create();

    // Shows the page with its list at the top.
    void Show() override;
    // Every item's, detail text's and block's visibility for the layout.
    void ToggleButtonsWithRegion(bool china);
    bool IsItemShown(Item item) const;
    bool IsDetailShown(Item item) const;
    bool IsBlockShown(const std::string& name) const;
    bool IsIllegalReportPopupShowing() const;
    void HideIllegalReportPopup();

protected:
    void OnBackKey() override;

private:
    void Initialize();
    engine::GameObject* ItemObject(Item item) const;
    engine::GameObject* Child(const std::string& path) const;
};

}  // namespace TB::MyCenter::PrivacyServices
