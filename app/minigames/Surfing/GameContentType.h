#pragma once

#include "engine/text/EnumNames.h"

namespace TB::QL::Minigame::Surfing {

// Kinds of course content, as flags: a content has one kind, a scene accepts a set of them; None
// alone marks a scene that takes no content.
enum class GameContentType {
    None = 1,
    Whale = 2,
    FlyingFish = 4,
    BigOctopus = 8,
    Squid = 16,
    CrabBillborad = 32,
    DriftBottle = 64,
    BalloonCandy = 128,
    BigBalloon = 256,
};

ENGINE_ENUM_NAMES(GameContentType, None, Whale, FlyingFish, BigOctopus, Squid, CrabBillborad, DriftBottle, BalloonCandy, BigBalloon)

inline const char* ToString(GameContentType type) {
    switch (type) {
        case GameContentType::None: return "None";
        case GameContentType::Whale: return "Whale";
        case GameContentType::FlyingFish: return "FlyingFish";
        case GameContentType::BigOctopus: return "BigOctopus";
        case GameContentType::Squid: return "Squid";
        case GameContentType::CrabBillborad: return "CrabBillborad";
        case GameContentType::DriftBottle: return "DriftBottle";
        case GameContentType::BalloonCandy: return "BalloonCandy";
        case GameContentType::BigBalloon: return "BigBalloon";
    }
    return "Unknown";
}

}  // namespace TB::QL::Minigame::Surfing
