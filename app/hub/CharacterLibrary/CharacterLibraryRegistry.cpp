/*
 * Connects the library to the app's start-up registration: one method passes on the window
 * template, the other adds a console command that opens the window, optionally on a given
 * character.
 */
#include "app/hub/CharacterLibrary/CharacterLibraryRegistry.h"

#include <any>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/core/QLLogger.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/CharacterLibrary/CharacterLibrary.h"
#include "app/shell/Popup/QLPopupManager.h"

namespace TB::QL::CharacterLibrary {

namespace {
constexpr const char* LogTag = "CharacterLibrary";
}

void CharacterLibraryRegistry::RegisterPrefabs() { CharacterLibrary::RegisterTemplate(); }

void CharacterLibraryRegistry::RegisterConsoleCommands() {
    using Base::TBConsole;
    // A repeated registration finds the existing description and leaves the command alone.
    if (TBConsole::CommandDescription("CharacterLibrary.Open")) return;
    TBConsole::RegisterCommand(
        "CharacterLibrary.Open",
        "Opens the character library as the hub does: CharacterLibrary.Open [CHARACTER_ID] (with an id, on that card).",
        [](const std::vector<std::string>& args) {
            if (!args.empty()) {
                int id = 0;
                try {
                    // Text such as "abc" and numbers too large for int both throw here; the
                    // command then logs an error and opens nothing.
                    id = std::stoi(args[0]);
                } catch (const std::exception&) {
                    QLLogger::Log(LogTag, "CharacterLibrary.Open: not a character id: " + args[0], QLLogger::Type::Error);
                    return;
                }
                // Set before ShowPopup so the action is in place when the window opens. Without an
                // argument the start action is left as it was.
                DataManagement::RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::CharacterLibrary,
                                                                                 std::any(id));
            }
            Common::Popup::QLPopupManager::ShowPopup<CharacterLibrary>(
                std::any(), [] { QLLogger::Log(LogTag, "CharacterLibrary closed"); }, 80);
        });
}

}  // namespace TB::QL::CharacterLibrary
