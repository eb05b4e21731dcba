/*
 * Adds four console commands for as long as a loader placed in a scene lives. Start registers them
 * and OnDestroy removes them by name; the first two open and close the test window's shared
 * instance.
 */
#include "app/qa/QuilloraCommandsLoader.h"

#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::QA {

namespace {
// Register picks names by position while Unregister walks the whole array, so a new or moved entry
// needs its matching RegisterCommand call updated too.
constexpr const char* Commands[] = {"OpenReadCharacterTestUI", "CloseReadCharacterTestUI", "SetReadCharacterWaitResultTime",
                                    "SetReadCharacterCorrectScore"};
}

void ReadCharacterCommands::Register() {
    using Base::TBConsole;
    TBConsole::RegisterCommand(Commands[0], "Opens the read-character test window.",
                               [](const std::vector<std::string>&) { ReadCharacterTestUI::Instance()->Open(); });
    TBConsole::RegisterCommand(Commands[1], "Closes the read-character test window.",
                               [](const std::vector<std::string>&) { ReadCharacterTestUI::Instance()->Close(); });
    // Kept for the testers' scripts; the desktop evaluator has neither setting.
    TBConsole::RegisterCommand(Commands[2], "Takes a number; no effect.", [](const std::vector<std::string>&) {});
    TBConsole::RegisterCommand(Commands[3], "Takes a number; no effect.", [](const std::vector<std::string>&) {});
}

void ReadCharacterCommands::Unregister() {
    for (const char* name : Commands) Base::TBConsole::UnregisterCommand(name);
}

void QuilloraCommandsLoader::PlaceInScene() { engine::GameObject::Create(ObjectName)->AddComponent<QuilloraCommandsLoader>(); }

void QuilloraCommandsLoader::Start() {
    ReadCharacterCommands::Register();
    _registered = true;
}

void QuilloraCommandsLoader::OnDestroy() {
    // The flag is set only in Start, so a loader destroyed before it started removes no commands
    // it had not registered.
    if (_registered) ReadCharacterCommands::Unregister();
    _registered = false;
}

}  // namespace TB::QL::QA
