#pragma once

namespace TB::QL::Minigame {

// The developer-console line "MiniGame.PlayTemplate ADDRESS [TYPE]": plays a mini-game template
// that no game type names, in the mini-game scene with a normal run's preparation. The run takes
// the difficulty of TYPE (default Caterpillar), scores its characters into the learning data and
// ranks itself, but keeps no points: the child's score map is keyed by type.
class MiniGameConsoleCommands {
public:
    static constexpr const char* PlayTemplateCommand = "MiniGame.PlayTemplate";

    static void Register();
};

}  // namespace TB::QL::Minigame
