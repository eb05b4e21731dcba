#pragma once

namespace TB::QL {

// What the main hub hands the app when it registers its areas: the links through which the
// shell's navigation reaches the live hub and the referral page, the referral popups'
// developer-console lines and the component types of its templates.
class HubRegistry {
public:
    static void FillLinks();
    static void RegisterConsoleCommands();
    // The component types of the hub's templates (the photo recognition screen "OcrUI").
    static void RegisterTypes();
};

}  // namespace TB::QL
