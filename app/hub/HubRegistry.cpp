#include "app/hub/HubRegistry.h"

#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/core/QLLogger.h"
#include "app/hub/GradeReadModule.h"
#include "app/hub/MainHub.h"
#include "app/hub/OcrUiController.h"
#include "app/hub/QLReferralManager.h"
#include "app/shell/ShellLinks.h"
#include "app/shell/UserGuide/UserGuideConsoleCommands.h"

namespace TB::QL {
namespace {

constexpr const char* LogTag = "UserGuide";

std::string AccessPointOf(const std::vector<std::string>& args) { return args.empty() ? std::string(Core::UserGuide::UserGuideConsoleCommands::DefaultAccessPoint) : args[0]; }

}  // namespace

void HubRegistry::FillLinks() {
    using Common::ShellLinks;
    using Hub = MainHub::MainHub;
    ShellLinks::IsMainHubLive.Fill([] { return Hub::Instance() != nullptr; });
    ShellLinks::JumpToGradeReadModule.Fill([] {
        Hub* hub = Hub::Instance();
        if (!hub) return false;
        hub->JumpToModule<MainHub::GradeReadModule>();
        return true;
    });
    ShellLinks::IsPhotoRecognitionOpen.Fill(&OcrUiController::IsOpen);
    ShellLinks::OpenReferral.Fill(&QLReferralManager::OpenReferral);
}

void HubRegistry::RegisterConsoleCommands() {
    using Base::TBConsole;
    if (TBConsole::CommandDescription("QLReferralManager.ShowReferralPopup")) return;
    TBConsole::RegisterCommand("QLReferralManager.ShowReferralPopup",
                               "Opens the invite-a-friend popup: QLReferralManager.ShowReferralPopup [accessPoint].",
                               [](const std::vector<std::string>& args) {
                                   QLReferralManager::ShowReferralPopup(AccessPointOf(args), [] {
                                       QLLogger::Log(LogTag, "ReferralPopup closed");
                                   });
                               });
    TBConsole::RegisterCommand(
        "QLReferralManager.ShowAfterShareReferralPopup",
        "Opens the popup shown after sharing: QLReferralManager.ShowAfterShareReferralPopup [accessPoint].",
        [](const std::vector<std::string>& args) {
            QLReferralManager::ShowAfterShareReferralPopup(AccessPointOf(args),
                                                           [] { QLLogger::Log(LogTag, "AfterShareReferralPopup closed"); });
        });
}

}  // namespace TB::QL
