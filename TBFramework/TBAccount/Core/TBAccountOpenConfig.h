#pragma once

namespace TB::Account {

// How the account screens open for one access point.
struct TBAccountOpenConfig {
    bool ShowParentsLock = false;
    bool ForceSkipProfile = false;
    bool ForceSkipWelcomePageChina = false;
    bool ForceSkipWelcomePageGlobal = false;
    bool ShowMicroLoginPage = false;
    bool ShowOneClickLoginMicroPage = false;
};

}  // namespace TB::Account
