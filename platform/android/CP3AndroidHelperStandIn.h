#pragma once

#include <set>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.cp3androidhelper.CP3AndroidHelper: whether another app is installed on the device.
//   static boolean IsAppInstalled(String packageName)
// Installed: none of the maker's other apps unless a test says otherwise, as on a child's tablet.
class CP3AndroidHelperStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.cp3androidhelper.CP3AndroidHelper";

    CP3AndroidHelperStandIn();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    void SetInstalled(std::set<std::string> packages) { _installed = std::move(packages); }

private:
    std::set<std::string> _installed;
};

}  // namespace android
