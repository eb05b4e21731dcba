/*
 * Turns mini-game kinds and contexts into fixed names, with a fallback for numbers that have no
 * enumerator.
 */
#include "app/core/MiniGameType.h"

namespace TB::QL {

const char* ToString(MiniGameType type) {
    // There is no default case, so a compiler that checks switches over enums can report an
    // enumerator left out. The numbers have gaps: 5 cast to the type matches no case and gives
    // "Unknown".
    switch (type) {
        case MiniGameType::Caterpillar: return "Caterpillar";
        case MiniGameType::ShootEgg: return "ShootEgg";
        case MiniGameType::Surfing: return "Surfing";
        case MiniGameType::ClearSea: return "ClearSea";
        case MiniGameType::IceCream: return "IceCream";
        case MiniGameType::DancingMachine: return "DancingMachine";
        case MiniGameType::MakingBun: return "MakingBun";
        case MiniGameType::EatingBun: return "EatingBun";
        case MiniGameType::PrizeClaw: return "PrizeClaw";
        case MiniGameType::HoneyBee: return "HoneyBee";
        case MiniGameType::Postman: return "Postman";
        case MiniGameType::BalloonHouse: return "BalloonHouse";
    }
    return "Unknown";
}

const char* ToString(MiniGameContext context) {
    switch (context) {
        case MiniGameContext::None: return "None";
        case MiniGameContext::Normal: return "Normal";
        case MiniGameContext::Review: return "Review";
        case MiniGameContext::Practise: return "Practise";
        case MiniGameContext::CharacterReview: return "CharacterReview";
    }
    // An unlisted number reads the same as None itself.
    return "None";
}

}  // namespace TB::QL
