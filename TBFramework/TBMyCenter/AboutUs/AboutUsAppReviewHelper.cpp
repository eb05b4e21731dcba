/*
 * Opens the app's review page, either in a named store through a Java helper or at a plain
 * address, and logs what kept it from opening.
 */
#include "TBFramework/TBMyCenter/AboutUs/AboutUsAppReviewHelper.h"

#include <exception>

#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"

namespace TB::MyCenter::AboutUs {

bool AboutUsAppReviewHelper::TryOpenAppPageInStore(const std::string& reviewUrl, const std::string& storePackageName) {
    constexpr const char* LogName = "AboutUsAppReviewHelper";
    if (reviewUrl.empty()) {
        TBMyCenterLogger::LogError(LogName, "AppReviewURL is null, please check the backend data!");
        return false;
    }
    // A named store has the last word: its false answer or an exception ends the attempt, with no
    // fall-back to the address.
    if (!storePackageName.empty()) {
        try {
            return android::AndroidJavaClass(AboutAppReviewHelperJavaClassName).CallStatic<bool>(TryOpenAppPageInStoreMethodName, reviewUrl, storePackageName);
        } catch (const std::exception& exception) {
            TBMyCenterLogger::LogError(LogName, std::string("The store page did not open: ") + exception.what());
            return false;
        }
    }
    TBMyCenterLogger::Log(LogName, "Opening the review page: " + reviewUrl);
    engine::Application::OpenURL(reviewUrl);
    // True here means that the address was handed to the engine; OpenURL's outcome is not looked
    // at.
    return true;
}

}  // namespace TB::MyCenter::AboutUs
