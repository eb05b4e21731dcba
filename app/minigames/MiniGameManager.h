#pragma once

#include "app/core/MiniGameType.h"

namespace TB::QL {

// The mini-game framework's entry. Until the mini-games come, it only names their kinds and
// contexts, which live below the learning data that keys scores by them.
class MiniGameManager {
public:
    using MiniGameType = QL::MiniGameType;
    using MiniGameContext = QL::MiniGameContext;

    static const char* ToString(MiniGameType type) { return QL::ToString(type); }
};

}  // namespace TB::QL
