#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"

namespace TB::Base::testing {

// Keeps a developer's own local settings, named by the environment, out of a test, and puts the
// variable back as it was (also when the test set it itself).
class LocalSettingsEnvironmentGuard {
public:
    LocalSettingsEnvironmentGuard() {
        if (const char* value = std::getenv(TBBaseData::LocalSettingsEnvironmentVariable)) _saved = value;
        unsetenv(TBBaseData::LocalSettingsEnvironmentVariable);
    }
    ~LocalSettingsEnvironmentGuard() {
        if (_saved) {
            setenv(TBBaseData::LocalSettingsEnvironmentVariable, _saved->c_str(), 1);
        } else {
            unsetenv(TBBaseData::LocalSettingsEnvironmentVariable);
        }
    }
    LocalSettingsEnvironmentGuard(const LocalSettingsEnvironmentGuard&) = delete;
    LocalSettingsEnvironmentGuard& operator=(const LocalSettingsEnvironmentGuard&) = delete;

private:
    std::optional<std::string> _saved;
};

}  // namespace TB::Base::testing
