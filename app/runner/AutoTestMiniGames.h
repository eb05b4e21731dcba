#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/core/MiniGameType.h"

namespace TB::QL {

// The runner's --auto-test-minigame GAMES: once the app has launched and the hub is ready, test
// mode is switched on and each game is opened in the mini-game scene as the hub's menu opens it
// (its pack fetched first when it does not ship with the app), with the child's own characters.
// The templates without a game type are played as MiniGame.PlayTemplate plays them, at the
// caterpillar's difficulty. Every activity that starts goes to its auto-handler, which plays the game to its end by
// simulated touches. Each game prints one line with its game time ("quillora: auto-test:
// mini-game Caterpillar Pass in 41.2 s"); a game that has not finished TimeoutSeconds after its
// scene opened fails and is left for the hub. The app then quits: 0 when every game passed, else 1.
// Main thread only.
class AutoTestMiniGames {
public:
    static constexpr float TimeoutSeconds = 600;
    // The sample content's templates that no game type names.
    static constexpr std::array<const char*, 4> Templates = {"ChooseBySound_A", "ChooseBySound_B", "Drawing", "MemoryChallenge"};

    struct Game {
        std::string name;          // the type's name, or the template's
        MiniGameType type;         // whose difficulty and lock it takes
        std::string templateAddress;  // only for a template without a type
    };
    // "Caterpillar", "Caterpillar,MemoryChallenge" (type names and the templates above) or "all"
    // (every type, then every template); false for anything else.
    static bool ParseGames(const std::string& text, std::vector<Game>& games);

    explicit AutoTestMiniGames(std::vector<Game> games);
    ~AutoTestMiniGames();
    AutoTestMiniGames(const AutoTestMiniGames&) = delete;
    AutoTestMiniGames& operator=(const AutoTestMiniGames&) = delete;
};

}  // namespace TB::QL
