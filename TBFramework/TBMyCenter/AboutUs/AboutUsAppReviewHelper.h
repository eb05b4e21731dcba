#pragma once

#include <string>

namespace TB::MyCenter::AboutUs {

// The store review of the about-us page: with a store package name the native store helper
// opens the app's page (Android only); without one the review address opens in the browser.
class AboutUsAppReviewHelper {
public:
    static constexpr const char* AboutAppReviewHelperJavaClassName = "com.tobrik.tbmycenter.AboutAppReviewHelper";
    static constexpr const char* TryOpenAppPageInStoreMethodName = "TryOpenAppPageInStore";

    // Whether a store page or the review address opened; false (logged) without an address.
    static bool TryOpenAppPageInStore(const std::string& reviewUrl, const std::string& storePackageName);
};

}  // namespace TB::MyCenter::AboutUs
