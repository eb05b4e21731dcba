#pragma once

#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::MyCenter {

// The links of the about-us and privacy pages, from the module's backend data.
struct TBMyCenterAboutData {
    std::string brandIntroductionURL;
    std::string platformAppStorePackageName;
    std::string appReviewURL;
    std::string privacyURL;
    std::string newsletterURL;
    std::string termOfServiceUrl;
    std::string howToDeleteAccountUrl;
};
ENGINE_JSON_RECORD(TBMyCenterAboutData, brandIntroductionURL, platformAppStorePackageName, appReviewURL, privacyURL, newsletterURL,
                   termOfServiceUrl, howToDeleteAccountUrl)

struct TBMyCenterSupportData {
    std::string supportURL;
};
ENGINE_JSON_RECORD(TBMyCenterSupportData, supportURL)

// One news entry of the hub's news button.
struct TBMyCenterNewsPageSingleData {
    std::string websiteUrl;
    std::string iconUrl;
    bool parentsLockOnEnter = true;  // the gate unless the backend says otherwise
    bool hideAfterVisit = false;
    std::vector<std::string> excludeBasedOnInstalledApps;
    std::string stickerTitle;
    std::string stickerImageUrl;
    bool stickerEnable = false;
    std::string speechBubbleText;
};
ENGINE_JSON_RECORD(TBMyCenterNewsPageSingleData, websiteUrl, iconUrl, parentsLockOnEnter, hideAfterVisit, excludeBasedOnInstalledApps,
                   stickerTitle, stickerImageUrl, stickerEnable, speechBubbleText)

struct TBMyCenterNewsPageData {
    std::vector<TBMyCenterNewsPageSingleData> newsPageList;
};
ENGINE_JSON_RECORD(TBMyCenterNewsPageData, newsPageList)

// The module's section "myCenterData" of the backend configuration answer.
struct TBMyCenterData {
    std::string cmsDataVersion;
    TBMyCenterAboutData aboutData;
    TBMyCenterSupportData supportData;
    TBMyCenterNewsPageData newsPageData;
};
ENGINE_JSON_RECORD(TBMyCenterData, cmsDataVersion, aboutData, supportData, newsPageData)

// The privacy services' page addresses, built by the module from the framework's privacy data
// and the about data.
struct TBMyCenterPrivacyServicesData {
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::string deleteAccountGuidanceUrl;
};

}  // namespace TB::MyCenter
