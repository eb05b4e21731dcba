#pragma once

namespace TB::QL::Core {

// Developer-console lines for the parents' limits: "QL.GameSettings.Set KEY VALUE" sets one game
// setting of the live child (the settings bridge applies it as a parent's change would), and
// "QL.TimeLimit.SetTimeCount SECONDS" sets the day's counted study time.
class LimitsConsoleCommands {
public:
    static void Register();
};

}  // namespace TB::QL::Core
