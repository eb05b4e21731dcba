#pragma once

#include <string>

namespace TB::Base {
struct TBBaseRuntimeCoreData;
}

namespace TB::MyCenter::AboutUs {

// The about-us page's version popup text: the build's platform, engine version, review-mode flag
// and framework version, then each enabled framework module's short identifier, version and
// content-data version ("-----" when it has none), laid out for the orientation.
class AboutUsVersionInfoPopup {
public:
    // "TB" dropped, then the capitals and digits of the rest when that gives more than one
    // character, else the rest's first three characters: "TBMyCenter" → "MC", "TBCrossPromotion3"
    // → "CP3", "TBAnalytics" → "Ana".
    static std::string GetModuleIdentifier(const std::string& moduleKey);
    static std::string BuildContent(const Base::TBBaseRuntimeCoreData& data, bool landscape);
};

}  // namespace TB::MyCenter::AboutUs
