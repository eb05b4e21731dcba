#pragma once

#include <string>
#include <vector>

#include "app/core/MiniGameType.h"
#include "engine/text/Json.h"

namespace TB::QL::MainHub {

// The selection list: the order of the games on the menu's cards, and which games exist for the
// package rules. The content asset "MiniGame/MiniGameSelectScriptObject"; the pictures are named
// by their vector graphics.
class MiniGameSelectScriptObject {
public:
    static constexpr const char* AssetPath = "MiniGame/MiniGameSelectScriptObject";

    struct Game {
        std::string ChineseName;
        MiniGameType GameType = MiniGameType::Caterpillar;
        std::string Icon;
        std::string Paper;
    };

    std::vector<Game> GameList;

    // The GameType of every entry, in list order (repeats kept); empty when the asset is missing
    // or unreadable (logged).
    static std::vector<MiniGameType> GetMinigameTypes();
};
ENGINE_JSON_RECORD(MiniGameSelectScriptObject::Game, ChineseName, GameType, Icon, Paper)
ENGINE_JSON_RECORD(MiniGameSelectScriptObject, GameList)

}  // namespace TB::QL::MainHub
