/*
 * Adds two developer-console commands, one for a child's game setting and one for the counted
 * study time. Both handlers check the number of words and the value first; on bad input they log a
 * usage line and change nothing. The words they receive are those after the command name.
 */
#include "app/shell/Limits/LimitsConsoleCommands.h"

#include <charconv>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/Limits/TimeLimitManager.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {
namespace {

bool TryParseInt(const std::string& text, int& value) {
    const auto* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12a", an empty text and "+5" fail, and so does a value
    // too large for int.
    return error == std::errc() && at == end;
}

void SetGameSetting(const std::vector<std::string>& args) {
    int value = 0;
    if (args.size() != 2 || !TryParseInt(args[1], value)) {
        engine::Debug::LogWarning("QL.GameSettings.Set needs a key and a whole number: QL.GameSettings.Set LearningTimeLimit 1");
        return;
    }
    auto* settings = DataManagement::RuntimeDataManager::GameSettings();
    if (!settings) {
        engine::Debug::LogWarning("QL.GameSettings.Set: no child's data is loaded yet.");
        return;
    }
    // The key is passed on as typed, and any int is accepted, negative ones too.
    settings->SetItem(args[0], value);
    engine::Debug::Log("QL.GameSettings.Set: " + args[0] + " = " + std::to_string(value));
}

void SetTimeCount(const std::vector<std::string>& args) {
    int seconds = 0;
    if (args.size() != 1 || !TryParseInt(args[0], seconds) || seconds < 0) {
        engine::Debug::LogWarning("QL.TimeLimit.SetTimeCount needs the seconds counted today: QL.TimeLimit.SetTimeCount 1140");
        return;
    }
    // Sets and stores the count, no more; a warning that is now due is queued by the count loop on
    // its next turn.
    TimeLimitManager::SetTimeCount(static_cast<float>(seconds));
    engine::Debug::Log("QL.TimeLimit.SetTimeCount: " + std::to_string(seconds) + " s counted today");
}

}  // namespace

void LimitsConsoleCommands::Register() {
    Base::TBConsole::RegisterCommand("QL.GameSettings.Set", "Sets a game setting of the child: QL.GameSettings.Set KEY VALUE.",
                                     &SetGameSetting);
    Base::TBConsole::RegisterCommand("QL.TimeLimit.SetTimeCount",
                                     "Sets today's counted study time: QL.TimeLimit.SetTimeCount SECONDS.", &SetTimeCount);
}

}  // namespace TB::QL::Core
