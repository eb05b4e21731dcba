/*
 * Registers three console commands that open popups with typed or sample data. Each handler turns
 * its words into the popup's data, falls back to a sample when there are none, and passes a
 * callback that logs the answer.
 */
#include "app/shell/Popup/AppPopupConsoleCommands.h"

#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/core/QLLogger.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QRCodePopup.h"
#include "app/shell/Popup/SyncDataChooseDataPopup.h"
#include "app/shell/Popup/UpdatePopup.h"
#include "app/shell/UpdateChecker.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Common::Popup {
namespace {

using Base::TBConsole;
using Args = std::vector<std::string>;
using GameManagement::Service::SyncDataChooseDataPopup;

constexpr const char* LogTag = "QLPopup";

bool registered = false;
// Clears the flag on a static-state reset, so that Register adds the commands again afterwards.
const engine::StaticStateReset reset("TB::QL::Common::Popup::AppPopupConsoleCommands", [] { registered = false; });

// The name is captured by value because the answer comes after the command's handler has returned.
std::function<void(bool)> LogAnswer(std::string name) {
    return [name](bool answer) { QLLogger::Log(LogTag, name + " answered " + (answer ? "true" : "false")); };
}

// Puts the words back together with single spaces, so a text or message can be typed without
// quotes; no words give an empty string, which the callers replace with their sample.
std::string Joined(const Args& args) {
    std::string text;
    for (const auto& word : args) text += (text.empty() ? "" : " ") + word;
    return text;
}

void ShowQRCode(const Args& args) {
    const std::string text = Joined(args);
    QLPopupManager::ShowPopup<QRCodePopup>(QRCodePopup::Data{text.empty() ? AppPopupConsoleCommands::DefaultQRCodeText : text, true},
                                           LogAnswer("QRCodePopup"), 80);
}

void ShowUpdate(const Args& args) {
    const std::string message = Joined(args);
    Core::UpdatePopup::UpdatePopupData data{"发现新版本", message.empty() ? AppPopupConsoleCommands::DefaultUpdateMessage : message,
                                            "马上更新", "以后再说", false};
    QLPopupManager::ShowPopup<Core::UpdatePopup>(data, LogAnswer("UpdatePopup"), Core::UpdateChecker::PopupCameraDepth);
}

void ShowProgressChoice(const Args& args) {
    // The order is local chapter, local index, server chapter, server index. Without arguments the
    // loop below does not run and these samples are shown.
    int values[4] = {3, 12, 2, 7};
    // A partial set is refused, since it would mix typed numbers with samples.
    if (!args.empty() && args.size() != 4) {
        QLLogger::Log(LogTag, "ShowSyncDataChooseDataPopup takes four numbers or none", QLLogger::Type::Error);
        return;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const auto* end = args[i].data() + args[i].size();
        // Parsing has to reach the end of the word: "12a" stops at the "a" and is refused, and
        // "+3" fails at its sign, while "-3" is accepted. The popup opens only after the loop has
        // gone through all four words.
        if (std::from_chars(args[i].data(), end, values[i]).ptr != end) {
            QLLogger::Log(LogTag, "ShowSyncDataChooseDataPopup: \"" + args[i] + "\" is not a whole number", QLLogger::Type::Error);
            return;
        }
    }
    QLPopupManager::ShowPopup<SyncDataChooseDataPopup>(SyncDataChooseDataPopup::Data{values[0], values[1], values[2], values[3]},
                                                       LogAnswer("SyncDataChooseDataPopup"), 80);
}

}  // namespace

void AppPopupConsoleCommands::Register() {
    if (registered) return;
    // Set before the commands are added, so a repeated call returns above without registering them
    // twice.
    registered = true;
    TBConsole::RegisterCommand("QLPopup.ShowQRCodePopup", "Shows a text (or a sample card link) as a QR code.", &ShowQRCode);
    TBConsole::RegisterCommand("QLPopup.ShowSyncDataChooseDataPopup",
                               "Asks for the local or the server progress (chapters and indexes, or samples).",
                               &ShowProgressChoice);
    TBConsole::RegisterCommand("QLPopup.ShowUpdatePopup", "Offers an update with a message (or a sample one).", &ShowUpdate);
}

}  // namespace TB::QL::Common::Popup
