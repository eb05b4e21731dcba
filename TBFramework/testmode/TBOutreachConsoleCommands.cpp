/*
 * Registers console commands that feed typed words into test mode, push registration, simulated
 * notifications and the update alert. Each handler receives the words after the command name,
 * checks that the needed ones are there and passes them to the module that does the work. Handlers
 * report through the framework logger, since a command has no return value of its own. The two
 * notification commands share one handler factory and differ only in the last delivery step.
 * Registering twice changes nothing, because TBConsole refuses a name that is taken and logs a
 * warning.
 */
#include "TBFramework/testmode/TBOutreachConsoleCommands.h"

#include <string>
#include <vector>

#include "TBFramework/TBBase/Facades/TBBasePushNotificationsProxyManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBUpdater/TBUpdater.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "TBFramework/testmode/TBTestModeConnector.h"
#include "engine/text/Json.h"
#include "sdk/push/PushServiceStandIn.h"

#include <nlohmann/json.hpp>

namespace TB::Base {
namespace {

using Args = std::vector<std::string>;

// Returns void so that a handler can report and leave in one statement, as in "return Say(...)".
void Say(const std::string& text) { TBLogger::Log(TBBaseTestMode::LogTag, text); }

// The tier and region choices need test-mode access, as the on-screen controls do.
bool Allowed() {
    if (TBBaseTestMode::Instance()->IsAllowed()) return true;
    TBLogger::LogWarning(TBBaseTestMode::LogTag, "Test mode is not allowed on this device.");
    return false;
}

}  // namespace

void TBOutreachConsoleCommands::Register() {
    TBConsole::RegisterCommand("TBBase.TestModeAction", "Hands a companion-app word to test mode: TBBase.TestModeAction WORD.",
                               [](const Args& args) {
                                   // The word takes the same path as one pulled from the companion
                                   // app, so "TestMode/Enable" and "Enable" have the same effect.
                                   // Without a word nothing happens.
                                   if (!args.empty()) TBTestModeConnector::Dispatch(args.front());
                               });
    TBConsole::RegisterCommand("TBBase.TestModeSelectTier",
                               "Chooses the backend tier as the test-mode controls do (the app then quits): "
                               "TBBase.TestModeSelectTier Production|Preview|Staging.",
                               [](const Args& args) {
                                   // A missing argument and a word the parser does not accept both
                                   // end as an empty optional, so one check covers them.
                                   const auto tier = args.empty() ? std::nullopt : ParseTierType(args.front());
                                   if (!tier) return Say("No such tier.");
                                   // Access is checked after the word, so a mistyped tier is
                                   // answered with "No such tier." whether or not test mode is
                                   // allowed.
                                   if (Allowed()) TBBaseTestMode::Instance()->Controls_OnTierSelected(*tier);
                               });
    TBConsole::RegisterCommand("TBBase.TestModeSelectRegion",
                               "Chooses the forced region as the test-mode controls do (the app then quits): "
                               "TBBase.TestModeSelectRegion None|CN|US|GB|DE.",
                               [](const Args& args) {
                                   // Follows the tier command's order: parse, report an unknown
                                   // word, and only then ask for access.
                                   const auto region = args.empty() ? std::nullopt : ParseForcedRegion(args.front());
                                   if (!region) return Say("No such region.");
                                   if (Allowed()) TBBaseTestMode::Instance()->Controls_OnForcedRegionSelected(*region);
                               });
    TBConsole::RegisterCommand("TBPushNotifications.Register",
                               "Registers this device for push notifications for a user: TBPushNotifications.Register USERID.",
                               [](const Args& args) {
                                   // Without an argument the user id is passed on as an empty
                                   // string. The outcome arrives through the callback and is only
                                   // logged, so the command itself does not report whether
                                   // registration worked.
                                   TBBasePushNotificationsProxyManager::Instance().RegisterUserForPushNotifications(
                                       args.empty() ? std::string() : args.front(), [](bool success, int code) {
                                           TBLogger::Log("TBPushNotifications", std::string("Registration ") +
                                                                                    (success ? "succeeded" : "failed") +
                                                                                    " with code " + std::to_string(code) + ".");
                                       });
                               });
    // Stand-ins for a notification from the device's push service: "Open" as if tapped, "Receive"
    // as if it arrived while the app ran; the data is {"url": URL} when a URL is given, a path
    // standing for that path on the push backend's server.
    const auto deliver = [](bool opened) {
        // The flag is captured by value because the handler stays in the console's registry after
        // Register has returned.
        return [opened](const Args& args) {
            if (args.empty()) return Say("The notification needs a key.");
            // Stays empty when no URL is given, so the payload is then built from the key alone.
            std::string data;
            if (args.size() > 1) {
                std::string address = args[1];
                // Only an address that starts with a slash is completed with the server; any other
                // is used as typed.
                if (address.starts_with('/')) {
                    // The path brings its own slash, so the server's trailing ones are cut off
                    // first: a server S ending in "//" and the path "/news" give S + "/news", with
                    // a single slash between them.
                    std::string server = TBBaseUIS::GetRegionBasedUrl();
                    while (server.ends_with('/')) server.pop_back();
                    address = server + address;
                }
                // Built as a JSON object instead of by joining strings, so quotes and backslashes
                // in the address are escaped.
                engine::JsonDocument url = engine::JsonDocument::object();
                url["url"] = address;
                data = engine::Json::Dump(url);
            }
            const std::string payload = sdk::push::PushServiceStandIn::Payload(args[0], data);
            // Both ways use the same payload; the captured flag alone decides between a tapped and
            // a merely received notification.
            opened ? sdk::push::PushServiceStandIn::DeliverOpened(payload) : sdk::push::PushServiceStandIn::DeliverReceived(payload);
        };
    };
    TBConsole::RegisterCommand("TBPushNotifications.Open",
                               "Opens a notification as the device's push service does: TBPushNotifications.Open KEY [URL].",
                               deliver(true));
    TBConsole::RegisterCommand("TBPushNotifications.Receive",
                               "Delivers a notification as the device's push service does: TBPushNotifications.Receive KEY [URL].",
                               deliver(false));
    TBConsole::RegisterCommand("TBUpdater.ShowAlert", "Shows the pending update alert natively.", [](const Args&) {
        // There may be no updater instance, in which case the command does nothing.
        if (auto* updater = Updater::TBUpdater::Instance()) updater->ShowAlert();
    });
}

}  // namespace TB::Base
