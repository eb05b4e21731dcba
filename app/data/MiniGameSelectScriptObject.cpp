/*
 * Loads the selection asset into a temporary record and copies out only the game types, so names
 * and pictures are discarded on return.
 */
#include "app/data/MiniGameSelectScriptObject.h"

#include "app/utils/ContentRecord.h"

namespace TB::QL::MainHub {

std::vector<MiniGameType> MiniGameSelectScriptObject::GetMinigameTypes() {
    MiniGameSelectScriptObject asset;
    LoadContentRecord("MiniGameSelectScriptObject", AssetPath, asset);
    std::vector<MiniGameType> types;
    types.reserve(asset.GameList.size());
    for (const auto& game : asset.GameList) types.push_back(game.GameType);
    return types;
}

}  // namespace TB::QL::MainHub
