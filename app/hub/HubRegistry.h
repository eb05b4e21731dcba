#pragma once

namespace TB::QL {

// What the main hub hands the app when it registers its areas: the links through which the
// shell's navigation reaches the live hub and the referral page, and the referral popups'
// developer-console lines.
class HubRegistry {
public:
    static void FillLinks();
    static void RegisterConsoleCommands();
};

}  // namespace TB::QL
