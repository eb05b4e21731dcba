#pragma once

#include <vector>

#include "app/core/MiniGameType.h"
#include "engine/text/Json.h"

namespace TB::QL {

// How many learned characters unlock a mini-game.
struct MiniGameUnlockData {
    MiniGameType GameType = MiniGameType::Caterpillar;
    int32_t MinUnlockCharacters = 0;
};
ENGINE_JSON_RECORD(MiniGameUnlockData, GameType, MinUnlockCharacters)

// The content asset "MiniGame/MiniGameConfigs".
struct MiniGameUnlockConfigs {
    static constexpr const char* AssetPath = "MiniGame/MiniGameConfigs";
    std::vector<MiniGameUnlockData> Datas;
};
ENGINE_JSON_RECORD(MiniGameUnlockConfigs, Datas)

}  // namespace TB::QL
