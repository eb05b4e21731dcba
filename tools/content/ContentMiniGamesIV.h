#pragma once

#include <vector>

#include "ContentMiniGames.h"

namespace QuilloraContent {

// Built-in templates of games that no game type names, played through the developer console
// ("MiniGame.PlayTemplate"): the memory challenge (a table of cards dealt face down in pairs),
// and the choose-by-sound game's dough and feeding scenes.
struct ContentMiniGamesIV {
    static constexpr const char* MemoryChallengeAddress = "MiniGame/GamePrefabs/MiniGame_MemoryChallenge";
    static constexpr const char* ChooseBySoundAAddress = "MiniGame/GamePrefabs/MiniGame_ChooseBySound_A";
    static constexpr const char* ChooseBySoundBAddress = "MiniGame/GamePrefabs/MiniGame_ChooseBySound_B";
    // Card layouts by card count: columns of each layout, two rows.
    static constexpr int LayoutCards[] = {4, 6, 8, 10};
    static constexpr float CardSpacingX = 2.7f;
    static constexpr float CardRowY[2] = {1.15f, -2.05f};

    static std::vector<ContentMiniGames::File> Templates();
};

}  // namespace QuilloraContent
