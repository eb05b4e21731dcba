#pragma once

namespace TB::Base {

// Builds for China's personal-information rules on Android show their own agreement natively.
class TBBaseLegalAgreementsChinaPIPLValidator {
public:
    // The base information switch tbChinaPIPLEnabled on an Android build.
    static bool IsAndroidTBChinaPIPLEnabled();
};

}  // namespace TB::Base
