#pragma once

namespace TB::QL {

// The mini-game kinds and contexts. Their numbers key the child's score map and the unlock
// configuration, so the learning data knows them below the mini-games themselves, which name
// them as MiniGameManager::MiniGameType and MiniGameManager::MiniGameContext.
enum class MiniGameType {
    Caterpillar = 4,
    ShootEgg = 9,
    Surfing = 11,
    ClearSea = 12,
    IceCream = 13,
    DancingMachine = 15,
    MakingBun = 16,
    EatingBun = 17,
    PrizeClaw = 18,
    HoneyBee = 19,
    Postman = 20,
    BalloonHouse = 21,
};
enum class MiniGameContext { None = 0, Normal = 1, Review = 2, Practise = 3, CharacterReview = 4 };

const char* ToString(MiniGameType type);
const char* ToString(MiniGameContext context);

}  // namespace TB::QL
