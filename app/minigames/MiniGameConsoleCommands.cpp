/*
 * Registers one console command and turns its arguments into a template run. The handler checks
 * them, writes the context, difficulty type and template address into shared static state, and
 * only then loads the mini-game scene. Rejected input gets a log line and leaves that state as it
 * was.
 */
#include "app/minigames/MiniGameConsoleCommands.h"

#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/core/SceneName.h"
#include "app/data/RuntimeDataManager.h"
#include "app/minigames/MiniGameManager.h"
#include "app/shell/LoaderHelper.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Minigame {
namespace {

bool registered = false;
// Clears the flag when static state is reset, so the next Register call adds the command again.
const engine::StaticStateReset reset("TB::QL::Minigame::MiniGameConsoleCommands", [] { registered = false; });

void Say(const std::string& text) { engine::Debug::Log(std::string("quillora: ") + MiniGameConsoleCommands::PlayTemplateCommand + ": " + text); }

// The name must match ToString exactly. Without a match, type keeps the caller's value.
bool TypeNamed(const std::string& name, MiniGameType& type) {
    for (MiniGameType known : MiniGameManager::GameTypes)
        if (name == ToString(known)) return type = known, true;
    return false;
}

void PlayTemplate(const std::vector<std::string>& args) {
    MiniGameType borrowed = MiniGameType::Caterpillar;
    // TypeNamed runs only when there are two arguments, so a lone address keeps the default type.
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !TypeNamed(args[1], borrowed))) {
        Say("needs a template address and optionally the type whose difficulty it takes: " + std::string(MiniGameConsoleCommands::PlayTemplateCommand) +
            " MiniGame/GamePrefabs/MiniGame_MemoryChallenge [Caterpillar]");
        return;
    }
    // Only a template of the mini-game folder: the address picks content, not a file path.
    const std::string& address = args[0];
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The second condition refuses an address that starts correctly but contains a step to a
    // parent folder.
    if (address.rfind(MiniGameManager::TemplateFolder, 0) != 0 || address.find("..") != std::string::npos) {
        Say("not a mini-game template address: " + address);
        return;
    }
    using DataManagement::RuntimeDataManager;
    RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::Normal;
    RuntimeDataManager::CurrentMiniGameType = borrowed;
    MiniGameManager::NextTemplateAddress = address;
    Say("playing " + address + " at the difficulty of " + ToString(borrowed));
    Common::LoaderHelper::LoadScene(Common::SceneName::MiniGame);
}

}  // namespace

void MiniGameConsoleCommands::Register() {
    if (registered) return;
    registered = true;
    Base::TBConsole::RegisterCommand(PlayTemplateCommand,
                                     "Plays a mini-game template without a game type: MiniGame.PlayTemplate ADDRESS [TYPE whose difficulty it takes].",
                                     &PlayTemplate);
}

}  // namespace TB::QL::Minigame
